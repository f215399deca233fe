// The Page Setup dialog as a whole: the records it reads, its caption, the
// comparison behind the change checks, OK, Cancel, a failed save, the missing
// services, the preview button and the tooltips.
#include <gtest/gtest.h>

#include <string>

#include "PageSetupFixture.h"
#include "frame/HostServices.h"
#include "frame/PreviousPlotSettings.h"
#include "host/plot_preview_service.h"
#include "host/sysvars.h"
#include "sdk/DbLayout.h"
#include "sdk/DbPlotSettings.h"
#include "user/message_box_flags.h"

namespace {

using namespace pagesetup;
using vx::test::PageSetupProbe;
using vx::test::PageSetupTest;
using vx::user::DialogRobot;
using vx::user::DialogScript;

// Copies the characters into a std::wstring, so the comparisons check text rather than pointers
// and a failure prints both strings.
std::wstring W(const OdString& text) { return text.c_str(); }

// Every test starts with an open drawing and "Plan A3" as the current layout. A test that passes
// no object id relies on that, as do the rotation and plot area values expected below.
class PageSetupDlgTest : public PageSetupTest {
 protected:
  void SetUp() override {
    PageSetupTest::SetUp();
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
    // without a drawing.
    ASSERT_NE(OpenDrawing(), nullptr);
    SetCurrentLayout(L"Plan A3");
  }

  // Makes the layout follow the named page setup, as the manager's "set
  // current" would.
  void FollowPageSetup(const wchar_t* layout, const wchar_t* pageSetup) {
    // Opens the layout for write through its plot settings base. A name that leads to no plot
    // settings object gives a null pointer, which the next line turns into a failure. Only the
    // page setup name is written, so the layout keeps its own values and can differ from the setup
    // it claims to follow.
    OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(LayoutId(layout).openObject(OdDb::kForWrite).get());
    ASSERT_FALSE(settings.isNull());
    settings->setPlotSettingsName(pageSetup);
  }
};

// The expected rotations tell the sources apart: 1 comes from the layout and 3 from the named page
// setup, although "Plan A3" stays current throughout. The block without the service has to be
// last, because nothing here puts the service back.
TEST_F(PageSetupDlgTest, ReadsTheCurrentLayoutOrTheNamedPageSetupItEdits) {
  {
    SCOPED_TRACE("the current layout");
    PageSetupProbe dialog;
    // The dialog is given the address of the id, so the id is held in a local variable and not
    // passed as a temporary.
    const OdDbObjectId current = db->currentLayoutId();
    ASSERT_TRUE(dialog.SetPlotSettings(&current, nullptr));
    EXPECT_EQ(W(dialog.record().layoutName), L"Plan A3");
    EXPECT_EQ(dialog.record().plotRotation, 1);
    EXPECT_EQ(dialog.record().plotArea, 4);
    EXPECT_TRUE(dialog.EditedId() == current);
    // Reading fills three records: the working one and a copy each for the page setup and the
    // layout. All must start out alike, or later comparisons would report changes the user never
    // made.
    for (PlotLayoutEx* copy : {&dialog.pageSetupRecord(), &dialog.layoutRecord()}) {
      EXPECT_EQ(copy->plotRotation, 1);
      EXPECT_EQ(copy->plotWindowAreaxmax, dialog.record().plotWindowAreaxmax);
    }
  }
  {
    SCOPED_TRACE("a named page setup");
    PageSetupProbe dialog;
    const OdDbObjectId setup = PageSetupId(L"A3 PDF mono");
    ASSERT_FALSE(setup.isNull());
    ASSERT_TRUE(dialog.SetPlotSettings(&setup, L"A3 PDF mono"));
    EXPECT_EQ(dialog.record().plotRotation, 3);
    EXPECT_EQ(W(dialog.record().plotCurrentSheet), L"monochrome.ctb");
    EXPECT_EQ(dialog.pageSetupRecord().plotdenominator, 50.0);
    EXPECT_EQ(dialog.layoutRecord().plotRotation, 3);
    EXPECT_EQ(std::wstring(dialog.PageSetupName()), L"A3 PDF mono");
  }
  {
    SCOPED_TRACE("sheet-set mode reads the object only");
    PageSetupProbe dialog;
    // The mode is set before the read because it decides what gets read: with 1 the object's
    // settings arrive but the layout name stays empty.
    dialog.m_nSetupMode = 1;
    const OdDbObjectId setup = PageSetupId(L"A3 PDF mono");
    ASSERT_TRUE(dialog.SetPlotSettings(&setup, L"A3 PDF mono"));
    EXPECT_EQ(dialog.record().plotRotation, 3);
    EXPECT_TRUE(dialog.record().layoutName.isEmpty());
  }
  {
    SCOPED_TRACE("without the service nothing is read");
    RemoveHostService(VxPlotMivoService::kName);
    PageSetupProbe dialog;
    const OdDbObjectId current = db->currentLayoutId();
    EXPECT_FALSE(dialog.SetPlotSettings(&current, nullptr));
    EXPECT_TRUE(dialog.record().layoutName.isEmpty());
    // A default-constructed record supplies the expected width, so the check shows that the failed
    // read left the field untouched without fixing the default's value here.
    EXPECT_EQ(dialog.record().plotpaperWidth, PlotLayoutEx().plotpaperWidth);
  }
}

// The caption and the label have separate sources. The label shows the page setup name, or
// "<None>" for null. The caption names the edited object, except that a new page setup shows the
// current layout and sheet-set mode shows the sheet set. So editing "A3 PDF mono" from "Detail A4"
// gives "Page Setup - Detail A4" when the setup is new.
TEST_F(PageSetupDlgTest, CaptionAndPageSetupLabel) {
  struct Case {
    const char* name;
    const wchar_t* currentLayout;
    const wchar_t* edited;     // layout or page setup name; null = the current layout
    // Passed to the dialog apart from the id, so a row can edit "Layout1" and still show "A4
    // plotter color" in the label.
    const wchar_t* pageSetupName;
    // With 1 the caption names the current layout even though the edited object is a page setup.
    uint32_t newPageSetup;
    uint32_t mode;
    std::wstring caption;
    std::wstring label;
  };
  const Case cases[] = {
      {"a layout", L"Plan A3", nullptr, nullptr, 0, 0, L"Page Setup - Plan A3", L"<None>"},
      {"model space", L"Model", nullptr, nullptr, 0, 0, L"Page Setup - Model", L"<None>"},
      {"a named page setup", L"Plan A3", L"A3 PDF mono", L"A3 PDF mono", 0, 0, L"Page Setup - A3 PDF mono",
       L"A3 PDF mono"},
      {"a layout with its page setup name", L"Layout1", L"Layout1", L"A4 plotter color", 0, 0,
       L"Page Setup - Layout1", L"A4 plotter color"},
      {"a page setup just made", L"Detail A4", L"A3 PDF mono", L"A3 PDF mono", 1, 0, L"Page Setup - Detail A4",
       L"A3 PDF mono"},
      {"sheet-set mode", L"Plan A3", L"A3 PDF mono", L"A3 PDF mono", 0, 1, L"Page Setup - Sheets of May",
       L"A3 PDF mono"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCurrentLayout(c.currentLayout);
    PageSetupProbe dialog;
    dialog.m_bNewPageSetup = c.newPageSetup;
    dialog.m_nSetupMode = c.mode;
    // Set for every row, so the rows outside sheet-set mode also prove that the name stays out of
    // their captions.
    dialog.m_strSheetSetName = L"Sheets of May";
    OdDbObjectId id = db->currentLayoutId();
    if (c.edited) {
      // Page setups are searched first and layouts only when that finds nothing, so a page setup
      // would win over a layout of the same name.
      id = PageSetupId(c.edited);
      if (id.isNull()) id = LayoutId(c.edited);
    }
    std::wstring caption;
    std::wstring label;
    const INT_PTR result = RunDialog(dialog,
                                     DialogScript::ForTemplate(kPageSetupTemplate)
                                         .inspect([&](DialogRobot& r) {
                                           // The texts are copied out while the window exists;
                                           // after RunDialog returns there is no control left to
                                           // read.
                                           caption = r.caption();
                                           label = r.text(kPageSetupName);
                                         })
                                         .click(kCancel),
                                     &id, c.pageSetupName);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(label, c.label);
  }
}

// Each row alters one copy of the working record and compares it twice. The first mask covers the
// changed field and must give 1; the second leaves it out and must give 0, which catches a field
// tested under the wrong group.
TEST_F(PageSetupDlgTest, ComparesOnlyTheGroupsOfTheMask) {
  PageSetupProbe dialog;
  const OdDbObjectId current = db->currentLayoutId();
  ASSERT_TRUE(dialog.SetPlotSettings(&current, nullptr));
  const PlotLayout base = dialog.record();
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas capture nothing and can alter only the record they
    // are given.
    void (*change)(PlotLayout&);
    UINT differs;      // a mask that must see the change
    UINT blind;        // a mask that must not
  };
  // A row that assigns a fixed value works only if the base holds another one: rotation becomes 2
  // where "Plan A3" has 1. The window row also needs the base area to be a window, as its name
  // says. The device name and page setup name rows use every other group as the blind mask,
  // proving that no other group looks at those names.
  const Case cases[] = {
      {"device name without regard to case", [](PlotLayout& r) { r.plotCfgName = L"DWG TO PDF.PC3X"; },
       plotmask::kDevice, plotmask::kAll & ~plotmask::kDevice},
      {"a margin", [](PlotLayout& r) { r.plotPaperMarginsymax += 0.5; }, plotmask::kPaper, plotmask::kDevice},
      {"paper name", [](PlotLayout& r) { r.plotpaperDesc = L"other"; }, plotmask::kPaper, plotmask::kPlotArea},
      {"window while the area is a window", [](PlotLayout& r) { r.plotWindowAreaxmax += 1; }, plotmask::kPlotArea,
       plotmask::kPaper},
      {"origin beyond the tolerance", [](PlotLayout& r) { r.plotOrginX += 0.001; }, plotmask::kOrigin,
       plotmask::kCentring},
      {"rotation", [](PlotLayout& r) { r.plotRotation = 2; }, plotmask::kRotation, plotmask::kOrigin},
      {"units", [](PlotLayout& r) { r.plotPaperUnits = 0; }, plotmask::kUnits, plotmask::kScale},
      {"lineweight scaling", [](PlotLayout& r) { r.plotscaleLineweights = !r.plotscaleLineweights; },
       plotmask::kScale, plotmask::kStandardScale},
      {"plot style table without regard to case", [](PlotLayout& r) { r.plotCurrentSheet = L"x.ctb"; },
       plotmask::kStyles, plotmask::kScale},
      {"shade dpi", [](PlotLayout& r) { r.plotShadeDpi = 123; }, plotmask::kStyles, plotmask::kPaper},
      {"page setup name", [](PlotLayout& r) { r.plotsettingName = L"other"; }, plotmask::kPageSetupName,
       plotmask::kAll & ~plotmask::kPageSetupName},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each row keeps one row's change from showing up in the next.
    PlotLayout other = base;
    c.change(other);
    EXPECT_EQ(dialog.ComparePlotSettings(c.differs, other), 1);
    EXPECT_EQ(dialog.ComparePlotSettings(c.blind, other), 0);
  }
  {
    SCOPED_TRACE("the same text in other case is no difference");
    PlotLayout other = base;
    // makeUpper changes the string in place, so it is applied to a temporary copy and the base
    // keeps its spelling for the later blocks.
    other.plotCfgName = OdString(base.plotCfgName).makeUpper();
    EXPECT_EQ(dialog.ComparePlotSettings(plotmask::kDevice, other), 0);
  }
  {
    SCOPED_TRACE("an origin within the tolerance is the same");
    PlotLayout other = base;
    // Together with the 0.001 shift in the table this brackets the tolerance: 1e-12 must pass as
    // equal and 0.001 must not.
    other.plotOrginX += 1e-12;
    EXPECT_EQ(dialog.ComparePlotSettings(plotmask::kOrigin, other), 0);
  }
  {
    SCOPED_TRACE("a custom scale differs by its numerator; a standard one does not");
    PlotLayout other = base;
    // The flag is set on both sides, so the flag itself is never the difference and only the
    // numerator is left to decide. A numerator of 1 becomes 2, which counts for a custom scale and
    // is ignored for a standard one. Doubling needs a base numerator other than zero. The base is
    // a separate copy and does not follow these edits to the working record.
    dialog.record().plotUseStandard = false;
    other.plotUseStandard = false;
    other.plotnumerator = base.plotnumerator * 2;
    EXPECT_EQ(dialog.ComparePlotSettings(plotmask::kScale, other), 1);
    dialog.record().plotUseStandard = true;
    other.plotUseStandard = true;
    EXPECT_EQ(dialog.ComparePlotSettings(plotmask::kScale, other), 0);
  }
}

TEST_F(PageSetupDlgTest, AChangeToALayoutThatFollowsAPageSetupLetsItGo) {
  // Must be stored before the dialog runs, since the link to the page setup is what the click is
  // expected to break.
  FollowPageSetup(L"Plan A3", L"A3 PDF mono");
  {
    SCOPED_TRACE("the current layout");
    PageSetupProbe dialog;
    std::wstring before;
    std::wstring after;
    const INT_PTR result = RunDialog(dialog,
                                     DialogScript::ForTemplate(kPageSetupTemplate)
                                         .inspect([&](DialogRobot& r) { before = r.text(kPageSetupName); })
                                         .click(kCenterPlot)
                                         .inspect([&](DialogRobot& r) { after = r.text(kPageSetupName); })
                                         .click(kOk),
                                     nullptr, L"A3 PDF mono");
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(before, L"A3 PDF mono");
    EXPECT_EQ(after, L"<None>");
    // "<None>" is display text only; the record holds an empty name, and OK stores that same empty
    // name in the layout.
    EXPECT_TRUE(dialog.record().plotsettingName.isEmpty());
    EXPECT_TRUE(StoredRecord(LayoutId(L"Plan A3")).plotsettingName.isEmpty());
  }
  {
    SCOPED_TRACE("the named page setup itself keeps its name");
    PageSetupProbe dialog;
    // Here the edited object is the page setup, so there is no link to let go and the same click
    // must leave the name alone.
    const OdDbObjectId setup = PageSetupId(L"A3 PDF mono");
    std::wstring after;
    RunDialog(dialog,
              DialogScript::ForTemplate(kPageSetupTemplate)
                  .click(kCenterPlot)
                  .inspect([&](DialogRobot& r) { after = r.text(kPageSetupName); })
                  .click(kCancel),
              &setup, L"A3 PDF mono");
    EXPECT_EQ(after, L"A3 PDF mono");
    EXPECT_EQ(W(dialog.record().plotsettingName), L"A3 PDF mono");
  }
}

// The blocks share one stored layout and their order matters. Cancel and Escape both need it still
// centred, and OK is the one that changes it, so OK comes last.
TEST_F(PageSetupDlgTest, OkWritesTheWorkingRecordAndCancelWritesNothing) {
  const OdDbObjectId layout = LayoutId(L"Plan A3");
  const PlotLayoutEx before = StoredRecord(layout);
  // The click toggles centring, so the checks hold only if it starts switched on.
  ASSERT_TRUE(before.plotCentered);
  {
    SCOPED_TRACE("cancel");
    PageSetupProbe dialog;
    EXPECT_EQ(RunDialog(dialog, DialogScript::ForTemplate(kPageSetupTemplate).click(kCenterPlot).click(kCancel)),
              IDCANCEL);
    EXPECT_TRUE(dialog.cancelled());
    // The edit reaches the working record at once, while the stored layout still says centred.
    // Only OK carries the one over to the other.
    EXPECT_FALSE(dialog.record().plotCentered);
    EXPECT_TRUE(StoredRecord(layout).plotCentered);
  }
  {
    SCOPED_TRACE("escape");
    PageSetupProbe dialog;
    EXPECT_EQ(RunDialog(dialog, DialogScript::ForTemplate(kPageSetupTemplate).click(kCenterPlot).cancel()),
              IDCANCEL);
    EXPECT_TRUE(StoredRecord(layout).plotCentered);
  }
  {
    SCOPED_TRACE("ok");
    PageSetupProbe dialog;
    EXPECT_EQ(RunDialog(dialog, DialogScript::ForTemplate(kPageSetupTemplate).click(kCenterPlot).click(kOk)),
              IDOK);
    const PlotLayoutEx after = StoredRecord(layout);
    EXPECT_FALSE(after.plotCentered);
    EXPECT_EQ(after.plotRotation, before.plotRotation);
    EXPECT_EQ(after.plotWindowAreaxmax, before.plotWindowAreaxmax);
    // The window's lower-left corner becomes the origin from the window.
    EXPECT_DOUBLE_EQ(after.plotWindowOffsetX, -before.plotWindowAreaxmin);
  }
}

TEST_F(PageSetupDlgTest, AFailedSaveIsReportedAndTheDialogStaysOpen) {
  const OdDbObjectId setup = PageSetupId(L"A4 plotter color");
  PageSetupProbe dialog;
  // Starts as false, so the test also fails if the step that sets it never runs.
  bool openAfterOk = false;
  const INT_PTR result = RunDialog(dialog,
                                   DialogScript::ForTemplate(kPageSetupTemplate)
                                       .act(L"erase the page setup",
                                            [&](DialogRobot&) {
                                              // Erasing happens while the dialog is already open,
                                              // so reading succeeds and only the save on OK meets
                                              // an erased object. The pointer is local to the step
                                              // and lets go of the object before OK is clicked.
                                              OdDbObjectPtr object = setup.openObject(OdDb::kForWrite);
                                              object->erase();
                                              return vx::user::RobotResult::Done();
                                            })
                                       .click(kOk)
                                       .inspect([&](DialogRobot& r) { openAfterOk = !r.closed(); })
                                       .click(kCancel),
                                   &setup, L"A4 plotter color",
                                   [&] { user.expectMessageBox(L"could not be saved", IDOK); });
  EXPECT_TRUE(openAfterOk);
  // The result comes from the later Cancel click, which confirms that OK did not end the dialog.
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(PageSetupDlgTest, WithoutAHostServiceTheDialogOpensEmptyAndCannotBeResized) {
  // Removed before the dialog runs, because the device list is filled as it opens.
  RemoveHostService(VxPlotPaperService::kName);
  PageSetupProbe dialog;
  std::vector<std::wstring> devices;
  CSize min;
  CSize max;
  CRect client;
  RunDialog(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                        .inspect([&](DialogRobot& r) {
                          devices = r.items(kDevice);
                          // The extents are taken while the window is open, alongside the client
                          // size they are compared with.
                          min = dialog.GetMinExtent();
                          max = dialog.GetMaxExtent();
                          ::GetClientRect(r.dialog(), &client);
                        })
                        .click(kCancel));
  EXPECT_TRUE(devices.empty());
  EXPECT_TRUE(dialog.busy());
  // The smallest and largest extents both equal the client size, which leaves no range to drag: a
  // client area of 400 by 300 would give 400 by 300 for both.
  EXPECT_EQ(min, client.Size());
  EXPECT_EQ(max, client.Size());
}

TEST_F(PageSetupDlgTest, PlotOffsetNamesTheLayoutBorderWhenSet) {
  // Both values are set explicitly, so neither pass depends on what the variable held before.
  for (int plotOffset : {0, 1}) {
    SCOPED_TRACE(plotOffset);
    resbuf value;
    // The type code tells the receiver which member of the value union to read, so it must match
    // the short stored next.
    value.restype = VXRT_SHORT;
    value.resval.rint = static_cast<short>(plotOffset);
    ASSERT_EQ(vxedSetVar(L"PLOTOFFSET", &value), VXRT_NORM);
    PageSetupProbe dialog;
    std::wstring label;
    RunDialog(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                          .inspect([&](DialogRobot& r) {
                            // Room for 127 characters and the terminator. A longer label would be
                            // cut, but both expected texts are far shorter.
                            wchar_t text[128] = {};
                            ::GetWindowTextW(::GetDlgItem(r.dialog(), kPlotOffsetLabel), text, 128);
                            label = text;
                          })
                          .click(kCancel));
    EXPECT_EQ(label, plotOffset ? L"Plot offset (origin set to layout border)"
                                : L"Plot offset (origin set to printable area)");
  }
}

// A preview service that remembers what it was asked.
class RecordingPreview : public MivoPlotPreviewService {
 public:
  // Notes its arguments and plots nothing. Visibility has to be sampled inside the call, because
  // the dialog is shown again by the time the script goes on.
  int previewPlot(PlotLayoutEx& record, int allowPlot) override {
    calls++;
    layoutName = record.layoutName.c_str();
    allowed = allowPlot;
    hiddenDuringPreview = dialog && !::IsWindowVisible(dialog);
    return 0;
  }
  // The test fills this in before the click; while it is null, the hidden flag stays false.
  HWND dialog = nullptr;
  int calls = 0;
  // Starts at -1 so that an untouched value cannot pass for the 0 the test expects.
  int allowed = -1;
  std::wstring layoutName;
  bool hiddenDuringPreview = false;
};

TEST_F(PageSetupDlgTest, PreviewShowsTheWorkingRecordWithTheDialogHidden) {
  // Attaching takes over the new object's first reference without adding another. The pointer is
  // declared outside the blocks, so the service outlives its registration with the host.
  OdSmartPtr<RecordingPreview> preview(new RecordingPreview, kOdRxObjAttach);
  {
    // Has to run before the service is added, since a preview also stores the previous plot
    // settings that this block expects to be absent.
    SCOPED_TRACE("no preview service");
    PageSetupProbe dialog;
    bool visibleAfter = false;
    RunDialog(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                          .click(kPreviewButton)
                          .inspect([&](DialogRobot& r) { visibleAfter = ::IsWindowVisible(r.dialog()) != FALSE; })
                          .click(kCancel));
    EXPECT_TRUE(visibleAfter);
    PlotLayoutEx previous;
    EXPECT_FALSE(LoadPreviousPlotSettings(previous));
  }
  {
    SCOPED_TRACE("with the service");
    ASSERT_TRUE(FindPlotHost()->addService(MivoPlotPreviewService::kName, preview.get()));
    PageSetupProbe dialog;
    bool visibleAfter = false;
    // The window handle exists only once the dialog is up, so it is handed over in the first step,
    // ahead of the click that uses it.
    RunDialog(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                          .inspect([&](DialogRobot& r) { preview->dialog = r.dialog(); })
                          .click(kPreviewButton)
                          .inspect([&](DialogRobot& r) { visibleAfter = ::IsWindowVisible(r.dialog()) != FALSE; })
                          .click(kCancel));
    EXPECT_EQ(preview->calls, 1);
    EXPECT_EQ(preview->allowed, 0);
    EXPECT_EQ(preview->layoutName, L"Plan A3");
    EXPECT_TRUE(preview->hiddenDuringPreview);
    EXPECT_TRUE(visibleAfter);
    PlotLayoutEx previous;
    EXPECT_TRUE(LoadPreviousPlotSettings(previous));
    // Unregisters the recorder so the host does not go on offering it after this test.
    FindPlotHost()->removeService(MivoPlotPreviewService::kName);
  }
}

TEST_F(PageSetupDlgTest, DeviceTooltipsLeadWithTheCurrentText) {
  PageSetupProbe dialog;
  CString deviceTip;
  CString fitTip;
  std::wstring deviceText;
  RunDialog(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                        .inspect([&](DialogRobot& r) {
                          // Read in the same step as the tips, so the expected text follows
                          // whatever device is shown and no device name is fixed here.
                          deviceText = r.text(kDeviceName);
                          dialog.toolTip().GetText(deviceTip, CWnd::FromHandle(r.control(kDeviceName)));
                          dialog.toolTip().GetText(fitTip, CWnd::FromHandle(r.control(kFitToPaper)));
                        })
                        .click(kCancel));
  const std::wstring longText = L"Displays the plot device specified in the currently selected page setup.";
  // A shown name takes the first line and the description the second. With no name the tip is the
  // description alone, without a blank line on top.
  EXPECT_EQ(std::wstring(deviceTip), deviceText.empty() ? longText : deviceText + L"\n" + longText);
  EXPECT_EQ(std::wstring(fitTip),
            L"Scales the plot to fit within the selected paper size and displays the custom scale factor in the "
            L"Scale, Inch =, and Units boxes.");
}

}  // namespace
