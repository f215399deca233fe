#pragma once
// The "SysTreeView32" class.
//
// Behaviour kept from Windows:
// - TVM_INSERTITEM under TVI_ROOT or an item, after TVI_FIRST, TVI_LAST,
//   TVI_SORT (in order of text without regard to case) or a sibling.
//   Handles stay valid until the item is deleted. TVM_DELETEITEM (TVI_ROOT:
//   all) sends TVN_DELETEITEM for the item and every descendant, children
//   first; deleting the selected item selects another (the next sibling,
//   else the previous, else the parent) with the selection notifications.
// - TVM_SELECTITEM (TVGN_CARET) and the user's clicks and arrow keys send
//   TVN_SELCHANGING (TRUE refuses) then TVN_SELCHANGED with action
//   TVC_UNKNOWN, TVC_BYMOUSE or TVC_BYKEYBOARD; selecting an item expands
//   its collapsed ancestors. TVGN_DROPHILITE and TVGN_FIRSTVISIBLE are kept
//   too.
// - TVM_EXPAND sends TVN_ITEMEXPANDING (TRUE refuses) and TVN_ITEMEXPANDED,
//   the first time and every time after, as long as the item has children
//   (or cChildren says so); TVE_COLLAPSE of an item holding the selection
//   moves the selection to the item. A click on the button, a double click
//   on the label, and the Left / Right / + / - keys expand and collapse.
// - Clicks send NM_CLICK (before the selection changes, as on Windows; a
//   non-zero answer keeps the selection), double clicks NM_DBLCLK (then the
//   item opens or closes unless the parent answered non-zero), right clicks
//   NM_RCLICK (then WM_CONTEXTMENU unless answered); keys send TVN_KEYDOWN
//   first. The tree does not edit labels (TVM_GETEDITCONTROL is null).
// - Layout: rows of max(font height + 3, image height) pixels, indented by
//   19 pixels a level (TVM_SETINDENT), the root level too with
//   TVS_LINESATROOT; TVM_GETITEMRECT (whole row, or the text only),
//   TVM_HITTEST and scrolling follow it.
#include "win32/controls/common.h"
#include "win32/controls/image_list.h"

struct _TREEITEM;
typedef struct _TREEITEM* HTREEITEM;

#define TVS_HASBUTTONS 0x0001
#define TVS_HASLINES 0x0002
#define TVS_LINESATROOT 0x0004
#define TVS_EDITLABELS 0x0008
#define TVS_DISABLEDRAGDROP 0x0010
#define TVS_SHOWSELALWAYS 0x0020
#define TVS_RTLREADING 0x0040
#define TVS_NOTOOLTIPS 0x0080
#define TVS_CHECKBOXES 0x0100
#define TVS_TRACKSELECT 0x0200
#define TVS_SINGLEEXPAND 0x0400
#define TVS_INFOTIP 0x0800
#define TVS_FULLROWSELECT 0x1000
#define TVS_NOSCROLL 0x2000
#define TVS_NONEVENHEIGHT 0x4000
#define TVS_NOHSCROLL 0x8000

#define TVI_ROOT ((HTREEITEM)(ULONG_PTR)-0x10000)
#define TVI_FIRST ((HTREEITEM)(ULONG_PTR)-0x0FFFF)
#define TVI_LAST ((HTREEITEM)(ULONG_PTR)-0x0FFFE)
#define TVI_SORT ((HTREEITEM)(ULONG_PTR)-0x0FFFD)

#define TVIF_TEXT 0x0001
#define TVIF_IMAGE 0x0002
#define TVIF_PARAM 0x0004
#define TVIF_STATE 0x0008
#define TVIF_HANDLE 0x0010
#define TVIF_SELECTEDIMAGE 0x0020
#define TVIF_CHILDREN 0x0040
#define TVIF_INTEGRAL 0x0080
#define TVIF_EXPANDEDIMAGE 0x0200

#define TVIS_SELECTED 0x0002
#define TVIS_CUT 0x0004
#define TVIS_DROPHILITED 0x0008
#define TVIS_BOLD 0x0010
#define TVIS_EXPANDED 0x0020
#define TVIS_EXPANDEDONCE 0x0040
#define TVIS_EXPANDPARTIAL 0x0080
#define TVIS_OVERLAYMASK 0x0F00
#define TVIS_STATEIMAGEMASK 0xF000
#define TVIS_USERMASK 0xF000

#define I_CHILDRENCALLBACK (-1)

#define TVM_FIRST 0x1100
#define TVM_DELETEITEM (TVM_FIRST + 1)
#define TVM_EXPAND (TVM_FIRST + 2)
#define TVM_GETITEMRECT (TVM_FIRST + 4)
#define TVM_GETCOUNT (TVM_FIRST + 5)
#define TVM_GETINDENT (TVM_FIRST + 6)
#define TVM_SETINDENT (TVM_FIRST + 7)
#define TVM_GETIMAGELIST (TVM_FIRST + 8)
#define TVM_SETIMAGELIST (TVM_FIRST + 9)
#define TVM_GETNEXTITEM (TVM_FIRST + 10)
#define TVM_SELECTITEM (TVM_FIRST + 11)
#define TVM_GETEDITCONTROL (TVM_FIRST + 15)
#define TVM_GETVISIBLECOUNT (TVM_FIRST + 16)
#define TVM_HITTEST (TVM_FIRST + 17)
#define TVM_SORTCHILDREN (TVM_FIRST + 19)
#define TVM_ENSUREVISIBLE (TVM_FIRST + 20)
#define TVM_SORTCHILDRENCB (TVM_FIRST + 21)
#define TVM_SETITEMHEIGHT (TVM_FIRST + 27)
#define TVM_GETITEMHEIGHT (TVM_FIRST + 28)
#define TVM_SETBKCOLOR (TVM_FIRST + 29)
#define TVM_SETTEXTCOLOR (TVM_FIRST + 30)
#define TVM_GETBKCOLOR (TVM_FIRST + 31)
#define TVM_GETTEXTCOLOR (TVM_FIRST + 32)
#define TVM_GETITEMSTATE (TVM_FIRST + 39)
#define TVM_INSERTITEMW (TVM_FIRST + 50)
#define TVM_GETITEMW (TVM_FIRST + 62)
#define TVM_SETITEMW (TVM_FIRST + 63)
#define TVM_INSERTITEM TVM_INSERTITEMW
#define TVM_GETITEM TVM_GETITEMW
#define TVM_SETITEM TVM_SETITEMW

#define TVE_COLLAPSE 0x0001
#define TVE_EXPAND 0x0002
#define TVE_TOGGLE 0x0003
#define TVE_EXPANDPARTIAL 0x4000
#define TVE_COLLAPSERESET 0x8000

#define TVGN_ROOT 0x0000
#define TVGN_NEXT 0x0001
#define TVGN_PREVIOUS 0x0002
#define TVGN_PARENT 0x0003
#define TVGN_CHILD 0x0004
#define TVGN_FIRSTVISIBLE 0x0005
#define TVGN_NEXTVISIBLE 0x0006
#define TVGN_PREVIOUSVISIBLE 0x0007
#define TVGN_DROPHILITE 0x0008
#define TVGN_CARET 0x0009
#define TVGN_LASTVISIBLE 0x000A

#define TVSIL_NORMAL 0
#define TVSIL_STATE 2

#define TVHT_NOWHERE 0x0001
#define TVHT_ONITEMICON 0x0002
#define TVHT_ONITEMLABEL 0x0004
#define TVHT_ONITEMINDENT 0x0008
#define TVHT_ONITEMBUTTON 0x0010
#define TVHT_ONITEMRIGHT 0x0020
#define TVHT_ONITEMSTATEICON 0x0040
#define TVHT_ONITEM (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON)
#define TVHT_ABOVE 0x0100
#define TVHT_BELOW 0x0200
#define TVHT_TORIGHT 0x0400
#define TVHT_TOLEFT 0x0800

#define TVC_UNKNOWN 0x0000
#define TVC_BYMOUSE 0x0001
#define TVC_BYKEYBOARD 0x0002

#define TVN_KEYDOWN (TVN_FIRST - 12)
#define TVN_SELCHANGINGW (TVN_FIRST - 50)
#define TVN_SELCHANGEDW (TVN_FIRST - 51)
#define TVN_GETDISPINFOW (TVN_FIRST - 52)
#define TVN_SETDISPINFOW (TVN_FIRST - 53)
#define TVN_ITEMEXPANDINGW (TVN_FIRST - 54)
#define TVN_ITEMEXPANDEDW (TVN_FIRST - 55)
#define TVN_BEGINDRAGW (TVN_FIRST - 56)
#define TVN_BEGINRDRAGW (TVN_FIRST - 57)
#define TVN_DELETEITEMW (TVN_FIRST - 58)
#define TVN_BEGINLABELEDITW (TVN_FIRST - 59)
#define TVN_ENDLABELEDITW (TVN_FIRST - 60)
#define TVN_SELCHANGING TVN_SELCHANGINGW
#define TVN_SELCHANGED TVN_SELCHANGEDW
#define TVN_GETDISPINFO TVN_GETDISPINFOW
#define TVN_SETDISPINFO TVN_SETDISPINFOW
#define TVN_ITEMEXPANDING TVN_ITEMEXPANDINGW
#define TVN_ITEMEXPANDED TVN_ITEMEXPANDEDW
#define TVN_BEGINDRAG TVN_BEGINDRAGW
#define TVN_BEGINRDRAG TVN_BEGINRDRAGW
#define TVN_DELETEITEM TVN_DELETEITEMW
#define TVN_BEGINLABELEDIT TVN_BEGINLABELEDITW
#define TVN_ENDLABELEDIT TVN_ENDLABELEDITW

struct TVITEMW {
  UINT mask;
  HTREEITEM hItem;
  UINT state;
  UINT stateMask;
  LPWSTR pszText;
  int cchTextMax;
  int iImage;
  int iSelectedImage;
  int cChildren;
  LPARAM lParam;
};
typedef TVITEMW* LPTVITEMW;
typedef TVITEMW TVITEM;
typedef TVITEMW* LPTVITEM;
typedef TVITEMW TV_ITEM;

struct TVITEMEXW {
  UINT mask;
  HTREEITEM hItem;
  UINT state;
  UINT stateMask;
  LPWSTR pszText;
  int cchTextMax;
  int iImage;
  int iSelectedImage;
  int cChildren;
  LPARAM lParam;
  int iIntegral;
  UINT uStateEx;
  HWND hwnd;
  int iExpandedImage;
  int iReserved;
};
typedef TVITEMEXW* LPTVITEMEXW;
typedef TVITEMEXW TVITEMEX;

struct TVINSERTSTRUCTW {
  HTREEITEM hParent;
  HTREEITEM hInsertAfter;
  union {
    TVITEMEXW itemex;
    TVITEMW item;
  };
};
typedef TVINSERTSTRUCTW* LPTVINSERTSTRUCTW;
typedef TVINSERTSTRUCTW TVINSERTSTRUCT;
typedef TVINSERTSTRUCTW* LPTVINSERTSTRUCT;
typedef TVINSERTSTRUCTW TV_INSERTSTRUCT;

struct TVHITTESTINFO {
  POINT pt;
  UINT flags;
  HTREEITEM hItem;
};
typedef TVHITTESTINFO* LPTVHITTESTINFO;
typedef TVHITTESTINFO TV_HITTESTINFO;

struct NMTREEVIEWW {
  NMHDR hdr;
  UINT action;
  TVITEMW itemOld;
  TVITEMW itemNew;
  POINT ptDrag;
};
typedef NMTREEVIEWW* LPNMTREEVIEWW;
typedef NMTREEVIEWW NMTREEVIEW;
typedef NMTREEVIEWW* LPNMTREEVIEW;
typedef NMTREEVIEWW NM_TREEVIEW;

struct NMTVKEYDOWN {
  NMHDR hdr;
  WORD wVKey;
  UINT flags;
};
typedef NMTVKEYDOWN* LPNMTVKEYDOWN;
typedef NMTVKEYDOWN TV_KEYDOWN;

struct NMTVDISPINFOW {
  NMHDR hdr;
  TVITEMW item;
};
typedef NMTVDISPINFOW* LPNMTVDISPINFOW;
typedef NMTVDISPINFOW NMTVDISPINFO;
typedef NMTVDISPINFOW TV_DISPINFO;

typedef int(CALLBACK* PFNTVCOMPARE)(LPARAM, LPARAM, LPARAM);
struct TVSORTCB {
  HTREEITEM hParent;
  PFNTVCOMPARE lpfnCompare;
  LPARAM lParam;
};
typedef TVSORTCB* LPTVSORTCB;

inline HTREEITEM TreeView_InsertItem(HWND tv, const TVINSERTSTRUCTW* insert) {
  return (HTREEITEM)SendMessageW(tv, TVM_INSERTITEMW, 0, (LPARAM)insert);
}
inline BOOL TreeView_DeleteItem(HWND tv, HTREEITEM item) {
  return (BOOL)SendMessageW(tv, TVM_DELETEITEM, 0, (LPARAM)item);
}
inline BOOL TreeView_DeleteAllItems(HWND tv) { return TreeView_DeleteItem(tv, TVI_ROOT); }
inline BOOL TreeView_Expand(HWND tv, HTREEITEM item, UINT code) {
  return (BOOL)SendMessageW(tv, TVM_EXPAND, (WPARAM)code, (LPARAM)item);
}
inline UINT TreeView_GetCount(HWND tv) { return (UINT)SendMessageW(tv, TVM_GETCOUNT, 0, 0); }
inline HTREEITEM TreeView_GetNextItem(HWND tv, HTREEITEM item, UINT code) {
  return (HTREEITEM)SendMessageW(tv, TVM_GETNEXTITEM, (WPARAM)code, (LPARAM)item);
}
inline HTREEITEM TreeView_GetRoot(HWND tv) { return TreeView_GetNextItem(tv, nullptr, TVGN_ROOT); }
inline HTREEITEM TreeView_GetChild(HWND tv, HTREEITEM item) { return TreeView_GetNextItem(tv, item, TVGN_CHILD); }
inline HTREEITEM TreeView_GetNextSibling(HWND tv, HTREEITEM item) { return TreeView_GetNextItem(tv, item, TVGN_NEXT); }
inline HTREEITEM TreeView_GetPrevSibling(HWND tv, HTREEITEM item) {
  return TreeView_GetNextItem(tv, item, TVGN_PREVIOUS);
}
inline HTREEITEM TreeView_GetParent(HWND tv, HTREEITEM item) { return TreeView_GetNextItem(tv, item, TVGN_PARENT); }
inline HTREEITEM TreeView_GetSelection(HWND tv) { return TreeView_GetNextItem(tv, nullptr, TVGN_CARET); }
inline HTREEITEM TreeView_GetFirstVisible(HWND tv) { return TreeView_GetNextItem(tv, nullptr, TVGN_FIRSTVISIBLE); }
inline HTREEITEM TreeView_GetNextVisible(HWND tv, HTREEITEM item) {
  return TreeView_GetNextItem(tv, item, TVGN_NEXTVISIBLE);
}
inline HTREEITEM TreeView_GetDropHilight(HWND tv) { return TreeView_GetNextItem(tv, nullptr, TVGN_DROPHILITE); }
inline BOOL TreeView_Select(HWND tv, HTREEITEM item, UINT code) {
  return (BOOL)SendMessageW(tv, TVM_SELECTITEM, (WPARAM)code, (LPARAM)item);
}
inline BOOL TreeView_SelectItem(HWND tv, HTREEITEM item) { return TreeView_Select(tv, item, TVGN_CARET); }
inline BOOL TreeView_GetItem(HWND tv, TVITEMW* item) { return (BOOL)SendMessageW(tv, TVM_GETITEMW, 0, (LPARAM)item); }
inline BOOL TreeView_SetItem(HWND tv, const TVITEMW* item) {
  return (BOOL)SendMessageW(tv, TVM_SETITEMW, 0, (LPARAM)item);
}
inline UINT TreeView_GetItemState(HWND tv, HTREEITEM item, UINT mask) {
  return (UINT)SendMessageW(tv, TVM_GETITEMSTATE, (WPARAM)item, (LPARAM)mask);
}
inline BOOL TreeView_GetItemRect(HWND tv, HTREEITEM item, RECT* rect, BOOL textOnly) {
  *(HTREEITEM*)rect = item;
  return (BOOL)SendMessageW(tv, TVM_GETITEMRECT, (WPARAM)textOnly, (LPARAM)rect);
}
inline HTREEITEM TreeView_HitTest(HWND tv, TVHITTESTINFO* info) {
  return (HTREEITEM)SendMessageW(tv, TVM_HITTEST, 0, (LPARAM)info);
}
inline HIMAGELIST TreeView_SetImageList(HWND tv, HIMAGELIST list, int which) {
  return (HIMAGELIST)SendMessageW(tv, TVM_SETIMAGELIST, (WPARAM)which, (LPARAM)list);
}
inline HIMAGELIST TreeView_GetImageList(HWND tv, int which) {
  return (HIMAGELIST)SendMessageW(tv, TVM_GETIMAGELIST, (WPARAM)which, 0);
}
inline BOOL TreeView_EnsureVisible(HWND tv, HTREEITEM item) {
  return (BOOL)SendMessageW(tv, TVM_ENSUREVISIBLE, 0, (LPARAM)item);
}
inline BOOL TreeView_SortChildren(HWND tv, HTREEITEM item, BOOL recurse) {
  return (BOOL)SendMessageW(tv, TVM_SORTCHILDREN, (WPARAM)recurse, (LPARAM)item);
}
inline BOOL TreeView_SortChildrenCB(HWND tv, const TVSORTCB* sort, BOOL recurse) {
  return (BOOL)SendMessageW(tv, TVM_SORTCHILDRENCB, (WPARAM)recurse, (LPARAM)sort);
}

namespace vx::win32 {

// A person's actions on a tree view: the item's collapsed ancestors are
// expanded by clicking their buttons and the tree is scrolled with its
// scroll bar until the item shows, then the item's label is clicked (or
// its button, for ExpandTreeItem, when it is not already in that state).
bool SelectTreeItem(HWND tree, HTREEITEM item);
bool ExpandTreeItem(HWND tree, HTREEITEM item, bool expand = true);

}  // namespace vx::win32
