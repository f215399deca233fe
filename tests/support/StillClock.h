#pragma once
// The window system's clock standing still from the current reading while
// the object lives: timers come due only when a test moves the clock on, so
// the real milliseconds a loaded machine takes between steps cannot count.
#include "win32/timers.h"

namespace vx::test {

class StillClock {
 public:
  StillClock() { vx::win32::UseTestClock(GetTickCount64()); }
  ~StillClock() { vx::win32::UseRealClock(); }
  StillClock(const StillClock&) = delete;
  StillClock& operator=(const StillClock&) = delete;
};

}  // namespace vx::test
