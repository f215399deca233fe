#pragma once
// The plot style table editor and the Add-Plot-Style-Table wizard, as the
// page setup dialogs call them. The plot style table subsystem is not part of
// this build: until it is, each tells the user so and ends as cancelled.
// Tests put their own editor or wizard in place through the hooks below.
#include <functional>

#include "mfc/cstring.h"
#include "win32/types.h"

// The editor of one .ctb or .stb file, shown modally; it loads the table
// itself. IDOK means the user accepted the editor (the caller then lists the
// tables again).
class VxPlotStyleMainDialog {
 public:
  explicit VxPlotStyleMainDialog(const wchar_t* tablePath);
  virtual ~VxPlotStyleMainDialog() = default;
  VxPlotStyleMainDialog(const VxPlotStyleMainDialog&) = delete;
  VxPlotStyleMainDialog& operator=(const VxPlotStyleMainDialog&) = delete;

  virtual INT_PTR DoModal();
  const CString& TablePath() const { return m_strTablePath; }

 private:
  CString m_strTablePath;
};

// Runs the wizard for the plot style folder. False when it was cancelled.
// When its last page asks to use the new table, tableName becomes the new
// table's file name; otherwise it keeps the caller's value.
bool RunAddPlotStyleTableWizard(CString& tableName, const wchar_t* folder);

namespace plotstyle {

// Stand in for the editor's DoModal (given the table path) and for the
// wizard; an empty function restores the built-in behaviour.
using EditorHook = std::function<INT_PTR(const wchar_t* tablePath)>;
using WizardHook = std::function<bool(CString& tableName, const wchar_t* folder)>;
void SetEditorHook(EditorHook hook);
void SetWizardHook(WizardHook hook);

}  // namespace plotstyle
