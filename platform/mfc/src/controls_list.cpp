#include "mfc/controls_list.h"

#include <vector>

IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace {

// The owner-draw messages a list receives about itself, given to its
// virtual functions.
template <typename List>
BOOL OwnerDrawNotify(List& list, UINT message, LPARAM lParam, LRESULT* result) {
  LRESULT value = TRUE;
  switch (message) {
    case WM_DRAWITEM:
      list.DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      break;
    case WM_MEASUREITEM:
      list.MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
      break;
    case WM_COMPAREITEM:
      value = list.CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
      break;
    case WM_DELETEITEM:
      list.DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
      break;
    default:
      return FALSE;
  }
  if (result) *result = value;
  return TRUE;
}

CString TextOf(const CWnd& list, UINT lengthMessage, UINT textMessage, int index) {
  const LRESULT length = list.SendMessage(lengthMessage, static_cast<WPARAM>(index));
  if (length < 0) return CString();
  std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT copied = list.SendMessage(textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
  return copied < 0 ? CString() : CString(buffer.data(), static_cast<int>(copied));
}

}  // namespace

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_LISTBOXW, nullptr, style, rect, parent, id);
}

void CListBox::GetText(int index, CString& text) const { text = TextOf(*this, LB_GETTEXTLEN, LB_GETTEXT, index); }

UINT CListBox::ItemFromPoint(CPoint point, BOOL& outside) const {
  const DWORD answer = static_cast<DWORD>(SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y)));
  outside = HIWORD(answer) != 0;
  return LOWORD(answer);
}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (OwnerDrawNotify(*this, message, lParam, result)) return TRUE;
  return CWnd::OnChildNotify(message, wParam, lParam, result);
}

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_COMBOBOXW, nullptr, style, rect, parent, id);
}

void CComboBox::GetLBText(int index, CString& text) const { text = TextOf(*this, CB_GETLBTEXTLEN, CB_GETLBTEXT, index); }

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (OwnerDrawNotify(*this, message, lParam, result)) return TRUE;
  return CWnd::OnChildNotify(message, wParam, lParam, result);
}
