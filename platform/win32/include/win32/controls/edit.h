#pragma once
// The "Edit" class: single-line and multi-line text boxes.
//
// Behaviour kept from Windows:
// - A change by the user (typing, Backspace, Delete, WM_CUT, WM_PASTE,
//   WM_CLEAR, WM_UNDO) sends EN_UPDATE and then EN_CHANGE; so do
//   EM_REPLACESEL and WM_SETTEXT, except WM_SETTEXT to a multi-line edit,
//   which sends neither, as documented. EM_SETSEL and EM_SETLIMITTEXT send
//   nothing. The modified flag (EM_GETMODIFY) is set by changes of the user
//   and EM_REPLACESEL, and cleared by WM_SETTEXT.
// - Focus: EN_SETFOCUS and EN_KILLFOCUS to the parent. Getting the focus
//   does not select the text (the dialog manager does that with EM_SETSEL
//   for Tab).
// - The text limit (EM_LIMITTEXT / EM_SETLIMITTEXT; 0 is the largest,
//   default 32767 characters) restricts what the user enters and
//   EM_REPLACESEL, not WM_SETTEXT; input cut by it sends EN_MAXTEXT.
// - ES_READONLY (EM_SETREADONLY) refuses typing, cutting, pasting, clearing
//   and undo, while selection and copying still work. ES_NUMBER refuses
//   typed characters other than digits (pasting is not checked).
//   ES_UPPERCASE / ES_LOWERCASE convert typed and pasted text. ES_PASSWORD
//   shows each character as the password character (EM_SETPASSWORDCHAR;
//   default '*', 0 shows the text) and refuses WM_COPY and WM_CUT; WM_GETTEXT
//   still gives the real text.
// - Lines of a multi-line edit end at "\r\n" (a "\r\n" is kept in the text
//   as given); ES_WANTRETURN makes Enter insert a line break in a dialog.
//   There is no word wrapping at the edge.
// - Keys: Left / Right / Home / End (Ctrl+Home / Ctrl+End in multi-line),
//   Up / Down in multi-line, with Shift extending the selection; Delete;
//   Ctrl+C / Ctrl+X / Ctrl+V / Ctrl+Z; WM_CHAR inserts at the selection and
//   Backspace (8) deletes before the caret.
// - WM_GETDLGCODE: DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS, and
//   for multi-line DLGC_WANTALLKEYS except for Tab, Esc and (without
//   ES_WANTRETURN) Enter.
#include <string>

#include "win32/controls/common.h"

#define ES_LEFT 0x0000L
#define ES_CENTER 0x0001L
#define ES_RIGHT 0x0002L
#define ES_MULTILINE 0x0004L
#define ES_UPPERCASE 0x0008L
#define ES_LOWERCASE 0x0010L
#define ES_PASSWORD 0x0020L
#define ES_AUTOVSCROLL 0x0040L
#define ES_AUTOHSCROLL 0x0080L
#define ES_NOHIDESEL 0x0100L
#define ES_OEMCONVERT 0x0400L
#define ES_READONLY 0x0800L
#define ES_WANTRETURN 0x1000L
#define ES_NUMBER 0x2000L

#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
#define EN_ERRSPACE 0x0500
#define EN_MAXTEXT 0x0501
#define EN_HSCROLL 0x0601
#define EN_VSCROLL 0x0602

#define EM_GETSEL 0x00B0
#define EM_SETSEL 0x00B1
#define EM_GETRECT 0x00B2
#define EM_SETRECT 0x00B3
#define EM_SETRECTNP 0x00B4
#define EM_SCROLL 0x00B5
#define EM_LINESCROLL 0x00B6
#define EM_SCROLLCARET 0x00B7
#define EM_GETMODIFY 0x00B8
#define EM_SETMODIFY 0x00B9
#define EM_GETLINECOUNT 0x00BA
#define EM_LINEINDEX 0x00BB
#define EM_SETHANDLE 0x00BC
#define EM_GETHANDLE 0x00BD
#define EM_GETTHUMB 0x00BE
#define EM_LINELENGTH 0x00C1
#define EM_REPLACESEL 0x00C2
#define EM_GETLINE 0x00C4
#define EM_LIMITTEXT 0x00C5
#define EM_SETLIMITTEXT EM_LIMITTEXT
#define EM_CANUNDO 0x00C6
#define EM_UNDO 0x00C7
#define EM_FMTLINES 0x00C8
#define EM_LINEFROMCHAR 0x00C9
#define EM_SETTABSTOPS 0x00CB
#define EM_SETPASSWORDCHAR 0x00CC
#define EM_EMPTYUNDOBUFFER 0x00CD
#define EM_GETFIRSTVISIBLELINE 0x00CE
#define EM_SETREADONLY 0x00CF
#define EM_SETWORDBREAKPROC 0x00D0
#define EM_GETWORDBREAKPROC 0x00D1
#define EM_GETPASSWORDCHAR 0x00D2
#define EM_SETMARGINS 0x00D3
#define EM_GETMARGINS 0x00D4
#define EM_GETLIMITTEXT 0x00D5
#define EM_POSFROMCHAR 0x00D6
#define EM_CHARFROMPOS 0x00D7

#define EC_LEFTMARGIN 0x0001
#define EC_RIGHTMARGIN 0x0002
#define EC_USEFONTINFO 0xffff

namespace vx::win32 {

// A person typing into the edit: a click into it (which gives it the focus),
// the whole text selected with the keyboard (Home, Shift+End; Ctrl in a
// multi-line edit), then each character typed. With replace false the caret
// goes to the end instead and the text is added there. FALSE when the edit
// cannot be reached or refuses the focus.
bool TypeIntoEdit(HWND edit, const std::wstring& text, bool replace = true);
// A person leaving the edit: Tab in a dialog (the dialog manager moves the
// focus on); outside a dialog the focus goes to the parent window.
bool LeaveEdit(HWND edit);

}  // namespace vx::win32
