// Modal dialogs: the owner disabled, the dialog's messages run until
// EndDialog.
#include "dialog_state.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/resources.h"
#include "win32/window.h"

namespace vx::win32 {

INT_PTR RunModalLoop(HWND dialog) {
  if (!IsWindow(dialog)) return -1;
  ShowDialog(dialog);
  INT_PTR result = -1;
  while (true) {
    // Tested before waiting, because the procedure may have called EndDialog during WM_INITDIALOG.
    // The result sits in the dialog's state, which WM_NCDESTROY removes, so a dialog destroyed
    // without being seen as ended gives -1.
    if (IsDialogEnded(dialog, &result)) return result;
    if (!IsWindow(dialog)) return -1;
    MSG message{};
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      // The quit belongs to the thread's own loop.
      PostQuitMessage(static_cast<int>(message.wParam));
      return -1;
    }
    if (got < 0) return -1;
    ProcessMessage(message);
  }
}

}  // namespace vx::win32

namespace {

INT_PTR RunDialog(HWND dialog, HWND owner) {
  if (!dialog) return -1;
  // An owner that was already disabled, perhaps by an outer modal dialog, must stay so afterwards.
  const bool disable = owner && IsWindowEnabled(owner);
  if (disable) EnableWindow(owner, FALSE);
  const INT_PTR result = vx::win32::RunModalLoop(dialog);
  // The owner is enabled before the dialog is destroyed, otherwise activation could pass to some
  // other window.
  if (disable) EnableWindow(owner, TRUE);
  if (owner && IsWindow(owner) && IsWindowVisible(owner)) SetActiveWindow(owner);
  if (IsWindow(dialog)) DestroyWindow(dialog);
  return result;
}

// A control given as owner is replaced by its top-level window, so that the whole window is
// disabled.
HWND TopLevel(HWND window) { return window ? GetAncestor(window, GA_ROOT) : nullptr; }

}  // namespace

INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND owner,
                                DLGPROC procedure, LPARAM initParam) {
  owner = TopLevel(owner);
  return RunDialog(CreateDialogIndirectParamW(instance, dialogTemplate, owner, procedure, initParam), owner);
}

INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR templateName, HWND owner, DLGPROC procedure,
                        LPARAM initParam) {
  owner = TopLevel(owner);
  return RunDialog(CreateDialogParamW(instance, templateName, owner, procedure, initParam), owner);
}
