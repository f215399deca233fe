// The Plot dialog itself: its page setup list and what choosing an entry
// loads, the copies, plot to file, the stamp settings button, the folding
// options panel and the caption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlotDlgFixture.h"
#include "frame/HostServices.h"
#include "frame/PreviousPlotSettings.h"
#include "base/Utf.h"
#include "host/folders.h"
#include "host/plot_system_service.h"
#include "host/result_codes.h"
#include "sdk/DbPlotSettings.h"
#include "stamp/PlotStampMark.h"
#include "stamp/StampControlIds.h"
#include "win32/timers.h"

namespace {

using namespace plotdlg;
using vx::test::PlotDialogTest;
using vx::test::PlotProbe;
using vx::test::PlotScript;
using vx::test::W;
using vx::user::DialogRobot;
using vx::user::DialogScript;
using Items = std::vector<std::wstring>;


// The helpers prepare the drawing or the remembered plot before a dialog is run, so that the list
// is built from that state.
class PlotDlgTest : public PlotDialogTest {
 protected:
  // Changes only the page setup name stored in the layout, not its settings. The function returns
  // nothing because ASSERT_ needs a void function, and a failure there leaves this helper but not
  // the calling test.
  void FollowPageSetup(const wchar_t* layout, const wchar_t* pageSetup) {
    OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(LayoutId(layout).openObject(OdDb::kForWrite).get());
    ASSERT_FALSE(settings.isNull());
    settings->setPlotSettingsName(pageSetup);
  }
  // Remembers a layout plot of the A3 page setup as the previous plot.
  void RememberPreviousPlot() {
    // Starts from the page setup's stored record, which gives the remembered plot rotation 3 and a
    // scale of 1 to 50. Clearing the model flag afterwards makes it count as a plot of a layout.
    PlotLayoutEx previous = StoredRecord(PageSetupId(L"A3 PDF mono"));
    previous.plotmodelType = false;
    ASSERT_TRUE(SavePreviousPlotSettings(previous));
  }
  // The list is read inside the script, because its control is gone once the dialog has ended.
  // `selection` may be null when only the texts matter.
  Items ListItems(PlotProbe& dialog, int* selection = nullptr) {
    Items items;
    RunPlot(dialog, PlotScript()
                        .inspect([&](DialogRobot& r) {
                          items = r.items(kPageSetupList);
                          if (selection) *selection = r.selection(kPageSetupList);
                        })
                        .cancel());
    return items;
  }
};

// The three blocks build on each other: the previous plot and the followed page setups of the
// second are still there in the third. The current layout "Plan A3" is never listed, only the
// other ones.
TEST_F(PlotDlgTest, PageSetupListHoldsTheOtherLayoutsAndTheNamedPageSetups) {
  {
    SCOPED_TRACE("no previous plot");
    PlotProbe dialog;
    int selection = -1;
    EXPECT_EQ(ListItems(dialog, &selection),
              (Items{L"<None>", L"*Layout1*", L"*Detail A4*", L"A3 PDF mono", L"A4 plotter color", L"输入..."}));
    EXPECT_EQ(selection, 0);
    EXPECT_FALSE(dialog.lastPlotListed());
  }
  {
    SCOPED_TRACE("a previous plot, a layout following a page setup, the current one following another");
    RememberPreviousPlot();
    FollowPageSetup(L"Layout1", L"A4 plotter color");
    FollowPageSetup(L"Plan A3", L"A3 PDF mono");
    PlotProbe dialog;
    int selection = -1;
    EXPECT_EQ(ListItems(dialog, &selection), (Items{L"<None>", L"<Last plot>", L"*Layout1(A4 plotter color)*",
                                                    L"*Detail A4*", L"A3 PDF mono", L"A4 plotter color", L"输入..."}));
    // Counted from 0: "<None>", "<Last plot>", the two layouts at 2 and 3, then "A3 PDF mono" at
    // 4. The current layout follows that page setup, so its entry is selected at the start.
    EXPECT_EQ(selection, 4);
    EXPECT_TRUE(dialog.lastPlotListed());
  }
  {
    SCOPED_TRACE("model space lists no paper-space layout or page setup");
    // The plot remembered in the block above was one of a layout, so "<Last plot>" is missing from
    // the model space list as well.
    SetCurrentLayout(L"Model");
    PlotProbe dialog;
    EXPECT_EQ(ListItems(dialog), (Items{L"<None>", L"输入..."}));
  }
}

// Looks at the dialog's own records after each pick, while it is still open, and at the end at the
// stored layout. The two must differ: picks change the dialog to rotation 3 and leave the drawing
// at 1.
TEST_F(PlotDlgTest, ChoosingAnEntryLoadsItsSettings) {
  RememberPreviousPlot();
  PlotProbe dialog;
  struct Seen {
    int rotation = -1;
    std::wstring device, pageSetupName;
    double denominator = 0;
    bool applyEnabled = false;
  };
  Seen pageSetup, last, none;
  // Gives back a script step that fills the given Seen. The step runs later, inside the dialog, so
  // the Seen objects have to live until RunPlot returns. The denominator comes from the page setup
  // record, the other values from the plot record.
  auto look = [&](Seen& seen) {
    return [&](DialogRobot& r) {
      seen.rotation = dialog.record().plotRotation;
      seen.device = W(dialog.record().plotCfgName);
      seen.pageSetupName = W(dialog.record().plotsettingName);
      seen.denominator = dialog.pageSetupRecord().plotdenominator;
      seen.applyEnabled = r.enabled(kApplyToLayout);
    };
  };
  // Starts as true, so the expected false must come from the dialog: as long as nothing was picked
  // there is nothing to apply.
  bool applyAtStart = true;
  RunPlot(dialog, PlotScript()
                      .inspect([&](DialogRobot& r) { applyAtStart = r.enabled(kApplyToLayout); })
                      .pick(kPageSetupList, L"A3 PDF mono")
                      .inspect(look(pageSetup))
                      .pick(kPageSetupList, L"<None>")
                      .inspect(look(none))
                      .pick(kPageSetupList, L"<Last plot>")
                      .inspect(look(last))
                      .cancel());
  EXPECT_FALSE(applyAtStart);
  EXPECT_EQ(pageSetup.rotation, 3);
  EXPECT_EQ(pageSetup.device, L"DWG To PDF.pc3");
  EXPECT_EQ(pageSetup.denominator, 50.0);
  EXPECT_TRUE(pageSetup.applyEnabled);
  EXPECT_EQ(none.pageSetupName, L"");
  EXPECT_EQ(none.rotation, 3);  // "<None>" keeps the settings, only the name goes
  EXPECT_EQ(last.rotation, 3);
  EXPECT_EQ(last.denominator, 50.0);
  // What choosing an entry loads is never written to the drawing by itself.
  EXPECT_EQ(StoredRecord(LayoutId(L"Plan A3")).plotRotation, 1);
}

// What is typed is corrected in the box itself, which is read back before the dialog closes.
TEST_F(PlotDlgTest, CopiesStayBetweenOneAndNinetyNine) {
  struct Case {
    const wchar_t* typed;
    const wchar_t* kept;
  };
  // Values below 1 become 1 and values above 99 become 99, so 150 is kept as 99. Text with no
  // leading number also gives 1, while "7x" keeps the 7 in front of the letter.
  const Case cases[] = {{L"0", L"1"}, {L"abc", L"1"}, {L"-3", L"1"},
                        {L"150", L"99"}, {L"50", L"50"}, {L"7x", L"7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + std::string(c.typed, c.typed + wcslen(c.typed)) + "\"");
    PlotProbe dialog;
    std::wstring seen;
    // The printer is picked first because the layout's own PDF device has a file port, and with
    // that the copies box is disabled.
    RunPlot(dialog, PlotScript()
                        .pick(pagesetup::kDevice, kPrinter)
                        .type(kCopies, c.typed)
                        .inspect([&](DialogRobot& r) { seen = r.text(kCopies); })
                        .cancel());
    EXPECT_EQ(seen, c.kept);
  }
}

// Copies are open only for a printer port that does not plot to a file, and only in the plotting
// mode. The plot to file box is free only for a printer port; a file port locks it checked and no
// device locks it unchecked.
TEST_F(PlotDlgTest, PlotToFileAndCopiesFollowTheDevice) {
  struct Case {
    const char* name;
    const wchar_t* device;
    bool checkPlotToFile;
    int mode;
    int plotToFile;  // check state of 768
    bool plotToFileEnabled;
    bool copiesEnabled;
  };
  const Case cases[] = {
      {"no device", L"None", false, kModePlot, 0, false, false},
      {"a file port", kPdf, false, kModePlot, 1, false, false},
      {"a printer port", kPrinter, false, kModePlot, 0, true, true},
      {"a printer port plotting to a file", kPrinter, true, kModePlot, 1, true, false},
      {"settings only", kPrinter, false, kModeSettingsOnly, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlotProbe dialog;
    // Set before the dialog runs, since the mode decides which controls are enabled when it opens.
    dialog.m_nMode = c.mode;
    int plotToFile = -1;
    bool plotToFileEnabled = false;
    bool copiesEnabled = false;
    bool spinEnabled = false;
    DialogScript script = PlotScript().pick(pagesetup::kDevice, c.device);
    // Only the printer row asks for this, as the box is enabled there and can be clicked.
    if (c.checkPlotToFile) script.check(kPlotToFile);
    RunPlot(dialog, script
                        .inspect([&](DialogRobot& r) {
                          plotToFile = r.checked(kPlotToFile);
                          plotToFileEnabled = r.enabled(kPlotToFile);
                          copiesEnabled = r.enabled(kCopies);
                          spinEnabled = r.enabled(kCopiesSpin);
                        })
                        .cancel());
    EXPECT_EQ(plotToFile, c.plotToFile);
    EXPECT_EQ(plotToFileEnabled, c.plotToFileEnabled);
    EXPECT_EQ(copiesEnabled, c.copiesEnabled);
    // The spin button has no column of its own: it must be enabled exactly when the copies box is.
    EXPECT_EQ(spinEnabled, c.copiesEnabled);
  }
}

// Folding is reached by the button and by two keys, and both have to work on the same state. The
// steps therefore mix them and compare widths with the first two measurements instead of fixed
// numbers.
TEST_F(PlotDlgTest, OptionsPanelFoldsAwayAndBack) {
  PlotProbe dialog;
  struct Form {
    int width = 0;
    bool panelShown = false;
    int okLeft = 0;
    CString tip;
  };
  Form expanded, folded, altWide, altNarrow, altNarrowAgain;
  auto look = [&](Form& form) {
    return [&](DialogRobot& r) {
      CRect window;
      ::GetWindowRect(r.dialog(), &window);
      form.width = window.Width();
      // The panel counts as shown only if its four parts are visible together, so a single part
      // left hidden after unfolding fails the test.
      form.panelShown = r.visible(kPanelRightFrame) && r.visible(kPanel2) && r.visible(kPanel3) && r.visible(kPanel4);
      CRect ok;
      ::GetWindowRect(r.control(kOk), &ok);
      // Measured from the window's left edge, so that a move of the whole dialog does not look
      // like a move of the button.
      form.okLeft = ok.left - window.left;
      dialog.toolTip().GetText(form.tip, CWnd::FromHandle(r.control(kMoreLess)));
    };
  };
  auto alt = [&](wchar_t key) {
    // The key is captured by value because the step runs after this function has returned and its
    // parameter is gone.
    return [&, key](DialogRobot& r) {
      MSG message{};
      message.hwnd = r.dialog();
      message.message = WM_SYSCHAR;
      message.wParam = static_cast<WPARAM>(key);
      // The message goes straight to the dialog's filter and not through the message queue. It
      // must be reported as handled even when the panel already has the wanted form.
      EXPECT_TRUE(dialog.PreTranslateMessage(&message));
    };
  };
  RunPlot(dialog, PlotScript()
                      .inspect(look(expanded))
                      .click(kMoreLess)
                      .inspect(look(folded))
                      .inspect(alt(L'<'))  // already narrow: nothing
                      .inspect(alt(L'>'))
                      .inspect(look(altWide))
                      .inspect(alt(L'>'))  // already wide: consumed, nothing
                      .inspect(alt(L'<'))
                      .inspect(look(altNarrow))
                      .click(kMoreLess)
                      .inspect(look(altNarrowAgain))
                      .cancel());
  EXPECT_TRUE(expanded.panelShown);
  EXPECT_FALSE(folded.panelShown);
  EXPECT_GT(expanded.width - folded.width, 200);
  // OK has to move left by exactly the width that was folded away, or it would end up outside the
  // narrow window or leave a gap.
  EXPECT_EQ(expanded.okLeft - folded.okLeft, expanded.width - folded.width);
  EXPECT_NE(std::wstring(expanded.tip).find(L"Less Options"), std::wstring::npos);
  EXPECT_NE(std::wstring(folded.tip).find(L"More Options"), std::wstring::npos);
  EXPECT_EQ(altWide.width, expanded.width);
  EXPECT_TRUE(altWide.panelShown);
  EXPECT_EQ(altNarrow.width, folded.width);
  // The last fold was made by key, and the button then unfolds. It follows the present state and
  // not its own last click.
  EXPECT_EQ(altNarrowAgain.width, expanded.width);
}

TEST_F(PlotDlgTest, CaptionNamesTheLayout) {
  struct Case {
    const wchar_t* layout;
    std::wstring caption;
  };
  // A layout appears under its own name, while model space appears under a translated one and not
  // as "Model".
  for (const Case& c : {Case{L"Plan A3", L"打印-Plan A3"}, Case{L"Model", L"打印-模型"}}) {
    SCOPED_TRACE(std::string(c.layout, c.layout + wcslen(c.layout)));
    SetCurrentLayout(c.layout);
    PlotProbe dialog;
    std::wstring caption;
    RunPlot(dialog, PlotScript().inspect([&](DialogRobot& r) { caption = r.caption(); }).cancel());
    EXPECT_EQ(caption, c.caption);
  }
}

// The settings button is visible only while the stamp box is checked. In between it is clicked
// once, and what was changed in the stamp dialog is then read back from the file.
TEST_F(PlotDlgTest, StampSettingsButtonShowsWithTheStampAndOpensTheStampDialog) {
  VxPlotStampMark settings;
  settings.settingsPath = CString(vx::Utf8ToWide((temp.path() / "stamp.pss").string()));
  ASSERT_TRUE(settings.WritePssFile());
  // The file is written and made known before the dialog runs. Without a settings file the click
  // would lead to the question about a missing one instead of the stamp dialog.
  ASSERT_EQ(vxedSetEnv(L"PSSFilename", settings.settingsPath), VXRT_NORM);
  PlotProbe dialog;
  bool shownAtStart = true;
  bool shownWhenOn = false;
  bool shownWhenOff = true;
  RunPlot(dialog,
          PlotScript()
              .inspect([&](DialogRobot& r) { shownAtStart = r.visible(kStampSettings); })
              .check(kStampOn)
              .inspect([&](DialogRobot& r) { shownWhenOn = r.visible(kStampSettings); })
              .click(kStampSettings)
              .check(kStampOn, false)
              .inspect([&](DialogRobot& r) { shownWhenOff = r.visible(kStampSettings); })
              .cancel(),
          [&] { user.expectDialog(DialogScript::ForTemplate(stampui::kStampTemplate).check(stampui::kPaperSize).ok()); });
  EXPECT_FALSE(shownAtStart);
  EXPECT_TRUE(shownWhenOn);
  EXPECT_FALSE(shownWhenOff);
  // A second object reads the file again, so the 1 checked below comes from the disk and not from
  // the settings prepared above.
  VxPlotStampMark saved;
  saved.settingsPath = settings.settingsPath;
  ASSERT_TRUE(saved.ReadPssFile());
  EXPECT_EQ(saved.paperSizeOn, 1);
}

// No settings file is set up here, so the click asks about it first. Answering no leaves nothing
// to stamp with: the box is unchecked and the button disappears with it.
TEST_F(PlotDlgTest, DecliningToMakeAStampSettingsFileTurnsTheStampOff) {
  PlotProbe dialog;
  bool checked = true;
  bool shown = true;
  RunPlot(dialog,
          PlotScript()
              .check(kStampOn)
              .click(kStampSettings)
              .inspect([&](DialogRobot& r) {
                checked = r.checked(kStampOn) != 0;
                shown = r.visible(kStampSettings);
              })
              .cancel(),
          [&] { user.expectMessageBox(L"找不到配置的打印戳记设置文件", IDNO); });
  EXPECT_FALSE(checked);
  EXPECT_FALSE(shown);
}

TEST_F(PlotDlgTest, ImportEntrySetsFileDialogsOnForTheImportAndRebuildsTheList) {
  // File dialogs are switched off beforehand, so that the import has to turn them on for itself
  // and the old value of 0 can be recognised afterwards.
  ASSERT_EQ(GetPlotSystemService()->setVarInt(L"FILEDIA", 0, true), VXRT_NORM);
  vx::win32::AdvanceClock(1000);
  PlotProbe dialog;
  Items after;
  RunPlot(dialog,
          PlotScript()
              .pick(kPageSetupList, L"输入...")
              .inspect([&](DialogRobot& r) { after = r.items(kPageSetupList); })
              .cancel(),
          [&] { user.expectFileDialogCancel(L"从文件选择页面设置"); });
  // The import was cancelled, so the rebuilt list has the same six entries as for this drawing
  // without a previous plot: "<None>", two layouts, two page setups and the import entry.
  EXPECT_EQ(after.size(), 6u);
  int fileDialogs = -1;
  GetPlotSystemService()->getVarInt(L"FILEDIA", fileDialogs, true);
  // The 0 must be back even though the import was cancelled. The variable starts at -1, so a read
  // that failed would not pass for it.
  EXPECT_EQ(fileDialogs, 0);
}

TEST_F(PlotDlgTest, TheFoldedPanelIsRememberedByAnOk) {
  // Here the expectations are queued by hand in the order in which the windows appear, first the
  // plot dialog and then its file dialog. They must be in place before Execute, which returns only
  // when the dialog has ended.
  user.expectDialog(PlotScript().pick(pagesetup::kDevice, kPdf).click(kMoreLess).ok());
  user.expectFileDialog(L"浏览打印文件", PlotFile("folded.pdf"));
  ASSERT_EQ(service->Execute(0), IDOK);
  user.finish();
  // A new dialog object shares no members with the first, so its folded panel can only come from
  // what the OK stored.
  PlotProbe dialog;
  bool panelShown = true;
  RunPlot(dialog, PlotScript().inspect([&](DialogRobot& r) { panelShown = r.visible(kPanelRightFrame); }).cancel());
  EXPECT_TRUE(dialog.collapsed());
  EXPECT_FALSE(panelShown);
}

}  // namespace
