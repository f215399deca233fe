#pragma once
// The Plot dialog on the page setup fixture drawing: a probe that shows the
// dialog's state to tests, a plotter with a printer port (the samples have
// file ports only), and the UI service's command 0 and 11 run as the host
// runs them.
#include <string>

#include "PageSetupFixture.h"
#include "plot/PlotDlg.h"

namespace vx::test {

inline std::wstring W(const OdString& text) { return text.c_str(); }
inline vx::user::DialogScript PlotScript() {
  return vx::user::DialogScript::ForTemplate(pagesetup::kPlotTemplate);
}

class PlotProbe : public CVxPlotDlg {
 public:
  PlotProbe() : CVxPlotDlg(nullptr) {}

  PlotLayoutEx& record() { return m_plotLayout; }
  PlotLayoutEx& layoutRecord() { return m_layoutLayout; }
  PlotLayoutEx& pageSetupRecord() { return m_pageSetupLayout; }
  bool collapsed() const { return m_bCollapsed != 0; }
  bool lastPlotListed() const { return m_bLastPlotListed != 0; }
  CVxUiCmdToolTipCtrl& toolTip() { return m_toolTip; }
  using CVxPlotDlg::PreTranslateMessage;
};

class PlotDialogTest : public PageSetupTest {
 protected:
  // Opens the fixture drawing on `layout` and adds the printer "Desk
  // Printer.pc3" (port LPT1:, not to a file).
  void SetUp() override;

  // Runs the dialog on the current layout.
  INT_PTR RunPlot(PlotProbe& dialog, vx::user::DialogScript script, const std::function<void()>& nested = {});
  // Runs the UI service's command with the script as the host would.
  int RunCommand(int number, vx::user::DialogScript script, const std::function<void()>& nested = {});
  // The record the UI service holds for the host; `held` false when none.
  PlotLayoutEx Collected(bool* held = nullptr);
  // A plot file path in the test's folder.
  std::wstring PlotFile(const std::string& name) const;

  static constexpr const wchar_t* kPrinter = L"Desk Printer.pc3";
  static constexpr const wchar_t* kPdf = L"DWG To PDF.pc3";
};

}  // namespace vx::test
