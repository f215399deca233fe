/*
 * Pins down the default values of PlotLayoutEx and the way it copies. The first test reads a
 * default record field by field; the second fills a record, copies it, changes the copy and checks
 * that the source did not follow.
 */
#include <gtest/gtest.h>

#include "frame/PlotLayout.h"

namespace {

TEST(PlotLayout, DefaultIsAnA4PortraitSheetWithItsCarriedFields) {
  const PlotLayoutEx r;
  EXPECT_EQ(r.plotStatus, 0);
  // The texts are tested in groups of three, so a failure here names the group and not the field.
  EXPECT_TRUE(r.plotsettingName.isEmpty() && r.plotCfgName.isEmpty() && r.plotpaperDesc.isEmpty());
  EXPECT_TRUE(r.plotViewName.isEmpty() && r.plotCurrentSheet.isEmpty() && r.plotSourceName.isEmpty());
  EXPECT_DOUBLE_EQ(r.plotpaperWidth, 210.0);
  EXPECT_DOUBLE_EQ(r.plotpaperHeight, 297.0);
  for (double margin : {r.plotPaperMarginsxmin, r.plotPaperMarginsymin, r.plotPaperMarginsxmax,
                        r.plotPaperMarginsymax})
    EXPECT_DOUBLE_EQ(margin, 6.5);
  EXPECT_EQ(r.plotPaperUnits, 1);
  EXPECT_EQ(r.plotArea, 3);
  EXPECT_EQ(r.plotstdScaleType, 16);
  EXPECT_FALSE(r.plotUseStandard);
  EXPECT_DOUBLE_EQ(r.plostdScale, 1.0);
  EXPECT_DOUBLE_EQ(r.plotnumerator, 1.0);
  EXPECT_DOUBLE_EQ(r.plotdenominator, 1.0);
  EXPECT_EQ(r.plotshadePlotResLevel, 5);
  EXPECT_EQ(r.plotShadeDpi, 100);
  EXPECT_TRUE(r.plotVisualStyleId.isNull());
  // fields no code of the module reads keep the values the host expects
  EXPECT_EQ(r.plotReservedInt, 1);
  EXPECT_DOUBLE_EQ(r.plotReservedReal1, 0.12);
  EXPECT_DOUBLE_EQ(r.plotReservedReal2, 10.0);
  EXPECT_TRUE(r.plotReservedFlag3);
  EXPECT_FALSE(r.plotReservedFlag4);
  EXPECT_TRUE(r.layoutId.isNull());
  EXPECT_TRUE(r.layoutName.isEmpty());
  EXPECT_EQ(r.publishOrder, 0);
  EXPECT_TRUE(r.layoutReservedArray1.isEmpty() && r.layoutReservedArray2.isEmpty());
  // One coordinate of each point stands for the whole: x for the limits and z for the extents.
  EXPECT_DOUBLE_EQ(r.limitsMax.x, 0.0);
  EXPECT_DOUBLE_EQ(r.extentsMax.z, 0.0);
  EXPECT_EQ(r.copies, 1u);
  EXPECT_FALSE(r.plotToFile);
  EXPECT_TRUE(r.plotFileName.isEmpty());
}

TEST(PlotLayout, CopiesAreIndependentValues) {
  PlotLayoutEx source;
  source.plotCfgName = L"DWG To PDF.pc3";
  source.layoutName = L"布局1";
  source.plotFileName = L"/tmp/out.pdf";
  // Touches an element of a plain array, a flag, a number and a growing array, so that the copy is
  // tried on each kind of member.
  source.plotReservedReals[2] = 4.5;
  source.plotReservedFlag5 = true;
  source.plotReservedValue = 77;
  source.layoutReservedArray1.append(3);
  source.copies = 4;

  PlotLayoutEx copy(source);
  EXPECT_EQ(copy.plotCfgName, source.plotCfgName);
  EXPECT_DOUBLE_EQ(copy.plotReservedReals[2], 4.5);
  EXPECT_TRUE(copy.plotReservedFlag5);
  EXPECT_EQ(copy.plotReservedValue, 77);
  EXPECT_EQ(copy.copies, 4u);
  // Must hold before the array is changed below; otherwise the later size check on the source
  // would prove nothing.
  ASSERT_EQ(copy.layoutReservedArray1.size(), 1u);

  // Assigning, appending to a text and appending to an array each must detach the copy from the
  // source: the copy's array grows to two items while the source keeps one.
  copy.plotCfgName = L"None";
  copy.layoutName += L"x";
  copy.layoutReservedArray1.append(4);
  EXPECT_EQ(source.plotCfgName, OdString(L"DWG To PDF.pc3"));
  EXPECT_EQ(source.layoutName, OdString(L"布局1"));
  EXPECT_EQ(source.layoutReservedArray1.size(), 1u);

  // a record passed where the plain record is expected copies its first part
  const PlotLayout& plain = copy;
  // Only the PlotLayout part is copied, without what PlotLayoutEx adds. The expected name is
  // "None" because `plain` refers to the changed copy and not to `source`.
  PlotLayout sliced(plain);
  EXPECT_EQ(sliced.plotCfgName, OdString(L"None"));
}

}  // namespace
