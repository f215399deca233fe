#pragma once
// The extents of what a block draws, seen in plan, measured from its
// entities and the blocks they reference; entities on frozen layers and
// invisible ones are left out.
#include <vector>

#include "sdk/DbEntityShape.h"
#include "sdk/DbObjectId.h"
#include "sdk/Ge2d.h"

namespace vx::sdk {

// While one lives, blockExtents on this thread answers again from what it
// measured for the same block and metrics until the block's drawing changes:
// a plot fits its window and then draws it from one measurement. Scopes nest;
// each measures afresh.
class ExtentsScope {
 public:
  ExtentsScope();
  ~ExtentsScope();
  ExtentsScope(const ExtentsScope&) = delete;
  ExtentsScope& operator=(const ExtentsScope&) = delete;
  struct Measured;

 private:
  std::vector<Measured>* m_outer;
  std::vector<Measured> m_measured;
};

// False when nothing in the block has extents.
bool blockExtents(const OdDbObjectId& block, OdGePoint2d& lowerLeft, OdGePoint2d& upperRight,
                  const TextMetrics* metrics = nullptr);

}  // namespace vx::sdk
