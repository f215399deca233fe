// The robot's mouse and keyboard.
#include "person.h"

#include "win32/dialog_nav.h"
#include "win32/window.h"

namespace vx::win32::controls {

bool Reachable(HWND window, POINT client) {
  if (!IsWindowVisible(window) || !IsWindowEnabled(window)) return false;
  RECT r{};
  GetClientRect(window, &r);
  if (!PtInRect(&r, client)) return false;
  POINT screen = client;
  ClientToScreen(window, &screen);
  return WindowFromPoint(screen) == window;
}

bool ClickAt(HWND window, POINT client, MouseButton button, bool doubleClick, Modifiers modifiers) {
  if (!Reachable(window, client)) return false;
  POINT screen = client;
  ClientToScreen(window, &screen);
  if (modifiers.shift) KeyDown(VK_SHIFT);
  if (modifiers.control) KeyDown(VK_CONTROL);
  if (doubleClick)
    DoubleClick(button, screen);
  else
    Click(button, screen);
  if (modifiers.control) KeyUp(VK_CONTROL);
  if (modifiers.shift) KeyUp(VK_SHIFT);
  return true;
}

POINT ClientCentre(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void PressKey(int virtualKey, Modifiers modifiers) {
  KeyPress(virtualKey, modifiers.shift, modifiers.control, false);
}

HWND DialogOf(HWND window) {
  for (HWND w = GetParent(window); w != nullptr; w = GetParent(w)) {
    wchar_t name[16] = {};
    GetClassNameW(w, name, 16);
    if (std::wstring(name) == WC_DIALOG) return w;
    if (!(GetWindowLongPtrW(w, GWL_STYLE) & WS_CHILD)) break;
  }
  return nullptr;
}

}  // namespace vx::win32::controls
