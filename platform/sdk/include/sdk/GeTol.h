#pragma once
// Tolerances for geometric comparisons.

class OdGeTol {
 public:
  OdGeTol(double tol = 1.0e-10) : m_point(tol), m_vector(tol) {}
  OdGeTol(double pointTol, double vectorTol) : m_point(pointTol), m_vector(vectorTol) {}
  double equalPoint() const { return m_point; }
  double equalVector() const { return m_vector; }
  void setEqualPoint(double tol) { m_point = tol; }
  void setEqualVector(double tol) { m_vector = tol; }

 private:
  double m_point;
  double m_vector;
};

struct OdGeContext {
  // The default tolerance of every isEqualTo.
  static OdGeTol gTol;
};
