// Timers and the clock.
#include <atomic>
#include <chrono>
#include <thread>

#include "win32/error.h"
#include "win32/threads.h"
#include "win32/timers.h"
#include "win32/ui_errors.h"
#include "window_state.h"

using namespace vx::win32::detail;

namespace {

// The clock: in test mode the reading is `manual`; in real mode it is the
// steady clock's milliseconds plus `offset`.
std::atomic<bool> g_testClock{false};
std::atomic<ULONGLONG> g_manual{0};
// May be negative, which is why it is signed and added before the cast.
std::atomic<long long> g_offset{0};

long long SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

ULONGLONG GetTickCount64() {
  if (g_testClock.load()) return g_manual.load();
  return static_cast<ULONGLONG>(SteadyMs() + g_offset.load());
}

// Keeps the low 32 bits, so the value wraps to 0 after 2^32 ms, about 49.7 days.
DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64()); }

// Waits in real time even in test mode; AdvanceClock does not shorten it.
void Sleep(DWORD milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure) {
  Lock lock(St().mutex);
  State& s = St();
  if (elapse < USER_TIMER_MINIMUM) elapse = USER_TIMER_MINIMUM;
  if (elapse > USER_TIMER_MAXIMUM) elapse = USER_TIMER_MAXIMUM;
  DWORD thread = GetCurrentThreadId();
  if (window != nullptr) {
    Window* w = FindOrFail(window);
    if (w == nullptr) return 0;
    // The timer belongs to the window's thread, which may differ from the caller's.
    thread = w->thread;
    std::erase_if(s.timers, [&](const Timer& t) { return t.hwnd == window && t.id == id; });
  } else {
    // A thread timer: an existing id of the thread is replaced, else a new one.
    bool replaced = false;
    if (id != 0)
      for (Timer& t : s.timers)
        if (t.hwnd == nullptr && t.id == id && t.thread == thread) replaced = true;
    if (replaced)
      std::erase_if(s.timers, [&](const Timer& t) { return t.hwnd == nullptr && t.id == id; });
    else
      id = 0x7F00 + s.nextTimerId++;
    // Makes sure the thread has a queue, which also arms the exit guard that removes its timers
    // through ThreadEnded.
    CurrentQueue();
  }
  Timer t;
  t.hwnd = window;
  t.id = id;
  t.thread = thread;
  t.elapse = elapse;
  t.proc = procedure;
  t.due = GetTickCount64() + elapse;
  s.timers.push_back(t);
  WakeAll();
  // A window timer may have id 0, but returning 0 would mean failure, so 1 is returned while the
  // stored id stays 0.
  return window != nullptr && id == 0 ? 1 : id;
}

BOOL KillTimer(HWND window, UINT_PTR id) {
  Lock lock(St().mutex);
  auto& timers = St().timers;
  size_t before = timers.size();
  std::erase_if(timers, [&](const Timer& t) { return t.hwnd == window && t.id == id; });
  if (timers.size() == before) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // A WM_TIMER already taken stays; none is made any more.
  return TRUE;
}

namespace vx::win32 {

void UseTestClock(ULONGLONG startMs) {
  // Stored before the flag, so a reader that sees test mode also sees the new start.
  g_manual.store(startMs);
  g_testClock.store(true);
  Lock lock(St().mutex);
  // Due times came from the former clock and are restarted in full: start 0 and elapse 100 give
  // 100.
  for (Timer& t : St().timers) t.due = startMs + t.elapse;
  WakeAll();
}

void UseRealClock() {
  ULONGLONG now = GetTickCount64();
  // Lets the reading continue without a jump, so due times stay valid: a reading of 5000 with the
  // steady clock at 2000 gives offset 3000.
  g_offset.store(static_cast<long long>(now) - SteadyMs());
  g_testClock.store(false);
  Lock lock(St().mutex);
  WakeAll();
}

bool IsTestClock() { return g_testClock.load(); }

void AdvanceClock(ULONGLONG milliseconds) {
  if (g_testClock.load())
    g_manual.fetch_add(milliseconds);
  else
    g_offset.fetch_add(static_cast<long long>(milliseconds));
  // Taking the lock before notifying keeps a thread that has just checked the clock under it, but
  // is not yet waiting, from missing the wake.
  Lock lock(St().mutex);
  WakeAll();
}

int TimerCount() {
  Lock lock(St().mutex);
  return static_cast<int>(St().timers.size());
}

}  // namespace vx::win32
