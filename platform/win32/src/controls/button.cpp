// The "Button" class: state, mouse and keyboard, messages.
#include "button.h"

#include "registration.h"
#include "win32/input.h"

namespace vx::win32::controls {

// Turns messages into button state. Handle feeds the mouse and the Space key into BeginPress and
// EndPress; a release that counts goes on to Clicked, which updates the check of the auto types
// and then sends BN_CLICKED. The check, pushed and focused fields are what painting reads, so a
// change to them is followed by Invalidate. m_tracking and m_keyPress keep a mouse press and a key
// press apart, so that each is ended by its own release or by losing capture or focus.
bool Button::IsCheckBox() const {
  DWORD t = Type();
  return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE;
}

bool Button::IsRadio() const { return Type() == BS_RADIOBUTTON || Type() == BS_AUTORADIOBUTTON; }

bool Button::IsPush() const {
  DWORD t = Type();
  return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON || t == BS_USERBUTTON || t == BS_PUSHBOX;
}

void Button::SetCheck(UINT state) {
  if (!IsCheckBox() && !IsRadio()) return;
  // Values past BST_INDETERMINATE count as checked, so 7 becomes 1; the next test then turns 2
  // into 1 for types with just two states.
  if (state > BST_INDETERMINATE) state = BST_CHECKED;
  if (state == BST_INDETERMINATE && Type() != BS_3STATE && Type() != BS_AUTO3STATE) state = BST_CHECKED;
  if (IsRadio()) {
    // The checked radio button of a group is where Tab enters the group.
    LONG_PTR style = GetWindowLongPtrW(Window(), GWL_STYLE);
    LONG_PTR wanted = state ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
    if (wanted != style) SetWindowLongPtrW(Window(), GWL_STYLE, wanted);
  }
  // The tab stop above is brought in line even when the check is unchanged; only a real change
  // repaints.
  if (check != state) {
    check = state;
    Invalidate();
  }
}

void Button::UncheckGroupSiblings() {
  HWND parent = GetParent(Window());
  if (parent == nullptr) return;
  // The group runs from the WS_GROUP control at or before us to the next.
  HWND first = Window();
  // With siblings A (WS_GROUP), B, C and D (WS_GROUP), a click on C walks back to A, and the loop
  // below clears A and B and stops at D.
  while (!(GetWindowLongPtrW(first, GWL_STYLE) & WS_GROUP)) {
    HWND previous = GetWindow(first, GW_HWNDPREV);
    if (previous == nullptr) break;
    first = previous;
  }
  for (HWND sibling = first; sibling != nullptr; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    // The first control usually carries WS_GROUP itself; without the exception the loop would end
    // before clearing anything.
    if (sibling != first && (GetWindowLongPtrW(sibling, GWL_STYLE) & WS_GROUP)) break;
    if (sibling == Window()) continue;
    if (SendMessageW(sibling, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
      SendMessageW(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

void Button::Clicked() {
  // Types without a case here, such as BS_CHECKBOX, keep their check and merely notify; changing
  // it is then up to the receiver.
  switch (Type()) {
    case BS_AUTOCHECKBOX: SetCheck(check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED); break;
    // Cycles 0, 1, 2 and back to 0.
    case BS_AUTO3STATE: SetCheck((check + 1) % 3); break;
    case BS_AUTORADIOBUTTON:
      SetCheck(BST_CHECKED);
      UncheckGroupSiblings();
      break;
  }
  // Clearing the siblings sends messages to other windows, whose handlers may destroy this one.
  if (!Gone()) Command(BN_CLICKED);
}

void Button::BeginPress() {
  pushed = true;
  Invalidate();
}

void Button::EndPress(bool click) {
  // The old value is kept because pushed must be cleared before Clicked, so that a BN_CLICKED
  // handler finds the button released. A press that was dragged off has pushed false and gives no
  // click.
  bool was = pushed;
  pushed = false;
  Invalidate();
  if (click && was) Clicked();
}

LRESULT Button::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND self = Window();
  switch (message) {
    case WM_GETDLGCODE:
      switch (Type()) {
        case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_PUSHBUTTON:
        case BS_PUSHBOX:
        case BS_USERBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX: return DLGC_STATIC;
      }
      return DLGC_BUTTON;
    case WM_NCHITTEST:
      if (Type() == BS_GROUPBOX) return HTTRANSPARENT;
      break;
    case WM_LBUTTONDBLCLK:
      if (Type() == BS_GROUPBOX) return 0;
      // The notification comes on top of the press: the fall-through makes the second click of a
      // double click press the button again.
      if (IsRadio() || Type() == BS_OWNERDRAW || Type() == BS_USERBUTTON || (Style() & BS_NOTIFY)) {
        Command(BN_DOUBLECLICKED);
        if (Gone()) return 0;
      }
      [[fallthrough]];
    case WM_LBUTTONDOWN:
      if (Type() == BS_GROUPBOX) return 0;
      SetFocus(self);
      if (Gone()) return 0;
      SetCapture(self);
      m_tracking = true;
      BeginPress();
      return 0;
    case WM_MOUSEMOVE:
      if (m_tracking) {
        RECT r = ClientRect(self);
        // With the capture held, points left of or above the window arrive as negative numbers,
        // which the GET_ macros keep signed.
        bool inside = PtInRect(&r, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        if (inside != pushed) {
          pushed = inside;
          Invalidate();
        }
      }
      return 0;
    case WM_LBUTTONUP:
      if (m_tracking) {
        // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back here; with tracking
        // still on, that would end the press without a click.
        m_tracking = false;
        RECT r = ClientRect(self);
        bool inside = PtInRect(&r, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        if (GetCapture() == self) ReleaseCapture();
        EndPress(inside);
      }
      return 0;
    case WM_CAPTURECHANGED:
      if (m_tracking && reinterpret_cast<HWND>(lParam) != self) {
        m_tracking = false;
        EndPress(false);
      }
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_SPACE && Type() != BS_GROUPBOX && !m_tracking) {
        m_keyPress = true;
        BeginPress();
        return 0;
      }
      break;
    case WM_KEYUP:
      // A Space released here but pressed in another window has no m_keyPress and does not click.
      if (wParam == VK_SPACE && m_keyPress) {
        m_keyPress = false;
        EndPress(true);
        return 0;
      }
      break;
    case WM_SETFOCUS:
      focused = true;
      Invalidate();
      if (Style() & BS_NOTIFY) Command(BN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      focused = false;
      if (m_keyPress) {
        m_keyPress = false;
        EndPress(false);
      }
      // The resulting WM_CAPTURECHANGED cancels the mouse press.
      if (m_tracking && GetCapture() == self) ReleaseCapture();
      Invalidate();
      if (Style() & BS_NOTIFY) Command(BN_KILLFOCUS);
      return 0;
    case WM_ENABLE:
    case WM_SETTEXT: {
      LRESULT result = message == WM_SETTEXT ? DefWindowProcW(self, message, wParam, lParam) : 0;
      Invalidate();
      return result;
    }
    case BM_GETCHECK: return (IsCheckBox() || IsRadio()) ? check : BST_UNCHECKED;
    case BM_SETCHECK: SetCheck(static_cast<UINT>(wParam)); return 0;
    // The check takes the values 0 to 2, below the flag bits: checked and focused gives 1 | 8 = 9.
    case BM_GETSTATE: return check | (pushed ? BST_PUSHED : 0) | (focused ? BST_FOCUS : 0);
    case BM_SETSTATE:
      if ((wParam != 0) != pushed) {
        pushed = wParam != 0;
        Invalidate();
      }
      return 0;
    case BM_SETSTYLE: {
      LONG_PTR style = GetWindowLongPtrW(self, GWL_STYLE);
      // The low 16 bits hold the button's own styles; the WS_ bits above them stay as they were.
      SetWindowLongPtrW(self, GWL_STYLE, (style & ~static_cast<LONG_PTR>(0xFFFF)) | (wParam & 0xFFFF));
      if (LOWORD(lParam)) Invalidate();
      return 0;
    }
    case BM_CLICK:
      // As Windows does it: a press and a release at the corner.
      if (!IsWindowEnabled(self) || Type() == BS_GROUPBOX) return 0;
      // An lParam of 0 is the client point (0, 0), which lies inside a non-empty client area, so
      // the release counts as a click.
      SendMessageW(self, WM_LBUTTONDOWN, MK_LBUTTON, 0);
      if (Gone()) return 0;
      SendMessageW(self, WM_LBUTTONUP, 0, 0);
      return 0;
    case BM_SETIMAGE: {
      HANDLE old = nullptr;
      if (wParam == IMAGE_BITMAP) {
        old = bitmap;
        bitmap = reinterpret_cast<HBITMAP>(lParam);
      } else if (wParam == IMAGE_ICON) {
        old = icon;
        icon = reinterpret_cast<HICON>(lParam);
      } else {
        return 0;
      }
      Invalidate();
      // The previous handle goes back to the sender; it is not deleted here.
      return reinterpret_cast<LRESULT>(old);
    }
    case BM_GETIMAGE:
      if (wParam == IMAGE_BITMAP) return reinterpret_cast<LRESULT>(bitmap);
      if (wParam == IMAGE_ICON) return reinterpret_cast<LRESULT>(icon);
      return 0;
  }
  return ControlBase::Handle(message, wParam, lParam);
}

void RegisterButton() { RegisterControlClass(WC_BUTTONW, ControlProc<Button>); }

}  // namespace vx::win32::controls
