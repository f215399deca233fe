#pragma once
// OdDbPoint: a point (DXF POINT), drawn as the drawing's PDMODE and PDSIZE say.
#include "sdk/DbEntity.h"

class OdDbPoint : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbPoint)
  ODRX_DECLARE_CREATE(OdDbPoint)

 public:
  OdGePoint3d position() const { return m_position; }
  OdString dxfName() const override { return L"POINT"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  bool readsGroups() const override { return true; }
  void dxfInGroups(const vx::sdk::DxfGroups& groups) override;

 private:
  OdGePoint3d m_position;
};
