#pragma once
// OdDbLeader: a leader line (DXF LEADER) through its vertices, with an arrow
// at the first vertex when its dimension style's arrow flag says so.
#include <vector>

#include "sdk/DbEntity.h"

class OdDbLeader : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbLeader)
  ODRX_DECLARE_CREATE(OdDbLeader)

 public:
  const std::vector<OdGePoint3d>& vertices() const { return m_vertices; }
  bool hasArrowHead() const { return m_arrow; }
  bool isSplined() const { return m_splined; }
  double arrowSize() const { return m_arrowSize; }  // drawing units
  OdGeVector3d normal() const { return m_normal; }
  OdString dxfName() const override { return L"LEADER"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  bool readsGroups() const override { return true; }
  void dxfInGroups(const vx::sdk::DxfGroups& groups) override;

 private:
  std::vector<OdGePoint3d> m_vertices;
  bool m_arrow = true;
  bool m_splined = false;
  double m_arrowSize = 2.5;  // the standard dimension style's arrow size
  OdGeVector3d m_normal{0, 0, 1};
};
