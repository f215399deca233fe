#include "sdk/DbPoint.h"

#include "db/GroupedDxf.h"

namespace {
constexpr vx::sdk::DxfClassInfo kInfo{"POINT", vx::sdk::kGroupedSubclasses};
}  // namespace

const vx::sdk::DxfClassInfo& OdDbPoint::dxfClass() const { return kInfo; }

void OdDbPoint::dxfInGroups(const vx::sdk::DxfGroups& g) {
  for (size_t i = 1, end = vx::sdk::ownEnd(g); i < end; ++i) g.point(i, 10, m_position);
}
