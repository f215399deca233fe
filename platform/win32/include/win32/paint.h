#pragma once
// Invalidation and painting.
//
// Each window keeps an update region in client coordinates and a "needs
// erase" flag. Invalidation of a hidden window (or one whose ancestor is
// hidden, or whose redraw is off) is ignored, as on Windows. Unless told
// otherwise (RDW_ALLCHILDREN / RDW_NOCHILDREN), invalidating a window also
// invalidates the parts of its children it covers when it lacks
// WS_CLIPCHILDREN, down to children that have it. WM_PAINT comes from
// GetMessageW / PeekMessageW (message_queue.h); UpdateWindow and
// RDW_UPDATENOW send it at once.
//
// BeginPaint sends WM_ERASEBKGND first when the erase flag is set (the
// PAINTSTRUCT's fErase is TRUE when the procedure returned FALSE), fills
// rcPaint with the update box, validates the window and gives a DC clipped
// to the update region. EndPaint releases it.
//
// Redirected painting (snapshots): PrintWindow(window, dc) makes the window
// and all its visible descendants paint into the given DC, bottom to top,
// each at its own place relative to the window: every BeginPaint / GetDC of
// those windows during the call draws into that DC, offset and clipped to
// the window, and each gets WM_ERASEBKGND then WM_PAINT, so a window that
// paints with BeginPaint (CPaintDC) appears without handling WM_PRINTCLIENT.
// The real update regions are not touched.
#include "win32/geometry.h"
#include "win32/handles.h"

#define RDW_INVALIDATE 0x0001
#define RDW_INTERNALPAINT 0x0002
#define RDW_ERASE 0x0004
#define RDW_VALIDATE 0x0008
#define RDW_NOINTERNALPAINT 0x0010
#define RDW_NOERASE 0x0020
#define RDW_NOCHILDREN 0x0040
#define RDW_ALLCHILDREN 0x0080
#define RDW_UPDATENOW 0x0100
#define RDW_ERASENOW 0x0200
#define RDW_FRAME 0x0400
#define RDW_NOFRAME 0x0800

// PrintWindow: only the client area.
#define PW_CLIENTONLY 0x00000001

struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};
typedef PAINTSTRUCT* LPPAINTSTRUCT;

// A null rectangle is the whole client area.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL InvalidateRgn(HWND window, HRGN region, BOOL erase);
BOOL ValidateRect(HWND window, const RECT* rect);
BOOL ValidateRgn(HWND window, HRGN region);
BOOL UpdateWindow(HWND window);
BOOL RedrawWindow(HWND window, const RECT* rect, HRGN region, UINT flags);
// The update box (empty and FALSE when nothing is invalid); with erase TRUE
// the window gets WM_ERASEBKGND now when it needs erasing.
BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL erase);
// Copies the update region; the result is the region kind (NULLREGION...).
int GetUpdateRgn(HWND window, HRGN region, BOOL erase);
HDC BeginPaint(HWND window, LPPAINTSTRUCT paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);

// DCs of the client area (GetDC) or of the whole window (GetWindowDC),
// clipped to the visible part; GetDC(null) is the screen. Drawing goes to
// the top-level window's back buffer (a raster the size of its window
// rectangle, kept while the size stays), so GetPixel reads what was drawn.
// Give them back with ReleaseDC.
HDC GetDC(HWND window);
HDC GetWindowDC(HWND window);
#define DCX_WINDOW 0x00000001L
#define DCX_CACHE 0x00000002L
#define DCX_CLIPCHILDREN 0x00000008L
#define DCX_CLIPSIBLINGS 0x00000010L
#define DCX_PARENTCLIP 0x00000020L
#define DCX_EXCLUDERGN 0x00000040L
#define DCX_INTERSECTRGN 0x00000080L
HDC GetDCEx(HWND window, HRGN clip, DWORD flags);
int ReleaseDC(HWND window, HDC dc);
HWND WindowFromDC(HDC dc);

// See above; PW_CLIENTONLY puts the client area at the DC's origin,
// otherwise the window rectangle is.
BOOL PrintWindow(HWND window, HDC dc, UINT flags);
