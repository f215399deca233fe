// The plot window and plot of the layouts of the shared fixture drawing,
// tests/data/layouts.dxf, read through the SDK.
#include <gmock/gmock.h>

#include "VpltFixture.h"
#include "base/Utf.h"
#include "sdk/DbBlockTableRecord.h"
#include "sdk/DbHostAppServices.h"
#include "sdk/DbLayout.h"
#include "vplt/PlotJob.h"
#include "vplt/PlotUtility.h"

namespace {

// Reads the drawing anew for each test, since gtest builds a fixture object per test; the member
// is set after VpltTest is constructed and before SetUp.
class LayoutsFixtureTest : public vx::test::VpltTest {
 protected:
  OdDbDatabasePtr db = oddbHostApplicationServices()->readFile(VX_TEST_DATA_DIR "/layouts.dxf");
};

TEST_F(LayoutsFixtureTest, PlotWindowsOfTheFixtureLayouts) {
  struct Case {
    const char* name;
    const wchar_t* layout;
    int area;  // -1: the layout's own
    const wchar_t* view;
    double x0, y0, x1, y1;
  };
  const Case cases[] = {
      {"Plan A3 window", L"Plan A3", -1, L"", 0, 0, 100, 50},
      {"Detail A4 extents: the circle and the viewport", L"Detail A4", -1, L"", 15, 15, 273.5, 195},
      {"model limits", L"Model", 2, L"", 0, 0, 420, 297},
      {"model view Front", L"Model", 3, L"Front", -10, -5, 110, 55},
      {"model view Detail", L"Model", 3, L"Detail", 65, 15, 95, 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlotLayoutEx record = vx::test::recordOf(db.get(), c.layout);
    // -1 leaves the area stored with the layout. The limits row sets 2, and the rows that name a
    // view set 3.
    if (c.area >= 0) record.plotArea = c.area;
    record.plotViewName = c.view;
    OdGePoint2d ll, ur;
    ASSERT_TRUE(PlotUtility::GetPlotWindows(record, ll, ur));
    EXPECT_NEAR(ll.x, c.x0, 1e-6);
    EXPECT_NEAR(ll.y, c.y0, 1e-6);
    EXPECT_NEAR(ur.x, c.x1, 1e-6);
    EXPECT_NEAR(ur.y, c.y1, 1e-6);
  }
}

TEST_F(LayoutsFixtureTest, EveryLayoutPlotsToAPageOfItsPaper) {
  struct Case {
    const wchar_t* layout;
    double width, height;  // mm; 0: whatever the layout has
  };
  for (const Case& c : {Case{L"Plan A3", 420, 297}, Case{L"Detail A4", 297, 210}, Case{L"Layout1", 0, 0}}) {
    SCOPED_TRACE(vx::WideToUtf8(c.layout));
    PlotLayoutEx record = vx::test::recordOf(db.get(), c.layout);
    record.plotCfgName = L"$:PDF 1.0";
    OdString file = (temp.wide("sheet.pdf")).c_str();
    // Each layout writes the same sheet.pdf, so the assertion on the status also keeps the page of
    // the layout before from being measured after a failed plot.
    VxPlPlotJobResult result = vxplPlotLayout(record, db.get(), 1, true, file);
    ASSERT_EQ(result.status, eOk) << vx::WideToUtf8(result.message.c_str());
    double w = 0, h = 0;
    ASSERT_TRUE(vx::test::pdfPageSize(temp.path() / "sheet.pdf", 1, w, h));
    // PDF pages are measured in points, 72 to the inch: 420 mm is 420 * 72 / 25.4, about 1190.55.
    // A 0 in the row takes the paper size from the record, so Layout1 is compared with its own
    // paper.
    EXPECT_NEAR(w, (c.width ? c.width : record.plotpaperWidth) * 72 / 25.4, 0.05);
    EXPECT_NEAR(h, (c.height ? c.height : record.plotpaperHeight) * 72 / 25.4, 0.05);
  }
}

}  // namespace
