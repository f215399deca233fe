#pragma once
// A fresh window system per test and a window class whose procedure logs
// every message, so tests can assert what Windows would have sent.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "win32/windows.h"

namespace vx::test {

struct LoggedMessage {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

const char* MessageName(UINT message);

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A top-level popup at a screen rectangle (no frame unless asked).
  HWND Top(RECT rect, DWORD style = WS_POPUP | WS_VISIBLE, DWORD exStyle = 0);
  HWND Child(HWND parent, int id, RECT rect, DWORD style = WS_CHILD | WS_VISIBLE, DWORD exStyle = 0,
             const wchar_t* className = kClass);

  // The names of the messages a window got since the last Clear(), in
  // order; only those in `only` when it is given.
  std::vector<std::string> Names(HWND window, const std::vector<UINT>& only = {});
  std::vector<LoggedMessage> Messages(UINT message);
  // (window, message) pairs across all windows for the messages given.
  std::vector<std::pair<HWND, std::string>> Sequence(const std::vector<UINT>& only);
  void Clear();

  // Per-window answers: the handler returns true when it handled the
  // message (result in *result); otherwise DefWindowProcW runs.
  using Handler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT*)>;
  static void Handle(HWND window, Handler handler);

  static constexpr const wchar_t* kClass = L"VxTestWindow";
  static constexpr const wchar_t* kDoubleClickClass = L"VxTestDblClk";

  static LRESULT CALLBACK Procedure(HWND, UINT, WPARAM, LPARAM);
  static std::mutex mutex_;
  static std::vector<LoggedMessage> log_;
  static std::map<HWND, Handler> handlers_;
  // A handler for windows not yet created (during CreateWindowExW).
  static Handler creating_;
};

}  // namespace vx::test
