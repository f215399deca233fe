#pragma once
// Axis-aligned boxes. A default box is invalid (empty) until a point is
// added; isValidExtents() tells the two apart.
#include "sdk/Ge2d.h"
#include "sdk/Ge3d.h"

class OdGeExtents2d {
 public:
  OdGeExtents2d() = default;
  OdGeExtents2d(const OdGePoint2d& a, const OdGePoint2d& b) { set(a, b); }

  const OdGePoint2d& minPoint() const { return m_min; }
  const OdGePoint2d& maxPoint() const { return m_max; }
  // Sets the box spanned by two opposite corners, in any order.
  OdGeExtents2d& set(const OdGePoint2d& a, const OdGePoint2d& b);
  OdGeExtents2d& addPoint(const OdGePoint2d& p);
  OdGeExtents2d& addExt(const OdGeExtents2d& other);
  bool isValidExtents() const { return m_min.x <= m_max.x && m_min.y <= m_max.y; }
  bool contains(const OdGePoint2d& p) const {
    return p.x >= m_min.x && p.x <= m_max.x && p.y >= m_min.y && p.y <= m_max.y;
  }
  OdGePoint2d center() const { return {(m_min.x + m_max.x) / 2, (m_min.y + m_max.y) / 2}; }

 private:
  OdGePoint2d m_min{1.0e20, 1.0e20};
  OdGePoint2d m_max{-1.0e20, -1.0e20};
};

class OdGeExtents3d {
 public:
  OdGeExtents3d() = default;
  OdGeExtents3d(const OdGePoint3d& a, const OdGePoint3d& b) { set(a, b); }

  const OdGePoint3d& minPoint() const { return m_min; }
  const OdGePoint3d& maxPoint() const { return m_max; }
  OdGeExtents3d& set(const OdGePoint3d& a, const OdGePoint3d& b);
  OdGeExtents3d& addPoint(const OdGePoint3d& p);
  OdGeExtents3d& addExt(const OdGeExtents3d& other);
  bool isValidExtents() const {
    return m_min.x <= m_max.x && m_min.y <= m_max.y && m_min.z <= m_max.z;
  }
  bool contains(const OdGePoint3d& p) const {
    return p.x >= m_min.x && p.x <= m_max.x && p.y >= m_min.y && p.y <= m_max.y && p.z >= m_min.z &&
           p.z <= m_max.z;
  }

 private:
  OdGePoint3d m_min{1.0e20, 1.0e20, 1.0e20};
  OdGePoint3d m_max{-1.0e20, -1.0e20, -1.0e20};
};
