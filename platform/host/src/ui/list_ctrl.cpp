#include "host/ui/list_ctrl.h"

IMPLEMENT_DYNAMIC(CJwUiListCtrl, CListCtrl)

BOOL CJwUiListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_DRAWITEM && lParam) {
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (result) *result = TRUE;
    return TRUE;
  }
  return CListCtrl::OnChildNotify(message, wParam, lParam, result);
}
