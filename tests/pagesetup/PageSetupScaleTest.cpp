// The Page Setup dialog's scale, fit, centring, orientation and offset
// controls, driven as a user would on the fixture drawing: what each control
// does to the working record, what the controls show for a record, the
// refused edits, and what OK and Cancel leave in the drawing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PageSetupFixture.h"
#include "PngFile.h"
#include "UiFixture.h"
#include "base/Utf.h"
#include "frame/HostServices.h"
#include "host/sysvars.h"
#include "sdk/DbPlotSettings.h"
#include "user/snapshot.h"
#include "win32/controls/combobox.h"
#include "win32/controls/edit.h"
#include "win32/cursors.h"
#include "win32/input.h"
#include "win32/message_queue.h"

namespace {

using namespace pagesetup;
using vx::test::PageSetupProbe;
using vx::test::PageSetupTest;
using vx::user::DialogRobot;
using vx::user::DialogScript;
using vx::user::RobotResult;

// The scale edits refuse with the first text and the offset edits with the second. A scale value
// must be above zero, while an offset only has to be a number, so -3 is a legal offset.
constexpr const wchar_t* kPositiveNumber = L"Please enter a positive real or fractional number.";
constexpr const wchar_t* kRealNumber = L"Please enter a real or fractional number.";
constexpr int32_t kNormalQuality = 2;

// GetFocus answers for the calling thread only, so this works because script steps run on the
// thread that owns the dialog.
bool HasFocus(DialogRobot& r, int id) { return ::GetFocus() == r.control(id); }

// Types into an edit, then leaves it with Tab or presses Enter in it. The
// dialog may refuse the text and take the focus back, which a person would
// simply see.
DialogScript::Action TypeInto(int id, std::wstring text, bool pressEnter = false) {
  // The step runs later, inside RunDialog, when this function has long returned, so the id and the
  // text are captured by value.
  return [id, text, pressEnter](DialogRobot& r) {
    if (!vx::win32::TypeIntoEdit(r.control(id), text)) return RobotResult::Refused(L"the edit took no typing");
    if (pressEnter) vx::win32::KeyPress(VK_RETURN);
    else vx::win32::LeaveEdit(r.control(id));
    // Lets the dialog handle what the key or the lost focus set off, so that the next step sees
    // the settled state.
    vx::win32::PumpMessages();
    // Done means only that the typing took place. Whether the dialog accepted the text is for the
    // following inspect step to find out.
    return RobotResult::Done();
  };
}

// Tests prepare the stored record first, then run a scripted dialog on it. The working record is
// read from the probe and the saved one through StoredRecord, so a test can tell an edit from a
// save.
class PageSetupScaleTest : public PageSetupTest {
 protected:
  void SetUp() override {
    PageSetupTest::SetUp();
    ASSERT_NE(OpenDrawing(), nullptr);
    SetCurrentLayout(L"Plan A3");
  }

  // A step that makes the message box the next question the user expects:
  // questions asked while a dialog runs follow the dialog's own expectation.
  DialogScript::Action ExpectMessage(const wchar_t* text) {
    // The step has to stand in the script before the one that provokes the message. The text is
    // kept as a bare pointer until the step runs, so pass a string that outlives the script, such
    // as the constants above.
    return [this, text](DialogRobot&) {
      user.expectMessageBox(text, IDOK);
      return RobotResult::Done();
    };
  }

  // Message boxes asked since the user was last reset.
  int MessageBoxesAsked() const {
    int count = 0;
    // The comparison adds 1 or 0. Questions of another kind are left out, so the dialog's own
    // appearance does not disturb the count.
    for (const auto& asked : user.asked()) count += asked.kind == vx::user::QuestionKind::MessageBox;
    return count;
  }

  // The value goes in as a short, not an int. A failed ASSERT here returns from this helper only,
  // and the calling test runs on; the same holds for Store.
  static void SetPlotOffset(int value) { ASSERT_EQ(vxedSetVarEx(L"PlotOffset", static_cast<short>(value)), VXRT_NORM); }

  // Changes what the drawing holds for a layout or page setup.
  void Store(const OdDbObjectId& id, const std::function<void(PlotLayout&)>& change) {
    // The whole record is read, changed and written back, so fields that the change does not touch
    // keep their stored values.
    PlotLayoutEx record = StoredRecord(id);
    change(record);
    // A layout is itself a plot settings object, so one cast serves layouts and named page setups;
    // any other object gives null. The object is open for writing only until the pointer goes at
    // the end of this function, before a test starts its dialog.
    OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(id.openObject(OdDb::kForWrite).get());
    ASSERT_FALSE(settings.isNull());
    ASSERT_EQ(GetPlotMivoService()->writePlotLayout(record, settings.get()), eOk);
  }

  // A plain window plot on the current layout: custom 1:2, not centred, at
  // an origin of (12.4, 30) mm, shaded viewports in normal quality (the DPI
  // edit then stays out of the way of OK).
  void StorePlainPlot(const std::function<void(PlotLayout&)>& change = {}) {
    Store(db->currentLayoutId(), [&](PlotLayout& r) {
      r.plotCentered = false;
      // The scale is spread over several fields that must agree: no fit, scale type 0, and a
      // factor equal to numerator over denominator, here 1 / 2 = 0.5. A change that alters one of
      // the numbers should alter the factor too.
      r.plotUseStandard = false;
      r.plotstdScaleType = 0;
      r.plotnumerator = 1;
      r.plotdenominator = 2;
      r.plostdScale = 0.5;
      r.plotOrginX = 12.4;
      r.plotOrginY = 30;
      r.plotRotation = 0;
      r.plotshadePlotResLevel = kNormalQuality;
      // Runs last, so a test's own settings win over the plain ones above. With the default empty
      // function there is nothing to call.
      if (change) change(r);
    });
  }
};

// A refused value stays visible in its edit, with the focus on it, while the working record keeps
// the last good scale of 1:2. An accepted value goes into the record, and the list then shows the
// entry whose ratio matches, or the custom one.
TEST_F(PageSetupScaleTest, TypedScalesAreCustomAndRefusedUnlessPositive) {
  StorePlainPlot();
  struct Case {
    const char* name;
    int edit;
    const wchar_t* text;
    bool refused;
    double numerator;
    double denominator;
    const wchar_t* listed;  // the standard scale list's entry
    const wchar_t* shown;   // in the edit afterwards
  };
  // Only the edited side changes; the other keeps its stored 1 or 2. So "1 1/2" gives 1.5:2, a
  // ratio of 0.75 that has no entry in the list. The tolerance rows bracket the match: a
  // denominator off by one part in a million still lists as 1:1, one off by one in ten thousand
  // does not. The record keeps the typed 1.000001 even though the edit shows 1.
  const Case cases[] = {
      {"zero paper units", kPaperUnitsEdit, L"0", true, 1, 2, L"1:2", L"0"},
      {"negative drawing units", kDrawingUnitsEdit, L"-4", true, 1, 2, L"1:2", L"-4"},
      {"no number", kPaperUnitsEdit, L"one", true, 1, 2, L"1:2", L"one"},
      {"no number in the drawing units", kDrawingUnitsEdit, L"4x", true, 1, 2, L"1:2", L"4x"},
      {"paper units without a standard scale", kPaperUnitsEdit, L"3", false, 3, 2, L"User define", L"3"},
      {"a fraction", kPaperUnitsEdit, L"1 1/2", false, 1.5, 2, L"User define", L"1.5"},
      {"drawing units of a standard scale", kDrawingUnitsEdit, L"10.0", false, 1, 10, L"1:10", L"10"},
      {"within the relative tolerance", kDrawingUnitsEdit, L"1.000001", false, 1, 1.000001, L"1:1", L"1"},
      {"outside it", kDrawingUnitsEdit, L"1.0001", false, 1, 1.0001, L"User define", L"1.0001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the questions of the previous case, so that the count below belongs to this case
    // alone.
    user.reset();
    // Each case gets a new probe and ends in Cancel, so the 1:2 stored once before the loop is the
    // starting point of every case.
    PageSetupProbe dialog;
    PlotLayout seen;
    bool focusBack = false;
    std::wstring listed;
    std::wstring shown;
    DialogScript script = DialogScript::ForTemplate(kPageSetupTemplate);
    // Must come before the typing, because the refusal appears while that step is still leaving
    // the edit.
    if (c.refused) script.act(L"expect the refusal", ExpectMessage(kPositiveNumber));
    script.act(L"type and leave", TypeInto(c.edit, c.text))
        .inspect([&](DialogRobot& r) {
          seen = dialog.record();
          focusBack = HasFocus(r, c.edit);
          // A list without a selection would give a negative index, which the cast turns into a
          // huge one; at() then throws instead of reading outside the list.
          listed = r.items(kStdScale).at(static_cast<size_t>(r.selection(kStdScale)));
          shown = r.text(c.edit);
        })
        .click(kCancel);
    const INT_PTR result = RunDialog(dialog, std::move(script));
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_DOUBLE_EQ(seen.plotnumerator, c.numerator);
    EXPECT_DOUBLE_EQ(seen.plotdenominator, c.denominator);
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(shown, c.shown);
    // After an accepted value Tab has moved the focus on, so the focus may be in the edit only in
    // the refused cases.
    EXPECT_EQ(focusBack, c.refused);
    EXPECT_EQ(MessageBoxesAsked(), c.refused ? 1 : 0);
    if (!c.refused) {
      // This flag stands for fit to paper, not for an entry of the standard list. It stays false
      // even for 1:10, which the list does show as a standard scale.
      EXPECT_FALSE(seen.plotUseStandard);
      EXPECT_EQ(seen.plotstdScaleType, 0);
      EXPECT_DOUBLE_EQ(seen.plostdScale, c.numerator / c.denominator);
    }
  }
}

TEST_F(PageSetupScaleTest, AStandardScaleSetsBothValuesAndKeepsItsEntry) {
  StorePlainPlot();
  PageSetupProbe dialog;
  PlotLayout chosen;
  std::wstring paperText, drawingText, listed, listedAfterCustom;
  // Starts at -1 because BST_UNCHECKED is 0: with a start value of 0 the check would pass even if
  // the inspect step never ran.
  int fitBox = -1;
  RunDialog(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                        .pick(kStdScale, L"1:50")
                        .inspect([&](DialogRobot& r) {
                          chosen = dialog.record();
                          paperText = r.text(kPaperUnitsEdit);
                          drawingText = r.text(kDrawingUnitsEdit);
                          listed = r.items(kStdScale).at(static_cast<size_t>(r.selection(kStdScale)));
                          fitBox = r.checked(kFitToPaper);
                        })
                        // The custom entry on a record that is a standard
                        // scale falls back to that scale.
                        .pick(kStdScale, 0)
                        .inspect([&](DialogRobot& r) {
                          listedAfterCustom = r.items(kStdScale).at(static_cast<size_t>(r.selection(kStdScale)));
                        })
                        .click(kCancel));
  EXPECT_DOUBLE_EQ(chosen.plotnumerator, 1);
  EXPECT_DOUBLE_EQ(chosen.plotdenominator, 50);
  // The factor follows from the two values, 1 / 50 = 0.02.
  EXPECT_DOUBLE_EQ(chosen.plostdScale, 0.02);
  EXPECT_FALSE(chosen.plotUseStandard);
  EXPECT_EQ(paperText, L"1");
  EXPECT_EQ(drawingText, L"50");
  EXPECT_EQ(listed, L"1:50");
  EXPECT_EQ(fitBox, BST_UNCHECKED);
  EXPECT_EQ(listedAfterCustom, L"1:50");
  // Read after the dialog has closed: the probe still holds the working record, and picking the
  // custom entry has left its 1:50 alone.
  EXPECT_DOUBLE_EQ(dialog.record().plotdenominator, 50);
}

TEST_F(PageSetupScaleTest, FitAndCentreBoxesEditTheRecordAndLockTheirControls) {
  // Starting centred makes the offsets locked at first, so that switching centring off has
  // something to free.
  StorePlainPlot([](PlotLayout& r) { r.plotCentered = true; });
  // One picture of the controls and the working record, taken between two edits. Each stage of the
  // script fills its own, and the checks after the dialog compare them.
  struct Look {
    int fit = -1, centre = -1;
    bool list = false, paperUnits = false, drawingUnits = false, offsetX = false, offsetY = false;
    PlotLayout record;
  };
  // Both arguments are held by reference and filled while the dialog runs, so the probe and the
  // Look objects have to outlive the RunDialog call.
  auto look = [](PageSetupProbe& dialog, Look& into) {
    return [&dialog, &into](DialogRobot& r) {
      into.fit = r.checked(kFitToPaper);
      into.centre = r.checked(kCenterPlot);
      into.list = r.enabled(kStdScale);
      into.paperUnits = r.enabled(kPaperUnitsEdit);
      into.drawingUnits = r.enabled(kDrawingUnitsEdit);
      into.offsetX = r.enabled(kOffsetX);
      into.offsetY = r.enabled(kOffsetY);
      into.record = dialog.record();
    };
  };
  PageSetupProbe dialog;
  Look start, fitted, unfitted, notCentred, lineweights;
  // The lineweight box is set to the opposite of the stored value, read while the script is being
  // built. That makes the step a real change whichever way the fixture has it.
  RunDialog(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                        .inspect(look(dialog, start))
                        .check(kFitToPaper, true)
                        .inspect(look(dialog, fitted))
                        .check(kFitToPaper, false)
                        .inspect(look(dialog, unfitted))
                        .check(kCenterPlot, false)
                        .inspect(look(dialog, notCentred))
                        .check(kScaleLineweights, !StoredRecord(db->currentLayoutId()).plotscaleLineweights)
                        .inspect(look(dialog, lineweights))
                        .click(kCancel));
  {
    SCOPED_TRACE("centred, custom scale");
    EXPECT_EQ(start.fit, BST_UNCHECKED);
    EXPECT_EQ(start.centre, BST_CHECKED);
    EXPECT_TRUE(start.list && start.paperUnits && start.drawingUnits);
    // Centring works out the position itself, so neither offset may be edited while it is on.
    EXPECT_FALSE(start.offsetX || start.offsetY);
  }
  {
    SCOPED_TRACE("fit to paper");
    EXPECT_EQ(fitted.fit, BST_CHECKED);
    EXPECT_TRUE(fitted.record.plotUseStandard);
    // Fit is recorded as the flag together with scale type 0; the type alone would look the same
    // as a custom scale.
    EXPECT_EQ(fitted.record.plotstdScaleType, 0);
    EXPECT_DOUBLE_EQ(fitted.record.plotnumerator, 1);
    // Fitting holds the paper side at 1 and works out the drawing side. The test asks only that
    // the stored 2 has been replaced, not for a particular result.
    EXPECT_NE(fitted.record.plotdenominator, 2);
    EXPECT_FALSE(fitted.list || fitted.paperUnits || fitted.drawingUnits);
  }
  {
    SCOPED_TRACE("fit off again");
    EXPECT_EQ(unfitted.fit, BST_UNCHECKED);
    EXPECT_FALSE(unfitted.record.plotUseStandard);
    EXPECT_TRUE(unfitted.list && unfitted.paperUnits && unfitted.drawingUnits);
  }
  {
    SCOPED_TRACE("centring off keeps the origin and frees the offsets");
    EXPECT_FALSE(notCentred.record.plotCentered);
    // Compared with the step before rather than with the stored 12.4, so the check holds whether
    // or not centring has worked out an origin of its own.
    EXPECT_EQ(notCentred.record.plotOrginX, unfitted.record.plotOrginX);
    EXPECT_EQ(notCentred.record.plotOrginY, unfitted.record.plotOrginY);
    EXPECT_TRUE(notCentred.offsetX && notCentred.offsetY);
  }
  {
    SCOPED_TRACE("scale lineweights");
    EXPECT_NE(lineweights.record.plotscaleLineweights, notCentred.record.plotscaleLineweights);
  }
}

TEST_F(PageSetupScaleTest, FitAndCentringHaveNoMeaningForALayoutPlot) {
  StorePlainPlot([](PlotLayout& r) {
    // Area 5 is the layout plot. The record still says centred, yet the offsets must be editable:
    // the plot area overrides the flag when the dialog enables its controls.
    r.plotArea = 5;
    r.plotCentered = true;
  });
  PageSetupProbe dialog;
  // Every start value is the opposite of what is expected, so a step that did not run shows up as
  // a failure.
  bool fitEnabled = true, centreEnabled = true, listEnabled = false, offsetEnabled = false;
  RunDialog(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                        .inspect([&](DialogRobot& r) {
                          fitEnabled = r.enabled(kFitToPaper);
                          centreEnabled = r.enabled(kCenterPlot);
                          listEnabled = r.enabled(kStdScale) && r.enabled(kPaperUnitsEdit);
                          offsetEnabled = r.enabled(kOffsetX) && r.enabled(kOffsetY);
                        })
                        .click(kCancel));
  EXPECT_FALSE(fitEnabled);
  EXPECT_FALSE(centreEnabled);
  EXPECT_TRUE(listEnabled);
  EXPECT_TRUE(offsetEnabled);
}

TEST_F(PageSetupScaleTest, ARecordFitToPaperShowsTheFitBoxChecked) {
  // Only the flag is changed. The scale numbers still read 1:2, and the box must follow the flag,
  // not the numbers.
  StorePlainPlot([](PlotLayout& r) { r.plotUseStandard = true; });
  PageSetupProbe dialog;
  int fit = -1;
  bool listEnabled = true;
  RunDialog(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                        .inspect([&](DialogRobot& r) {
                          fit = r.checked(kFitToPaper);
                          listEnabled = r.enabled(kStdScale);
                        })
                        .click(kCancel));
  EXPECT_EQ(fit, BST_CHECKED);
  EXPECT_FALSE(listEnabled);
}

// Tall paper: the A4 page setup (210 x 297); wide paper: the A3 layout
// (420 x 297).
struct Sheet {
  const char* name;
  bool tall;
};
constexpr Sheet kSheets[] = {{"tall", true}, {"wide", false}};

// Rotation counts quarter turns. Values 2 and 3 are the upside-down ones, and odd values swap
// portrait and landscape relative to the sheet. Rotation 3 on wide paper is therefore portrait and
// upside-down, {1, 0, 1}, while on tall paper it is landscape and upside-down, {0, 1, 1}.
TEST_F(PageSetupScaleTest, OrientationButtonsShowTheRotation) {
  struct Case {
    int rotation;
    int tall[3];  // 631, 632, 633
    int wide[3];
    int tallIcon;
    int wideIcon;
  };
  const Case cases[] = {
      {0, {1, 0, 0}, {0, 1, 0}, 661, 695},
      {1, {0, 1, 0}, {1, 0, 0}, 663, 665},
      {2, {1, 0, 1}, {0, 1, 1}, 662, 696},
      {3, {0, 1, 1}, {1, 0, 1}, 664, 666},
  };
  for (const Sheet& sheet : kSheets) {
    // The same id is passed to RunDialog below, so the dialog opens on the record that was just
    // prepared, be it a named page setup or the layout.
    const OdDbObjectId id = sheet.tall ? PageSetupId(L"A4 plotter color") : db->currentLayoutId();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(sheet.name) + " paper, rotation " + std::to_string(c.rotation));
      Store(id, [&](PlotLayout& r) { r.plotRotation = c.rotation; });
      PageSetupProbe dialog;
      int buttons[3] = {-1, -1, -1};
      HICON icon = nullptr;
      RunDialog(dialog,
                DialogScript::ForTemplate(kPageSetupTemplate)
                    .inspect([&](DialogRobot& r) {
                      buttons[0] = r.checked(kPortrait);
                      buttons[1] = r.checked(kLandscape);
                      buttons[2] = r.checked(kUpsideDown);
                      // STM_GETICON returns the handle the control is using without giving up
                      // ownership, so nothing is destroyed here.
                      icon = reinterpret_cast<HICON>(
                          ::SendMessageW(r.control(kOrientationIcon), STM_GETICON, 0, 0));
                    })
                    .click(kCancel),
                &id);
      const int* wanted = sheet.tall ? c.tall : c.wide;
      EXPECT_EQ(buttons[0], wanted[0]);
      EXPECT_EQ(buttons[1], wanted[1]);
      EXPECT_EQ(buttons[2], wanted[2]);
      const int iconId = sheet.tall ? c.tallIcon : c.wideIcon;
      // Icons and cursors share one handle type in Win32, so the cursor helper can name the icon
      // by its resource id.
      EXPECT_EQ(vx::win32::DescribeCursor(icon), L"module:" + std::to_wstring(iconId));
    }
  }
}

// The way back from the previous test: the buttons and the sheet's shape together give the
// rotation. Landscape is 0 on wide paper but 1 on tall paper, and upside-down adds 2 to either.
TEST_F(PageSetupScaleTest, OrientationButtonsSetTheRotation) {
  struct Case {
    const char* name;
    bool tall;
    int button;  // radio button chosen
    bool upsideDown;
    int rotation;
  };
  const Case cases[] = {
      {"portrait on tall paper", true, kPortrait, false, 0},
      {"landscape on tall paper", true, kLandscape, false, 1},
      {"portrait upside-down on tall paper", true, kPortrait, true, 2},
      {"landscape upside-down on tall paper", true, kLandscape, true, 3},
      {"landscape on wide paper", false, kLandscape, false, 0},
      {"portrait on wide paper", false, kPortrait, false, 1},
      {"landscape upside-down on wide paper", false, kLandscape, true, 2},
      {"portrait upside-down on wide paper", false, kPortrait, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const OdDbObjectId id = c.tall ? PageSetupId(L"A4 plotter color") : db->currentLayoutId();
    // Start from the other way round, so that every button is a change.
    Store(id, [&](PlotLayout& r) {
      // One quarter turn further always swaps portrait and landscape: an expected 3 starts from 0,
      // an expected 0 from 1. The upside-down state differs at the start only where 1 or 3 is
      // expected; in the other cases it has to survive the change of orientation.
      r.plotRotation = (c.rotation + 1) % 4;
      // This test does not go through StorePlainPlot, so it sets the quality itself to keep the
      // DPI edit from holding up OK.
      r.plotshadePlotResLevel = kNormalQuality;
    });
    PageSetupProbe dialog;
    const INT_PTR result = RunDialog(dialog,
                                     DialogScript::ForTemplate(kPageSetupTemplate)
                                         .check(c.button, true)
                                         .check(kUpsideDown, c.upsideDown)
                                         .click(kOk),
                                     &id);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.record().plotRotation, c.rotation);
    // The working record alone would not show a save, so the drawing is read again after OK.
    EXPECT_EQ(StoredRecord(id).plotRotation, c.rotation);
  }
}

// An edit shows the origin in the chosen unit, plus the paper margin when PlotOffset is 1, and
// typing reverses that. From the edge, X shows 12.4 + 7.5 = 19.90, and a typed 0 is kept as 0 -
// 7.5 = -7.5. In inches, 12.4 / 25.4 shows as 0.488189, and a typed 0.5 is kept as 12.7 mm.
TEST_F(PageSetupScaleTest, OffsetsFollowUnitsRotationAndPlotOffset) {
  struct Case {
    const char* name;
    int plotOffset;
    int rotation;
    int units;
    std::wstring x, y;   // shown for the origin (12.4, 30) mm
    // At a quarter turn the X edit stands for the record's Y origin and uses the bottom margin. In
    // the row that is both turned and measured from the edge, a typed 20 becomes 20 - 20 = 0 in Y,
    // and the X origin stays 12.4.
    std::wstring typed;  // into X
    double originX, originY;  // kept afterwards
    std::wstring shownAfter;  // in X afterwards
  };
  // The fixture's A3 layout has margins of 7.5 mm left and 20 mm bottom.
  const Case cases[] = {
      {"millimetres", 0, 0, 1, L"12.40", L"30.00", L"5", 5, 30, L"5.00"},
      {"from the paper edge", 1, 0, 1, L"19.90", L"50.00", L"0", -7.5, 30, L"0.00"},
      {"turned a quarter", 0, 1, 1, L"30.00", L"12.40", L"5", 12.4, 5, L"5.00"},
      {"turned and from the edge", 1, 1, 1, L"50.00", L"19.90", L"20", 12.4, 0, L"20.00"},
      {"inches", 0, 0, 0, L"0.488189", L"1.181102", L"0.5", 12.7, 30, L"0.500000"},
      {"pixels", 0, 0, 2, L"12", L"30", L"7", 7, 30, L"7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for every case, including those that want 0, so that no case inherits the value of the
    // one before. It has to be in place before the dialog opens and fills its edits.
    SetPlotOffset(c.plotOffset);
    StorePlainPlot([&](PlotLayout& r) {
      r.plotRotation = c.rotation;
      r.plotPaperUnits = c.units;
    });
    // The expected texts are worked out from these two margins. If the fixture's layout changes,
    // the test stops here rather than failing on puzzling offsets.
    ASSERT_EQ(StoredRecord(db->currentLayoutId()).plotPaperMarginsxmin, 7.5);
    ASSERT_EQ(StoredRecord(db->currentLayoutId()).plotPaperMarginsymin, 20);
    PageSetupProbe dialog;
    std::wstring x, y, after;
    PlotLayout seen;
    RunDialog(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                          .inspect([&](DialogRobot& r) {
                            x = r.text(kOffsetX);
                            y = r.text(kOffsetY);
                          })
                          .type(kOffsetX, c.typed)
                          .inspect([&](DialogRobot& r) {
                            after = r.text(kOffsetX);
                            seen = dialog.record();
                          })
                          .click(kCancel));
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    // One of the two origins was not typed into and must come back exactly, not rounded to the
    // digits its edit shows. In the pixel case Y is still 30 and only X becomes 7.
    EXPECT_DOUBLE_EQ(seen.plotOrginX, c.originX);
    EXPECT_DOUBLE_EQ(seen.plotOrginY, c.originY);
    EXPECT_EQ(after, c.shownAfter);
  }
}

TEST_F(PageSetupScaleTest, BadOffsetsAreRefusedWithTheFocusBack) {
  StorePlainPlot();
  for (int edit : {int(kOffsetX), int(kOffsetY)}) {
    SCOPED_TRACE(edit);
    user.reset();
    PageSetupProbe dialog;
    bool focusBack = false;
    PlotLayout seen;
    RunDialog(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                          .act(L"expect the refusal", ExpectMessage(kRealNumber))
                          .act(L"type and leave", TypeInto(edit, L"left"))
                          .inspect([&](DialogRobot& r) {
                            focusBack = HasFocus(r, edit);
                            seen = dialog.record();
                          })
                          .click(kCancel));
    EXPECT_TRUE(focusBack);
    // Compared exactly, since a refused text must not reach the record at all.
    EXPECT_EQ(seen.plotOrginX, 12.4);
    EXPECT_EQ(seen.plotOrginY, 30);
    EXPECT_EQ(MessageBoxesAsked(), 1);
  }
}

TEST_F(PageSetupScaleTest, CancelWithAnInvalidNumberClosesWithoutAMessage) {
  StorePlainPlot();
  const PlotLayoutEx before = StoredRecord(db->currentLayoutId());
  for (int edit : {int(kOffsetX), int(kPaperUnitsEdit)}) {
    SCOPED_TRACE(edit);
    user.reset();
    PageSetupProbe dialog;
    const INT_PTR result = RunDialog(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                                                 .act(L"type an invalid number",
                                                      [edit](DialogRobot& r) {
                                                        // Unlike TypeInto, this leaves the focus in the
                                                        // edit, so it is the click on Cancel that takes it
                                                        // away. No message is expected beforehand, because
                                                        // leaving for Cancel must not check the number.
                                                        return vx::win32::TypeIntoEdit(r.control(edit), L"-x")
                                                                   ? RobotResult::Done()
                                                                   : RobotResult::Refused(L"no typing");
                                                      })
                                                 .click(kCancel));
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(MessageBoxesAsked(), 0);
    EXPECT_EQ(StoredRecord(db->currentLayoutId()).plotOrginX, before.plotOrginX);
  }
}

TEST_F(PageSetupScaleTest, EnterInAnOffsetHoldingAnInvalidNumberKeepsTheDialogOpen) {
  StorePlainPlot();
  PageSetupProbe dialog;
  bool open = false;
  bool focusBack = false;
  const INT_PTR result = RunDialog(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                                               .act(L"expect the refusal", ExpectMessage(kRealNumber))
                                               .act(L"type an invalid X offset and press Enter",
                                                    TypeInto(kOffsetX, L"abc", true))
                                               .inspect([&](DialogRobot& r) {
                                                 // Enter in a dialog normally presses its default
                                                 // button. The refusal has to stop that, or the
                                                 // dialog would be gone before Cancel is clicked.
                                                 open = !r.closed();
                                                 focusBack = HasFocus(r, kOffsetX);
                                               })
                                               .click(kCancel));
  EXPECT_TRUE(open);
  EXPECT_TRUE(focusBack);
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(MessageBoxesAsked(), 1);
  EXPECT_EQ(StoredRecord(db->currentLayoutId()).plotOrginX, 12.4);
}

TEST_F(PageSetupScaleTest, OkStoresTheChosenScaleOffsetAndRotationAndCancelNothing) {
  StorePlainPlot();
  const OdDbObjectId layout = db->currentLayoutId();
  const PlotLayoutEx before = StoredRecord(layout);
  // Builds a new script for each run, so that both runs make the same edits and differ only in the
  // closing button.
  auto script = [] {
    return DialogScript::ForTemplate(kPageSetupTemplate)
        .pick(kStdScale, L"1:20")
        .type(kOffsetX, L"4.25")
        .type(kOffsetY, L"-3")
        .check(kUpsideDown, true);
  };
  {
    // Cancel goes first, while the drawing still holds the plain plot; after OK the stored values
    // would no longer be the ones in `before`.
    SCOPED_TRACE("cancel");
    PageSetupProbe dialog;
    EXPECT_EQ(RunDialog(dialog, script().click(kCancel)), IDCANCEL);
    const PlotLayoutEx after = StoredRecord(layout);
    EXPECT_EQ(after.plotdenominator, before.plotdenominator);
    EXPECT_EQ(after.plotOrginX, before.plotOrginX);
    EXPECT_EQ(after.plotOrginY, before.plotOrginY);
    EXPECT_EQ(after.plotRotation, before.plotRotation);
  }
  {
    SCOPED_TRACE("ok");
    PageSetupProbe dialog;
    EXPECT_EQ(RunDialog(dialog, script().click(kOk)), IDOK);
    const PlotLayoutEx after = StoredRecord(layout);
    EXPECT_DOUBLE_EQ(after.plotnumerator, 1);
    EXPECT_DOUBLE_EQ(after.plotdenominator, 20);
    EXPECT_DOUBLE_EQ(after.plotOrginX, 4.25);
    EXPECT_DOUBLE_EQ(after.plotOrginY, -3);
    EXPECT_EQ(after.plotRotation, 2);  // the wide A3 sheet, landscape, upside-down
  }
}

TEST_F(PageSetupScaleTest, Snapshot) {
  PageSetupProbe dialog;
  RobotResult written;
  const std::filesystem::path path = vx::test::UiTest::SnapshotPath("pagesetup_scale");
  // Where the controls are in the dialog's window, as the picture has it.
  auto place = [](HWND dialogWindow, int id) {
    // GetWindowRect gives screen coordinates for both windows. Taking off the dialog's top left
    // corner gives positions that count the caption and border, as the picture does.
    CRect frame, control;
    ::GetWindowRect(dialogWindow, &frame);
    ::GetWindowRect(::GetDlgItem(dialogWindow, id), &control);
    control.OffsetRect(-frame.left, -frame.top);
    return control;
  };
  CRect ok, device, preview;
  RunDialog(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                        .inspect([&](DialogRobot& r) {
                          // The picture and the positions are taken in the same step, so they
                          // describe the same state of the window.
                          written = vx::user::SnapshotWindow(r.dialog(), path.wstring());
                          ok = place(r.dialog(), kOk);
                          device = place(r.dialog(), kDevice);
                          preview = place(r.dialog(), kPreviewPicture);
                        })
                        .click(kCancel));
  ASSERT_TRUE(written.ok) << vx::WideToUtf8(written.message);
  const vx::test::PngFile png = vx::test::ReadPngFile(path);
  ASSERT_TRUE(png.ok());
  // Asked from the system rather than written as a number, so the comparison follows the colours
  // of the machine that runs the test.
  const COLORREF face = ::GetSysColor(COLOR_3DFACE);
  // The frames of the OK button and the plotter list at their places, the
  // dialog's face just outside them.
  for (const CRect& control : {ok, device}) {
    SCOPED_TRACE(testing::Message() << control.left << ", " << control.top);
    const int middle = control.CenterPoint().y;
    EXPECT_NE(png.At(control.left, middle), face);
    // A rectangle's right edge lies just outside it, so the last column of the frame is right - 1.
    // For the same reason left - 3 and right + 2 are both the third pixel beyond the control.
    EXPECT_NE(png.At(control.right - 1, middle), face);
    EXPECT_EQ(png.At(control.left - 3, middle), face);
    EXPECT_EQ(png.At(control.right + 2, middle), face);
  }
  // The paper preview's dark ground, and the caption above everything.
  EXPECT_EQ(png.At(preview.left + 2, preview.top + 2), RGB(0, 0, 0));
  EXPECT_NE(png.At(png.width / 2, 4), face);
}

}  // namespace
