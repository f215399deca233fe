// The robot's mouse and keyboard.
#include "person.h"

#include "win32/colors.h"
#include "win32/controls/scrollbar.h"
#include "win32/dialog_nav.h"
#include "win32/timers.h"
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

void ClickScreen(POINT screen, MouseButton button, bool doubleClick) {
  if (IsTestClock()) AdvanceClock(GetDoubleClickTime() + 1);
  if (doubleClick)
    DoubleClick(button, screen);
  else
    Click(button, screen);
}

bool ClickAt(HWND window, POINT client, MouseButton button, bool doubleClick, Modifiers modifiers) {
  if (!Reachable(window, client)) return false;
  POINT screen = client;
  ClientToScreen(window, &screen);
  if (modifiers.shift) KeyDown(VK_SHIFT);
  if (modifiers.control) KeyDown(VK_CONTROL);
  ClickScreen(screen, button, doubleClick);
  if (modifiers.control) KeyUp(VK_CONTROL);
  if (modifiers.shift) KeyUp(VK_SHIFT);
  return true;
}

POINT ClientCentre(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

bool ScrollUntil(HWND window, int bar, const std::function<int()>& direction) {
  for (int guard = 0; guard < 10000; ++guard) {
    int way = direction();
    if (way == 0) return true;
    RECT r = ScrollBarRect(window, bar);
    if (IsRectEmpty(&r)) return false;
    SCROLLINFO before{sizeof(before), SIF_POS, 0, 0, 0, 0, 0};
    GetScrollInfo(window, bar, &before);
    int arrow = (bar == SB_VERT ? GetSystemMetrics(SM_CYVSCROLL) : GetSystemMetrics(SM_CXHSCROLL)) / 2;
    POINT at = bar == SB_VERT ? POINT{(r.left + r.right) / 2, way < 0 ? r.top + arrow : r.bottom - arrow}
                              : POINT{way < 0 ? r.left + arrow : r.right - arrow, (r.top + r.bottom) / 2};
    ClickScreen(at);
    SCROLLINFO after{sizeof(after), SIF_POS, 0, 0, 0, 0, 0};
    GetScrollInfo(window, bar, &after);
    if (after.nPos == before.nPos) return false;
  }
  return false;
}

void PressKey(int virtualKey, Modifiers modifiers) { KeyPress(virtualKey, modifiers.shift, modifiers.control, false); }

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
