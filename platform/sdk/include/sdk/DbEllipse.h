#pragma once
// OdDbEllipse: an ellipse or elliptical arc (DXF ELLIPSE) in world
// coordinates. The parameters run from 0 to 2*pi round the whole ellipse.
#include "sdk/DbEntity.h"

class OdDbEllipse : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbEllipse)
  ODRX_DECLARE_CREATE(OdDbEllipse)

 public:
  OdGePoint3d center() const { return m_center; }
  OdGeVector3d majorAxis() const { return m_majorAxis; }  // from the centre
  double radiusRatio() const { return m_ratio; }          // minor / major
  double startParam() const { return m_start; }
  double endParam() const { return m_end; }
  OdGeVector3d normal() const { return m_normal; }
  OdString dxfName() const override { return L"ELLIPSE"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  bool readsGroups() const override { return true; }
  void dxfInGroups(const vx::sdk::DxfGroups& groups) override;

 private:
  OdGePoint3d m_center;
  OdGeVector3d m_majorAxis{1, 0, 0};
  double m_ratio = 1;
  double m_start = 0;
  double m_end = 6.283185307179586;
  OdGeVector3d m_normal{0, 0, 1};
};

using OdDbEllipsePtr = OdSmartPtr<OdDbEllipse>;
