// Installs the standard controls as system classes when the library loads
// (they survive ResetWindowSystem), and resets the process-wide state.
#include "registration.h"

#include "win32/controls/clipboard.h"
#include "win32/controls/common.h"

namespace vx::win32::controls {
namespace {

void RegisterAll() {
  RegisterButton();
  RegisterStatic();
  RegisterEdit();
  RegisterListBox();
  RegisterComboBox();
  RegisterScrollBar();
  RegisterHeader();
  RegisterListView();
  RegisterTreeView();
  RegisterTab();
  RegisterUpDown();
  RegisterTrackbar();
  RegisterProgress();
  RegisterTooltip();
}

struct Installer {
  Installer() { AddSystemClasses(&RegisterAll); }
};
const Installer installer;

}  // namespace
}  // namespace vx::win32::controls

namespace vx::win32 {

void ResetControls() {
  ResetClipboard();
  controls::DestroyAllMenus();
  DestroyAllImageLists();
  controls::ResetTooltips();
}

}  // namespace vx::win32

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
  if (init == nullptr || init->dwSize != sizeof(INITCOMMONCONTROLSEX)) return FALSE;
  return TRUE;
}

void InitCommonControls() {}
