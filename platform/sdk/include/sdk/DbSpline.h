#pragma once
// OdDbSpline: a NURBS curve (DXF SPLINE) by its degree, knots, control
// points and weights, or by the fit points it passes through.
#include <vector>

#include "sdk/DbEntity.h"

class OdDbSpline : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbSpline)
  ODRX_DECLARE_CREATE(OdDbSpline)

 public:
  int degree() const { return m_degree; }
  bool isClosed() const { return (m_flags & 1) != 0; }
  bool isRational() const { return (m_flags & 4) != 0; }
  const std::vector<double>& knots() const { return m_knots; }
  const std::vector<OdGePoint3d>& controlPoints() const { return m_controlPoints; }
  const std::vector<double>& weights() const { return m_weights; }  // empty: all 1
  const std::vector<OdGePoint3d>& fitPoints() const { return m_fitPoints; }
  OdString dxfName() const override { return L"SPLINE"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  bool readsGroups() const override { return true; }
  void dxfInGroups(const vx::sdk::DxfGroups& groups) override;

 private:
  int m_degree = 3;
  int m_flags = 0;
  std::vector<double> m_knots;
  std::vector<OdGePoint3d> m_controlPoints;
  std::vector<double> m_weights;
  std::vector<OdGePoint3d> m_fitPoints;
};

using OdDbSplinePtr = OdSmartPtr<OdDbSpline>;
