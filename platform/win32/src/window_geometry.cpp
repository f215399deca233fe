// Rectangle helpers.
#include <algorithm>

#include "win32/geometry.h"

namespace {
// Rectangles here include their left and top edges but not their right and bottom ones, so zero
// width or height already means empty, as do reversed edges. The combining functions below share
// this test and store 0,0,0,0 for an empty result.
bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
}  // namespace

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom) {
  if (rect == nullptr) return FALSE;
  *rect = RECT{left, top, right, bottom};
  return TRUE;
}

BOOL SetRectEmpty(LPRECT rect) { return SetRect(rect, 0, 0, 0, 0); }

BOOL CopyRect(LPRECT destination, const RECT* source) {
  if (destination == nullptr || source == nullptr) return FALSE;
  *destination = *source;
  return TRUE;
}

// Null counts as empty.
BOOL IsRectEmpty(const RECT* rect) { return rect == nullptr || Empty(*rect); }

BOOL EqualRect(const RECT* a, const RECT* b) {
  return a != nullptr && b != nullptr && a->left == b->left && a->top == b->top && a->right == b->right &&
         a->bottom == b->bottom;
}

// The rectangle 0,0,10,10 contains the point 9,9 but not 10,10.
BOOL PtInRect(const RECT* rect, POINT point) {
  return rect != nullptr && point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
         point.y < rect->bottom;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy) {
  if (rect == nullptr) return FALSE;
  rect->left += dx;
  rect->right += dx;
  rect->top += dy;
  rect->bottom += dy;
  return TRUE;
}

// Positive amounts grow the rectangle on both sides and negative ones shrink it: 0,0,100,50 with
// -4,-4 becomes 4,4,96,46. Shrinking by more than half the size leaves the edges crossed, which
// counts as empty.
BOOL InflateRect(LPRECT rect, int dx, int dy) {
  if (rect == nullptr) return FALSE;
  rect->left -= dx;
  rect->right += dx;
  rect->top -= dy;
  rect->bottom += dy;
  return TRUE;
}

BOOL IntersectRect(LPRECT destination, const RECT* a, const RECT* b) {
  if (destination == nullptr || a == nullptr || b == nullptr) return FALSE;
  // Built in a local first, so the destination may be one of the sources. Rectangles that only
  // touch, such as 0 to 10 and 10 to 20, give a width of zero and count as not meeting.
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  if (Empty(r)) {
    *destination = RECT{0, 0, 0, 0};
    return FALSE;
  }
  *destination = r;
  return TRUE;
}

BOOL UnionRect(LPRECT destination, const RECT* a, const RECT* b) {
  if (destination == nullptr || a == nullptr || b == nullptr) return FALSE;
  if (Empty(*a) && Empty(*b)) {
    *destination = RECT{0, 0, 0, 0};
    return FALSE;
  }
  // An empty source is ignored, not merged: 0,0,0,0 with 5,5,9,9 gives 5,5,9,9 and does not
  // stretch to the origin.
  if (Empty(*a)) {
    *destination = *b;
    return TRUE;
  }
  if (Empty(*b)) {
    *destination = *a;
    return TRUE;
  }
  *destination = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                      std::max(a->bottom, b->bottom)};
  return TRUE;
}

// Trims the first rectangle only when the overlap spans its full width or height and touches a
// side, since otherwise the rest would not be a rectangle. From 0,0,100,50, removing 60,-10,200,60
// cuts 60 to 100 and leaves 0,0,60,50; an overlap in just a corner or the middle changes nothing.
BOOL SubtractRect(LPRECT destination, const RECT* a, const RECT* b) {
  if (destination == nullptr || a == nullptr || b == nullptr) return FALSE;
  RECT r = *a;
  RECT cut;
  if (IntersectRect(&cut, a, b)) {
    bool fullWidth = cut.left == a->left && cut.right == a->right;
    bool fullHeight = cut.top == a->top && cut.bottom == a->bottom;
    if (fullWidth && cut.top == a->top) r.top = cut.bottom;
    else if (fullWidth && cut.bottom == a->bottom) r.bottom = cut.top;
    else if (fullHeight && cut.left == a->left) r.left = cut.right;
    else if (fullHeight && cut.right == a->right) r.right = cut.left;
  }
  // Reached when the second rectangle covers the first: the full-width case moves the top down to
  // the bottom, which leaves no height.
  if (Empty(r)) {
    *destination = RECT{0, 0, 0, 0};
    return FALSE;
  }
  *destination = r;
  return TRUE;
}
