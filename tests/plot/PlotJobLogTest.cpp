// The plot job log: what it makes of a plotted record, how a commit numbers
// and stores a job, and the sheets that failed.
#include <gtest/gtest.h>

#include <filesystem>

#include "JobReportFixture.h"
#include "base/Utf.h"
#include "host/documents.h"
#include "host/system.h"
#include "plot/SubPlotTexts.h"

namespace {

using vx::test::JobReportTest;
using vx::test::W;

// Googletest builds a new fixture object for each test, and the tests rely on starting with an
// empty store: two of them expect the first committed job to be number 1.
class PlotJobLogTest : public JobReportTest {};

TEST_F(PlotJobLogTest, ASheetIsDescribedFromItsRecord) {
  const std::wstring drawing = vx::Utf8ToWide((temp.path() / "layouts.dxf").string());
  // Loaded from the module's own text, so the expected page setup name for model space follows
  // that text instead of repeating it here.
  const std::wstring model = LoadModuleText(subplot::kModelAtPageSetup).GetString();
  struct Case {
    const char* name;
    const wchar_t* layout;
    const wchar_t* layoutName;  // as the record names it
    bool toFile;
    const wchar_t* paper;       // the record's media name; null keeps the layout's
    const wchar_t* pageSetup;
    const wchar_t* device;
    const wchar_t* paperShown;
  };
  const Case cases[] = {
      {"a layout to its device", L"Plan A3", L"Plan A3", false, nullptr, L"Plan A3", L"DWG To PDF.pc3",
       L"ISO A3 (420.00 x 297.00 毫米)"},
      {"to a file", L"Plan A3", L"Plan A3", true, nullptr, L"Plan A3", L"DWG To PDF.pc3 - Plot to File",
       L"ISO A3 (420.00 x 297.00 毫米)"},
      {"model in capitals", L"Model", L"MODEL", false, nullptr, model.c_str(), nullptr, nullptr},
      {"model in small letters", L"Model", L"model", false, nullptr, model.c_str(), nullptr, nullptr},
      {"a paper the engine does not stock", L"Plan A3", L"Plan A3", false, L"Custom 99 x 99", L"Plan A3",
       L"DWG To PDF.pc3", L"Custom 99 x 99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlotLayoutEx record = Record(c.layout);
    // The name is set apart from the layout the record came from, so "MODEL" and "model" can both
    // be tried against the layout "Model"; both must give the same page setup text.
    record.layoutName = c.layoutName;
    record.plotToFile = c.toFile;
    record.plotFileName = c.toFile ? L"/plots/plan.pdf" : L"";
    if (c.paper) record.plotpaperDesc = c.paper;
    EXPECT_EQ(W(log->getDrawingFile(&record)), drawing);
    EXPECT_EQ(W(log->getPageSetupName(&record)), c.pageSetup);
    // The two model cases leave device and paper null, so they check only the other answers.
    if (c.device) EXPECT_EQ(W(log->getDeviceName(&record)), c.device);
    EXPECT_EQ(W(log->getPlotFilePath(&record)), c.toFile ? L"/plots/plan.pdf" : L"");
    if (c.paperShown) EXPECT_EQ(W(log->getPaperSizeName(&record)), c.paperShown);
    // This call and the next take no record, so their answers must be the same in every case.
    EXPECT_EQ(W(log->getCategoryName()), L"");
    EXPECT_EQ(W(log->getSheetName()), L"- Plotted");
  }
  // A record of no drawing names no file.
  const PlotLayoutEx nowhere;
  EXPECT_EQ(W(log->getDrawingFile(&nowhere)), L"");
}

TEST_F(PlotJobLogTest, CommitsAreNumberedAndStoredAsCopies) {
  // Straight after start-up the job has one sheet to plot and none plotted.
  EXPECT_EQ(log->currentJob().totalSheets, 1u);
  EXPECT_EQ(log->currentJob().sheetsPlotted, 0u);
  EXPECT_EQ(W(log->currentJob().title), L"- Plotted");

  const PlotLayoutEx record = Record(L"Plan A3");
  for (int job = 1; job <= 10; ++job) {
    log->beginJob();
    log->setSheetSetName(OdString(std::to_wstring(job).c_str()));
    log->setStartTime();
    log->setUserName();
    log->setProfileName();
    // Counting from 1 adds job % 3 - 1 sheets, and none when that is negative: job 2 adds one,
    // while jobs 1, 3 and 10 add none.
    for (int sheet = 1; sheet < job % 3; ++sheet) log->addSheet(&record);
    log->setEndTime();
    log->commitJob();
  }
  const std::vector<PlotJobRecord>& jobs = Store().AllJobs();
  ASSERT_EQ(jobs.size(), 10u);
  // Jobs are kept in commit order and numbered from 1, so index 9 holds number 10.
  EXPECT_EQ(W(jobs[0].jobNumber), L"1");
  EXPECT_EQ(W(jobs[9].jobNumber), L"10");
  EXPECT_EQ(W(jobs[9].sheetSetName), L"10");
  EXPECT_EQ(jobs[2].sheetsPlotted, 0u);  // no sheet added
  EXPECT_EQ(jobs[1].sheetsPlotted, 1u);
  EXPECT_EQ(jobs[1].totalSheets, 0u);    // begun, never set
  EXPECT_EQ(W(jobs[0].startTime), kTime);
  EXPECT_EQ(W(jobs[0].endTime), kTime);
  EXPECT_EQ(W(jobs[0].user), kUser);
  EXPECT_EQ(W(jobs[0].profile), L"<<Unnamed Profile>>");
  EXPECT_TRUE(Store().ErrorJobs().empty());

  // The job being built again does not reach into the store.
  log->beginJob();
  log->setSheetSetName(L"changed");
  log->addSheet(&record);
  EXPECT_EQ(W(jobs[9].sheetSetName), L"10");
  EXPECT_TRUE(jobs[9].sheets.empty());
  // Job 10 had a start time and this new job has set none, so the empty text shows that beginJob
  // cleared the old one.
  EXPECT_EQ(W(log->currentJob().startTime), L"");
}

TEST_F(PlotJobLogTest, AFailedSheetIsAnErrorOfItsJob) {
  const PlotLayoutEx record = Record(L"Plan A3");
  log->beginJob();
  log->addSheet(&record);
  log->addFailedSheet(&record, L"The port LPT1: is no file.");
  log->commitJob();
  // A fatal check, because front() below needs an element.
  ASSERT_EQ(Store().ErrorJobs().size(), 1u);
  const PlotJobRecord& job = Store().AllJobs().back();
  EXPECT_EQ(job.errors, 1u);
  EXPECT_EQ(job.sheetsPlotted, 1u);
  // The failed sheet is listed beside the plotted one but left out of sheetsPlotted: two sheets,
  // one plotted, one error.
  ASSERT_EQ(job.sheets.size(), 2u);
  EXPECT_EQ(W(job.sheets[0].spare), L"");
  // The log puts "Error: " before the message it was given; a plotted sheet's text stays empty.
  EXPECT_EQ(W(job.sheets[1].spare), L"Error: The port LPT1: is no file.");
  EXPECT_EQ(W(Store().ErrorJobs().front().jobNumber), L"1");
}

TEST_F(PlotJobLogTest, WithoutTheIdleQueueTheJobIsStoredWithoutABalloon) {
  vx::host::SetSystemServicesPresent(false);
  log->beginJob();
  log->commitJob();
  vx::host::SetSystemServicesPresent(true);
  EXPECT_EQ(Store().AllJobs().size(), 1u);
  // The services are back by now, yet nothing runs: a commit made without them leaves no balloon
  // for later.
  EXPECT_EQ(RunIdle(), 0);

  // With it, the balloon waits for idle time.
  log->beginJob();
  log->commitJob();
  // Expected only after the commit but before RunIdle, which is the call that shows it.
  user.expectBalloon(L"Plot and Publish Job Complete", false);
  EXPECT_EQ(RunIdle(), 1);
}

TEST_F(PlotJobLogTest, ABareDocumentNameTakesItsOwnFolderNotTheCurrentDrawings) {
  // The drawing opened by a bare name from the test's folder, then another
  // drawing in a folder of its own made current.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(temp.path());
  std::filesystem::copy_file(std::filesystem::path(VX_TEST_DATA_DIR) / "layouts.dxf", temp.path() / "bare.dxf");
  VxDocument* bare = nullptr;
  const OdResult opened = vxDocManagerPtr()->openDocument(L"bare.dxf", &bare);
  // The current folder belongs to the whole process, so it is put back before the check that could
  // end the test early.
  std::filesystem::current_path(before);
  ASSERT_EQ(opened, eOk);
  std::filesystem::create_directories(temp.path() / "other");
  std::filesystem::copy_file(temp.path() / "layouts.dxf", temp.path() / "other" / "current.dxf");
  ASSERT_EQ(vxDocManagerPtr()->openDocument(OdString(vx::Utf8ToWide((temp.path() / "other" / "current.dxf").string())),
                                            nullptr),
            eOk);
  // The document must still hold the bare name, or there would be no folder left to work out.
  ASSERT_EQ(W(bare->fileName()), L"bare.dxf");

  PlotLayoutEx record;
  record.layoutId = bare->database()->findLayoutNamed(L"Plan A3");
  ASSERT_FALSE(record.layoutId.isNull());
  // With this folder current and the other drawing in "other", a name resolved against the current
  // drawing would give other/bare.dxf instead of the bare.dxf expected below.
  std::filesystem::current_path(temp.path());
  const OdString file = log->getDrawingFile(&record);
  std::filesystem::current_path(before);
  EXPECT_EQ(W(file), vx::Utf8ToWide((temp.path() / "bare.dxf").string()));
}

}  // namespace
