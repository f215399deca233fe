/*
 * Draws a drop-down list with separator lines and keeps the user from choosing one. The combo
 * creates its list object at once but attaches it to a window later: TakeOverList subclasses the
 * real drop-down window when the combo itself is subclassed, or else when the list first asks for
 * its colours. From then on mouse clicks reach the list class, which asks the combo whether the
 * item under the pointer is a separator. Navigation keys are handled by the combo itself, which
 * skips separators and then tells the parent about the new choice.
 */
#include "pagesetup/TableStyleCombo.h"

#include "mfc/dc.h"
#include "win32/colors.h"
#include "win32/controls/combobox.h"

IMPLEMENT_DYNAMIC(CVxComboxList, CJwUiListBox)
IMPLEMENT_DYNAMIC(CVxTableStyleDDYCombox, CVxUiMRUComboBox)

BEGIN_MESSAGE_MAP(CVxComboxList, CJwUiListBox)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CVxTableStyleDDYCombox, CVxUiMRUComboBox)
  ON_WM_KEYDOWN()
  ON_MESSAGE(WM_CTLCOLORLISTBOX, &CVxTableStyleDDYCombox::OnCtlColorListBox)
END_MESSAGE_MAP()

void CVxComboxList::OnLButtonDown(UINT flags, CPoint point) {
  BOOL outside = FALSE;
  const int item = static_cast<int>(ItemFromPoint(point, outside));
  // The index is checked against the combo's count before the text is read, and a list without a
  // combo treats every click as an ordinary one.
  if (m_pComboBox != nullptr && item >= 0 && item < m_pComboBox->GetCount() && m_pComboBox->IsSeparator(item))
    return;  // the list stays open with the selection it had
  CJwUiListBox::OnLButtonDown(flags, point);
}

// A double click would end the list with whatever item lies under it,
// separators included.
void CVxComboxList::OnLButtonDblClk(UINT, CPoint) {}

// The list object has no window yet; it only learns which combo to ask about separators.
CVxTableStyleDDYCombox::CVxTableStyleDDYCombox() : m_pList(new CVxComboxList) { m_pList->SetComboBox(this); }

CVxTableStyleDDYCombox::~CVxTableStyleDDYCombox() {
  if (m_pList != nullptr) {
    // If the drop-down window still exists, its own window procedure must be put back before the
    // object that handles its messages is deleted.
    if (m_pList->GetSafeHwnd() != nullptr) m_pList->UnsubclassWindow();
    delete m_pList;
    m_pList = nullptr;
  }
}

bool CVxTableStyleDDYCombox::IsSeparator(int item) const {
  if (GetSafeHwnd() == nullptr || item < 0 || item >= GetCount()) return false;
  CString text;
  GetLBText(item, text);
  return text == kSeparatorText;
}

// Goes straight to CWnd, so the direct base's own handling of messages before dispatch is not used
// for this combo.
BOOL CVxTableStyleDDYCombox::PreTranslateMessage(MSG* message) { return CWnd::PreTranslateMessage(message); }

void CVxTableStyleDDYCombox::PostNcDestroy() {
  // Only lets go of the handle, so that the destructor finds no window to unsubclass once the
  // combo's window is gone.
  if (m_pList != nullptr && m_pList->GetSafeHwnd() != nullptr) m_pList->Detach();
  CVxUiMRUComboBox::PostNcDestroy();
}

// May be called repeatedly: once the list object has a window, later calls do nothing. The combo's
// own handle is refused, as it must not be subclassed as its own list.
void CVxTableStyleDDYCombox::TakeOverList(HWND list) {
  if (m_pList != nullptr && m_pList->GetSafeHwnd() == nullptr && list != nullptr && list != GetSafeHwnd())
    m_pList->SubclassWindow(list);
}

// The list may be clicked before it has ever been painted (and so before it
// asked for its colours), so it is taken over as soon as the combo is.
void CVxTableStyleDDYCombox::PreSubclassWindow() {
  CVxUiMRUComboBox::PreSubclassWindow();
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  if (::GetComboBoxInfo(GetSafeHwnd(), &info)) TakeOverList(info.hwndList);
}

LRESULT CVxTableStyleDDYCombox::OnCtlColorListBox(WPARAM, LPARAM lParam) {
  TakeOverList(reinterpret_cast<HWND>(lParam));
  return Default();
}

void CVxTableStyleDDYCombox::DrawItem(LPDRAWITEMSTRUCT drawItem) {
  // An empty combo is drawn with item -1, which has no text to fetch.
  if (drawItem == nullptr || static_cast<int>(drawItem->itemID) == -1) return;
  const int item = static_cast<int>(drawItem->itemID);
  HDC dc = drawItem->hDC;
  const RECT& rect = drawItem->rcItem;
  CString text;
  GetLBText(item, text);
  if (text == kSeparatorText) {
    const int y = (rect.top + rect.bottom) / 2;
    ::MoveToEx(dc, rect.left, y, nullptr);
    ::LineTo(dc, rect.right, y);
    return;
  }

  const COLORREF oldText = ::GetTextColor(dc);
  const COLORREF oldBack = ::GetBkColor(dc);
  const UINT state = drawItem->itemState;
  COLORREF fill = oldBack;
  // The first two tests compare the whole state, so any further flag sends the selection field on
  // to the later tests. Only a selected item in the open list takes the system highlight and
  // changes the text colour; the selection field keeps its text colour.
  if (state == ODS_COMBOBOXEDIT) {
    fill = RGB(225, 225, 225);
  } else if (state == (ODS_COMBOBOXEDIT | ODS_HOTLIGHT)) {
    fill = RGB(229, 241, 251);
  } else if ((state & (ODS_COMBOBOXEDIT | ODS_SELECTED)) == (ODS_COMBOBOXEDIT | ODS_SELECTED)) {
    fill = RGB(204, 228, 247);
  } else if (state & ODS_SELECTED) {
    fill = ::GetSysColor(COLOR_HIGHLIGHT);
    ::SetTextColor(dc, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
    ::SetBkColor(dc, fill);
  }
  RECT area = rect;
  area.left += 1;
  HBRUSH brush = ::CreateSolidBrush(fill);
  ::FillRect(dc, &area, brush);
  ::DeleteObject(brush);
  ::DrawTextW(dc, text, text.GetLength(), &area, DT_SINGLELINE | DT_VCENTER);
  ::SetTextColor(dc, oldText);
  ::SetBkColor(dc, oldBack);
}

// Finds the target by scanning from a start index past any separators. With items A, separator, B
// and A selected, Down starts at 1, skips it and selects 2. Up on A starts at -1, so the loop
// never runs and the selection stays.
void CVxTableStyleDDYCombox::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  const int cur = GetCurSel();
  const int count = GetCount();
  int found = -1;
  switch (key) {
    case VK_PRIOR:
    // Page keys are swallowed, since the default handling moves by a page and could stop on a
    // separator.
    case VK_NEXT:
      return;
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      if (cur < 0 || cur >= count) return;
      // True when the scan runs towards lower indexes. End belongs here because it starts at the
      // last item and steps back over trailing separators.
      const bool down = key == VK_END || key == VK_LEFT || key == VK_UP;
      int from = cur - 1;
      if (key == VK_END) from = count - 1;
      if (key == VK_HOME) from = 0;
      if (key == VK_RIGHT || key == VK_DOWN) from = cur + 1;
      for (int i = from; down ? i >= 0 : i < count; i += down ? -1 : 1) {
        if (!IsSeparator(i)) {
          found = i;
          break;
        }
      }
      if (found >= 0) SelectAndNotify(found);
      return;
    }
    default:
      CVxUiMRUComboBox::OnKeyDown(key, repeat, flags);
      return;
  }
}

// Setting the selection from code sends no CBN_SELCHANGE, so the parent is sent one by hand, after
// the selection has changed and can be read.
void CVxTableStyleDDYCombox::SelectAndNotify(int item) {
  SetCurSel(item);
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetSafeHwnd()));
}
