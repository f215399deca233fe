#pragma once
// Model and paper space on a layout tab. CVPORT names the viewport the user
// works in: 1 is paper space itself, 2 and up a floating viewport's model
// space. On the Model tab (TILEMODE 1) there is nothing to switch.
#include "sdk/DbObjectId.h"

// Paper space of the current layout tab (CVPORT 1). 0 when done; VXRT_ERROR
// on the Model tab, without a drawing, or when tests make it fail.
int vxedPspace();
// Model space of the viewport last left by vxedPspace (CVPORT 2 unless one
// was left). 0 when done; VXRT_ERROR as above.
int vxedMspace();
// The viewport shown: on the Model tab the "*Active" viewport record, else
// the current layout's active viewport entity; null without a drawing.
OdDbObjectId vxedActiveViewportId();

namespace vx::host {

// Makes vxedPspace or vxedMspace fail until cleared or the host is reset.
void FailSpaceSwitch(bool pspace, bool mspace);
// Both switches work again and no viewport is remembered.
void ResetSpaces();

}  // namespace vx::host
