/*
 * Keeps a segment as two 3D points with a thickness and a normal, and passes them to and from DXF
 * through the field hooks; of these values just the end points have setters.
 */
#pragma once
// OdDbLine: a straight segment (DXF LINE).
#include "sdk/DbEntity.h"

class OdDbLine : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbLine)
  ODRX_DECLARE_CREATE(OdDbLine)

 public:
  OdGePoint3d startPoint() const { return m_start; }
  void setStartPoint(const OdGePoint3d& point);
  OdGePoint3d endPoint() const { return m_end; }
  void setEndPoint(const OdGePoint3d& point);
  double thickness() const { return m_thickness; }
  OdGeVector3d normal() const { return m_normal; }
  OdString dxfName() const override { return L"LINE"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  void dxfInField(int subclass, vx::sdk::DxfIn& in) override;
  void dxfOutFields(int subclass, vx::sdk::DxfOut& out) const override;

 private:
  OdGePoint3d m_start;
  OdGePoint3d m_end;
  double m_thickness = 0;
  // Starts at +Z, the DXF default extrusion direction, which a LINE record may leave out.
  OdGeVector3d m_normal{0, 0, 1};
};

using OdDbLinePtr = OdSmartPtr<OdDbLine>;
