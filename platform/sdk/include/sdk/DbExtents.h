#pragma once
// The extents of what a block draws, seen in plan, measured from its
// entities and the blocks they reference; entities on frozen layers and
// invisible ones are left out.
#include "sdk/DbEntityShape.h"
#include "sdk/DbObjectId.h"
#include "sdk/Ge2d.h"

namespace vx::sdk {

// False when nothing in the block has extents.
bool blockExtents(const OdDbObjectId& block, OdGePoint2d& lowerLeft, OdGePoint2d& upperRight,
                  const TextMetrics* metrics = nullptr);

}  // namespace vx::sdk
