#pragma once
// The job report on the Plot dialog fixture: the job log registered with the
// host as start-up registers it (so the plot engine finds it), a fixed login
// name and clock, and the host's idle queue run by hand as the host runs it
// between commands.
#include <string>
#include <vector>

#include "PlotDlgFixture.h"
#include "plot/PlotPrintBubbleItem.h"
#include "plot/PlotTipBubbleDlg.h"
#include "plot/PlotTipService.h"

namespace vx::test {

class JobReportTest : public PlotDialogTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs what the host left for idle time; how many callbacks ran.
  int RunIdle();
  // The job store (the tray item is made on first use).
  VxPlotTipBubbleDlg& Store() { return GetPlotPrintBubbleItem()->DetailsDialog(); }
  // A record of the fixture drawing's layout as the engine describes it.
  PlotLayoutEx Record(const wchar_t* layout) const;

  OdSmartPtr<VxPlotTipServiceImp> log;
  static constexpr const wchar_t* kUser = L"drafter";
  static constexpr const wchar_t* kTime = L"2026-03-14 09:26:53";
};

inline vx::user::DialogScript DetailsScript() { return vx::user::DialogScript::ForTemplate(jobreport::kTemplate); }

}  // namespace vx::test
