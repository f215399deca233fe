// Window rectangles, mapping, positioning and hit testing.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "win32/colors.h"
#include "win32/messages.h"
#include "win32/error.h"
#include "win32/input.h"
#include "win32/paint.h"
#include "win32/threads.h"
#include "win32/ui_errors.h"
#include "win32/win_events.h"
#include "win32/window_pos.h"
#include "window_frame.h"
#include "window_paint.h"
#include "window_state.h"

using namespace vx::win32::detail;

namespace vx::win32::detail {

// Works out where windows lie and which one is at a point, and carries out moves, resizes and
// z-order changes. A window's rect is kept relative to its parent's client area and its children
// list runs from front to back, so hit tests walk that list forwards and ReorderLocked edits it.
// MoveWindow, BringWindowToTop and the deferred batches all end in SetWindowPos, which reads the
// old state under St().mutex, releases it to send messages, then looks the window up again to
// store the result. FrameFor turns style bits into frame sizes for both window-to-client and
// client-to-window sums.
Frame FrameFor(DWORD style, DWORD exStyle) {
  Frame f;
  // The border kinds exclude one another and the sizing frame wins. WS_CAPTION contains the
  // WS_DLGFRAME bit, so a captioned window without WS_THICKFRAME gets the fixed frame.
  if (style & WS_THICKFRAME)
    f.border = GetSystemMetrics(SM_CXFRAME);
  else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
    f.border = GetSystemMetrics(SM_CXFIXEDFRAME);
  else if (style & WS_BORDER)
    f.border = GetSystemMetrics(SM_CXBORDER);
  if (exStyle & WS_EX_CLIENTEDGE) f.edge += GetSystemMetrics(SM_CXEDGE);
  if (exStyle & WS_EX_STATICEDGE) f.edge += GetSystemMetrics(SM_CXBORDER);
  // WS_CAPTION is two bits, one of them WS_BORDER, so the whole mask is compared; a plain test
  // would give a bordered window a caption.
  if ((style & WS_CAPTION) == WS_CAPTION)
    f.caption = GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
  if (style & WS_VSCROLL) f.vscroll = GetSystemMetrics(SM_CXVSCROLL);
  if (style & WS_HSCROLL) f.hscroll = GetSystemMetrics(SM_CYHSCROLL);
  return f;
}

RECT ClientFromWindow(const RECT& window, DWORD style, DWORD exStyle) {
  Frame f = FrameFor(style, exStyle);
  int inset = f.border + f.edge;
  // With border 3, edge 2, caption 20 and no scroll bars, a window of {100,100,300,250} has the
  // client area {105,125,295,245}.
  RECT r{window.left + inset, window.top + inset + f.caption, window.right - inset - f.vscroll,
         window.bottom - inset - f.hscroll};
  // A window smaller than its own frame gets an empty client area, not an inverted one: 20 wide
  // with inset 4 and a 17 wide scroll bar gives left 4 and right -1, which becomes 4.
  r.right = std::max(r.right, r.left);
  r.bottom = std::max(r.bottom, r.top);
  return r;
}

}  // namespace vx::win32::detail

namespace {

// The right and bottom edges lie outside, so two windows side by side never both claim a pixel and
// an empty rectangle contains no point.
bool Inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Takes just the size from rect, whose position is relative to the parent, and puts it at the
// window's origin on the screen.
RECT ScreenRect(const Window* w) {
  POINT o = WindowOriginOnScreen(w);
  return RECT{o.x, o.y, o.x + (w->rect.right - w->rect.left), o.y + (w->rect.bottom - w->rect.top)};
}

RECT ScreenClient(const Window* w) {
  POINT o = ClientOriginOnScreen(w);
  return RECT{o.x, o.y, o.x + (w->client.right - w->client.left), o.y + (w->client.bottom - w->client.top)};
}

}  // namespace

// Moves the window within its parent's children list, front first. Among top-level windows the
// topmost ones form a band at the front, which a window without WS_EX_TOPMOST may not enter by way
// of HWND_TOP. The caller holds the lock.
void vx::win32::detail::ReorderLocked(Window& w, HWND after) {
  Window* parent = Find(w.parent);
  if (parent == nullptr) return;
  auto& list = parent->children;
  // Taken out first, so that the positions found below are those of the list without the window
  // and it cannot end up in there twice.
  std::erase(list, w.handle);
  bool topLevel = w.parent == St().desktop;
  // The bit has to change before the band is measured, since it decides whether the window goes in
  // front of the band or behind it.
  if (after == HWND_TOPMOST) w.exStyle |= WS_EX_TOPMOST;
  if (after == HWND_NOTOPMOST) w.exStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
  // With topmost T1 and T2 and normal A and B, raising B gives T1, T2, B, A.
  auto bandStart = list.begin();
  if (topLevel && !(w.exStyle & WS_EX_TOPMOST))
    while (bandStart != list.end() && Find(*bandStart) && (Find(*bandStart)->exStyle & WS_EX_TOPMOST)) ++bandStart;
  if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
    list.insert(bandStart, w.handle);
  } else if (after == HWND_BOTTOM) {
    list.push_back(w.handle);
  } else {
    auto it = std::find(list.begin(), list.end(), after);
    // An unknown sibling, or the window itself as its own predecessor, is no longer in the list
    // and counts as a request for the top.
    list.insert(it == list.end() ? bandStart : it + 1, w.handle);
  }
}

namespace {

// Finds the deepest window at a screen point, starting from one known to contain it. A point on
// the frame belongs to the window itself, so children are tried just inside the client area.
HWND Descend(Window* w, POINT p, const std::vector<HWND>& skip = {}) {
  if (!Inside(ScreenClient(w), p)) return w->handle;
  for (HWND h : w->children) {
    Window* c = Find(h);
    // Hidden and disabled children let the point through to a sibling further back or, failing
    // that, to the parent.
    if (c == nullptr || !(c->style & WS_VISIBLE) || (c->style & WS_DISABLED)) continue;
    if (std::find(skip.begin(), skip.end(), h) != skip.end()) continue;
    // The frontmost child that contains the point settles the matter; siblings behind it are not
    // tried, even if nothing deeper is found.
    if (Inside(ScreenRect(c), p)) return Descend(c, p, skip);
  }
  return w->handle;
}

}  // namespace

BOOL GetWindowRect(HWND window, LPRECT rect) {
  Lock lock(St().mutex);
  Window* w = FindOrFail(window);
  if (w == nullptr || rect == nullptr) return FALSE;
  *rect = ScreenRect(w);
  return TRUE;
}

BOOL GetClientRect(HWND window, LPRECT rect) {
  Lock lock(St().mutex);
  Window* w = FindOrFail(window);
  if (w == nullptr || rect == nullptr) return FALSE;
  *rect = RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
  return TRUE;
}

BOOL ScreenToClient(HWND window, LPPOINT point) {
  Lock lock(St().mutex);
  Window* w = FindOrFail(window);
  if (w == nullptr || point == nullptr) return FALSE;
  POINT o = ClientOriginOnScreen(w);
  point->x -= o.x;
  point->y -= o.y;
  return TRUE;
}

BOOL ClientToScreen(HWND window, LPPOINT point) {
  Lock lock(St().mutex);
  Window* w = FindOrFail(window);
  if (w == nullptr || point == nullptr) return FALSE;
  POINT o = ClientOriginOnScreen(w);
  point->x += o.x;
  point->y += o.y;
  return TRUE;
}

// Shifts points from one window's client coordinates to another's; a null window stands for the
// screen. With client origins (100,50) and (30,20) the shift is (70,30), so (5,5) becomes (75,35).
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  Lock lock(St().mutex);
  POINT a{0, 0}, b{0, 0};
  if (from != nullptr) {
    Window* w = FindOrFail(from);
    if (w == nullptr) return 0;
    a = ClientOriginOnScreen(w);
  }
  if (to != nullptr) {
    Window* w = FindOrFail(to);
    if (w == nullptr) return 0;
    b = ClientOriginOnScreen(w);
  }
  int dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; points != nullptr && i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  // The shift comes back with x in the low word and y in the high word. Zero is also the result
  // for two equal origins, so it does not prove a failure.
  return MAKELONG(dx, dy);
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  // A working copy whose address goes to the window procedure, which may change position, size,
  // order and flags before they are applied.
  WINDOWPOS wp{window, insertAfter, x, y, cx, cy, flags};
  RECT oldRect, oldClient;
  bool wasVisible, topLevel;
  HWND parent;
  {
    Lock lock(St().mutex);
    Window* w = FindOrFail(window);
    if (w == nullptr || window == St().desktop) return FALSE;
    // Copies what is needed later, because the lock cannot be held while messages are sent and the
    // pointer may not outlive this block.
    oldRect = w->rect;
    oldClient = w->client;
    wasVisible = (w->style & WS_VISIBLE) != 0;
    topLevel = IsTopLevel(w);
    parent = w->parent;
  }
  // Arguments the caller asked to ignore are replaced by the current values, so the
  // WM_WINDOWPOSCHANGING handler sees real numbers.
  if (flags & SWP_NOMOVE) {
    wp.x = oldRect.left;
    wp.y = oldRect.top;
  }
  if (flags & SWP_NOSIZE) {
    wp.cx = oldRect.right - oldRect.left;
    wp.cy = oldRect.bottom - oldRect.top;
  }
  if (!(flags & SWP_NOSENDCHANGING)) SendMessageW(window, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
  // Done again because the handler may have set these flags, or written a position or size
  // although they were set.
  if (wp.flags & SWP_NOMOVE) {
    wp.x = oldRect.left;
    wp.y = oldRect.top;
  }
  if (wp.flags & SWP_NOSIZE) {
    wp.cx = oldRect.right - oldRect.left;
    wp.cy = oldRect.bottom - oldRect.top;
  }
  wp.cx = std::max(wp.cx, 0);
  wp.cy = std::max(wp.cy, 0);
  RECT newRect{wp.x, wp.y, wp.x + wp.cx, wp.y + wp.cy};
  bool moved = newRect.left != oldRect.left || newRect.top != oldRect.top;
  bool sized = (newRect.right - newRect.left) != (oldRect.right - oldRect.left) ||
               (newRect.bottom - newRect.top) != (oldRect.bottom - oldRect.top);
  RECT newClient = oldClient;
  // A plain move carries the client area along by the same distance and needs no WM_NCCALCSIZE:
  // from (10,10) to (30,15) shifts it by (20,5).
  OffsetRect(&newClient, newRect.left - oldRect.left, newRect.top - oldRect.top);
  if (sized || (wp.flags & SWP_FRAMECHANGED)) {
    // The message takes the new window rectangle in and hands the client rectangle back in the
    // same variable.
    newClient = newRect;
    SendMessageW(window, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&newClient));
  }
  // Showing a visible window or hiding a hidden one is no change, so it causes no event and no
  // repaint.
  bool showing = (wp.flags & SWP_SHOWWINDOW) && !wasVisible;
  bool hiding = (wp.flags & SWP_HIDEWINDOW) && wasVisible;
  {
    Lock lock(St().mutex);
    Window* w = Find(window);
    // The handlers called above may have destroyed the window in the meantime.
    if (w == nullptr) return FALSE;
    w->rect = newRect;
    w->client = newClient;
    if (!(wp.flags & SWP_NOZORDER)) ReorderLocked(*w, wp.hwndInsertAfter);
    if (showing) w->style |= WS_VISIBLE;
    if (hiding) {
      w->style &= ~static_cast<DWORD>(WS_VISIBLE);
      ValidateTreeLocked(window);
    }
    // The buffer was made for the old size; a move alone can keep it.
    if (w->backBuffer && sized) w->backBuffer.reset();
  }
  if (showing || hiding) NotifyWinEvent(showing ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE, window, OBJID_WINDOW, CHILDID_SELF);
  if (hiding) ReleaseInputFrom(window, false);
  // From here on wp tells WM_WINDOWPOSCHANGED what really happened, not what was asked: a resize
  // to the size the window already had is reported with SWP_NOSIZE.
  if (!moved) wp.flags |= SWP_NOMOVE;
  if (!sized) wp.flags |= SWP_NOSIZE;
  if (newClient.left == oldClient.left && newClient.top == oldClient.top) wp.flags |= SWP_NOCLIENTMOVE;
  if (newClient.right - newClient.left == oldClient.right - oldClient.left &&
      newClient.bottom - newClient.top == oldClient.bottom - oldClient.top)
    wp.flags |= SWP_NOCLIENTSIZE;
  wp.x = newRect.left;
  wp.y = newRect.top;
  wp.cx = newRect.right - newRect.left;
  wp.cy = newRect.bottom - newRect.top;
  SendMessageW(window, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
  if (!(flags & SWP_NOREDRAW)) {
    if (moved || sized || showing) InvalidateTree(window, nullptr, true);
    // A child that moved, shrank or vanished uncovers part of its parent, which must paint the old
    // area again.
    if ((moved || sized || hiding) && !topLevel) {
      // oldRect is in the parent's client coordinates already.
      InvalidateRect(parent, &oldRect, TRUE);
    }
  }
  // Visibility is asked for afresh, since it may have changed while the messages ran. A window of
  // another thread is not activated from here.
  if (topLevel && !(flags & SWP_NOACTIVATE) && IsWindowVisible(window) && !hiding) {
    DWORD thread = GetWindowThreadProcessId(window, nullptr);
    if (thread == GetCurrentThreadId()) SetActiveWindow(window);
  }
  return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(window, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : static_cast<UINT>(SWP_NOREDRAW)));
}

BOOL BringWindowToTop(HWND window) {
  // Without SWP_NOACTIVATE, so raising a visible top-level window of the calling thread activates
  // it too.
  return SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

namespace {

struct Deferred {
  std::vector<WINDOWPOS> moves;
};
std::unordered_map<HDWP, Deferred>& DeferTable() {  // guarded by St().mutex
  // Allocated once and never freed, so no destructor runs at exit while other threads may still
  // use the table.
  static auto* table = new std::unordered_map<HDWP, Deferred>;
  return *table;
}
// Handles count up in steps of four and are not reused, so one from a finished batch is not found
// in the table. Guarded by the same lock as the table.
ULONG_PTR g_nextDefer = 0x4000;

}  // namespace

// Opens a batch of moves. The count merely reserves room; a batch may grow beyond it.
HDWP BeginDeferWindowPos(int count) {
  if (count < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Lock lock(St().mutex);
  HDWP h = reinterpret_cast<HDWP>(g_nextDefer);
  g_nextDefer += 4;
  DeferTable()[h].moves.reserve(static_cast<size_t>(count));
  return h;
}

HDWP DeferWindowPos(HDWP info, HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  Lock lock(St().mutex);
  auto it = DeferTable().find(info);
  if (it == DeferTable().end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (Find(window) == nullptr) {
    // One bad window discards the whole batch. Its handle is dead from then on, and
    // EndDeferWindowPos would fail with ERROR_INVALID_HANDLE.
    DeferTable().erase(it);
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  it->second.moves.push_back(WINDOWPOS{window, insertAfter, x, y, cx, cy, flags});
  return info;
}

BOOL EndDeferWindowPos(HDWP info) {
  Deferred d;
  {
    Lock lock(St().mutex);
    auto it = DeferTable().find(info);
    if (it == DeferTable().end()) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    // The batch leaves the table before it is applied, so the lock can be released for
    // SetWindowPos and its messages, and the handle cannot be used twice.
    d = std::move(it->second);
    DeferTable().erase(it);
  }
  BOOL ok = TRUE;
  // Moves are applied one after another in the order they were added. A failure shows in the
  // result but does not stop the rest.
  for (const WINDOWPOS& m : d.moves)
    if (!SetWindowPos(m.hwnd, m.hwndInsertAfter, m.x, m.y, m.cx, m.cy, m.flags)) ok = FALSE;
  return ok;
}

// The reverse of ClientFromWindow, except that scroll bars are not added and the menu argument is
// ignored. With border 3, edge 2 and caption 20, {0,0,190,120} grows to {-5,-25,195,125}.
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD exStyle) {
  if (rect == nullptr) return FALSE;
  Frame f = FrameFor(style, exStyle);
  int inset = f.border + f.edge;
  rect->left -= inset;
  rect->right += inset;
  rect->top -= inset + f.caption;
  rect->bottom += inset;
  return TRUE;
}

BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) { return AdjustWindowRectEx(rect, style, menu, 0); }

HWND vx::win32::detail::WindowFromPointSkipping(POINT point, const std::vector<HWND>& skip) {
  Lock lock(St().mutex);
  for (HWND h : Find(St().desktop)->children) {
    Window* w = Find(h);
    // Unlike a child in Descend, a disabled top-level window still receives the point.
    if (w == nullptr || !(w->style & WS_VISIBLE) || w->messageOnly) continue;
    if (std::find(skip.begin(), skip.end(), h) != skip.end()) continue;
    if (Inside(ScreenRect(w), point)) return Descend(w, point, skip);
  }
  return St().desktop;
}

// As on Windows, a window of the calling thread that answers HTTRANSPARENT
// (a group box, say) lets the point through to the window beneath it.
HWND WindowFromPoint(POINT point) {
  std::vector<HWND> transparent;
  for (;;) {
    HWND h = vx::win32::detail::WindowFromPointSkipping(point, transparent);
    if (h == nullptr || h == GetDesktopWindow()) return h;
    // Windows of other threads are returned without being asked, so this never waits for another
    // thread to answer WM_NCHITTEST.
    if (GetWindowThreadProcessId(h, nullptr) != GetCurrentThreadId()) return h;
    if (SendMessageW(h, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)) != HTTRANSPARENT) return h;
    if (std::find(transparent.begin(), transparent.end(), h) != transparent.end()) return h;
    // The search starts over without this window. The list grows by one window a round, which
    // brings the loop to an end.
    transparent.push_back(h);
  }
}

// Looks at direct children alone, with the point in the parent's client coordinates. A point
// outside the client area gives null, one that hits no child gives the parent.
HWND ChildWindowFromPointEx(HWND parent, POINT point, UINT flags) {
  Lock lock(St().mutex);
  Window* p = FindOrFail(parent);
  if (p == nullptr) return nullptr;
  RECT client{0, 0, p->client.right - p->client.left, p->client.bottom - p->client.top};
  if (!Inside(client, point)) return nullptr;
  for (HWND h : p->children) {
    Window* c = Find(h);
    if (c == nullptr) continue;
    if ((flags & CWP_SKIPINVISIBLE) && !(c->style & WS_VISIBLE)) continue;
    if ((flags & CWP_SKIPDISABLED) && (c->style & WS_DISABLED)) continue;
    if ((flags & CWP_SKIPTRANSPARENT) && (c->exStyle & WS_EX_TRANSPARENT)) continue;
    // A child's rect is already relative to this client area, so no conversion is needed.
    if (Inside(c->rect, point)) return h;
  }
  return parent;
}

// CWP_ALL sets no skip flag, so hidden, disabled and transparent children are found as well.
HWND ChildWindowFromPoint(HWND parent, POINT point) { return ChildWindowFromPointEx(parent, point, CWP_ALL); }
