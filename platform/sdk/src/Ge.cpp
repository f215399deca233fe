/*
 * Implements the plane and space geometry helpers: vectors, bounding extents and 3x3 matrices for
 * 2D transforms. Matrices multiply column vectors from the left, so the rightmost factor of a
 * product acts first, and translation sits in the third column. Points pick up that translation
 * and vectors don't. The matrix builders fill in only some entries and rely on a new matrix being
 * the identity. Extents grow from an invalid state, in which the first point added becomes both
 * corners.
 */
#include <algorithm>
#include <cmath>

#include "sdk/GeExtents.h"
#include "sdk/GeMatrix2d.h"
#include "sdk/OdResult.h"

OdGeTol OdGeContext::gTol;

const OdGeVector2d OdGeVector2d::kIdentity(0, 0);
const OdGeVector2d OdGeVector2d::kXAxis(1, 0);
const OdGeVector2d OdGeVector2d::kYAxis(0, 1);
const OdGePoint2d OdGePoint2d::kOrigin(0, 0);
const OdGeVector3d OdGeVector3d::kIdentity(0, 0, 0);
const OdGeVector3d OdGeVector3d::kXAxis(1, 0, 0);
const OdGeVector3d OdGeVector3d::kYAxis(0, 1, 0);
const OdGeVector3d OdGeVector3d::kZAxis(0, 0, 1);
const OdGePoint3d OdGePoint3d::kOrigin(0, 0, 0);
const OdGeMatrix2d OdGeMatrix2d::kIdentity;

double OdGeVector2d::angle() const {
  double a = std::atan2(y, x);
  // atan2 gives values from -pi to pi; negative ones are moved up a full turn, so (0, -1) gives
  // 3*pi/2 instead of -pi/2.
  return a < 0 ? a + 2 * M_PI : a;
}

OdGeVector2d OdGeVector2d::normal(const OdGeTol& tol) const {
  double len = length();
  // Too short to divide by its length, so the vector comes back unchanged; callers can't count on
  // unit length.
  if (len <= tol.equalVector()) return *this;
  return {x / len, y / len};
}

OdGeVector2d& OdGeVector2d::rotateBy(double angle) {
  double c = std::cos(angle), s = std::sin(angle);
  // Both arguments are computed from the old x and y before set() changes them.
  return set(x * c - y * s, x * s + y * c);
}

OdGeVector2d& OdGeVector2d::transformBy(const OdGeMatrix2d& m) { return *this = m * *this; }

OdGePoint2d& OdGePoint2d::transformBy(const OdGeMatrix2d& m) { return *this = m * *this; }

OdGeVector3d OdGeVector3d::normal(const OdGeTol& tol) const {
  double len = length();
  if (len <= tol.equalVector()) return *this;
  return {x / len, y / len, z / len};
}

OdGeExtents2d& OdGeExtents2d::set(const OdGePoint2d& a, const OdGePoint2d& b) {
  // The corners may come in any order: (5, 1) and (2, 4) give a minimum of (2, 1) and a maximum of
  // (5, 4).
  m_min.set(std::min(a.x, b.x), std::min(a.y, b.y));
  m_max.set(std::max(a.x, b.x), std::max(a.y, b.y));
  return *this;
}

OdGeExtents2d& OdGeExtents2d::addPoint(const OdGePoint2d& p) {
  if (!isValidExtents()) return set(p, p);
  m_min.set(std::min(m_min.x, p.x), std::min(m_min.y, p.y));
  m_max.set(std::max(m_max.x, p.x), std::max(m_max.y, p.y));
  return *this;
}

OdGeExtents2d& OdGeExtents2d::addExt(const OdGeExtents2d& other) {
  if (!other.isValidExtents()) return *this;
  // If this box is still invalid, the first corner starts it and the second widens it to match
  // other.
  addPoint(other.m_min);
  return addPoint(other.m_max);
}

OdGeExtents3d& OdGeExtents3d::set(const OdGePoint3d& a, const OdGePoint3d& b) {
  m_min.set(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
  m_max.set(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
  return *this;
}

OdGeExtents3d& OdGeExtents3d::addPoint(const OdGePoint3d& p) {
  if (!isValidExtents()) return set(p, p);
  m_min.set(std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z));
  m_max.set(std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z));
  return *this;
}

OdGeExtents3d& OdGeExtents3d::addExt(const OdGeExtents3d& other) {
  if (!other.isValidExtents()) return *this;
  addPoint(other.m_min);
  return addPoint(other.m_max);
}

OdGeMatrix2d OdGeMatrix2d::translation(const OdGeVector2d& v) {
  OdGeMatrix2d m;
  m.entry[0][2] = v.x;
  m.entry[1][2] = v.y;
  return m;
}

OdGeMatrix2d OdGeMatrix2d::rotation(double angle, const OdGePoint2d& center) {
  OdGeMatrix2d r;
  double c = std::cos(angle), s = std::sin(angle);
  r.entry[0][0] = c;
  r.entry[0][1] = -s;
  r.entry[1][0] = s;
  r.entry[1][1] = c;
  // Moves the center to the origin, turns, and moves back: (2, 0) about (1, 0) by pi/2 goes
  // through (1, 0) and (0, 1) to (1, 1).
  return translation(center.asVector()) * r * translation(-center.asVector());
}

OdGeMatrix2d OdGeMatrix2d::scaling(double scale, const OdGePoint2d& center) {
  OdGeMatrix2d s;
  s.entry[0][0] = scale;
  s.entry[1][1] = scale;
  return translation(center.asVector()) * s * translation(-center.asVector());
}

OdGeMatrix2d OdGeMatrix2d::operator*(const OdGeMatrix2d& b) const {
  // The result is built in a separate matrix, so callers can assign it to one of the operands, as
  // preMultBy() and postMultBy() do.
  OdGeMatrix2d r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double sum = 0;
      for (int k = 0; k < 3; ++k) sum += entry[i][k] * b.entry[k][j];
      r.entry[i][j] = sum;
    }
  return r;
}

OdGeMatrix2d& OdGeMatrix2d::setToProduct(const OdGeMatrix2d& a, const OdGeMatrix2d& b) { return *this = a * b; }

// left acts after the transform already held, whereas postMultBy() makes its argument act before
// it.
OdGeMatrix2d& OdGeMatrix2d::preMultBy(const OdGeMatrix2d& left) { return *this = left * *this; }

OdGeMatrix2d& OdGeMatrix2d::postMultBy(const OdGeMatrix2d& right) { return *this = *this * right; }

double OdGeMatrix2d::det() const {
  const auto& e = entry;
  return e[0][0] * (e[1][1] * e[2][2] - e[1][2] * e[2][1]) - e[0][1] * (e[1][0] * e[2][2] - e[1][2] * e[2][0]) +
         e[0][2] * (e[1][0] * e[2][1] - e[1][1] * e[2][0]);
}

OdGeMatrix2d OdGeMatrix2d::inverse() const {
  double d = det();
  if (std::fabs(d) < 1e-300) throw OdError(eInvalidInput, L"singular matrix");
  const auto& e = entry;
  OdGeMatrix2d r;
  // Each entry is a cofactor divided by the determinant, with rows and columns swapped. For a
  // scale of 2 about the origin, d is 4 and this entry is 2 / 4 = 0.5.
  r.entry[0][0] = (e[1][1] * e[2][2] - e[1][2] * e[2][1]) / d;
  r.entry[0][1] = (e[0][2] * e[2][1] - e[0][1] * e[2][2]) / d;
  r.entry[0][2] = (e[0][1] * e[1][2] - e[0][2] * e[1][1]) / d;
  r.entry[1][0] = (e[1][2] * e[2][0] - e[1][0] * e[2][2]) / d;
  r.entry[1][1] = (e[0][0] * e[2][2] - e[0][2] * e[2][0]) / d;
  r.entry[1][2] = (e[0][2] * e[1][0] - e[0][0] * e[1][2]) / d;
  r.entry[2][0] = (e[1][0] * e[2][1] - e[1][1] * e[2][0]) / d;
  r.entry[2][1] = (e[0][1] * e[2][0] - e[0][0] * e[2][1]) / d;
  r.entry[2][2] = (e[0][0] * e[1][1] - e[0][1] * e[1][0]) / d;
  return r;
}

bool OdGeMatrix2d::isEqualTo(const OdGeMatrix2d& m, const OdGeTol& tol) const {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (std::fabs(entry[i][j] - m.entry[i][j]) > tol.equalVector()) return false;
  return true;
}

double OdGeMatrix2d::scale() const {
  // These are the lengths of the transformed X and Y axes. The larger is returned, so scales of 2
  // and -3 give 3 and a mirror doesn't show in the result.
  double sx = std::hypot(entry[0][0], entry[1][0]);
  double sy = std::hypot(entry[0][1], entry[1][1]);
  return std::max(sx, sy);
}

OdGePoint2d OdGeMatrix2d::operator*(const OdGePoint2d& p) const {
  double w = entry[2][0] * p.x + entry[2][1] * p.y + entry[2][2];
  double x = entry[0][0] * p.x + entry[0][1] * p.y + entry[0][2];
  double y = entry[1][0] * p.x + entry[1][1] * p.y + entry[1][2];
  // An affine matrix gives w = 1 and needs no division; for w = 0 the undivided x and y are
  // returned.
  if (w != 1.0 && w != 0.0) return {x / w, y / w};
  return {x, y};
}

OdGeVector2d OdGeMatrix2d::operator*(const OdGeVector2d& v) const {
  return {entry[0][0] * v.x + entry[0][1] * v.y, entry[1][0] * v.x + entry[1][1] * v.y};
}
