/*
 * Edits one property value in place with an edit box, a static that shows the value, and up to two
 * buttons, all children of the owning list. Place drives the display: it creates missing controls,
 * loads the model's value, then shows the static for an unselected or read-only row and the edit
 * box for a selected editable one. Commands come back through OnCommand, which commits the edit
 * box or calls a button handler. Commit parses the text by the type of the model's target variant
 * and returns true only when it wrote a value.
 */
#include "controls/PropertyEditTButton.h"

#include <climits>
#include <cmath>

#include "controls/PropListBox.h"
#include "controls/PropListMetrics.h"
#include "host/conversions.h"
#include "publish/PublishOptionModel.h"
#include "sdk/GiVariant.h"
#include "win32/colors.h"

namespace {

// Commit treats doubles that differ by no more than this as unchanged.
constexpr double kSameDouble = 1e-9;
constexpr wchar_t kPlaceholder[] = L"9527.123";

CRect Inset(const CRect& value) { return CRect(value.left + 1, value.top + 1, value.right - 1, value.bottom - 1); }

}  // namespace

CVxPropertyEditTButton::CVxPropertyEditTButton() { m_bEditBox = true; }

CVxPropertyEditTButton::CVxPropertyEditTButton(CPropListBox* owner) : CPropListSubItem(owner) {
  m_bEditBox = true;
  CreateEdit();
  CreateStatic();
  m_nRowIndex = 0;
  SetValueText(kPlaceholder);
}

CVxPropertyEditTButton::~CVxPropertyEditTButton() {
  // The windows are children of the list, which can outlive this editor, so they are destroyed
  // while their CWnd members still exist.
  for (CWnd* control : {static_cast<CWnd*>(&m_edit), static_cast<CWnd*>(&m_static),
                        static_cast<CWnd*>(&m_firstButton), static_cast<CWnd*>(&m_secondButton)}) {
    if (control->m_hWnd) control->DestroyWindow();
  }
}

DWORD CVxPropertyEditTButton::EditStyle() const { return WS_CHILD | ES_MULTILINE | ES_AUTOHSCROLL; }

void CVxPropertyEditTButton::CreateEdit() {
  if (!m_pOwner) return;
  const int id = m_pOwner->TakeControlId();
  m_edit.Create(EditStyle(), Inset(m_rcValue), m_pOwner, static_cast<UINT>(id));
  // OnCommand accepts only ids recorded here, so a control that sends commands must be added to
  // m_controlIds.
  m_controlIds.push_back(id);
  // The font is dereferenced without a test, so AcquirePropListFonts must have run before a
  // control is created.
  m_edit.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(vx::plotui::PropListNormalFont()->m_hObject), FALSE);
}

void CVxPropertyEditTButton::CreateStatic() {
  if (!m_pOwner) return;
  // The static takes the fixed id 0xFFFF and is not recorded in m_controlIds, so OnCommand ignores
  // its notifications.
  m_static.Create(ShownText(m_strValue), WS_CHILD | SS_NOTIFY | SS_OWNERDRAW, Inset(m_rcValue), m_pOwner, 0xFFFF);
  m_static.m_strText = ShownText(m_strValue);
  m_static.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(vx::plotui::PropListNormalFont()->m_hObject), FALSE);
}

void CVxPropertyEditTButton::CreateButton(CVxPropertyButton& button, int releasedImage) {
  if (!m_pOwner) return;
  const int id = m_pOwner->TakeControlId();
  button.Create(L"", WS_CHILD, Inset(m_rcValue), m_pOwner, static_cast<UINT>(id));
  m_controlIds.push_back(id);
  button.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(vx::plotui::PropListNormalFont()->m_hObject), FALSE);
  button.m_nReleasedImage = releasedImage;
  button.SetBitmaps(static_cast<UINT>(releasedImage));
}

// Only the low 16 bits of the style are compared. They hold the edit control's own ES_ flags,
// while the high bits hold window states such as visibility that change as the box is used.
void CVxPropertyEditTButton::EnsureEdit() {
  if (!m_pOwner) return;
  // The owner's constructor made the box before a derived editor could give
  // its style: a box of another style is made again under the same id.
  if (m_edit.m_hWnd && (m_edit.GetStyle() & 0xFFFF) != (EditStyle() & 0xFFFF)) {
    const UINT id = static_cast<UINT>(m_edit.GetDlgCtrlID());
    m_edit.DestroyWindow();
    m_edit.Create(EditStyle(), Inset(m_rcValue), m_pOwner, id);
    m_edit.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(vx::plotui::PropListNormalFont()->m_hObject), FALSE);
    // The new window starts empty, so the text is put back from m_strValue.
    m_edit.SetWindowText(m_strValue);
  }
  if (!m_edit.m_hWnd) CreateEdit();
}

void CVxPropertyEditTButton::CreateControls() {
  if (!m_pOwner) return;
  EnsureEdit();
  if (!m_static.m_hWnd) CreateStatic();
}

void CVxPropertyEditTButton::SetValueText(const CString& text) {
  m_strValue = text;
  if (m_edit.m_hWnd) m_edit.SetWindowText(text);
  m_static.SetValueText(ShownText(text));
}

void CVxPropertyEditTButton::ShowValue() {
  // The value is loaded once; m_bValueShown has to be cleared before a later call reads the model
  // again.
  if (!m_pModel || m_bValueShown) return;
  CString text;
  if (FormatPropertyValue(m_pModel->CurrentAt(m_nRowIndex), text)) SetValueText(text);
  m_bEditable = m_pModel->readOnly ? 0 : 1;
  m_bValueShown = true;
  m_strLabel.Format(L"%s", m_pModel->NameAt(m_nRowIndex).c_str());
  m_static.m_background = m_background;
}

void CVxPropertyEditTButton::HideAll() {
  HideEditControls();
  if (m_static.m_hWnd) m_static.ShowWindow(SW_HIDE);
}

void CVxPropertyEditTButton::HideEditControls() {
  for (CWnd* control : {static_cast<CWnd*>(&m_edit), static_cast<CWnd*>(&m_firstButton),
                        static_cast<CWnd*>(&m_secondButton)}) {
    if (control->m_hWnd) control->ShowWindow(SW_HIDE);
  }
}

// The left offset leaves the divider that DrawRow paints at m_rcValue.left uncovered. A value
// rectangle of 100, 50, 200, 71 gives 101, 51, 199, 71, and a bottom of 70 when selected.
CRect CVxPropertyEditTButton::PlacedRect() const {
  CRect r(m_rcValue.left + 1, m_rcValue.top + 1, m_rcValue.right - 1, m_rcValue.bottom);
  if (m_bSelected) r.bottom -= 1;
  return r;
}

bool CVxPropertyEditTButton::Place() {
  CreateControls();
  // ShowValue sets m_bEditable from the model, so it must run before the branches below test it.
  ShowValue();
  const CRect r = PlacedRect();
  m_static.m_background = m_bEditable ? m_background : ::GetSysColor(COLOR_MENU);
  if (!m_bSelected) {
    // Arms the focus for the next time the row is placed as selected.
    m_bRefocusOnPlace = true;
    HideEditControls();
    if (m_static.m_hWnd) {
      m_static.SetWindowPos(nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
      m_static.Invalidate();
    }
  } else if (m_bEditable) {
    // A flag left from an earlier Enter would make OnCommand commit on the next notification, even
    // while the user is still typing.
    m_edit.m_bEnterPressed = false;
    if (m_static.m_hWnd) m_static.ShowWindow(SW_HIDE);
    LayoutEditControls(r);
    FocusEdit();
  } else {
    LayoutStaticControls(r);
  }
  return true;
}

// Gives the control the width left over by square buttons with one-pixel gaps. For a rectangle
// from 0 to 100 with height 20 and two buttons, the strip is 2 * 21 + 1 = 43, so the control ends
// at 57 and the buttons start at 58 and 79. Without buttons the control takes the full width.
void CVxPropertyEditTButton::LayoutBeside(CWnd& control, const RECT& rect) {
  const CRect r(rect);
  const int h = r.Height();
  const int buttons = (m_firstButton.m_hWnd ? 1 : 0) + (m_secondButton.m_hWnd ? 1 : 0);
  const int strip = buttons ? buttons * (h + 1) + 1 : 0;
  const int right = r.right - strip;
  if (control.m_hWnd) {
    control.SetWindowPos(nullptr, r.left, r.top, right - r.left, h, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
  int x = right + 1;
  for (CVxPropertyButton* button : {&m_firstButton, &m_secondButton}) {
    if (!button->m_hWnd) continue;
    button->SetWindowPos(nullptr, x, r.top, h, h, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    x += h + 1;
  }
}

void CVxPropertyEditTButton::LayoutEditControls(const RECT& rect) { LayoutBeside(m_edit, rect); }

void CVxPropertyEditTButton::LayoutStaticControls(const RECT& rect) {
  LayoutBeside(m_static, rect);
  if (m_static.m_hWnd) m_static.Invalidate();
}

void CVxPropertyEditTButton::FocusEdit() {
  // Focus is taken once per request. Otherwise each further placing of the selected row would
  // select the whole text again and the next key would replace it.
  if (!(m_bRefocusOnPlace || m_bRefocus) || !m_edit.m_hWnd) return;
  m_edit.SetFocus();
  m_edit.SendMessage(EM_SETSEL, 0, -1);
  m_edit.SendMessage(EM_SCROLLCARET);
  m_bRefocusOnPlace = false;
  m_bRefocus = false;
}

bool CVxPropertyEditTButton::IsCommitPending() { return !m_edit.m_hWnd || m_edit.m_bEnterPressed; }

// The edit box notifies on each change, so without Enter a command is ignored while the box has
// the focus. Once the focus has moved elsewhere, the command commits.
bool CVxPropertyEditTButton::OnCommand(int controlId) {
  if (!OwnsControl(controlId)) return false;
  if (m_edit.m_hWnd && controlId == m_edit.GetDlgCtrlID()) {
    if (m_edit.m_bEnterPressed) return Commit();
    if (::GetFocus() == m_edit.m_hWnd) return false;
    return Commit();
  }
  if (m_firstButton.m_hWnd && controlId == m_firstButton.GetDlgCtrlID()) return OnFirstButton();
  if (m_secondButton.m_hWnd && controlId == m_secondButton.GetDlgCtrlID()) return OnSecondButton();
  return false;
}

// Updates the stored text and the static but not the edit box, which already holds this text. The
// result is true so that Commit can return it directly.
bool CVxPropertyEditTButton::Shown(const CString& text) {
  m_strValue = text;
  m_static.SetValueText(ShownText(text));
  return true;
}

// Replaces the typed text with the model's current value. It uses m_pModel untested and relies on
// Commit having checked it.
void CVxPropertyEditTButton::RestoreText() {
  CString text;
  if (m_edit.m_hWnd && FormatPropertyValue(m_pModel->CurrentAt(m_nRowIndex), text)) m_edit.SetWindowText(text);
}

// The variant from ToWriteAt decides how the text is parsed, and the one from CurrentAt decides
// whether it is a change. The two may differ in type: when an int or double is to be written over
// a current string, parsed input counts as a change.
bool CVxPropertyEditTButton::Commit() {
  if (!m_pModel) return false;
  OdGiVariant* target = m_pModel->ToWriteAt(m_nRowIndex);
  const OdGiVariant* current = m_pModel->CurrentAt(m_nRowIndex);
  if (!target || !current || !m_edit.m_hWnd) return false;
  CString text;
  m_edit.GetWindowText(text);
  switch (target->type()) {
    case OdGiVariant::kString: {
      if (current->type() == OdGiVariant::kString && text == CString(current->getString().c_str())) return false;
      target->set(text.GetString());
      return Shown(text);
    }
    case OdGiVariant::kInt: {
      double value = 0.0;
      // An integer takes no decimal point and must fit an int.
      if (vxdbDisToF(text, -1, &value) == VXRT_NORM && text.Find(L'.') < 0 && value >= INT_MIN &&
          value <= INT_MAX) {
        // The range was tested on the double because casting a value outside int is undefined;
        // 3000000000 is refused and the old text restored.
        const int n = static_cast<int>(value);
        if (current->type() == OdGiVariant::kInt && n == current->getInt()) return false;
        target->set(n);
        return Shown(text);
      }
      RestoreText();
      return false;
    }
    case OdGiVariant::kDouble: {
      double value = 0.0;
      // Text that starts with a minus and parses to zero counts as a change even when the current
      // value is zero.
      if (vxdbDisToF(text, -1, &value) == VXRT_NORM &&
          (current->type() == OdGiVariant::kString || std::fabs(value - current->getDouble()) > kSameDouble ||
           (text.Left(1) == L"-" && value == 0.0))) {
        target->set(value);
        return Shown(text);
      }
      // Also reached by valid but unchanged input: with a current 2.5, typing 2.50 brings back the
      // formatted model text and nothing is written.
      RestoreText();
      return false;
    }
    default:
      return false;
  }
}

// m_bSwap also serves as a busy mark here: if the first button has swapping off, the call returns
// false before changing anything. If only the second has it off, the first is reset and the result
// is false.
bool CVxPropertyEditTButton::OnSecondButton() {
  if (!m_pModel) return false;
  if (m_firstButton.m_hWnd) {
    if (!m_firstButton.m_bSwap) return false;
    m_firstButton.ShowImage(m_firstButton.m_nAlternateImage);
    m_firstButton.m_bSwap = 0;
  }
  if (m_secondButton.m_hWnd && !m_secondButton.m_bSwap) {
    m_firstButton.ShowImage(m_firstButton.m_nReleasedImage);
    m_firstButton.m_bSwap = 1;
    return false;
  }
  if (m_secondButton.m_hWnd) {
    m_secondButton.ShowImage(m_secondButton.m_nAlternateImage);
    m_secondButton.m_bSwap = 0;
  }
  // Each existing button ends with its released image and swapping on, so the next press is
  // accepted again.
  for (CVxPropertyButton* button : {&m_firstButton, &m_secondButton}) {
    if (!button->m_hWnd) continue;
    button->ShowImage(button->m_nReleasedImage);
    button->m_bSwap = 1;
  }
  return true;
}
