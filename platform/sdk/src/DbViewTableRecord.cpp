/*
 * Maps a named view between its members and the groups of a DXF VIEW record. The subclass number
 * passed to the read and write methods matches the position in kSubclasses, so 1 means the view's
 * own part. Reading takes one group per call, while writing emits the whole part in a fixed order
 * after the base class. The setters check for write access before they change a field.
 */
#include "sdk/DbViewTableRecord.h"

#include "dxf/DxfClass.h"
#include "dxf/DxfIn.h"
#include "dxf/DxfOut.h"

namespace {
constexpr short kViewCodes[] = {2, 70, 40, 10, 20, 41, 11, 21, 31, 12, 22, 32, 42, 43, 44, 50, 71};
constexpr vx::sdk::DxfSubclass kSubclasses[] = {vx::sdk::kAcDbSymbolTableRecord, {"AcDbViewTableRecord", kViewCodes}};
constexpr vx::sdk::DxfClassInfo kInfo{"VIEW", kSubclasses};
}  // namespace

const vx::sdk::DxfClassInfo& OdDbViewTableRecord::dxfClass() const { return kInfo; }

void OdDbViewTableRecord::dxfInField(int subclass, vx::sdk::DxfIn& in) {
  if (subclass != 1) return;
  switch (in.code()) {
    // Here 40 is the height and 41 the width, the reverse of OdDbViewport.
    case 40: m_height = in.real(); break;
    // A point arrives as one group per coordinate, so a coordinate whose group is absent keeps its
    // earlier value.
    case 10: m_center.x = in.real(); break;
    case 20: m_center.y = in.real(); break;
    case 41: m_width = in.real(); break;
    case 11: m_direction.x = in.real(); break;
    case 21: m_direction.y = in.real(); break;
    case 31: m_direction.z = in.real(); break;
    case 12: m_target.x = in.real(); break;
    case 22: m_target.y = in.real(); break;
    case 32: m_target.z = in.real(); break;
    case 42: m_lensLength = in.real(); break;
    case 43: m_frontClip = in.real(); break;
    case 44: m_backClip = in.real(); break;
    case 50: m_twist = in.angle(); break;
    case 71: m_viewMode = static_cast<std::int16_t>(in.integer()); break;
    // 2 and 70 are in kViewCodes but have no case here, so they reach the base class.
    default: OdDbSymbolTableRecord::dxfInField(subclass, in); break;
  }
}

void OdDbViewTableRecord::dxfOutFields(int subclass, vx::sdk::DxfOut& out) const {
  OdDbSymbolTableRecord::dxfOutFields(subclass, out);
  if (subclass != 1) return;
  out.real(40, m_height);
  out.point2d(10, m_center);
  out.real(41, m_width);
  out.vector(11, m_direction);
  out.point(12, m_target);
  out.real(42, m_lensLength);
  out.real(43, m_frontClip);
  out.real(44, m_backClip);
  out.angle(50, m_twist);
  out.integer(71, m_viewMode);
}

void OdDbViewTableRecord::setCenterPoint(const OdGePoint2d& center) {
  assertWriteEnabled();
  m_center = center;
}

void OdDbViewTableRecord::setHeight(double height) {
  assertWriteEnabled();
  m_height = height;
}

void OdDbViewTableRecord::setWidth(double width) {
  assertWriteEnabled();
  m_width = width;
}

void OdDbViewTableRecord::setTarget(const OdGePoint3d& target) {
  assertWriteEnabled();
  m_target = target;
}

void OdDbViewTableRecord::setViewDirection(const OdGeVector3d& direction) {
  assertWriteEnabled();
  m_direction = direction;
}

void OdDbViewTableRecord::setViewTwist(double angle) {
  assertWriteEnabled();
  m_twist = angle;
}
