#pragma once
// Four-cornered entities seen in plan: OdDbSolid (DXF SOLID) and OdDbTrace
// (TRACE), filled, in their own plane; OdDbFace (3DFACE), its edges, in
// world coordinates. The corners are in file order: a SOLID's third and
// fourth corners run crosswise (1-2-4-3 round the outline).
#include "sdk/DbEntity.h"

class OdDbCornerEntity : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbCornerEntity)

 public:
  OdGePoint3d corner(int i) const { return m_corners[i & 3]; }
  OdGeVector3d normal() const { return m_normal; }
  int flags() const { return m_flags; }  // 70: a 3DFACE's invisible edges

 protected:
  OdDbCornerEntity() = default;
  bool readsGroups() const override { return true; }
  void dxfInGroups(const vx::sdk::DxfGroups& groups) override;

 private:
  OdGePoint3d m_corners[4];
  OdGeVector3d m_normal{0, 0, 1};
  int m_flags = 0;
  bool m_haveFourth = false;
};

class OdDbSolid : public OdDbCornerEntity {
  ODRX_DECLARE_MEMBERS(OdDbSolid)
  ODRX_DECLARE_CREATE(OdDbSolid)

 public:
  OdString dxfName() const override { return L"SOLID"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
};

class OdDbTrace : public OdDbCornerEntity {
  ODRX_DECLARE_MEMBERS(OdDbTrace)
  ODRX_DECLARE_CREATE(OdDbTrace)

 public:
  OdString dxfName() const override { return L"TRACE"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
};

class OdDbFace : public OdDbCornerEntity {
  ODRX_DECLARE_MEMBERS(OdDbFace)
  ODRX_DECLARE_CREATE(OdDbFace)

 public:
  bool isEdgeVisibleAt(int edge) const { return (flags() & (1 << (edge & 3))) == 0; }
  OdString dxfName() const override { return L"3DFACE"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
};
