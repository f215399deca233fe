/*
 * Moves a viewport entity's fields between memory and DXF groups. Subclass 0 belongs to OdDbEntity
 * and is handed over whole; other numbers are taken as the viewport's own part. The read switch
 * and the write list must agree on code, field and kind of value, or a value written here would
 * not come back into the same field. The viewport's own rectangle (10, 40, 41) is kept apart from
 * the view shown in it (12, 16, 17, 45, 51).
 */
#include "sdk/DbViewport.h"

#include "dxf/DxfClass.h"
#include "dxf/DxfIn.h"
#include "dxf/DxfOut.h"

namespace {
constexpr short kViewportCodes[] = {10, 20, 30, 40, 41, 68, 69, 12, 22, 16, 26, 36, 17, 27, 37, 45, 51, 90, 1, 348};
constexpr vx::sdk::DxfSubclass kSubclasses[] = {vx::sdk::kAcDbEntity, {"AcDbViewport", kViewportCodes}};
constexpr vx::sdk::DxfClassInfo kInfo{"VIEWPORT", kSubclasses};
}  // namespace

const vx::sdk::DxfClassInfo& OdDbViewport::dxfClass() const { return kInfo; }

void OdDbViewport::dxfInField(int subclass, vx::sdk::DxfIn& in) {
  // Returning here keeps entity groups out of the switch, where equal code numbers would overwrite
  // viewport fields.
  if (subclass == 0) return OdDbEntity::dxfInField(subclass, in);
  switch (in.code()) {
    // Read, not modelled: the groups stay as they were when written.
    case 331: m_frozenLayers.push_back(OdDbObjectId(in.ref())); break;
    case 10: m_center.x = in.real(); break;
    case 20: m_center.y = in.real(); break;
    case 30: m_center.z = in.real(); break;
    // 40 is the width and 41 the height, the other way round from a VIEW record.
    case 40: m_width = in.real(); break;
    case 41: m_height = in.real(); break;
    case 68: m_status = static_cast<std::int16_t>(in.integer()); break;
    case 69: m_number = static_cast<std::int16_t>(in.integer()); break;
    // The view center is two-dimensional, so 12 and 22 have no third group beside them.
    case 12: m_viewCenter.x = in.real(); break;
    case 22: m_viewCenter.y = in.real(); break;
    case 16: m_viewDirection.x = in.real(); break;
    case 26: m_viewDirection.y = in.real(); break;
    case 36: m_viewDirection.z = in.real(); break;
    case 17: m_viewTarget.x = in.real(); break;
    case 27: m_viewTarget.y = in.real(); break;
    case 37: m_viewTarget.z = in.real(); break;
    case 45: m_viewHeight = in.real(); break;
    case 51: m_twist = in.angle(); break;
    case 90: m_statusFlags = in.integer(); break;
    case 1: m_styleSheet = in.string(); break;
    case 348: m_visualStyle = in.ref(); break;
    default: break;
  }
}

// The layers collected from group 331 have no counterpart in this list.
void OdDbViewport::dxfOutFields(int subclass, vx::sdk::DxfOut& out) const {
  if (subclass == 0) return OdDbEntity::dxfOutFields(subclass, out);
  out.point(10, m_center);
  out.real(40, m_width);
  out.real(41, m_height);
  out.integer(68, m_status);
  out.integer(69, m_number);
  out.point2d(12, m_viewCenter);
  out.vector(16, m_viewDirection);
  out.point(17, m_viewTarget);
  out.real(45, m_viewHeight);
  out.angle(51, m_twist);
  out.integer(90, m_statusFlags);
  out.string(1, m_styleSheet);
  out.optionalRef(348, m_visualStyle);
}

void OdDbViewport::setVisualStyle(const OdDbObjectId& style) {
  // The check runs before the assignment, so if it throws, the old value stays.
  assertWriteEnabled();
  m_visualStyle = style;
}

void OdDbViewport::setCenterPoint(const OdGePoint3d& center) {
  assertWriteEnabled();
  m_center = center;
}

void OdDbViewport::setWidth(double width) {
  assertWriteEnabled();
  m_width = width;
}

void OdDbViewport::setHeight(double height) {
  assertWriteEnabled();
  m_height = height;
}

void OdDbViewport::setViewCenter(const OdGePoint2d& center) {
  assertWriteEnabled();
  m_viewCenter = center;
}

void OdDbViewport::setViewHeight(double height) {
  assertWriteEnabled();
  m_viewHeight = height;
}
