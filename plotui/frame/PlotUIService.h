#pragma once
// "MivoPlotUIService": the module's user-interface service. The host reaches
// every plotting command through Execute; the other operations set the Plot
// dialog's mode and the layouts that seed the next Publish dialog, hand over
// the record of the last Plot dialog OK and a plotter configuration changed
// for the current plot only, and offer three small bits of plot UI.
#include "frame/PlotLayout.h"
#include "host/plot_ui_service.h"

class VxPlotUIServiceImp : public VxPlotUIService {
 public:
  VxPlotUIServiceImp() = default;
  ~VxPlotUIServiceImp() override;

  void Initialize() override {}
  void SetPlotDialogMode(int mode) override { m_nDialogMode = mode; }
  // Runs command `command` with the module's resource library current;
  // -1 for a number that names no command.
  int Execute(int command) override;
  void GetLastPlotSettings(PlotLayoutEx* out) override;
  // A copy of the held configuration into `out`; without `keep` the held one
  // is released afterwards. False when nothing is held, `out` is null or the
  // copy fails (the held one then stays).
  bool GetPC3File(PC3File* out, bool keep) override;
  // Holds a copy of `config` in place of any held before; false, and nothing
  // held, when `config` is null or cannot be copied.
  bool SetPC3File(const PC3File* config) override;
  void SetLayoutNames(const OdArray<OdString>& names) override { m_layoutNames = names; }
  void OnServiceRegistered(const wchar_t* name) override;
  void SetOwnerWindow(VxOwnerWindowTarget* target) override;
  bool GetBackgroundPlotOptions(bool* background, bool* stamp, bool* saveToLayout) override;
  OdString BrowsePlotFile(const OdString& layoutName, const OdString& extension) override;
  bool CheckUnreconciledLayers() override;

  // For the commands: the Plot dialog's mode, the held record (replaced by the
  // next Plot dialog OK) and the layout names that the next Publish dialog
  // takes over.
  int DialogMode() const { return m_nDialogMode; }
  const PlotLayoutEx* LastPlot() const { return m_pLastPlot; }
  void KeepLastPlot(const PlotLayoutEx& record);
  bool HasPC3File() const { return m_bPC3FileKept; }
  OdArray<OdString> TakeLayoutNames();

 private:
  void ReleaseHeldConfig();

  PlotLayoutEx* m_pLastPlot = nullptr;
  PC3File* m_pPC3File = nullptr;
  bool m_bPC3FileKept = false;
  OdArray<OdString> m_layoutNames;
  int m_nDialogMode = 0;
};
