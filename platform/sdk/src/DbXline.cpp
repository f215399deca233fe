/*
 * Names the DXF classes XLINE and RAY and reads a line's base point and direction from grouped DXF
 * data.
 */
#include "sdk/DbXline.h"

#include "db/GroupedDxf.h"

namespace {
constexpr vx::sdk::DxfClassInfo kXlineInfo{"XLINE", vx::sdk::kGroupedSubclasses};
constexpr vx::sdk::DxfClassInfo kRayInfo{"RAY", vx::sdk::kGroupedSubclasses};
}  // namespace

const vx::sdk::DxfClassInfo& OdDbXline::dxfClass() const { return kXlineInfo; }
const vx::sdk::DxfClassInfo& OdDbRay::dxfClass() const { return kRayInfo; }

void OdDbXline::dxfInGroups(const vx::sdk::DxfGroups& g) {
  // Stays in use when there is no 11 group, so the direction is then the X axis, not zero.
  OdGePoint3d dir(1, 0, 0);
  for (size_t i = 1, end = vx::sdk::ownEnd(g); i < end; ++i)
    if (!g.point(i, 10, m_base)) g.point(i, 11, dir);
  m_direction = OdGeVector3d(dir.x, dir.y, dir.z);
}
