/*
 * Stores a circle as centre, radius, thickness and normal, with DXF input and output handled per
 * subclass by dxfInField and dxfOutFields.
 */
#pragma once
// OdDbCircle: a full circle (DXF CIRCLE).
#include "sdk/DbEntity.h"

class OdDbCircle : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbCircle)
  ODRX_DECLARE_CREATE(OdDbCircle)

 public:
  OdGePoint3d center() const { return m_center; }
  void setCenter(const OdGePoint3d& center);
  double radius() const { return m_radius; }
  void setRadius(double radius);
  double thickness() const { return m_thickness; }
  OdGeVector3d normal() const { return m_normal; }
  OdString dxfName() const override { return L"CIRCLE"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  void dxfInField(int subclass, vx::sdk::DxfIn& in) override;
  void dxfOutFields(int subclass, vx::sdk::DxfOut& out) const override;

 private:
  OdGePoint3d m_center;
  double m_radius = 0;
  double m_thickness = 0;
  // Starts as +Z, which puts a new circle parallel to the XY plane; like the thickness, it has a
  // public getter but no setter.
  OdGeVector3d m_normal{0, 0, 1};
};

using OdDbCirclePtr = OdSmartPtr<OdDbCircle>;
