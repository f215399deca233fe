// Drawing the plot stamp the stamp service builds for a sheet.
#include "StampDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "vplt/PlotStampService.h"

namespace vx::vplt {

namespace {

StampServiceLookup& stampLookup() {
  static StampServiceLookup lookup;
  return lookup;
}

constexpr double kPi = 3.14159265358979323846;
// Lines are this many ems apart; a baseline sits this far below its line's top.
constexpr double kLinePitchEm = 1.2;
constexpr double kBaselineEm = 0.9;

PagePoint turned(double u, double v, double angle) {
  return {u * std::cos(angle) - v * std::sin(angle), u * std::sin(angle) + v * std::cos(angle)};
}

}  // namespace

void SetStampServiceLookup(StampServiceLookup lookup) { stampLookup() = std::move(lookup); }

VxPlotStampService* FindStampService() { return stampLookup() ? stampLookup()() : nullptr; }

// The block of lines in its own frame (u along the baseline, v up), turned and
// moved so that its bounding box sits at the corner, offsets inside.
PlotStampPlacement placeStamp(const PlotStampInfo& info, const SheetLayout& sheet, double devicePerPage,
                              Canvas& canvas, const TextFace& face) {
  PlotStampPlacement out;
  out.em = std::abs(static_cast<double>(info.font.lfHeight)) / devicePerPage;
  if (!info.line2.isEmpty()) out.lines[out.lineCount++] = info.line2;
  if (!info.line1.isEmpty()) out.lines[out.lineCount++] = info.line1;
  double width = 0;
  for (int i = 0; i < out.lineCount; ++i) width = std::max(width, canvas.faceTextWidth(face, out.em, out.lines[i]));
  const double height = out.lineCount * kLinePitchEm * out.em;

  double angle = info.orientation == 0 ? kPi / 2 : 0;
  if (info.upsideDown) angle += kPi;
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  for (const auto& [u, v] : {std::pair{0.0, 0.0}, std::pair{width, 0.0}, std::pair{0.0, height}, std::pair{width, height}}) {
    PagePoint p = turned(u, v, angle);
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  const PageRect paper{0, 0, sheet.paperWidth, sheet.paperHeight};
  const PageRect& base = info.offsetFromPrintableArea ? sheet.printable : paper;
  // The corner is the drawing's as it lies on the page: the stamp is placed
  // in the base rectangle turned back by the sheet's quarter turns, then
  // turned with the drawing.
  const int turns = ((sheet.rotation % 4) + 4) % 4;
  const bool across = turns % 2 == 1;
  const double frameWidth = across ? base.height() : base.width(), frameHeight = across ? base.width() : base.height();
  const auto toPage = [&](double u, double v) -> PagePoint {
    switch (turns) {
      case 1: return {base.x1 - v, base.y0 + u};
      case 2: return {base.x1 - u, base.y1 - v};
      case 3: return {base.x0 + v, base.y1 - u};
      default: return {base.x0 + u, base.y0 + v};
    }
  };
  const double offX = info.offsetX / devicePerPage, offY = info.offsetY / devicePerPage;
  const bool right = info.corner == 2 || info.corner == 3, top = info.corner == 1 || info.corner == 2;
  const double left = right ? frameWidth - offX - (maxX - minX) : offX;
  const double bottom = top ? frameHeight - offY - (maxY - minY) : offY;
  const double tx = left - minX, ty = bottom - minY;
  const PagePoint a = toPage(left, bottom), b = toPage(left + (maxX - minX), bottom + (maxY - minY));
  out.box = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  out.angle = angle + turns * kPi / 2;
  for (int i = 0; i < out.lineCount; ++i) {
    PagePoint p = turned(0, height - i * kLinePitchEm * out.em - kBaselineEm * out.em, angle);
    out.baseline[i] = toPage(p.x + tx, p.y + ty);
  }
  return out;
}

bool stampSheet(const PlotLayoutEx& record, const SheetLayout& sheet, double dpi, Canvas& canvas, bool log) {
  if (!record.plotStampOn) return false;
  VxPlotStampService* service = FindStampService();
  if (!service) return false;
  // Device units: pixels of a pixel paper, else dots at the device's resolution.
  const double devicePerPage = sheet.pixelPaper ? 1.0 : (dpi > 0 ? dpi : 96.0) / 25.4;
  PlotStampInfo info;
  if (!service->buildStamp(devicePerPage * sheet.mmToPage, &record, &record, &info)) return false;
  TextFace face;
  face.family = OdString(info.font.lfFaceName);
  face.bold = info.font.lfWeight >= FW_SEMIBOLD;
  face.italic = info.font.lfItalic != 0;
  const PlotStampPlacement placed = placeStamp(info, sheet, devicePerPage, canvas, face);
  // Past the printable area the stamp is cut, as a plotter would cut it.
  canvas.setClip(sheet.printable);
  canvas.setPen(Rgb{0, 0, 0}, 0);
  for (int i = 0; i < placed.lineCount; ++i)
    canvas.faceText(placed.baseline[i], face, placed.em, placed.angle, placed.lines[i]);
  if (log && !info.text.isEmpty()) service->appendLog(info.text);
  return placed.lineCount > 0;
}

}  // namespace vx::vplt
