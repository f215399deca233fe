// Paper entries and their size comparison.
#include "vplt/Papersize.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

void PaperSizeInfo::setInnerName(const wchar_t* name) {
  std::fill(std::begin(innerName), std::end(innerName), L'\0');
  if (name) std::wcsncpy(innerName, name, 63);
}

double vxplMediaUnitFactor(int32_t units) {
  switch (units) {
    case kPaperInches:
    case kPaperMillimeters:
      return 10.0;
    case kPaperPixels:
      return 1.0;
    default:
      return 0.0;
  }
}

namespace {

double toRecord(int32_t value, int32_t units) {
  double f = vxplMediaUnitFactor(units);
  return f > 0 ? value / f : 0.0;
}

bool near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

// The target's lengths are truncated to whole record lengths: a true 215.9 mm
// arrives as 215. An entry length matches when it truncates to the target's,
// with room for a caller that rounded instead.
bool matches(double entry, double target) {
  double d = entry - target;
  return d > -0.5 && d < 1.0 - 1e-9;
}

}  // namespace

double Papersize::widthMm() const { return toRecord(size.width, size.units); }
double Papersize::heightMm() const { return toRecord(size.height, size.units); }
double Papersize::printableWidthMm() const {
  return toRecord(size.width - std::max(0, size.left) - std::max(0, size.right), size.units);
}
double Papersize::printableHeightMm() const {
  return toRecord(size.height - std::max(0, size.top) - std::max(0, size.bottom), size.units);
}

int isSameSize(const PaperSizeInfo& entry, const PaperSizeInfo& target, bool loose, bool exact) {
  bool entryPixels = entry.units == kPaperPixels;
  bool targetPixels = target.units == kPaperPixels;
  if (entryPixels != targetPixels || vxplMediaUnitFactor(entry.units) == 0.0) return 0;
  double w = toRecord(entry.width, entry.units);
  double h = toRecord(entry.height, entry.units);
  if (loose) {
    auto acceptable = [](double have, double want) {
      return near(have, want, std::max(2.0, std::fabs(want) * 0.01));
    };
    return acceptable(w, target.width) && acceptable(h, target.height) ? 3 : 0;
  }
  auto margin = [&](int32_t v) { return toRecord(v, entry.units); };
  if (matches(w, target.width) && matches(h, target.height)) {
    if (!exact) return 1;
    bool same = matches(margin(entry.left), target.left) && matches(margin(entry.right), target.right) &&
                matches(margin(entry.top), target.top) && matches(margin(entry.bottom), target.bottom);
    if (same) return 1;
  }
  if (matches(w, target.height) && matches(h, target.width)) {
    if (!exact) return 2;
    // Turned a quarter: the entry's left margin becomes the bottom one, its
    // bottom the right, its right the top and its top the left.
    bool same = matches(margin(entry.left), target.bottom) && matches(margin(entry.bottom), target.right) &&
                matches(margin(entry.right), target.top) && matches(margin(entry.top), target.left);
    if (same) return 2;
  }
  return 0;
}

int isSameSize(const Papersize& entry, const PaperSizeInfo& target, bool loose, bool exact) {
  return isSameSize(entry.size, target, loose, exact);
}
