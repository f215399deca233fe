/*
 * Gives window tests two window classes whose common procedure logs each message and lets a test's
 * handler answer before the default processing. SetUp resets the window system, empties the log
 * and handlers and registers the classes; tests then create windows, install handlers and read the
 * log back through filters. The log and handlers are static because a window procedure is a plain
 * function with no fixture object at hand. One mutex guards them, since windows may live on other
 * threads.
 */
#include "window_fixture.h"

namespace vx::test {

std::mutex WindowTest::mutex_;
std::vector<LoggedMessage> WindowTest::log_;
std::map<HWND, WindowTest::Handler> WindowTest::handlers_;
// Used for windows without an entry in handlers_. This covers messages sent during
// CreateWindowExW, before the caller has a handle to register.
WindowTest::Handler WindowTest::creating_;

const char* MessageName(UINT m) {
  switch (m) {
    case WM_CREATE: return "WM_CREATE";
    case WM_DESTROY: return "WM_DESTROY";
    case WM_MOVE: return "WM_MOVE";
    case WM_SIZE: return "WM_SIZE";
    case WM_ACTIVATE: return "WM_ACTIVATE";
    case WM_SETFOCUS: return "WM_SETFOCUS";
    case WM_KILLFOCUS: return "WM_KILLFOCUS";
    case WM_ENABLE: return "WM_ENABLE";
    case WM_SETTEXT: return "WM_SETTEXT";
    case WM_GETTEXT: return "WM_GETTEXT";
    case WM_GETTEXTLENGTH: return "WM_GETTEXTLENGTH";
    case WM_PAINT: return "WM_PAINT";
    case WM_CLOSE: return "WM_CLOSE";
    case WM_ERASEBKGND: return "WM_ERASEBKGND";
    case WM_SHOWWINDOW: return "WM_SHOWWINDOW";
    case WM_CANCELMODE: return "WM_CANCELMODE";
    case WM_SETCURSOR: return "WM_SETCURSOR";
    case WM_WINDOWPOSCHANGING: return "WM_WINDOWPOSCHANGING";
    case WM_WINDOWPOSCHANGED: return "WM_WINDOWPOSCHANGED";
    case WM_NCCREATE: return "WM_NCCREATE";
    case WM_NCDESTROY: return "WM_NCDESTROY";
    case WM_NCCALCSIZE: return "WM_NCCALCSIZE";
    case WM_NCHITTEST: return "WM_NCHITTEST";
    case WM_NCPAINT: return "WM_NCPAINT";
    case WM_NCACTIVATE: return "WM_NCACTIVATE";
    case WM_GETDLGCODE: return "WM_GETDLGCODE";
    case WM_KEYDOWN: return "WM_KEYDOWN";
    case WM_KEYUP: return "WM_KEYUP";
    case WM_CHAR: return "WM_CHAR";
    case WM_SYSKEYDOWN: return "WM_SYSKEYDOWN";
    case WM_SYSKEYUP: return "WM_SYSKEYUP";
    case WM_SYSCHAR: return "WM_SYSCHAR";
    case WM_COMMAND: return "WM_COMMAND";
    case WM_TIMER: return "WM_TIMER";
    case WM_MOUSEMOVE: return "WM_MOUSEMOVE";
    case WM_LBUTTONDOWN: return "WM_LBUTTONDOWN";
    case WM_LBUTTONUP: return "WM_LBUTTONUP";
    case WM_LBUTTONDBLCLK: return "WM_LBUTTONDBLCLK";
    case WM_RBUTTONDOWN: return "WM_RBUTTONDOWN";
    case WM_RBUTTONUP: return "WM_RBUTTONUP";
    case WM_MOUSEWHEEL: return "WM_MOUSEWHEEL";
    case WM_CAPTURECHANGED: return "WM_CAPTURECHANGED";
    case WM_MOUSEHOVER: return "WM_MOUSEHOVER";
    case WM_MOUSELEAVE: return "WM_MOUSELEAVE";
    case WM_STYLECHANGING: return "WM_STYLECHANGING";
    case WM_STYLECHANGED: return "WM_STYLECHANGED";
    case WM_USER: return "WM_USER";
    case WM_USER + 1: return "WM_USER+1";
    case WM_USER + 2: return "WM_USER+2";
  }
  // Messages missing from the list all read "other", so a test that has to tell one apart by name
  // needs a case for it above.
  return "other";
}

void WindowTest::SetUp() {
  // The reset comes before the clearing, so messages it may send to leftover windows do not stay
  // in the new test's log.
  vx::win32::ResetWindowSystem();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    log_.clear();
    handlers_.clear();
    creating_ = nullptr;
  }
  // The classes differ only in CS_DBLCLKS, without which Windows sends no double-click messages.
  for (auto [name, style] : {std::pair{kClass, 0u}, std::pair{kDoubleClickClass, static_cast<UINT>(CS_DBLCLKS)}}) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = style;
    wc.lpfnWndProc = Procedure;
    wc.lpszClassName = name;
    // A system colour passed as a class brush is its index plus one.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.cbWndExtra = 16;
    ASSERT_NE(RegisterClassExW(&wc), 0);
  }
}

void WindowTest::TearDown() { vx::win32::ResetWindowSystem(); }

HWND WindowTest::Top(RECT r, DWORD style, DWORD exStyle) {
  // The rectangle holds edges, while the call wants a size: {10, 20, 110, 70} becomes 100 by 50 at
  // (10, 20).
  return CreateWindowExW(exStyle, kClass, L"top", style, r.left, r.top, r.right - r.left, r.bottom - r.top, nullptr,
                         nullptr, nullptr, nullptr);
}

HWND WindowTest::Child(HWND parent, int id, RECT r, DWORD style, DWORD exStyle, const wchar_t* className) {
  // For a child window the menu argument carries the control id. The style must include WS_CHILD,
  // or the number would be taken for a menu handle.
  return CreateWindowExW(exStyle, className, L"child", style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

// Keeps the order in which messages arrived. An empty filter lets all of them through.
std::vector<std::string> WindowTest::Names(HWND window, const std::vector<UINT>& only) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> out;
  for (auto& m : log_)
    if (m.hwnd == window && (only.empty() || std::find(only.begin(), only.end(), m.message) != only.end()))
      out.push_back(MessageName(m.message));
  return out;
}

std::vector<LoggedMessage> WindowTest::Messages(UINT message) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<LoggedMessage> out;
  for (auto& m : log_)
    if (m.message == message) out.push_back(m);
  return out;
}

// Unlike in Names, an empty filter matches nothing here.
std::vector<std::pair<HWND, std::string>> WindowTest::Sequence(const std::vector<UINT>& only) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::pair<HWND, std::string>> out;
  for (auto& m : log_)
    if (std::find(only.begin(), only.end(), m.message) != only.end()) out.emplace_back(m.hwnd, MessageName(m.message));
  return out;
}

void WindowTest::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  log_.clear();
}

// Replaces an earlier handler for the window. An empty handler still counts as an entry, so the
// window then goes straight to the default processing and not to creating_.
void WindowTest::Handle(HWND window, Handler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  handlers_[window] = std::move(handler);
}

LRESULT CALLBACK WindowTest::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The handler is copied under the lock and called after its release. It may send messages or
  // call Handle, both of which take the same non-recursive mutex and would otherwise deadlock.
  Handler handler;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Logging before the handler runs puts a message ahead of those its handler causes.
    log_.push_back(LoggedMessage{window, message, wParam, lParam});
    auto it = handlers_.find(window);
    if (it != handlers_.end())
      handler = it->second;
    else
      handler = creating_;
  }
  LRESULT result = 0;
  // A handler returns true to end the processing with its result; after false the result is
  // dropped and DefWindowProcW decides.
  if (handler && handler(window, message, wParam, lParam, &result)) return result;
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace vx::test
