#include <gtest/gtest.h>

#include "sdk/DbLayout.h"
#include "sdk/RxObject.h"

namespace {

int g_destroyed = 0;

class Shape : public OdRxObject {
 public:
  ~Shape() override { ++g_destroyed; }
  OdString isA() const override { return L"Shape"; }
};

class Square : public Shape {};

using ShapePtr = OdSmartPtr<Shape>;
using SquarePtr = OdSmartPtr<Square>;

class RxObject : public ::testing::Test {
 protected:
  void SetUp() override { g_destroyed = 0; }
};

TEST_F(RxObject, ANewObjectHasOneReferenceAndDiesAtZero) {
  Shape* shape = new Shape;
  EXPECT_EQ(shape->numRefs(), 1);
  shape->addRef();
  EXPECT_EQ(shape->numRefs(), 2);
  shape->release();
  shape->release();
  EXPECT_EQ(g_destroyed, 1);
}

TEST_F(RxObject, SmartPointersAddOrAttach) {
  {
    ShapePtr attached(new Shape, kOdRxObjAttach);
    EXPECT_EQ(attached->numRefs(), 1);
    ShapePtr copy = attached;
    EXPECT_EQ(attached->numRefs(), 2);
    Shape* raw = attached.get();
    ShapePtr added(raw);  // adds a reference
    EXPECT_EQ(raw->numRefs(), 3);
    EXPECT_TRUE(added == copy);
    copy.release();
    EXPECT_TRUE(copy.isNull());
    EXPECT_EQ(raw->numRefs(), 2);
  }
  EXPECT_EQ(g_destroyed, 1);

  ShapePtr owner(new Shape, kOdRxObjAttach);
  Shape* detached = owner.detach();
  EXPECT_TRUE(owner.isNull());
  EXPECT_EQ(g_destroyed, 1);
  EXPECT_EQ(detached->numRefs(), 1);
  detached->release();
  EXPECT_EQ(g_destroyed, 2);
}

TEST_F(RxObject, ConversionChecksTheClass) {
  OdRxObjectPtr square(new Square, kOdRxObjAttach);
  OdRxObjectPtr shape(new Shape, kOdRxObjAttach);
  SquarePtr fromSquare = square;
  SquarePtr fromShape = shape;
  EXPECT_FALSE(fromSquare.isNull());
  EXPECT_EQ(square->numRefs(), 2);
  EXPECT_TRUE(fromShape.isNull());
  EXPECT_EQ(shape->numRefs(), 1);
  EXPECT_TRUE(SquarePtr::cast(shape.get()).isNull());
  ShapePtr up = fromSquare;  // to a base needs no check
  EXPECT_EQ(up->isA(), L"Shape");
}

TEST_F(RxObject, CreateObjectOwnsTheOnlyReference) {
  {
    ShapePtr shape = OdRxObjectImpl<Square, Shape>::createObject();
    EXPECT_EQ(shape->numRefs(), 1);
  }
  EXPECT_EQ(g_destroyed, 1);
  OdDbLayoutPtr layout = OdDbLayout::createObject();
  EXPECT_EQ(layout->numRefs(), 1);
  EXPECT_EQ(layout->isA(), L"OdDbLayout");
  EXPECT_FALSE(OdDbPlotSettings::cast(layout.get()).isNull());
  EXPECT_TRUE(OdDbLayout::cast(OdDbPlotSettings::createObject().get()).isNull());
}

}  // namespace
