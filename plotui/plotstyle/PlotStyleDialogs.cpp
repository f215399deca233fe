// The editor and wizard of plot style tables: the hooks tests set, else the
// notice that this build has neither.
#include "plotstyle/PlotStyleDialogs.h"

#include <utility>

#include "frame/UnavailableNotice.h"
#include "host/message_box.h"

namespace {

// The hook is a function-local static, built on first use, so a setter may run during another
// file's static initialisation.
plotstyle::EditorHook& EditorOverride() {
  static plotstyle::EditorHook hook;
  return hook;
}

plotstyle::WizardHook& WizardOverride() {
  static plotstyle::WizardHook hook;
  return hook;
}

}  // namespace

namespace plotstyle {

void SetEditorHook(EditorHook hook) { EditorOverride() = std::move(hook); }
void SetWizardHook(WizardHook hook) { WizardOverride() = std::move(hook); }

}  // namespace plotstyle

VxPlotStyleMainDialog::VxPlotStyleMainDialog(const wchar_t* tablePath)
    : m_strTablePath(tablePath ? tablePath : L"") {}

INT_PTR VxPlotStyleMainDialog::DoModal() {
  // An empty std::function tests false and falls through to the notice. A set hook decides the
  // result alone, so its IDOK reaches the caller unchanged.
  if (const plotstyle::EditorHook& hook = EditorOverride()) return hook(m_strTablePath);
  TellNotAvailable(207820, L"The plot style table editor is not available in this build.");
  return IDCANCEL;
}

bool RunAddPlotStyleTableWizard(CString& tableName, const wchar_t* folder) {
  // A null folder becomes an empty string, so a hook need not test for null. Without a hook,
  // tableName keeps the caller's value.
  if (const plotstyle::WizardHook& hook = WizardOverride()) return hook(tableName, folder ? folder : L"");
  TellNotAvailable(207821, L"The Add Plot Style Table wizard is not available in this build.");
  return false;
}
