#pragma once
// The "SysHeader32" class: the column header of a list view in report view,
// or a header on its own.
//
// Behaviour kept from Windows: items with text, width, format and lParam;
// HDM_INSERTITEM / DELETEITEM / GETITEM / SETITEM / GETITEMCOUNT /
// GETITEMRECT / HITTEST / LAYOUT / GETORDERARRAY / SETORDERARRAY. A click
// on an item (HDS_BUTTONS) sends HDN_ITEMCLICK; dragging a divider sends
// HDN_BEGINTRACK (TRUE from the parent refuses), HDN_ITEMCHANGING /
// HDN_ITEMCHANGED as the width changes, then HDN_ENDTRACK. Notifications go
// to the parent as WM_NOTIFY with an NMHEADERW.
#include "win32/controls/common.h"
#include "win32/controls/image_list.h"

#define HDS_HORZ 0x0000
#define HDS_BUTTONS 0x0002
#define HDS_HOTTRACK 0x0004
#define HDS_HIDDEN 0x0008
#define HDS_DRAGDROP 0x0040
#define HDS_FULLDRAG 0x0080
#define HDS_FILTERBAR 0x0100
#define HDS_FLAT 0x0200

#define HDI_WIDTH 0x0001
#define HDI_HEIGHT HDI_WIDTH
#define HDI_TEXT 0x0002
#define HDI_FORMAT 0x0004
#define HDI_LPARAM 0x0008
#define HDI_BITMAP 0x0010
#define HDI_IMAGE 0x0020
#define HDI_DI_SETITEM 0x0040
#define HDI_ORDER 0x0080

#define HDF_LEFT 0x0000
#define HDF_RIGHT 0x0001
#define HDF_CENTER 0x0002
#define HDF_JUSTIFYMASK 0x0003
#define HDF_SORTDOWN 0x0200
#define HDF_SORTUP 0x0400
#define HDF_IMAGE 0x0800
#define HDF_BITMAP_ON_RIGHT 0x1000
#define HDF_BITMAP 0x2000
#define HDF_STRING 0x4000
#define HDF_OWNERDRAW 0x8000

#define HDM_FIRST 0x1200
#define HDM_GETITEMCOUNT (HDM_FIRST + 0)
#define HDM_DELETEITEM (HDM_FIRST + 2)
#define HDM_LAYOUT (HDM_FIRST + 5)
#define HDM_HITTEST (HDM_FIRST + 6)
#define HDM_GETITEMRECT (HDM_FIRST + 7)
#define HDM_SETIMAGELIST (HDM_FIRST + 8)
#define HDM_GETIMAGELIST (HDM_FIRST + 9)
#define HDM_INSERTITEMW (HDM_FIRST + 10)
#define HDM_GETITEMW (HDM_FIRST + 11)
#define HDM_SETITEMW (HDM_FIRST + 12)
#define HDM_ORDERTOINDEX (HDM_FIRST + 15)
#define HDM_GETORDERARRAY (HDM_FIRST + 17)
#define HDM_SETORDERARRAY (HDM_FIRST + 18)
#define HDM_INSERTITEM HDM_INSERTITEMW
#define HDM_GETITEM HDM_GETITEMW
#define HDM_SETITEM HDM_SETITEMW

#define HDN_ITEMCHANGINGW (HDN_FIRST - 20)
#define HDN_ITEMCHANGEDW (HDN_FIRST - 21)
#define HDN_ITEMCLICKW (HDN_FIRST - 22)
#define HDN_ITEMDBLCLICKW (HDN_FIRST - 23)
#define HDN_DIVIDERDBLCLICKW (HDN_FIRST - 25)
#define HDN_BEGINTRACKW (HDN_FIRST - 26)
#define HDN_ENDTRACKW (HDN_FIRST - 27)
#define HDN_TRACKW (HDN_FIRST - 28)
#define HDN_BEGINDRAG (HDN_FIRST - 10)
#define HDN_ENDDRAG (HDN_FIRST - 11)
#define HDN_ITEMCHANGING HDN_ITEMCHANGINGW
#define HDN_ITEMCHANGED HDN_ITEMCHANGEDW
#define HDN_ITEMCLICK HDN_ITEMCLICKW
#define HDN_ITEMDBLCLICK HDN_ITEMDBLCLICKW
#define HDN_DIVIDERDBLCLICK HDN_DIVIDERDBLCLICKW
#define HDN_BEGINTRACK HDN_BEGINTRACKW
#define HDN_ENDTRACK HDN_ENDTRACKW
#define HDN_TRACK HDN_TRACKW

#define HHT_NOWHERE 0x0001
#define HHT_ONHEADER 0x0002
#define HHT_ONDIVIDER 0x0004
#define HHT_ONDIVOPEN 0x0008
#define HHT_ABOVE 0x0100
#define HHT_BELOW 0x0200
#define HHT_TORIGHT 0x0400
#define HHT_TOLEFT 0x0800

struct HDITEMW {
  UINT mask;
  int cxy;
  LPWSTR pszText;
  HBITMAP hbm;
  int cchTextMax;
  int fmt;
  LPARAM lParam;
  int iImage;
  int iOrder;
  UINT type;
  void* pvFilter;
  UINT state;
};
typedef HDITEMW* LPHDITEMW;
typedef HDITEMW HDITEM;
typedef HDITEMW* LPHDITEM;

struct NMHEADERW {
  NMHDR hdr;
  int iItem;
  int iButton;
  HDITEMW* pitem;
};
typedef NMHEADERW* LPNMHEADERW;
typedef NMHEADERW NMHEADER;
typedef NMHEADERW* LPNMHEADER;

struct HDHITTESTINFO {
  POINT pt;
  UINT flags;
  int iItem;
};
typedef HDHITTESTINFO* LPHDHITTESTINFO;

struct HDLAYOUT {
  RECT* prc;
  WINDOWPOS* pwpos;
};
typedef HDLAYOUT* LPHDLAYOUT;

inline int Header_GetItemCount(HWND h) { return (int)SendMessageW(h, HDM_GETITEMCOUNT, 0, 0); }
inline int Header_InsertItem(HWND h, int i, const HDITEMW* item) {
  return (int)SendMessageW(h, HDM_INSERTITEMW, (WPARAM)i, (LPARAM)item);
}
inline BOOL Header_DeleteItem(HWND h, int i) { return (BOOL)SendMessageW(h, HDM_DELETEITEM, (WPARAM)i, 0); }
inline BOOL Header_GetItem(HWND h, int i, HDITEMW* item) {
  return (BOOL)SendMessageW(h, HDM_GETITEMW, (WPARAM)i, (LPARAM)item);
}
inline BOOL Header_SetItem(HWND h, int i, const HDITEMW* item) {
  return (BOOL)SendMessageW(h, HDM_SETITEMW, (WPARAM)i, (LPARAM)item);
}
inline BOOL Header_GetItemRect(HWND h, int i, RECT* rect) {
  return (BOOL)SendMessageW(h, HDM_GETITEMRECT, (WPARAM)i, (LPARAM)rect);
}
inline BOOL Header_GetOrderArray(HWND h, int count, int* order) {
  return (BOOL)SendMessageW(h, HDM_GETORDERARRAY, (WPARAM)count, (LPARAM)order);
}
inline BOOL Header_SetOrderArray(HWND h, int count, const int* order) {
  return (BOOL)SendMessageW(h, HDM_SETORDERARRAY, (WPARAM)count, (LPARAM)order);
}
