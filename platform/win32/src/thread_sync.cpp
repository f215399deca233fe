// Threads, kernel handles, events, waits and critical sections. Kernel
// objects share the window system's lock so that a wait can also watch the
// thread's message queue.
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "win32/error.h"
#include "win32/message_queue.h"
#include "win32/threads.h"
#include "win32/ui_errors.h"
#include "window_queue.h"
#include "window_state.h"

using namespace vx::win32;
using namespace vx::win32::detail;

namespace {

std::atomic<DWORD> g_nextThreadId{1};
// 0 means no id yet, which is why the counter starts at 1. CreateThread assigns the id for its
// threads; others get one when they first ask.
thread_local DWORD t_threadId = 0;

// Maps handles to shared objects. Several handles can lead to one object, and an object outlives
// its last handle while a wait or a running thread still holds it.
struct Handles {
  std::unordered_map<HANDLE, std::shared_ptr<KernelObject>> objects;
  // Handles go 0x1000, 0x1004, 0x1008 and are not reused after closing, so a stale handle does not
  // reach a newer object.
  ULONG_PTR next = 0x1000;
};
Handles& Table() {  // guarded by St().mutex
  // Never deleted, so that detached threads still running at process exit find the table intact.
  static Handles* handles = new Handles;
  return *handles;
}

// The lambda in CreateThread and the handle table share this object. Once set, finished stays set,
// so every later wait on the thread succeeds at once.
class ThreadObject : public KernelObject {
 public:
  bool Waitable() const override { return true; }
  bool Signalled() const override { return finished; }
  DWORD id = 0;
  bool finished = false;
  bool suspended = false;
  // What GetExitCodeThread reports until the start routine has returned.
  DWORD exitCode = STILL_ACTIVE;
};

class EventObject : public KernelObject {
 public:
  bool Waitable() const override { return true; }
  bool Signalled() const override { return signalled; }
  void Acquire() override {
    // An auto-reset event is used up by the wait that it satisfies. One SetEvent therefore lets
    // one wait through, although all waiters are woken to look.
    if (!manual) signalled = false;
  }
  bool manual = false;
  bool signalled = false;
};

// The caller must hold St().mutex, here and in the two lookups below.
HANDLE AddLocked(std::shared_ptr<KernelObject> object) {
  Handles& t = Table();
  HANDLE h = reinterpret_cast<HANDLE>(t.next);
  t.next += 4;
  t.objects.emplace(h, std::move(object));
  return h;
}

std::shared_ptr<KernelObject> FindLocked(HANDLE handle) {
  auto& objects = Table().objects;
  auto it = objects.find(handle);
  return it == objects.end() ? nullptr : it->second;
}

// Gives null for an unknown handle as well as for an object of another type.
template <typename T>
std::shared_ptr<T> FindAs(HANDLE handle) {
  return std::dynamic_pointer_cast<T>(FindLocked(handle));
}

// The common wait: objects (all or any), optionally the message queue.
DWORD Wait(DWORD count, const HANDLE* handles, bool waitAll, DWORD milliseconds, DWORD wakeMask, bool messages) {
  if (count > MAXIMUM_WAIT_OBJECTS || (count > 0 && handles == nullptr)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return WAIT_FAILED;
  }
  Lock lock(St().mutex);
  // The objects are looked up once and held, so closing a handle during the wait neither frees its
  // object nor ends the wait.
  std::vector<std::shared_ptr<KernelObject>> objects;
  for (DWORD i = 0; i < count; ++i) {
    auto object = FindLocked(handles[i]);
    if (object == nullptr || !object->Waitable()) {
      SetLastError(ERROR_INVALID_HANDLE);
      return WAIT_FAILED;
    }
    objects.push_back(object);
  }
  // Fixed before the loop, so wake-ups for unrelated changes do not lengthen the wait.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  ThreadQueue* queue = messages ? &CurrentQueue() : nullptr;
  for (;;) {
    // Sent messages are dealt with at the start of each round, so that the tests below see what
    // they changed.
    if (queue != nullptr) HandleSentMessages(lock, *queue);
    // Nothing is acquired until all objects are signalled in the same look under the lock;
    // otherwise a wait that later times out could have used up an auto-reset event. A count of 0
    // goes to the other branch, which finds no object and leaves the wait to messages and the
    // timeout.
    if (waitAll && count > 0) {
      bool all = true;
      for (auto& o : objects) all = all && o->Signalled();
      if (all) {
        for (auto& o : objects) o->Acquire();
        return WAIT_OBJECT_0;
      }
    } else {
      // The lowest signalled index wins, and only that object is acquired. If objects 1 and 2 are
      // both signalled, the result is WAIT_OBJECT_0 + 1 and object 2 stays signalled.
      for (DWORD i = 0; i < count; ++i)
        if (objects[i]->Signalled()) {
          objects[i]->Acquire();
          return WAIT_OBJECT_0 + i;
        }
    }
    // Objects are tested before messages. The message result is one past the last object, so with
    // two objects it is WAIT_OBJECT_0 + 2.
    if (queue != nullptr && (QueueBits(*queue) & wakeMask)) return WAIT_OBJECT_0 + count;
    if (milliseconds == 0) return WAIT_TIMEOUT;
    if (milliseconds == INFINITE) {
      // All waiters share one condition variable, so waking proves nothing by itself and the loop
      // tests again.
      St().cv.wait(lock);
    } else if (St().cv.wait_until(lock, deadline) == std::cv_status::timeout) {
      // Look once more: the state may have changed with the timeout.
      milliseconds = 0;
    }
  }
}

}  // namespace

DWORD GetCurrentThreadId() {
  if (t_threadId == 0) t_threadId = g_nextThreadId.fetch_add(1);
  return t_threadId;
}

// The same fixed id that GetWindowThreadProcessId stores.
DWORD GetCurrentProcessId() { return 1; }

HANDLE GetCurrentProcess() { return reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1)); }

// The object is complete and in the table before the thread starts. The lambda holds its own
// reference, so the handle can be closed at once without disturbing the thread.
HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE start, LPVOID param, DWORD flags,
                    LPDWORD threadId) {
  if (start == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto thread = std::make_shared<ThreadObject>();
  thread->id = g_nextThreadId.fetch_add(1);
  thread->suspended = (flags & CREATE_SUSPENDED) != 0;
  HANDLE handle;
  {
    Lock lock(St().mutex);
    handle = AddLocked(thread);
  }
  if (threadId != nullptr) *threadId = thread->id;
  std::thread([thread, start, param] {
    // Set before the start routine runs, so GetCurrentThreadId inside it matches the id given to
    // the creator.
    t_threadId = thread->id;
    {
      Lock lock(St().mutex);
      // The predicate covers a ResumeThread that came before this thread got here; its wake-up
      // alone would have been missed.
      St().cv.wait(lock, [&] { return !thread->suspended; });
    }
    DWORD code = start(param);
    // Runs before finished is set, so whoever waits for the thread finds this work done. The lock
    // is taken only afterwards.
    DestroyThreadWindows(thread->id);
    Lock lock(St().mutex);
    // Stored under the same lock as finished, so a thread seen as finished already has its exit
    // code.
    thread->exitCode = code;
    thread->finished = true;
    WakeAll();
  }).detach();
  return handle;
}

// Suspension is a flag and not a count: the first call returns 1 and releases the thread, a second
// returns 0.
DWORD ResumeThread(HANDLE handle) {
  Lock lock(St().mutex);
  auto thread = FindAs<ThreadObject>(handle);
  if (thread == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return static_cast<DWORD>(-1);
  }
  DWORD previous = thread->suspended ? 1 : 0;
  thread->suspended = false;
  WakeAll();
  return previous;
}

BOOL GetExitCodeThread(HANDLE handle, LPDWORD exitCode) {
  Lock lock(St().mutex);
  auto thread = FindAs<ThreadObject>(handle);
  if (thread == nullptr || exitCode == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  *exitCode = thread->exitCode;
  return TRUE;
}

DWORD GetThreadId(HANDLE handle) {
  Lock lock(St().mutex);
  auto thread = FindAs<ThreadObject>(handle);
  return thread == nullptr ? 0 : thread->id;
}

HANDLE CreateEventW(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCWSTR) {
  auto event = std::make_shared<EventObject>();
  event->manual = manualReset != FALSE;
  event->signalled = initialState != FALSE;
  Lock lock(St().mutex);
  return AddLocked(event);
}

BOOL SetEvent(HANDLE handle) {
  Lock lock(St().mutex);
  auto event = FindAs<EventObject>(handle);
  if (event == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Signals do not add up: two calls before any wait still let a single wait through on an
  // auto-reset event.
  event->signalled = true;
  WakeAll();
  return TRUE;
}

BOOL ResetEvent(HANDLE handle) {
  Lock lock(St().mutex);
  auto event = FindAs<EventObject>(handle);
  if (event == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  event->signalled = false;
  return TRUE;
}

// Drops only the table's reference. Closing a thread handle does not stop the thread.
BOOL CloseHandle(HANDLE handle) {
  Lock lock(St().mutex);
  if (Table().objects.erase(handle) == 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}

// The new handle leads to the same object, so a signal set through one is seen through the other.
// With DUPLICATE_CLOSE_SOURCE the object lives on under the new handle.
BOOL DuplicateHandle(HANDLE, HANDLE source, HANDLE, LPHANDLE target, DWORD, BOOL, DWORD options) {
  Lock lock(St().mutex);
  auto object = FindLocked(source);
  if (object == nullptr || target == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  *target = AddLocked(object);
  if (options & DUPLICATE_CLOSE_SOURCE) Table().objects.erase(source);
  return TRUE;
}

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds) {
  return Wait(1, &object, false, milliseconds, 0, false);
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* objects, BOOL waitAll, DWORD milliseconds) {
  return Wait(count, objects, waitAll != FALSE, milliseconds, 0, false);
}

DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* objects, BOOL waitAll, DWORD milliseconds,
                                DWORD wakeMask) {
  return Wait(count, objects, waitAll != FALSE, milliseconds, wakeMask, true);
}

DWORD MsgWaitForMultipleObjectsEx(DWORD count, const HANDLE* objects, DWORD milliseconds, DWORD wakeMask,
                                  DWORD flags) {
  return Wait(count, objects, (flags & MWMO_WAITALL) != 0, milliseconds, wakeMask, true);
}

void InitializeCriticalSection(LPCRITICAL_SECTION section) {
  // A recursive mutex lets the owning thread enter again. The section owns it until
  // DeleteCriticalSection, so it must be initialized before any other call.
  section->impl = new std::recursive_mutex;
  section->LockCount = -1;
  section->RecursionCount = 0;
  section->OwningThread = 0;
}

BOOL InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION section, DWORD) {
  InitializeCriticalSection(section);
  return TRUE;
}

void EnterCriticalSection(LPCRITICAL_SECTION section) {
  static_cast<std::recursive_mutex*>(section->impl)->lock();
  // Owner and count are written only while the mutex is held.
  section->OwningThread = GetCurrentThreadId();
  ++section->RecursionCount;
}

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section) {
  if (!static_cast<std::recursive_mutex*>(section->impl)->try_lock()) return FALSE;
  section->OwningThread = GetCurrentThreadId();
  ++section->RecursionCount;
  return TRUE;
}

void LeaveCriticalSection(LPCRITICAL_SECTION section) {
  // Must come before the unlock, after which another thread may be storing its own id. After two
  // entries the first leave takes the count from 2 to 1 and keeps the owner.
  if (--section->RecursionCount == 0) section->OwningThread = 0;
  static_cast<std::recursive_mutex*>(section->impl)->unlock();
}

void DeleteCriticalSection(LPCRITICAL_SECTION section) {
  delete static_cast<std::recursive_mutex*>(section->impl);
  section->impl = nullptr;
}

// Increment and decrement return the new value; the exchanges and the add below return the old
// one.
LONG InterlockedIncrement(LONG volatile* value) { return __atomic_add_fetch(value, 1, __ATOMIC_SEQ_CST); }
LONG InterlockedDecrement(LONG volatile* value) { return __atomic_sub_fetch(value, 1, __ATOMIC_SEQ_CST); }
LONG InterlockedExchange(LONG volatile* target, LONG value) {
  return __atomic_exchange_n(target, value, __ATOMIC_SEQ_CST);
}
LONG InterlockedCompareExchange(LONG volatile* target, LONG exchange, LONG comparand) {
  // On a mismatch the builtin writes the current value into comparand; on a match it holds that
  // value already. With 5 in the target and comparand 3, the call returns 5 and stores nothing.
  __atomic_compare_exchange_n(target, &comparand, exchange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
  return comparand;
}
LONG InterlockedExchangeAdd(LONG volatile* target, LONG value) {
  return __atomic_fetch_add(target, value, __ATOMIC_SEQ_CST);
}

namespace vx::win32 {

HANDLE AddKernelObject(std::shared_ptr<KernelObject> object) {
  Lock lock(St().mutex);
  return AddLocked(std::move(object));
}

std::shared_ptr<KernelObject> FindKernelObject(HANDLE handle) {
  Lock lock(St().mutex);
  return FindLocked(handle);
}

// To be called after an object's signalled state changes outside this code, since a wait looks
// again only when woken or timed out.
void NotifyKernelObjects() {
  Lock lock(St().mutex);
  WakeAll();
}

// Counts handles, not objects: a duplicated object counts twice.
int KernelHandleCount() {
  Lock lock(St().mutex);
  return static_cast<int>(Table().objects.size());
}

}  // namespace vx::win32
