// The paper group of the Page Setup dialog: the search for the record's paper
// in a device's list, the "Last paper size" entry, the custom paper of an HDI
// device, and the custom scale kept across a change of the paper units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PaperDeviceFixture.h"
#include "host/result_codes.h"
#include "host/sysvars.h"
#include "pagesetup/RecalcPlotLayout.h"

namespace {

using namespace pagesetup;
using vx::test::PageSetupProbe;
using vx::user::DialogRobot;
using vx::user::DialogScript;

std::wstring W(const OdString& text) { return text.c_str(); }

// Added to a list position when the paper matches with width and height exchanged. Position 1
// turned is 1 + 0x10000 = 0x10001, so the position can still be read from the low part.
constexpr int kTurned = 0x10000;

// Builds a list entry with the same margin on all four sides and one name for both name fields.
// Sizes and margins are in tenths of a millimetre, so 2100 x 2970 is a sheet of 210 x 297 mm,
// while the record holds plain millimetres.
Papersize Paper(uint32_t number, const wchar_t* name, int32_t width, int32_t height, int32_t margin) {
  Papersize p;
  p.canonicalName = name;
  p.localName = name;
  p.size.paperIndex = number;
  p.size.width = width;
  p.size.height = height;
  p.size.left = p.size.right = p.size.bottom = p.size.top = margin;
  p.size.units = kPaperMillimeters;
  return p;
}

class PageSetupPaperTest : public vx::test::PaperDeviceTest {};

// Swaps the dialog's paper list for a small one with known sizes and margins and runs the search
// once per case, under a device kind that the case chooses. The expected numbers are zero-based
// positions in this list, so reordering it means changing the cases too.
TEST_F(PageSetupPaperTest, FindsTheRecordPaperInADeviceList) {
  // The PDF configuration's own paper is number 6 (its current ISO A4).
  std::vector<Papersize> list = {
      Paper(32, L"A4 copy", 2100, 2970, 0),
      Paper(261, L"Custom 261", 2970, 4200, 50),
      Paper(30, L"Letter wide margins", 2159, 2794, 100),
      Paper(31, L"Letter narrow", 2159, 2794, 60),
      Paper(6, L"A4 own", 2100, 2970, 50),
      Paper(40, L"Odd", 5000, 7000, 0),
  };
  // The expected value is a position, a position plus kTurned, or -1 for no match. firstMatch
  // reports a hit by number or name even if the search then rejects it: a turned USER261 on an HDI
  // device gives -1 but still sets firstMatch to 1.
  struct Case {
    const char* name;
    int kind;  // 1 system printer driver, 2 HDI driver
    const wchar_t* desc;
    double width, height, margin;
    int expected;
    int firstMatch;
  };
  // With equal sizes the nearest margins win. A record margin of 9 mm is 90 tenths, 10 away from
  // the wide Letter and 30 from the narrow one, so position 2 is expected; 7 mm reverses the
  // distances and gives 3. For 210 x 297 with no margin, entry 0 fits exactly, yet the
  // configuration's own paper at 4 is taken. The loose cases are 1 mm off in both directions and
  // match only for kind 1.
  const Case cases[] = {
      {"USER<n> by number", 2, L"user261", 297, 420, 5, 1, 1},
      {"USER<n> turned off HDI", 1, L"USER261", 420, 297, 5, 1 + kTurned, 1},
      {"USER<n> turned on HDI", 2, L"USER261", 420, 297, 5, -1, 1},
      {"canonical name", 2, L"Letter narrow", 215.9, 279.4, 6, 3, 3},
      {"size, closest margins (wide)", 2, L"", 215.9, 279.4, 9, 2, -1},
      {"size, closest margins (narrow)", 2, L"", 215.9, 279.4, 7, 3, -1},
      {"own paper size at once", 2, L"", 210, 297, 0, 4, -1},
      {"turned size off HDI", 1, L"", 279.4, 215.9, 6, 3 + kTurned, -1},
      {"turned size on HDI", 2, L"", 279.4, 215.9, 6, -1, -1},
      {"loose match off HDI", 1, L"", 501, 699, 0, 5, -1},
      {"loose turned match off HDI", 1, L"", 699, 501, 0, 5 + kTurned, -1},
      {"loose match on HDI", 2, L"", 501, 699, 0, -1, -1},
  };
  PageSetupProbe dialog;
  Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                  .pick(kDevice, L"DWG To PDF.pc3")
                  .inspect([&](DialogRobot&) {
                    // The device's own entries are saved before the list is cleared and put back
                    // before Cancel, so the dialog closes with the list it made.
                    const OdArray<Papersize*> kept = dialog.papers();
                    dialog.papers().clear();
                    // The dialog gets pointers into the local vector, which must therefore not
                    // grow or shrink while they are in use.
                    for (Papersize& p : list) dialog.papers().append(&p);
                    for (const Case& c : cases) {
                      SCOPED_TRACE(c.name);
                      dialog.deviceKind = [&](int) { return c.kind; };
                      PlotLayoutEx& r = dialog.record();
                      // Description, size and margins are all set anew for every case, so nothing
                      // from the case before can lead the search.
                      r.plotpaperDesc = c.desc;
                      r.plotpaperWidth = c.width;
                      r.plotpaperHeight = c.height;
                      r.plotPaperMarginsxmin = r.plotPaperMarginsxmax = c.margin;
                      r.plotPaperMarginsymin = r.plotPaperMarginsymax = c.margin;
                      r.plotPaperUnits = 1;
                      // Reset for each case, so that a hit left by an earlier one cannot pass for
                      // a hit of this one.
                      int firstMatch = -1;
                      EXPECT_EQ(dialog.FindRecordPaper(firstMatch), c.expected);
                      EXPECT_EQ(firstMatch, c.firstMatch);
                    }
                    // The hook refers to the loop's case, so it is taken out as soon as the loop
                    // ends and before Cancel lets the dialog run on.
                    dialog.deviceKind = nullptr;
                    dialog.papers() = kept;
                  })
                  .click(kCancel));
}

// Runs the search twice on one record with the device None. A record without a size ends at a
// fixed entry of the default list; a size that the list lacks ends at -2, and the paper is then
// found in lastPaper().
TEST_F(PageSetupPaperTest, WithoutAPlotterTheDefaultListOrTheLastPaperSize) {
  PageSetupProbe dialog;
  Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                  .pick(kDevice, L"None")
                  .inspect([&](DialogRobot&) {
                    PlotLayoutEx& r = dialog.record();
                    // A description that matches nothing leaves the decision to the size.
                    r.plotpaperDesc = L"nothing listed";
                    r.plotPaperUnits = 1;
                    r.plotpaperWidth = r.plotpaperHeight = 0;
                    r.plotPaperMarginsxmin = r.plotPaperMarginsxmax = 6.5;
                    r.plotPaperMarginsymin = r.plotPaperMarginsymax = 6.5;
                    int firstMatch = -1;
                    EXPECT_EQ(dialog.FindRecordPaper(firstMatch), 21);
                    r.plotpaperWidth = 500;
                    r.plotpaperHeight = 400;
                    EXPECT_EQ(dialog.FindRecordPaper(firstMatch), -2);
                    // Must follow the search that returned -2, because the entry takes its label
                    // and numbers from that record: 500 x 400 mm become 5000 x 4000 and the margin
                    // of 6.5 mm becomes 65, in tenths of a millimetre.
                    const Papersize& last = dialog.lastPaper();
                    // 20637 is "毫米" in the resource library.
                    EXPECT_EQ(W(last.localName), L"Last paper size (500.00 x 400.00 毫米)");
                    EXPECT_EQ(W(last.size.getInnerName()), W(last.localName));
                    EXPECT_EQ(W(last.canonicalName), L"CUSTOM");
                    EXPECT_EQ(last.size.paperIndex, 256u);
                    EXPECT_EQ(last.size.width, 5000);
                    EXPECT_EQ(last.size.height, 4000);
                    EXPECT_EQ(last.size.left, 65);
                    EXPECT_EQ(last.size.units, 1);
                  })
                  .click(kCancel));
}

// Opens the dialog once per case on a record whose description matches no paper, and reads what
// the paper list selected and which width the record then holds. The two are checked together
// because a rejected paper has to be replaced in both.
TEST_F(PageSetupPaperTest, AnHdiDeviceMakesTheRecordPaperOnlyWhenPaperUpdateIsZero) {
  // The record's A3 has margins that none of the PDF device's papers has.
  struct Case {
    const char* name;
    int paperUpdate;
    int units;
    double width, height, margin;
    std::wstring selected;
    double storedWidth;
  };
  // The label is in the record's units while the stored width stays in millimetres: 300 / 25.4 =
  // 11.81 and 400 / 25.4 = 15.75 inches, with 300 still stored. With PAPERUPDATE 1 a paper of the
  // device replaces the record's. A width of 6000 mm or a margin of -1 gives a 210 x 297 sheet,
  // still under the "Last paper size" label.
  const Case cases[] = {
      {"PAPERUPDATE 0", 0, 1, 420, 297, 7.5, L"Last paper size (420.00 x 297.00 毫米)", 420},
      {"PAPERUPDATE 1", 1, 1, 420, 297, 7.5, L"ISO A0 (841.00 x 1189.00 毫米)", 841},
      // The record holds millimetres in inch units too: 300 mm is in the
      // driver's limits and stays.
      {"inch units within the limits", 0, 0, 300, 400, 5, L"Last paper size (11.81 x 15.75 英寸)", 300},
      {"beyond the limits", 0, 1, 6000, 400, 5, L"Last paper size (210.00 x 297.00 毫米)", 210},
      {"negative margin", 0, 1, 420, 297, -1, L"Last paper size (210.00 x 297.00 毫米)", 210},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the dialog opens, since the paper is already decided when the first script step
    // looks at it.
    ASSERT_EQ(vx::host::SetVarInt(L"PAPERUPDATE", c.paperUpdate), VXRT_NORM);
    PageSetupProbe dialog;
    std::wstring selected;
    double width = 0;
    Run(
        dialog,
        DialogScript::ForTemplate(kPageSetupTemplate)
            .inspect([&](DialogRobot& r) {
              // at() checks the range, so a list without a selection raises an exception instead
              // of reading outside the items.
              selected = r.items(kPaper).at(r.selection(kPaper));
              width = dialog.record().plotpaperWidth;
            })
            .click(kCancel),
        [&](PlotLayoutEx& r) {
          // No paper has this description, which keeps a match by name from hiding the effect of
          // size, margins and PAPERUPDATE.
          r.plotpaperDesc = L"not a device paper";
          r.plotPaperUnits = c.units;
          r.plotpaperWidth = c.width;
          r.plotpaperHeight = c.height;
          r.plotPaperMarginsxmin = r.plotPaperMarginsxmax = r.plotPaperMarginsymin = r.plotPaperMarginsymax =
              c.margin;
        });
    EXPECT_EQ(selected, c.selected);
    EXPECT_DOUBLE_EQ(width, c.storedWidth);
  }
}

// Picks a paper in inches, writes a scale straight into the record, then picks a millimetre paper
// so that the units change under that scale. A custom scale has to be converted, a fit has to be
// calculated again.
TEST_F(PageSetupPaperTest, ACustomScaleFollowsAChangeOfPaperUnits) {
  struct Case {
    const char* name;
    bool fitting;
    double numerator, denominator;  // after the change
  };
  // One inch for 254 units is 25.4 mm for 254 units, so 1:254 in inches becomes 1:10 in
  // millimetres. The numbers of the fitting case are not compared.
  const Case cases[] = {{"custom scale", false, 1, 10}, {"fitting", true, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PageSetupProbe dialog;
    PlotLayoutEx after;
    Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                    .pick(kDevice, L"DWG To PDF.pc3")
                    .pick(kPaper, L"ANSI A (8.50 x 11.00 英寸)")
                    .inspect([&](DialogRobot& r) {
                      // Confirms the starting point: without inch units here the second pick would
                      // change no units and the test would show nothing.
                      EXPECT_EQ(dialog.record().plotPaperUnits, 0);
                      EXPECT_EQ(r.text(kUnits), L"Inches");
                      PlotLayoutEx& rec = dialog.record();
                      // A fit is the standard-scale flag together with type 0. The custom case
                      // starts with type 16 so that its reset to 0 after the conversion can be
                      // seen.
                      rec.plotUseStandard = c.fitting;
                      rec.plotstdScaleType = c.fitting ? 0 : 16;
                      rec.plotnumerator = 1;
                      rec.plotdenominator = 254;
                    })
                    .pick(kPaper, L"ISO A4 (210.00 x 297.00 毫米)")
                    .inspect([&](DialogRobot&) { after = dialog.record(); })
                    .click(kCancel));
    EXPECT_EQ(after.plotPaperUnits, 1);
    if (!c.fitting) {
      EXPECT_DOUBLE_EQ(after.plotnumerator, c.numerator);
      EXPECT_DOUBLE_EQ(after.plotdenominator, c.denominator);
      EXPECT_EQ(after.plotstdScaleType, 0);
    } else {
      // The fit for the new paper, not a converted one.
      PlotLayoutEx fit = after;
      // Works on a copy. Fitting a record that already holds the fit for this paper must give the
      // same numbers, whereas a merely converted scale would change here.
      RecalcPlotLayout(fit, plotmask::kScale);
      EXPECT_DOUBLE_EQ(after.plotdenominator, fit.plotdenominator);
      EXPECT_DOUBLE_EQ(after.plotnumerator, fit.plotnumerator);
    }
  }
}

// The paper stays and only the units list changes. 1:10 in millimetres becomes 1:254 in inches, as
// 10 x 25.4 = 254, and going back must restore 10, so repeated switching does not shift the scale.
TEST_F(PageSetupPaperTest, ChoosingUnitsConvertsTheCustomScale) {
  PageSetupProbe dialog;
  PlotLayoutEx inches, back;
  Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                  .pick(kDevice, L"DWG To PDF.pc3")
                  .inspect([&](DialogRobot&) {
                    PlotLayoutEx& rec = dialog.record();
                    // Inside a lambda the assertion leaves only that lambda; the later script
                    // steps still run.
                    ASSERT_EQ(rec.plotPaperUnits, 1);
                    rec.plotUseStandard = false;
                    rec.plotnumerator = 1;
                    rec.plotdenominator = 10;
                  })
                  .pick(kUnits, L"Inches")
                  .inspect([&](DialogRobot&) { inches = dialog.record(); })
                  .pick(kUnits, L"Millimeters")
                  .inspect([&](DialogRobot&) { back = dialog.record(); })
                  .click(kCancel));
  EXPECT_EQ(inches.plotPaperUnits, 0);
  EXPECT_DOUBLE_EQ(inches.plotnumerator, 1);
  EXPECT_DOUBLE_EQ(inches.plotdenominator, 254);
  EXPECT_EQ(back.plotPaperUnits, 1);
  EXPECT_DOUBLE_EQ(back.plotdenominator, 10);
}

// With pixels as the units there is nothing to convert. The scale of 1:254 is chosen because a
// conversion by 25.4 would visibly change it, for example to 1:10.
TEST_F(PageSetupPaperTest, APixelDeviceKeepsItsScale) {
  PageSetupProbe dialog;
  PlotLayoutEx after;
  Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                  .pick(kDevice, L"PublishToWeb PNG.pc3")
                  .inspect([&](DialogRobot& r) {
                    EXPECT_EQ(r.text(kUnits), L"Pixels");
                    // The units list is disabled for this device, so a change of paper is the
                    // remaining way by which this test could disturb the scale.
                    EXPECT_FALSE(r.enabled(kUnits));
                    PlotLayoutEx& rec = dialog.record();
                    rec.plotUseStandard = false;
                    rec.plotnumerator = 1;
                    rec.plotdenominator = 254;
                  })
                  .pick(kPaper, L"VGA (640.00 x 480.00 像素)")
                  .inspect([&](DialogRobot&) { after = dialog.record(); })
                  .click(kCancel));
  EXPECT_EQ(after.plotPaperUnits, 2);
  EXPECT_DOUBLE_EQ(after.plotdenominator, 254);
}

}  // namespace
