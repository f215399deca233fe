#pragma once
// The "ComboBox" class: CBS_SIMPLE, CBS_DROPDOWN and CBS_DROPDOWNLIST.
//
// Structure as on Windows: a drop-down combo (CBS_DROPDOWN) and a simple one
// have a child "Edit" with the id 1001 that holds the text; the list is a
// "ComboLBox" window, a popup shown below the combo while dropped (a child
// for CBS_SIMPLE), with the list box's behaviour. GetComboBoxInfo gives both.
//
// Behaviour kept from Windows:
// - Items, sorting (CBS_SORT), item data, owner-draw (CBS_OWNERDRAWFIXED /
//   CBS_OWNERDRAWVARIABLE with or without CBS_HASSTRINGS; ODT_COMBOBOX
//   measured and drawn by the combo's parent, the selection field with
//   itemState ODS_COMBOBOXEDIT) and searching are the list box's
//   (listbox.h): CB_FINDSTRING looks for a prefix without regard to case
//   from the item after the start index, wrapping; CB_FINDSTRINGEXACT for
//   the whole text; CB_SELECTSTRING selects what CB_FINDSTRING finds and
//   puts its text in the edit.
// - CB_SETCURSEL, CB_SELECTSTRING and CB_RESETCONTENT send nothing; they set
//   the text of the edit (drop-down list: what the selection field shows).
//   CB_SETCURSEL -1 clears the selection and the text.
// - CB_SETITEMHEIGHT(-1) sets the height of the selection field (the combo
//   is resized so its closed height follows); CB_GETITEMHEIGHT(-1) reads
//   it; other indexes are the list's rows.
// - A pick by the mouse sends CBN_DROPDOWN when the list opens, then on the
//   click on an item CBN_SELENDOK, CBN_CLOSEUP and CBN_SELCHANGE (only when
//   the selection changed, as for every CBN_SELCHANGE). A click outside the
//   open list, Esc, or losing the focus closes it with CBN_SELENDCANCEL and
//   CBN_CLOSEUP. With the list closed, Up / Down / Home / End / PageUp /
//   PageDown and typed characters (a drop-down list selects the next item
//   starting with the character) send CBN_SELENDOK then CBN_SELCHANGE; with
//   it open (F4 or Alt+Down opens it), each move sends CBN_SELCHANGE and
//   Enter closes it with CBN_SELENDOK and CBN_CLOSEUP. CBS_SIMPLE sends
//   CBN_SELENDOK before every CBN_SELCHANGE and never CBN_DROPDOWN /
//   CBN_CLOSEUP.
// - CB_SHOWDROPDOWN opens or closes the list; opening sends CBN_DROPDOWN and
//   closing CBN_CLOSEUP, nothing else. CB_GETDROPPEDSTATE answers whether it
//   is open.
// - The edit of a drop-down combo: the user's changes send CBN_EDITUPDATE
//   then CBN_EDITCHANGE (a change by message sends neither), and select the
//   first item whose text begins with the text (none for an empty text or
//   no match). CB_LIMITTEXT, CB_SETEDITSEL and CB_GETEDITSEL act on it; a
//   drop-down list answers CB_ERR to them.
// - Focus: CBN_SETFOCUS when the combo or its edit gets the focus from
//   outside, CBN_KILLFOCUS when the focus leaves both (an open list closes
//   first).
// - WM_GETDLGCODE: DLGC_WANTARROWS | DLGC_WANTCHARS, and DLGC_WANTMESSAGE
//   for Enter and Esc while the list is open.
#include <string>

#include "win32/controls/common.h"

#define CBS_SIMPLE 0x0001L
#define CBS_DROPDOWN 0x0002L
#define CBS_DROPDOWNLIST 0x0003L
#define CBS_OWNERDRAWFIXED 0x0010L
#define CBS_OWNERDRAWVARIABLE 0x0020L
#define CBS_AUTOHSCROLL 0x0040L
#define CBS_OEMCONVERT 0x0080L
#define CBS_SORT 0x0100L
#define CBS_HASSTRINGS 0x0200L
#define CBS_NOINTEGRALHEIGHT 0x0400L
#define CBS_DISABLENOSCROLL 0x0800L
#define CBS_UPPERCASE 0x2000L
#define CBS_LOWERCASE 0x4000L

#define CB_OKAY 0
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)

#define CBN_ERRSPACE (-1)
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_EDITUPDATE 6
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8
#define CBN_SELENDOK 9
#define CBN_SELENDCANCEL 10

#define CB_GETEDITSEL 0x0140
#define CB_LIMITTEXT 0x0141
#define CB_SETEDITSEL 0x0142
#define CB_ADDSTRING 0x0143
#define CB_DELETESTRING 0x0144
#define CB_DIR 0x0145
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
#define CB_GETLBTEXTLEN 0x0149
#define CB_INSERTSTRING 0x014A
#define CB_RESETCONTENT 0x014B
#define CB_FINDSTRING 0x014C
#define CB_SELECTSTRING 0x014D
#define CB_SETCURSEL 0x014E
#define CB_SHOWDROPDOWN 0x014F
#define CB_GETITEMDATA 0x0150
#define CB_SETITEMDATA 0x0151
#define CB_GETDROPPEDCONTROLRECT 0x0152
#define CB_SETITEMHEIGHT 0x0153
#define CB_GETITEMHEIGHT 0x0154
#define CB_SETEXTENDEDUI 0x0155
#define CB_GETEXTENDEDUI 0x0156
#define CB_GETDROPPEDSTATE 0x0157
#define CB_FINDSTRINGEXACT 0x0158
#define CB_SETLOCALE 0x0159
#define CB_GETLOCALE 0x015A
#define CB_GETTOPINDEX 0x015B
#define CB_SETTOPINDEX 0x015C
#define CB_GETHORIZONTALEXTENT 0x015D
#define CB_SETHORIZONTALEXTENT 0x015E
#define CB_GETDROPPEDWIDTH 0x015F
#define CB_SETDROPPEDWIDTH 0x0160
#define CB_INITSTORAGE 0x0161
#define CB_GETCOMBOBOXINFO 0x0164

// The id of the edit inside a drop-down or simple combo box.
#define IDC_COMBOEDIT 1001

#define STATE_SYSTEM_INVISIBLE 0x00008000
#define STATE_SYSTEM_PRESSED 0x00000008

struct COMBOBOXINFO {
  DWORD cbSize;
  RECT rcItem;
  RECT rcButton;
  DWORD stateButton;
  HWND hwndCombo;
  HWND hwndItem;  // the edit, or the combo itself for a drop-down list
  HWND hwndList;
};
typedef COMBOBOXINFO* PCOMBOBOXINFO;
typedef COMBOBOXINFO* LPCOMBOBOXINFO;

BOOL GetComboBoxInfo(HWND combo, PCOMBOBOXINFO info);

namespace vx::win32 {

// A person's pick from the list with the mouse: a click on the combo's
// button opens the list, the list is scrolled with its scroll bar until the
// item shows, and the item is clicked; the notifications come as above.
// FALSE for an index out of range or a combo that cannot be reached.
bool PickComboItem(HWND combo, int index);
// The same for the first item whose whole text equals `text` without regard
// to case; FALSE when there is none.
bool PickComboItem(HWND combo, const std::wstring& text);
// Typing into the edit of a drop-down combo (TypeIntoEdit on it).
bool TypeIntoCombo(HWND combo, const std::wstring& text);

}  // namespace vx::win32
