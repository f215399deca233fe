/*
 * Reads a grouped POLYLINE record: first the header's own groups, then the run of VERTEX records
 * behind it, which fills m_vertices. Widths read from the header become each vertex's defaults, so
 * the header loop has to finish first.
 */
#include "sdk/Db2dPolyline.h"

#include "db/GroupedDxf.h"

namespace {
constexpr vx::sdk::DxfClassInfo kInfo{"POLYLINE", vx::sdk::kGroupedSubclasses};
}  // namespace

const vx::sdk::DxfClassInfo& OdDb2dPolyline::dxfClass() const { return kInfo; }

void OdDb2dPolyline::dxfInGroups(const vx::sdk::DxfGroups& g) {
  OdGePoint3d elevation, normal(0, 0, 1);
  size_t i = 1, end = vx::sdk::ownEnd(g);
  for (; i < end; ++i) {
    if (g.point(i, 10, elevation) || g.point(i, 210, normal)) continue;
    switch (g.code(i)) {
      case 70: m_flags = g.integer(i); break;
      case 40: m_startWidth = g.real(i); break;
      case 41: m_endWidth = g.real(i); break;
      default: break;
    }
  }
  // Of the group 10 point only z is kept, as the elevation.
  m_elevation = elevation.z;
  m_normal = OdGeVector3d(normal.x, normal.y, normal.z);
  while (i < g.size() && g.isZero(i, "VERTEX")) {
    size_t next = g.nextObject(i);
    OdDbPolylineVertex v{OdGePoint3d(), m_startWidth, m_endWidth, 0, 0};
    for (size_t k = i + 1; k < next; ++k) {
      if (g.point(k, 10, v.point)) continue;
      switch (g.code(k)) {
        case 40: v.startWidth = g.real(k); break;
        case 41: v.endWidth = g.real(k); break;
        case 42: v.bulge = g.real(k); break;
        // Flags of 128 alone leave the vertex out below, 192 (128 + 64) keeps it, and 16 drops it
        // in either case.
        case 70: v.flags = g.integer(k); break;
        default: break;
      }
    }
    // A polyface mesh's face records (128 without 64) only name vertices; a
    // spline frame's control points (16) are not on the curve.
    if (!((v.flags & 128) && !(v.flags & 64)) && !(v.flags & 16)) m_vertices.push_back(v);
    i = next;
  }
}
