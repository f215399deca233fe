/*
 * Stores the base point and direction once for both kinds of line; OdDbRay adds no data and
 * inherits the group reading.
 */
#pragma once
// Construction lines without ends: OdDbXline (DXF XLINE) runs both ways from
// its base point, OdDbRay (RAY) one way.
#include "sdk/DbEntity.h"

class OdDbXline : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbXline)
  ODRX_DECLARE_CREATE(OdDbXline)

 public:
  OdGePoint3d basePoint() const { return m_base; }
  OdGeVector3d unitDir() const { return m_direction; }
  // Code holding an OdDbXline must ask this before extending the line behind its base point, since
  // a ray passes as one.
  virtual bool isRay() const { return false; }
  OdString dxfName() const override { return L"XLINE"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  bool readsGroups() const override { return true; }
  void dxfInGroups(const vx::sdk::DxfGroups& groups) override;

 private:
  OdGePoint3d m_base;
  // Starts nonzero, so a new line already has a direction.
  OdGeVector3d m_direction{1, 0, 0};
};

class OdDbRay : public OdDbXline {
  ODRX_DECLARE_MEMBERS(OdDbRay)
  ODRX_DECLARE_CREATE(OdDbRay)

 public:
  bool isRay() const override { return true; }
  OdString dxfName() const override { return L"RAY"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
};
