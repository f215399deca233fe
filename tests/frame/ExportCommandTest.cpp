// Command 19: the current layout exported to a file through a driver chosen
// by keyword.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "DrawingBuilder.h"
#include "ModuleFixture.h"
#include "RecordingPlotHost.h"
#include "base/Utf.h"
#include "host/documents.h"
#include "host/plot_mivo_service.h"
#include "host/result_codes.h"
#include "host/startup.h"
#include "sdk/DbHostAppServices.h"
#include "vplt/PlotUtility.h"

namespace {

using vx::test::ModuleTest;
using vx::test::RecordingPlotHost;

// The command asks in this order: driver, confirmation, file.
constexpr const wchar_t* kDriverPrompt = L"选择驱动";
constexpr const wchar_t* kConfirmPrompt = L"是否立即输出";
constexpr const wchar_t* kFilePrompt = L"输入文件路径";

class ExportCommandTest : public ModuleTest {
 protected:
  // The drawing holds two crossing lines, giving it an extent of 400 by 100 to plot. The call log
  // is cleared last, so that it holds only what the command does.
  void SetUp() override {
    ModuleTest::SetUp();
    db = vx::test::NewCurrentDrawing();
    vx::test::AddModelLine(db, {0, 0, 0}, {400, 100, 0});
    vx::test::AddModelLine(db, {0, 100, 0}, {400, 0, 0});
    host = RecordingPlotHost::InstallNew();
    vx::host::ClearPlotHostCalls();
  }
  void TearDown() override {
    // The recording host is taken out before the base fixture closes down what lies under it.
    host->Uninstall();
    ModuleTest::TearDown();
  }
  std::wstring OutputFile(const std::string& name) const { return vx::Utf8ToWide((temp.path() / name).string()); }
  // Scripts the three answers of a complete export.
  void ScriptExport(const std::wstring& driver, const std::wstring& file) {
    // An empty answer to the confirmation counts as yes, so the file prompt follows.
    user.expectPrompt(kDriverPrompt, driver).expectPrompt(kConfirmPrompt, L"").expectPrompt(kFilePrompt, file);
  }
  // True when every job that began was ended after it.
  static bool JobsBalanced() {
    // Counts the jobs still open. An end without a beginning is ignored: end, begin, end gives 0,
    // but begin, begin, end leaves 1 and fails.
    int open = 0;
    for (const std::wstring& call : vx::host::PlotHostCalls()) {
      if (call == L"beginPlotJob()") ++open;
      if (call == L"endPlotJob()") open = std::max(0, open - 1);
    }
    return open == 0;
  }
  static int Calls(const std::wstring& prefix) {
    // rfind from position 0 matches only at the start of the call. Prefixes are passed with their
    // opening bracket, so a longer function name is not counted.
    return static_cast<int>(std::count_if(vx::host::PlotHostCalls().begin(), vx::host::PlotHostCalls().end(),
                                          [&](const std::wstring& call) { return call.rfind(prefix, 0) == 0; }));
  }

  OdDbDatabase* db = nullptr;
  OdSmartPtr<RecordingPlotHost> host;
};

TEST_F(ExportCommandTest, TheKeywordChoosesTheDriver) {
  struct Case {
    const wchar_t* answer;
    const wchar_t* device;
  };
  // Enter alone chooses PDF. The lowercase "pdf" reaches the device name as typed, "H" means HPGL
  // while "PG" means HPGL-2, and a leading underscore and mixed case are accepted.
  const Case cases[] = {
      {L"", L"$:PDF 1.0"},
      {L"pdf", L"$:pdf 1.0"},
      {L"E", L"$:eps 1.1"},
      {L"bmp", L"$:Mivo Raster BMP.1.0"},
      {L"PNG", L"$:Mivo Raster PNG.1.0"},
      {L"jpg", L"$:Mivo Raster JEPG.1.0"},
      {L"wmf", L"$:Mivo Raster WMF.1.0"},
      {L"EMF", L"$:Mivo Raster EMF.1.0"},
      {L"dwf", L"$:dwf 6.0"},
      {L"dwfx", L"$:dwfx 6.0"},
      {L"H", L"$:HPGL 1.0"},
      {L"PG", L"$:HPGL-2 1.0"},
      {L"_hPGl2", L"$:HPGL-2 1.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.answer));
    // The host and the scripted user serve all the cases, so what the last one left is cleared;
    // otherwise the count of one below would fail.
    host->plotted.clear();
    user.reset();
    ScriptExport(c.answer, OutputFile("out.x"));
    EXPECT_EQ(service->Execute(19), VXRT_NORM);
    ASSERT_EQ(host->plotted.size(), 1u);
    EXPECT_EQ(host->plotted[0].plotCfgName, OdString(c.device));
  }
}

TEST_F(ExportCommandTest, TheRecordFitsTheDisplayOnALetterSheet) {
  const std::wstring file = OutputFile("sheet.pdf");
  ScriptExport(L"", file);
  EXPECT_EQ(service->Execute(19), VXRT_NORM);
  ASSERT_EQ(host->plotted.size(), 1u);
  const PlotLayoutEx& r = host->plotted[0];
  // Letter paper, 8.5 by 11 inches, in millimetres.
  EXPECT_DOUBLE_EQ(r.plotpaperWidth, 215.9);
  EXPECT_DOUBLE_EQ(r.plotpaperHeight, 279.4);
  for (double margin : {r.plotPaperMarginsxmin, r.plotPaperMarginsymin, r.plotPaperMarginsxmax,
                        r.plotPaperMarginsymax})
    EXPECT_EQ(margin, 0.0);
  EXPECT_EQ(r.plotArea, 0);
  EXPECT_EQ(r.plotPaperUnits, 1);
  EXPECT_EQ(r.plotRotation, 0);
  EXPECT_FALSE(r.plotCentered);
  EXPECT_FALSE(r.plotStyles);
  EXPECT_TRUE(r.plotprintLineweights);
  EXPECT_FALSE(r.plotStampOn);
  EXPECT_FALSE(r.plotInBackground);
  EXPECT_FALSE(r.plotUseStandard);
  EXPECT_EQ(r.plotstdScaleType, 0);
  EXPECT_EQ(r.plotOrginX, 0.0);
  EXPECT_EQ(r.plotOrginY, 0.0);
  EXPECT_DOUBLE_EQ(r.plotnumerator, 1.0);
  ASSERT_GT(r.plotdenominator, 0.0);
  // With a numerator of 1 the scale is the reciprocal of the denominator: 4 would go with 0.25.
  EXPECT_DOUBLE_EQ(r.plostdScale * r.plotdenominator, 1.0);
  // At that scale the display just fits the sheet.
  OdGePoint2d lowerLeft, upperRight;
  ASSERT_TRUE(PlotUtility::GetPlotWindows(r, lowerLeft, upperRight));
  // The larger ratio decides: it must be 1, so that one side fills the sheet and the other stays
  // within it. A window of 431.8 by 100 at scale 0.5 would give 1.0 across and about 0.18 up.
  const double fit = std::max((upperRight.x - lowerLeft.x) * r.plostdScale / 215.9,
                              (upperRight.y - lowerLeft.y) * r.plostdScale / 279.4);
  EXPECT_NEAR(fit, 1.0, 1e-9);

  EXPECT_EQ(Calls(L"plotPlotLayout("), 1);
  // The job's end must be the last call to the host, after the layout has been plotted.
  EXPECT_EQ(vx::host::PlotHostCalls().back(), L"endPlotJob()");
  EXPECT_TRUE(JobsBalanced());
  EXPECT_TRUE(std::filesystem::exists(temp.path() / "sheet.pdf"));
}

// The working database is switched while the current document stays the same. The two drawings
// show different layouts, so the layout's name in the record tells which one the command took.
TEST_F(ExportCommandTest, TheDrawingIsTheOneTheSdkServicesWorkOn) {
  // The host makes a new document's drawing the working one.
  EXPECT_EQ(oddbHostApplicationServices()->workingDatabase(), db);
  OdDbDatabasePtr other = oddbHostApplicationServices()->createDatabase();
  vx::test::AddModelLine(other.get(), {0, 0, 0}, {10, 10, 0});
  other->setCurrentLayout(L"Layout1");
  oddbHostApplicationServices()->setWorkingDatabase(other.get());
  ScriptExport(L"", OutputFile("other.pdf"));
  EXPECT_EQ(service->Execute(19), VXRT_NORM);
  // Set back before the assertion, which may leave the test, and before the other drawing is
  // released.
  oddbHostApplicationServices()->setWorkingDatabase(db);
  ASSERT_EQ(host->plotted.size(), 1u);
  EXPECT_EQ(std::wstring(host->plotted[0].layoutName.c_str()), L"Layout1");  // the current document's drawing shows Model
}

// No file prompt is scripted, and the empty queue shows that both earlier prompts were asked.
// Declining is a normal end of the command, not an error.
TEST_F(ExportCommandTest, AnswersOtherThanYesEndBeforeTheFilePrompt) {
  struct Case {
    const char* name;
    const wchar_t* answer;  // null: Esc
  };
  const Case cases[] = {{"No", L"n"}, {"Advance", L"A"}, {"Esc", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    user.reset();
    user.expectPrompt(kDriverPrompt, L"png");
    if (c.answer) user.expectPrompt(kConfirmPrompt, c.answer);
    else user.expectPromptCancel(kConfirmPrompt);
    EXPECT_EQ(service->Execute(19), VXRT_NORM);
    EXPECT_EQ(user.pendingCount(), 0u);
    EXPECT_TRUE(host->plotted.empty());
  }
  // Counted over all three cases together.
  EXPECT_EQ(Calls(L"plotPlotLayout("), 0);
  EXPECT_EQ(Calls(L"endPlotJob("), 0);
}

TEST_F(ExportCommandTest, EscAtTheDriverOrFilePromptEndsTheCommand) {
  user.expectPromptCancel(kDriverPrompt);
  EXPECT_EQ(service->Execute(19), VXRT_NORM);
  // A second run in the same test, stopped one step before plotting. The log covers both runs, so
  // not even a job may have begun.
  user.expectPrompt(kDriverPrompt, L"").expectPrompt(kConfirmPrompt, L"y").expectPromptCancel(kFilePrompt);
  EXPECT_EQ(service->Execute(19), VXRT_NORM);
  EXPECT_TRUE(host->plotted.empty());
  EXPECT_TRUE(vx::host::PlotHostCalls().empty());
}

TEST_F(ExportCommandTest, AnEmptyDrawingIsRefusedWithAMessage) {
  // The new document becomes the current one and has no lines. The refusal comes after the driver
  // is chosen and before the confirmation, so only one answer is scripted.
  vx::test::NewCurrentDrawing();
  user.expectPrompt(kDriverPrompt, L"pdf");
  EXPECT_EQ(service->Execute(19), VXRT_NORM);
  EXPECT_NE(Transcript().find(L"当前布局没有可输出的范围。"), std::wstring::npos);
  EXPECT_TRUE(host->plotted.empty());
}

// The driver is asked for before the drawing or the service is missed, hence the single answer.
TEST_F(ExportCommandTest, AMissingDrawingOrServiceEndsTheCommandWithoutPlotting) {
  struct Case {
    const char* name;
    std::function<void()> remove;
  };
  const Case cases[] = {
      {"no drawing", [] { vx::host::ResetDocuments(); }},
      {"no layout service", [this] { RemoveHostService(VxPlotMivoService::kName); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.remove();
    user.reset();
    user.expectPrompt(kDriverPrompt, L"");
    EXPECT_EQ(service->Execute(19), VXRT_NORM);
    EXPECT_EQ(user.pendingCount(), 0u);
    EXPECT_TRUE(host->plotted.empty());
  }
}

TEST_F(ExportCommandTest, WithoutTheHostObjectNothingIsPlotted) {
  // TearDown uninstalls the host again, so a second call has to be harmless.
  host->Uninstall();
  vx::host::StopHost();
  ScriptExport(L"", OutputFile("none.pdf"));
  EXPECT_EQ(service->Execute(19), VXRT_NORM);
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "none.pdf"));
}

TEST_F(ExportCommandTest, AFileThatCannotBeWrittenIsReportedAndTheJobStillEnds) {
  // The /proc file system takes no new files, whoever runs the test.
  ScriptExport(L"", L"/proc/plot-export.pdf");
  EXPECT_EQ(service->Execute(19), VXRT_NORM);
  // The record did reach the host, so the failure comes from the plotting itself, when the job is
  // already open and has to be ended.
  ASSERT_EQ(host->plotted.size(), 1u);
  EXPECT_FALSE(Transcript().empty());
  EXPECT_EQ(vx::host::PlotHostCalls().back(), L"endPlotJob()");
  EXPECT_FALSE(std::filesystem::exists("/proc/plot-export.pdf"));
}

}  // namespace
