// The Plot dialog's OK through the UI service's commands 0 and 11: the record
// the host collects, the plot file, the refusals that keep the dialog open,
// Apply to Layout, the last plot, the annotation scale confirmation and the
// preview's Plot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "CollectedPlot.h"
#include "PlotDlgFixture.h"
#include "base/Utf.h"
#include "frame/HiddenMessageState.h"
#include "frame/HostServices.h"
#include "frame/PreviousPlotSettings.h"
#include "host/plot_host.h"
#include "host/plot_preview_service.h"
#include "host/plot_system_service.h"
#include "host/result_codes.h"
#include "host/system.h"

namespace {

using namespace plotdlg;
using vx::test::PlotDialogTest;
using vx::test::PlotProbe;
using vx::test::PlotScript;
using vx::test::W;
using vx::user::DialogRobot;
using vx::user::DialogScript;


// The plot file dialog is expected under this text throughout the OK tests. PlotDlgTest.cpp spells
// the same text out for its own expectation, so a change here has to be made there too.
constexpr const wchar_t* kFileDialog = L"浏览打印文件";

// The in-use marks are set through a free function and not kept in the fixture, so they could
// outlive the test that set them. This class adds the step that takes them away.
class PlotDlgOkTest : public PlotDialogTest {
 protected:
  // Runs even when an ASSERT_ has ended the test body early, so a busy file marked by one test
  // cannot make a later plot to the same path fail.
  void TearDown() override {
    vx::host::ClearFilesInUse();
    PlotDialogTest::TearDown();
  }
};

// Follows one plot from end to end: the dialog collects a record, the layout and the previous plot
// are stored, and the engine then plots from the collected record alone.
TEST_F(PlotDlgOkTest, OkLeavesThePlotToAChosenFileForTheHost) {
  const std::wstring file = PlotFile("plan.pdf");
  // The page setup is picked before OK so that its values can be told from the layout's own. The
  // layout starts with rotation 1 and "A3 PDF mono" brings 3, so the 3 checked below can only come
  // from the pick.
  const int result = RunCommand(0, PlotScript().pick(kPageSetupList, L"A3 PDF mono").ok(),
                                [&] { user.expectFileDialog(kFileDialog, file); });
  ASSERT_EQ(result, IDOK);
  // Starts as false, so the assertion passes only if Collected() reports a record.
  bool held = false;
  const PlotLayoutEx r = Collected(&held);
  ASSERT_TRUE(held);
  EXPECT_EQ(W(r.layoutName), L"Plan A3");
  EXPECT_TRUE(r.layoutId == LayoutId(L"Plan A3"));
  EXPECT_EQ(W(r.plotCfgName), L"DWG To PDF.pc3");
  EXPECT_EQ(W(r.plotsettingName), L"A3 PDF mono");
  EXPECT_EQ(W(r.plotCurrentSheet), L"monochrome.ctb");
  EXPECT_EQ(r.plotRotation, 3);
  EXPECT_EQ(r.plotArea, pagesetup::kAreaWindow);
  EXPECT_DOUBLE_EQ(r.plotpaperWidth, 420.0);
  EXPECT_DOUBLE_EQ(r.plotpaperHeight, 297.0);
  // The scale is kept as a pair and not as a quotient. The window runs from -5 to 105, which is
  // 110 drawing units, and at 1 to 50 that gives 110 / 50 = 2.2 on the paper.
  EXPECT_DOUBLE_EQ(r.plotnumerator, 1.0);
  EXPECT_DOUBLE_EQ(r.plotdenominator, 50.0);
  EXPECT_DOUBLE_EQ(r.plotWindowAreaxmin, -5.0);
  EXPECT_DOUBLE_EQ(r.plotWindowAreaxmax, 105.0);
  EXPECT_EQ(r.copies, 1u);
  EXPECT_TRUE(r.plotToFile);
  EXPECT_EQ(W(r.plotFileName), file);
  EXPECT_FALSE(r.plotStampOn);
  EXPECT_FALSE(r.plotInBackground);

  // The file dialog proposed "<drawing>-<layout>.<ext>" for a new file.
  ASSERT_FALSE(user.asked().empty());
  // back() on an empty list is undefined, hence the fatal check before it. The last entry is the
  // file dialog, as nothing else is asked after it in this run.
  const auto& asked = user.asked().back();
  EXPECT_EQ(asked.initialName, L"layouts-Plan A3.pdf");
  EXPECT_TRUE(asked.save);
  ASSERT_EQ(asked.filters.size(), 1u);
  EXPECT_EQ(asked.filters[0].pattern, L"*.pdf");

  // "Save changes to layout" is on by default: the layout follows the page
  // setup now. The plotted area is echoed and the plot remembered.
  const PlotLayoutEx stored = StoredRecord(LayoutId(L"Plan A3"));
  EXPECT_EQ(W(stored.plotsettingName), L"A3 PDF mono");
  EXPECT_EQ(stored.plotRotation, 3);
  EXPECT_NE(Transcript().find(L"有效打印区域:"), std::wstring::npos) << Transcript();
  PlotLayoutEx previous;
  // Fatal, because the rotation of a record that was not loaded would say nothing about the plot
  // that was remembered.
  ASSERT_TRUE(LoadPreviousPlotSettings(previous));
  EXPECT_EQ(previous.plotRotation, 3);

  // The host plots what it collected: one PDF at the chosen name.
  EXPECT_EQ(PlotRecordWithEngine(*FindPlotHost(), r, static_cast<int>(r.copies), r.plotToFile, r.plotFileName), eOk);
  EXPECT_TRUE(std::filesystem::exists(temp.path() / "plan.pdf"));
  EXPECT_NE(Transcript().find(L"Plotted \"Plan A3\" to " + file), std::wstring::npos) << Transcript();
}

// Both rows type 3 copies on the same printer and differ only in the plot to file box. The printer
// row collects 3, while the file row collects 1 whatever was typed.
TEST_F(PlotDlgOkTest, CopiesGoToAPrinterButAFileTakesOne) {
  struct Case {
    const char* name;
    bool plotToFile;
    uint32_t copies;
  };
  for (const Case& c : {Case{"to the printer", false, 3u}, Case{"to a file", true, 1u}}) {
    SCOPED_TRACE(c.name);
    DialogScript script = PlotScript().pick(pagesetup::kDevice, kPrinter).type(kCopies, L"3");
    // Checked after the copies are typed, because a plot to a file disables the copies box and the
    // number could no longer be entered.
    if (c.plotToFile) script.check(kPlotToFile);
    const std::wstring file = PlotFile("copies.pdf");
    const int result = RunCommand(0, script.ok(), [&] {
      // A plot to the printer asks for no file name, so the file dialog is expected in the file
      // row only. The collected name is empty in the printer row for the same reason.
      if (c.plotToFile) user.expectFileDialog(kFileDialog, file);
    });
    ASSERT_EQ(result, IDOK);
    const PlotLayoutEx r = Collected();
    EXPECT_EQ(W(r.plotCfgName), kPrinter);
    EXPECT_EQ(r.copies, c.copies);
    EXPECT_EQ(r.plotToFile, c.plotToFile);
    EXPECT_EQ(W(r.plotFileName), c.plotToFile ? file : L"");
  }
}

// The four rows refuse at different stages of OK but must end alike: the dialog still open, no
// record held and the layout unchanged. Leaving it then takes an explicit Cancel, which is why the
// command returns IDCANCEL.
TEST_F(PlotDlgOkTest, RefusedPlotsKeepTheDialogOpenAndCollectNothing) {
  const std::wstring busy = PlotFile("busy.pdf");
  const std::wstring missing = PlotFile("no such folder/sheet.pdf");
  // The unnamed stream is destroyed at the end of the statement, so the text is on disk before the
  // dialog runs. The file has to exist for the overwrite question to be asked in the last row.
  std::ofstream(temp.path() / "busy.pdf") << "open elsewhere";
  vx::host::SetFileInUse(busy.c_str(), true);
  struct Case {
    const char* name;
    const wchar_t* device;
    std::function<void()> questions;
  };
  // The questions list the order in which OK checks things. Without a device no file dialog is
  // expected, so that refusal comes before a file is chosen. The folder and the in-use checks come
  // after the choice.
  const Case cases[] = {
      {"no device", L"None", [&] { user.expectMessageBox(L"选择了“无”打印设备。请选择其他设备。", IDOK); }},
      {"the file dialog cancelled", kPdf, [&] { user.expectFileDialogCancel(kFileDialog); }},
      {"a folder that is not there", kPdf,
       [&] {
         user.expectFileDialog(kFileDialog, missing);
         user.expectMessageBox(L"<" + missing + L"> cannot be created.", IDOK);
       }},
      {"a file in use", kPdf,
       [&] {
         user.expectFileDialog(kFileDialog, busy);
         // Overwriting is agreed to here, so what stops the plot is the in-use check that follows
         // and not the answer to this question.
         user.expectMessageBox(L"already exists", IDYES);
         user.expectMessageBox(L"<" + busy + L"> is currently open in another program.Please close the file and try "
                               L"again.",
                               IDOK);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool openAfterOk = false;
    const int result = RunCommand(0,
                                  PlotScript()
                                      .pick(pagesetup::kDevice, c.device)
                                      .ok()
                                      .inspect([&](DialogRobot& r) {
                                        // The order matters: closed() is looked at first, so the
                                        // window is not asked for when OK has already ended the
                                        // dialog.
                                        openAfterOk = !r.closed() && ::IsWindowVisible(r.dialog());
                                      })
                                      .cancel(),
                                  c.questions);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(openAfterOk);
    // Starts as true, so the expectation below holds only if Collected() sets it to false.
    bool held = true;
    Collected(&held);
    EXPECT_FALSE(held);
    EXPECT_EQ(StoredRecord(LayoutId(L"Plan A3")).plotRotation, 1);  // nothing written
  }
  // The old text must still be there although overwriting was answered with yes: a refused plot
  // may not empty or replace the file beforehand.
  std::ifstream in(temp.path() / "busy.pdf");
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, "open elsewhere");
}

// One real plot comes first, so that a record is held and the two cancelled runs have something
// they could wrongly replace. The first of them applies to the layout before it cancels, the
// second only picks a device.
TEST_F(PlotDlgOkTest, CancelWritesNothingAndKeepsTheEarlierPlot) {
  const std::wstring file = PlotFile("first.pdf");
  ASSERT_EQ(RunCommand(0, PlotScript().ok(), [&] { user.expectFileDialog(kFileDialog, file); }), IDOK);
  // Taken before the Apply run. Its rotation of 1 proves that the 3 found afterwards was written
  // by Apply to Layout and not by the first plot.
  const PlotLayoutEx before = StoredRecord(LayoutId(L"Plan A3"));
  EXPECT_EQ(RunCommand(0, PlotScript().pick(kPageSetupList, L"A3 PDF mono").click(kApplyToLayout).cancel()),
            IDCANCEL);
  // Apply to Layout writes at once; Cancel takes nothing back and collects
  // nothing new.
  EXPECT_EQ(StoredRecord(LayoutId(L"Plan A3")).plotRotation, 3);
  EXPECT_EQ(before.plotRotation, 1);
  // The device is changed but never applied, so the layout must still name the PDF device after
  // Cancel.
  EXPECT_EQ(RunCommand(0, PlotScript().pick(pagesetup::kDevice, kPrinter).cancel()), IDCANCEL);
  EXPECT_EQ(W(StoredRecord(LayoutId(L"Plan A3")).plotCfgName), L"DWG To PDF.pc3");
  // The file name of the first plot is still held after two cancelled runs, which shows that
  // Cancel neither clears nor overwrites the earlier record.
  EXPECT_EQ(W(Collected().plotFileName), file);
}

// Command 11 takes the OK path without its plot half. The layout gets the settings, but no file
// dialog is expected even though the chosen page setup uses the PDF device, no record is held and
// no plotted area is echoed.
TEST_F(PlotDlgOkTest, SettingsOnlyAppliesTheSettingsAndPlotsNothing) {
  bool copiesEnabled = true;
  // The printer is picked first because its port would enable the copies box in a normal plot. A
  // disabled box at this point is therefore due to the mode and not to the device. The page setup
  // picked afterwards replaces the printer again.
  const int result = RunCommand(11, PlotScript()
                                        .pick(pagesetup::kDevice, kPrinter)
                                        .inspect([&](DialogRobot& r) { copiesEnabled = r.enabled(kCopies); })
                                        .pick(kPageSetupList, L"A3 PDF mono")
                                        .ok());
  EXPECT_EQ(result, IDOK);
  EXPECT_FALSE(copiesEnabled);
  bool held = true;
  Collected(&held);
  EXPECT_FALSE(held);
  const PlotLayoutEx stored = StoredRecord(LayoutId(L"Plan A3"));
  EXPECT_EQ(W(stored.plotsettingName), L"A3 PDF mono");
  EXPECT_EQ(stored.plotRotation, 3);
  EXPECT_EQ(Transcript().find(L"有效打印区域"), std::wstring::npos);

  // Mode 1 set by the host makes command 0 the same.
  service->SetPlotDialogMode(1);
  // Set back to true because the first run left it false, and a stale false would let the second
  // check pass without the script having run.
  copiesEnabled = true;
  RunCommand(0, PlotScript()
                    .pick(pagesetup::kDevice, kPrinter)
                    .inspect([&](DialogRobot& r) { copiesEnabled = r.enabled(kCopies); })
                    .cancel());
  EXPECT_FALSE(copiesEnabled);
}

// The stored layout is read from inside the script, while the dialog is still open. That shows
// Apply to Layout writes at the click and does not wait for the dialog to end, which happens by
// Cancel here.
TEST_F(PlotDlgOkTest, ApplyToLayoutNamesThePageSetupChosenInTheList) {
  PlotProbe dialog;
  std::wstring afterFirst, afterNone;
  bool disabledAfterApply = false;
  RunPlot(dialog, PlotScript()
                      .pick(kPageSetupList, L"A3 PDF mono")
                      .click(kApplyToLayout)
                      .inspect([&](DialogRobot& r) {
                        // With nothing left to apply the button goes off. The pick of "<None>"
                        // that follows is a new change, so the second click can take effect.
                        disabledAfterApply = !r.enabled(kApplyToLayout);
                        afterFirst = W(StoredRecord(LayoutId(L"Plan A3")).plotsettingName);
                      })
                      .pick(kPageSetupList, L"<None>")
                      .click(kApplyToLayout)
                      .inspect([&](DialogRobot&) { afterNone = W(StoredRecord(LayoutId(L"Plan A3")).plotsettingName); })
                      .cancel());
  EXPECT_TRUE(disabledAfterApply);
  EXPECT_EQ(afterFirst, L"A3 PDF mono");
  EXPECT_EQ(afterNone, L"");
  // Applying "<None>" removes only the page setup name. The rotation of 3 from "A3 PDF mono" stays
  // in the layout.
  EXPECT_EQ(StoredRecord(LayoutId(L"Plan A3")).plotRotation, 3);
}

TEST_F(PlotDlgOkTest, LastPlotRestoresTheSettingsOfTheFirstPlot) {
  const std::wstring file = PlotFile("first.pdf");
  // Save to layout is switched off so that the plotted settings and the layout's own differ: the
  // plot has rotation 3, the layout keeps 1. In the second run a 3 can then only come from the
  // remembered plot.
  ASSERT_EQ(RunCommand(0, PlotScript().pick(kPageSetupList, L"A3 PDF mono").check(kSaveToLayout, false).ok(),
                       [&] { user.expectFileDialog(kFileDialog, file); }),
            IDOK);
  EXPECT_EQ(StoredRecord(LayoutId(L"Plan A3")).plotRotation, 1);  // the layout kept its own
  int rotationBefore = -1;
  int rotationAfter = -1;
  double denominatorAfter = 0;
  bool saveToLayoutBox = true;
  RunCommand(0, PlotScript()
                    .inspect([&](DialogRobot& r) { saveToLayoutBox = r.checked(kSaveToLayout) != 0; })
                    .inspect([&](DialogRobot&) { rotationBefore = Collected().plotRotation; })
                    .pick(kPageSetupList, L"<Last plot>")
                    .ok(),
            [&] { user.expectFileDialog(kFileDialog, PlotFile("second.pdf")); });
  // Collected only after the second OK, so it is the second plot's record. Its file name is the
  // newly chosen one: "<Last plot>" brings the settings back, but the file is asked for again.
  const PlotLayoutEx second = Collected();
  rotationAfter = second.plotRotation;
  denominatorAfter = second.plotdenominator;
  EXPECT_FALSE(saveToLayoutBox);  // the box is remembered
  EXPECT_EQ(rotationAfter, 3);
  EXPECT_DOUBLE_EQ(denominatorAfter, 50.0);
  EXPECT_EQ(W(second.plotCfgName), L"DWG To PDF.pc3");
  EXPECT_EQ(W(second.plotFileName), PlotFile("second.pdf"));
}

// The first run answers the question twice, once with Cancel and once with consent that also hides
// the question. The second run repeats the same scale and expects no question, so the hidden state
// has to reach from one command to the next.
TEST_F(PlotDlgOkTest, AnnotationScaleDifferingFromTheCustomScaleIsConfirmed) {
  // The fixture opens on a paper-space layout, so model space has to be made current before the
  // command runs.
  SetCurrentLayout(L"Model");
  const std::wstring question = L"Note scale is not equal to print scale. Do you want to continue?";
  bool openAfterCancel = false;
  const int first = RunCommand(0,
                               PlotScript()
                                   .pick(pagesetup::kDevice, kPdf)
                                   .check(pagesetup::kFitToPaper, false)
                                   .type(pagesetup::kDrawingUnitsEdit, L"3")
                                   .ok()
                                   .inspect([&](DialogRobot& r) { openAfterCancel = !r.closed(); })
                                   .ok(),
                               [&] {
                                 // Cancel at the question returns to the open dialog, which is why
                                 // the script presses OK a second time. The file dialog is
                                 // expected only after the second answer, since the scale is
                                 // settled before a file is chosen.
                                 user.expectTaskDialog(question, IDCANCEL);
                                 user.expectTaskDialog(question, 1, true);
                                 user.expectFileDialog(kFileDialog, PlotFile("model.pdf"));
                               });
  EXPECT_EQ(first, IDOK);
  EXPECT_TRUE(openAfterCancel);
  int hidden = 0;
  // The state starts at 0 above, so a 1 shows that consent stored the hidden mark under this name.
  ReadHiddenMessageState(L"ConfirmationPlotScale", &hidden);
  EXPECT_EQ(hidden, 1);
  // Turning off fit to paper and typing 3 makes the scale a custom one, and the collected record
  // must not claim a standard scale.
  EXPECT_FALSE(Collected().plotUseStandard);
  // Not asked again.
  EXPECT_EQ(RunCommand(0,
                       PlotScript()
                           .pick(pagesetup::kDevice, kPdf)
                           .check(pagesetup::kFitToPaper, false)
                           .type(pagesetup::kDrawingUnitsEdit, L"3")
                           .ok(),
                       [&] { user.expectFileDialog(kFileDialog, PlotFile("again.pdf")); }),
            IDOK);
}

// A preview service that answers with a set result and remembers whether the
// dialog was hidden while it ran.
class ScriptedPreview : public MivoPlotPreviewService {
 public:
  // Only records what it sees and hands back the preset result; the record itself is left
  // unchanged. The visibility is sampled here because the dialog is hidden only while this call
  // runs. It reads as false as long as no window has been set in `dialog`, so a test must set that
  // first.
  int previewPlot(PlotLayoutEx& record, int allow) override {
    ++calls;
    allowPlot = allow;
    layoutName = record.layoutName.c_str();
    hiddenDuringPreview = dialog && !::IsWindowVisible(dialog);
    return result;
  }
  HWND dialog = nullptr;
  int result = 0;
  int calls = 0;
  // Neither 0 nor 1, so a later 1 shows that the dialog passed the value.
  int allowPlot = -1;
  bool hiddenDuringPreview = false;
  std::wstring layoutName;
};

// Runs the preview button first without a service and then with the scripted one in four outcomes.
// Only Plot chosen in the preview goes on into OK, and from there the file dialog still decides
// whether a record is collected.
TEST_F(PlotDlgOkTest, PreviewShowsTheDialogAgainAndItsPlotRunsOk) {
  // Attaching takes over the reference that the new object already has. Adding another one would
  // keep the object from being freed.
  OdSmartPtr<ScriptedPreview> preview(new ScriptedPreview, kOdRxObjAttach);
  {
    SCOPED_TRACE("no preview service");
    bool visible = false;
    RunCommand(0, PlotScript()
                      .pick(pagesetup::kDevice, kPdf)
                      .click(pagesetup::kPreviewButton)
                      .inspect([&](DialogRobot& r) { visible = ::IsWindowVisible(r.dialog()) != FALSE; })
                      .cancel());
    EXPECT_TRUE(visible);
  }
  ASSERT_TRUE(FindPlotHost()->addService(MivoPlotPreviewService::kName, preview.get()));
  // In the loop this value also picks the script: a closed preview returns to the dialog, so that
  // script must look at the window and cancel by itself.
  constexpr int kClosed = 58112;
  const std::wstring file = PlotFile("previewed.pdf");
  struct Case {
    const char* name;
    int previewResult;
    std::function<void()> questions;
    int dialogResult;
    bool held;
  };
  // The last row ends with IDCANCEL although its script never presses Cancel. After the preview's
  // Plot the dialog does not stay open, so a cancelled file dialog ends the whole command.
  const Case cases[] = {
      {"closed", kClosed, [] {}, IDCANCEL, false},
      {"plot chosen", kPreviewPlotCode, [&] { user.expectFileDialog(kFileDialog, file); }, IDOK, true},
      {"plot chosen by the menu command", kPreviewPlotCommand, [&] { user.expectFileDialog(kFileDialog, file); },
       IDOK, true},
      {"plot chosen, the file dialog cancelled", kPreviewPlotCode, [&] { user.expectFileDialogCancel(kFileDialog); },
       IDCANCEL, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh UI service: nothing collected yet.
    service = OdSmartPtr<VxPlotUIServiceImp>(new VxPlotUIServiceImp, kOdRxObjAttach);
    service->OnServiceRegistered(L"ALL");
    // The same service object serves the four rows, so the result and the call count are set anew
    // for each. Otherwise the expected single call would add up over the rows.
    preview->result = c.previewResult;
    preview->calls = 0;
    bool visibleAfter = false;
    // The window is handed to the service just before the click. It exists only once the dialog
    // runs, and without it the service would report that the dialog was not hidden.
    DialogScript script = PlotScript()
                              .pick(pagesetup::kDevice, kPdf)
                              .inspect([&](DialogRobot& r) { preview->dialog = r.dialog(); })
                              .click(pagesetup::kPreviewButton);
    // The preview's Plot ends the dialog itself; a closed preview leaves it
    // open and shown.
    if (c.previewResult == kClosed)
      script.inspect([&](DialogRobot& r) { visibleAfter = ::IsWindowVisible(r.dialog()) != FALSE; }).cancel();
    EXPECT_EQ(RunCommand(0, script, c.questions), c.dialogResult);
    EXPECT_EQ(preview->calls, 1);
    EXPECT_EQ(preview->allowPlot, 1);
    EXPECT_TRUE(preview->hiddenDuringPreview);
    EXPECT_EQ(preview->layoutName, L"Plan A3");
    if (c.previewResult == kClosed) {
      EXPECT_TRUE(visibleAfter);
    }
    bool held = false;
    Collected(&held);
    EXPECT_EQ(held, c.held);
  }
  // The service is registered with the host and not with the test, so it is taken out again before
  // tests that expect no preview service.
  FindPlotHost()->removeService(MivoPlotPreviewService::kName);
}

TEST_F(PlotDlgOkTest, TheDevicesOwnOutputGoesToTheCurrentFolder) {
  // Only the last extension is dropped: "site.plan.dxf" becomes "site.plan", then "-Layout1" and
  // ".pdf" follow. The second call has a folder that already ends in a slash, which is not
  // doubled, and an empty drawing path, which gives the name "Drawing".
  EXPECT_EQ(W(DeviceOutputFileName(L"/work/here", L"/drawings/site.plan.dxf", L"Layout1", L"pdf")),
            L"/work/here/site.plan-Layout1.pdf");
  EXPECT_EQ(W(DeviceOutputFileName(L"/work/here/", L"", L"Model", L"png")), L"/work/here/Drawing-Model.png");

  PlotLayoutEx record;
  ASSERT_EQ(GetPlotMivoService()->getLayoutPlotLayout(LayoutId(L"Plan A3"), record, true), eOk);
  // The current folder belongs to the whole process. It is put back right after the plot and
  // before the assertion, so a failed plot cannot leave later tests running in a temporary folder.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::create_directories(temp.path() / "work");
  std::filesystem::current_path(temp.path() / "work");
  OdString written;
  // No file is named and plot to file is off, so the name has to be built from the current folder,
  // the drawing and the layout. The last argument receives the path that was written.
  const OdResult plotted = PlotRecordWithEngine(*FindPlotHost(), record, 4, false, OdString(), &written);
  std::filesystem::current_path(before);
  ASSERT_EQ(plotted, eOk) << vx::WideToUtf8(Transcript());
  const std::filesystem::path expected = temp.path() / "work" / "layouts-Plan A3.pdf";
  EXPECT_EQ(W(written), vx::Utf8ToWide(expected.string()));
  EXPECT_TRUE(std::filesystem::exists(expected));
  // The folder was made for this plot alone, so counting its entries shows whether the copies were
  // written as extra files.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path() / "work"),
                          std::filesystem::directory_iterator()),
            1);  // one file for four copies

  // A device that is no file and no file named: the engine refuses, and the
  // command line says nothing was plotted.
  record.plotCfgName = kPrinter;
  // The same call as before with only the device changed to the printer, so the refusal is due to
  // the device having no file output.
  EXPECT_NE(PlotRecordWithEngine(*FindPlotHost(), record, 1, false, OdString(), &written), eOk);
  EXPECT_NE(Transcript().find(L"Nothing was plotted."), std::wstring::npos) << vx::WideToUtf8(Transcript());
}

// The background box and the stamp box take different ways. The first reaches the record and
// BACKGROUNDPLOT, while the second is dropped from the record because its settings file is
// missing. Both boxes are still found checked the next time.
TEST_F(PlotDlgOkTest, TheOptionBoxesAreKeptAndTheStampNeedsItsSettings) {
  const int result = RunCommand(0, PlotScript().check(kBackground).check(kStampOn).ok(), [&] {
    user.expectMessageBox(L"找不到配置的打印戳记设置文件", IDNO);  // no settings file: no stamp
    user.expectFileDialog(kFileDialog, PlotFile("options.pdf"));
  });
  ASSERT_EQ(result, IDOK);
  const PlotLayoutEx r = Collected();
  EXPECT_TRUE(r.plotInBackground);
  EXPECT_FALSE(r.plotStampOn);
  int background = 0;
  ASSERT_EQ(GetPlotSystemService()->getVarInt(L"BACKGROUNDPLOT", background, true), VXRT_NORM);
  // Only the lowest bit is compared, so other bits of the variable may have any value.
  EXPECT_EQ(background & 1, 1);
  int backgroundBox = -1;
  int stampBox = -1;
  RunCommand(0, PlotScript()
                    .inspect([&](DialogRobot& r) {
                      backgroundBox = r.checked(kBackground);
                      stampBox = r.checked(kStampOn);
                    })
                    .cancel());
  EXPECT_EQ(backgroundBox, 1);
  // The box remembers what the user checked and not what was plotted: the stamp was off in the
  // collected record, yet the box comes back on.
  EXPECT_EQ(stampBox, 1);
}

TEST_F(PlotDlgOkTest, TheFirstPlotFileDialogStartsInThePlotFileFolder) {
  // The flag is global and an earlier OK in the same process may have cleared it. Setting it makes
  // the result independent of the order of the tests.
  g_bFirstPlotFileDialog = true;
  ASSERT_TRUE(CQnSystem::instance()->profileSettings()->setString(L"General", L"PlotToFilePath", L"/plots/here"));
  const std::wstring file = PlotFile("sheet.pdf");
  // Cancelled: the next one starts there still; after an OK, where the dialog
  // was left (no folder given).
  RunCommand(0, PlotScript().ok().cancel(), [&] { user.expectFileDialogCancel(kFileDialog); });
  ASSERT_FALSE(user.asked().empty());
  EXPECT_EQ(user.asked().back().initialFolder, L"/plots/here");
  ASSERT_EQ(RunCommand(0, PlotScript().ok(), [&] { user.expectFileDialog(kFileDialog, file); }), IDOK);
  // The folder is still proposed here because the cancelled dialog did not use up the first time.
  // This OK does, so the next dialog is given an empty folder.
  EXPECT_EQ(user.asked().back().initialFolder, L"/plots/here");
  ASSERT_EQ(RunCommand(0, PlotScript().ok(), [&] { user.expectFileDialog(kFileDialog, file); }), IDOK);
  EXPECT_EQ(user.asked().back().initialFolder, L"");
}

// The question hangs on how OK is reached. With the preview in between it is asked before the
// preview and not again in the OK that follows, but that exemption must not last into the next
// command.
TEST_F(PlotDlgOkTest, ThePreviewsPlotSkipsTheScaleConfirmationOnce) {
  SetCurrentLayout(L"Model");
  OdSmartPtr<ScriptedPreview> preview(new ScriptedPreview, kOdRxObjAttach);
  preview->result = kPreviewPlotCode;
  ASSERT_TRUE(FindPlotHost()->addService(MivoPlotPreviewService::kName, preview.get()));
  const std::wstring question = L"Note scale is not equal to print scale.";
  // Builds a new script on each call, so that the two runs get the same custom scale and differ
  // only in the steps added to it.
  auto customScale = [] {
    return PlotScript()
        .pick(pagesetup::kDevice, kPdf)
        .check(pagesetup::kFitToPaper, false)
        .type(pagesetup::kDrawingUnitsEdit, L"3");
  };
  // Asked once before the preview; the Plot chosen there runs OK at once.
  EXPECT_EQ(RunCommand(0, customScale().click(pagesetup::kPreviewButton),
                       [&] {
                         // Expected a single time. The file dialog comes next, which places the
                         // question before the preview and leaves none for the OK that its Plot
                         // runs.
                         user.expectTaskDialog(question, 1);
                         user.expectFileDialog(kFileDialog, PlotFile("previewed.pdf"));
                       }),
            IDOK);
  EXPECT_EQ(preview->calls, 1);
  // The next OK asks again.
  EXPECT_EQ(RunCommand(0, customScale().ok().click(pagesetup::kCancel),
                       [&] { user.expectTaskDialog(question, IDCANCEL); }),
            IDCANCEL);
  FindPlotHost()->removeService(MivoPlotPreviewService::kName);
}

}  // namespace
