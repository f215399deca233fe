/*
 * Registers a job log with the plot host and fixes the login name and clock for each test.
 * Teardown takes them away again before the base fixture goes, and allows for a host that no
 * longer exists.
 */
#include "JobReportFixture.h"

#include "frame/HostServices.h"
#include "host/plot_mivo_service.h"
#include "host/system.h"
#include "win32/system_info.h"

namespace vx::test {

void JobReportTest::SetUp() {
  PlotDialogTest::SetUp();
  vx::win32::SetUserNameForTests(std::wstring(kUser));
  // The third field is the weekday, 6 for Saturday, and the fourth the day of the month. The whole
  // must agree with kTime.
  vx::win32::SetLocalTimeForTests(SYSTEMTIME{2026, 3, 6, 14, 9, 26, 53, 0});
  log = OdSmartPtr<VxPlotTipServiceImp>(new VxPlotTipServiceImp, kOdRxObjAttach);
  FindPlotHost()->addService(VxPlotTipService::kName, log.get());
}

void JobReportTest::TearDown() {
  if (MivoPlotHost* host = FindPlotHost()) host->removeService(VxPlotTipService::kName);
  log = nullptr;
  vx::win32::SetUserNameForTests(std::nullopt);
  vx::win32::SetLocalTimeForTests(std::nullopt);
  PlotDialogTest::TearDown();
}

int JobReportTest::RunIdle() { return CQnSystem::instance()->idleQueue()->runPending(); }

PlotLayoutEx JobReportTest::Record(const wchar_t* layout) const {
  PlotLayoutEx record;
  EXPECT_EQ(GetPlotMivoService()->getLayoutPlotLayout(LayoutId(layout), record, true), eOk);
  return record;
}

}  // namespace vx::test
