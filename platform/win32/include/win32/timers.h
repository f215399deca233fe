#pragma once
// Timers and the clock.
//
// The clock has two modes. Real mode (the default of a program, the console
// host's): GetTickCount follows the system's steady clock, and a thread
// waiting in GetMessageW wakes when its next timer is due. Test mode
// (ResetWindowSystem sets it at 0): the clock stands still until
// AdvanceClock moves it, so timer tests are exact; Sleep still sleeps for
// real and moves nothing.
//
// A timer is due when the clock has reached its last firing (or its setting)
// plus its period; GetMessageW / PeekMessageW then make one WM_TIMER
// (wParam the id, lParam the TIMERPROC or 0) and the timer's next period
// starts from that moment. Periods below USER_TIMER_MINIMUM are raised to it.
#include "win32/handles.h"

#define USER_TIMER_MINIMUM 0x0000000A
#define USER_TIMER_MAXIMUM 0x7FFFFFFF

// With a window: the id is the caller's (setting an existing id replaces
// that timer) and the result is the id, or 0 when the window is invalid.
// Without a window: a new id is chosen and returned, and WM_TIMER is posted
// to the calling thread with hwnd null (DispatchMessageW calls the procedure).
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure);
BOOL KillTimer(HWND window, UINT_PTR id);

DWORD GetTickCount();
ULONGLONG GetTickCount64();
void Sleep(DWORD milliseconds);

namespace vx::win32 {

// Test mode at the given time.
void UseTestClock(ULONGLONG startMs = 0);
// Real mode, continuing from the current reading.
void UseRealClock();
bool IsTestClock();
// Moves the clock on (either mode) and wakes every thread whose timers or
// hover tracking became due; the calling thread's own are handled at its
// next GetMessageW / PeekMessageW / PumpMessages.
void AdvanceClock(ULONGLONG milliseconds);
// Timers alive now, for leak checks.
int TimerCount();

}  // namespace vx::win32
