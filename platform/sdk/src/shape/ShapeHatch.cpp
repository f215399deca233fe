// Hatch boundaries as rings, filled solid or crossed by the pattern's lines
// (even-odd, so islands stay open as the normal hatch style has them).
#include "shape/ShapeHatch.h"

#include <algorithm>
#include <cmath>

#include "shape/Curves.h"

namespace vx::sdk {

namespace {

// More pattern lines than this across one hatch draw as a solid fill: at
// that density the lines would fill it anyway.
constexpr double kMaxPatternLines = 20000;

// Adds one boundary edge with both its ends, so neighbouring edges repeat their shared corner.
// That is harmless to insideRanges, which skips edges of no length.
void appendEdge(std::vector<OdGePoint2d>& ring, const OdDbHatchEdge& e, double tolerance) {
  switch (e.kind) {
    case OdDbHatchEdge::kLine:
      ring.push_back(e.start);
      ring.push_back(e.end);
      break;
    case OdDbHatchEdge::kCircArc:
    case OdDbHatchEdge::kEllipArc: {
      // Clockwise arcs store the angles of their mirror image.
      double a0 = e.counterClockwise ? e.startAngle : -e.startAngle;
      double a1 = e.counterClockwise ? e.endAngle : -e.endAngle;
      // For a clockwise edge a0 - a1 is again endAngle - startAngle, so the size of the sweep is
      // found the same way for both senses and its sign is set last. Clockwise from 0 to a quarter
      // turn gives a0 = 0 and ends with a sweep of minus a quarter turn.
      double sweep = std::fmod(e.counterClockwise ? a1 - a0 : a0 - a1, kTwoPi);
      if (!std::isfinite(sweep)) return;
      // fmod keeps the sign of its input, so an end before the start comes out negative: 270 to 90
      // degrees gives -180 and becomes 180. Equal angles mean a whole turn.
      if (sweep <= 1e-12) sweep += kTwoPi;
      if (!e.counterClockwise) sweep = -sweep;
      if (e.kind == OdDbHatchEdge::kCircArc) {
        // appendArcPoints adds only the points after the start, so the start is added here.
        ring.emplace_back(e.center.x + e.radius * std::cos(a0), e.center.y + e.radius * std::sin(a0));
        appendArcPoints(ring, e.center, e.radius, a0, sweep, tolerance);
      } else {
        // For elliptic edges e.radius is the ratio of the axes: major (4, 0) with 0.5 gives minor
        // (0, 2).
        OdGeVector2d minor(-e.majorAxis.y * e.radius, e.majorAxis.x * e.radius);
        std::vector<OdGePoint2d> points;
        if (sweep > 0) {
          appendEllipse(points, e.center, e.majorAxis, minor, a0, a0 + sweep, tolerance);
        } else {
          // appendEllipse runs only towards increasing parameters, so a clockwise edge is drawn
          // from its far end and reversed. Without the reversal the ring would jump across to the
          // wrong end and back.
          appendEllipse(points, e.center, e.majorAxis, minor, a0 + sweep, a0, tolerance);
          std::reverse(points.begin(), points.end());
        }
        ring.insert(ring.end(), points.begin(), points.end());
      }
      break;
    }
    case OdDbHatchEdge::kSpline:
      if (!appendNurbs(ring, e.degree, e.knots, e.controlPoints, e.weights, tolerance))
        appendFitCurve(ring, e.fitPoints, tolerance);
      break;
  }
}

std::vector<OdGePoint2d> loopRing(const OdDbHatchLoop& loop, double tolerance) {
  std::vector<OdGePoint2d> ring;
  if (loop.isPolyline()) {
    size_t n = loop.vertices.size();
    if (n == 0) return ring;
    ring.push_back(loop.vertices[0]);
    for (size_t i = 0; i < n; ++i) {
      // A lone vertex has no segment to itself; with two or more, the last turn of the loop closes
      // the ring.
      if (i + 1 == n && n < 2) break;
      const OdGePoint2d& to = loop.vertices[(i + 1) % n];
      // The list of bulges may be shorter than that of the vertices; the segments beyond it are
      // straight.
      double bulge = i < loop.bulges.size() ? loop.bulges[i] : 0;
      appendBulge(ring, loop.vertices[i], to, bulge, tolerance);
    }
    if (ring.size() > 1) ring.pop_back();  // back at the start
    return ring;
  }
  // Edges in order; a boundary that does not close is closed by the fill.
  for (const OdDbHatchEdge& edge : loop.edges) appendEdge(ring, edge, tolerance);
  return ring;
}

// The normal style takes all loops, kIgnore those with bit 1, and the remaining style those with
// bit 1 or bit 16. If this leaves no usable ring, hatchShape falls back to all loops.
bool chosen(const OdDbHatchLoop& loop, OdDbHatch::HatchStyle style) {
  if (style == OdDbHatch::kNormal) return true;
  if (style == OdDbHatch::kIgnore) return (loop.flags & 1) != 0;
  return (loop.flags & (1 | 16)) != 0;
}

// The parts of the line p + t d inside the rings (even-odd), as t ranges.
void insideRanges(const std::vector<std::vector<OdGePoint2d>>& rings, const OdGePoint2d& p, const OdGeVector2d& d,
                  std::vector<double>& ts) {
  ts.clear();
  for (const auto& ring : rings) {
    size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
      const OdGePoint2d& a = ring[i];
      const OdGePoint2d& b = ring[(i + 1) % n];
      OdGeVector2d e = b - a;
      double den = d.crossProduct(e);
      // Edges parallel to the line have no single crossing; the edges that meet them supply the
      // count.
      if (std::fabs(den) < 1e-15) continue;
      OdGeVector2d ap = a - p;
      // Solves p + t d = a + u e. For p = (0, 1), d = (1, 0) and the edge from (3, 0) to (3, 2),
      // den is 2, u is 1 / 2 and t is 6 / 2 = 3.
      double u = ap.crossProduct(d) / den;  // along the edge
      // Half-open so that a line through a vertex counts it once.
      if (u < 0 || u >= 1) continue;
      ts.push_back(ap.crossProduct(e) / den);
    }
  }
  // Sorting makes neighbours pair up as entry and exit across all rings together, which is what
  // leaves islands open.
  std::sort(ts.begin(), ts.end());
}

void patternLines(const OdDbHatch& hatch, const std::vector<std::vector<OdGePoint2d>>& rings,
                  const PlanePlan& plane, EntityShape& shape, bool& tooDense) {
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (const auto& ring : rings)
    for (const auto& p : ring) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  // Still true of the starting values when no point set the box, so an empty box ends here.
  if (!(x1 >= x0 && y1 >= y0)) return;
  const OdGePoint2d corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  double lines = 0;
  std::vector<std::pair<const OdDbHatchPatternLine*, std::pair<double, double>>> families;
  for (const OdDbHatchPatternLine& family : hatch.patternLines()) {
    OdGeVector2d d(std::cos(family.angle), std::sin(family.angle)), n(-d.y, d.x);
    // The spacing across the lines. The part of the offset along d does not alter it but shifts
    // the dashes from one line to the next.
    double step = family.offset.dotProduct(n);
    if (!(std::fabs(step) > 1e-12) || !std::isfinite(step)) continue;
    double k0 = 1e300, k1 = -1e300;
    for (const auto& c : corners) {
      double k = (c - family.base).dotProduct(n) / step;
      k0 = std::min(k0, k), k1 = std::max(k1, k);
    }
    lines += std::ceil(k1) - std::floor(k0) + 1;
    families.push_back({&family, {std::floor(k0), std::ceil(k1)}});
  }
  // Tested on the total of all families before any line is made, so the solid fill that replaces
  // them is not mixed with stray lines.
  if (lines > kMaxPatternLines) {
    tooDense = true;
    return;
  }
  std::vector<double> ts;
  for (const auto& [family, range] : families) {
    OdGeVector2d d(std::cos(family->angle), std::sin(family->angle));
    for (double k = range.first; k <= range.second; ++k) {
      OdGePoint2d origin = family->base + family->offset * k;
      insideRanges(rings, origin, d, ts);
      // Each pair is one stretch inside the hatch. As d has unit length, t is a distance and can
      // be compared directly with the dash lengths.
      for (size_t i = 0; i + 1 < ts.size(); i += 2) {
        ShapeLine span;
        span.plain = true;
        for (double t : {ts[i], ts[i + 1]}) span.points.push_back(plane.map(origin + d * t));
        if (family->dashes.empty()) {
          shape.lines.push_back(std::move(span));
          continue;
        }
        // The dashes start at the family's line origin, not at the boundary.
        std::vector<std::pair<double, double>> dashes;
        if (!dashRanges(ts[i], ts[i + 1], family->dashes, dashes)) {
          shape.lines.push_back(std::move(span));
          continue;
        }
        for (const auto& [a, b] : dashes) {
          ShapeLine dash;
          dash.plain = true;
          dash.points = {plane.map(origin + d * a), plane.map(origin + d * b)};
          shape.lines.push_back(std::move(dash));
        }
      }
    }
  }
}

}  // namespace

void hatchShape(const OdDbHatch& hatch, double tolerance, EntityShape& shape) {
  // Clipping happens in the hatch's own plane, where its pattern angles and offsets are given;
  // points are mapped to world only as they go into the shape.
  PlanePlan plane(hatch.normal(), hatch.elevation());
  std::vector<std::vector<OdGePoint2d>> rings;  // in the hatch's plane
  for (const OdDbHatchLoop& loop : hatch.loops()) {
    if (!chosen(loop, hatch.hatchStyle())) continue;
    std::vector<OdGePoint2d> ring = loopRing(loop, tolerance);
    if (ring.size() >= 3) rings.push_back(std::move(ring));
  }
  if (rings.empty() && !hatch.loops().empty())  // no loop flagged outer: take them all
    for (const OdDbHatchLoop& loop : hatch.loops())
      if (auto ring = loopRing(loop, tolerance); ring.size() >= 3) rings.push_back(std::move(ring));
  if (rings.empty()) return;
  bool tooDense = false;
  if (!hatch.isSolidFill()) patternLines(hatch, rings, plane, shape, tooDense);
  if (hatch.isSolidFill() || tooDense) {
    ShapeFill fill;
    // All rings go into one fill, so that the even-odd rule can see the islands; a fill for each
    // ring would paint over them.
    for (const auto& ring : rings) {
      auto& out = fill.rings.emplace_back();
      for (const auto& p : ring) out.push_back(plane.map(p));
    }
    shape.fills.push_back(std::move(fill));
  }
}

}  // namespace vx::sdk
