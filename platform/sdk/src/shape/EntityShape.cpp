// The plan-view shape of each entity kind.
#include <algorithm>
#include <cmath>

#include "sdk/Db2dPolyline.h"
#include "sdk/DbArc.h"
#include "sdk/DbBlockReference.h"
#include "sdk/DbCircle.h"
#include "sdk/DbEllipse.h"
#include "sdk/DbEntityShape.h"
#include "sdk/DbLeader.h"
#include "sdk/DbLine.h"
#include "sdk/DbPoint.h"
#include "sdk/DbPolyline.h"
#include "sdk/DbRasterImage.h"
#include "sdk/DbSolid.h"
#include "sdk/DbSpline.h"
#include "shape/Curves.h"
#include "shape/ShapeHatch.h"
#include "shape/ShapeText.h"

namespace vx::sdk {

namespace {

// The leader's arrow is this part of its length wide.
constexpr double kArrowWidthPerLength = 1.0 / 3;
// A point's symbol is this big when the drawing gives no size.
constexpr double kDefaultPointSize = 1.0;

OdGePoint2d flat(const OdGePoint3d& p) { return OdGePoint2d(p.x, p.y); }

// The widths and the bulge describe the segment that leaves this vertex, not the one that arrives.
struct PolyVertex {
  OdGePoint2d point;
  double startWidth = 0, endWidth = 0, bulge = 0;
};

// A polyline with bulges and widths in its plane: its centre line, or the
// band its widths cover.
void polylineShape(const std::vector<PolyVertex>& v, bool closed, const PlanePlan& plane, double tolerance,
                   EntityShape& shape) {
  size_t n = v.size();
  if (n == 0) return;
  bool wide = false;
  // A single positive width anywhere sends the whole polyline down the band path below.
  for (const auto& p : v) wide |= p.startWidth > 0 || p.endWidth > 0;
  // Four vertices make four segments when closed and three when open; a lone vertex makes none
  // either way. The subtraction relies on the return for n == 0 above, since size_t would wrap.
  size_t segments = closed && n > 1 ? n : n - 1;
  if (!wide) {
    ShapeLine line;
    // appendBulge leaves out the point it starts from, so the first vertex is added once here and
    // each segment then continues from the last without repeats.
    line.points.push_back(plane.map(v[0].point));
    std::vector<OdGePoint2d> own;
    for (size_t i = 0; i < segments; ++i) {
      own.clear();
      appendBulge(own, v[i].point, v[(i + 1) % n].point, v[i].bulge, tolerance);
      for (const auto& p : own) line.points.push_back(plane.map(p));
    }
    if (closed && n > 1) {
      // The closing segment has ended on the first vertex again. The closed flag stands for that
      // join, so the repeat goes: a square collects five points and keeps four.
      line.points.pop_back();
      line.closed = true;
    }
    if (n == 1) line.points.push_back(line.points[0]);  // a dot
    shape.lines.push_back(std::move(line));
    return;
  }
  // Each chord of each segment is a quadrilateral of the interpolated widths.
  std::vector<OdGePoint2d> own;
  for (size_t i = 0; i < segments; ++i) {
    // Here the start vertex belongs in the list, because each chord is built from two neighbouring
    // entries.
    own.assign(1, v[i].point);
    appendBulge(own, v[i].point, v[(i + 1) % n].point, v[i].bulge, tolerance);
    // Widths are spread by distance along the chords. For a segment going from width 2 to width 4
    // in two chords of length 5, f runs 0 to 0.5 and then 0.5 to 1, so the first chord widens from
    // 2 to 3 and the second from 3 to 4.
    double total = 0;
    for (size_t k = 1; k < own.size(); ++k) total += own[k].distanceTo(own[k - 1]);
    double run = 0;
    for (size_t k = 1; k < own.size(); ++k) {
      OdGeVector2d d = own[k] - own[k - 1];
      double len = d.length();
      // A chord without length has no direction, and dividing by len below would give NaN; the
      // negated test catches a NaN length as well.
      if (!(len > 0)) continue;
      double f0 = total > 0 ? run / total : 0, f1 = total > 0 ? (run + len) / total : 1;
      run += len;
      double w0 = v[i].startWidth + (v[i].endWidth - v[i].startWidth) * f0;
      double w1 = v[i].startWidth + (v[i].endWidth - v[i].startWidth) * f1;
      // The unit normal to the left of the chord. The corners go up the left side and back down
      // the right, so the quadrilateral does not cross itself; the offsets are taken in the
      // polyline's plane and mapped afterwards.
      OdGeVector2d nrm(-d.y / len, d.x / len);
      ShapeFill quad;
      quad.rings.push_back({plane.map(own[k - 1] + nrm * (w0 / 2)), plane.map(own[k] + nrm * (w1 / 2)),
                            plane.map(own[k] - nrm * (w1 / 2)), plane.map(own[k - 1] - nrm * (w0 / 2))});
      shape.fills.push_back(std::move(quad));
      // A chord with no width at either end makes a quadrilateral without area, so a plain line
      // keeps it visible inside an otherwise wide polyline.
      if (w0 <= 0 && w1 <= 0) shape.lines.push_back({{plane.map(own[k - 1]), plane.map(own[k])}, false, false});
    }
  }
}

void lwpolylineShape(const OdDbPolyline& pline, double tolerance, EntityShape& shape) {
  std::vector<PolyVertex> v(pline.numVerts());
  double constant = pline.getConstantWidth();
  for (unsigned i = 0; i < v.size(); ++i) {
    v[i].point = pline.getPoint2dAt(i);
    v[i].bulge = pline.getBulgeAt(i);
    pline.getWidthsAt(i, v[i].startWidth, v[i].endWidth);
    // A positive constant width overrides whatever the vertex itself stores.
    if (constant > 0) v[i].startWidth = v[i].endWidth = constant;
  }
  polylineShape(v, pline.isClosed(), PlanePlan(pline.normal(), pline.elevation()), tolerance, shape);
}

void oldPolylineShape(const OdDb2dPolyline& pline, double tolerance, EntityShape& shape) {
  const auto& vertices = pline.vertices();
  // The vertices of a 3D polyline are used as world points: no plane mapping, and widths and
  // bulges play no part.
  if (pline.is3d()) {
    ShapeLine line;
    for (const auto& v : vertices) line.points.push_back(flat(v.point));
    // With two points, closing would only retrace the one segment.
    line.closed = pline.isClosed() && line.points.size() > 2;
    if (!line.points.empty()) shape.lines.push_back(std::move(line));
    return;
  }
  std::vector<PolyVertex> v;
  for (const auto& p : vertices) v.push_back({OdGePoint2d(p.point.x, p.point.y), p.startWidth, p.endWidth, p.bulge});
  polylineShape(v, pline.isClosed(), PlanePlan(pline.normal(), pline.elevation()), tolerance, shape);
}

// The axes in plan; false for an ellipse with no size or plane.
bool ellipseAxes(const OdDbEllipse& e, OdGeVector2d& major2, OdGeVector2d& minor2) {
  OdGeVector3d major = e.majorAxis(), n = e.normal();
  double len = n.length();
  // Written as negated comparisons so that NaN lengths are refused along with zero ones.
  if (!(major.length() > 0) || !(len > 0)) return false;
  // The cross product is len times too long, which the division takes out. Major (4, 0, 0), normal
  // (0, 0, 2) and ratio 0.5 give (0, 8, 0) * 0.25 = (0, 2, 0). It has to be done in 3D before z is
  // dropped, or the tilt of the ellipse would be lost in plan.
  OdGeVector3d minor = n.crossProduct(major) * (e.radiusRatio() / len);
  major2 = OdGeVector2d(major.x, major.y);
  minor2 = OdGeVector2d(minor.x, minor.y);
  return true;
}

void ellipseShape(const OdDbEllipse& e, double tolerance, EntityShape& shape) {
  OdGeVector2d major, minor;
  if (!ellipseAxes(e, major, minor)) return;
  ShapeLine line;
  appendEllipse(line.points, flat(e.center()), major, minor, e.startParam(), e.endParam(), tolerance);
  // When the parameters differ by whole turns, the last point repeats the first; it is removed and
  // the closed flag makes the join.
  if (line.points.size() > 1 && std::fabs(std::fmod(e.endParam() - e.startParam(), kTwoPi)) < 1e-9) {
    line.points.pop_back();
    line.closed = true;
  }
  shape.lines.push_back(std::move(line));
}

void splineShape(const OdDbSpline& spline, double tolerance, EntityShape& shape) {
  std::vector<OdGePoint2d> control, fit;
  for (const auto& p : spline.controlPoints()) control.push_back(flat(p));
  for (const auto& p : spline.fitPoints()) fit.push_back(flat(p));
  ShapeLine line;
  // The control data come first. A refused NURBS adds nothing, so the fit curve starts from an
  // empty list; if that gives no points either, no line is added.
  if (!appendNurbs(line.points, spline.degree(), spline.knots(), control, spline.weights(), tolerance))
    appendFitCurve(line.points, fit, tolerance);
  if (!line.points.empty()) shape.lines.push_back(std::move(line));
}

void cornersShape(const OdDbCornerEntity& e, EntityShape& shape) {
  if (const auto* face = dynamic_cast<const OdDbFace*>(&e)) {
    // World corners; only the visible edges.
    bool all = true;
    for (int i = 0; i < 4; ++i) all &= face->isEdgeVisibleAt(i);
    if (all) {
      // With all four edges visible the face is one closed ring, so its corners join up instead of
      // being four loose lines.
      shape.lines.push_back({{flat(e.corner(0)), flat(e.corner(1)), flat(e.corner(2)), flat(e.corner(3))}, true});
      return;
    }
    // Edge i runs from corner i to the next, edge 3 back to corner 0.
    for (int i = 0; i < 4; ++i)
      if (face->isEdgeVisibleAt(i)) shape.lines.push_back({{flat(e.corner(i)), flat(e.corner((i + 1) % 4))}});
    return;
  }
  PlanePlan plane(e.normal());
  ShapeFill fill;
  // The last two corners are swapped because these entities store them in zigzag order. Corners
  // (0, 0), (1, 0), (0, 1), (1, 1) taken as 0, 1, 3, 2 go round the square; taken as stored they
  // would make a bow tie.
  fill.rings.push_back({plane.map(e.corner(0)), plane.map(e.corner(1)), plane.map(e.corner(3)), plane.map(e.corner(2))});
  shape.fills.push_back(fill);
  shape.lines.push_back({fill.rings[0], true});  // the outline, so that a sliver still shows
}

void pointShape(const OdDbPoint& point, const ShapeOptions& options, EntityShape& shape) {
  OdGePoint2d c = flat(point.position());
  int mode = options.pointMode;
  double size = options.pointSize > 0 ? options.pointSize : kDefaultPointSize, h = size / 2;
  // The low three bits pick the mark, while 32 and 64 each add a surround independently of it.
  // Mode 34 is 32 + 2, a plus sign inside a circle; mode 33 is the circle alone.
  switch (mode & 7) {
    case 0: shape.lines.push_back({{c, c}}); break;  // a dot
    // A line from a point to itself, the same form polylineShape gives a single vertex.
    case 1: break;
    case 2:
      shape.lines.push_back({{OdGePoint2d(c.x - h, c.y), OdGePoint2d(c.x + h, c.y)}});
      shape.lines.push_back({{OdGePoint2d(c.x, c.y - h), OdGePoint2d(c.x, c.y + h)}});
      break;
    case 3:
      shape.lines.push_back({{OdGePoint2d(c.x - h, c.y - h), OdGePoint2d(c.x + h, c.y + h)}});
      shape.lines.push_back({{OdGePoint2d(c.x - h, c.y + h), OdGePoint2d(c.x + h, c.y - h)}});
      break;
    default: shape.lines.push_back({{c, OdGePoint2d(c.x, c.y + h)}}); break;
  }
  if (mode & 32) {
    ShapeLine circle;
    appendArc(circle.points, c, h, 0, kTwoPi, options.tolerance);
    circle.closed = true;
    shape.lines.push_back(std::move(circle));
  }
  if (mode & 64)
    shape.lines.push_back({{OdGePoint2d(c.x - h, c.y - h), OdGePoint2d(c.x + h, c.y - h), OdGePoint2d(c.x + h, c.y + h),
                            OdGePoint2d(c.x - h, c.y + h)},
                           true});
}

void leaderShape(const OdDbLeader& leader, double tolerance, EntityShape& shape) {
  std::vector<OdGePoint2d> points;
  for (const auto& p : leader.vertices()) points.push_back(flat(p));
  if (points.size() < 2) return;
  ShapeLine line;
  if (leader.isSplined()) appendFitCurve(line.points, points, tolerance);
  else line.points = points;
  shape.lines.push_back(std::move(line));
  // The arrow's tip is the first vertex and it points back along the first straight leg, even when
  // the leader itself is drawn as a curve.
  OdGeVector2d d = points[1] - points[0];
  double len = d.length(), size = leader.arrowSize();
  // An arrow longer than the first leg is left out; the leader line has already been added and
  // stays.
  if (!leader.hasArrowHead() || !(len > 0) || !(size > 0) || size > len) return;
  d = d / len;
  OdGeVector2d n(-d.y, d.x);
  OdGePoint2d back = points[0] + d * size;
  // Half the width of the base: an arrow of size 3 is 1 wide, so its back corners lie 0.5 to each
  // side.
  double half = size * kArrowWidthPerLength / 2;
  shape.fills.push_back({{{points[0], back + n * half, back - n * half}}});
}

void frameShape(const OdDbRasterImage& image, EntityShape& shape) {
  std::vector<OdGePoint2d> ring;
  for (const auto& p : image.frame()) ring.push_back(flat(p));
  if (ring.size() < 3) return;
  // A wipeout yields just its mask and returns here, so isFrameShown is not consulted for it.
  if (dynamic_cast<const OdDbWipeout*>(&image)) {
    ShapeFill mask;
    mask.rings.push_back(ring);
    mask.mask = true;
    shape.fills.push_back(std::move(mask));
    return;
  }
  if (image.isFrameShown()) shape.lines.push_back({ring, true});
}

}  // namespace

// Tries the entity kinds one after another, and the first cast that succeeds decides, so a derived
// kind must stand ahead of its base. A kind with no branch gives an empty shape, as does an entity
// whose data make nothing to draw.
EntityShape entityShape(const OdDbEntity& entity, const ShapeOptions& options) {
  static const TextMetrics kEstimate;
  const TextMetrics& metrics = options.metrics ? *options.metrics : kEstimate;
  double tolerance = options.tolerance;
  EntityShape shape;
  if (const auto* line = dynamic_cast<const OdDbLine*>(&entity)) {
    shape.lines.push_back({{flat(line->startPoint()), flat(line->endPoint())}});
  } else if (const auto* arc = dynamic_cast<const OdDbArc*>(&entity)) {
    PlanePlan plane(arc->normal());
    ShapeLine l;
    std::vector<OdGePoint2d> own;
    appendArc(own, flat(arc->center()), arc->radius(), arc->startAngle(), arc->endAngle(), tolerance);
    for (const auto& p : own) l.points.push_back(plane.map(p));
    shape.lines.push_back(std::move(l));
  } else if (const auto* circle = dynamic_cast<const OdDbCircle*>(&entity)) {
    PlanePlan plane(circle->normal());
    ShapeLine l;
    std::vector<OdGePoint2d> own;
    appendArc(own, flat(circle->center()), circle->radius(), 0, kTwoPi, tolerance);
    // A full turn ends where it began, and the closed flag replaces that last point. The check
    // matters because pop_back on an empty vector is undefined.
    if (!own.empty()) own.pop_back();
    for (const auto& p : own) l.points.push_back(plane.map(p));
    l.closed = true;
    shape.lines.push_back(std::move(l));
  } else if (const auto* pline = dynamic_cast<const OdDbPolyline*>(&entity)) {
    lwpolylineShape(*pline, tolerance, shape);
  } else if (const auto* attribute = dynamic_cast<const OdDbAttribute*>(&entity)) {
    // An attribute that got as far as the OdDbText branch would lose its invisible flag and its
    // tag, so it is handled ahead of it. A definition shows its tag, the placeholder for a value
    // still to be given, unless it is constant and so already has its text.
    bool definition = dynamic_cast<const OdDbAttributeDefinition*>(&entity) != nullptr;
    if (!attribute->isInvisible())
      textShape(*attribute, definition && !attribute->isConstant() ? attribute->tag() : attribute->textString(), metrics,
                shape);
  } else if (const auto* text = dynamic_cast<const OdDbText*>(&entity)) {
    textShape(*text, text->textString(), metrics, shape);
  } else if (const auto* mtext = dynamic_cast<const OdDbMText*>(&entity)) {
    mtextShape(*mtext, metrics, shape);
  } else if (const auto* hatch = dynamic_cast<const OdDbHatch*>(&entity)) {
    hatchShape(*hatch, tolerance, shape);
  } else if (const auto* ellipse = dynamic_cast<const OdDbEllipse*>(&entity)) {
    ellipseShape(*ellipse, tolerance, shape);
  } else if (const auto* spline = dynamic_cast<const OdDbSpline*>(&entity)) {
    splineShape(*spline, tolerance, shape);
  } else if (const auto* corners = dynamic_cast<const OdDbCornerEntity*>(&entity)) {
    cornersShape(*corners, shape);
  } else if (const auto* point = dynamic_cast<const OdDbPoint*>(&entity)) {
    pointShape(*point, options, shape);
  } else if (const auto* old = dynamic_cast<const OdDb2dPolyline*>(&entity)) {
    oldPolylineShape(*old, tolerance, shape);
  } else if (const auto* leader = dynamic_cast<const OdDbLeader*>(&entity)) {
    leaderShape(*leader, tolerance, shape);
  } else if (const auto* image = dynamic_cast<const OdDbRasterImage*>(&entity)) {
    frameShape(*image, shape);
  }
  return shape;
}

// Gives arcs, circles and ellipses as center + u cos t + v sin t, so that they can be measured
// without flattening. False means the caller must use entityShape instead, and out may already be
// partly filled by then.
bool entityConic(const OdDbEntity& entity, ShapeConic& out) {
  // A circle of radius r in its own plane: the plane's axes, mapped, times r.
  auto planeCircle = [&out](const OdGeVector3d& normal, const OdGePoint3d& center, double radius) {
    PlanePlan plane(normal);
    out.center = plane.map(flat(center));
    // Taking away the mapped origin leaves pure directions. For normal (0, 0, -1) and radius 2 the
    // axes become u = (-2, 0) and v = (0, 2), so the mirrored sense of the arc is carried by the
    // axes while start and sweep stay as stored.
    OdGePoint2d o = plane.map(0.0, 0.0);
    out.u = (plane.map(1.0, 0.0) - o) * radius;
    out.v = (plane.map(0.0, 1.0) - o) * radius;
  };
  if (const auto* arc = dynamic_cast<const OdDbArc*>(&entity)) {
    planeCircle(arc->normal(), arc->center(), arc->radius());
    out.start = arc->startAngle();
    out.sweep = arcSweep(arc->startAngle(), arc->endAngle());
  } else if (const auto* circle = dynamic_cast<const OdDbCircle*>(&entity)) {
    planeCircle(circle->normal(), circle->center(), circle->radius());
    out.start = 0;
    out.sweep = kTwoPi;
  } else if (const auto* ellipse = dynamic_cast<const OdDbEllipse*>(&entity)) {
    if (!ellipseAxes(*ellipse, out.u, out.v)) return false;
    out.center = flat(ellipse->center());
    out.start = ellipse->startParam();
    out.sweep = ellipseSweep(ellipse->startParam(), ellipse->endParam());
  } else {
    return false;
  }
  // Angles that are not finite surface here, because arcSweep returns NaN for them.
  return std::isfinite(out.start) && std::isfinite(out.sweep);
}

// Cuts a line into dashes measured along its whole length, so the pattern carries on round corners
// instead of restarting at each vertex.
void appendDashes(std::vector<ShapeLine>& out, const ShapeLine& line, const std::vector<double>& pattern,
                  size_t maxPieces) {
  std::vector<OdGePoint2d> pts = line.points;
  // A closed line gets its first point again at the end, so the closing side is dashed like the
  // others.
  if (line.closed && !pts.empty()) pts.push_back(pts.front());
  // at[i] is the distance along the line to point i; the last entry is the total length.
  std::vector<double> at(pts.size(), 0);
  for (size_t i = 1; i < pts.size(); ++i) at[i] = at[i - 1] + pts[i].distanceTo(pts[i - 1]);
  std::vector<std::pair<double, double>> dashes;
  if (pts.size() < 2 || !dashRanges(0, at.back(), pattern, dashes, maxPieces)) {
    // Too few points or a pattern that cannot be used: the line goes out whole, with its closed
    // flag intact.
    out.push_back(line);
    return;
  }
  auto pointAt = [&](size_t seg, double s) {
    double len = at[seg + 1] - at[seg];
    // Repeated points make a segment of no length; its start is used instead of dividing by zero.
    double f = len > 0 ? (s - at[seg]) / len : 0;
    return OdGePoint2d(pts[seg].x + (pts[seg + 1].x - pts[seg].x) * f, pts[seg].y + (pts[seg + 1].y - pts[seg].y) * f);
  };
  // seg only moves forward from dash to dash, which relies on the ranges coming in ascending
  // order.
  size_t seg = 0;
  for (const auto& [a, b] : dashes) {
    while (seg + 2 < pts.size() && at[seg + 1] < a) ++seg;
    ShapeLine dash;
    dash.plain = true;
    dash.points.push_back(pointAt(seg, a));
    size_t k = seg;
    // Vertices strictly inside the dash are kept so that it bends with the line. On (0, 0), (4,
    // 0), (4, 4) a dash from 3 to 5 becomes (3, 0), (4, 0), (4, 1). The bound on k keeps pts[k +
    // 1] valid for the closing pointAt.
    while (k + 2 < pts.size() && at[k + 1] < b) {
      dash.points.push_back(pts[k + 1]);
      ++k;
    }
    dash.points.push_back(pointAt(k, b));
    out.push_back(std::move(dash));
  }
}

}  // namespace vx::sdk
