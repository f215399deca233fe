#include "host/ui/list_box.h"

IMPLEMENT_DYNAMIC(CJwUiListBox, CListBox)

BEGIN_MESSAGE_MAP(CJwUiListBox, CListBox)
  ON_REGISTERED_MESSAGE(vx::host::jwUiMessageNumber, &CJwUiListBox::OnJwUiMessage)
END_MESSAGE_MAP()

LRESULT CJwUiListBox::DoJwUiMessage(JWUI_NOTIFY, UINT, LPARAM) { return 0; }

LRESULT CJwUiListBox::OnJwUiMessage(WPARAM wParam, LPARAM lParam) {
  return DoJwUiMessage(JwUiNotification(wParam), JwUiNotifyId(wParam), lParam);
}
