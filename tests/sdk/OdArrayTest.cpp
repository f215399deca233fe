#include <gtest/gtest.h>

#include <functional>

#include "sdk/DbObjectId.h"
#include "sdk/OdArray.h"

namespace {

struct Margin {
  double left, bottom;
  bool operator==(const Margin& o) const { return left == o.left && bottom == o.bottom; }
};

static_assert(sizeof(OdArray<int>) == sizeof(void*));
static_assert(sizeof(OdArray<OdString>) == sizeof(void*));
static_assert(sizeof(OdArray<Margin>) == sizeof(void*));
static_assert(sizeof(OdArray<OdDbObjectId>) == sizeof(void*));

TEST(OdArray, CopySharesTheBufferUntilEitherSideWrites) {
  OdArray<OdString> source{L"Model", L"Layout1", L"Layout2"};
  struct Case {
    const char* name;
    std::function<void(OdArray<OdString>&)> write;
  };
  const Case cases[] = {
      {"append", [](auto& a) { a.append(L"Layout3"); }},
      {"setAt", [](auto& a) { a.setAt(0, L"M"); }},
      {"index", [](auto& a) { a[1] = L"L"; }},
      {"insertAt", [](auto& a) { a.insertAt(0, L"first"); }},
      {"removeAt", [](auto& a) { a.removeAt(2); }},
      {"remove", [](auto& a) { a.remove(L"Layout1"); }},
      {"clear", [](auto& a) { a.clear(); }},
      {"resize", [](auto& a) { a.resize(1); }},
      {"first", [](auto& a) { a.first() = L"x"; }},
      {"begin", [](auto& a) { *a.begin() = L"y"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OdArray<OdString> copy = source;
    EXPECT_TRUE(source.isShared());
    EXPECT_EQ(copy.getPtr(), source.getPtr());  // the const pointer does not un-share
    c.write(copy);
    EXPECT_EQ(source, (OdArray<OdString>{L"Model", L"Layout1", L"Layout2"}));
    EXPECT_FALSE(source.isShared());
  }
}

TEST(OdArray, ConstAccessKeepsTheBufferShared) {
  OdArray<int> source{1, 2, 3};
  const OdArray<int> copy = source;
  EXPECT_EQ(copy[2], 3);
  EXPECT_EQ(copy.getAt(0), 1);
  EXPECT_EQ(copy.last(), 3);
  int sum = 0;
  for (int v : copy) sum += v;
  EXPECT_EQ(sum, 6);
  EXPECT_EQ(source.refCount(), 2);
}

TEST(OdArray, EditsKeepOrderAndReportIndexes) {
  OdArray<Margin> a;
  EXPECT_TRUE(a.isEmpty());
  EXPECT_EQ(a.append({1, 2}), 0u);
  EXPECT_EQ(a.append({3, 4}), 1u);
  a.insertAt(1, {5, 6});
  a.insertAt(3, {7, 8});
  ASSERT_EQ(a.size(), 4u);
  EXPECT_EQ(a[1], (Margin{5, 6}));
  EXPECT_EQ(a.last(), (Margin{7, 8}));
  a.removeAt(0);
  OdArray<Margin>::size_type index = 99;
  EXPECT_TRUE(a.find({3, 4}, index));
  EXPECT_EQ(index, 1u);
  EXPECT_TRUE(a.contains({7, 8}));
  EXPECT_FALSE(a.contains({1, 2}));
  EXPECT_TRUE(a.remove({5, 6}));
  EXPECT_FALSE(a.remove({5, 6}));
  EXPECT_EQ(a.length(), 2u);
  a.resize(4, {9, 9});
  EXPECT_EQ(a[3], (Margin{9, 9}));
  a.reserve(100);
  EXPECT_GE(a.physicalLength(), 100u);
  EXPECT_EQ(a.size(), 4u);
}

TEST(OdArray, AppendingItsOwnElementSurvivesGrowth) {
  OdArray<OdString> a;
  a.append(L"Plan");
  for (int i = 0; i < 40; ++i) a.append(a[0]);
  EXPECT_EQ(a.size(), 41u);
  EXPECT_EQ(a.last(), L"Plan");
}

TEST(OdArray, ElementsAreReleasedWithTheirArray) {
  OdString name(L"shared name");
  {
    OdArray<OdString> a;
    for (int i = 0; i < 10; ++i) a.push_back(name);
    OdArray<OdString> b = a;
    b.append(name);
    EXPECT_EQ(name.refCount(), 1 + 10 + 11);
  }
  EXPECT_EQ(name.refCount(), 1);
}

TEST(OdArray, IndexOutOfRangeThrows) {
  OdArray<int> a{1};
  EXPECT_THROW(a[1], OdError);
  EXPECT_THROW(a.removeAt(5), OdError);
  EXPECT_THROW(a.insertAt(3, 0), OdError);
  EXPECT_THROW(OdArray<int>().first(), OdError);
}

}  // namespace
