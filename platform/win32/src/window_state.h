#pragma once
// The window system's shared state. Everything here is guarded by
// State::mutex; window procedures are always called with it released.
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "region.h"
#include "win32/message_queue.h"
#include "win32/window.h"

namespace vx::win32::detail {

struct Surface;
struct RecordLog;

struct WindowClass {
  std::wstring name;
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int clsExtra = 0;
  int wndExtra = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON iconSmall = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  std::wstring menuName;
  bool system = false;
  std::vector<BYTE> extra;
  int windows = 0;
};

// Where the window paints while PrintWindow runs: the target DC, the
// window's client origin in that DC's surface, and the visible part there.
struct Redirect {
  HDC target = nullptr;
  POINT clientOrigin{0, 0};
  POINT windowOrigin{0, 0};
  Region clientClip;
  Region windowClip;
};

struct Window {
  HWND handle = nullptr;
  std::shared_ptr<WindowClass> cls;
  DWORD thread = 0;
  std::wstring text;
  DWORD style = 0;
  DWORD exStyle = 0;
  LONG_PTR id = 0;
  HINSTANCE instance = nullptr;
  WNDPROC proc = nullptr;
  LONG_PTR userData = 0;
  HWND parent = nullptr;  // the desktop for top-level windows
  HWND owner = nullptr;
  std::vector<HWND> children;  // z-order: first is top
  RECT rect{};    // window rectangle in the parent's client coordinates
  RECT client{};  // client rectangle, same coordinates
  std::vector<BYTE> extra;
  std::vector<std::pair<std::wstring, HANDLE>> props;
  Region update;  // client coordinates
  bool erase = false;
  bool internalPaint = false;
  bool destroying = false;
  bool messageOnly = false;
  std::shared_ptr<Surface> backBuffer;  // top-level windows
  std::optional<Redirect> redirect;
  ULONGLONG activatedOrder = 0;
};

struct SentMessage {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  std::function<void()> task;  // run instead of a message when set
  LRESULT result = 0;
  bool done = false;
  bool notify = false;  // nobody waits
  DWORD sender = 0;
};

struct ThreadQueue {
  DWORD id = 0;
  std::deque<MSG> posted;
  std::deque<MSG> input;
  std::deque<std::shared_ptr<SentMessage>> sent;
  std::vector<std::shared_ptr<SentMessage>> handling;  // being handled, innermost last
  bool quit = false;
  int quitCode = 0;
  HWND focus = nullptr;
  HWND active = nullptr;
  DWORD messagePos = 0;
  LONG messageTime = 0;
  DWORD newBits = 0;  // QS_ bits since GetQueueStatus last looked
  bool waiting = false;
};

struct Timer {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  DWORD thread = 0;
  UINT elapse = 0;
  TIMERPROC proc = nullptr;
  ULONGLONG due = 0;
};

struct Tracking {
  HWND hwnd = nullptr;
  bool leave = false;
  bool hover = false;
  DWORD hoverTime = 0;
  ULONGLONG hoverStart = 0;
  POINT hoverPoint{0, 0};
};

struct InputState {
  BYTE keys[256] = {};
  POINT cursor{0, 0};
  HCURSOR cursorShape = nullptr;
  ULONGLONG lastClickTime = 0;
  POINT lastClickPoint{0, 0};
  HWND lastClickWindow = nullptr;
  UINT lastClickMessage = 0;
  bool lastClickValid = false;
  std::vector<Tracking> tracking;
};

struct State {
  std::mutex mutex;
  std::condition_variable cv;
  std::unordered_map<HWND, std::shared_ptr<Window>> windows;
  std::vector<std::shared_ptr<WindowClass>> classes;
  ATOM nextAtom = 0xC000;
  ULONG_PTR nextHandle = 0x20000;
  HWND desktop = nullptr;
  std::unordered_map<DWORD, std::shared_ptr<ThreadQueue>> queues;
  std::vector<Timer> timers;
  UINT_PTR nextTimerId = 1;
  std::vector<std::wstring> registeredMessages;
  std::vector<void (*)()> systemClassInstallers;
  bool installingSystemClasses = false;
  HWND capture = nullptr;
  HWND foreground = nullptr;
  ULONGLONG activationCounter = 0;
  MessageFilter filter;
  InputState input;
};

using Lock = std::unique_lock<std::mutex>;

State& St();
// The live window, or null (desktop included). Needs the lock.
Window* Find(HWND window);
// Find, setting ERROR_INVALID_WINDOW_HANDLE when the window does not exist.
Window* FindOrFail(HWND window);
std::shared_ptr<Window> FindShared(HWND window);
// The calling thread's queue, made on first use. Needs the lock.
ThreadQueue& CurrentQueue();
ThreadQueue* QueueOf(DWORD thread);
// Wakes every waiting thread (queues and kernel waits share the lock).
void WakeAll();

// Needs the lock.
bool IsDescendant(const Window* ancestor, HWND window);
HWND RootOf(HWND window);  // the top-level ancestor (itself when top-level)
bool IsTopLevel(const Window* window);
POINT ClientOriginOnScreen(const Window* window);
POINT WindowOriginOnScreen(const Window* window);
bool VisibleChain(const Window* window);
bool EnabledChain(const Window* window);
bool ClassIs(const Window* window, const wchar_t* name);
// Children first-to-last, depth first.
void CollectDescendants(const Window* window, std::vector<HWND>& out);

// Reads a word of a window's or class's extra bytes, and writes
// `replacement` there when given; false when the index does not fit.
template <typename T>
bool ExtraWord(std::vector<BYTE>& bytes, int index, T& value, const T* replacement = nullptr) {
  if (index < 0 || static_cast<size_t>(index) + sizeof(T) > bytes.size()) return false;
  std::memcpy(&value, bytes.data() + index, sizeof(T));
  if (replacement != nullptr) std::memcpy(bytes.data() + index, replacement, sizeof(T));
  return true;
}

// Calls the window's current procedure on the calling thread, without the
// lock. 0 when the window is gone.
LRESULT CallProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Thread start and end bookkeeping (threads call these).
void DestroyThreadWindows(DWORD thread);
void ThreadEnded(DWORD thread);

// Moves the window within its siblings (HWND_TOP, HWND_BOTTOM,
// HWND_TOPMOST, HWND_NOTOPMOST or after a sibling). Needs the lock.
void ReorderLocked(Window& window, HWND after);

// Moves focus, activation and capture away from a window and its
// descendants that are going away or out of sight (no lock held).
void ReleaseInputFrom(HWND window, bool destroying);
// Removes everything that refers to a destroyed window. Needs the lock.
void ForgetWindow(HWND window);

// The window under a screen point, as WindowFromPoint finds it, passing over
// the windows in `skip` (those that answered HTTRANSPARENT), so the hit falls
// to the sibling beneath or, failing that, to the parent.
HWND WindowFromPointSkipping(POINT point, const std::vector<HWND>& skip);

}  // namespace vx::win32::detail
