// DefWindowProcW and CallWindowProcW.
#include <algorithm>

#include "win32/colors.h"
#include "win32/cursors.h"
#include "win32/gdi.h"
#include "win32/input.h"
#include "win32/paint.h"
#include "win32/win_events.h"
#include "win32/window_pos.h"
#include "window_frame.h"
#include "window_state.h"
#include "window_text_util.h"

using namespace vx::win32::detail;

namespace {

// A copy of what the default handlers need to know about one window, taken by Take under the state
// lock and used after the lock is gone. Painting and SendMessageW can run other window procedures,
// so those handlers work from this copy instead of holding the lock or a Window pointer. The
// values can go stale once such a call has run; a handler that needs fresh ones must call Take
// again.
struct Snapshot {
  DWORD style = 0;
  DWORD exStyle = 0;
  bool child = false;
  HWND parent = nullptr;
  RECT window{};  // screen
  RECT client{};  // screen
  // Kept in the window's own client coordinates because WM_MOVE reports this position, while hit
  // testing uses the screen rectangles.
  RECT clientInParent{};
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  std::wstring text;
};

// Returns false and leaves the snapshot at its defaults when the handle no longer names a window.
// The lock is released on return, so callers may send messages straight afterwards.
bool Take(HWND window, Snapshot& s) {
  Lock lock(St().mutex);
  Window* w = Find(window);
  if (w == nullptr) return false;
  s.style = w->style;
  s.exStyle = w->exStyle;
  s.child = (w->style & WS_CHILD) != 0;
  s.parent = w->parent;
  POINT wo = WindowOriginOnScreen(w);
  POINT co = ClientOriginOnScreen(w);
  // Only the size comes from the stored rectangle; the position is the screen origin. A stored
  // rectangle of 10,10,110,60 with its origin at 300,200 on screen gives 300,200,400,250.
  s.window = RECT{wo.x, wo.y, wo.x + w->rect.right - w->rect.left, wo.y + w->rect.bottom - w->rect.top};
  s.client = RECT{co.x, co.y, co.x + w->client.right - w->client.left, co.y + w->client.bottom - w->client.top};
  s.clientInParent = w->client;
  s.cursor = w->cls->cursor;
  s.background = w->cls->background;
  s.text = w->text;
  return true;
}

// Right and bottom are exclusive, so neighbouring rectangles do not both claim the pixel on a
// shared edge.
bool In(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Works from the outside in: outer border, caption, inner edge, then scroll bars. Each test relies
// on the earlier ones having ruled out the parts further out, so the order matters. The point and
// the snapshot rectangles are both in screen coordinates.
LRESULT HitTest(const Snapshot& s, POINT p) {
  if (!In(s.window, p)) return HTNOWHERE;
  if (In(s.client, p)) return HTCLIENT;
  Frame f = FrameFor(s.style, s.exStyle);
  RECT inner = s.window;
  InflateRect(&inner, -f.border, -f.border);
  if (!In(inner, p)) {
    // Only a sizing frame has directions to report; other borders give one plain code.
    if (!(s.style & WS_THICKFRAME)) return HTBORDER;
    // Corners reach a caption height along both sides, which makes them easier to grab than the
    // thin frame alone. With a corner of 20 and a border of 4 on a window at 0,0, the point 2,10
    // is left of the inner area and within the top 20 pixels, so it gives HTTOPLEFT.
    int corner = GetSystemMetrics(SM_CYCAPTION);
    bool left = p.x < s.window.left + corner, right = p.x >= s.window.right - corner;
    bool top = p.y < s.window.top + corner, bottom = p.y >= s.window.bottom - corner;
    if (p.x < inner.left) return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
    if (p.x >= inner.right) return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
    if (p.y < inner.top) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
  }
  if (f.caption > 0 && p.y < inner.top + f.caption) return HTCAPTION;
  // Steps past the caption and the client or static edge, in the order PaintFrame draws them. The
  // two must agree, or clicks would land on a different part than the one shown.
  RECT edged = inner;
  edged.top += f.caption;
  InflateRect(&edged, -f.edge, -f.edge);
  if (!In(edged, p)) return HTBORDER;
  // The bars lie just outside the client area, to its right and below it. Where both are present,
  // the square in which they meet matches neither test and gives HTNOWHERE.
  if (f.vscroll > 0 && p.x >= s.client.right && p.y < s.client.bottom) return HTVSCROLL;
  if (f.hscroll > 0 && p.y >= s.client.bottom && p.x < s.client.right) return HTHSCROLL;
  return HTNOWHERE;
}

// Opposite sides and opposite corners share a double-headed cursor. Codes without a case, such as
// HTCAPTION, get the arrow.
HCURSOR CursorForHit(LRESULT hit) {
  switch (hit) {
    case HTLEFT:
    case HTRIGHT: return LoadCursorW(nullptr, IDC_SIZEWE);
    case HTTOP:
    case HTBOTTOM: return LoadCursorW(nullptr, IDC_SIZENS);
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return LoadCursorW(nullptr, IDC_SIZENWSE);
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return LoadCursorW(nullptr, IDC_SIZENESW);
  }
  return LoadCursorW(nullptr, IDC_ARROW);
}

// A class background may be a system colour index plus one, cast to a brush handle. The value 6
// becomes index 5, COLOR_WINDOW; the added one keeps index 0 distinct from a null brush. Larger
// values are real handles and pass through, as does null.
HBRUSH ResolveBrush(HBRUSH brush) {
  auto value = reinterpret_cast<ULONG_PTR>(brush);
  if (value > 0 && value <= COLOR_MENUBAR + 1) return GetSysColorBrush(static_cast<int>(value - 1));
  return brush;
}

// The frame the styles ask for, in the classic look.
void PaintFrame(HWND window, const Snapshot& s) {
  Frame f = FrameFor(s.style, s.exStyle);
  if (f.border == 0 && f.edge == 0 && f.caption == 0 && f.vscroll == 0 && f.hscroll == 0) return;
  HDC dc = GetWindowDC(window);
  if (dc == nullptr) return;
  // A window DC has its origin at the window's top left corner, so the rectangle starts at 0,0
  // instead of the screen position. It shrinks as each layer is drawn, and the next layer uses
  // what is left.
  RECT r{0, 0, s.window.right - s.window.left, s.window.bottom - s.window.top};
  if (f.border == 1) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&r, -1, -1);
  } else if (f.border > 1) {
    DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
    // The raised edge takes two pixels, so the loop starts at 2 and adds one ring of face colour
    // for each remaining pixel. A border of 4 gets the edge and two rings.
    for (int i = 2; i < f.border; ++i) {
      FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
      InflateRect(&r, -1, -1);
    }
  }
  if (f.caption > 0) {
    RECT caption{r.left, r.top, r.right, r.top + f.caption};
    FillRect(dc, &caption, GetSysColorBrush(COLOR_ACTIVECAPTION));
    // The old font is put back before the DC is released, so the DC does not go back with a
    // changed selection.
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
    caption.left += 4;
    DrawTextW(dc, s.text.c_str(), -1, &caption, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(dc, oldFont);
    r.top += f.caption;
  }
  if (s.exStyle & WS_EX_CLIENTEDGE) DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  if (s.exStyle & WS_EX_STATICEDGE) DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  if (f.vscroll > 0) {
    // The vertical bar stops above the horizontal one, which runs the full width and so also fills
    // the corner between them.
    RECT bar{r.right - f.vscroll, r.top, r.right, r.bottom - f.hscroll};
    FillRect(dc, &bar, GetSysColorBrush(COLOR_SCROLLBAR));
  }
  if (f.hscroll > 0) {
    RECT bar{r.left, r.bottom - f.hscroll, r.right, r.bottom};
    FillRect(dc, &bar, GetSysColorBrush(COLOR_SCROLLBAR));
  }
  ReleaseDC(window, dc);
}

// Draws the window and, when asked, its children into a DC supplied by the caller. The erase comes
// before the client content, which it would otherwise cover.
void PrintInto(HWND window, HDC dc, LPARAM options) {
  if ((options & PRF_CHECKVISIBLE) && !IsWindowVisible(window)) return;
  if (options & PRF_ERASEBKGND) SendMessageW(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  if (options & PRF_CLIENT) SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), options);
  if (!(options & PRF_CHILDREN)) return;
  // The list is copied under the lock and walked without it, because the print messages run window
  // procedures that may need the state or change the child list.
  std::vector<HWND> children;
  {
    Lock lock(St().mutex);
    if (Window* w = Find(window)) children = w->children;
  }
  // Walks backwards so that the first child in the list is drawn last and ends up on top where
  // siblings overlap.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (!IsWindowVisible(*it)) continue;
    POINT origin{0, 0};
    MapWindowPoints(*it, window, &origin, 1);
    // The origin is moved so the child can draw from its own 0,0. Restoring the DC afterwards
    // keeps the shift, and whatever else the child selects, from reaching the next sibling.
    int saved = SaveDC(dc);
    OffsetViewportOrgEx(dc, origin.x, origin.y, nullptr);
    // PRF_CHECKVISIBLE is added for the children even if the caller left it out for the window
    // itself. A child that passes WM_PRINT on to the default handling descends into its own
    // children the same way.
    SendMessageW(*it, WM_PRINT, reinterpret_cast<WPARAM>(dc), options | PRF_CHECKVISIBLE);
    RestoreDC(dc, saved);
  }
}

}  // namespace

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE: {
      auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
      // The name can be an ordinal packed into the pointer, which must not be read as a string.
      if (cs != nullptr && cs->lpszName != nullptr && !IS_INTRESOURCE(cs->lpszName)) {
        Lock lock(St().mutex);
        if (Window* w = Find(window)) w->text = cs->lpszName;
      }
      return TRUE;
    }
    case WM_NCCALCSIZE: {
      Snapshot s;
      if (!Take(window, s) || lParam == 0) return 0;
      // A nonzero wParam means lParam points to NCCALCSIZE_PARAMS, whose first rectangle is the
      // proposed window; otherwise it points to a single RECT. In both forms the rectangle is
      // replaced in place by the client area.
      RECT* r = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
      *r = ClientFromWindow(*r, s.style, s.exStyle);
      return 0;
    }
    case WM_SETTEXT: {
      {
        Lock lock(St().mutex);
        Window* w = Find(window);
        if (w == nullptr) return FALSE;
        auto* text = reinterpret_cast<const wchar_t*>(lParam);
        w->text = text != nullptr ? text : L"";
      }
      // Sent after the lock's scope has closed, and only once the new text is stored, so a
      // listener that reads the name gets the new one.
      NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_WINDOW, CHILDID_SELF);
      return TRUE;
    }
    case WM_GETTEXT: {
      Lock lock(St().mutex);
      Window* w = Find(window);
      if (w == nullptr) return 0;
      return CopyOut(w->text, reinterpret_cast<wchar_t*>(lParam), static_cast<int>(wParam));
    }
    case WM_GETTEXTLENGTH: {
      Lock lock(St().mutex);
      Window* w = Find(window);
      // Counts characters without the terminator, so a caller sizing a buffer for WM_GETTEXT must
      // add one.
      return w == nullptr ? 0 : static_cast<LRESULT>(w->text.size());
    }
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_SYSCOMMAND:
      // The low four bits of the command are used by the system and must be masked off before
      // comparing: 0xF063 still means SC_CLOSE, 0xF060.
      switch (wParam & 0xFFF0) {
        // Goes through WM_CLOSE instead of destroying directly, so the window's own procedure can
        // ask the user or refuse.
        case SC_CLOSE: SendMessageW(window, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(window, SW_MINIMIZE); break;
        case SC_MAXIMIZE: ShowWindow(window, SW_SHOWMAXIMIZED); break;
        case SC_RESTORE: ShowWindow(window, SW_RESTORE); break;
      }
      return 0;
    case WM_NCHITTEST: {
      Snapshot s;
      if (!Take(window, s)) return HTNOWHERE;
      return HitTest(s, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    }
    case WM_SETCURSOR: {
      Snapshot s;
      if (!Take(window, s)) return FALSE;
      // The parent is asked first and can override the child's cursor by returning nonzero. If it
      // also uses the default handling, the question travels on up through the child windows.
      if (s.child && SendMessageW(s.parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
      // The cast keeps the sign: HTERROR is -2 and arrives as 0xFFFE, which would not match as an
      // unsigned 65534.
      LRESULT hit = static_cast<SHORT>(LOWORD(lParam));
      if (hit == HTCLIENT) {
        // A class without a cursor leaves the current one alone, so the program can set its own.
        if (s.cursor == nullptr) return FALSE;
        SetCursor(s.cursor);
        return TRUE;
      }
      if (hit == HTERROR || hit == HTNOWHERE) return FALSE;
      SetCursor(CursorForHit(hit));
      return TRUE;
    }
    case WM_ERASEBKGND: {
      Snapshot s;
      // FALSE tells the sender that the background is still unerased, as for a class without a
      // brush.
      if (!Take(window, s) || s.background == nullptr || wParam == 0) return FALSE;
      auto dc = reinterpret_cast<HDC>(wParam);
      RECT box;
      // Fills the clip box, so only the part that can be drawn is touched.
      GetClipBox(dc, &box);
      FillRect(dc, &box, ResolveBrush(s.background));
      return TRUE;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // Even with nothing to draw, the pair must run: BeginPaint validates the update region, and
      // without that WM_PAINT would keep coming back.
      if (BeginPaint(window, &ps)) EndPaint(window, &ps);
      return 0;
    }
    case WM_NCPAINT: {
      Snapshot s;
      if (Take(window, s)) PaintFrame(window, s);
      return 0;
    }
    case WM_PRINT:
      PrintInto(window, reinterpret_cast<HDC>(wParam), lParam);
      return 0;
    case WM_WINDOWPOSCHANGED: {
      auto* wp = reinterpret_cast<WINDOWPOS*>(lParam);
      Snapshot s;
      if (wp == nullptr || !Take(window, s)) return 0;
      // WM_MOVE and WM_SIZE are produced here. A procedure that handles WM_WINDOWPOSCHANGED
      // without passing it on gets neither from this code.
      if (!(wp->flags & SWP_NOCLIENTMOVE))
        SendMessageW(window, WM_MOVE, 0, MAKELPARAM(s.clientInParent.left, s.clientInParent.top));
      if (!(wp->flags & SWP_NOCLIENTSIZE)) {
        WPARAM type = (s.style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : (s.style & WS_MINIMIZE) ? SIZE_MINIMIZED : SIZE_RESTORED;
        SendMessageW(window, WM_SIZE, type,
                     MAKELPARAM(s.client.right - s.client.left, s.client.bottom - s.client.top));
      }
      return 0;
    }
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
    case WM_CONTEXTMENU: {
      Snapshot s;
      // Unhandled wheel and context menu messages climb from child to parent until some procedure
      // handles them or a window that is not a child is reached.
      if (Take(window, s) && s.child) return SendMessageW(s.parent, message, wParam, lParam);
      return 0;
    }
    case WM_SETREDRAW: {
      // Redraw is switched through the visible style bit alone, with no show or hide messages and
      // no repaint. While it is off, code that tests WS_VISIBLE sees the window as hidden.
      Lock lock(St().mutex);
      if (Window* w = Find(window)) {
        if (wParam)
          w->style |= WS_VISIBLE;
        else
          w->style &= ~static_cast<DWORD>(WS_VISIBLE);
      }
      return 0;
    }
    case WM_ACTIVATE:
      // SetActiveWindow records the new active window before it sends this message, so SetFocus
      // finds it active already and does not activate it again.
      if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(window)) SetFocus(window);
      return 0;
    case WM_NCACTIVATE:
      return TRUE;
    case WM_CANCELMODE:
      // Only a capture held by this window is released; one held elsewhere stays.
      if (GetCapture() == window) ReleaseCapture();
      return 0;
    case WM_NOTIFYFORMAT:
      return 2;  // NFR_UNICODE
  }
  return 0;
}

// A null procedure gives 0 instead of a call through a null pointer.
LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return procedure != nullptr ? procedure(window, message, wParam, lParam) : 0;
}
