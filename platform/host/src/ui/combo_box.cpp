#include "host/ui/combo_box.h"

#include "host/ui/notify.h"
#include "tip_query.h"
#include "win32/colors.h"

IMPLEMENT_DYNAMIC(CJwUiComboBox, CComboBox)
IMPLEMENT_DYNAMIC(CVxUiComboBox, CJwUiComboBox)
IMPLEMENT_DYNAMIC(CVxUiMRUComboBox, CVxUiComboBox)
IMPLEMENT_DYNAMIC(CVxUiPlotStyleTablesComboBox, CVxUiComboBox)

BEGIN_MESSAGE_MAP(CJwUiComboBox, CComboBox)
  ON_WM_MOUSEMOVE()
  ON_REGISTERED_MESSAGE(vx::host::jwUiMessageNumber, &CJwUiComboBox::OnJwUiMessage)
END_MESSAGE_MAP()

CRect CJwUiComboBox::GetSelectionFieldRect() const {
  CRect field;
  GetClientRect(&field);
  const int fieldHeight = GetItemHeight(-1);
  if (fieldHeight > 0 && fieldHeight < field.Height()) field.bottom = field.top + fieldHeight;
  if ((GetStyle() & 0x3) != CBS_SIMPLE) field.right -= ::GetSystemMetrics(SM_CXVSCROLL);
  if (field.right < field.left) field.right = field.left;
  return field;
}

void CJwUiComboBox::OnMouseMove(UINT flags, CPoint point) {
  CComboBox::OnMouseMove(flags, point);
  vx::host::detail::NotifyMouseOver(*this);
}

LRESULT CJwUiComboBox::OnJwUiMessage(WPARAM wParam, LPARAM lParam) {
  const JWUI_NOTIFY code = JwUiNotification(wParam);
  if (code == JWUI_NOTIFY_TIPALLOWED && GetDroppedState()) return 0;
  CString text;
  const int selected = GetCurSel();
  if (selected >= 0) GetLBText(selected, text);
  else text = GetWindowText();
  return vx::host::detail::AnswerTipQuery(*this, code, lParam, GetSelectionFieldRect(), text);
}
