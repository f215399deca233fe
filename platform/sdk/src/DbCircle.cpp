/*
 * Reads and writes a CIRCLE as two subclasses, the entity fields and then the circle fields, using
 * the same circleIn and circleOut helpers as the arc.
 */
#include "sdk/DbCircle.h"

#include "db/CircleDxf.h"
#include "dxf/DxfIn.h"
#include "dxf/DxfOut.h"

namespace {
constexpr vx::sdk::DxfSubclass kSubclasses[] = {vx::sdk::kAcDbEntity, vx::sdk::kAcDbCircle};
constexpr vx::sdk::DxfClassInfo kInfo{"CIRCLE", kSubclasses};
}  // namespace

const vx::sdk::DxfClassInfo& OdDbCircle::dxfClass() const { return kInfo; }

void OdDbCircle::dxfInField(int subclass, vx::sdk::DxfIn& in) {
  if (subclass == 0) return OdDbEntity::dxfInField(subclass, in);
  // Any subclass but 0 lands here; kSubclasses has just one more, number 1.
  vx::sdk::circleIn(in, m_center, m_radius, m_thickness, m_normal);
}

void OdDbCircle::dxfOutFields(int subclass, vx::sdk::DxfOut& out) const {
  if (subclass == 0) return OdDbEntity::dxfOutFields(subclass, out);
  vx::sdk::circleOut(out, m_center, m_radius, m_thickness, m_normal);
}

void OdDbCircle::setCenter(const OdGePoint3d& center) {
  assertWriteEnabled();
  m_center = center;
}

void OdDbCircle::setRadius(double radius) {
  assertWriteEnabled();
  m_radius = radius;
}
