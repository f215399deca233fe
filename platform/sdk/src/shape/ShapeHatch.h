#pragma once
// The fill or pattern lines of a hatch within its boundary.
#include "sdk/DbEntityShape.h"
#include "sdk/DbHatch.h"

namespace vx::sdk {

void hatchShape(const OdDbHatch& hatch, double tolerance, EntityShape& shape);

}  // namespace vx::sdk
