// The plot window of a record for each plot area.
#include <gmock/gmock.h>

#include "VpltFixture.h"
#include "sdk/ResBuf.h"
#include "vplt/PlotUtility.h"

namespace {

using vx::test::layoutRecord;
using vx::test::makeDrawing;
using vx::test::modelRecord;

class PlotWindowsTest : public vx::test::VpltTest {
 protected:
  // The initialiser runs when gtest constructs the fixture, before SetUp, and again for each test,
  // so one test's changes to the drawing don't reach the next.
  OdDbDatabasePtr db = makeDrawing();
};

// One row of the table: paper picks the layout's record over model space's, and the corners count
// only where ok is true.
struct WindowCase {
  const char* name;
  bool paper;
  int area;
  bool ok;
  double x0, y0, x1, y1;
};

TEST_F(PlotWindowsTest, EachPlotAreaOfModelSpaceAndALayout) {
  // In the paper rows the origin is the printable area's corner: the 420 x 297 limits run from -5
  // to 415 and from -5 to 292, and the layout window is the 410 x 287 left inside margins of 5.
  const WindowCase cases[] = {
      // Display: the current view, 60 high, as wide as the printable area's
      // aspect (287 x 200) makes it.
      {"model display", false, 0, true, 50 - 43.05, -5, 50 + 43.05, 55},
      {"model extents", false, 1, true, 0, 0, 100, 50},
      {"model limits", false, 2, true, 0, 0, 420, 297},
      {"model view", false, 3, true, 30, 15, 70, 35},
      {"model window", false, 4, true, 0, 0, 100, 50},
      {"model layout", false, 5, false, 0, 0, 0, 0},
      {"paper display", true, 0, true, 20, 20, 250, 160},
      {"paper extents", true, 1, true, 20, 20, 250, 160},
      {"paper limits", true, 2, true, -5, -5, 415, 292},
      {"paper layout", true, 5, true, 0, 0, 410, 287},
      {"unknown area", false, 9, false, 0, 0, 0, 0},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlotLayoutEx record = c.paper ? layoutRecord(db.get(), L"$:PDF 1.0") : modelRecord(db.get(), L"$:PDF 1.0");
    record.plotArea = c.area;
    record.plotViewName = L"Front";
    // No expected corner holds -1, so a coordinate left unwritten fails its check; a start of 0
    // would hide that where the lower left is (0, 0).
    OdGePoint2d ll(-1, -1), ur(-1, -1);
    ASSERT_EQ(PlotUtility::GetPlotWindows(record, ll, ur), c.ok);
    if (!c.ok) continue;
    EXPECT_NEAR(ll.x, c.x0, 1e-6);
    EXPECT_NEAR(ll.y, c.y0, 1e-6);
    EXPECT_NEAR(ur.x, c.x1, 1e-6);
    EXPECT_NEAR(ur.y, c.y1, 1e-6);
  }
}

TEST_F(PlotWindowsTest, WindowCornersAreSortedAndLayoutTurnsWithThePlot) {
  PlotLayoutEx record = modelRecord(db.get(), L"$:PDF 1.0");
  record.plotWindowAreaxmin = 100, record.plotWindowAreaymin = 50;
  record.plotWindowAreaxmax = 10, record.plotWindowAreaymax = 5;
  OdGePoint2d ll, ur;
  ASSERT_TRUE(PlotUtility::GetPlotWindows(record, ll, ur));
  EXPECT_EQ(ll, OdGePoint2d(10, 5));
  EXPECT_EQ(ur, OdGePoint2d(100, 50));

  PlotLayoutEx sheet = layoutRecord(db.get(), L"$:PDF 1.0");
  sheet.plotRotation = 1;
  ASSERT_TRUE(PlotUtility::GetPlotWindows(sheet, ll, ur));
  // A quarter turn swaps the sides of the 410 x 287 layout window.
  EXPECT_EQ(ur, OdGePoint2d(287, 410));
  sheet.plotRotation = 0;
  sheet.plotPaperUnits = 0;  // inches: the layout is measured in inches
  ASSERT_TRUE(PlotUtility::GetPlotWindows(sheet, ll, ur));
  // 410 mm / 25.4 is about 16.14 inches.
  EXPECT_NEAR(ur.x, 410 / 25.4, 1e-9);
}

TEST_F(PlotWindowsTest, FailsWithoutADrawingOrAView) {
  PlotLayoutEx record = modelRecord(db.get(), L"$:PDF 1.0");
  record.plotArea = 3;
  record.plotViewName = L"Back";
  OdGePoint2d ll, ur;
  EXPECT_FALSE(PlotUtility::GetPlotWindows(record, ll, ur));
  // An empty name must fail like an unknown one, not fall back to another view or area.
  record.plotViewName = L"";
  EXPECT_FALSE(PlotUtility::GetPlotWindows(record, ll, ur));

  // A plain record refers to the current drawing, which there is none of yet.
  PlotLayout plain = modelRecord(db.get(), L"$:PDF 1.0");
  // This check has to precede setCurrentDatabase, since the same record succeeds once a current
  // drawing is set.
  EXPECT_FALSE(PlotUtility::GetPlotWindows(plain, ll, ur));
  PlotUtility::setCurrentDatabase(db.get());
  ASSERT_TRUE(PlotUtility::GetPlotWindows(plain, ll, ur));
  EXPECT_EQ(ur, OdGePoint2d(100, 50));

  // An extended record without a layout id finds its layout by name.
  PlotLayoutEx named = layoutRecord(db.get(), L"$:PDF 1.0");
  named.layoutId = OdDbObjectId::kNull;
  named.plotArea = 1;
  ASSERT_TRUE(PlotUtility::GetPlotWindows(named, ll, ur));
  // These are the paper extents of the table above; model space would give (100, 50), so the
  // corner also shows which layout was found.
  EXPECT_EQ(ur, OdGePoint2d(250, 160));
}

TEST_F(PlotWindowsTest, AnEmptyDrawingHasAZeroSizeWindow) {
  OdDbDatabasePtr empty = vx::test::makeEmptyDrawing();
  // Without a current view the display is the drawing's extents.
  empty->setSysVar(L"VIEWSIZE", OdResBuf::newRb(40, 0.0).get());
  // Both areas must succeed on a drawing with nothing in it, so true from GetPlotWindows doesn't
  // promise a window with any size; code that divides by its width or height has to check.
  for (int area : {0, 1}) {
    SCOPED_TRACE(area);
    PlotLayoutEx record = modelRecord(empty.get(), L"$:PDF 1.0");
    record.plotArea = area;
    OdGePoint2d ll(-1, -1), ur(-1, -1);
    ASSERT_TRUE(PlotUtility::GetPlotWindows(record, ll, ur));
    EXPECT_DOUBLE_EQ(ur.x - ll.x, 0.0);
    EXPECT_DOUBLE_EQ(ur.y - ll.y, 0.0);
  }
}

}  // namespace
