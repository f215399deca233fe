#include "frame/RecordPaper.h"

#include <cmath>

PaperSizeInfo RecordPaperTarget(const PlotLayout& r) {
  PaperSizeInfo t;
  t.width = static_cast<int32_t>(r.plotpaperWidth);
  t.height = static_cast<int32_t>(r.plotpaperHeight);
  t.left = static_cast<int32_t>(r.plotPaperMarginsxmin);
  t.right = static_cast<int32_t>(r.plotPaperMarginsxmax);
  t.bottom = static_cast<int32_t>(r.plotPaperMarginsymin);
  t.top = static_cast<int32_t>(r.plotPaperMarginsymax);
  t.units = r.plotPaperUnits;
  return t;
}

PaperSizeInfo TurnedPaper(const PaperSizeInfo& p) {
  PaperSizeInfo t = p;
  t.width = p.height;
  t.height = p.width;
  t.left = p.top;
  t.right = p.bottom;
  t.bottom = p.right;
  t.top = p.left;
  return t;
}

bool HasCloserMargins(const PaperSizeInfo& target, const PaperSizeInfo& candidate, const PaperSizeInfo& best,
                      double f) {
  const double a = std::fabs(target.left + target.right - (candidate.left + candidate.right) / f);
  const double b = std::fabs(target.bottom + target.top - (candidate.bottom + candidate.top) / f);
  const double c = std::fabs(target.left + target.right - (best.left + best.right) / f);
  const double d = std::fabs(target.bottom + target.top - (best.bottom + best.top) / f);
  return (d - b) * target.width + (c - a) * target.height > 0;
}

bool ConvertCustomScale(PlotLayout& r, int units) {
  if (!(r.plotnumerator > 0 && r.plotdenominator > 0)) return false;
  constexpr double kMillimetresPerInch = 25.4;
  const double ratio = r.plotdenominator / r.plotnumerator;
  if (units == kPaperMillimeters) {
    r.plotdenominator = ratio / kMillimetresPerInch;
    r.plotnumerator = 1.0;
  } else if (units == kPaperInches) {
    r.plotdenominator = ratio * kMillimetresPerInch;
    r.plotnumerator = 1.0;
  }
  return true;
}

Papersize RecordPaper(const PlotLayout& r, const CString& name, VxPlotPaperService& service) {
  Papersize p;
  p.canonicalName = OdString(static_cast<LPCWSTR>(name));
  p.localName = p.canonicalName;
  p.size.setInnerName(name);
  p.size.paperIndex = kVxPlUserPaperNumber;
  const double f = service.getPaperUnitFactor(r.plotPaperUnits);
  auto media = [f](double v) { return static_cast<int32_t>(f * v + 0.5); };
  p.size.width = media(r.plotpaperWidth);
  p.size.height = media(r.plotpaperHeight);
  p.size.left = media(r.plotPaperMarginsxmin);
  p.size.right = media(r.plotPaperMarginsxmax);
  p.size.bottom = media(r.plotPaperMarginsymin);
  p.size.top = media(r.plotPaperMarginsymax);
  p.size.units = r.plotPaperUnits;
  return p;
}

void TakePaperIntoRecord(PlotLayout& r, const Papersize& entry, double f, bool keepUnits) {
  r.plotpaperDesc = entry.canonicalName;
  const int units = entry.size.units;
  if (!keepUnits && (units == kPaperInches || units == kPaperMillimeters || units == kPaperPixels))
    r.plotPaperUnits = units;
  r.plotpaperWidth = entry.size.width / f;
  r.plotpaperHeight = entry.size.height / f;
  r.plotPaperMarginsxmin = entry.size.left / f;
  r.plotPaperMarginsymin = entry.size.bottom / f;
  r.plotPaperMarginsxmax = entry.size.right / f;
  r.plotPaperMarginsymax = entry.size.top / f;
}
