/*
 * Turns the mask of an edit into the recomputation it calls for and reports which parts of the
 * record were set. RecalcPlotLayout only picks the case; Recompute does the arithmetic on the
 * record in place, first the scale and then, for a centred plot, the origin. The origin depends on
 * the scale, so that order matters. An early return of 0 can still leave the numerator and
 * denominator set from a standard scale.
 */
#include "pagesetup/RecalcPlotLayout.h"

#include <cmath>
#include <utility>

#include "pagesetup/PlotChangeMask.h"
#include "vplt/PlotUtility.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;
// Offsets smaller than this are rounding residue and become exactly zero.
constexpr double kSnap = 1e-10;

// The computation every change that moves the plot leads to.
UINT Recompute(PlotLayout& record) {
  bool fit = false;
  if (!record.plotUseStandard) {
    // A custom scale stays as typed; only a centred plot moves.
    if (!record.plotCentered) return 0;
  } else {
    if (!std::isfinite(record.plostdScale) || record.plostdScale == 0) return 0;
    record.plotnumerator = 1.0;
    record.plotdenominator = 1.0 / record.plostdScale;
    if (record.plotstdScaleType != 0) {
      if (!record.plotCentered) return 0;
    } else {
      fit = true;  // scaled to fit
    }
  }

  const bool turned = record.plotRotation == 1 || record.plotRotation == 3;  // 90 or 270 degrees

  OdGePoint2d first, second;
  if (!PlotUtility::GetPlotWindows(record, first, second)) return 0;
  double w = second.x - first.x;
  double h = second.y - first.y;
  const double pw = record.plotpaperWidth - record.plotPaperMarginsxmin - record.plotPaperMarginsxmax;
  const double ph = record.plotpaperHeight - record.plotPaperMarginsymin - record.plotPaperMarginsymax;
  if (turned) std::swap(w, h);
  // Printable sizes are in millimetres, while the scale's numerator is in paper units; this factor
  // converts between them.
  const double u = record.plotPaperUnits == 0 ? kMillimetresPerInch : 1.0;

  if (!(w > 0)) return 0;
  UINT result = 0;
  double s = 1.0;  // drawing units per millimetre
  if (h > 0) {
    if (fit) {
      if (!(pw > 0) || !(ph > 0)) return 0;
      const double sx = w / pw, sy = h / ph;
      // The larger ratio is the one that fits both sides. A 420 x 200 window on 210 x 200 mm gives
      // 2 and 1, so s is 2; the denominator becomes 2 for millimetres and 50.8 for inches.
      s = sx > sy ? sx : sy;
      record.plotnumerator = 1.0;
      record.plotdenominator = s * u;
      record.plostdScale = 1.0 / (s * u);
      result = plotmask::kScale;
    } else {
      const double numerator = record.plotnumerator, denominator = record.plotdenominator;
      // A zero side of the scale cannot place the plot.
      if (numerator == 0 || denominator == 0 || !std::isfinite(numerator) || !std::isfinite(denominator))
        return result;
      // The inverse of the fit case: 1 to 50.8 in inches gives 50.8 / 1 / 25.4 = 2 drawing units
      // per millimetre.
      s = denominator / numerator / u;
      record.plostdScale = numerator / denominator;
    }
  }
  if (!(h > 0) || !record.plotCentered) return result;

  // From here on the window is measured in millimetres on paper, so it can be compared with the
  // printable area.
  w /= s;
  h /= s;
  // Half the free space on each side: a plot 150 wide on 200 starts at 25. The offset is negative
  // when the plot is larger than the area.
  double x = (pw - w) * 0.5;
  double y = (ph - h) * 0.5;
  if (fit) {
    // One side fills the printable area: its offset is exactly zero.
    if (std::fabs(y) > std::fabs(x)) x = 0;
    else y = 0;
  }
  if (std::fabs(x) < kSnap) x = 0;
  else if (std::fabs(y) < kSnap) y = 0;
  record.plotOrginX = x;
  record.plotOrginY = y;
  return result | plotmask::kOrigin;
}

}  // namespace

// The bits are tested in this order and the first match decides, so a device change suppresses
// everything else in the mask. A paper change runs as a plot-area change and reports kPaperRecalc
// even when nothing could be recomputed.
UINT RecalcPlotLayout(PlotLayout& record, UINT changeMask) {
  if (changeMask & plotmask::kDevice) return 0;
  if (changeMask & plotmask::kPaper) return RecalcPlotLayout(record, plotmask::kPlotArea) | plotmask::kPaperRecalc;
  if (changeMask & plotmask::kPlotArea) return Recompute(record);
  if (changeMask & plotmask::kCentring) return record.plotCentered ? Recompute(record) : 0;
  // A typed origin is kept as it is; the bit is only handed back.
  if (changeMask & plotmask::kOrigin) return plotmask::kOrigin;
  constexpr UINT kMoves = plotmask::kRotation | plotmask::kUnits | plotmask::kStandardScale | plotmask::kScale;
  return (changeMask & kMoves) ? Recompute(record) : 0;
}
