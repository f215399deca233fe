/*
 * Reads multiline text from its DXF groups. Contents, normal and direction are gathered during the
 * loop and stored after it, as they are spread over several groups.
 */
#include "sdk/DbMText.h"

#include <cmath>

#include "db/GroupedDxf.h"

namespace {
constexpr vx::sdk::DxfClassInfo kInfo{"MTEXT", vx::sdk::kGroupedSubclasses};
}  // namespace

const vx::sdk::DxfClassInfo& OdDbMText::dxfClass() const { return kInfo; }

void OdDbMText::dxfInGroups(const vx::sdk::DxfGroups& g) {
  OdGePoint3d direction(1, 0, 0), normal(0, 0, 1);
  bool haveDirection = false, inXData = false;
  OdString chunks, last;
  for (size_t i = 1, end = vx::sdk::ownEnd(g); i < end; ++i) {
    int c = g.code(i);
    if (c == 1001 || c == 102) inXData |= c == 1001;
    if (inXData) continue;
    if (g.point(i, 10, m_location) || g.point(i, 210, normal)) continue;
    if (g.point(i, 11, direction)) {
      haveDirection = true;
      continue;
    }
    switch (c) {
      case 40: m_height = g.real(i); break;
      case 41: m_width = g.real(i); break;
      case 44: m_spacing = g.real(i); break;
      case 71: m_attachment = g.integer(i); break;
      // A direction vector takes precedence over the angle: a 50 after an 11 is skipped here, and
      // one before it is overwritten after the loop.
      case 50: if (!haveDirection) m_rotation = g.angle(i); break;
      case 7: m_style = g.name(i); break;
      // The contents: 3 groups of 250 characters, then the last piece in 1.
      case 3: chunks += g.string(i); break;
      case 1: last = g.string(i); break;
      default: break;
    }
  }
  // Joined only now, so the last piece ends the text wherever group 1 stood.
  m_contents = chunks + last;
  m_normal = OdGeVector3d(normal.x, normal.y, normal.z);
  // Direction (0, 1) gives a quarter turn, pi/2. With x and y both zero there is no angle to take,
  // and m_rotation stays as it is.
  if (haveDirection && (direction.x != 0 || direction.y != 0)) m_rotation = std::atan2(direction.y, direction.x);
}
