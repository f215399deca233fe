// Visibility, enabled state, minimized and maximized windows.
#include "win32/colors.h"
#include "win32/error.h"
#include "win32/input.h"
#include "win32/threads.h"
#include "win32/ui_errors.h"
#include "win32/window_pos.h"
#include "window_focus.h"
#include "window_state.h"

using namespace vx::win32::detail;

// Changes whether a window is shown, enabled, minimized or maximized, and reports it, with the
// state held as bits in the window's style. ShowWindow sets the minimize and maximize bits itself
// but leaves WS_VISIBLE and the rectangle to SetWindowPos. St().mutex guards the style and is
// released before messages go out, so the window is looked up again afterwards.
BOOL ShowWindow(HWND window, int command) {
  bool wasVisible, topLevel;
  RECT maximized{};
  {
    Lock lock(St().mutex);
    Window* w = Find(window);
    if (w == nullptr || window == St().desktop) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    wasVisible = (w->style & WS_VISIBLE) != 0;
    topLevel = IsTopLevel(w);
    switch (command) {
      case SW_MINIMIZE:
      case SW_SHOWMINIMIZED:
      case SW_SHOWMINNOACTIVE:
      case SW_FORCEMINIMIZE:
        w->style = (w->style | WS_MINIMIZE) & ~static_cast<DWORD>(WS_MAXIMIZE);
        break;
      case SW_SHOWMAXIMIZED:
        w->style = (w->style | WS_MAXIMIZE) & ~static_cast<DWORD>(WS_MINIMIZE);
        if (topLevel) {
          // Starts at (0,0), so right and bottom can be passed on as width and height further
          // down.
          maximized = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) - 40};
        } else if (Window* p = Find(w->parent)) {
          maximized = RECT{0, 0, p->client.right - p->client.left, p->client.bottom - p->client.top};
        }
        break;
      case SW_SHOWNORMAL:
      case SW_RESTORE:
        w->style &= ~static_cast<DWORD>(WS_MINIMIZE | WS_MAXIMIZE);
        break;
    }
  }
  if (command == SW_HIDE) {
    // Already hidden: no messages are sent, and FALSE reports that the window was not visible
    // before.
    if (!wasVisible) return FALSE;
    SendMessageW(window, WM_SHOWWINDOW, FALSE, 0);
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
  }
  // Child windows and the commands that show without activating leave the active window alone.
  bool activate = topLevel && command != SW_SHOWNA && command != SW_SHOWNOACTIVATE &&
                  command != SW_SHOWMINNOACTIVE && command != SW_MINIMIZE && command != SW_FORCEMINIMIZE;
  if (command == SW_SHOWMAXIMIZED)
    SetWindowPos(window, nullptr, maximized.left, maximized.top, maximized.right, maximized.bottom,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  if (!wasVisible) {
    SendMessageW(window, WM_SHOWWINDOW, TRUE, 0);
    // Activation is left to SetWindowPos, which does it once the window is visible.
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | (activate ? 0u : SWP_NOACTIVATE));
  } else if (activate && GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
    // A window that was visible already skips the call above, so it has to be activated here.
    SetActiveWindow(window);
  }
  return wasVisible;
}

BOOL IsWindowVisible(HWND window) {
  Lock lock(St().mutex);
  Window* w = Find(window);
  return w != nullptr && VisibleChain(w);
}

BOOL EnableWindow(HWND window, BOOL enable) {
  bool wasDisabled;
  {
    Lock lock(St().mutex);
    Window* w = FindOrFail(window);
    if (w == nullptr) return FALSE;
    wasDisabled = (w->style & WS_DISABLED) != 0;
    // No change, so no messages: enabling an enabled window compares false with false and returns
    // FALSE.
    if (wasDisabled == !enable) return wasDisabled;
  }
  if (!enable) {
    // Sent while the window is still enabled, so it can end a drag or other mode before the bit is
    // set.
    SendMessageW(window, WM_CANCELMODE, 0, 0);
    {
      Lock lock(St().mutex);
      // Looked up again, since the WM_CANCELMODE handler may have destroyed the window.
      if (Window* w = Find(window)) w->style |= WS_DISABLED;
    }
    ClearFocusWithin(window);
  } else {
    Lock lock(St().mutex);
    if (Window* w = Find(window)) w->style &= ~static_cast<DWORD>(WS_DISABLED);
  }
  // Sent after the bit has changed, so a handler that calls IsWindowEnabled sees the new state.
  SendMessageW(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

// Looks at the window's own bit; a disabled parent does not count.
BOOL IsWindowEnabled(HWND window) {
  Lock lock(St().mutex);
  Window* w = Find(window);
  return w != nullptr && !(w->style & WS_DISABLED);
}

BOOL IsIconic(HWND window) {
  Lock lock(St().mutex);
  Window* w = Find(window);
  return w != nullptr && (w->style & WS_MINIMIZE);
}

BOOL IsZoomed(HWND window) {
  Lock lock(St().mutex);
  Window* w = Find(window);
  return w != nullptr && (w->style & WS_MAXIMIZE);
}
