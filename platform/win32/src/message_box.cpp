/*
 * Answers message boxes through a replaceable hook kept behind a mutex; with no hook set, it
 * returns at once with OK for a plain OK box and cancel for others.
 */
#include "win32/message_box.h"

#include <mutex>

#include "win32/dialog_nav.h"

namespace {

struct Hook {
  std::mutex mutex;
  vx::win32::MessageBoxHook answer;
};

Hook& TheHook() {
  static Hook hook;
  return hook;
}

}  // namespace

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  vx::win32::MessageBoxHook answer;
  {
    std::lock_guard<std::mutex> lock(TheHook().mutex);
    // Copied so that the hook runs unlocked and may itself open a box or replace the hook.
    answer = TheHook().answer;
  }
  if (!answer) return (type & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
  return answer(owner, text ? text : L"", caption ? caption : L"Error", type);
}

namespace vx::win32 {

void SetMessageBoxHook(MessageBoxHook hook) {
  std::lock_guard<std::mutex> lock(TheHook().mutex);
  TheHook().answer = std::move(hook);
}

}  // namespace vx::win32
