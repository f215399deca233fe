// Flattening entities into polylines and text lines.
#include "EntityShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "sdk/DbArc.h"
#include "sdk/DbCircle.h"
#include "sdk/DbLine.h"
#include "sdk/DbPolyline.h"
#include "sdk/DbText.h"

namespace vx::vplt {

namespace {

constexpr double kTwoPi = 6.283185307179586;
// A character of the plot face is about this wide for its height.
constexpr double kCharWidthPerHeight = 0.8;

int arcSegments(double radius, double sweep, double tolerance) {
  if (!(radius > 0) || !(sweep > 0)) return 1;
  double t = std::clamp(tolerance / radius, 1e-9, 1.0);
  double step = 2 * std::acos(1 - t);
  return std::clamp(int(std::ceil(sweep / step)), 4, 2048);
}

OdGePoint2d flat(const OdGePoint3d& p) { return OdGePoint2d(p.x, p.y); }

// Points of an arc after its start, from start through sweep (negative:
// clockwise). Besides the chords' ends they hold the arc's quarter points, so
// that the points reach exactly as far as the arc does.
void appendArcPoints(std::vector<OdGePoint2d>& out, const OdGePoint2d& center, double radius, double start,
                     double sweep, double tolerance) {
  constexpr double kQuarter = kTwoPi / 4;
  int n = arcSegments(radius, std::fabs(sweep), tolerance);
  std::vector<double> angles;
  for (int i = 1; i <= n; ++i) angles.push_back(start + sweep * i / n);
  double lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
  for (double q = std::ceil(lo / kQuarter) * kQuarter; q < hi; q += kQuarter)
    if (q > lo) angles.push_back(q);
  if (sweep >= 0)
    std::sort(angles.begin(), angles.end());
  else
    std::sort(angles.begin(), angles.end(), std::greater<double>());
  for (double a : angles) out.emplace_back(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
}

// The arc a polyline segment with that bulge makes, as points after from.
void appendBulge(std::vector<OdGePoint2d>& out, const OdGePoint2d& from, const OdGePoint2d& to, double bulge,
                 double tolerance) {
  double dx = to.x - from.x, dy = to.y - from.y;
  double chord = std::hypot(dx, dy);
  if (std::fabs(bulge) < 1e-12 || chord < 1e-15) {
    out.push_back(to);
    return;
  }
  double sweep = 4 * std::atan(bulge);  // signed: negative runs clockwise
  double radius = chord / (2 * std::sin(std::fabs(sweep) / 2));
  // The centre lies on the chord's perpendicular: left of it for a positive
  // bulge of less than half a turn; the signed cosine moves it across for more.
  double mx = (from.x + to.x) / 2, my = (from.y + to.y) / 2;
  double sagittaToCenter = radius * std::cos(std::fabs(sweep) / 2);
  double nx = -dy / chord, ny = dx / chord;
  double side = bulge > 0 ? 1.0 : -1.0;
  OdGePoint2d center(mx + side * nx * sagittaToCenter, my + side * ny * sagittaToCenter);
  double a0 = std::atan2(from.y - center.y, from.x - center.x);
  appendArcPoints(out, center, radius, a0, sweep, tolerance);
  out.back() = to;  // the vertex itself, not its rounding
}

}  // namespace

void appendArc(std::vector<OdGePoint2d>& out, const OdGePoint2d& center, double radius, double start, double end,
               double tolerance) {
  double sweep = std::fmod(end - start, kTwoPi);
  if (sweep <= 0) sweep += kTwoPi;
  out.emplace_back(center.x + radius * std::cos(start), center.y + radius * std::sin(start));
  appendArcPoints(out, center, radius, start, sweep, tolerance);
}

void textCorners(const ShapeText& text, OdGePoint2d corners[4]) {
  double w = text.height * kCharWidthPerHeight * text.text.getLength(), h = text.height;
  double c = std::cos(text.angle), s = std::sin(text.angle);
  const double local[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  for (int i = 0; i < 4; ++i)
    corners[i] = OdGePoint2d(text.position.x + local[i][0] * c - local[i][1] * s,
                             text.position.y + local[i][0] * s + local[i][1] * c);
}

EntityShape entityShape(const OdDbEntity& entity, double tolerance) {
  EntityShape shape;
  if (const auto* line = dynamic_cast<const OdDbLine*>(&entity)) {
    shape.lines.push_back({{flat(line->startPoint()), flat(line->endPoint())}, false});
  } else if (const auto* arc = dynamic_cast<const OdDbArc*>(&entity)) {
    ShapeLine l;
    appendArc(l.points, flat(arc->center()), arc->radius(), arc->startAngle(), arc->endAngle(), tolerance);
    shape.lines.push_back(std::move(l));
  } else if (const auto* circle = dynamic_cast<const OdDbCircle*>(&entity)) {
    ShapeLine l;
    appendArc(l.points, flat(circle->center()), circle->radius(), 0, kTwoPi, tolerance);
    l.points.pop_back();
    l.closed = true;
    shape.lines.push_back(std::move(l));
  } else if (const auto* pline = dynamic_cast<const OdDbPolyline*>(&entity)) {
    unsigned n = pline->numVerts();
    if (n == 0) return shape;
    ShapeLine l;
    l.points.push_back(pline->getPoint2dAt(0));
    for (unsigned i = 0; i + 1 < n; ++i)
      appendBulge(l.points, pline->getPoint2dAt(i), pline->getPoint2dAt(i + 1), pline->getBulgeAt(i), tolerance);
    if (pline->isClosed() && n > 1) {
      appendBulge(l.points, pline->getPoint2dAt(n - 1), pline->getPoint2dAt(0), pline->getBulgeAt(n - 1),
                  tolerance);
      l.points.pop_back();
      l.closed = true;
    }
    shape.lines.push_back(std::move(l));
  } else if (const auto* text = dynamic_cast<const OdDbText*>(&entity)) {
    if (!text->textString().isEmpty())
      shape.texts.push_back({flat(text->position()), text->height(), text->rotation(), text->textString()});
  }
  return shape;
}

}  // namespace vx::vplt
