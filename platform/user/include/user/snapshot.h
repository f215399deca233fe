#pragma once
// Snapshots: a window with all its children, in the state it shows now,
// painted again into a raster (PrintWindow) and written as PNG, with its
// frame and caption. For tests that look at a dialog and for the terminal's
// "snapshot" action.
#include <string>

#include "user/dialog_robot.h"

namespace vx::user {

// Refused for a window that is gone or a file that cannot be written; the
// folder must exist.
RobotResult SnapshotWindow(HWND window, const std::wstring& path);

}  // namespace vx::user
