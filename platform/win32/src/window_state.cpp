/*
 * Keeps the process-wide window state and the helpers that read it: handle lookup, per-thread
 * queues, walks up the parent chain, and cleanup at thread end and on reset. St() builds the state
 * on first use with the desktop already in it, and the upward walks stop there. The lookup and
 * walk helpers take no lock themselves, so a caller holds State::mutex for the call and for as
 * long as it uses the raw pointer it got. CallProcedure and DestroyThreadWindows lock only to
 * gather what they need and let go before window code runs, because the mutex is not recursive.
 */
#include "window_state.h"

#include "win32/colors.h"
#include "win32/error.h"
#include "win32/ui_errors.h"
#include "win32/input.h"
#include "win32/threads.h"
#include "win32/timers.h"
#include "window_text_util.h"

namespace vx::win32::detail {
namespace {

State* MakeState() {
  // Never destroyed: threads may still end (and look at their queue) while
  // the process exits.
  auto* state = new State;
  auto desktop = std::make_shared<Window>();
  // The desktop takes the first handle, 0x20000, which leaves nextHandle at 0x20004 for the next
  // window.
  desktop->handle = reinterpret_cast<HWND>(state->nextHandle);
  state->nextHandle += 4;
  auto cls = std::make_shared<WindowClass>();
  cls->name = L"#32769";
  cls->proc = DefWindowProcW;
  cls->system = true;
  desktop->cls = cls;
  desktop->proc = DefWindowProcW;
  desktop->style = WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  desktop->rect = RECT{0, 0, 1920, 1080};
  desktop->client = desktop->rect;
  state->desktop = desktop->handle;
  state->windows.emplace(desktop->handle, desktop);
  return state;
}

// Ends the queue bookkeeping when a thread that used the window system ends.
struct QueueGuard {
  DWORD thread = 0;
  ~QueueGuard() {
    // The id stays 0 on a thread that never made a queue through CurrentQueue, and such a thread
    // has nothing to clean up.
    if (thread != 0) ThreadEnded(thread);
  }
};
thread_local QueueGuard t_queueGuard;

}  // namespace

State& St() {
  // The local static is built exactly once, even when several threads make the first call
  // together.
  static State* state = MakeState();
  return *state;
}

Window* Find(HWND window) {
  if (window == nullptr) return nullptr;
  auto& windows = St().windows;
  auto it = windows.find(window);
  return it == windows.end() ? nullptr : it->second.get();
}

Window* FindOrFail(HWND window) {
  Window* w = Find(window);
  if (w == nullptr) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return w;
}

// The shared pointer keeps the Window object alive after the lock is released, even if the window
// leaves the map meanwhile; the raw pointer from Find gives no such hold.
std::shared_ptr<Window> FindShared(HWND window) {
  if (window == nullptr) return nullptr;
  auto& windows = St().windows;
  auto it = windows.find(window);
  return it == windows.end() ? nullptr : it->second;
}

ThreadQueue& CurrentQueue() {
  DWORD id = GetCurrentThreadId();
  auto& queues = St().queues;
  auto it = queues.find(id);
  if (it != queues.end()) return *it->second;
  auto queue = std::make_shared<ThreadQueue>();
  queue->id = id;
  queues.emplace(id, queue);
  // Arms the guard, so that this thread's exit calls ThreadEnded and drops the queue.
  t_queueGuard.thread = id;
  return *queue;
}

ThreadQueue* QueueOf(DWORD thread) {
  auto& queues = St().queues;
  auto it = queues.find(thread);
  return it == queues.end() ? nullptr : it->second.get();
}

void WakeAll() { St().cv.notify_all(); }

// The relation is strict: a window is not its own descendant. With the desktop as ancestor a
// top-level window counts, since the parent is compared before the walk moves up.
bool IsDescendant(const Window* ancestor, HWND window) {
  if (ancestor == nullptr) return false;
  const Window* w = Find(window);
  while (w != nullptr && w->handle != St().desktop) {
    if (w->parent == ancestor->handle) return true;
    w = Find(w->parent);
  }
  return false;
}

bool IsTopLevel(const Window* window) { return window->parent == St().desktop || window->parent == nullptr; }

HWND RootOf(HWND window) {
  Window* w = Find(window);
  if (w == nullptr || w->handle == St().desktop) return nullptr;
  while (!IsTopLevel(w)) {
    Window* parent = Find(w->parent);
    // A parent that is no longer in the map ends the climb, and the last window reached counts as
    // the root.
    if (parent == nullptr) break;
    w = parent;
  }
  return w->handle;
}

// Adds up client offsets from the desktop down, since each client rectangle is relative to the
// parent's client area. A top-level client at (108, 130) holding a child whose client starts at
// (20, 5) gives (128, 135).
POINT ClientOriginOnScreen(const Window* window) {
  if (window == nullptr || window->handle == St().desktop) return POINT{0, 0};
  POINT origin = ClientOriginOnScreen(Find(window->parent));
  return POINT{origin.x + window->client.left, origin.y + window->client.top};
}

POINT WindowOriginOnScreen(const Window* window) {
  if (window == nullptr || window->handle == St().desktop) return POINT{0, 0};
  // Only the last step uses the window rectangle; the ancestors still contribute their client
  // origins, because that is what rect is measured from.
  POINT origin = ClientOriginOnScreen(Find(window->parent));
  return POINT{origin.x + window->rect.left, origin.y + window->rect.top};
}

// One hidden ancestor hides the whole chain. The desktop's own style is not looked at, so the
// desktop itself yields true, and null yields false.
bool VisibleChain(const Window* window) {
  for (const Window* w = window; w != nullptr && w->handle != St().desktop; w = Find(w->parent))
    if (!(w->style & WS_VISIBLE)) return false;
  return window != nullptr;
}

bool EnabledChain(const Window* window) {
  for (const Window* w = window; w != nullptr && w->handle != St().desktop; w = Find(w->parent))
    if (w->style & WS_DISABLED) return false;
  return window != nullptr;
}

bool ClassIs(const Window* window, const wchar_t* name) {
  return window != nullptr && EqualNoCase(window->cls->name, name);
}

void CollectDescendants(const Window* window, std::vector<HWND>& out) {
  for (HWND child : window->children) {
    out.push_back(child);
    // Each child comes before its own subtree: children A (holding A1) and B give A, A1, B.
    if (const Window* c = Find(child)) CollectDescendants(c, out);
  }
}

LRESULT CallProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WNDPROC proc = nullptr;
  {
    Lock lock(St().mutex);
    Window* w = Find(window);
    if (w == nullptr) return 0;
    // The procedure is copied under the lock and called after its release, as it may call
    // functions that take the same lock.
    proc = w->proc;
  }
  return proc != nullptr ? proc(window, message, wParam, lParam) : 0;
}

void DestroyThreadWindows(DWORD thread) {
  std::vector<HWND> roots;
  {
    Lock lock(St().mutex);
    for (auto& [handle, w] : St().windows)
      if (w->thread == thread && handle != St().desktop && !w->destroying) {
        Window* parent = Find(w->parent);
        // Only the topmost windows of this thread are gathered; one whose parent belongs to the
        // same thread is left to that parent's destruction.
        if (parent == nullptr || parent->thread != thread) roots.push_back(handle);
      }
  }
  // Destroying one root runs window code that may remove a later one, so each handle is checked
  // again.
  for (HWND root : roots)
    if (IsWindow(root)) DestroyWindow(root);
}

void ThreadEnded(DWORD thread) {
  Lock lock(St().mutex);
  State& s = St();
  auto it = s.queues.find(thread);
  if (it != s.queues.end()) {
    // Messages still queued will never be handled, so they are marked done before the queue goes,
    // and WakeAll lets waiting senders see it.
    for (auto& sent : it->second->sent) sent->done = true;
    s.queues.erase(it);
  }
  std::erase_if(s.timers, [&](const Timer& t) { return t.thread == thread; });
  WakeAll();
}

}  // namespace vx::win32::detail

namespace vx::win32 {

using namespace detail;

// Returns to a bare desktop without sending destroy messages. System classes and the queue objects
// survive, and nextHandle is not rewound, so handles from before the reset are not given out
// again.
void ResetWindowSystem() {
  {
    Lock lock(St().mutex);
    State& s = St();
    for (auto it = s.windows.begin(); it != s.windows.end();) {
      if (it->first == s.desktop) {
        ++it;
        continue;
      }
      it = s.windows.erase(it);
    }
    Find(s.desktop)->children.clear();
    std::erase_if(s.classes, [](const std::shared_ptr<WindowClass>& c) { return !c->system; });
    // The windows were erased directly from the map, so the per-class counts have to be zeroed by
    // hand.
    for (auto& c : s.classes) c->windows = 0;
    for (auto& [id, q] : s.queues) {
      for (auto& sent : q->sent) sent->done = true;
      q->sent.clear();
      q->posted.clear();
      q->input.clear();
      q->quit = false;
      q->focus = nullptr;
      q->active = nullptr;
      q->newBits = 0;
    }
    s.timers.clear();
    s.registeredMessages.clear();
    s.capture = nullptr;
    s.foreground = nullptr;
    WakeAll();
  }
  // This runs after the block has released the lock, since UseTestClock takes it itself.
  ResetInput();
  UseTestClock(0);
}

void AddSystemClasses(void (*registerClasses)()) {
  {
    Lock lock(St().mutex);
    for (auto* f : St().systemClassInstallers)
      if (f == registerClasses) return;
    // Recorded before the callback runs, so a repeated call with the same function returns early.
    // The callback itself runs unlocked.
    St().systemClassInstallers.push_back(registerClasses);
    St().installingSystemClasses = true;
  }
  registerClasses();
  Lock lock(St().mutex);
  St().installingSystemClasses = false;
}

int WindowCount() {
  Lock lock(St().mutex);
  // The desktop sits in the map too and is not counted.
  return static_cast<int>(St().windows.size()) - 1;
}

std::wstring DescribeWindow(HWND window) {
  Lock lock(St().mutex);
  Window* w = Find(window);
  wchar_t handle[32];
  swprintf(handle, 32, L"%p", static_cast<void*>(window));
  if (w == nullptr) return std::wstring(L"<no window ") + handle + L">";
  return w->cls->name + L" #" + std::to_wstring(w->id) + L" \"" + w->text + L"\" (" + handle + L")";
}

}  // namespace vx::win32
