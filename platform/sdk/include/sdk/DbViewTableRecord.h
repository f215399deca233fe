/*
 * Extends the symbol table record with a view's geometry: a 2D centre and size, plus a target,
 * direction and twist. The paper-space mark has no member here; it is bit 1 of the flags the base
 * record holds. The name also lives in the base, so both classes take part in reading and writing
 * one record.
 */
#pragma once
// OdDbViewTableRecord: a named view (the VIEW table). Angles are radians.
#include "sdk/DbSymbolTable.h"
#include "sdk/Ge2d.h"
#include "sdk/Ge3d.h"

class OdDbViewTableRecord : public OdDbSymbolTableRecord {
  ODRX_DECLARE_MEMBERS(OdDbViewTableRecord)
  ODRX_DECLARE_CREATE(OdDbViewTableRecord)

 public:
  OdGePoint2d centerPoint() const { return m_center; }
  void setCenterPoint(const OdGePoint2d& center);
  double height() const { return m_height; }
  void setHeight(double height);
  double width() const { return m_width; }
  void setWidth(double width);
  OdGePoint3d target() const { return m_target; }
  void setTarget(const OdGePoint3d& target);
  OdGeVector3d viewDirection() const { return m_direction; }
  void setViewDirection(const OdGeVector3d& direction);
  double viewTwist() const { return m_twist; }
  void setViewTwist(double angle);
  // Lens length, clip distances and view mode have getters but no setters, so outside code can
  // only read them.
  double lensLength() const { return m_lensLength; }
  double frontClipDistance() const { return m_frontClip; }
  double backClipDistance() const { return m_backClip; }
  int viewMode() const { return m_viewMode; }  // group 71
  // Saved from a layout (paper space) rather than model space.
  bool isPaperspaceView() const { return (flags() & 1) != 0; }
  // Only bit 1 changes: flags of 64 become 65 when set and 64 again when cleared.
  void setIsPaperspaceView(bool paperspace) { setFlagBits(1, paperspace); }
  OdString dxfName() const override { return L"VIEW"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  void dxfInField(int subclass, vx::sdk::DxfIn& in) override;
  void dxfOutFields(int subclass, vx::sdk::DxfOut& out) const override;

 private:
  OdGePoint2d m_center;
  double m_height = 1.0;
  double m_width = 1.0;
  OdGeVector3d m_direction{0, 0, 1};
  OdGePoint3d m_target;
  double m_lensLength = 50.0;
  double m_frontClip = 0.0;
  double m_backClip = 0.0;
  double m_twist = 0.0;
  std::int16_t m_viewMode = 0;
};

using OdDbViewTableRecordPtr = OdSmartPtr<OdDbViewTableRecord>;
