/*
 * Writes a window's picture to a PNG file, turning an invalid window, an empty path or a failed
 * write into a refusal that gives the reason.
 */
#include "user/snapshot.h"

#include "win32/raster.h"
#include "win32/window.h"

namespace vx::user {

RobotResult SnapshotWindow(HWND window, const std::wstring& path) {
  if (!IsWindow(window)) return RobotResult::Refused(L"there is no window to take a snapshot of");
  if (path.empty()) return RobotResult::Refused(L"a snapshot needs a file name");
  if (!vx::win32::WriteWindowPng(window, path)) return RobotResult::Refused(L"cannot write " + path);
  return RobotResult::Done();
}

}  // namespace vx::user
