#include "host/ui/notify.h"

#include "mfc/wnd.h"
#include "win32/message_queue.h"
#include "win32/window.h"

namespace vx::host {

UINT jwUiMessageNumber = 0;

}  // namespace vx::host

namespace {

constexpr const wchar_t* kMessageName = L"JwUiNotifyMessage";

// Registered again after every reset of the window system, so that the
// number stays valid for message maps that read jwUiMessageNumber.
void RegisterMessage() { vx::host::jwUiMessageNumber = ::RegisterWindowMessageW(kMessageName); }

}  // namespace

UINT JwUiMessage() {
  static const bool added = [] {
    vx::win32::AddSystemClasses(&RegisterMessage);
    return true;
  }();
  (void)added;
  RegisterMessage();
  return vx::host::jwUiMessageNumber;
}

JWUI_NOTIFY JwUiNotification(WPARAM wParam) { return static_cast<JWUI_NOTIFY>(HIWORD(wParam)); }

UINT JwUiNotifyId(WPARAM wParam) { return LOWORD(wParam); }

WPARAM JwUiNotifyParam(UINT id, JWUI_NOTIFY code) { return MAKEWPARAM(id, static_cast<UINT>(code)); }

LRESULT JwUiNotify(CWnd* control, UINT id, JWUI_NOTIFY code, LPARAM data) {
  if (!control || !::IsWindow(control->GetSafeHwnd())) return 0;
  return control->SendMessage(JwUiMessage(), JwUiNotifyParam(id, code), data);
}

namespace {

// Registered while the library loads, before any map is asked.
[[maybe_unused]] const UINT g_registeredAtLoad = JwUiMessage();

}  // namespace
