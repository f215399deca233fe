#pragma once
#include <memory>

#include "window_state.h"

namespace vx::win32::detail {

// By name (without regard to case) or atom. Needs the lock.
std::shared_ptr<WindowClass> FindClass(LPCWSTR name);

}  // namespace vx::win32::detail
