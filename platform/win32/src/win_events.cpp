// Window event hooks: who is told of which events, and how.
#include "win32/win_events.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "win32/error.h"
#include "win32/threads.h"
#include "win32/timers.h"
#include "window_queue.h"
#include "window_state.h"

using namespace vx::win32::detail;

namespace {

struct Hook {
  HWINEVENTHOOK handle = nullptr;
  DWORD eventMin = 0;
  DWORD eventMax = 0;
  WINEVENTPROC procedure = nullptr;
  DWORD thread = 0;  // raising thread wanted; 0: any
  DWORD flags = 0;
  DWORD owner = 0;   // the thread that set the hook
  bool removed = false;
  std::vector<DWORD> running;  // threads inside the procedure now
};

// Hooks have a lock of their own: events are raised with the window
// system's lock released, and procedures run with neither held.
struct Hooks {
  std::mutex mutex;
  std::condition_variable idle;
  std::vector<std::shared_ptr<Hook>> list;
  ULONG_PTR next = 1;
};

Hooks& Registry() {
  static Hooks* hooks = new Hooks;  // raised from threads that may outlive static destruction
  return *hooks;
}

bool Wants(const Hook& hook, DWORD event, DWORD raiser) {
  if (hook.removed || event < hook.eventMin || event > hook.eventMax) return false;
  if (hook.thread != 0 && hook.thread != raiser) return false;
  if (hook.flags & WINEVENT_SKIPOWNPROCESS) return false;
  if ((hook.flags & WINEVENT_SKIPOWNTHREAD) && hook.owner == raiser) return false;
  return true;
}

// Runs the procedure unless the hook went meanwhile; UnhookWinEvent waits
// for the calls counted in `running`.
void Call(const std::shared_ptr<Hook>& hook, DWORD event, HWND window, LONG object, LONG child, DWORD raiser,
          DWORD time) {
  Hooks& hooks = Registry();
  const DWORD self = GetCurrentThreadId();
  {
    std::lock_guard<std::mutex> lock(hooks.mutex);
    if (hook->removed) return;
    hook->running.push_back(self);
  }
  hook->procedure(hook->handle, event, window, object, child, raiser, time);
  {
    std::lock_guard<std::mutex> lock(hooks.mutex);
    hook->running.erase(std::find(hook->running.begin(), hook->running.end(), self));
  }
  hooks.idle.notify_all();
}

// Queues the call to the hooking thread, to run when it takes messages.
void Queue(const std::shared_ptr<Hook>& hook, DWORD event, HWND window, LONG object, LONG child, DWORD raiser,
           DWORD time) {
  Lock lock(St().mutex);
  ThreadQueue* target = QueueOf(hook->owner);
  if (target == nullptr) return;
  auto m = std::make_shared<SentMessage>();
  m->task = [=] { Call(hook, event, window, object, child, raiser, time); };
  m->notify = true;
  m->sender = raiser;
  QueueSent(*target, std::move(m));
}

}  // namespace

HWINEVENTHOOK SetWinEventHook(DWORD eventMin, DWORD eventMax, HMODULE, WINEVENTPROC procedure, DWORD idProcess,
                              DWORD idThread, DWORD flags) {
  if (procedure == nullptr || eventMin > eventMax || (idProcess != 0 && idProcess != GetCurrentProcessId())) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  {
    // The hooking thread needs a queue for out-of-context events.
    Lock lock(St().mutex);
    CurrentQueue();
  }
  auto hook = std::make_shared<Hook>();
  hook->eventMin = eventMin;
  hook->eventMax = eventMax;
  hook->procedure = procedure;
  hook->thread = idThread;
  hook->flags = flags;
  hook->owner = GetCurrentThreadId();
  Hooks& hooks = Registry();
  std::lock_guard<std::mutex> lock(hooks.mutex);
  hook->handle = reinterpret_cast<HWINEVENTHOOK>(hooks.next++);
  hooks.list.push_back(hook);
  return hook->handle;
}

BOOL UnhookWinEvent(HWINEVENTHOOK handle) {
  Hooks& hooks = Registry();
  const DWORD self = GetCurrentThreadId();
  std::unique_lock<std::mutex> lock(hooks.mutex);
  auto it = std::find_if(hooks.list.begin(), hooks.list.end(),
                         [&](const std::shared_ptr<Hook>& h) { return h->handle == handle; });
  if (it == hooks.list.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  std::shared_ptr<Hook> hook = *it;
  hooks.list.erase(it);
  hook->removed = true;
  hooks.idle.wait(lock, [&] {
    return std::all_of(hook->running.begin(), hook->running.end(), [&](DWORD t) { return t == self; });
  });
  return TRUE;
}

void NotifyWinEvent(DWORD event, HWND window, LONG idObject, LONG idChild) {
  const DWORD raiser = GetCurrentThreadId();
  std::vector<std::shared_ptr<Hook>> wanted;
  {
    Hooks& hooks = Registry();
    std::lock_guard<std::mutex> lock(hooks.mutex);
    for (const auto& hook : hooks.list)
      if (Wants(*hook, event, raiser)) wanted.push_back(hook);
  }
  if (wanted.empty()) return;
  const DWORD time = GetTickCount();
  for (const auto& hook : wanted) {
    if (hook->flags & WINEVENT_INCONTEXT) Call(hook, event, window, idObject, idChild, raiser, time);
    else Queue(hook, event, window, idObject, idChild, raiser, time);
  }
}
