#pragma once
// Helpers of the entity kinds that read all their groups at once.
#include "dxf/DxfClass.h"
#include "dxf/DxfGroups.h"

namespace vx::sdk {

// Such kinds model only AcDbEntity; their own subclasses stay as read, with
// whatever markers the text has (MINSERT, WIPEOUT and the dimension kinds
// each carry their own).
inline constexpr DxfSubclass kGroupedSubclasses[] = {kAcDbEntity};

// The end of the entity's own groups: its first follower, or the end.
inline size_t ownEnd(const DxfGroups& g) { return g.nextObject(0); }

}  // namespace vx::sdk
