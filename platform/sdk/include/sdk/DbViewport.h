#pragma once
// OdDbViewport: a paper-space viewport onto model space. Viewport number 1
// of a layout is the paper-space view itself.
#include <vector>

#include "sdk/DbEntity.h"
#include "sdk/Ge2d.h"

class OdDbViewport : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbViewport)
  ODRX_DECLARE_CREATE(OdDbViewport)

 public:
  OdGePoint3d centerPoint() const { return m_center; }
  void setCenterPoint(const OdGePoint3d& center);
  double width() const { return m_width; }
  void setWidth(double width);
  double height() const { return m_height; }
  void setHeight(double height);
  OdGePoint2d viewCenter() const { return m_viewCenter; }
  void setViewCenter(const OdGePoint2d& center);
  double viewHeight() const { return m_viewHeight; }
  void setViewHeight(double height);
  OdGeVector3d viewDirection() const { return m_viewDirection; }
  OdGePoint3d viewTarget() const { return m_viewTarget; }
  double twistAngle() const { return m_twist; }  // radians
  int number() const { return m_number; }         // 69
  int status() const { return m_status; }         // 68: 0 off, >0 stacking order
  int statusFlags() const { return m_statusFlags; }  // 90
  bool isOn() const { return m_status != 0 && (m_statusFlags & 0x20000) == 0; }
  // Paper units per model unit: height() / viewHeight().
  double customScale() const { return m_viewHeight != 0 ? m_height / m_viewHeight : 1.0; }
  OdString plotStyleSheet() const { return m_styleSheet; }
  // The visual style the viewport shows (348); null when none is set.
  OdDbObjectId visualStyle() const { return OdDbObjectId(m_visualStyle); }
  void setVisualStyle(const OdDbObjectId& style);
  // The layers frozen in this viewport only (331).
  const std::vector<OdDbObjectId>& frozenLayers() const { return m_frozenLayers; }
  OdString dxfName() const override { return L"VIEWPORT"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  void dxfInField(int subclass, vx::sdk::DxfIn& in) override;
  void dxfOutFields(int subclass, vx::sdk::DxfOut& out) const override;

 private:
  OdGePoint3d m_center;
  double m_width = 0;
  double m_height = 0;
  std::int16_t m_status = 1;
  std::int16_t m_number = 2;
  OdGePoint2d m_viewCenter;
  double m_viewHeight = 1;
  OdGeVector3d m_viewDirection{0, 0, 1};
  OdGePoint3d m_viewTarget;
  double m_twist = 0;
  std::int32_t m_statusFlags = 0x8000;
  OdString m_styleSheet;
  OdDbStub* m_visualStyle = nullptr;
  std::vector<OdDbObjectId> m_frozenLayers;
};

using OdDbViewportPtr = OdSmartPtr<OdDbViewport>;
