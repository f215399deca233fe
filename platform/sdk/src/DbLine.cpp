/*
 * Moves a line between DXF groups and its members: two end points, thickness and normal. Subclass
 * 0 holds the common entity properties and is passed to OdDbEntity in both directions. The setters
 * for the end points need the line to be open for write.
 */
#include "sdk/DbLine.h"

#include "dxf/DxfClass.h"
#include "dxf/DxfIn.h"
#include "dxf/DxfOut.h"

namespace {
// Matches the cases of dxfInField, code for code.
constexpr short kLineCodes[] = {39, 10, 20, 30, 11, 21, 31, 210, 220, 230};
constexpr vx::sdk::DxfSubclass kSubclasses[] = {vx::sdk::kAcDbEntity, {"AcDbLine", kLineCodes}};
constexpr vx::sdk::DxfClassInfo kInfo{"LINE", kSubclasses};
}  // namespace

const vx::sdk::DxfClassInfo& OdDbLine::dxfClass() const { return kInfo; }

void OdDbLine::dxfInField(int subclass, vx::sdk::DxfIn& in) {
  if (subclass == 0) return OdDbEntity::dxfInField(subclass, in);
  switch (in.code()) {
    case 39: m_thickness = in.real(); break;
    // A point is spread over three calls: 10, 20 and 30 fill the start, 11, 21 and 31 the end. A
    // coordinate without a group keeps its initial value.
    case 10: m_start.x = in.real(); break;
    case 20: m_start.y = in.real(); break;
    case 30: m_start.z = in.real(); break;
    case 11: m_end.x = in.real(); break;
    case 21: m_end.y = in.real(); break;
    case 31: m_end.z = in.real(); break;
    case 210: m_normal.x = in.real(); break;
    case 220: m_normal.y = in.real(); break;
    case 230: m_normal.z = in.real(); break;
    default: break;
  }
}

void OdDbLine::dxfOutFields(int subclass, vx::sdk::DxfOut& out) const {
  if (subclass == 0) return OdDbEntity::dxfOutFields(subclass, out);
  // Thickness is written only when it isn't zero.
  if (m_thickness != 0) out.real(39, m_thickness);
  out.point(10, m_start);
  out.point(11, m_end);
  out.normal(m_normal);
}

void OdDbLine::setStartPoint(const OdGePoint3d& point) {
  assertWriteEnabled();
  m_start = point;
}

void OdDbLine::setEndPoint(const OdGePoint3d& point) {
  assertWriteEnabled();
  m_end = point;
}
