// Focus, activation and capture.
#include "window_focus.h"

#include "win32/error.h"
#include "win32/input.h"
#include "win32/threads.h"
#include "win32/ui_errors.h"
#include "win32/window_pos.h"
#include "window_state.h"

using namespace vx::win32::detail;

namespace vx::win32::detail {

// The new focus is stored before any message goes out, so a WM_KILLFOCUS handler that asks for the
// focus already sees the new window. Messages are sent between locked sections, not inside them.
// Setting the window that already has the focus does nothing and sends nothing.
void MoveFocus(DWORD thread, HWND newFocus) {
  HWND old;
  {
    Lock lock(St().mutex);
    ThreadQueue* q = QueueOf(thread);
    if (q == nullptr || q->focus == newFocus) return;
    old = q->focus;
    q->focus = newFocus;
  }
  if (old != nullptr && IsWindow(old)) SendMessageW(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(newFocus), 0);
  // The WM_KILLFOCUS handler may have moved the focus again. Then WM_SETFOCUS is skipped, since
  // the window no longer has it.
  bool still;
  {
    Lock lock(St().mutex);
    ThreadQueue* q = QueueOf(thread);
    still = q != nullptr && q->focus == newFocus;
  }
  if (newFocus != nullptr && still) SendMessageW(newFocus, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
}

// The check runs under the lock, but MoveFocus sends messages and so is called after the lock's
// scope ends.
void ClearFocusWithin(HWND window) {
  DWORD thread = 0;
  {
    Lock lock(St().mutex);
    Window* w = Find(window);
    if (w == nullptr) return;
    ThreadQueue* q = QueueOf(w->thread);
    if (q == nullptr || q->focus == nullptr || (q->focus != window && !IsDescendant(w, q->focus))) return;
    thread = w->thread;
  }
  MoveFocus(thread, nullptr);
}

// Takes capture, focus and activation away from a window and its subtree. All the facts are
// gathered in one locked section first, because the calls that follow run handlers that can change
// them.
void ReleaseInputFrom(HWND window, bool) {
  DWORD thread;
  bool top, captureIn, focusIn, activeIs;
  HWND parent, owner;
  {
    Lock lock(St().mutex);
    State& s = St();
    Window* w = Find(window);
    if (w == nullptr) return;
    thread = w->thread;
    top = IsTopLevel(w);
    parent = w->parent;
    owner = w->owner;
    captureIn = s.capture != nullptr && (s.capture == window || IsDescendant(w, s.capture));
    ThreadQueue* q = QueueOf(thread);
    focusIn = q != nullptr && q->focus != nullptr && (q->focus == window || IsDescendant(w, q->focus));
    activeIs = q != nullptr && q->active == window;
  }
  if (captureIn) ReleaseCapture();
  // Comes before the activation change. Activating the owner can give it the focus, and clearing
  // the focus afterwards would take that away again. A child passes the focus to its parent; a
  // top-level window leaves none.
  if (focusIn) MoveFocus(thread, top ? nullptr : parent);
  if (activeIs) {
    HWND next = nullptr;
    // The owner becomes active next only if the user could work with it, that is, if it is visible
    // and enabled.
    if (owner != nullptr && IsWindowVisible(owner) && IsWindowEnabled(owner)) next = owner;
    if (thread == GetCurrentThreadId()) {
      SetActiveWindow(next);
    } else {
      // SetActiveWindow works on the calling thread's queue, so for a window of another thread
      // only the records are cleared and no activation messages are sent.
      Lock lock(St().mutex);
      if (ThreadQueue* q = QueueOf(thread)) q->active = nullptr;
      if (St().foreground == window) St().foreground = nullptr;
    }
  }
}

}  // namespace vx::win32::detail

// Null comes back both on failure and when no window was active before, so the result alone does
// not tell a caller whether it worked.
HWND SetActiveWindow(HWND window) {
  HWND old;
  DWORD me = GetCurrentThreadId();
  {
    Lock lock(St().mutex);
    if (window != nullptr) {
      // A child stands for its top-level window, which is the one that gets activated.
      window = RootOf(window);
      Window* w = FindOrFail(window);
      if (w == nullptr) return nullptr;
      if (w->thread != me || (w->style & WS_DISABLED)) return nullptr;
      // Raising, the activation order and the foreground are updated even if the window is already
      // active; the early return below skips only the messages.
      ReorderLocked(*w, HWND_TOP);
      w->activatedOrder = ++St().activationCounter;
      St().foreground = window;
    }
    ThreadQueue& q = CurrentQueue();
    old = q.active;
    if (old == window) return old;
    // Stored before the messages, so a handler that calls SetFocus on the new window does not
    // start a second activation.
    q.active = window;
    if (window == nullptr && St().foreground == old) St().foreground = nullptr;
  }
  // The old window hears of its loss before the new one hears of its gain. The IsWindow test
  // covers a window destroyed in the meantime.
  if (old != nullptr && IsWindow(old)) {
    SendMessageW(old, WM_NCACTIVATE, FALSE, 0);
    SendMessageW(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(window));
  }
  if (window != nullptr) {
    SendMessageW(window, WM_NCACTIVATE, TRUE, 0);
    SendMessageW(window, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), reinterpret_cast<LPARAM>(old));
  }
  // A focus left in the window that lost activation goes away.
  HWND focus = GetFocus();
  if (focus != nullptr && old != nullptr && IsWindow(old) && (focus == old || IsChild(old, focus)))
    MoveFocus(me, nullptr);
  return old;
}

HWND GetActiveWindow() {
  Lock lock(St().mutex);
  return CurrentQueue().active;
}

HWND GetForegroundWindow() {
  Lock lock(St().mutex);
  return St().foreground;
}

BOOL SetForegroundWindow(HWND window) {
  DWORD thread = GetWindowThreadProcessId(window, nullptr);
  if (thread == 0) return FALSE;
  // A null result can also mean that nothing was active before, so success is confirmed by
  // comparing the active window.
  if (thread == GetCurrentThreadId()) return SetActiveWindow(window) != nullptr || GetActiveWindow() == RootOf(window);
  Lock lock(St().mutex);
  HWND root = RootOf(window);
  // For another thread's window only the records change; no activation messages are sent from
  // here.
  if (ThreadQueue* q = QueueOf(thread)) q->active = root;
  St().foreground = root;
  return TRUE;
}

HWND SetFocus(HWND window) {
  DWORD me = GetCurrentThreadId();
  HWND old, root;
  bool activate;
  {
    Lock lock(St().mutex);
    ThreadQueue& q = CurrentQueue();
    old = q.focus;
    if (window == nullptr) {
      // MoveFocus sends messages and must run without the lock.
      lock.unlock();
      MoveFocus(me, nullptr);
      return old;
    }
    Window* w = FindOrFail(window);
    if (w == nullptr) return nullptr;
    if (w->thread != me || !EnabledChain(w)) return nullptr;
    if (old == window) return old;
    root = RootOf(window);
    activate = q.active != root;
  }
  // Activation comes first, because the default WM_ACTIVATE handling puts the focus on the
  // top-level window; the move below then takes it to the requested one.
  if (activate) SetActiveWindow(root);
  // Activation handlers may have destroyed the window.
  if (IsWindow(window)) MoveFocus(me, window);
  return old;
}

HWND GetFocus() {
  Lock lock(St().mutex);
  return CurrentQueue().focus;
}

HWND SetCapture(HWND window) {
  HWND old;
  {
    Lock lock(St().mutex);
    if (Find(window) == nullptr) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return nullptr;
    }
    old = St().capture;
    // There is a single capture in the shared state, not one for each thread's queue, so setting
    // it replaces a capture held by any other window.
    St().capture = window;
  }
  if (old != nullptr && old != window && IsWindow(old))
    SendMessageW(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window));
  return old;
}

BOOL ReleaseCapture() {
  HWND old;
  {
    Lock lock(St().mutex);
    old = St().capture;
    // Cleared before WM_CAPTURECHANGED is sent, so a handler that calls GetCapture no longer sees
    // the old window.
    St().capture = nullptr;
  }
  if (old != nullptr && IsWindow(old)) SendMessageW(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() {
  Lock lock(St().mutex);
  return St().capture;
}
