#pragma once
// Drawing: lines, shapes, fills, edges, pixels and blits. Coordinates are
// logical (mapped by the DC, see dc.h). Filled shapes exclude their right
// and bottom edges and are outlined inside by the pen as on Windows; lines
// leave out their last point. The binary raster operation (SetROP2) applies
// to pens and brushes; blits take ternary raster operations.
#include "win32/dc.h"
#include "win32/geometry.h"
#include "win32/gdi_objects.h"
#include "win32/gdi_text.h"
#include "win32/handles.h"

// Ternary raster operations.
#define SRCCOPY 0x00CC0020ul
#define SRCPAINT 0x00EE0086ul
#define SRCAND 0x008800C6ul
#define SRCINVERT 0x00660046ul
#define SRCERASE 0x00440328ul
#define NOTSRCCOPY 0x00330008ul
#define NOTSRCERASE 0x001100A6ul
#define MERGECOPY 0x00C000CAul
#define MERGEPAINT 0x00BB0226ul
#define PATCOPY 0x00F00021ul
#define PATPAINT 0x00FB0A09ul
#define PATINVERT 0x005A0049ul
#define DSTINVERT 0x00550009ul
#define BLACKNESS 0x00000042ul
#define WHITENESS 0x00FF0062ul

// DrawEdge.
#define BDR_RAISEDOUTER 0x0001
#define BDR_SUNKENOUTER 0x0002
#define BDR_RAISEDINNER 0x0004
#define BDR_SUNKENINNER 0x0008
#define BDR_OUTER (BDR_RAISEDOUTER | BDR_SUNKENOUTER)
#define BDR_INNER (BDR_RAISEDINNER | BDR_SUNKENINNER)
#define BDR_RAISED (BDR_RAISEDOUTER | BDR_RAISEDINNER)
#define BDR_SUNKEN (BDR_SUNKENOUTER | BDR_SUNKENINNER)
#define EDGE_RAISED (BDR_RAISEDOUTER | BDR_RAISEDINNER)
#define EDGE_SUNKEN (BDR_SUNKENOUTER | BDR_SUNKENINNER)
#define EDGE_ETCHED (BDR_SUNKENOUTER | BDR_RAISEDINNER)
#define EDGE_BUMP (BDR_RAISEDOUTER | BDR_SUNKENINNER)
#define BF_LEFT 0x0001
#define BF_TOP 0x0002
#define BF_RIGHT 0x0004
#define BF_BOTTOM 0x0008
#define BF_TOPLEFT (BF_TOP | BF_LEFT)
#define BF_TOPRIGHT (BF_TOP | BF_RIGHT)
#define BF_BOTTOMLEFT (BF_BOTTOM | BF_LEFT)
#define BF_BOTTOMRIGHT (BF_BOTTOM | BF_RIGHT)
#define BF_RECT (BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM)
#define BF_MIDDLE 0x0800
#define BF_SOFT 0x1000
#define BF_ADJUST 0x2000
#define BF_FLAT 0x4000
#define BF_MONO 0x8000

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous);
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL PolylineTo(HDC dc, const POINT* points, int count);
// Closed and filled with the polygon fill mode.
BOOL Polygon(HDC dc, const POINT* points, int count);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
// Counter-clockwise from the radial through (xStart, yStart) to the one
// through (xEnd, yEnd), on the ellipse in the box.
BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
BOOL Pie(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);

// Rectangle operations use the brush given (FillRect takes a colour index
// + 1 too), never the pen; they ignore the ROP2 (FillRect, FrameRect) or
// invert (InvertRect).
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL InvertRect(HDC dc, const RECT* rect);
BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush);
BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int width, int height);
BOOL PaintRgn(HDC dc, HRGN region);
BOOL InvertRgn(HDC dc, HRGN region);
// The 3-D edge in the system colours (COLOR_3DHILIGHT, COLOR_3DLIGHT,
// COLOR_3DSHADOW, COLOR_3DDKSHADOW); BF_ADJUST shrinks the rectangle by what
// was drawn, BF_MIDDLE fills the inside with COLOR_BTNFACE.
BOOL DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags);
// A dotted frame drawn by inverting (drawing it twice removes it).
BOOL DrawFocusRect(HDC dc, const RECT* rect);
// The DC's brush as pattern, with PATCOPY, PATINVERT, DSTINVERT, BLACKNESS
// or WHITENESS.
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);

// The colour set (or CLR_INVALID outside the raster or the clip, or on a DC
// without raster).
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
BOOL SetPixelV(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);

// Source and destination in their own DC's logical units. A source DC
// without raster (or none, for ROPs that need no source) fails.
BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int xSource, int ySource,
            DWORD rop);
// Nearest-pixel scaling; a negative width or height mirrors.
BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int xSource, int ySource,
                int widthSource, int heightSource, DWORD rop);
// Copies, stretching, every source pixel except those of the transparent
// colour, which leave the destination as it was.
BOOL TransparentBlt(HDC destination, int x, int y, int width, int height, HDC source, int xSource,
                    int ySource, int widthSource, int heightSource, UINT transparent);
// The source rectangle onto the parallelogram whose first three corners
// are points[0] (upper left), points[1] (upper right) and points[2] (lower
// left). Masks are not supported: a mask makes it fail.
BOOL PlgBlt(HDC destination, const POINT* points, HDC source, int xSource, int ySource, int width, int height,
            HBITMAP mask, int xMask, int yMask);
