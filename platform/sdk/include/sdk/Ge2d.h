/*
 * Keeps positions and displacements apart by type: subtracting two points gives a vector, a point
 * plus a vector gives a point, and there is no sum of two points. Comparisons are made within a
 * tolerance, by default OdGeContext::gTol, which is read at each call. The compound operators and
 * set() change the object and return it, so calls can be chained.
 */
#pragma once
// Two-dimensional points and vectors.
#include <cmath>

#include "sdk/GeTol.h"

// Naming the class is enough here because transformBy takes the matrix by reference.
class OdGeMatrix2d;

class OdGeVector2d {
 public:
  static const OdGeVector2d kIdentity;  // (0,0)
  static const OdGeVector2d kXAxis;
  static const OdGeVector2d kYAxis;

  double x = 0.0;
  double y = 0.0;

  OdGeVector2d() = default;
  OdGeVector2d(double xx, double yy) : x(xx), y(yy) {}

  OdGeVector2d& set(double xx, double yy) { x = xx; y = yy; return *this; }
  // hypot avoids overflow in the squares: (3e200, 4e200) gives 5e200, where lengthSqrd() gives
  // infinity.
  double length() const { return std::hypot(x, y); }
  double lengthSqrd() const { return x * x + y * y; }
  double dotProduct(const OdGeVector2d& v) const { return x * v.x + y * v.y; }
  // The sign tells the turn from this vector to v: (1,0) with (0,1) gives 1, counter-clockwise;
  // swapped, -1. Parallel vectors give 0.
  double crossProduct(const OdGeVector2d& v) const { return x * v.y - y * v.x; }
  double angle() const;  // from the X axis, 0 to 2*pi
  OdGeVector2d normal(const OdGeTol& tol = OdGeContext::gTol) const;
  OdGeVector2d& normalize(const OdGeTol& tol = OdGeContext::gTol) { return *this = normal(tol); }
  OdGeVector2d& rotateBy(double angle);
  OdGeVector2d& transformBy(const OdGeMatrix2d& m);  // ignores the translation
  bool isZeroLength(const OdGeTol& tol = OdGeContext::gTol) const { return length() <= tol.equalVector(); }
  bool isEqualTo(const OdGeVector2d& v, const OdGeTol& tol = OdGeContext::gTol) const {
    return std::hypot(x - v.x, y - v.y) <= tol.equalVector();
  }

  OdGeVector2d operator-() const { return {-x, -y}; }
  OdGeVector2d operator+(const OdGeVector2d& v) const { return {x + v.x, y + v.y}; }
  OdGeVector2d operator-(const OdGeVector2d& v) const { return {x - v.x, y - v.y}; }
  OdGeVector2d operator*(double s) const { return {x * s, y * s}; }
  OdGeVector2d operator/(double s) const { return {x / s, y / s}; }
  OdGeVector2d& operator+=(const OdGeVector2d& v) { x += v.x; y += v.y; return *this; }
  OdGeVector2d& operator-=(const OdGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
  OdGeVector2d& operator*=(double s) { x *= s; y *= s; return *this; }
  // Equality within a tolerance t is not transitive: x values 0, 0.8t and 1.6t match their
  // neighbours, but the first and last differ. Don't use it for hashing or as a strict key.
  bool operator==(const OdGeVector2d& v) const { return isEqualTo(v); }
};

inline OdGeVector2d operator*(double s, const OdGeVector2d& v) { return v * s; }

class OdGePoint2d {
 public:
  static const OdGePoint2d kOrigin;

  double x = 0.0;
  double y = 0.0;

  OdGePoint2d() = default;
  OdGePoint2d(double xx, double yy) : x(xx), y(yy) {}

  OdGePoint2d& set(double xx, double yy) { x = xx; y = yy; return *this; }
  double distanceTo(const OdGePoint2d& p) const { return std::hypot(x - p.x, y - p.y); }
  bool isEqualTo(const OdGePoint2d& p, const OdGeTol& tol = OdGeContext::gTol) const {
    return distanceTo(p) <= tol.equalPoint();
  }
  OdGeVector2d asVector() const { return {x, y}; }
  OdGePoint2d& transformBy(const OdGeMatrix2d& m);

  OdGePoint2d operator+(const OdGeVector2d& v) const { return {x + v.x, y + v.y}; }
  OdGePoint2d operator-(const OdGeVector2d& v) const { return {x - v.x, y - v.y}; }
  OdGeVector2d operator-(const OdGePoint2d& p) const { return {x - p.x, y - p.y}; }
  OdGePoint2d& operator+=(const OdGeVector2d& v) { x += v.x; y += v.y; return *this; }
  OdGePoint2d& operator-=(const OdGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
  // Uses the point tolerance, while vectors use their own, so p == q and (p - q).isZeroLength()
  // may disagree when the two tolerances differ.
  bool operator==(const OdGePoint2d& p) const { return isEqualTo(p); }
};
