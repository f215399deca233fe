/*
 * Fills an ellipse from its DXF groups in one pass, each group picked out by its code and
 * unhandled codes passed over.
 */
#include "sdk/DbEllipse.h"

#include "db/GroupedDxf.h"

namespace {
constexpr vx::sdk::DxfClassInfo kInfo{"ELLIPSE", vx::sdk::kGroupedSubclasses};
}  // namespace

const vx::sdk::DxfClassInfo& OdDbEllipse::dxfClass() const { return kInfo; }

void OdDbEllipse::dxfInGroups(const vx::sdk::DxfGroups& g) {
  for (size_t i = 1, end = vx::sdk::ownEnd(g); i < end; ++i) {
    // Seeded from the members on each pass, because a point arrives one coordinate per group: when
    // 21 sets y, the x stored by 11 is written back unchanged.
    OdGePoint3d axis(m_majorAxis.x, m_majorAxis.y, m_majorAxis.z);
    OdGePoint3d normal(m_normal.x, m_normal.y, m_normal.z);
    if (g.point(i, 10, m_center)) continue;
    if (g.point(i, 11, axis)) {
      m_majorAxis = OdGeVector3d(axis.x, axis.y, axis.z);
      continue;
    }
    if (g.point(i, 210, normal)) {
      m_normal = OdGeVector3d(normal.x, normal.y, normal.z);
      continue;
    }
    switch (g.code(i)) {
      case 40: m_ratio = g.real(i); break;
      case 41: m_start = g.real(i); break;
      case 42: m_end = g.real(i); break;
      default: break;
    }
  }
}
