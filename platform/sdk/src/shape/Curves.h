#pragma once
// Flattening curves into points, and the plane an entity lies in.
#include <utility>
#include <vector>

#include "sdk/Ge2d.h"
#include "sdk/Ge3d.h"

namespace vx::sdk {

constexpr double kTwoPi = 6.283185307179586;

// An entity's own coordinate system (the arbitrary axis of its normal),
// seen in plan: own (x, y) to world (x, y).
struct PlanePlan {
  OdGeVector3d ax{1, 0, 0}, ay{0, 1, 0}, n{0, 0, 1};
  double elevation = 0;
  explicit PlanePlan(const OdGeVector3d& normal, double elevation = 0);
  OdGePoint2d map(double x, double y) const {
    return {ax.x * x + ay.x * y + n.x * elevation, ax.y * x + ay.y * y + n.y * elevation};
  }
  OdGePoint2d map(const OdGePoint2d& p) const { return map(p.x, p.y); }
  OdGePoint2d map(const OdGePoint3d& p) const {
    return {ax.x * p.x + ay.x * p.y + n.x * p.z, ax.y * p.x + ay.y * p.y + n.y * p.z};
  }
  bool isWorld() const { return n.z == 1 && n.x == 0 && n.y == 0; }
  // The world direction of an angle measured in the plane.
  double angle(double a) const;
};

// The counter-clockwise sweep from start to end angle that appendArc draws:
// a whole turn when they meet; NaN for angles that are not finite.
double arcSweep(double start, double end);
// The same for appendEllipse's parameters.
double ellipseSweep(double start, double end);
// The points of center + u cos t + v sin t, t from start through sweep (>= 0),
// that bound it: its ends and the extremes in x and y within the sweep
// (where tan t = v / u for that coordinate). An arc or ellipse in any plane
// seen in plan, and under any affine map, takes this form.
void appendEllipseExtremes(std::vector<OdGePoint2d>& out, const OdGePoint2d& center, const OdGeVector2d& u,
                           const OdGeVector2d& v, double start, double sweep);
// Points along an arc from start to end angle (counter-clockwise, radians),
// the start point included.
void appendArc(std::vector<OdGePoint2d>& out, const OdGePoint2d& center, double radius, double start, double end,
               double tolerance);
// Points of an arc after its start, through sweep (negative: clockwise).
void appendArcPoints(std::vector<OdGePoint2d>& out, const OdGePoint2d& center, double radius, double start,
                     double sweep, double tolerance);
// The arc of a polyline segment with that bulge, as points after from.
void appendBulge(std::vector<OdGePoint2d>& out, const OdGePoint2d& from, const OdGePoint2d& to, double bulge,
                 double tolerance);
// An elliptic arc center + major cos t + minor sin t from start to end
// parameter (increasing; end before start wraps round), start included.
void appendEllipse(std::vector<OdGePoint2d>& out, const OdGePoint2d& center, const OdGeVector2d& major,
                   const OdGeVector2d& minor, double start, double end, double tolerance);
// A NURBS curve; false (nothing added) for data that makes no curve.
bool appendNurbs(std::vector<OdGePoint2d>& out, int degree, const std::vector<double>& knots,
                 const std::vector<OdGePoint2d>& points, const std::vector<double>& weights, double tolerance);
// A smooth curve through fit points (a cubic through each, tangents from the
// neighbours).
void appendFitCurve(std::vector<OdGePoint2d>& out, const std::vector<OdGePoint2d>& fit, double tolerance);
// The dashes of a pattern (>0 dash, <0 gap, 0 dot) between t0 and t1, the
// pattern starting at t = 0; false for a pattern with no length or one that
// would give more than maxPieces pieces.
bool dashRanges(double t0, double t1, const std::vector<double>& pattern, std::vector<std::pair<double, double>>& out,
                size_t maxPieces = 100000);
int arcSegments(double radius, double sweep, double tolerance);

}  // namespace vx::sdk
