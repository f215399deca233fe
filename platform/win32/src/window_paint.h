#pragma once
// Internal entry points of invalidation, used by positioning and showing.
#include "win32/geometry.h"
#include "win32/handles.h"

namespace vx::win32::detail {

// Adds the client rectangle (null: all) of the window to its update region
// and that of all its descendants. No lock held.
void InvalidateTree(HWND window, const RECT* rect, bool erase);
// Empties the update regions of the window and its descendants. Needs the
// lock.
void ValidateTreeLocked(HWND window);

}  // namespace vx::win32::detail
