/*
 * Rebuilds a hatch from its flat list of DXF groups: pattern, style, elevation, boundary loops and
 * pattern lines. Codes such as 10, 40 and 73 change meaning with their place, so the nested parts
 * are read strictly in file order through a Cursor. The main loop hands its position to a Cursor
 * at group 91 or 78 and takes it back afterwards. Below 91, readLoop reads either polyline
 * vertices or edges, and readEdge passes splines on to readSplineEdge.
 */
#include "sdk/DbHatch.h"

#include "db/GroupedDxf.h"

namespace {
constexpr vx::sdk::DxfClassInfo kInfo{"HATCH", vx::sdk::kGroupedSubclasses};
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

// Reads the groups of a boundary in file order; counts in the file only
// ever bound loops by the groups that are there.
class Cursor {
 public:
  Cursor(const vx::sdk::DxfGroups& g, size_t i, size_t end) : m_g(g), m_i(i), m_end(end) {}
  bool done() const { return m_i >= m_end; }
  size_t pos() const { return m_i; }
  // The -1 at the end matches no group code, so at() is false there and the loops that test it
  // stop.
  int code() const { return done() ? -1 : m_g.code(m_i); }
  bool at(int c) const { return code() == c; }
  // The reads without a code don't test for the end; call them only after at() has returned true.
  double real() { return m_g.real(m_i++); }
  int integer() { return m_g.integer(m_i++); }
  void skip() { ++m_i; }
  // The value of the group with code c when it is next, else fallback.
  double real(int c, double fallback) { return at(c) ? real() : fallback; }
  int integer(int c, int fallback) { return at(c) ? integer() : fallback; }
  // The y coordinate has the code of x plus 10: point(11) reads groups 11 and 21. A missing
  // coordinate is left as constructed and consumes nothing.
  OdGePoint2d point(int c) {
    OdGePoint2d p;
    if (at(c)) p.x = real();
    if (at(c + 10)) p.y = real();
    return p;
  }

 private:
  const vx::sdk::DxfGroups& m_g;
  size_t m_i;
  size_t m_end;
};

void readSplineEdge(Cursor& c, OdDbHatchEdge& e) {
  e.degree = c.integer(94, 3);
  e.rational = c.integer(73, 0) != 0;
  // Read and dropped, to bring the cursor to the counts that follow.
  c.integer(74, 0);
  // The two initialisers run from left to right, so 95 is consumed before 96, as the file has
  // them.
  int knots = c.integer(95, 0), points = c.integer(96, 0);
  while (knots-- > 0 && c.at(40)) e.knots.push_back(c.real());
  while (points-- > 0 && c.at(10)) {
    e.controlPoints.push_back(c.point(10));
    if (c.at(42)) e.weights.push_back(c.real());
  }
  if (c.at(97)) {
    int fit = c.integer();
    while (fit-- > 0 && c.at(11)) e.fitPoints.push_back(c.point(11));
    // The tangents at 12 and 13 are consumed but not kept; left in place, they would keep readLoop
    // from seeing the next edge's 72.
    if (c.at(12)) c.point(12);
    if (c.at(13)) c.point(13);
  }
}

void readEdge(Cursor& c, OdDbHatchEdge& e) {
  e.kind = static_cast<OdDbHatchEdge::Kind>(c.integer(72, 1));
  switch (e.kind) {
    case OdDbHatchEdge::kLine:
      e.start = c.point(10);
      e.end = c.point(11);
      break;
    case OdDbHatchEdge::kCircArc:
    case OdDbHatchEdge::kEllipArc: {
      e.center = c.point(10);
      if (e.kind == OdDbHatchEdge::kEllipArc) {
        OdGePoint2d axis = c.point(11);
        e.majorAxis = OdGeVector2d(axis.x, axis.y);
      }
      // For an elliptic edge, group 40 is the ratio of the minor to the major axis, and it is
      // stored in the same member.
      e.radius = c.real(40, 0);
      e.startAngle = c.real(50, 0) * kRadiansPerDegree;
      // Without 50 and 51 the edge runs from 0 to 360 degrees, a full turn.
      e.endAngle = c.real(51, 360) * kRadiansPerDegree;
      e.counterClockwise = c.integer(73, 1) != 0;
      break;
    }
    case OdDbHatchEdge::kSpline: readSplineEdge(c, e); break;
    default: break;
  }
}

void readLoop(Cursor& c, OdDbHatchLoop& loop) {
  loop.flags = c.integer();  // 92
  if (loop.isPolyline()) {
    bool bulges = c.integer(72, 0) != 0;
    loop.closed = c.integer(73, 1) != 0;
    int n = c.integer(93, 0);
    while (n-- > 0 && c.at(10)) {
      loop.vertices.push_back(c.point(10));
      // A vertex without a 42 gets bulge 0, which keeps bulges in step with vertices, index for
      // index.
      if (bulges) loop.bulges.push_back(c.real(42, 0));
    }
  } else {
    int n = c.integer(93, 0);
    while (n-- > 0 && c.at(72)) {
      size_t before = c.pos();
      readEdge(c, loop.edges.emplace_back());
      if (c.pos() == before) break;
    }
  }
  // The references to source objects are stepped over, so that the cursor stands on the next
  // loop's 92.
  if (c.at(97)) {
    int sources = c.integer();
    while (sources-- > 0 && c.at(330)) c.skip();
  }
}

}  // namespace

const vx::sdk::DxfClassInfo& OdDbHatch::dxfClass() const { return kInfo; }

void OdDbHatch::dxfInGroups(const vx::sdk::DxfGroups& g) {
  OdGePoint3d elevation, normal(0, 0, 1);
  bool haveElevation = false;
  size_t end = vx::sdk::ownEnd(g);
  for (size_t i = 1; i < end;) {
    int code = g.code(i);
    if (code == 1001) break;
    // Only the point ahead of the loops is the elevation. After its group 30, or once 91 is
    // reached, later 10, 20 and 30 groups such as seed points fall through to the default case.
    if (!haveElevation && (code == 10 || code == 20 || code == 30)) {
      g.point(i++, 10, elevation);
      haveElevation = code == 30;
      continue;
    }
    if (g.point(i, 210, normal)) {
      ++i;
      continue;
    }
    switch (code) {
      case 2: m_pattern = g.name(i++); break;
      case 70: m_solid = g.integer(i++) != 0; break;
      case 75: m_style = g.integer(i++); break;
      case 91: {
        haveElevation = true;
        int n = g.integer(i++);
        Cursor c(g, i, end);
        while (n-- > 0 && c.at(92)) readLoop(c, m_loops.emplace_back());
        // The cursor advanced its own copy of the position; without this the main loop would go
        // through the boundary groups again.
        i = c.pos();
        break;
      }
      case 78: {
        int n = g.integer(i++);
        Cursor c(g, i, end);
        while (n-- > 0 && c.at(53)) {
          OdDbHatchPatternLine& line = m_lines.emplace_back();
          line.angle = c.real() * kRadiansPerDegree;
          line.base.x = c.real(43, 0);
          line.base.y = c.real(44, 0);
          line.offset.x = c.real(45, 0);
          line.offset.y = c.real(46, 0);
          int dashes = c.integer(79, 0);
          while (dashes-- > 0 && c.at(49)) line.dashes.push_back(c.real());
        }
        i = c.pos();
        break;
      }
      default: ++i; break;
    }
  }
  m_elevation = elevation.z;
  m_normal = OdGeVector3d(normal.x, normal.y, normal.z);
}
