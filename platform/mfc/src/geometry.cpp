#include "mfc/geometry.h"

#include <utility>

void CRect::NormalizeRect() {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
}

void CRect::InflateRect(int l, int t, int r, int b) {
  left -= l;
  top -= t;
  right += r;
  bottom += b;
}

void CRect::InflateRect(LPCRECT rect) { InflateRect(rect->left, rect->top, rect->right, rect->bottom); }

void CRect::DeflateRect(LPCRECT rect) { InflateRect(-rect->left, -rect->top, -rect->right, -rect->bottom); }
