// What the message pumps of the process do before dispatching: the MFC
// pre-translation, then the dialog manager for dialogs no object handled.
#include <mutex>

#include "mfc/thread.h"
#include "mfc/wnd.h"
#include "win32/dialog.h"
#include "wnd_internal.h"

namespace {

bool IsDialogWindow(HWND window) {
  wchar_t name[16] = {};
  return ::GetClassNameW(window, name, 16) > 0 && std::wstring_view(name) == WC_DIALOG;
}

// The dialog whose keyboard interface covers the window: the nearest dialog
// ancestor, and past a child dialog that is a control parent the dialog
// holding it.
HWND KeyboardDialog(HWND window) {
  HWND dialog = nullptr;
  for (HWND w = window; w; w = (::GetWindowLongW(w, GWL_STYLE) & WS_CHILD) ? ::GetParent(w) : nullptr) {
    if (!IsDialogWindow(w)) continue;
    dialog = w;
    const bool inner = (::GetWindowLongW(w, GWL_STYLE) & WS_CHILD) && (::GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
    if (!inner) break;
  }
  return dialog;
}

BOOL Filter(MSG& message) { return AfxPreTranslateMessage(&message); }

}  // namespace

BOOL AFXAPI AfxPreTranslateMessage(MSG* message) {
  if (CWinThread* thread = AfxGetThread()) {
    if (thread->PreTranslateMessage(message)) return TRUE;
  } else {
    for (HWND window = message->hwnd; window;
         window = (::GetWindowLongW(window, GWL_STYLE) & WS_CHILD) ? ::GetParent(window) : nullptr) {
      CWnd* wnd = CWnd::FromHandlePermanent(window);
      if (wnd && wnd->PreTranslateMessage(message)) return TRUE;
    }
  }
  if (!message->hwnd) return FALSE;
  HWND dialog = KeyboardDialog(message->hwnd);
  return dialog ? ::IsDialogMessageW(dialog, message) : FALSE;
}

namespace vx::mfc {

void InstallMessageFilter() { vx::win32::SetMessageFilter(&Filter); }

}  // namespace vx::mfc

namespace vx::mfc::detail {

void EnsureMessageFilter() {
  static std::once_flag once;
  std::call_once(once, [] { InstallMessageFilter(); });
}

}  // namespace vx::mfc::detail
