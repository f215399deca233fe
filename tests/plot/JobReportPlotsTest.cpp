// Plots reach the job log through the plot engine: the Plot dialog's plot as
// the host plots it, and a plot the engine refuses, which shows as a failed
// sheet with its reason.
#include <gtest/gtest.h>

#include "CollectedPlot.h"
#include "JobReportFixture.h"
#include "base/Utf.h"
#include "frame/HostServices.h"
#include "host/status_bar.h"

namespace {

using namespace plotdlg;
using vx::test::JobReportTest;
using vx::test::PlotScript;
using vx::test::W;

class JobReportPlotsTest : public JobReportTest {};

TEST_F(JobReportPlotsTest, ThePlotDialogsPlotIsOneJobWithItsSheet) {
  const std::wstring file = PlotFile("plan.pdf");
  ASSERT_EQ(RunCommand(0, PlotScript().pick(kPageSetupList, L"A3 PDF mono").ok(),
                       [&] { user.expectFileDialog(L"浏览打印文件", file); }),
            IDOK);
  // The dialog's OK put the tray item on the status bar before anything was
  // plotted.
  ASSERT_EQ(vxedGetApplicationStatusBar()->count(), 1);
  EXPECT_EQ(std::wstring(vxedGetApplicationStatusBar()->item(0)->GetIconLabel().c_str()), jobreport::kItemLabel);
  EXPECT_TRUE(Store().AllJobs().empty());
  const PlotLayoutEx record = Collected();
  ASSERT_EQ(PlotRecordWithEngine(*FindPlotHost(), record, 1, record.plotToFile, record.plotFileName), eOk)
      << vx::WideToUtf8(Transcript());

  ASSERT_EQ(Store().AllJobs().size(), 1u);
  const PlotJobRecord& job = Store().AllJobs().front();
  EXPECT_EQ(W(job.jobNumber), L"1");
  EXPECT_EQ(job.totalSheets, 1u);
  EXPECT_EQ(job.sheetsPlotted, 1u);
  EXPECT_EQ(job.errors, 0u);
  EXPECT_EQ(W(job.user), kUser);
  EXPECT_EQ(W(job.startTime), kTime);
  ASSERT_EQ(job.sheets.size(), 1u);
  const PlotSheetRecord& sheet = job.sheets.front();
  EXPECT_EQ(W(sheet.drawingFile), vx::Utf8ToWide((temp.path() / "layouts.dxf").string()));
  EXPECT_EQ(W(sheet.pageSetup), L"Plan A3");
  EXPECT_EQ(W(sheet.deviceName), L"DWG To PDF.pc3 - Plot to File");
  EXPECT_EQ(W(sheet.plotFilePath), file);
  // The page setup's paper, by the name the paper service shows.
  EXPECT_NE(W(sheet.paperSize).find(L"(420.00 x 297.00 毫米)"), std::wstring::npos) << vx::WideToUtf8(W(sheet.paperSize));
  EXPECT_EQ(W(sheet.spare), L"");

  user.expectBalloon(L"No errors or warnings found", false);
  EXPECT_EQ(RunIdle(), 1);
}

TEST_F(JobReportPlotsTest, APlotTheEngineRefusesIsAFailedSheetWithItsReason) {
  PlotLayoutEx record = Record(L"Plan A3");
  record.plotCfgName = kPrinter;  // a printer port, and no file named
  ASSERT_NE(PlotRecordWithEngine(*FindPlotHost(), record, 1, false, OdString()), eOk);
  ASSERT_EQ(Store().AllJobs().size(), 1u);
  ASSERT_EQ(Store().ErrorJobs().size(), 1u);
  const PlotJobRecord& job = Store().ErrorJobs().front();
  EXPECT_EQ(job.errors, 1u);
  EXPECT_EQ(job.sheetsPlotted, 0u);
  ASSERT_EQ(job.sheets.size(), 1u);
  EXPECT_EQ(W(job.sheets[0].deviceName), kPrinter);
  EXPECT_EQ(W(job.sheets[0].plotFilePath), L"");
  const std::wstring spare = W(job.sheets[0].spare);
  EXPECT_EQ(spare.rfind(L"Error: ", 0), 0u) << vx::WideToUtf8(spare);
  EXPECT_GT(spare.size(), 7u);
  // The reason is the one the command line was told.
  EXPECT_NE(Transcript().find(spare.substr(7)), std::wstring::npos) << vx::WideToUtf8(Transcript());

  // A layout that is not there is a failed sheet too.
  record.layoutId = OdDbObjectId();
  record.layoutName = L"No Such Layout";
  record.plotCfgName = kPdf;
  ASSERT_NE(PlotRecordWithEngine(*FindPlotHost(), record, 1, true, PlotFile("none.pdf").c_str()), eOk);
  ASSERT_EQ(Store().ErrorJobs().size(), 2u);
  const PlotSheetRecord& missing = Store().ErrorJobs().back().sheets.front();
  EXPECT_EQ(W(missing.spare), L"Error: The layout \"No Such Layout\" is not in the drawing.");
  EXPECT_EQ(W(missing.plotFilePath), PlotFile("none.pdf"));
}

TEST_F(JobReportPlotsTest, WithoutTheJobLogThePlotIsUnchanged) {
  FindPlotHost()->removeService(VxPlotTipService::kName);
  const PlotLayoutEx record = Record(L"Plan A3");
  EXPECT_EQ(PlotRecordWithEngine(*FindPlotHost(), record, 1, true, PlotFile("alone.pdf").c_str()), eOk);
  EXPECT_EQ(RunIdle(), 0);
}

}  // namespace
