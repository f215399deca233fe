// Placement of the plot window on the sheet.
#include "SheetLayout.h"

#include <algorithm>
#include <cmath>

namespace vx::vplt {

// Rectangles that do not meet give one of zero size, not one turned inside out: 0 to 10 with 20 to
// 30 becomes 20 to 20, so isEmpty holds and no width is negative.
PageRect PageRect::intersect(const PageRect& o) const {
  PageRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  if (r.x1 < r.x0) r.x1 = r.x0;
  if (r.y1 < r.y0) r.y1 = r.y0;
  return r;
}

bool PageRect::contains(const PagePoint& p, double tolerance) const {
  return p.x >= x0 - tolerance && p.x <= x1 + tolerance && p.y >= y0 - tolerance && p.y <= y1 + tolerance;
}

// The window's centre lands on the centre of plotRect and the turn is made about it, so plotRect
// must be set first. At scale 2 and rotation 1, a point 3 units right of the centre lands 6 above
// it.
PagePoint SheetLayout::toPage(double x, double y) const {
  double dx = (x - windowCenterX) * scale, dy = (y - windowCenterY) * scale;
  double cx = (plotRect.x0 + plotRect.x1) / 2, cy = (plotRect.y0 + plotRect.y1) / 2;
  switch (rotation) {
    case 1:
      return {cx - dy, cy + dx};
    case 2:
      return {cx - dx, cy - dy};
    case 3:
      return {cx + dy, cy - dx};
    default:
      return {cx + dx, cy + dy};
  }
}

bool computeSheetLayout(const PlotLayout& record, const OdGePoint2d& lowerLeft, const OdGePoint2d& upperRight,
                        double dpi, SheetLayout& out, OdString& error) {
  out = SheetLayout();
  out.pixelPaper = record.plotPaperUnits == 2;
  out.mmToPage = out.pixelPaper ? (dpi > 0 ? dpi : 96.0) / 25.4 : 1.0;
  out.paperWidth = record.plotpaperWidth;
  out.paperHeight = record.plotpaperHeight;
  if (!(out.paperWidth > 0) || !(out.paperHeight > 0)) {
    error.format(L"The paper size %.2f x %.2f is not usable.", out.paperWidth, out.paperHeight);
    return false;
  }
  // A negative margin counts as none, so the printable area never exceeds the paper.
  double left = std::max(0.0, record.plotPaperMarginsxmin), bottom = std::max(0.0, record.plotPaperMarginsymin);
  double right = std::max(0.0, record.plotPaperMarginsxmax), top = std::max(0.0, record.plotPaperMarginsymax);
  out.printable = {left, bottom, out.paperWidth - right, out.paperHeight - top};
  if (out.printable.isEmpty()) {
    error = L"The paper margins leave no printable area.";
    return false;
  }
  // Brings negative turns into 0 to 3 as well: -1 becomes 3.
  out.rotation = ((record.plotRotation % 4) + 4) % 4;
  bool turned = out.rotation % 2 == 1;

  // The window's corners may come in either order.
  double dx = std::fabs(upperRight.x - lowerLeft.x), dy = std::fabs(upperRight.y - lowerLeft.y);
  out.windowCenterX = (lowerLeft.x + upperRight.x) / 2;
  out.windowCenterY = (lowerLeft.y + upperRight.y) / 2;
  double pw = out.printable.width(), ph = out.printable.height();
  bool fit = record.plotUseStandard && record.plotstdScaleType == 0;
  if (fit) {
    double across = turned ? dy : dx, up = turned ? dx : dy;
    // The tighter direction decides: 280 x 200 printable and a 100 x 50 window give 2.8 and 4, so
    // 2.8; turned, 5.6 and 2, so 2. A side of zero length sets no limit, and a window that is a
    // single point gets scale 1.
    double kx = across > 0 ? pw / across : HUGE_VAL, ky = up > 0 ? ph / up : HUGE_VAL;
    out.scale = std::min(kx, ky);
    if (!std::isfinite(out.scale)) out.scale = 1.0;
  } else {
    double k = record.plotUseStandard ? record.plostdScale
               : record.plotdenominator != 0 ? record.plotnumerator / record.plotdenominator
                                             : 0.0;
    // Inch papers state the scale in inches per unit, while page lengths are millimetres. The fit
    // scale above needs no such step.
    if (record.plotPaperUnits == 0) k *= 25.4;
    out.scale = k;
  }
  // A zero denominator has become scale 0 and ends here.
  if (!(out.scale > 0) || !std::isfinite(out.scale)) {
    error = L"The plot scale is zero or not a number.";
    return false;
  }
  double w0 = out.scale * dx, h0 = out.scale * dy;
  double rw = turned ? h0 : w0, rh = turned ? w0 : h0;
  double ox = record.plotOrginX, oy = record.plotOrginY;
  const PageRect& P = out.printable;
  PageRect& r = out.plotRect;
  // Centring ignores the origin; a plot larger than the area hangs over equally on both sides.
  if (record.plotCentered) {
    r.x0 = P.x0 + (pw - rw) / 2;
    r.y0 = P.y0 + (ph - rh) / 2;
  } else {
    // The corner of the printable area the plot starts from turns with the
    // plot; the origin moves it inwards.
    switch (out.rotation) {
      // Rotations 0, 1, 2 and 3 start from the lower-left, upper-left, upper-right and lower-right
      // corner.
      case 0:
        r.x0 = P.x0 + ox, r.y0 = P.y0 + oy;
        break;
      case 1:
        r.x0 = P.x0 + ox, r.y0 = P.y1 - oy - rh;
        break;
      case 2:
        r.x0 = P.x1 - ox - rw, r.y0 = P.y1 - oy - rh;
        break;
      default:
        r.x0 = P.x1 - ox - rw, r.y0 = P.y0 + oy;
        break;
    }
  }
  r.x1 = r.x0 + rw;
  r.y1 = r.y0 + rh;
  // plotRect keeps its full size because toPage uses its centre; only clip is cut, and it may be
  // empty although the call succeeds.
  out.clip = r.intersect(P);
  return true;
}

}  // namespace vx::vplt
