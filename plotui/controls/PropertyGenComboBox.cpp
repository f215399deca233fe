/*
 * Shows a row's string value in a drop-down list while the row is selected and editable, and in a
 * static otherwise. Place drives this: it makes missing windows, refills the list when that is
 * pending, reads the value from the model and then shows one of the two controls. m_bValueShown
 * keeps the value from being read again on each placement. A pick in the list arrives through
 * OnCommand, and Commit writes it to the model.
 */
#include "controls/PropertyGenComboBox.h"

#include "controls/PropListBox.h"
#include "controls/PropListMetrics.h"
#include "publish/PublishOptionModel.h"
#include "sdk/GiVariant.h"
#include "win32/colors.h"

namespace {
// The selection field is this much lower than the row's value column.
constexpr int kFieldShrink = 6;
}  // namespace

// During construction the virtual call runs this class's CreateControls, not a derived override.
// Place calls it again, which does nothing once the list exists.
CVxPropertyGenComboBox::CVxPropertyGenComboBox(CPropListBox* owner) : CPropListSubItem(owner) { CreateControls(); }

CVxPropertyGenComboBox::~CVxPropertyGenComboBox() {
  if (m_combo.m_hWnd) m_combo.DestroyWindow();
  if (m_static.m_hWnd) m_static.DestroyWindow();
}

void CVxPropertyGenComboBox::CreateControls() {
  if (m_combo.m_hWnd || !m_pOwner) return;
  const int id = m_pOwner->TakeControlId();
  m_combo.Create(WS_CHILD | WS_VSCROLL | WS_HSCROLL | CBS_DROPDOWNLIST, m_rcValue, m_pOwner, static_cast<UINT>(id));
  m_controlIds.push_back(id);
  const WPARAM font = reinterpret_cast<WPARAM>(vx::plotui::PropListNormalFont()->m_hObject);
  m_combo.SendMessage(WM_SETFONT, font, FALSE);
  // The row may have no rectangle yet when the constructor gets here, and a height of 6 or less
  // would give a field height of zero or below. A row 20 high gives a field of 14.
  if (m_rcValue.Height() > kFieldShrink) m_combo.SetSelectionFieldHeight(m_rcValue.Height() - kFieldShrink);
  if (!m_static.m_hWnd) {
    m_static.Create(m_strValue, WS_CHILD | SS_NOTIFY | SS_OWNERDRAW, m_rcValue, m_pOwner, 0xFFFF);
    m_static.m_strText = m_strValue;
    m_static.SendMessage(WM_SETFONT, font, FALSE);
  }
}

void CVxPropertyGenComboBox::AddString(const CString& text) {
  if (m_combo.m_hWnd) m_combo.AddString(text);
}

void CVxPropertyGenComboBox::FocusCombo() {
  // Focus is taken once per stay in edit mode. Place sets the flag again when it shows the static,
  // so placing an edited row repeatedly does not pull the focus back.
  if (!m_bFocusPending || !m_combo.m_hWnd) return;
  m_combo.SetFocus();
  m_bFocusPending = false;
}

void CVxPropertyGenComboBox::RemoveTemporaryItem() {
  if (m_bRefillPending) {
    m_combo.SetRedraw(FALSE);
    FillItems();
    m_combo.SetRedraw(TRUE);
    m_bRefillPending = false;
  }
  // The temporary item may still be the selection while the value counts as shown, so it goes only
  // when ShowValue is about to read the value again.
  if (!m_bValueShown && m_nTemporaryItem >= 0) {
    m_combo.DeleteString(static_cast<UINT>(m_nTemporaryItem));
    m_nTemporaryItem = -1;
  }
}

void CVxPropertyGenComboBox::ShowValue() {
  if (!m_pModel || m_bValueShown) return;
  const OdGiVariant* current = m_pModel->CurrentAt(m_nRowIndex);
  if (current && current->type() == OdGiVariant::kString && m_combo.m_hWnd) {
    const OdString value = current->getString();
    // The search covers the whole list and ignores case, so a value that differs from an item only
    // in case selects that item, and the row then shows the item's spelling.
    const int found = m_combo.FindStringExact(-1, value.c_str());
    if (found < 0) {
      m_nTemporaryItem = m_combo.AddString(value.c_str());
      m_combo.SetCurSel(m_nTemporaryItem);
    } else {
      m_combo.SetCurSel(found);
    }
  }
  m_static.m_background = m_background;
  CString text;
  // The text is read back from the list, so the static matches the selection; with nothing
  // selected it is empty.
  const int selected = m_combo.m_hWnd ? m_combo.GetCurSel() : -1;
  if (selected >= 0) m_combo.GetLBText(selected, text);
  m_strValue = text;
  m_static.SetValueText(text);
  m_bEditable = m_pModel->readOnly ? 0 : 1;
  m_bValueShown = true;
  m_strLabel.Format(L"%s", m_pModel->NameAt(m_nRowIndex).c_str());
}

void CVxPropertyGenComboBox::HideAll() {
  if (m_combo.m_hWnd) m_combo.ShowWindow(SW_HIDE);
  if (m_static.m_hWnd) m_static.ShowWindow(SW_HIDE);
}

bool CVxPropertyGenComboBox::Place() {
  CreateControls();
  RemoveTemporaryItem();
  ShowValue();
  if (m_bSelected && m_bEditable) {
    if (m_static.m_hWnd) m_static.ShowWindow(SW_HIDE);
    m_combo.SetSelectionFieldHeight(m_rcValue.Height() - kFieldShrink);
    m_combo.SetWindowPos(nullptr, m_rcValue.left, m_rcValue.top, m_rcValue.Width(), m_rcValue.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    FocusCombo();
    return true;
  }
  CRect r(m_rcValue.left + 1, m_rcValue.top + 1, m_rcValue.right - 1, m_rcValue.bottom);
  if (m_bSelected) r.bottom -= 1;
  m_static.m_background = (m_bSelected || !m_bEditable) ? ::GetSysColor(COLOR_MENU) : m_background;
  if (m_combo.m_hWnd) m_combo.ShowWindow(SW_HIDE);
  m_bFocusPending = true;
  if (m_static.m_hWnd) {
    m_static.SetWindowPos(nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_static.Invalidate();
  }
  return true;
}

bool CVxPropertyGenComboBox::OnCommand(int controlId) {
  if (!OwnsControl(controlId) || !m_combo.m_hWnd || controlId != m_combo.GetDlgCtrlID()) return false;
  // The temporary item only mirrors what the model already holds, so choosing it writes nothing.
  if (m_nTemporaryItem >= 0 && m_combo.GetCurSel() == m_nTemporaryItem) return false;
  return Commit();
}

bool CVxPropertyGenComboBox::Commit() {
  if (!m_pModel) return false;
  OdGiVariant* target = m_pModel->ToWriteAt(m_nRowIndex);
  const int selected = m_combo.m_hWnd ? m_combo.GetCurSel() : -1;
  if (!target || selected < 0) return false;
  CString text;
  m_combo.GetLBText(selected, text);
  target->set(text.GetString());
  m_strValue = text;
  m_static.SetValueText(text);
  return true;
}
