/*
 * Holds an arc as centre, radius, two angles, thickness and normal. Since readsGroups() keeps the
 * base's false, the DXF data is handled per subclass by dxfInField and dxfOutFields, not by
 * dxfInGroups.
 */
#pragma once
// OdDbArc: a circular arc (DXF ARC), counter-clockwise from the start to the
// end angle. Angles are radians (DXF stores degrees).
#include "sdk/DbEntity.h"

class OdDbArc : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbArc)
  ODRX_DECLARE_CREATE(OdDbArc)

 public:
  OdGePoint3d center() const { return m_center; }
  void setCenter(const OdGePoint3d& center);
  double radius() const { return m_radius; }
  void setRadius(double radius);
  double startAngle() const { return m_startAngle; }
  void setStartAngle(double angle);
  double endAngle() const { return m_endAngle; }
  void setEndAngle(double angle);
  double thickness() const { return m_thickness; }
  OdGeVector3d normal() const { return m_normal; }
  OdString dxfName() const override { return L"ARC"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  void dxfInField(int subclass, vx::sdk::DxfIn& in) override;
  void dxfOutFields(int subclass, vx::sdk::DxfOut& out) const override;

 private:
  OdGePoint3d m_center;
  double m_radius = 0;
  // The end may be smaller than the start: 3*pi/2 to pi/2 runs through 0 and sweeps pi, so a
  // negative end minus start needs 2*pi added.
  double m_startAngle = 0;
  double m_endAngle = 0;
  double m_thickness = 0;
  OdGeVector3d m_normal{0, 0, 1};
};

using OdDbArcPtr = OdSmartPtr<OdDbArc>;
