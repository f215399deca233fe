#pragma once
// Scroll bars: the window scroll bars of WS_HSCROLL / WS_VSCROLL (SB_HORZ,
// SB_VERT) and the "ScrollBar" control class (SB_CTL).
//
// Behaviour kept from Windows:
// - Each bar keeps a range, a page, a position and a track position. The
//   position is kept within nMin .. nMax - max(nPage - 1, 0); SetScrollInfo
//   returns the position after the change.
// - A window scroll bar shows while it can scroll: SetScrollInfo /
//   SetScrollRange that leave nothing to scroll (nMin == nMax, or a page
//   covering the range) hide it, by clearing WS_VSCROLL / WS_HSCROLL and
//   recomputing the frame, unless SIF_DISABLENOSCROLL keeps it shown and
//   disabled; a scrollable range shows it again. ShowScrollBar shows or
//   hides as asked.
// - Clicks on a window scroll bar of a control in this library (list boxes,
//   multi-line edits, list views, tree views) send WM_VSCROLL / WM_HSCROLL
//   to the control with SB_LINEUP / SB_LINEDOWN on the arrows and
//   SB_PAGEUP / SB_PAGEDOWN beside the thumb, then SB_ENDSCROLL.
// - The "ScrollBar" control (SBS_VERT or SBS_HORZ) sends WM_VSCROLL /
//   WM_HSCROLL to its parent with its handle as lParam; it does not move
//   itself: the parent sets the new position, as on Windows.
#include "win32/controls/common.h"

#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2
#define SB_BOTH 3

#define SB_LINEUP 0
#define SB_LINELEFT 0
#define SB_LINEDOWN 1
#define SB_LINERIGHT 1
#define SB_PAGEUP 2
#define SB_PAGELEFT 2
#define SB_PAGEDOWN 3
#define SB_PAGERIGHT 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_LEFT 6
#define SB_BOTTOM 7
#define SB_RIGHT 7
#define SB_ENDSCROLL 8

#define SIF_RANGE 0x0001
#define SIF_PAGE 0x0002
#define SIF_POS 0x0004
#define SIF_DISABLENOSCROLL 0x0008
#define SIF_TRACKPOS 0x0010
#define SIF_ALL (SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS)

#define SBS_HORZ 0x0000L
#define SBS_VERT 0x0001L
#define SBS_TOPALIGN 0x0002L
#define SBS_LEFTALIGN 0x0002L
#define SBS_BOTTOMALIGN 0x0004L
#define SBS_RIGHTALIGN 0x0004L
#define SBS_SIZEBOX 0x0008L
#define SBS_SIZEGRIP 0x0010L

#define SBM_SETPOS 0x00E0
#define SBM_GETPOS 0x00E1
#define SBM_SETRANGE 0x00E2
#define SBM_GETRANGE 0x00E3
#define SBM_ENABLE_ARROWS 0x00E4
#define SBM_SETRANGEREDRAW 0x00E6
#define SBM_SETSCROLLINFO 0x00E9
#define SBM_GETSCROLLINFO 0x00EA

#define ESB_ENABLE_BOTH 0x0000
#define ESB_DISABLE_LTUP 0x0001
#define ESB_DISABLE_LEFT 0x0001
#define ESB_DISABLE_UP 0x0001
#define ESB_DISABLE_RTDN 0x0002
#define ESB_DISABLE_RIGHT 0x0002
#define ESB_DISABLE_DOWN 0x0002
#define ESB_DISABLE_BOTH 0x0003

#ifndef ERROR_NO_SCROLLBARS
#define ERROR_NO_SCROLLBARS 1447L
#endif

struct SCROLLINFO {
  UINT cbSize;
  UINT fMask;
  int nMin;
  int nMax;
  UINT nPage;
  int nPos;
  int nTrackPos;
};
typedef SCROLLINFO* LPSCROLLINFO;
typedef const SCROLLINFO* LPCSCROLLINFO;

// bar: SB_HORZ / SB_VERT for a window's own bars, SB_CTL for a "ScrollBar"
// control. A bad window or bar fails (0 / FALSE).
int SetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw);
BOOL GetScrollInfo(HWND window, int bar, LPSCROLLINFO info);
// Returns the previous position.
int SetScrollPos(HWND window, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND window, int bar);
BOOL SetScrollRange(HWND window, int bar, int minPos, int maxPos, BOOL redraw);
BOOL GetScrollRange(HWND window, int bar, LPINT minPos, LPINT maxPos);
BOOL ShowScrollBar(HWND window, int bar, BOOL show);
BOOL EnableScrollBar(HWND window, UINT bar, UINT arrows);

namespace vx::win32 {

// Where a point (screen coordinates) falls on a window's own scroll bar:
// the SB_ code a click there sends (SB_LINEUP, SB_PAGEUP, SB_THUMBTRACK on
// the thumb, SB_PAGEDOWN, SB_LINEDOWN), or -1 when it is not on the bar.
int ScrollBarHitCode(HWND window, int bar, POINT screen);
// The screen rectangle of a window's own scroll bar (empty when it has none).
RECT ScrollBarRect(HWND window, int bar);
// Draws a window's own scroll bars into its window DC (non-client area);
// the controls of this library call it for WM_NCPAINT.
void PaintWindowScrollBars(HWND window, HDC windowDc);

}  // namespace vx::win32
