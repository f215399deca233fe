// Creating and destroying windows.
#include "win32/error.h"
#include "win32/threads.h"
#include "win32/ui_errors.h"
#include "win32/win_events.h"
#include "win32/window_pos.h"
#include "window_class.h"
#include "window_state.h"

using namespace vx::win32::detail;

namespace {

// Top-level windows keep WS_EX_TOPMOST ones above the rest; a new one goes
// to the top of its band.
void InsertTopLevel(Window& desktop, Window& window) {
  auto& list = desktop.children;
  // The list runs from top to bottom. With topmost T1 and T2 above A, a normal window N gives T1,
  // T2, N, A, while a topmost N goes before T1. The caller holds the lock.
  auto it = list.begin();
  if (!(window.exStyle & WS_EX_TOPMOST))
    while (it != list.end() && Find(*it) != nullptr && (Find(*it)->exStyle & WS_EX_TOPMOST)) ++it;
  list.insert(it, window.handle);
}

// Builds the window and links it in under the lock, but sends no messages; CreateWindowExW does
// that once the lock is free. On failure it sets the last error and returns null.
HWND MakeWindow(DWORD exStyle, LPCWSTR className, DWORD style, int x, int y, int width, int height, HWND parent,
                HMENU menu, HINSTANCE instance) {
  Lock lock(St().mutex);
  State& s = St();
  auto cls = FindClass(className);
  if (cls == nullptr) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  bool child = (style & WS_CHILD) != 0;
  // HWND_MESSAGE is a marker and not a window, so it must not be looked up.
  bool messageOnly = parent == HWND_MESSAGE;
  Window* parentWindow = messageOnly ? nullptr : Find(parent);
  // A child needs an existing parent. For other windows the parent argument names the owner and
  // may be null.
  if (child && parentWindow == nullptr) {
    SetLastError(parent == nullptr ? ERROR_TLW_WITH_WSCHILD : ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  if (!child && parent != nullptr && !messageOnly && parentWindow == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  // Called for its effect: the creating thread needs a queue.
  CurrentQueue();
  auto w = std::make_shared<Window>();
  w->handle = reinterpret_cast<HWND>(s.nextHandle);
  s.nextHandle += 4;
  w->cls = cls;
  w->thread = GetCurrentThreadId();
  // Neither child nor popup means an overlapped window, which gets a caption even if the caller
  // did not ask for one.
  if (!child && !(style & WS_POPUP)) style |= WS_CAPTION;
  if (!child) style |= WS_CLIPSIBLINGS;
  // The window starts hidden whatever the caller asked. CreateWindowExW shows it at the end, when
  // its procedure has accepted it.
  w->style = style & ~static_cast<DWORD>(WS_VISIBLE);
  w->exStyle = exStyle;
  w->instance = instance;
  w->proc = cls->proc;
  w->messageOnly = messageOnly;
  if (child) {
    // For a child, the menu argument carries its id.
    w->id = reinterpret_cast<LONG_PTR>(menu);
    w->parent = parent;
  } else {
    w->parent = s.desktop;
    w->owner = parentWindow != nullptr ? RootOf(parent) : nullptr;
    if (x == CW_USEDEFAULT) x = y = 0;
    // A default width replaces the height too: CW_USEDEFAULT by 100 gives 640 by 480. In the same
    // way a default x discards y.
    if (width == CW_USEDEFAULT) {
      width = 640;
      height = 480;
    }
  }
  // Only a child can still have the marker here; it must not get into the rectangle arithmetic.
  if (x == CW_USEDEFAULT) x = y = 0;
  if (width == CW_USEDEFAULT) width = height = 0;
  w->rect = RECT{x, y, x + width, y + height};
  // Holds until the answer to WM_NCCALCSIZE replaces it.
  w->client = w->rect;
  w->extra.assign(static_cast<size_t>(cls->wndExtra), 0);
  s.windows.emplace(w->handle, w);
  // A new child goes to the end of its parent's list. A message-only window is put in no list,
  // although its parent field names the desktop.
  if (child)
    parentWindow->children.push_back(w->handle);
  else if (!messageOnly)
    InsertTopLevel(*Find(s.desktop), *w);
  w->activatedOrder = ++s.activationCounter;
  ++cls->windows;
  return w->handle;
}

// The last step of destruction: WM_NCDESTROY and then the handle is gone.
void FinishWindow(HWND window) {
  // Sent without the lock and while the handle is still valid, so the procedure can use the window
  // one last time.
  SendMessageW(window, WM_NCDESTROY, 0, 0);
  Lock lock(St().mutex);
  ForgetWindow(window);
}

// Works from the parent down and finishes from the bottom up. For parent P with child C the order
// is WM_DESTROY to P, WM_DESTROY to C, WM_NCDESTROY to C, WM_NCDESTROY to P.
void DestroyTree(HWND window) {
  {
    Lock lock(St().mutex);
    // Set before any message goes out, so a DestroyWindow call from the window's own procedure
    // returns at once instead of starting over.
    if (Window* w = Find(window)) w->destroying = true;
  }
  NotifyWinEvent(EVENT_OBJECT_DESTROY, window, OBJID_WINDOW, CHILDID_SELF);
  SendMessageW(window, WM_DESTROY, 0, 0);
  // Takes one child per round and reads the list afresh, because the procedures called in between
  // can add or remove children.
  for (;;) {
    HWND child = nullptr;
    {
      Lock lock(St().mutex);
      Window* w = Find(window);
      if (w == nullptr) return;
      // Children already marked are being destroyed further up the call stack and must not be
      // entered again.
      for (HWND c : w->children)
        if (Window* cw = Find(c); cw != nullptr && !cw->destroying) {
          child = c;
          break;
        }
    }
    if (child == nullptr) break;
    DestroyTree(child);
  }
  FinishWindow(window);
}

}  // namespace

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  HWND window = MakeWindow(exStyle, className, style, x, y, width, height, parent, menu, instance);
  if (window == nullptr) return nullptr;
  RECT rect;
  {
    Lock lock(St().mutex);
    // Read back so that the creation structure reports the final numbers in place of
    // CW_USEDEFAULT.
    rect = Find(window)->rect;
  }
  CREATESTRUCTW cs{};
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menu;
  cs.hwndParent = parent;
  cs.x = rect.left;
  cs.y = rect.top;
  cs.cx = rect.right - rect.left;
  cs.cy = rect.bottom - rect.top;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = windowName;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;
  // A refusal here ends with WM_NCDESTROY alone. A refusal of WM_CREATE below goes through the
  // whole of DestroyWindow, so WM_DESTROY is sent as well. In both cases the procedure may have
  // destroyed the window already, hence the IsWindow tests.
  if (!SendMessageW(window, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    if (IsWindow(window)) FinishWindow(window);
    return nullptr;
  }
  RECT client = rect;
  SendMessageW(window, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&client));
  {
    Lock lock(St().mutex);
    if (Window* w = Find(window)) w->client = client;
  }
  if (SendMessageW(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    if (IsWindow(window)) DestroyWindow(window);
    return nullptr;
  }
  if (!IsWindow(window)) return nullptr;
  // Raised only after WM_CREATE was accepted, so hooks do not hear of the creation of a refused
  // window.
  NotifyWinEvent(EVENT_OBJECT_CREATE, window, OBJID_WINDOW, CHILDID_SELF);
  SendMessageW(window, WM_SIZE, SIZE_RESTORED,
               MAKELPARAM(client.right - client.left, client.bottom - client.top));
  SendMessageW(window, WM_MOVE, 0, MAKELPARAM(client.left, client.top));
  if ((style & WS_VISIBLE) && IsWindow(window)) ShowWindow(window, (style & WS_CHILD) ? SW_SHOWNA : SW_SHOW);
  return IsWindow(window) ? window : nullptr;
}

BOOL DestroyWindow(HWND window) {
  std::vector<HWND> owned;
  bool visible = false;
  {
    Lock lock(St().mutex);
    Window* w = Find(window);
    if (w == nullptr || window == St().desktop) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    // Only the thread that created a window may destroy it.
    if (w->thread != GetCurrentThreadId()) {
      SetLastError(ERROR_ACCESS_DENIED);
      return FALSE;
    }
    if (w->destroying) return TRUE;
    // The handles are collected first and destroyed after the lock is released, since each
    // destruction changes the map walked here. Destroying one can take others with it, so each is
    // tested again before its turn.
    for (auto& [handle, other] : St().windows)
      if (other->owner == window && !other->destroying) owned.push_back(handle);
    visible = (w->style & WS_VISIBLE) != 0;
  }
  for (HWND o : owned)
    if (IsWindow(o)) DestroyWindow(o);
  ReleaseInputFrom(window, true);
  // The window is hidden before WM_DESTROY goes out; the other flags leave its position, size,
  // order and activation alone.
  if (visible)
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  DestroyTree(window);
  return TRUE;
}

BOOL IsWindow(HWND window) {
  Lock lock(St().mutex);
  return Find(window) != nullptr;
}

DWORD GetWindowThreadProcessId(HWND window, LPDWORD processId) {
  Lock lock(St().mutex);
  Window* w = FindOrFail(window);
  if (w == nullptr) return 0;
  if (processId != nullptr) *processId = 1;
  return w->thread;
}

namespace vx::win32::detail {

// Needs the lock. Clears the handle from queues, timers, input state and other windows before the
// entry itself goes.
void ForgetWindow(HWND window) {
  State& s = St();
  Window* w = Find(window);
  if (w == nullptr) return;
  if (Window* parent = Find(w->parent)) std::erase(parent->children, window);
  for (auto& [id, q] : s.queues) {
    std::erase_if(q->posted, [&](const MSG& m) { return m.hwnd == window; });
    std::erase_if(q->input, [&](const MSG& m) { return m.hwnd == window; });
    // Marked done before being dropped, since others may hold the same message object and see the
    // flag after the wake-up below. Entries with a task carry a call to run and stay queued.
    for (auto& sent : q->sent)
      if (sent->hwnd == window && !sent->task) sent->done = true;
    std::erase_if(q->sent, [&](const std::shared_ptr<SentMessage>& m) { return m->done; });
    if (q->focus == window) q->focus = nullptr;
    if (q->active == window) q->active = nullptr;
  }
  std::erase_if(s.timers, [&](const Timer& t) { return t.hwnd == window; });
  std::erase_if(s.input.tracking, [&](const Tracking& t) { return t.hwnd == window; });
  if (s.capture == window) s.capture = nullptr;
  if (s.foreground == window) s.foreground = nullptr;
  if (s.input.lastClickWindow == window) s.input.lastClickValid = false;
  // Windows still owned by this one go on without an owner instead of keeping a dead handle.
  for (auto& [handle, other] : s.windows)
    if (other->owner == window) other->owner = nullptr;
  // Must come before the erase, which can free the window that w points to.
  --w->cls->windows;
  s.windows.erase(window);
  WakeAll();
}

}  // namespace vx::win32::detail
