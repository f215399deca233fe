#pragma once
// The "ListBox" class.
//
// Behaviour kept from Windows:
// - Items have a text (unless owner-drawn without LBS_HASSTRINGS, when the
//   item data is the item) and item data. LBS_SORT keeps the items in order
//   of their text without regard to case (owner-drawn without strings:
//   WM_COMPAREITEM to the parent); LB_INSERTSTRING never sorts.
// - LB_FINDSTRING finds the first item whose text begins with the text
//   given, without regard to case, searching from the item after the start
//   index (-1: from the top) to the end and then from the top; an empty
//   text matches every item. LB_FINDSTRINGEXACT compares the whole text,
//   without regard to case. Owner-drawn lists without strings compare the
//   item data.
// - Selection: single (LB_SETCURSEL / LB_GETCURSEL), LBS_MULTIPLESEL and
//   LBS_EXTENDEDSEL (LB_SETSEL, LB_GETSEL, LB_GETSELCOUNT, LB_GETSELITEMS;
//   there LB_SETCURSEL answers LB_ERR and LB_GETCURSEL gives the caret
//   item). Nothing is sent for a change made by a message.
// - LBS_NOTIFY: LBN_SELCHANGE when the user changes the selection (click or
//   keys), LBN_DBLCLK on a double click on an item, LBN_SETFOCUS and
//   LBN_KILLFOCUS (these two are sent always, as on Windows).
// - Owner-drawn (LBS_OWNERDRAWFIXED / LBS_OWNERDRAWVARIABLE): WM_MEASUREITEM
//   (ODT_LISTBOX) once at creation for a fixed list, for every item added
//   for a variable one; painting sends WM_DRAWITEM for every visible row, into
//   the paint DC or, for WM_PRINTCLIENT, into the DC given. Removing items
//   sends WM_DELETEITEM for each (also on LB_RESETCONTENT and destruction).
//   Lists that are not owner-drawn ask the parent for colours with
//   WM_CTLCOLORLISTBOX.
// - Scrolling: the top index (LB_SETTOPINDEX / LB_GETTOPINDEX) and a
//   WS_VSCROLL bar kept in step (SB_VERT scroll info: range 0..count-1, page
//   the rows that fit); WM_VSCROLL and WM_MOUSEWHEEL scroll.
// - WM_GETDLGCODE: DLGC_WANTARROWS | DLGC_WANTCHARS.
#include "win32/controls/common.h"

#define LBS_NOTIFY 0x0001L
#define LBS_SORT 0x0002L
#define LBS_NOREDRAW 0x0004L
#define LBS_MULTIPLESEL 0x0008L
#define LBS_OWNERDRAWFIXED 0x0010L
#define LBS_OWNERDRAWVARIABLE 0x0020L
#define LBS_HASSTRINGS 0x0040L
#define LBS_USETABSTOPS 0x0080L
#define LBS_NOINTEGRALHEIGHT 0x0100L
#define LBS_MULTICOLUMN 0x0200L
#define LBS_WANTKEYBOARDINPUT 0x0400L
#define LBS_EXTENDEDSEL 0x0800L
#define LBS_DISABLENOSCROLL 0x1000L
#define LBS_NODATA 0x2000L
#define LBS_NOSEL 0x4000L
#define LBS_COMBOBOX 0x8000L
#define LBS_STANDARD (LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER)

#define LB_OKAY 0
#define LB_ERR (-1)
#define LB_ERRSPACE (-2)

#define LBN_ERRSPACE (-2)
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define LBN_SELCANCEL 3
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5

#define LB_ADDSTRING 0x0180
#define LB_INSERTSTRING 0x0181
#define LB_DELETESTRING 0x0182
#define LB_SELITEMRANGEEX 0x0183
#define LB_RESETCONTENT 0x0184
#define LB_SETSEL 0x0185
#define LB_SETCURSEL 0x0186
#define LB_GETSEL 0x0187
#define LB_GETCURSEL 0x0188
#define LB_GETTEXT 0x0189
#define LB_GETTEXTLEN 0x018A
#define LB_GETCOUNT 0x018B
#define LB_SELECTSTRING 0x018C
#define LB_DIR 0x018D
#define LB_GETTOPINDEX 0x018E
#define LB_FINDSTRING 0x018F
#define LB_GETSELCOUNT 0x0190
#define LB_GETSELITEMS 0x0191
#define LB_SETTABSTOPS 0x0192
#define LB_GETHORIZONTALEXTENT 0x0193
#define LB_SETHORIZONTALEXTENT 0x0194
#define LB_SETCOLUMNWIDTH 0x0195
#define LB_ADDFILE 0x0196
#define LB_SETTOPINDEX 0x0197
#define LB_GETITEMRECT 0x0198
#define LB_GETITEMDATA 0x0199
#define LB_SETITEMDATA 0x019A
#define LB_SELITEMRANGE 0x019B
#define LB_SETANCHORINDEX 0x019C
#define LB_GETANCHORINDEX 0x019D
#define LB_SETCARETINDEX 0x019E
#define LB_GETCARETINDEX 0x019F
#define LB_SETITEMHEIGHT 0x01A0
#define LB_GETITEMHEIGHT 0x01A1
#define LB_FINDSTRINGEXACT 0x01A2
#define LB_SETLOCALE 0x01A5
#define LB_GETLOCALE 0x01A6
#define LB_SETCOUNT 0x01A7
#define LB_INITSTORAGE 0x01A8
#define LB_ITEMFROMPOINT 0x01A9

namespace vx::win32 {

// A person's click on an item: the list is scrolled with its scroll bar
// until the item shows, then the item is clicked (with Ctrl held when
// `control` is true, which toggles it in an extended-selection list).
// FALSE for an index out of range or a list that cannot be reached.
bool SelectListItem(HWND list, int index, bool control = false);
// The same with a double click (LBN_DBLCLK).
bool DoubleClickListItem(HWND list, int index);

}  // namespace vx::win32
