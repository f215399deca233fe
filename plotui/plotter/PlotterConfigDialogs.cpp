// The plotter configuration editor and the Add-Plotter wizard: the hooks tests
// set, else the notice that this build has neither.
#include "plotter/PlotterConfigDialogs.h"

#include <utility>

#include "frame/UnavailableNotice.h"
#include "host/message_box.h"
#include "host/result_codes.h"

namespace {

plotter::EditorHook& EditorOverride() {
  static plotter::EditorHook hook;
  return hook;
}

plotter::WizardHook& WizardOverride() {
  static plotter::WizardHook hook;
  return hook;
}

}  // namespace

namespace plotter {

void SetEditorHook(EditorHook hook) { EditorOverride() = std::move(hook); }
void SetWizardHook(WizardHook hook) { WizardOverride() = std::move(hook); }

}  // namespace plotter

// A null config is allowed: the copy then stays as PC3File constructs it, and nothing is written
// back. The pointer is kept but not owned, so config must outlive DoModal.
CVxPlotDeviceAttributeDlg::CVxPlotDeviceAttributeDlg(PC3File* config) : m_config(config) {
  if (m_config) m_edited.copyFrom(*m_config);
}

CVxPlotDeviceAttributeDlg::~CVxPlotDeviceAttributeDlg() { PC3File::freeDevmode(m_edited.m_pDevmode); }

bool CVxPlotDeviceAttributeDlg::SaveToFile() {
  const OdString path = m_edited.get_pc3_path();
  // An empty path fails before any write is tried. No failure clears m_bSaved, so after one good
  // save Saved() stays true even if a later one returns false.
  if (path.isEmpty() || !m_edited.savePC3(path)) return false;
  m_bSaved = true;
  return true;
}

INT_PTR CVxPlotDeviceAttributeDlg::DoModal() {
  INT_PTR result = IDCANCEL;
  if (const plotter::EditorHook& hook = EditorOverride()) {
    result = hook(*this);
  } else {
    TellNotAvailable(207822, L"The plotter configuration editor is not available in this build.");
  }
  // Only IDOK copies the edits back. Saving and then cancelling leaves the caller's configuration
  // as it was, although the .pc3 file has been written and Saved() is true.
  if (result == IDOK && m_config) m_config->copyFrom(m_edited);
  return result;
}

int RunAddPlotterWizard() {
  if (const plotter::WizardHook& hook = WizardOverride()) {
    hook();
  } else {
    TellNotAvailable(207823, L"The Add-Plotter wizard is not available in this build.");
  }
  return VXRT_NORM;
}
