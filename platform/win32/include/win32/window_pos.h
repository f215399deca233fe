#pragma once
// Window rectangles, coordinate mapping, positioning and hit testing.
//
// Rectangles: a top-level window's rectangle is in screen coordinates; a
// child's position is given relative to its parent's client area and moves
// with it. GetWindowRect always answers in screen coordinates, GetClientRect
// in client coordinates (left = top = 0). The desktop covers the screen
// (SM_CXSCREEN x SM_CYSCREEN).
//
// SetWindowPos sends WM_WINDOWPOSCHANGING (unless SWP_NOSENDCHANGING; the
// procedure may change the WINDOWPOS), WM_NCCALCSIZE when the size changes
// or SWP_FRAMECHANGED is given, then WM_WINDOWPOSCHANGED, whose flags carry
// SWP_NOCLIENTMOVE / SWP_NOCLIENTSIZE when the client area kept its place /
// size (DefWindowProcW turns the rest into WM_MOVE and WM_SIZE).
// SWP_SHOWWINDOW / SWP_HIDEWINDOW change visibility (no WM_SHOWWINDOW: that
// is ShowWindow's). Unless SWP_NOREDRAW is given, a window that moved,
// changed size or appeared is invalidated whole (with its descendants), and
// the parent where it was.
#include "win32/geometry.h"
#include "win32/handles.h"

#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_DRAWFRAME SWP_FRAMECHANGED
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOCOPYBITS 0x0100
#define SWP_NOOWNERZORDER 0x0200
#define SWP_NOREPOSITION SWP_NOOWNERZORDER
#define SWP_NOSENDCHANGING 0x0400
#define SWP_NOCLIENTSIZE 0x0800
#define SWP_NOCLIENTMOVE 0x1000
#define SWP_DEFERERASE 0x2000
#define SWP_ASYNCWINDOWPOS 0x4000

#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
#define HWND_TOPMOST ((HWND)(LONG_PTR)-1)
#define HWND_NOTOPMOST ((HWND)(LONG_PTR)-2)

// ChildWindowFromPointEx flags.
#define CWP_ALL 0x0000
#define CWP_SKIPINVISIBLE 0x0001
#define CWP_SKIPDISABLED 0x0002
#define CWP_SKIPTRANSPARENT 0x0004

BOOL GetWindowRect(HWND window, LPRECT rect);
BOOL GetClientRect(HWND window, LPRECT rect);
BOOL ScreenToClient(HWND window, LPPOINT point);
BOOL ClientToScreen(HWND window, LPPOINT point);
// From the client coordinates of one window to another's; null is the
// screen. Returns the offset (LOWORD x, HIWORD y).
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);

// insertAfter: a sibling, HWND_TOP or HWND_BOTTOM (HWND_TOPMOST and
// HWND_NOTOPMOST act as HWND_TOP with WS_EX_TOPMOST set or cleared).
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL BringWindowToTop(HWND window);

// Deferred positioning: the moves are kept and carried out by
// EndDeferWindowPos in the order given, each as SetWindowPos would. A
// failing DeferWindowPos frees the structure and returns null.
HDWP BeginDeferWindowPos(int count);
HDWP DeferWindowPos(HDWP info, HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL EndDeferWindowPos(HDWP info);

// The window rectangle that gives the client rectangle for the styles.
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle);
BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu);

// The deepest visible, enabled window under a screen point, top-level
// windows first (WS_EX_TOPMOST ones before the rest, then the most
// recently activated or created), then down through their children. A
// disabled or hidden child is skipped, so its parent is found.
HWND WindowFromPoint(POINT point);
// A child (direct only) of the window containing the client point, hidden
// and disabled ones included; the window itself when no child does; null
// when the point is outside.
HWND ChildWindowFromPoint(HWND parent, POINT point);
HWND ChildWindowFromPointEx(HWND parent, POINT point, UINT flags);
