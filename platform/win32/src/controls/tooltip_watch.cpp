// TTF_SUBCLASS: tools' windows whose mouse messages the tooltips see.
#include <algorithm>
#include <map>
#include <mutex>

#include "registration.h"
#include "tooltip.h"

namespace vx::win32::controls {
namespace {

struct Watched {
  WNDPROC original = nullptr;
  std::vector<HWND> tooltips;
};

struct Watches {
  std::mutex mutex;
  std::map<HWND, Watched> windows;
};

Watches& All() {
  static Watches watches;
  return watches;
}

bool IsMouse(UINT message) {
  return message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_RBUTTONDOWN ||
         message == WM_RBUTTONUP || message == WM_MBUTTONDOWN || message == WM_MBUTTONUP || message == WM_LBUTTONDBLCLK;
}

LRESULT CALLBACK WatchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WNDPROC original = nullptr;
  std::vector<HWND> tooltips;
  {
    Watches& w = All();
    std::lock_guard<std::mutex> lock(w.mutex);
    auto it = w.windows.find(window);
    if (it != w.windows.end()) {
      original = it->second.original;
      tooltips = it->second.tooltips;
      if (message == WM_NCDESTROY) w.windows.erase(it);
    }
  }
  if (message == WM_NCDESTROY && original != nullptr)
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
  if (IsMouse(message)) {
    MSG msg{window, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {0, 0}};
    GetCursorPos(&msg.pt);
    for (HWND tip : tooltips)
      if (auto* state = StateOf<Tooltip>(tip)) state->Relay(msg);
  }
  return original != nullptr ? CallWindowProcW(original, window, message, wParam, lParam)
                             : DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

void WatchWindow(HWND window, HWND tooltip) {
  if (!IsWindow(window)) return;
  Watches& w = All();
  std::lock_guard<std::mutex> lock(w.mutex);
  auto it = w.windows.find(window);
  if (it == w.windows.end()) {
    Watched watched;
    watched.original =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchProc)));
    it = w.windows.emplace(window, watched).first;
  }
  auto& tips = it->second.tooltips;
  if (std::find(tips.begin(), tips.end(), tooltip) == tips.end()) tips.push_back(tooltip);
}

void UnwatchWindow(HWND window, HWND tooltip) {
  Watches& w = All();
  std::lock_guard<std::mutex> lock(w.mutex);
  auto it = w.windows.find(window);
  if (it == w.windows.end()) return;
  std::erase(it->second.tooltips, tooltip);
  // Our procedure stays as a pass-through while others are watching or
  // someone has subclassed the window after us.
  if (it->second.tooltips.empty() && IsWindow(window) &&
      GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&WatchProc)) {
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(it->second.original));
    w.windows.erase(it);
  }
}

void UnwatchAll(HWND tooltip) {
  std::vector<HWND> windows;
  {
    Watches& w = All();
    std::lock_guard<std::mutex> lock(w.mutex);
    for (auto& [window, watched] : w.windows)
      if (std::find(watched.tooltips.begin(), watched.tooltips.end(), tooltip) != watched.tooltips.end())
        windows.push_back(window);
  }
  for (HWND window : windows) UnwatchWindow(window, tooltip);
}

void ResetTooltips() {
  Watches& w = All();
  std::lock_guard<std::mutex> lock(w.mutex);
  w.windows.clear();
}

}  // namespace vx::win32::controls
