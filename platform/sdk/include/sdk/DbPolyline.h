#pragma once
// OdDbPolyline: a lightweight polyline (DXF LWPOLYLINE) of 2D vertices in
// its own plane; each vertex has a bulge (tan of a quarter of the arc angle
// to the next vertex) and start and end widths.
#include <vector>

#include "sdk/DbEntity.h"
#include "sdk/Ge2d.h"

class OdDbPolyline : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbPolyline)
  ODRX_DECLARE_CREATE(OdDbPolyline)

 public:
  unsigned int numVerts() const { return static_cast<unsigned int>(m_vertices.size()); }
  // Index checks throw OdError(eInvalidIndex).
  void getPointAt(unsigned int index, OdGePoint2d& point) const;
  OdGePoint2d getPoint2dAt(unsigned int index) const;
  double getBulgeAt(unsigned int index) const;
  void getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
  // Inserts before index (numVerts() appends).
  void addVertexAt(unsigned int index, const OdGePoint2d& point, double bulge = 0, double startWidth = -1,
                   double endWidth = -1);
  void removeVertexAt(unsigned int index);
  void setPointAt(unsigned int index, const OdGePoint2d& point);
  void setBulgeAt(unsigned int index, double bulge);
  bool isClosed() const { return (m_flags & 1) != 0; }
  void setClosed(bool closed);
  bool hasBulges() const;
  bool hasWidth() const;
  // Group 43: one width for every segment, or -1 when the vertices carry
  // their own.
  double getConstantWidth() const { return m_constantWidth; }
  double elevation() const { return m_elevation; }
  double thickness() const { return m_thickness; }
  OdGeVector3d normal() const { return m_normal; }
  OdString dxfName() const override { return L"LWPOLYLINE"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  void dxfInField(int subclass, vx::sdk::DxfIn& in) override;
  void dxfOutFields(int subclass, vx::sdk::DxfOut& out) const override;

 private:
  struct Vertex {
    OdGePoint2d point;
    double startWidth;
    double endWidth;
    double bulge;
  };
  const Vertex& vertex(unsigned int index) const;
  std::vector<Vertex> m_vertices;
  std::int16_t m_flags = 0;  // 70: 1 closed, 128 linetype generation
  double m_constantWidth = -1;
  double m_elevation = 0;
  double m_thickness = 0;
  OdGeVector3d m_normal{0, 0, 1};
};

using OdDbPolylinePtr = OdSmartPtr<OdDbPolyline>;
