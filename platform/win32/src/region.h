#pragma once
// A set of pixels as disjoint rectangles: the update regions of windows and
// the clip regions and HRGN objects of GDI.
#include <vector>

#include "win32/geometry.h"

namespace vx::win32::detail {

class Region {
 public:
  Region() = default;
  explicit Region(const RECT& rect);

  bool Empty() const { return rects_.empty(); }
  const std::vector<RECT>& Rects() const { return rects_; }
  RECT Box() const;
  // NULLREGION, SIMPLEREGION or COMPLEXREGION.
  int Kind() const;
  bool Contains(int x, int y) const;
  bool Overlaps(const RECT& rect) const;
  bool operator==(const Region& other) const;

  void Clear() { rects_.clear(); }
  void Add(const RECT& rect);
  void Add(const Region& other);
  void Subtract(const RECT& rect);
  void Subtract(const Region& other);
  void Intersect(const RECT& rect);
  void Intersect(const Region& other);
  void Xor(const Region& other);
  void Offset(int dx, int dy);

 private:
  std::vector<RECT> rects_;
};

}  // namespace vx::win32::detail
