#pragma once
// The "SysTabControl32" class.
//
// Behaviour kept from Windows:
// - A click on a tab other than the current one sends TCN_SELCHANGING; TRUE
//   from the parent keeps the current tab, otherwise the tab becomes current
//   and TCN_SELCHANGE follows. Left / Right with the focus do the same.
//   TCM_SETCURSEL sends nothing and returns the previous tab. The first tab
//   inserted becomes the current one. A click sends NM_CLICK when released.
// - Tabs are laid out in one row from the left: each as wide as its text
//   plus 12 pixels (at least 42; TCS_FIXEDWIDTH uses TCM_SETITEMSIZE), and
//   as tall as the font height + 7. TCM_GETITEMRECT and TCM_HITTEST follow
//   it. TCM_ADJUSTRECT converts between the window rectangle and the display
//   area below the tabs (FALSE: window to display, TRUE: back).
// - Deleting the current tab leaves no tab current (-1); deleting a tab
//   before it moves the current index down.
#include "win32/controls/common.h"
#include "win32/controls/image_list.h"

#define TCS_SCROLLOPPOSITE 0x0001
#define TCS_BOTTOM 0x0002
#define TCS_RIGHT 0x0002
#define TCS_MULTISELECT 0x0004
#define TCS_FLATBUTTONS 0x0008
#define TCS_FORCEICONLEFT 0x0010
#define TCS_FORCELABELLEFT 0x0020
#define TCS_HOTTRACK 0x0040
#define TCS_VERTICAL 0x0080
#define TCS_TABS 0x0000
#define TCS_BUTTONS 0x0100
#define TCS_SINGLELINE 0x0000
#define TCS_MULTILINE 0x0200
#define TCS_RIGHTJUSTIFY 0x0000
#define TCS_FIXEDWIDTH 0x0400
#define TCS_RAGGEDRIGHT 0x0800
#define TCS_FOCUSONBUTTONDOWN 0x1000
#define TCS_OWNERDRAWFIXED 0x2000
#define TCS_TOOLTIPS 0x4000
#define TCS_FOCUSNEVER 0x8000

#define TCM_FIRST 0x1300
#define TCM_GETIMAGELIST (TCM_FIRST + 2)
#define TCM_SETIMAGELIST (TCM_FIRST + 3)
#define TCM_GETITEMCOUNT (TCM_FIRST + 4)
#define TCM_DELETEITEM (TCM_FIRST + 8)
#define TCM_DELETEALLITEMS (TCM_FIRST + 9)
#define TCM_GETITEMRECT (TCM_FIRST + 10)
#define TCM_GETCURSEL (TCM_FIRST + 11)
#define TCM_SETCURSEL (TCM_FIRST + 12)
#define TCM_HITTEST (TCM_FIRST + 13)
#define TCM_SETITEMEXTRA (TCM_FIRST + 14)
#define TCM_ADJUSTRECT (TCM_FIRST + 40)
#define TCM_SETITEMSIZE (TCM_FIRST + 41)
#define TCM_SETPADDING (TCM_FIRST + 43)
#define TCM_GETROWCOUNT (TCM_FIRST + 44)
#define TCM_GETCURFOCUS (TCM_FIRST + 47)
#define TCM_SETCURFOCUS (TCM_FIRST + 48)
#define TCM_GETITEMW (TCM_FIRST + 60)
#define TCM_SETITEMW (TCM_FIRST + 61)
#define TCM_INSERTITEMW (TCM_FIRST + 62)
#define TCM_GETITEM TCM_GETITEMW
#define TCM_SETITEM TCM_SETITEMW
#define TCM_INSERTITEM TCM_INSERTITEMW

#define TCIF_TEXT 0x0001
#define TCIF_IMAGE 0x0002
#define TCIF_RTLREADING 0x0004
#define TCIF_PARAM 0x0008
#define TCIF_STATE 0x0010

#define TCIS_BUTTONPRESSED 0x0001
#define TCIS_HIGHLIGHTED 0x0002

#define TCHT_NOWHERE 0x0001
#define TCHT_ONITEMICON 0x0002
#define TCHT_ONITEMLABEL 0x0004
#define TCHT_ONITEM (TCHT_ONITEMICON | TCHT_ONITEMLABEL)

#define TCN_KEYDOWN (TCN_FIRST - 0)
#define TCN_SELCHANGE (TCN_FIRST - 1)
#define TCN_SELCHANGING (TCN_FIRST - 2)
#define TCN_FOCUSCHANGE (TCN_FIRST - 4)

struct TCITEMW {
  UINT mask;
  DWORD dwState;
  DWORD dwStateMask;
  LPWSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
};
typedef TCITEMW* LPTCITEMW;
typedef TCITEMW TCITEM;
typedef TCITEMW* LPTCITEM;
typedef TCITEMW TC_ITEM;

struct TCHITTESTINFO {
  POINT pt;
  UINT flags;
};
typedef TCHITTESTINFO* LPTCHITTESTINFO;

struct NMTCKEYDOWN {
  NMHDR hdr;
  WORD wVKey;
  UINT flags;
};

inline int TabCtrl_InsertItem(HWND tab, int i, const TCITEMW* item) {
  return (int)SendMessageW(tab, TCM_INSERTITEMW, (WPARAM)i, (LPARAM)item);
}
inline BOOL TabCtrl_DeleteItem(HWND tab, int i) { return (BOOL)SendMessageW(tab, TCM_DELETEITEM, (WPARAM)i, 0); }
inline BOOL TabCtrl_DeleteAllItems(HWND tab) { return (BOOL)SendMessageW(tab, TCM_DELETEALLITEMS, 0, 0); }
inline int TabCtrl_GetItemCount(HWND tab) { return (int)SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0); }
inline int TabCtrl_GetCurSel(HWND tab) { return (int)SendMessageW(tab, TCM_GETCURSEL, 0, 0); }
inline int TabCtrl_SetCurSel(HWND tab, int i) { return (int)SendMessageW(tab, TCM_SETCURSEL, (WPARAM)i, 0); }
inline BOOL TabCtrl_GetItem(HWND tab, int i, TCITEMW* item) {
  return (BOOL)SendMessageW(tab, TCM_GETITEMW, (WPARAM)i, (LPARAM)item);
}
inline BOOL TabCtrl_SetItem(HWND tab, int i, const TCITEMW* item) {
  return (BOOL)SendMessageW(tab, TCM_SETITEMW, (WPARAM)i, (LPARAM)item);
}
inline BOOL TabCtrl_GetItemRect(HWND tab, int i, RECT* rect) {
  return (BOOL)SendMessageW(tab, TCM_GETITEMRECT, (WPARAM)i, (LPARAM)rect);
}
inline void TabCtrl_AdjustRect(HWND tab, BOOL larger, RECT* rect) {
  SendMessageW(tab, TCM_ADJUSTRECT, (WPARAM)larger, (LPARAM)rect);
}
inline int TabCtrl_HitTest(HWND tab, TCHITTESTINFO* info) {
  return (int)SendMessageW(tab, TCM_HITTEST, 0, (LPARAM)info);
}

namespace vx::win32 {

// A person's click on a tab.
bool SelectTab(HWND tab, int index);

}  // namespace vx::win32
