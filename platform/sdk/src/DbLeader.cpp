/*
 * Reads a leader from its DXF groups: vertices, arrow and spline switches, normal, and an arrow
 * size that comes from the extended data at the end.
 */
#include "sdk/DbLeader.h"

#include "db/GroupedDxf.h"

namespace {
constexpr vx::sdk::DxfClassInfo kInfo{"LEADER", vx::sdk::kGroupedSubclasses};
}  // namespace

const vx::sdk::DxfClassInfo& OdDbLeader::dxfClass() const { return kInfo; }

void OdDbLeader::dxfInGroups(const vx::sdk::DxfGroups& g) {
  OdGePoint3d normal(0, 0, 1);
  bool inXData = false;
  for (size_t i = 1, end = vx::sdk::ownEnd(g); i < end; ++i) {
    int c = g.code(i);
    // Stays set to the end, so codes in the extended data can't be taken for the leader's own.
    if (c == 1001) inXData = true;
    if (inXData) {
      // The dimension style overrides of the ACAD application: DIMASZ (41).
      if (c == 1070 && g.integer(i) == 41 && i + 1 < end && g.code(i + 1) == 1040) m_arrowSize = g.real(i + 1);
      continue;
    }
    if (g.point(i, 210, normal)) continue;
    switch (c) {
      case 71: m_arrow = g.integer(i) != 0; break;
      case 72: m_splined = g.integer(i) != 0; break;
      // A 10 starts a new vertex and the following 20 and 30 complete it. Without a 30, z stays 0;
      // a 20 or 30 before the first 10 is dropped.
      case 10: m_vertices.emplace_back(g.real(i), 0, 0); break;
      case 20: if (!m_vertices.empty()) m_vertices.back().y = g.real(i); break;
      case 30: if (!m_vertices.empty()) m_vertices.back().z = g.real(i); break;
      default: break;
    }
  }
  m_normal = OdGeVector3d(normal.x, normal.y, normal.z);
}
