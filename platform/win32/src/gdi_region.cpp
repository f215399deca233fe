/*
 * Represents a region as a list of rectangles that are not empty and do not overlap, and does the
 * set operations on that list. Adding and subtracting both rest on SubtractInto, which cuts one
 * rectangle around another, while intersection clips the pieces pairwise. Right and bottom edges
 * are exclusive. The same area can be split into different pieces, so Kind and the equality test
 * judge by the area covered and not by the list.
 */
#include <algorithm>

#include "region.h"
#include "win32/gdi_objects.h"

namespace vx::win32::detail {
namespace {

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT Intersection(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

// a minus b as up to four disjoint pieces.
void SubtractInto(const RECT& a, const RECT& b, std::vector<RECT>& out) {
  RECT cut = Intersection(a, b);
  if (IsEmpty(cut)) {
    out.push_back(a);
    return;
  }
  // Top and bottom strips take the full width, left and right only the height of the cut, so no
  // corner is covered twice. Cutting (2, 3, 5, 6) from (0, 0, 10, 10) gives (0, 0, 10, 3), (0, 6,
  // 10, 10), (0, 3, 2, 6) and (5, 3, 10, 6).
  if (a.top < cut.top) out.push_back(RECT{a.left, a.top, a.right, cut.top});
  if (cut.bottom < a.bottom) out.push_back(RECT{a.left, cut.bottom, a.right, a.bottom});
  if (a.left < cut.left) out.push_back(RECT{a.left, cut.top, cut.left, cut.bottom});
  if (cut.right < a.right) out.push_back(RECT{cut.right, cut.top, a.right, cut.bottom});
}

}  // namespace

Region::Region(const RECT& rect) { Add(rect); }

RECT Region::Box() const {
  if (rects_.empty()) return RECT{0, 0, 0, 0};
  RECT box = rects_.front();
  for (const RECT& r : rects_) {
    box.left = std::min(box.left, r.left);
    box.top = std::min(box.top, r.top);
    box.right = std::max(box.right, r.right);
    box.bottom = std::max(box.bottom, r.bottom);
  }
  return box;
}

int Region::Kind() const {
  if (rects_.empty()) return NULLREGION;
  if (rects_.size() == 1) return SIMPLEREGION;
  // Several pieces may still make one rectangle.
  RECT box = Box();
  // The pieces are disjoint, so their areas add up exactly, and a sum equal to the box's area
  // means there are no holes.
  long long area = 0;
  for (const RECT& r : rects_) area += static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
  long long boxArea = static_cast<long long>(box.right - box.left) * (box.bottom - box.top);
  return area == boxArea ? SIMPLEREGION : COMPLEXREGION;
}

bool Region::Contains(int x, int y) const {
  for (const RECT& r : rects_)
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  return false;
}

bool Region::Overlaps(const RECT& rect) const {
  for (const RECT& r : rects_)
    if (!IsEmpty(Intersection(r, rect))) return true;
  return false;
}

// Equal when neither region has anything left after the other is removed from it.
bool Region::operator==(const Region& other) const {
  Region a = *this;
  a.Subtract(other);
  if (!a.Empty()) return false;
  Region b = other;
  b.Subtract(*this);
  return b.Empty();
}

void Region::Add(const RECT& rect) {
  if (IsEmpty(rect)) return;
  // Keep the pieces disjoint: add only what is not covered yet.
  std::vector<RECT> pieces{rect};
  for (const RECT& have : rects_) {
    std::vector<RECT> next;
    for (const RECT& p : pieces) SubtractInto(p, have, next);
    pieces.swap(next);
    if (pieces.empty()) return;
  }
  rects_.insert(rects_.end(), pieces.begin(), pieces.end());
}

void Region::Add(const Region& other) {
  for (const RECT& r : other.rects_) Add(r);
}

void Region::Subtract(const RECT& rect) {
  if (IsEmpty(rect)) return;
  std::vector<RECT> out;
  for (const RECT& r : rects_) SubtractInto(r, rect, out);
  rects_.swap(out);
}

void Region::Subtract(const Region& other) {
  for (const RECT& r : other.rects_) Subtract(r);
}

void Region::Intersect(const RECT& rect) {
  std::vector<RECT> out;
  for (const RECT& r : rects_) {
    RECT cut = Intersection(r, rect);
    if (!IsEmpty(cut)) out.push_back(cut);
  }
  rects_.swap(out);
}

void Region::Intersect(const Region& other) {
  std::vector<RECT> out;
  for (const RECT& r : rects_)
    for (const RECT& o : other.rects_) {
      RECT cut = Intersection(r, o);
      if (!IsEmpty(cut)) out.push_back(cut);
    }
  rects_.swap(out);
}

// Both differences are taken before this region is overwritten, since each needs the other's
// original area.
void Region::Xor(const Region& other) {
  Region onlyThis = *this;
  onlyThis.Subtract(other);
  Region onlyOther = other;
  onlyOther.Subtract(*this);
  onlyThis.Add(onlyOther);
  *this = onlyThis;
}

void Region::Offset(int dx, int dy) {
  for (RECT& r : rects_) {
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
  }
}

}  // namespace vx::win32::detail
