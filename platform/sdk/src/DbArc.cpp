/*
 * Reads and writes an ARC as three subclasses in a fixed order: the entity fields, the circle
 * fields and the two angles. The subclass number passed to dxfInField and dxfOutFields follows the
 * order of kSubclasses, so the two must change together.
 */
#include "sdk/DbArc.h"

#include "db/CircleDxf.h"

namespace {
constexpr short kArcCodes[] = {50, 51};
constexpr vx::sdk::DxfSubclass kSubclasses[] = {vx::sdk::kAcDbEntity, vx::sdk::kAcDbCircle, {"AcDbArc", kArcCodes}};
constexpr vx::sdk::DxfClassInfo kInfo{"ARC", kSubclasses};
}  // namespace

const vx::sdk::DxfClassInfo& OdDbArc::dxfClass() const { return kInfo; }

void OdDbArc::dxfInField(int subclass, vx::sdk::DxfIn& in) {
  if (subclass == 0) return OdDbEntity::dxfInField(subclass, in);
  if (subclass == 1) return vx::sdk::circleIn(in, m_center, m_radius, m_thickness, m_normal);
  // Groups other than 50 and 51 leave the arc as it is.
  if (in.code() == 50) m_startAngle = in.angle();
  else if (in.code() == 51) m_endAngle = in.angle();
}

void OdDbArc::dxfOutFields(int subclass, vx::sdk::DxfOut& out) const {
  if (subclass == 0) return OdDbEntity::dxfOutFields(subclass, out);
  if (subclass == 1) return vx::sdk::circleOut(out, m_center, m_radius, m_thickness, m_normal);
  out.angle(50, m_startAngle);
  out.angle(51, m_endAngle);
}

void OdDbArc::setCenter(const OdGePoint3d& center) {
  // The check comes before the assignment, so if it throws the arc keeps its old centre.
  assertWriteEnabled();
  m_center = center;
}

void OdDbArc::setRadius(double radius) {
  assertWriteEnabled();
  m_radius = radius;
}

void OdDbArc::setStartAngle(double angle) {
  assertWriteEnabled();
  m_startAngle = angle;
}

void OdDbArc::setEndAngle(double angle) {
  assertWriteEnabled();
  m_endAngle = angle;
}
