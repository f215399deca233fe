// Flattening arcs, bulges, ellipses and splines.
#include "shape/Curves.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace vx::sdk {

namespace {

// Samples of one knot span of a spline, and of a whole spline at most.
constexpr int kSplineSpanSamples = 16;
// Reached at 512 spans of 16 samples; with more spans the same 8192 are spread thinner.
constexpr size_t kSplineMaxSamples = 8192;

}  // namespace

PlanePlan::PlanePlan(const OdGeVector3d& normal, double elev) : elevation(elev) {
  double len = normal.length();
  // The negated test also catches NaN. An unusable normal leaves the members at their initial
  // values, as an exact +Z does with the axes.
  if (!(len > 1e-12) || !std::isfinite(len)) return;
  n = normal / len;
  if (n.z == 1 && n.x == 0 && n.y == 0) return;
  // The arbitrary axis rule: X is the world Y (or Z) axis crossed with N.
  constexpr double kNear = 1.0 / 64;
  // Near the Z axis a cross product with world Z would shrink towards zero, so Y is used there. A
  // normal of (0, 0, -1) gives ax = (-1, 0, 0) and ay = (0, 1, 0), a mirrored X.
  OdGeVector3d w = std::fabs(n.x) < kNear && std::fabs(n.y) < kNear ? OdGeVector3d(0, 1, 0) : OdGeVector3d(0, 0, 1);
  ax = w.crossProduct(n);
  ax = ax / ax.length();
  ay = n.crossProduct(ax);
  ay = ay / ay.length();
}

double PlanePlan::angle(double a) const {
  OdGePoint2d o = map(0.0, 0.0), d = map(std::cos(a), std::sin(a));
  return std::atan2(d.y - o.y, d.x - o.x);
}

// A chord over an angle step strays radius * (1 - cos(step / 2)) from its arc; setting that to the
// tolerance gives step. Radius 10, tolerance 0.1 and a full turn make step about 0.283, so 23
// segments. A tolerance of 0 is lifted to a ratio of 1e-9, and a full turn then ends at the cap of
// 2048.
int arcSegments(double radius, double sweep, double tolerance) {
  if (!(radius > 0) || !(sweep > 0) || !std::isfinite(radius)) return 1;
  double t = std::clamp(tolerance / radius, 1e-9, 1.0);
  double step = 2 * std::acos(1 - t);
  return std::clamp(int(std::ceil(sweep / step)), 4, 2048);
}

// Besides the chords' ends the points hold the arc's quarter points, so that
// they reach exactly as far as the arc does.
void appendArcPoints(std::vector<OdGePoint2d>& out, const OdGePoint2d& center, double radius, double start,
                     double sweep, double tolerance) {
  // The start point is left to the caller. At least one point is appended, as n is 1 or more, and
  // appendBulge relies on that.
  constexpr double kQuarter = kTwoPi / 4;
  int n = arcSegments(radius, std::fabs(sweep), tolerance);
  std::vector<double> angles;
  for (int i = 1; i <= n; ++i) angles.push_back(start + sweep * i / n);
  double lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
  if (std::isfinite(lo) && std::isfinite(hi))
    for (double q = std::ceil(lo / kQuarter) * kQuarter; q < hi; q += kQuarter)
      if (q > lo) angles.push_back(q);
  // The quarter angles were added at the end; sorting along the sweep's direction puts them in
  // place. One that equals a chord's end stays in twice.
  if (sweep >= 0) std::sort(angles.begin(), angles.end());
  else std::sort(angles.begin(), angles.end(), std::greater<double>());
  for (double a : angles) out.emplace_back(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
}

// Counterclockwise, above 0 and up to a full turn: 350 to 10 degrees leaves -340, so 20, and equal
// angles mean a whole circle.
double arcSweep(double start, double end) {
  double sweep = std::fmod(end - start, kTwoPi);
  return sweep <= 0 ? sweep + kTwoPi : sweep;
}

// Unlike arcSweep, a remainder of up to 1e-12 also counts as a full turn, so rounding in the end
// angle does not shrink a closed ellipse to a sliver.
double ellipseSweep(double start, double end) {
  double sweep = std::fmod(end - start, kTwoPi);
  return sweep <= 1e-12 ? sweep + kTwoPi : sweep;
}

// The points bound the arc and are not in curve order. With centre (0, 0), u = (2, 0), v = (0, 1),
// start 0 and sweep pi, they are the ends (2, 0) and (-2, 0), the start again, and the top (0, 1);
// the bottom fails past < sweep.
void appendEllipseExtremes(std::vector<OdGePoint2d>& out, const OdGePoint2d& center, const OdGeVector2d& u,
                           const OdGeVector2d& v, double start, double sweep) {
  if (!std::isfinite(start) || !std::isfinite(sweep)) return;
  auto at = [&](double t) {
    double c = std::cos(t), s = std::sin(t);
    out.emplace_back(center.x + u.x * c + v.x * s, center.y + u.y * c + v.y * s);
  };
  at(start);
  at(start + sweep);
  // x' = -u.x sin t + v.x cos t vanishes at atan2(v.x, u.x) and half a turn on.
  for (double t0 : {std::atan2(v.x, u.x), std::atan2(v.y, u.y)})
    for (double t : {t0, t0 + kTwoPi / 2}) {
      double past = std::fmod(t - start, kTwoPi);
      if (past < 0) past += kTwoPi;
      if (past < sweep) at(start + past);
    }
}

void appendArc(std::vector<OdGePoint2d>& out, const OdGePoint2d& center, double radius, double start, double end,
               double tolerance) {
  double sweep = arcSweep(start, end);
  if (!std::isfinite(sweep)) return;
  out.emplace_back(center.x + radius * std::cos(start), center.y + radius * std::sin(start));
  appendArcPoints(out, center, radius, start, sweep, tolerance);
}

void appendBulge(std::vector<OdGePoint2d>& out, const OdGePoint2d& from, const OdGePoint2d& to, double bulge,
                 double tolerance) {
  double dx = to.x - from.x, dy = to.y - from.y;
  double chord = std::hypot(dx, dy);
  if (!(std::fabs(bulge) >= 1e-12) || chord < 1e-15 || !std::isfinite(bulge)) {
    out.push_back(to);
    return;
  }
  // The bulge is the tangent of a quarter of the sweep. From (0, 0) to (2, 0) with bulge 1 the
  // sweep is pi, the radius 1 and the centre (1, 0), and the arc passes through (1, -1).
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

void appendEllipse(std::vector<OdGePoint2d>& out, const OdGePoint2d& center, const OdGeVector2d& major,
                   const OdGeVector2d& minor, double start, double end, double tolerance) {
  double sweep = ellipseSweep(start, end);
  if (!std::isfinite(sweep)) return;
  // The longer axis serves as the radius, so a flat ellipse gets as many steps as a circle of that
  // size.
  int n = arcSegments(std::max(major.length(), minor.length()), sweep, tolerance);
  for (int i = 0; i <= n; ++i) {
    double t = start + sweep * i / n;
    out.emplace_back(center.x + major.x * std::cos(t) + minor.x * std::sin(t),
                     center.y + major.y * std::cos(t) + minor.y * std::sin(t));
  }
}

bool appendNurbs(std::vector<OdGePoint2d>& out, int degree, const std::vector<double>& knotsIn,
                 const std::vector<OdGePoint2d>& points, const std::vector<double>& weightsIn, double) {
  const int n = static_cast<int>(points.size());
  if (n < 2) return false;
  int p = std::clamp(degree, 1, n - 1);
  std::vector<double> knots = knotsIn;
  // A vector made for a degree that was clamped above has the wrong length and is replaced as
  // well.
  bool good = static_cast<int>(knots.size()) == n + p + 1;
  for (size_t i = 1; good && i < knots.size(); ++i) good = std::isfinite(knots[i]) && knots[i] >= knots[i - 1];
  if (good) good = knots[n] > knots[p];
  if (!good) {  // bad knots: a clamped uniform vector over the same points
    knots.assign(n + p + 1, 0);
    // Five points of degree 3 give 0 0 0 0 1 2 2 2 2, so the curve starts and ends on its outer
    // points.
    for (int i = 0; i < n + p + 1; ++i) knots[i] = std::clamp(i - p, 0, n - p);
  }
  std::vector<double> w(n, 1.0);
  if (static_cast<int>(weightsIn.size()) == n)
    for (int i = 0; i < n; ++i) w[i] = weightsIn[i] > 0 && std::isfinite(weightsIn[i]) ? weightsIn[i] : 1.0;
  double u0 = knots[p], u1 = knots[n];
  size_t samples = std::min(kSplineMaxSamples, size_t(n - p) * kSplineSpanSamples);
  struct H { double x, y, w; };
  std::vector<H> d(p + 1);
  // The span that holds u. As u only grows, k never moves back; stopping at n - 1 keeps the last
  // sample, u = u1, within the control points.
  int k = p;
  for (size_t s = 0; s <= samples; ++s) {
    double u = u0 + (u1 - u0) * double(s) / double(samples);
    while (k < n - 1 && u >= knots[k + 1]) ++k;
    for (int j = 0; j <= p; ++j) {
      const OdGePoint2d& c = points[j + k - p];
      double wj = w[j + k - p];
      d[j] = {c.x * wj, c.y * wj, wj};
    }
    // De Boor's steps in place, on coordinates multiplied by their weights: j runs down because
    // d[j] needs d[j - 1] from the previous round. Repeated knots can make den 0, and a is then 0.
    for (int r = 1; r <= p; ++r)
      for (int j = p; j >= r; --j) {
        double den = knots[j + 1 + k - r] - knots[j + k - p];
        double a = den > 0 ? (u - knots[j + k - p]) / den : 0;
        d[j] = {(1 - a) * d[j - 1].x + a * d[j].x, (1 - a) * d[j - 1].y + a * d[j].y, (1 - a) * d[j - 1].w + a * d[j].w};
      }
    if (d[p].w != 0) out.emplace_back(d[p].x / d[p].w, d[p].y / d[p].w);
  }
  return true;
}

void appendFitCurve(std::vector<OdGePoint2d>& out, const std::vector<OdGePoint2d>& fit, double) {
  size_t n = fit.size();
  if (n == 0) return;
  out.push_back(fit[0]);
  for (size_t i = 0; i + 1 < n; ++i) {
    const OdGePoint2d& a = fit[i];
    const OdGePoint2d& b = fit[i + 1];
    // Tangents are half the chord between the two neighbours, or the plain chord at either end of
    // the curve, so adjoining pieces share a tangent and join smoothly.
    OdGeVector2d ta = (i > 0 ? b - fit[i - 1] : b - a) * (i > 0 ? 0.5 : 1.0);
    OdGeVector2d tb = (i + 2 < n ? fit[i + 2] - a : b - a) * (i + 2 < n ? 0.5 : 1.0);
    for (int s = 1; s <= kSplineSpanSamples; ++s) {
      double t = double(s) / kSplineSpanSamples, t2 = t * t, t3 = t2 * t;
      double h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
      out.emplace_back(h00 * a.x + h10 * ta.x + h01 * b.x + h11 * tb.x, h00 * a.y + h10 * ta.y + h01 * b.y + h11 * tb.y);
    }
  }
}

// Positive entries are dashes, negative ones gaps, and a zero gives a range without length.
// Repeats count from 0, not from t0: pattern {2, -1} over 1 to 7 yields (1, 2), (3, 5) and (6, 7).
bool dashRanges(double t0, double t1, const std::vector<double>& pattern, std::vector<std::pair<double, double>>& out,
                size_t maxPieces) {
  double period = 0;
  for (double p : pattern) period += std::fabs(p);
  if (!(period > 0) || !std::isfinite(period) || !(t1 >= t0)) return false;
  // An estimate made before anything is appended, so out is unchanged when the result is false.
  if ((t1 - t0) / period * double(pattern.size()) > double(maxPieces)) return false;
  double t = std::floor(t0 / period) * period;
  while (t < t1) {
    for (double p : pattern) {
      double a = t, b = t + std::fabs(p);
      t = b;
      if (p < 0 || b < t0 || a > t1) continue;
      out.emplace_back(std::max(a, t0), std::min(b, t1));
    }
  }
  return true;
}

}  // namespace vx::sdk
