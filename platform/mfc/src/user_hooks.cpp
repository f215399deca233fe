/*
 * Lets a host replace the modal loop and the message box with its own functions. The hooks sit in
 * one mutex-guarded record; callers copy a hook under the lock and run it after letting go.
 * Without a runner, dialogs use the win32 modal loop and RunModalWindow returns -1. Without a
 * message box hook, the text goes to standard error and the answer is IDOK.
 */
#include "mfc/user_hooks.h"

#include <iostream>
#include <mutex>

#include "base/Utf.h"
#include "mfc/cstring.h"
#include "mfc/thread.h"
#include "win32/dialog.h"
#include "win32/window.h"

namespace vx::mfc {
namespace {

struct Hooks {
  std::mutex mutex;
  ModalRunner runner;
  MessageBoxHook messageBox;
};

Hooks& TheHooks() {
  static Hooks hooks;
  return hooks;
}

}  // namespace

void ResetFileDialogHook();

void SetModalRunner(ModalRunner runner) {
  std::lock_guard<std::mutex> lock(TheHooks().mutex);
  TheHooks().runner = std::move(runner);
}

bool HasModalRunner() {
  std::lock_guard<std::mutex> lock(TheHooks().mutex);
  return static_cast<bool>(TheHooks().runner);
}

INT_PTR RunModal(HWND dialog) {
  ModalRunner runner;
  {
    // The mutex is not recursive, so a runner called under it would deadlock as soon as it opened
    // another dialog or changed a hook.
    std::lock_guard<std::mutex> lock(TheHooks().mutex);
    runner = TheHooks().runner;
  }
  if (!runner) return vx::win32::RunModalLoop(dialog);
  vx::win32::ShowDialog(dialog);
  const INT_PTR answer = runner(dialog);
  INT_PTR result = answer;
  // A result the dialog recorded itself takes precedence over the runner's answer.
  if (vx::win32::IsDialogEnded(dialog, &result)) return result;
  // The runner may have destroyed the window, so it is ended only if it still exists.
  if (IsWindow(dialog)) EndDialog(dialog, answer);
  return answer;
}

INT_PTR RunModalWindow(HWND window) {
  ModalRunner runner;
  {
    std::lock_guard<std::mutex> lock(TheHooks().mutex);
    runner = TheHooks().runner;
  }
  return runner ? runner(window) : -1;
}

bool IsModalLoopEnded(HWND window, INT_PTR* result) {
  const CWnd* object = CWnd::FromHandlePermanent(window);
  // A window without a permanent object counts as not ended, and the result is left alone.
  return object && object->ModalLoopEnded(result);
}

void SetMessageBoxHook(MessageBoxHook hook) {
  std::lock_guard<std::mutex> lock(TheHooks().mutex);
  TheHooks().messageBox = std::move(hook);
}

int AskMessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  MessageBoxHook hook;
  {
    std::lock_guard<std::mutex> lock(TheHooks().mutex);
    hook = TheHooks().messageBox;
  }
  const std::wstring message = text ? text : L"";
  std::wstring title = caption ? caption : L"";
  // A null and an empty caption are treated alike: the application's name is used, then a fixed
  // title.
  if (title.empty()) {
    CWinApp* app = AfxGetApp();
    title = app && app->m_pszAppName ? app->m_pszAppName : L"Mivo";
  }
  if (hook) return hook(owner, message, title, type);
  std::cerr << WideToUtf8(title) << ": " << WideToUtf8(message) << std::endl;
  return IDOK;
}

void ResetUserHooks() {
  {
    std::lock_guard<std::mutex> lock(TheHooks().mutex);
    TheHooks().runner = nullptr;
    TheHooks().messageBox = nullptr;
  }
  // Called after the lock is released, so this mutex is not held while other code runs.
  ResetFileDialogHook();
}

}  // namespace vx::mfc

int AfxMessageBox(LPCWSTR text, UINT type, UINT) {
  CWnd* main = AfxGetMainWnd();
  return vx::mfc::AskMessageBox(main ? main->GetSafeHwnd() : nullptr, text, nullptr, type);
}

int AfxMessageBox(UINT textId, UINT type, UINT helpId) {
  CString text;
  text.LoadString(textId);
  return AfxMessageBox(text, type, helpId == static_cast<UINT>(-1) ? textId : helpId);
}
