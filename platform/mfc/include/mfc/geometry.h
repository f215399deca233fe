/*
 * Wraps plain points, sizes and rectangles so they can be built, compared, moved and combined with
 * operators, and still be handed to Win32 calls. The classes derive from the C structures and add
 * no data, which lets a CRect convert to a pointer to itself and view its corners as points. Most
 * overloads unpack a POINT or SIZE and forward to the version taking two ints, while much of the
 * rectangle arithmetic goes to the global Win32 function of the same name. Coordinates are stored
 * as given: a reversed rectangle stays reversed until NormalizeRect is called.
 */
#pragma once
// CPoint, CSize and CRect: the Win32 structures with MFC's helpers. A CRect
// is half-open like a RECT (right and bottom just outside).
#include "win32/geometry.h"

class CSize : public SIZE {
 public:
  CSize() : SIZE{0, 0} {}
  CSize(int x, int y) : SIZE{x, y} {}
  CSize(SIZE size) : SIZE(size) {}  // NOLINT: implicit as in MFC
  CSize(POINT point) : SIZE{point.x, point.y} {}  // NOLINT
  bool operator==(SIZE other) const { return cx == other.cx && cy == other.cy; }
  bool operator!=(SIZE other) const { return !(*this == other); }
  CSize operator+(SIZE other) const { return CSize(cx + other.cx, cy + other.cy); }
  CSize operator-(SIZE other) const { return CSize(cx - other.cx, cy - other.cy); }
  CSize operator-() const { return CSize(-cx, -cy); }
  void operator+=(SIZE other) { cx += other.cx, cy += other.cy; }
  void operator-=(SIZE other) { cx -= other.cx, cy -= other.cy; }
};

class CPoint : public POINT {
 public:
  CPoint() : POINT{0, 0} {}
  CPoint(int x, int y) : POINT{x, y} {}
  CPoint(POINT point) : POINT(point) {}  // NOLINT
  CPoint(SIZE size) : POINT{size.cx, size.cy} {}  // NOLINT
  // The x coordinate in the low word, y in the high word (as a message's
  // lParam), both signed.
  explicit CPoint(LPARAM packed) : POINT{GET_X_LPARAM(packed), GET_Y_LPARAM(packed)} {}
  void Offset(int dx, int dy) { x += dx, y += dy; }
  void Offset(POINT point) { Offset(point.x, point.y); }
  void Offset(SIZE size) { Offset(size.cx, size.cy); }
  void SetPoint(int px, int py) { x = px, y = py; }
  bool operator==(POINT other) const { return x == other.x && y == other.y; }
  bool operator!=(POINT other) const { return !(*this == other); }
  void operator+=(SIZE size) { Offset(size); }
  void operator-=(SIZE size) { Offset(-size.cx, -size.cy); }
  void operator+=(POINT point) { Offset(point); }
  void operator-=(POINT point) { Offset(-point.x, -point.y); }
  CPoint operator+(SIZE size) const { return CPoint(x + size.cx, y + size.cy); }
  CPoint operator-(SIZE size) const { return CPoint(x - size.cx, y - size.cy); }
  CPoint operator+(POINT point) const { return CPoint(x + point.x, y + point.y); }
  // The difference of two points is a distance, so this yields a CSize, while subtracting a SIZE
  // yields another point: (7, 9) minus the point (2, 3) is the size (5, 6).
  CSize operator-(POINT point) const { return CSize(x - point.x, y - point.y); }
  CPoint operator-() const { return CPoint(-x, -y); }
};

class CRect : public RECT {
 public:
  CRect() : RECT{0, 0, 0, 0} {}
  CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  CRect(const RECT& rect) : RECT(rect) {}  // NOLINT
  // Reads through the pointer at once, so it must not be null.
  CRect(LPCRECT rect) : RECT(*rect) {}  // NOLINT
  CRect(POINT point, SIZE size) : RECT{point.x, point.y, point.x + size.cx, point.y + size.cy} {}
  // The corners are stored without sorting; pass them in order or call NormalizeRect afterwards.
  CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

  // Negative when the sides are reversed: left 30 and right 10 give -20.
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return CSize(Width(), Height()); }
  // These return references into the rectangle itself, so TopLeft().x = 5 changes left. The casts
  // depend on RECT holding left, top, right, bottom in that order and on CPoint having no members
  // beyond x and y; a new field or a virtual function in CPoint would break them.
  CPoint& TopLeft() { return *reinterpret_cast<CPoint*>(this); }
  CPoint& BottomRight() { return *reinterpret_cast<CPoint*>(&right); }
  const CPoint& TopLeft() const { return *reinterpret_cast<const CPoint*>(this); }
  const CPoint& BottomRight() const { return *reinterpret_cast<const CPoint*>(&right); }
  // Integer division drops the fraction towards zero: 0 and 5 give 2, but -5 and 0 give -2.
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

  // The pointer refers to this object, so a Win32 function that fills an LPRECT writes straight
  // into it.
  operator LPRECT() { return this; }  // NOLINT
  operator LPCRECT() const { return this; }  // NOLINT

  // Empty: no area. Null: all four zero.
  BOOL IsRectEmpty() const { return ::IsRectEmpty(this); }
  // Stricter than IsRectEmpty: {5, 5, 5, 5} has no area and is empty, but is not null.
  BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  BOOL PtInRect(POINT point) const { return ::PtInRect(this, point); }
  BOOL EqualRect(LPCRECT rect) const { return ::EqualRect(this, rect); }

  void SetRect(int l, int t, int r, int b) { left = l, top = t, right = r, bottom = b; }
  void SetRectEmpty() { SetRect(0, 0, 0, 0); }
  void CopyRect(LPCRECT rect) { *static_cast<RECT*>(this) = *rect; }
  // Swaps left/right and top/bottom where they are reversed.
  void NormalizeRect();

  void InflateRect(int dx, int dy) { ::InflateRect(this, dx, dy); }
  void InflateRect(SIZE size) { InflateRect(size.cx, size.cy); }
  void InflateRect(LPCRECT rect);
  void InflateRect(int l, int t, int r, int b);
  // Shrinks by inflating with negated amounts: {0, 0, 10, 10} deflated by 2, 3 becomes {2, 3, 8,
  // 7}.
  void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
  void DeflateRect(SIZE size) { InflateRect(-size.cx, -size.cy); }
  void DeflateRect(LPCRECT rect);
  void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
  void OffsetRect(int dx, int dy) { ::OffsetRect(this, dx, dy); }
  void OffsetRect(POINT point) { OffsetRect(point.x, point.y); }
  void OffsetRect(SIZE size) { OffsetRect(size.cx, size.cy); }
  // right must be set first, because Width() still needs the old left. Moving left 10, right 30 to
  // x = 5 gives right 25, then left 5; the other order would change the width.
  void MoveToX(int x) { right = x + Width(), left = x; }
  void MoveToY(int y) { bottom = y + Height(), top = y; }
  void MoveToXY(int x, int y) { MoveToX(x), MoveToY(y); }
  void MoveToXY(POINT point) { MoveToXY(point.x, point.y); }

  // Overwrites this rectangle with the overlap of a and b; with no overlap it becomes empty and
  // the result is FALSE.
  BOOL IntersectRect(LPCRECT a, LPCRECT b) { return ::IntersectRect(this, a, b); }
  BOOL UnionRect(LPCRECT a, LPCRECT b) { return ::UnionRect(this, a, b); }
  BOOL SubtractRect(LPCRECT a, LPCRECT b) { return ::SubtractRect(this, a, b); }

  // Compares the four coordinates, so two empty rectangles at different places are unequal.
  bool operator==(const RECT& rect) const { return ::EqualRect(this, &rect) != 0; }
  bool operator!=(const RECT& rect) const { return !(*this == rect); }
  void operator+=(POINT point) { OffsetRect(point); }
  void operator-=(POINT point) { OffsetRect(-point.x, -point.y); }
  // The copy keeps the old value as a source apart from the destination being written.
  void operator&=(const RECT& rect) {
    const CRect copy(*this);
    IntersectRect(&copy, &rect);
  }
  void operator|=(const RECT& rect) {
    const CRect copy(*this);
    UnionRect(&copy, &rect);
  }
  CRect operator+(POINT point) const {
    CRect r(*this);
    r.OffsetRect(point);
    return r;
  }
  // {0, 0, 10, 10} & {5, 5, 20, 20} gives {5, 5, 10, 10}.
  CRect operator&(const RECT& rect) const {
    CRect r;
    r.IntersectRect(this, &rect);
    return r;
  }
  // Gives the smallest rectangle around both, gaps included: {0, 0, 10, 10} | {20, 20, 30, 30} is
  // {0, 0, 30, 30}.
  CRect operator|(const RECT& rect) const {
    CRect r;
    r.UnionRect(this, &rect);
    return r;
  }
};
