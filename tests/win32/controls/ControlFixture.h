#pragma once
// A fresh window system per test with a visible top-level parent whose
// procedure records the notifications its controls send, and can answer
// them as a test wants.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "win32/windows.h"

namespace vx::test {

struct Note {
  UINT message;  // WM_COMMAND, WM_NOTIFY, WM_DRAWITEM, WM_MEASUREITEM ...
  int id;
  UINT code;  // the notification code (HIWORD of wParam, or NMHDR::code)
  HWND from;
};

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  HWND Create(const wchar_t* className, DWORD style, RECT rect, int id, const wchar_t* text = L"", DWORD exStyle = 0,
              HWND parent = nullptr);
  // The recorded notifications, oldest first, as names ("EN_CHANGE",
  // "LVN_ITEMCHANGED", "WM_DRAWITEM" ...); only those from `from` when
  // given.
  std::vector<std::string> Codes(HWND from = nullptr) const;
  void ClearNotes() { notes_.clear(); }

  // The parent's answer to a message, when the test gives one; the
  // notification is recorded first.
  using Answer = std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)>;
  void AnswerWith(Answer answer) { answer_ = std::move(answer); }

  HWND parent_ = nullptr;
  std::vector<Note> notes_;

 private:
  static LRESULT CALLBACK ParentProc(HWND, UINT, WPARAM, LPARAM);
  Answer answer_;
  static ControlTest* current_;
};

// The name of a notification code of a class of control (for Codes()).
std::string NotificationName(UINT message, UINT code, HWND from);

}  // namespace vx::test
