#pragma once
// OdDb2dPolyline: the older polyline (DXF POLYLINE with its VERTEX
// followers). The kind is only known from the flags after the type name, so
// one class reads them all: 2D polylines in their own plane with bulges and
// widths, 3D polylines in world coordinates, and polygon and polyface
// meshes as their vertices. Spline-fit polylines keep their fitted vertices
// and drop the frame's control points.
#include <vector>

#include "sdk/DbEntity.h"

struct OdDbPolylineVertex {
  OdGePoint3d point;
  double startWidth = 0;
  double endWidth = 0;
  double bulge = 0;
  int flags = 0;  // 70: 16 a spline frame's control point
};

class OdDb2dPolyline : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDb2dPolyline)
  ODRX_DECLARE_CREATE(OdDb2dPolyline)

 public:
  const std::vector<OdDbPolylineVertex>& vertices() const { return m_vertices; }
  bool isClosed() const { return (m_flags & 1) != 0; }
  // In world coordinates rather than its own plane: 3D polylines and meshes.
  bool is3d() const { return (m_flags & (8 | 16 | 64)) != 0; }
  int polylineFlags() const { return m_flags; }
  double elevation() const { return m_elevation; }
  OdGeVector3d normal() const { return m_normal; }
  OdString dxfName() const override { return L"POLYLINE"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  bool readsGroups() const override { return true; }
  void dxfInGroups(const vx::sdk::DxfGroups& groups) override;

 private:
  std::vector<OdDbPolylineVertex> m_vertices;
  int m_flags = 0;
  double m_startWidth = 0, m_endWidth = 0;
  double m_elevation = 0;
  OdGeVector3d m_normal{0, 0, 1};
};
