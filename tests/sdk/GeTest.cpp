#include <gtest/gtest.h>

#include <cmath>

#include "sdk/GeExtents.h"
#include "sdk/GeMatrix2d.h"
#include "sdk/OdResult.h"

namespace {

TEST(Ge, PointsCompareWithinTolerance) {
  OdGePoint3d a(1, 2, 3);
  EXPECT_TRUE(a.isEqualTo(OdGePoint3d(1, 2, 3 + 1e-12)));
  EXPECT_FALSE(a.isEqualTo(OdGePoint3d(1, 2, 3.001)));
  EXPECT_TRUE(a.isEqualTo(OdGePoint3d(1, 2, 3.001), OdGeTol(0.01)));
  EXPECT_DOUBLE_EQ(OdGePoint2d(0, 0).distanceTo(OdGePoint2d(3, 4)), 5.0);
  EXPECT_TRUE((OdGePoint3d(1, 1, 1) + OdGeVector3d(1, 2, 3) - OdGePoint3d(2, 3, 4)).isZeroLength());
  EXPECT_TRUE(OdGeVector3d::kXAxis.crossProduct(OdGeVector3d::kYAxis).isEqualTo(OdGeVector3d::kZAxis));
}

TEST(Ge, MatricesComposeAndInvert) {
  // Paper to model: scale by 2 about the origin, rotate 90 degrees, move.
  OdGeMatrix2d m = OdGeMatrix2d::translation(OdGeVector2d(10, 0)) * OdGeMatrix2d::rotation(M_PI / 2) *
                   OdGeMatrix2d::scaling(2);
  OdGePoint2d p(1, 0);
  p.transformBy(m);
  EXPECT_TRUE(p.isEqualTo(OdGePoint2d(10, 2), OdGeTol(1e-9)));
  EXPECT_TRUE((m.inverse() * p).isEqualTo(OdGePoint2d(1, 0), OdGeTol(1e-9)));
  EXPECT_TRUE((m * m.inverse()).isEqualTo(OdGeMatrix2d::kIdentity, OdGeTol(1e-9)));
  EXPECT_DOUBLE_EQ(m.scale(), 2.0);
  EXPECT_TRUE((OdGeMatrix2d::rotation(M_PI, OdGePoint2d(1, 1)) * OdGePoint2d(0, 0))
                  .isEqualTo(OdGePoint2d(2, 2), OdGeTol(1e-9)));
  OdGeMatrix2d singular = OdGeMatrix2d::scaling(0);
  EXPECT_THROW(singular.inverse(), OdError);
}

TEST(Ge, ExtentsGrowFromEmpty) {
  OdGeExtents2d box;
  EXPECT_FALSE(box.isValidExtents());
  box.addPoint(OdGePoint2d(5, -1));
  EXPECT_TRUE(box.isValidExtents());
  box.addPoint(OdGePoint2d(-2, 4));
  EXPECT_TRUE(box.minPoint().isEqualTo(OdGePoint2d(-2, -1)));
  EXPECT_TRUE(box.maxPoint().isEqualTo(OdGePoint2d(5, 4)));
  OdGeExtents3d box3(OdGePoint3d(1, 1, 1), OdGePoint3d(0, 0, 0));  // corners in any order
  EXPECT_TRUE(box3.minPoint().isEqualTo(OdGePoint3d::kOrigin));
  box3.addExt(OdGeExtents3d());  // an empty box adds nothing
  EXPECT_TRUE(box3.maxPoint().isEqualTo(OdGePoint3d(1, 1, 1)));
}

}  // namespace
