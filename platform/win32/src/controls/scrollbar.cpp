// The scroll bar functions, for window bars and "ScrollBar" controls.
#include "win32/controls/scrollbar.h"

#include "scroll_data.h"
#include "win32/colors.h"
#include "win32/error.h"
#include "win32/gdi.h"
#include "win32/paint.h"

namespace vx::win32::controls {
// scrollbar_control.cpp
bool IsScrollBarControl(HWND window);
}  // namespace vx::win32::controls

using vx::win32::controls::IsScrollBarControl;
using vx::win32::controls::ScrollData;
using vx::win32::controls::WindowScrollData;

namespace {

DWORD StyleBit(int bar) { return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL; }

bool HasBar(HWND window, int bar) { return (GetWindowLongPtrW(window, GWL_STYLE) & StyleBit(bar)) != 0; }

void SetBarShown(HWND window, int bar, bool show) {
  LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  LONG_PTR wanted = show ? (style | StyleBit(bar)) : (style & ~static_cast<LONG_PTR>(StyleBit(bar)));
  if (wanted == style) return;
  SetWindowLongPtrW(window, GWL_STYLE, wanted);
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void RedrawBars(HWND window) { RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN); }

}  // namespace

int SetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw) {
  if (info == nullptr) return 0;
  if (bar == SB_CTL) {
    if (!IsScrollBarControl(window)) return 0;
    return static_cast<int>(SendMessageW(window, SBM_SETSCROLLINFO, redraw, reinterpret_cast<LPARAM>(info)));
  }
  ScrollData* data = WindowScrollData(window, bar);
  if (data == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  int pos = data->Apply(*info);
  bool scrollable = data->Scrollable();
  if (info->fMask & (SIF_RANGE | SIF_PAGE)) {
    // A bar shows while there is something to scroll, unless it is kept
    // (disabled) by SIF_DISABLENOSCROLL.
    if (scrollable || !(info->fMask & SIF_DISABLENOSCROLL))
      SetBarShown(window, bar, scrollable);
    else
      SetBarShown(window, bar, true);
  }
  if (redraw) RedrawBars(window);
  return pos;
}

BOOL GetScrollInfo(HWND window, int bar, LPSCROLLINFO info) {
  if (info == nullptr) return FALSE;
  if (bar == SB_CTL) {
    if (!IsScrollBarControl(window)) return FALSE;
    return static_cast<BOOL>(SendMessageW(window, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)));
  }
  ScrollData* data = WindowScrollData(window, bar);
  if (data == nullptr) return FALSE;
  // Windows answers only for a window that has (or had) the bar.
  if (!HasBar(window, bar) && !data->set) {
    SetLastError(ERROR_NO_SCROLLBARS);
    return FALSE;
  }
  data->Fill(*info);
  return TRUE;
}

int SetScrollPos(HWND window, int bar, int pos, BOOL redraw) {
  SCROLLINFO before{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
  if (!GetScrollInfo(window, bar, &before) && bar == SB_CTL) return 0;
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, pos, 0};
  SetScrollInfo(window, bar, &info, redraw);
  return before.nPos;
}

int GetScrollPos(HWND window, int bar) {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
  return GetScrollInfo(window, bar, &info) ? info.nPos : 0;
}

BOOL SetScrollRange(HWND window, int bar, int minPos, int maxPos, BOOL redraw) {
  if (!IsWindow(window)) return FALSE;
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, minPos, maxPos, 0, 0, 0};
  SetScrollInfo(window, bar, &info, redraw);
  return TRUE;
}

BOOL GetScrollRange(HWND window, int bar, LPINT minPos, LPINT maxPos) {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, 0, 0, 0, 0, 0};
  BOOL ok = GetScrollInfo(window, bar, &info);
  if (minPos) *minPos = ok ? info.nMin : 0;
  if (maxPos) *maxPos = ok ? info.nMax : 0;
  return ok;
}

BOOL ShowScrollBar(HWND window, int bar, BOOL show) {
  if (!IsWindow(window)) return FALSE;
  if (bar == SB_CTL) {
    ShowWindow(window, show ? SW_SHOW : SW_HIDE);
    return TRUE;
  }
  if (bar == SB_BOTH || bar == SB_VERT) SetBarShown(window, SB_VERT, show != FALSE);
  if (bar == SB_BOTH || bar == SB_HORZ) SetBarShown(window, SB_HORZ, show != FALSE);
  return TRUE;
}

BOOL EnableScrollBar(HWND window, UINT bar, UINT arrows) {
  if (bar == SB_CTL) return static_cast<BOOL>(SendMessageW(window, SBM_ENABLE_ARROWS, arrows, 0));
  bool any = false;
  for (int b : {SB_HORZ, SB_VERT}) {
    if (bar != SB_BOTH && static_cast<int>(bar) != b) continue;
    if (ScrollData* data = WindowScrollData(window, b)) {
      any = any || data->disabledArrows != arrows;
      data->disabledArrows = arrows;
    }
  }
  if (any) RedrawBars(window);
  return any ? TRUE : FALSE;
}

namespace vx::win32::controls {

bool HandleScrollBarFrame(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: {
      POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      for (int bar : {SB_VERT, SB_HORZ}) {
        int code = ScrollBarHitCode(window, bar, screen);
        if (code < 0) continue;
        UINT scroll = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
        SendMessageW(window, scroll, static_cast<WPARAM>(code), 0);
        SendMessageW(window, scroll, SB_ENDSCROLL, 0);
        result = 0;
        return true;
      }
      return false;
    }
    case WM_NCPAINT:
      result = DefWindowProcW(window, message, wParam, lParam);
      if (HDC dc = GetWindowDC(window)) {
        PaintWindowScrollBars(window, dc);
        ReleaseDC(window, dc);
      }
      return true;
  }
  return false;
}

}  // namespace vx::win32::controls

namespace vx::win32 {

RECT ScrollBarRect(HWND window, int bar) {
  RECT none{0, 0, 0, 0};
  if ((bar != SB_HORZ && bar != SB_VERT) || !HasBar(window, bar)) return none;
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  OffsetRect(&client, origin.x, origin.y);
  if (bar == SB_VERT)
    return RECT{client.right, client.top, client.right + GetSystemMetrics(SM_CXVSCROLL), client.bottom};
  return RECT{client.left, client.bottom, client.right, client.bottom + GetSystemMetrics(SM_CYHSCROLL)};
}

int ScrollBarHitCode(HWND window, int bar, POINT screen) {
  RECT r = ScrollBarRect(window, bar);
  if (!PtInRect(&r, screen)) return -1;
  ScrollData* data = WindowScrollData(window, bar);
  if (data == nullptr || !data->Scrollable()) return -1;
  bool vertical = bar == SB_VERT;
  auto g = controls::GeometryOf(*data, vertical ? r.bottom - r.top : r.right - r.left,
                                vertical ? r.right - r.left : r.bottom - r.top);
  return controls::HitCode(g, vertical ? screen.y - r.top : screen.x - r.left);
}

void PaintWindowScrollBars(HWND window, HDC windowDc) {
  RECT frame{};
  GetWindowRect(window, &frame);
  bool enabled = IsWindowEnabled(window) != FALSE;
  for (int bar : {SB_VERT, SB_HORZ}) {
    RECT r = ScrollBarRect(window, bar);
    if (IsRectEmpty(&r)) continue;
    OffsetRect(&r, -frame.left, -frame.top);
    ScrollData* data = WindowScrollData(window, bar);
    if (data == nullptr) continue;
    controls::PaintBar(windowDc, r, *data, bar == SB_VERT, enabled && data->disabledArrows != ESB_DISABLE_BOTH);
  }
  RECT v = ScrollBarRect(window, SB_VERT), h = ScrollBarRect(window, SB_HORZ);
  if (!IsRectEmpty(&v) && !IsRectEmpty(&h)) {
    RECT corner{v.left, h.top, v.right, h.bottom};
    OffsetRect(&corner, -frame.left, -frame.top);
    FillRect(windowDc, &corner, GetSysColorBrush(COLOR_BTNFACE));
  }
}

}  // namespace vx::win32
