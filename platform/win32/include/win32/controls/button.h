#pragma once
// The "Button" class: push buttons, check boxes, radio buttons, group boxes
// and owner-drawn buttons.
//
// Behaviour kept from Windows:
// - BN_CLICKED goes to the parent when the left button is released inside
//   the button after being pressed there, when Space is released while the
//   button has the focus, and on BM_CLICK. BM_SETCHECK and BM_SETSTATE send
//   nothing. A disabled button gets no input, so no click.
// - Automatic check boxes and 3-state boxes change their state before
//   BN_CLICKED (unchecked -> checked -> [indeterminate ->] unchecked). An
//   automatic radio button checks itself and unchecks the other automatic
//   radio buttons of its group (siblings from the WS_GROUP control before it
//   up to the next WS_GROUP control), then sends BN_CLICKED. A radio button
//   that gets the focus by the keyboard is clicked by the dialog manager.
// - BS_NOTIFY adds BN_DOUBLECLICKED, BN_SETFOCUS and BN_KILLFOCUS; radio
//   buttons and owner-drawn buttons send BN_DOUBLECLICKED always, as on
//   Windows.
// - WM_GETDLGCODE: DLGC_BUTTON plus DLGC_DEFPUSHBUTTON or
//   DLGC_UNDEFPUSHBUTTON for push buttons, DLGC_RADIOBUTTON for radio
//   buttons, DLGC_STATIC for group boxes. The dialog manager changes the
//   default button with BM_SETSTYLE between BS_PUSHBUTTON and
//   BS_DEFPUSHBUTTON (DM_SETDEFID).
// - BS_OWNERDRAW sends WM_DRAWITEM (ODT_BUTTON, ODS_SELECTED while pushed,
//   ODS_FOCUS, ODS_DISABLED) to the parent for every paint.
// - BM_SETIMAGE keeps an IMAGE_BITMAP or IMAGE_ICON (the caller keeps
//   ownership) and returns the previous one; BS_BITMAP / BS_ICON buttons
//   draw it in place of the text.
#include "win32/controls/common.h"

#define BS_PUSHBUTTON 0x00000000L
#define BS_DEFPUSHBUTTON 0x00000001L
#define BS_CHECKBOX 0x00000002L
#define BS_AUTOCHECKBOX 0x00000003L
#define BS_RADIOBUTTON 0x00000004L
#define BS_3STATE 0x00000005L
#define BS_AUTO3STATE 0x00000006L
#define BS_GROUPBOX 0x00000007L
#define BS_USERBUTTON 0x00000008L
#define BS_AUTORADIOBUTTON 0x00000009L
#define BS_PUSHBOX 0x0000000AL
#define BS_OWNERDRAW 0x0000000BL
#define BS_TYPEMASK 0x0000000FL
#define BS_LEFTTEXT 0x00000020L
#define BS_RIGHTBUTTON BS_LEFTTEXT
#define BS_TEXT 0x00000000L
#define BS_ICON 0x00000040L
#define BS_BITMAP 0x00000080L
#define BS_LEFT 0x00000100L
#define BS_RIGHT 0x00000200L
#define BS_CENTER 0x00000300L
#define BS_TOP 0x00000400L
#define BS_BOTTOM 0x00000800L
#define BS_VCENTER 0x00000C00L
#define BS_PUSHLIKE 0x00001000L
#define BS_MULTILINE 0x00002000L
#define BS_NOTIFY 0x00004000L
#define BS_FLAT 0x00008000L

#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_GETSTATE 0x00F2
#define BM_SETSTATE 0x00F3
#define BM_SETSTYLE 0x00F4
#define BM_CLICK 0x00F5
#define BM_GETIMAGE 0x00F6
#define BM_SETIMAGE 0x00F7
#define BM_SETDONTCLICK 0x00F8

#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BST_INDETERMINATE 0x0002
#define BST_PUSHED 0x0004
#define BST_FOCUS 0x0008

#define BN_CLICKED 0
#define BN_PAINT 1
#define BN_HILITE 2
#define BN_UNHILITE 3
#define BN_DISABLE 4
#define BN_DOUBLECLICKED 5
#define BN_PUSHED BN_HILITE
#define BN_UNPUSHED BN_UNHILITE
#define BN_DBLCLK BN_DOUBLECLICKED
#define BN_SETFOCUS 6
#define BN_KILLFOCUS 7

// BM_SETCHECK on the dialog's control with that id.
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
// BM_GETCHECK of that control; 0 when there is none.
UINT IsDlgButtonChecked(HWND dialog, int id);
// Checks the control `check` and unchecks the others with ids first..last.
BOOL CheckRadioButton(HWND dialog, int first, int last, int check);

namespace vx::win32 {

// A person's click on the button: the left button pressed and released at
// the centre of its client area. FALSE when the button cannot be reached
// (hidden, or another window is over its centre).
bool ClickButton(HWND button);
// Focuses the button and presses and releases Space, as from the keyboard.
bool PressButtonKey(HWND button);

}  // namespace vx::win32
