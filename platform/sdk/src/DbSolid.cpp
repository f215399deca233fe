#include "sdk/DbSolid.h"

#include "db/GroupedDxf.h"

namespace {
constexpr vx::sdk::DxfClassInfo kSolidInfo{"SOLID", vx::sdk::kGroupedSubclasses};
constexpr vx::sdk::DxfClassInfo kTraceInfo{"TRACE", vx::sdk::kGroupedSubclasses};
constexpr vx::sdk::DxfClassInfo kFaceInfo{"3DFACE", vx::sdk::kGroupedSubclasses};
}  // namespace

const vx::sdk::DxfClassInfo& OdDbSolid::dxfClass() const { return kSolidInfo; }
const vx::sdk::DxfClassInfo& OdDbTrace::dxfClass() const { return kTraceInfo; }
const vx::sdk::DxfClassInfo& OdDbFace::dxfClass() const { return kFaceInfo; }

void OdDbCornerEntity::dxfInGroups(const vx::sdk::DxfGroups& g) {
  OdGePoint3d normal(0, 0, 1);
  for (size_t i = 1, end = vx::sdk::ownEnd(g); i < end; ++i) {
    int c = g.code(i);
    if (c >= 10 && c <= 33 && c % 10 <= 3) {
      int k = c % 10;
      if (k == 3) m_haveFourth = true;
      g.point(i, 10 + k, m_corners[k]);
    } else if (g.point(i, 210, normal)) {
    } else if (c == 70) {
      m_flags = g.integer(i);
    }
  }
  m_normal = OdGeVector3d(normal.x, normal.y, normal.z);
  // Three corners: the fourth is the third.
  if (!m_haveFourth) m_corners[3] = m_corners[2];
}
