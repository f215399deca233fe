/*
 * Feeds plot records and change masks to RecalcPlotLayout and checks both the mask it returns and
 * the scale and origin it leaves in the record. The cases start from FitRecord, whose numerator,
 * denominator and origin hold marker values, so a field that was not written still shows its
 * marker. The first test varies the record and works out the numbers; the second keeps the record
 * nearly fixed and combines mask bits to show which change takes precedence.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PlatformFixture.h"
#include "host/documents.h"
#include "pagesetup/PlotChangeMask.h"
#include "pagesetup/RecalcPlotLayout.h"

namespace {

// Values no computation produces, to show what was left alone.
constexpr double kNumerator = 3, kDenominator = 5, kOriginX = 7, kOriginY = 9;

// A4 portrait, 6.5 mm margins (printable 197 x 284 mm), a 394 x 284 window,
// millimetres, scaled to fit, centred.
PlotLayout FitRecord() {
  // The paper size and margins are not set here: the A4 sheet comes from the defaults of
  // PlotLayout. Other defaults would shift the expected numbers below.
  PlotLayout r;
  // 4 plots the window given by the next four fields; the case "no plot window" uses 3 instead.
  r.plotArea = 4;
  r.plotWindowAreaxmin = 0;
  r.plotWindowAreaymin = 0;
  r.plotWindowAreaxmax = 394;
  r.plotWindowAreaymax = 284;
  r.plotPaperUnits = 1;
  r.plotUseStandard = true;
  // Together with plotUseStandard, type 0 asks for scaled to fit, where the scale is a result and
  // not an input.
  r.plotstdScaleType = 0;
  // Differs from the 0.5 that the fit yields, so it shows as well whether a scale was computed.
  r.plostdScale = 1.0;
  r.plotCentered = true;
  r.plotnumerator = kNumerator;
  r.plotdenominator = kDenominator;
  r.plotOrginX = kOriginX;
  r.plotOrginY = kOriginY;
  return r;
}

// With plotUseStandard off, the numerator and denominator become the input, and plostdScale is
// what follows from them.
void Custom(PlotLayout& r, bool centred, double numerator, double denominator) {
  r.plotUseStandard = false;
  r.plotCentered = centred;
  r.plotnumerator = numerator;
  r.plotdenominator = denominator;
}

// `mask` says what the user changed, `result` what the call reports as changed in consequence.
struct Case {
  const char* name;
  std::function<void(PlotLayout&)> setup;
  UINT mask;
  UINT result;
  double numerator, denominator, scale, originX, originY;  // the record afterwards
};

class RecalcPlotLayoutTest : public vx::test::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    vxDocManagerPtr()->newDocument();  // the plot window needs a drawing
  }
};

TEST_F(RecalcPlotLayoutTest, ScaleAndOriginFollowTheChange) {
  using namespace plotmask;
  auto none = [](PlotLayout&) {};
  // Further numbers of the table: in inches the fit's 2 units per millimetre become 2 x 25.4 =
  // 50.8 per inch. The tall window gives s = max(394/197, 1136/284) = 4, so the plot is 98.5 mm
  // wide and (197 - 98.5) / 2 = 49.25 mm remain on each side. A window without width or height has
  // no fit and falls back to 1:1 with the origin untouched.
  const Case cases[] = {
      // Fit: s = max(394/197, 284/284) = 2; the 197 x 142 plot is centred vertically.
      {"fit", none, kPlotArea, kScale | kOrigin, 1, 2, 0.5, 0, 71},
      {"fit in inches", [](PlotLayout& r) { r.plotPaperUnits = 0; }, kScale, kScale | kOrigin, 1, 50.8, 1 / 50.8, 0,
       71},
      {"fit turned a quarter",
       [](PlotLayout& r) {
         // The window is 284 x 394 here, but turned it covers 394 x 284 on the paper, so the
         // numbers equal those of the plain fit.
         r.plotRotation = 1;
         r.plotWindowAreaxmax = 284;
         r.plotWindowAreaymax = 394;
       },
       kRotation, kScale | kOrigin, 1, 2, 0.5, 0, 71},
      {"fit turned three quarters",
       [](PlotLayout& r) {
         // Three quarters swap width and height just as one quarter does.
         r.plotRotation = 3;
         r.plotWindowAreaxmax = 284;
         r.plotWindowAreaymax = 394;
       },
       kRotation, kScale | kOrigin, 1, 2, 0.5, 0, 71},
      {"fit, a tall window: x offset", [](PlotLayout& r) { r.plotWindowAreaymax = 1136; }, kPlotArea,
       kScale | kOrigin, 1, 4, 0.25, (197 - 394 / 4.0) / 2, 0},
      {"fit not centred", [](PlotLayout& r) { r.plotCentered = false; }, kStandardScale, kScale, 1, 2, 0.5, kOriginX,
       kOriginY},
      {"zero-height window", [](PlotLayout& r) { r.plotWindowAreaymax = 0; }, kPlotArea, 0, 1, 1, 1, kOriginX,
       kOriginY},
      {"zero-width window", [](PlotLayout& r) { r.plotWindowAreaxmax = 0; }, kPlotArea, 0, 1, 1, 1, kOriginX,
       kOriginY},
      {"no plot window", [](PlotLayout& r) { r.plotArea = 3; }, kPlotArea, 0, 1, 1, 1, kOriginX, kOriginY},
      // A standard 1:2 scale, centred: the plot is 197 x 142 mm.
      {"standard scale centred",
       [](PlotLayout& r) {
         // For a standard scale plostdScale is the input and 1:2 is derived from it. The scale
         // itself has not changed, so only kOrigin is reported.
         r.plotstdScaleType = 15;
         r.plostdScale = 0.5;
       },
       kScale, kOrigin, 1, 2, 0.5, 0, 71},
      {"standard scale not centred",
       [](PlotLayout& r) {
         // The numerator and denominator are still written as 1:2, though the result is 0 and the
         // origin keeps its markers.
         r.plotstdScaleType = 15;
         r.plostdScale = 0.5;
         r.plotCentered = false;
       },
       kScale, 0, 1, 2, 0.5, kOriginX, kOriginY},
      // 1 mm = 1 unit: a 400 x 300 window overhangs the paper on both sides.
      {"custom scale larger than the paper",
       [](PlotLayout& r) {
         // The origin becomes negative, -101.5 and -8, and is not held at zero.
         Custom(r, true, 1, 1);
         r.plotWindowAreaxmax = 400;
         r.plotWindowAreaymax = 300;
       },
       kScale, kOrigin, 1, 1, 1, (197 - 400) / 2.0, (284 - 300) / 2.0},
      {"custom scale in inches",
       [](PlotLayout& r) {
         Custom(r, true, 1, 25.4);  // 1 inch = 25.4 units: 1 mm = 1 unit
         r.plotPaperUnits = 0;
         // The window is 97 x 184 mm at this scale, which leaves (197 - 97) / 2 = 50 and (284 -
         // 184) / 2 = 50. The origin stays in millimetres although the paper units are inches.
         r.plotWindowAreaxmax = 97;
         r.plotWindowAreaymax = 184;
       },
       kScale, kOrigin, 1, 25.4, 1 / 25.4, 50, 50},
      {"custom scale of zero", [](PlotLayout& r) { Custom(r, true, 1, 0); }, kScale, 0, 1, 0, 1, kOriginX, kOriginY},
      // Mended: nothing is divided by a zero printable area or stored scale.
      {"no printable area",
       [](PlotLayout& r) {
         // 105 + 105 uses up the 210 mm width of A4. The fit then falls back to 1:1, as for an
         // empty window.
         r.plotPaperMarginsxmin = 105;
         r.plotPaperMarginsxmax = 105;
       },
       kPlotArea, 0, 1, 1, 1, kOriginX, kOriginY},
      {"stored scale zero", [](PlotLayout& r) { r.plostdScale = 0; }, kPlotArea, 0, kNumerator, kDenominator, 0,
       kOriginX, kOriginY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new record for each case, since both the setup and the call change it.
    PlotLayout r = FitRecord();
    c.setup(r);
    EXPECT_EQ(RecalcPlotLayout(r, c.mask), c.result);
    EXPECT_DOUBLE_EQ(r.plotnumerator, c.numerator);
    EXPECT_DOUBLE_EQ(r.plotdenominator, c.denominator);
    EXPECT_DOUBLE_EQ(r.plostdScale, c.scale);
    EXPECT_DOUBLE_EQ(r.plotOrginX, c.originX);
    EXPECT_DOUBLE_EQ(r.plotOrginY, c.originY);
  }
}

// The table shows the order of precedence. A device change returns 0 whatever else is set; paper,
// plot area and centring go before origin; origin goes before rotation and scale, and then only
// kOrigin comes back with nothing computed.
TEST_F(RecalcPlotLayoutTest, MaskPrecedence) {
  using namespace plotmask;
  struct MaskCase {
    const char* name;
    bool custom;    // a custom scale, not centred
    bool centred;   // for the fit record
    UINT mask;
    UINT result;
    bool computed;  // the fit scale and origin were set
  } cases[] = {
      {"device first", false, true, kDevice | kPlotArea | kPaper, 0, false},
      {"paper", false, true, kPaper | kOrigin, kPaperRecalc | kScale | kOrigin, true},
      {"plot area before origin", false, true, kPlotArea | kOrigin, kScale | kOrigin, true},
      {"centring on", false, true, kCentring | kOrigin, kScale | kOrigin, true},
      {"centring off", false, false, kCentring | kOrigin, 0, false},
      {"origin before the others", false, true, kOrigin | kRotation | kScale, kOrigin, false},
      {"rotation", false, true, kRotation, kScale | kOrigin, true},
      {"units", false, true, kUnits, kScale | kOrigin, true},
      {"nothing that moves the plot", false, true, kStyles | kPageSetupName | kPaperRecalc, 0, false},
      {"no change", false, true, 0, 0, false},
      {"custom: plot area", true, false, kPlotArea, 0, false},
      {"custom: centring", true, false, kCentring, 0, false},
      {"custom: scale", true, false, kScale, 0, false},
      {"custom: origin", true, false, kOrigin, kOrigin, false},
      {"custom: paper", true, false, kPaper, kPaperRecalc, false},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlotLayout r = FitRecord();
    r.plotCentered = c.centred;
    // Overrides `centred` and puts the markers in as the custom scale 3:5, which the checks below
    // expect to find unchanged.
    if (c.custom) Custom(r, false, kNumerator, kDenominator);
    EXPECT_EQ(RecalcPlotLayout(r, c.mask), c.result);
    // A computed fit gives 0.5 and 71; otherwise the starting scale 1.0 and the origin's marker
    // must still be there.
    EXPECT_DOUBLE_EQ(r.plostdScale, c.computed ? 0.5 : 1.0);
    EXPECT_DOUBLE_EQ(r.plotOrginY, c.computed ? 71 : kOriginY);
    if (c.custom) {
      EXPECT_DOUBLE_EQ(r.plotnumerator, kNumerator);
      EXPECT_DOUBLE_EQ(r.plotdenominator, kDenominator);
    }
  }
}

}  // namespace
