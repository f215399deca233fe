#pragma once
// The plotter configuration editor and the Add-Plotter wizard, as the page
// setup dialogs call them. The plotter configuration subsystem is not part of
// this build: until it is, each tells the user so and ends as cancelled.
// Tests put their own editor or wizard in place through the hooks below.
#include <functional>

#include "vplt/PC3File.h"
#include "win32/types.h"

// The editor of one plotter configuration, shown modally. It edits its own
// copy of the configuration; on IDOK the copy is written back into the given
// configuration. Saved() tells whether the user wrote the configuration to
// its .pc3 file while the editor was open (the caller then asks the host to
// read that file again). On cancel the given configuration is unchanged.
class CVxPlotDeviceAttributeDlg {
 public:
  explicit CVxPlotDeviceAttributeDlg(PC3File* config);
  virtual ~CVxPlotDeviceAttributeDlg();
  CVxPlotDeviceAttributeDlg(const CVxPlotDeviceAttributeDlg&) = delete;
  CVxPlotDeviceAttributeDlg& operator=(const CVxPlotDeviceAttributeDlg&) = delete;

  // True when opened from the Plot dialog: changes may then apply to the
  // current plot only.
  void SetCurrentPlotOnly(bool currentPlotOnly) { m_bCurrentPlotOnly = currentPlotOnly; }
  bool CurrentPlotOnly() const { return m_bCurrentPlotOnly; }

  virtual INT_PTR DoModal();
  bool Saved() const { return m_bSaved; }

  // What the editor's pages work on, and its Save action: writes the copy to
  // the configuration's .pc3 file; false, and not saved, when that fails.
  PC3File& EditedConfig() { return m_edited; }
  bool SaveToFile();

 private:
  PC3File* m_config;
  PC3File m_edited;
  bool m_bCurrentPlotOnly = false;
  bool m_bSaved = false;
};

// Runs the Add-Plotter wizard modally; 5100 in every case (the caller lists
// the configurations again afterwards).
int RunAddPlotterWizard();

namespace plotter {

// Stand in for what the person does in the editor (its result ends DoModal)
// and in the wizard; an empty function restores the built-in behaviour.
using EditorHook = std::function<INT_PTR(CVxPlotDeviceAttributeDlg& editor)>;
using WizardHook = std::function<void()>;
void SetEditorHook(EditorHook hook);
void SetWizardHook(WizardHook hook);

}  // namespace plotter
