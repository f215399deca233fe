#pragma once
// The "SysListView32" class: items with sub-items, shown in report view with
// a "SysHeader32" child (LVM_GETHEADER), or in icon, small icon and list
// views, which hold the same items laid out in rows of cells.
//
// Behaviour kept from Windows:
// - Item states: LVIS_SELECTED, LVIS_FOCUSED, LVIS_CUT, LVIS_DROPHILITED,
//   the overlay and the state image index (LVIS_STATEIMAGEMASK: with
//   LVS_EX_CHECKBOXES, 1 unchecked and 2 checked; new items are unchecked).
//   Every change of an item's state, text, image or lParam (sub-item 0; a
//   sub-item's text changes quietly) sends LVN_ITEMCHANGING (TRUE from the
//   parent refuses it) and LVN_ITEMCHANGED with NMLISTVIEW (iItem,
//   uOldState, uNewState, uChanged = LVIF_STATE / LVIF_TEXT / LVIF_IMAGE /
//   LVIF_PARAM), whether made by a message or by the user. LVM_SETITEMSTATE
//   with item -1 applies to every item. LVS_SINGLESEL keeps at most one item
//   selected.
// - The user: a left click on an item selects it (Ctrl toggles it, Shift
//   extends from the selection mark) and focuses it, deselecting the others,
//   then sends NM_CLICK (NMITEMACTIVATE, iItem -1 on empty space, which
//   deselects all); a click on the check box of an item (LVHT_ONITEMSTATEICON)
//   toggles its check state; a double click sends NM_DBLCLK and
//   LVN_ITEMACTIVATE; a right click selects the item under it (unless it is
//   selected already) and sends NM_RCLICK, then WM_CONTEXTMENU unless the
//   parent answered non-zero; NM_RDBLCLK likewise. Keys (Up, Down, Home,
//   End, PageUp, PageDown; Space toggles the check box, F2 edits) send
//   LVN_KEYDOWN first and then move the selection. A click on a column header sends LVN_COLUMNCLICK after the
//   header's HDN_ITEMCLICK, which is passed on to the parent.
// - LVS_EDITLABELS: F2, or a click on the label of the focused selected
//   item once the double-click time has passed, starts editing; so does
//   LVM_EDITLABEL, with or without the style. LVN_BEGINLABELEDIT (TRUE
//   refuses) comes first; then an "Edit" child (LVM_GETEDITCONTROL) shows
//   the text, all selected. Enter or the edit losing the focus ends it with
//   LVN_ENDLABELEDIT carrying the new text; Esc ends it with a null pszText.
//   TRUE from the parent takes the new text into the item; FALSE keeps the
//   old one.
// - Sorting: LVM_SORTITEMS calls the compare function with the two items'
//   lParam values, LVM_SORTITEMSEX with their indexes; the sort is stable.
//   LVS_SORTASCENDING / DESCENDING keep the items in order of their text as
//   they are inserted.
// - LVM_FINDITEM: LVFI_PARAM, LVFI_STRING (whole text without regard to
//   case), LVFI_PARTIAL (prefix), LVFI_WRAP, from the item after iStart.
// - Deleting an item sends LVN_DELETEITEM; LVM_DELETEALLITEMS sends
//   LVN_DELETEALLITEMS and, unless the parent returns TRUE, LVN_DELETEITEM
//   for each item.
// - Layout (report view): the header is as tall as the font's height + 7
//   (0 with LVS_NOCOLUMNHEADER), rows are max(font height + 4, small image
//   height + 1), columns are as wide as set; LVM_GETITEMRECT / SUBITEMRECT /
//   HITTEST / SUBITEMHITTEST follow it, with the scroll position
//   (LVM_SCROLL, LVM_ENSUREVISIBLE, LVM_GETTOPINDEX, WS_VSCROLL bar).
// - Painting: custom draw (NM_CUSTOMDRAW with NMLVCUSTOMDRAW: prepaint,
//   item and sub-item stages) when the parent asks for it; LVS_OWNERDRAWFIXED
//   in report view sends WM_DRAWITEM (ODT_LISTVIEW) for each visible row.
// - LVS_OWNERDATA is not supported (creation fails).
#include <string>

#include "win32/controls/common.h"
#include "win32/controls/header.h"
#include "win32/controls/image_list.h"

#define LVS_ICON 0x0000
#define LVS_REPORT 0x0001
#define LVS_SMALLICON 0x0002
#define LVS_LIST 0x0003
#define LVS_TYPEMASK 0x0003
#define LVS_SINGLESEL 0x0004
#define LVS_SHOWSELALWAYS 0x0008
#define LVS_SORTASCENDING 0x0010
#define LVS_SORTDESCENDING 0x0020
#define LVS_SHAREIMAGELISTS 0x0040
#define LVS_NOLABELWRAP 0x0080
#define LVS_AUTOARRANGE 0x0100
#define LVS_EDITLABELS 0x0200
#define LVS_OWNERDRAWFIXED 0x0400
#define LVS_ALIGNTOP 0x0000
#define LVS_ALIGNLEFT 0x0800
#define LVS_OWNERDATA 0x1000
#define LVS_NOSCROLL 0x2000
#define LVS_NOCOLUMNHEADER 0x4000
#define LVS_NOSORTHEADER 0x8000

#define LVS_EX_GRIDLINES 0x00000001
#define LVS_EX_SUBITEMIMAGES 0x00000002
#define LVS_EX_CHECKBOXES 0x00000004
#define LVS_EX_TRACKSELECT 0x00000008
#define LVS_EX_HEADERDRAGDROP 0x00000010
#define LVS_EX_FULLROWSELECT 0x00000020
#define LVS_EX_ONECLICKACTIVATE 0x00000040
#define LVS_EX_TWOCLICKACTIVATE 0x00000080
#define LVS_EX_FLATSB 0x00000100
#define LVS_EX_REGIONAL 0x00000200
#define LVS_EX_INFOTIP 0x00000400
#define LVS_EX_UNDERLINEHOT 0x00000800
#define LVS_EX_UNDERLINECOLD 0x00001000
#define LVS_EX_MULTIWORKAREAS 0x00002000
#define LVS_EX_LABELTIP 0x00004000
#define LVS_EX_BORDERSELECT 0x00008000
#define LVS_EX_DOUBLEBUFFER 0x00010000
#define LVS_EX_HIDELABELS 0x00020000
#define LVS_EX_SINGLEROW 0x00040000
#define LVS_EX_SNAPTOGRID 0x00080000
#define LVS_EX_SIMPLESELECT 0x00100000

#define ODT_LISTVIEW 102

#define LVM_FIRST 0x1000
#define LVM_GETBKCOLOR (LVM_FIRST + 0)
#define LVM_SETBKCOLOR (LVM_FIRST + 1)
#define LVM_GETIMAGELIST (LVM_FIRST + 2)
#define LVM_SETIMAGELIST (LVM_FIRST + 3)
#define LVM_GETITEMCOUNT (LVM_FIRST + 4)
#define LVM_DELETEITEM (LVM_FIRST + 8)
#define LVM_DELETEALLITEMS (LVM_FIRST + 9)
#define LVM_GETCALLBACKMASK (LVM_FIRST + 10)
#define LVM_SETCALLBACKMASK (LVM_FIRST + 11)
#define LVM_GETNEXTITEM (LVM_FIRST + 12)
#define LVM_GETITEMRECT (LVM_FIRST + 14)
#define LVM_SETITEMPOSITION (LVM_FIRST + 15)
#define LVM_GETITEMPOSITION (LVM_FIRST + 16)
#define LVM_HITTEST (LVM_FIRST + 18)
#define LVM_ENSUREVISIBLE (LVM_FIRST + 19)
#define LVM_SCROLL (LVM_FIRST + 20)
#define LVM_REDRAWITEMS (LVM_FIRST + 21)
#define LVM_ARRANGE (LVM_FIRST + 22)
#define LVM_GETEDITCONTROL (LVM_FIRST + 24)
#define LVM_DELETECOLUMN (LVM_FIRST + 28)
#define LVM_GETCOLUMNWIDTH (LVM_FIRST + 29)
#define LVM_SETCOLUMNWIDTH (LVM_FIRST + 30)
#define LVM_GETHEADER (LVM_FIRST + 31)
#define LVM_GETVIEWRECT (LVM_FIRST + 34)
#define LVM_GETTEXTCOLOR (LVM_FIRST + 35)
#define LVM_SETTEXTCOLOR (LVM_FIRST + 36)
#define LVM_GETTEXTBKCOLOR (LVM_FIRST + 37)
#define LVM_SETTEXTBKCOLOR (LVM_FIRST + 38)
#define LVM_GETTOPINDEX (LVM_FIRST + 39)
#define LVM_GETCOUNTPERPAGE (LVM_FIRST + 40)
#define LVM_GETORIGIN (LVM_FIRST + 41)
#define LVM_UPDATE (LVM_FIRST + 42)
#define LVM_SETITEMSTATE (LVM_FIRST + 43)
#define LVM_GETITEMSTATE (LVM_FIRST + 44)
#define LVM_SETITEMCOUNT (LVM_FIRST + 47)
#define LVM_SORTITEMS (LVM_FIRST + 48)
#define LVM_GETSELECTEDCOUNT (LVM_FIRST + 50)
#define LVM_SETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 54)
#define LVM_GETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 55)
#define LVM_GETSUBITEMRECT (LVM_FIRST + 56)
#define LVM_SUBITEMHITTEST (LVM_FIRST + 57)
#define LVM_SETCOLUMNORDERARRAY (LVM_FIRST + 58)
#define LVM_GETCOLUMNORDERARRAY (LVM_FIRST + 59)
#define LVM_GETSELECTIONMARK (LVM_FIRST + 66)
#define LVM_SETSELECTIONMARK (LVM_FIRST + 67)
#define LVM_GETITEMW (LVM_FIRST + 75)
#define LVM_SETITEMW (LVM_FIRST + 76)
#define LVM_INSERTITEMW (LVM_FIRST + 77)
#define LVM_SORTITEMSEX (LVM_FIRST + 81)
#define LVM_FINDITEMW (LVM_FIRST + 83)
#define LVM_GETSTRINGWIDTHW (LVM_FIRST + 87)
#define LVM_GETCOLUMNW (LVM_FIRST + 95)
#define LVM_SETCOLUMNW (LVM_FIRST + 96)
#define LVM_INSERTCOLUMNW (LVM_FIRST + 97)
#define LVM_GETITEMTEXTW (LVM_FIRST + 115)
#define LVM_SETITEMTEXTW (LVM_FIRST + 116)
#define LVM_EDITLABELW (LVM_FIRST + 118)
#define LVM_CANCELEDITLABEL (LVM_FIRST + 179)
#define LVM_GETITEM LVM_GETITEMW
#define LVM_SETITEM LVM_SETITEMW
#define LVM_INSERTITEM LVM_INSERTITEMW
#define LVM_FINDITEM LVM_FINDITEMW
#define LVM_GETSTRINGWIDTH LVM_GETSTRINGWIDTHW
#define LVM_GETCOLUMN LVM_GETCOLUMNW
#define LVM_SETCOLUMN LVM_SETCOLUMNW
#define LVM_INSERTCOLUMN LVM_INSERTCOLUMNW
#define LVM_GETITEMTEXT LVM_GETITEMTEXTW
#define LVM_SETITEMTEXT LVM_SETITEMTEXTW
#define LVM_EDITLABEL LVM_EDITLABELW

#define LVIF_TEXT 0x00000001
#define LVIF_IMAGE 0x00000002
#define LVIF_PARAM 0x00000004
#define LVIF_STATE 0x00000008
#define LVIF_INDENT 0x00000010
#define LVIF_GROUPID 0x00000100
#define LVIF_COLUMNS 0x00000200
#define LVIF_NORECOMPUTE 0x00000800
#define LVIF_DI_SETITEM 0x00001000

#define LVIS_FOCUSED 0x0001
#define LVIS_SELECTED 0x0002
#define LVIS_CUT 0x0004
#define LVIS_DROPHILITED 0x0008
#define LVIS_ACTIVATING 0x0020
#define LVIS_OVERLAYMASK 0x0F00
#define LVIS_STATEIMAGEMASK 0xF000
#define INDEXTOSTATEIMAGEMASK(i) ((i) << 12)
#define INDEXTOOVERLAYMASK(i) ((i) << 8)

#define LVCF_FMT 0x0001
#define LVCF_WIDTH 0x0002
#define LVCF_TEXT 0x0004
#define LVCF_SUBITEM 0x0008
#define LVCF_IMAGE 0x0010
#define LVCF_ORDER 0x0020

#define LVCFMT_LEFT 0x0000
#define LVCFMT_RIGHT 0x0001
#define LVCFMT_CENTER 0x0002
#define LVCFMT_JUSTIFYMASK 0x0003
#define LVCFMT_IMAGE 0x0800
#define LVCFMT_BITMAP_ON_RIGHT 0x1000
#define LVCFMT_COL_HAS_IMAGES 0x8000

#define LVSCW_AUTOSIZE (-1)
#define LVSCW_AUTOSIZE_USEHEADER (-2)

#define LVSIL_NORMAL 0
#define LVSIL_SMALL 1
#define LVSIL_STATE 2

#define LVNI_ALL 0x0000
#define LVNI_FOCUSED 0x0001
#define LVNI_SELECTED 0x0002
#define LVNI_CUT 0x0004
#define LVNI_DROPHILITED 0x0008
#define LVNI_ABOVE 0x0100
#define LVNI_BELOW 0x0200
#define LVNI_TOLEFT 0x0400
#define LVNI_TORIGHT 0x0800

#define LVFI_PARAM 0x0001
#define LVFI_STRING 0x0002
#define LVFI_SUBSTRING 0x0004
#define LVFI_PARTIAL 0x0008
#define LVFI_WRAP 0x0020
#define LVFI_NEARESTXY 0x0040

#define LVIR_BOUNDS 0
#define LVIR_ICON 1
#define LVIR_LABEL 2
#define LVIR_SELECTBOUNDS 3

#define LVHT_NOWHERE 0x0001
#define LVHT_ONITEMICON 0x0002
#define LVHT_ONITEMLABEL 0x0004
#define LVHT_ONITEMSTATEICON 0x0008
#define LVHT_ONITEM (LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON)
#define LVHT_ABOVE 0x0008
#define LVHT_BELOW 0x0010
#define LVHT_TORIGHT 0x0020
#define LVHT_TOLEFT 0x0040

#define LVKF_ALT 0x0001
#define LVKF_CONTROL 0x0002
#define LVKF_SHIFT 0x0004

#define LVN_ITEMCHANGING (LVN_FIRST - 0)
#define LVN_ITEMCHANGED (LVN_FIRST - 1)
#define LVN_INSERTITEM (LVN_FIRST - 2)
#define LVN_DELETEITEM (LVN_FIRST - 3)
#define LVN_DELETEALLITEMS (LVN_FIRST - 4)
#define LVN_COLUMNCLICK (LVN_FIRST - 8)
#define LVN_BEGINDRAG (LVN_FIRST - 9)
#define LVN_BEGINRDRAG (LVN_FIRST - 11)
#define LVN_ITEMACTIVATE (LVN_FIRST - 14)
#define LVN_HOTTRACK (LVN_FIRST - 21)
#define LVN_KEYDOWN (LVN_FIRST - 55)
#define LVN_MARQUEEBEGIN (LVN_FIRST - 56)
#define LVN_GETINFOTIPW (LVN_FIRST - 58)
#define LVN_BEGINLABELEDITW (LVN_FIRST - 75)
#define LVN_ENDLABELEDITW (LVN_FIRST - 76)
#define LVN_GETDISPINFOW (LVN_FIRST - 77)
#define LVN_SETDISPINFOW (LVN_FIRST - 78)
#define LVN_BEGINSCROLL (LVN_FIRST - 80)
#define LVN_ENDSCROLL (LVN_FIRST - 81)
#define LVN_BEGINLABELEDIT LVN_BEGINLABELEDITW
#define LVN_ENDLABELEDIT LVN_ENDLABELEDITW
#define LVN_GETDISPINFO LVN_GETDISPINFOW
#define LVN_SETDISPINFO LVN_SETDISPINFOW
#define LVN_GETINFOTIP LVN_GETINFOTIPW

struct LVITEMW {
  UINT mask;
  int iItem;
  int iSubItem;
  UINT state;
  UINT stateMask;
  LPWSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
  int iIndent;
  int iGroupId;
  UINT cColumns;
  PUINT puColumns;
  int* piColFmt;
  int iGroup;
};
typedef LVITEMW* LPLVITEMW;
typedef LVITEMW LVITEM;
typedef LVITEMW* LPLVITEM;
typedef LVITEMW LV_ITEM;

struct LVCOLUMNW {
  UINT mask;
  int fmt;
  int cx;
  LPWSTR pszText;
  int cchTextMax;
  int iSubItem;
  int iImage;
  int iOrder;
  int cxMin;
  int cxDefault;
  int cxIdeal;
};
typedef LVCOLUMNW* LPLVCOLUMNW;
typedef LVCOLUMNW LVCOLUMN;
typedef LVCOLUMNW* LPLVCOLUMN;
typedef LVCOLUMNW LV_COLUMN;

struct LVFINDINFOW {
  UINT flags;
  LPCWSTR psz;
  LPARAM lParam;
  POINT pt;
  UINT vkDirection;
};
typedef LVFINDINFOW* LPLVFINDINFOW;
typedef LVFINDINFOW LVFINDINFO;
typedef LVFINDINFOW LV_FINDINFO;

struct LVHITTESTINFO {
  POINT pt;
  UINT flags;
  int iItem;
  int iSubItem;
  int iGroup;
};
typedef LVHITTESTINFO* LPLVHITTESTINFO;
typedef LVHITTESTINFO LV_HITTESTINFO;

struct NMLISTVIEW {
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
};
typedef NMLISTVIEW* LPNMLISTVIEW;
typedef NMLISTVIEW NM_LISTVIEW;

struct NMITEMACTIVATE {
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
  UINT uKeyFlags;
};
typedef NMITEMACTIVATE* LPNMITEMACTIVATE;

struct NMLVDISPINFOW {
  NMHDR hdr;
  LVITEMW item;
};
typedef NMLVDISPINFOW* LPNMLVDISPINFOW;
typedef NMLVDISPINFOW NMLVDISPINFO;
typedef NMLVDISPINFOW LV_DISPINFO;

struct NMLVKEYDOWN {
  NMHDR hdr;
  WORD wVKey;
  UINT flags;
};
typedef NMLVKEYDOWN* LPNMLVKEYDOWN;
typedef NMLVKEYDOWN LV_KEYDOWN;

struct NMLVSCROLL {
  NMHDR hdr;
  int dx;
  int dy;
};
typedef NMLVSCROLL* LPNMLVSCROLL;

#define LVCDI_ITEM 0x00000000
#define LVCDI_GROUP 0x00000001
struct NMLVCUSTOMDRAW {
  NMCUSTOMDRAW nmcd;
  COLORREF clrText;
  COLORREF clrTextBk;
  int iSubItem;
  DWORD dwItemType;
  COLORREF clrFace;
  int iIconEffect;
  int iIconPhase;
  int iPartId;
  int iStateId;
  RECT rcText;
  UINT uAlign;
};
typedef NMLVCUSTOMDRAW* LPNMLVCUSTOMDRAW;

struct NMLVGETINFOTIPW {
  NMHDR hdr;
  DWORD dwFlags;
  LPWSTR pszText;
  int cchTextMax;
  int iItem;
  int iSubItem;
  LPARAM lParam;
};
typedef NMLVGETINFOTIPW* LPNMLVGETINFOTIPW;
typedef NMLVGETINFOTIPW NMLVGETINFOTIP;

typedef int(CALLBACK* PFNLVCOMPARE)(LPARAM, LPARAM, LPARAM);

// The documented helper macros, as functions.
inline int ListView_GetItemCount(HWND lv) { return (int)SendMessageW(lv, LVM_GETITEMCOUNT, 0, 0); }
inline int ListView_InsertItem(HWND lv, const LVITEMW* item) {
  return (int)SendMessageW(lv, LVM_INSERTITEMW, 0, (LPARAM)item);
}
inline BOOL ListView_SetItem(HWND lv, const LVITEMW* item) {
  return (BOOL)SendMessageW(lv, LVM_SETITEMW, 0, (LPARAM)item);
}
inline BOOL ListView_GetItem(HWND lv, LVITEMW* item) { return (BOOL)SendMessageW(lv, LVM_GETITEMW, 0, (LPARAM)item); }
inline BOOL ListView_DeleteItem(HWND lv, int i) { return (BOOL)SendMessageW(lv, LVM_DELETEITEM, (WPARAM)i, 0); }
inline BOOL ListView_DeleteAllItems(HWND lv) { return (BOOL)SendMessageW(lv, LVM_DELETEALLITEMS, 0, 0); }
inline int ListView_InsertColumn(HWND lv, int i, const LVCOLUMNW* column) {
  return (int)SendMessageW(lv, LVM_INSERTCOLUMNW, (WPARAM)i, (LPARAM)column);
}
inline BOOL ListView_DeleteColumn(HWND lv, int i) { return (BOOL)SendMessageW(lv, LVM_DELETECOLUMN, (WPARAM)i, 0); }
inline BOOL ListView_GetColumn(HWND lv, int i, LVCOLUMNW* column) {
  return (BOOL)SendMessageW(lv, LVM_GETCOLUMNW, (WPARAM)i, (LPARAM)column);
}
inline BOOL ListView_SetColumn(HWND lv, int i, const LVCOLUMNW* column) {
  return (BOOL)SendMessageW(lv, LVM_SETCOLUMNW, (WPARAM)i, (LPARAM)column);
}
inline int ListView_GetColumnWidth(HWND lv, int i) { return (int)SendMessageW(lv, LVM_GETCOLUMNWIDTH, (WPARAM)i, 0); }
inline BOOL ListView_SetColumnWidth(HWND lv, int i, int cx) {
  return (BOOL)SendMessageW(lv, LVM_SETCOLUMNWIDTH, (WPARAM)i, MAKELPARAM(cx, 0));
}
inline void ListView_SetItemText(HWND lv, int i, int sub, LPCWSTR text) {
  LVITEMW item{};
  item.iSubItem = sub;
  item.pszText = const_cast<LPWSTR>(text);
  SendMessageW(lv, LVM_SETITEMTEXTW, (WPARAM)i, (LPARAM)&item);
}
inline void ListView_GetItemText(HWND lv, int i, int sub, LPWSTR text, int max) {
  LVITEMW item{};
  item.iSubItem = sub;
  item.pszText = text;
  item.cchTextMax = max;
  SendMessageW(lv, LVM_GETITEMTEXTW, (WPARAM)i, (LPARAM)&item);
}
inline void ListView_SetItemState(HWND lv, int i, UINT state, UINT mask) {
  LVITEMW item{};
  item.state = state;
  item.stateMask = mask;
  SendMessageW(lv, LVM_SETITEMSTATE, (WPARAM)i, (LPARAM)&item);
}
inline UINT ListView_GetItemState(HWND lv, int i, UINT mask) {
  return (UINT)SendMessageW(lv, LVM_GETITEMSTATE, (WPARAM)i, (LPARAM)mask);
}
inline void ListView_SetCheckState(HWND lv, int i, BOOL check) {
  ListView_SetItemState(lv, i, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), LVIS_STATEIMAGEMASK);
}
inline BOOL ListView_GetCheckState(HWND lv, int i) {
  return (BOOL)((ListView_GetItemState(lv, i, LVIS_STATEIMAGEMASK) >> 12) - 1);
}
inline int ListView_GetNextItem(HWND lv, int start, UINT flags) {
  return (int)SendMessageW(lv, LVM_GETNEXTITEM, (WPARAM)start, MAKELPARAM(flags, 0));
}
inline UINT ListView_GetSelectedCount(HWND lv) { return (UINT)SendMessageW(lv, LVM_GETSELECTEDCOUNT, 0, 0); }
inline int ListView_GetSelectionMark(HWND lv) { return (int)SendMessageW(lv, LVM_GETSELECTIONMARK, 0, 0); }
inline int ListView_SetSelectionMark(HWND lv, int i) {
  return (int)SendMessageW(lv, LVM_SETSELECTIONMARK, 0, (LPARAM)i);
}
inline DWORD ListView_SetExtendedListViewStyle(HWND lv, DWORD style) {
  return (DWORD)SendMessageW(lv, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, (LPARAM)style);
}
inline DWORD ListView_SetExtendedListViewStyleEx(HWND lv, DWORD mask, DWORD style) {
  return (DWORD)SendMessageW(lv, LVM_SETEXTENDEDLISTVIEWSTYLE, (WPARAM)mask, (LPARAM)style);
}
inline DWORD ListView_GetExtendedListViewStyle(HWND lv) {
  return (DWORD)SendMessageW(lv, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
}
inline HWND ListView_GetHeader(HWND lv) { return (HWND)SendMessageW(lv, LVM_GETHEADER, 0, 0); }
inline HWND ListView_EditLabel(HWND lv, int i) { return (HWND)SendMessageW(lv, LVM_EDITLABELW, (WPARAM)i, 0); }
inline HWND ListView_GetEditControl(HWND lv) { return (HWND)SendMessageW(lv, LVM_GETEDITCONTROL, 0, 0); }
inline void ListView_CancelEditLabel(HWND lv) { SendMessageW(lv, LVM_CANCELEDITLABEL, 0, 0); }
inline BOOL ListView_SortItems(HWND lv, PFNLVCOMPARE compare, LPARAM param) {
  return (BOOL)SendMessageW(lv, LVM_SORTITEMS, (WPARAM)param, (LPARAM)compare);
}
inline BOOL ListView_SortItemsEx(HWND lv, PFNLVCOMPARE compare, LPARAM param) {
  return (BOOL)SendMessageW(lv, LVM_SORTITEMSEX, (WPARAM)param, (LPARAM)compare);
}
inline int ListView_FindItem(HWND lv, int start, const LVFINDINFOW* find) {
  return (int)SendMessageW(lv, LVM_FINDITEMW, (WPARAM)start, (LPARAM)find);
}
inline BOOL ListView_GetItemRect(HWND lv, int i, RECT* rect, int code) {
  if (rect) rect->left = code;
  return (BOOL)SendMessageW(lv, LVM_GETITEMRECT, (WPARAM)i, (LPARAM)rect);
}
inline BOOL ListView_GetSubItemRect(HWND lv, int i, int sub, int code, RECT* rect) {
  if (rect) {
    rect->top = sub;
    rect->left = code;
  }
  return (BOOL)SendMessageW(lv, LVM_GETSUBITEMRECT, (WPARAM)i, (LPARAM)rect);
}
inline int ListView_HitTest(HWND lv, LVHITTESTINFO* info) {
  return (int)SendMessageW(lv, LVM_HITTEST, 0, (LPARAM)info);
}
inline int ListView_SubItemHitTest(HWND lv, LVHITTESTINFO* info) {
  return (int)SendMessageW(lv, LVM_SUBITEMHITTEST, 0, (LPARAM)info);
}
inline BOOL ListView_EnsureVisible(HWND lv, int i, BOOL partialOk) {
  return (BOOL)SendMessageW(lv, LVM_ENSUREVISIBLE, (WPARAM)i, MAKELPARAM(partialOk, 0));
}
inline BOOL ListView_Scroll(HWND lv, int dx, int dy) {
  return (BOOL)SendMessageW(lv, LVM_SCROLL, (WPARAM)dx, (LPARAM)dy);
}
inline int ListView_GetTopIndex(HWND lv) { return (int)SendMessageW(lv, LVM_GETTOPINDEX, 0, 0); }
inline int ListView_GetCountPerPage(HWND lv) { return (int)SendMessageW(lv, LVM_GETCOUNTPERPAGE, 0, 0); }
inline HIMAGELIST ListView_SetImageList(HWND lv, HIMAGELIST list, int which) {
  return (HIMAGELIST)SendMessageW(lv, LVM_SETIMAGELIST, (WPARAM)which, (LPARAM)list);
}
inline HIMAGELIST ListView_GetImageList(HWND lv, int which) {
  return (HIMAGELIST)SendMessageW(lv, LVM_GETIMAGELIST, (WPARAM)which, 0);
}
inline BOOL ListView_RedrawItems(HWND lv, int first, int last) {
  return (BOOL)SendMessageW(lv, LVM_REDRAWITEMS, (WPARAM)first, (LPARAM)last);
}
inline BOOL ListView_SetTextColor(HWND lv, COLORREF color) {
  return (BOOL)SendMessageW(lv, LVM_SETTEXTCOLOR, 0, (LPARAM)color);
}
inline BOOL ListView_SetTextBkColor(HWND lv, COLORREF color) {
  return (BOOL)SendMessageW(lv, LVM_SETTEXTBKCOLOR, 0, (LPARAM)color);
}
inline BOOL ListView_SetBkColor(HWND lv, COLORREF color) {
  return (BOOL)SendMessageW(lv, LVM_SETBKCOLOR, 0, (LPARAM)color);
}

namespace vx::win32 {

// A person's actions on a list view; each scrolls the item into view with
// the scroll bar first, then uses the mouse (and keyboard for labels).
// Each is FALSE when the item is out of range or cannot be reached.
// Click on the item's label (Ctrl held when `control`).
bool SelectListViewItem(HWND listView, int item, bool control = false);
bool DoubleClickListViewItem(HWND listView, int item);
bool RightClickListViewItem(HWND listView, int item);
// A click on the item's check box when its state differs from `checked`.
bool CheckListViewItem(HWND listView, int item, bool checked);
// Selects the item, presses F2, selects the label's text, types `text` and
// presses Enter (accept) or Esc.
bool EditListViewLabel(HWND listView, int item, const std::wstring& text, bool accept = true);
// A click on a column header.
bool ClickListViewColumn(HWND listView, int column);

}  // namespace vx::win32
