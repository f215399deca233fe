#include "host/ui/edit.h"

#include "host/ui/notify.h"
#include "tip_query.h"

IMPLEMENT_DYNAMIC(CJwUiEdit, CEdit)
IMPLEMENT_DYNAMIC(CVxUiEdit, CJwUiEdit)

BEGIN_MESSAGE_MAP(CJwUiEdit, CEdit)
  ON_WM_MOUSEMOVE()
  ON_REGISTERED_MESSAGE(vx::host::jwUiMessageNumber, &CJwUiEdit::OnJwUiMessage)
END_MESSAGE_MAP()

void CJwUiEdit::OnMouseMove(UINT flags, CPoint point) {
  CEdit::OnMouseMove(flags, point);
  vx::host::detail::NotifyMouseOver(*this);
}

LRESULT CJwUiEdit::OnJwUiMessage(WPARAM wParam, LPARAM lParam) {
  CRect client;
  GetClientRect(&client);
  return vx::host::detail::AnswerTipQuery(*this, JwUiNotification(wParam), lParam, client, GetWindowText());
}
