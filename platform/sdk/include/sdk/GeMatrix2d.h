#pragma once
// 2D affine transformation as a 3x3 matrix acting on column vectors:
// p' = M * p, so a * b applies b first, then a.
#include "sdk/Ge2d.h"

class OdGeMatrix2d {
 public:
  static const OdGeMatrix2d kIdentity;

  double entry[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  OdGeMatrix2d() = default;

  static OdGeMatrix2d translation(const OdGeVector2d& v);
  static OdGeMatrix2d rotation(double angle, const OdGePoint2d& center = OdGePoint2d::kOrigin);
  static OdGeMatrix2d scaling(double scale, const OdGePoint2d& center = OdGePoint2d::kOrigin);

  OdGeMatrix2d& setToIdentity() { return *this = OdGeMatrix2d(); }
  // The matrix that takes (1, 0) to xAxis, (0, 1) to yAxis and the origin to
  // origin.
  OdGeMatrix2d& setCoordSystem(const OdGePoint2d& origin, const OdGeVector2d& xAxis, const OdGeVector2d& yAxis) {
    *this = OdGeMatrix2d();
    entry[0][0] = xAxis.x, entry[1][0] = xAxis.y;
    entry[0][1] = yAxis.x, entry[1][1] = yAxis.y;
    entry[0][2] = origin.x, entry[1][2] = origin.y;
    return *this;
  }
  OdGeMatrix2d& setToProduct(const OdGeMatrix2d& a, const OdGeMatrix2d& b);
  OdGeMatrix2d& preMultBy(const OdGeMatrix2d& left);    // this = left * this
  OdGeMatrix2d& postMultBy(const OdGeMatrix2d& right);  // this = this * right
  OdGeMatrix2d operator*(const OdGeMatrix2d& right) const;
  OdGeMatrix2d& operator*=(const OdGeMatrix2d& right) { return postMultBy(right); }

  double det() const;
  // Throws OdError(eInvalidInput) for a singular matrix.
  OdGeMatrix2d inverse() const;
  OdGeMatrix2d& invert() { return *this = inverse(); }
  bool isEqualTo(const OdGeMatrix2d& m, const OdGeTol& tol = OdGeContext::gTol) const;
  double scale() const;  // the largest scale of a unit vector
  OdGeVector2d translation() const { return {entry[0][2], entry[1][2]}; }

  OdGePoint2d operator*(const OdGePoint2d& p) const;
  OdGeVector2d operator*(const OdGeVector2d& v) const;  // no translation
};
