// Installs the standard controls as system classes, at load and after every
// reset of the window system.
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
  // RegisterComboBox();
  RegisterScrollBar();
  // RegisterHeader();
  // RegisterListView();
  // RegisterTreeView();
  // RegisterTab();
  // RegisterUpDown();
  // RegisterTrackbar();
  // RegisterProgress();
  // RegisterTooltip();
}

struct Installer {
  Installer() { AddSystemClasses(&RegisterAll); }
};
const Installer installer;

}  // namespace
}  // namespace vx::win32::controls

namespace vx::win32 {

void ResetControls() { ResetClipboard(); }

}  // namespace vx::win32

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
  if (init == nullptr || init->dwSize != sizeof(INITCOMMONCONTROLSEX)) return FALSE;
  return TRUE;
}

void InitCommonControls() {}
