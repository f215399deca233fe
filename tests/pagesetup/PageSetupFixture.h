#pragma once
// The Page Setup dialog on a fixture drawing, with the host started, the
// module's resources and a scripted user. A test opens the drawing, makes a
// layout current, builds a PageSetupProbe on it and runs it with a dialog
// script; the probe shows the dialog's working state to the test.
#include <functional>
#include <functional>
#include <string>

#include "ModuleFixture.h"
#include "pagesetup/PageSetupDlg.h"
#include "sdk/DbDatabase.h"
#include "user/dialog_script.h"

namespace vx::test {

// The dialog with its state open to tests.
class PageSetupProbe : public CVxPlotPageSetupDlg {
 public:
  explicit PageSetupProbe(UINT templateId = pagesetup::kPageSetupTemplate, CWnd* parent = nullptr)
      : CVxPlotPageSetupDlg(templateId, parent) {}

  PlotLayoutEx& record() { return m_plotLayout; }
  PlotLayoutEx& pageSetupRecord() { return m_pageSetupLayout; }
  PlotLayoutEx& layoutRecord() { return m_layoutLayout; }
  PC3File& config() { return m_pc3File; }
  OdArray<Papersize*>& papers() { return m_papers; }
  OdArray<PlotConfigEntry*>& configs() { return m_plotConfigs; }
  OdArray<StandardPlotScale>& stdScales() { return m_stdScales; }
  Papersize& lastPaper() { return m_lastPaper; }
  bool busy() const { return m_bBusy; }
  bool cancelled() const { return m_bCancelled; }
  int lastAreaIndex() const { return m_nLastAreaIndex; }
  uint32_t displayedDpi() const { return m_nDisplayedDpi; }
  const OdString& missingStyleTable() const { return m_strMissingStyleTable; }
  const OdString& prevStyleTable() const { return m_strPrevStyleTable; }
  const OdString& visualStyleName() const { return m_strVisualStyleName; }
  CPaperPreviewControl& preview() { return m_paperPreview; }
  CVxUiCmdToolTipCtrl& toolTip() { return m_toolTip; }
  CVxUiPlotStyleTablesComboBox& styleTableList() { return m_cbPlotStyleTable; }

  using CVxPlotPageSetupDlg::ApplyPcpSettings;
  using CVxPlotPageSetupDlg::ComparePlotSettings;
  using CVxPlotPageSetupDlg::FindRecordPaper;
  using CVxPlotPageSetupDlg::GetDeviceMaxDpi;
  using CVxPlotPageSetupDlg::PickPlotWindow;
  using CVxPlotPageSetupDlg::UpdateControls;

  // Device lists and kinds the engine cannot give (a name listed twice, a
  // system printer driver): set, they replace the dialog's own.
  std::function<void(OdArray<PlotConfigEntry*>& out, bool refresh)> configList;
  std::function<int(int kind)> deviceKind;
  void LoadPlotConfigs(OdArray<PlotConfigEntry*>& out, bool refresh) override {
    if (configList) configList(out, refresh);
    else CVxPlotPageSetupDlg::LoadPlotConfigs(out, refresh);
  }
  int GetDeviceKind() const override {
    const int kind = CVxPlotPageSetupDlg::GetDeviceKind();
    return deviceKind ? deviceKind(kind) : kind;
  }
};

class PageSetupTest : public ModuleTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A copy of the fixture drawing in the test's folder, opened and current.
  OdDbDatabase* OpenDrawing(const std::string& fixture = "layouts.dxf");
  // The drawing's layout of that name ("Model" for model space); null id when
  // there is none.
  OdDbObjectId LayoutId(const wchar_t* name) const;
  // Makes the layout current (TILEMODE follows).
  void SetCurrentLayout(const wchar_t* name);
  // The named page setup of that name.
  OdDbObjectId PageSetupId(const wchar_t* name) const;
  // What the drawing holds for a layout or page setup now.
  PlotLayoutEx StoredRecord(const OdDbObjectId& id) const;
  // Sets the dialog on the object (the current layout when null) and runs it
  // with the script; reports the user's failures and leftovers. `nested`
  // scripts the questions asked while the dialog is open (message boxes,
  // prompts, nested dialogs), which come after the dialog's expectation.
  INT_PTR RunDialog(PageSetupProbe& dialog, vx::user::DialogScript script, const OdDbObjectId* id = nullptr,
                    const wchar_t* pageSetupName = nullptr, const std::function<void()>& nested = {});
  // The same for a dialog already given its settings.
  INT_PTR RunPrepared(PageSetupProbe& dialog, vx::user::DialogScript script, const std::function<void()>& nested = {});

  OdDbDatabase* db = nullptr;
};

}  // namespace vx::test
