// Pop-up menus: TrackPopupMenu asks the user layer's chooser what the
// person picks.
#include "menu_store.h"
#include "win32/error.h"
#include "win32/message_queue.h"
#include "win32/ui_errors.h"
#include "win32/window.h"

namespace vx::win32 {

void SetPopupMenuChooser(PopupMenuChooser chooser) {
  std::lock_guard<std::recursive_mutex> lock(controls::Menus().mutex);
  controls::Menus().chooser = std::move(chooser);
}

}  // namespace vx::win32

namespace {

// Only an enabled command of the menu can be picked.
bool Pickable(HMENU menu, UINT id) {
  using namespace vx::win32::controls;
  std::lock_guard<std::recursive_mutex> lock(Menus().mutex);
  Menu* owner = nullptr;
  size_t index = 0;
  if (id == 0 || !FindItem(menu, id, false, owner, index)) return false;
  const MenuItem& item = owner->items[index];
  return !item.IsPopup() && !item.IsSeparator() && !(item.state & (MF_GRAYED | MF_DISABLED));
}

}  // namespace

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, LPTPMPARAMS) {
  using namespace vx::win32::controls;
  if (!IsMenu(menu)) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
  }
  if (!IsWindow(owner)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  bool notify = !(flags & TPM_NONOTIFY);
  if (notify) {
    SendMessageW(owner, WM_ENTERMENULOOP, TRUE, 0);
    SendMessageW(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, FALSE));
  }
  vx::win32::PopupMenuChooser chooser;
  {
    std::lock_guard<std::recursive_mutex> lock(Menus().mutex);
    chooser = Menus().chooser;
  }
  UINT picked = chooser ? chooser(menu, POINT{x, y}) : 0;
  if (!Pickable(menu, picked)) picked = 0;
  if (notify && IsWindow(owner)) {
    SendMessageW(owner, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    SendMessageW(owner, WM_EXITMENULOOP, TRUE, 0);
  }
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(picked);
  if (picked == 0) return FALSE;
  // Windows posts the command once the menu has closed.
  if (notify) PostMessageW(owner, WM_COMMAND, MAKEWPARAM(picked, 0), 0);
  return TRUE;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  return TrackPopupMenuEx(menu, flags, x, y, owner, nullptr);
}
