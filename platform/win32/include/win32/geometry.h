#pragma once
// Points, sizes and rectangles, the packing macros of message parameters,
// and the rectangle helpers. A RECT is half-open: right and bottom are just
// outside, so an empty rectangle has right <= left or bottom <= top.
#include "win32/types.h"

struct POINT {
  LONG x;
  LONG y;
};
typedef POINT* PPOINT;
typedef POINT* LPPOINT;

struct POINTS {
  SHORT x;
  SHORT y;
};

struct SIZE {
  LONG cx;
  LONG cy;
};
typedef SIZE* PSIZE;
typedef SIZE* LPSIZE;

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};
typedef RECT* PRECT;
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;

#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKELRESULT(l, h) ((LRESULT)(DWORD)MAKELONG(l, h))
// Signed coordinates from a mouse message's lParam.
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
#define MAKEPOINTS(l) (POINTS{(SHORT)LOWORD(l), (SHORT)HIWORD(l)})

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
BOOL SetRectEmpty(LPRECT rect);
BOOL CopyRect(LPRECT destination, const RECT* source);
BOOL IsRectEmpty(const RECT* rect);
BOOL EqualRect(const RECT* a, const RECT* b);
BOOL PtInRect(const RECT* rect, POINT point);
BOOL OffsetRect(LPRECT rect, int dx, int dy);
BOOL InflateRect(LPRECT rect, int dx, int dy);
// Empty result (and FALSE) when the rectangles do not overlap.
BOOL IntersectRect(LPRECT destination, const RECT* a, const RECT* b);
// An empty source does not count.
BOOL UnionRect(LPRECT destination, const RECT* a, const RECT* b);
// The smallest rectangle holding a minus b; a itself unless b cuts off a
// whole side.
BOOL SubtractRect(LPRECT destination, const RECT* a, const RECT* b);
