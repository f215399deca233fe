#pragma once
// What the common controls share: class names, InitCommonControlsEx, the
// WM_NOTIFY codes every control may send (NM_*), the first code of each
// control's own range, custom draw, and the owner-draw structures for
// deleting and comparing items. NMHDR, DRAWITEMSTRUCT and MEASUREITEMSTRUCT
// are in win32/messages.h.
//
// The standard controls are system classes: they are registered when the
// library loads and survive ResetWindowSystem, so a program may create them
// without calling InitCommonControlsEx (which still answers TRUE, as on
// Windows).
//
// Every control notifies the window that was its parent at creation, as
// Windows does: WM_COMMAND with MAKEWPARAM(id, code) and the control as
// lParam, or WM_NOTIFY with the control id as wParam and an NMHDR (or a
// structure that starts with one) as lParam.
#include "win32/handles.h"
#include "win32/message_queue.h"
#include "win32/messages.h"
#include "win32/window.h"
#include "win32/window_pos.h"

// Class names.
#define WC_BUTTONW L"Button"
#define WC_EDITW L"Edit"
#define WC_STATICW L"Static"
#define WC_COMBOBOXW L"ComboBox"
#define WC_LISTBOXW L"ListBox"
#define WC_SCROLLBARW L"ScrollBar"
#define WC_LISTVIEWW L"SysListView32"
#define WC_HEADERW L"SysHeader32"
#define WC_TREEVIEWW L"SysTreeView32"
#define WC_TABCONTROLW L"SysTabControl32"
#define UPDOWN_CLASSW L"msctls_updown32"
#define TRACKBAR_CLASSW L"msctls_trackbar32"
#define PROGRESS_CLASSW L"msctls_progress32"
#define TOOLTIPS_CLASSW L"tooltips_class32"
#define WC_COMBOLBOXW L"ComboLBox"
#define WC_BUTTON WC_BUTTONW
#define WC_EDIT WC_EDITW
#define WC_STATIC WC_STATICW
#define WC_COMBOBOX WC_COMBOBOXW
#define WC_LISTBOX WC_LISTBOXW
#define WC_SCROLLBAR WC_SCROLLBARW
#define WC_LISTVIEW WC_LISTVIEWW
#define WC_HEADER WC_HEADERW
#define WC_TREEVIEW WC_TREEVIEWW
#define WC_TABCONTROL WC_TABCONTROLW
#define UPDOWN_CLASS UPDOWN_CLASSW
#define TRACKBAR_CLASS TRACKBAR_CLASSW
#define PROGRESS_CLASS PROGRESS_CLASSW
#define TOOLTIPS_CLASS TOOLTIPS_CLASSW

#define ICC_LISTVIEW_CLASSES 0x00000001
#define ICC_TREEVIEW_CLASSES 0x00000002
#define ICC_BAR_CLASSES 0x00000004
#define ICC_TAB_CLASSES 0x00000008
#define ICC_UPDOWN_CLASS 0x00000010
#define ICC_PROGRESS_CLASS 0x00000020
#define ICC_HOTKEY_CLASS 0x00000040
#define ICC_ANIMATE_CLASS 0x00000080
#define ICC_WIN95_CLASSES 0x000000FF
#define ICC_DATE_CLASSES 0x00000100
#define ICC_USEREX_CLASSES 0x00000200
#define ICC_COOL_CLASSES 0x00000400
#define ICC_INTERNET_CLASSES 0x00000800
#define ICC_PAGESCROLLER_CLASS 0x00001000
#define ICC_NATIVEFNTCTL_CLASS 0x00002000
#define ICC_STANDARD_CLASSES 0x00004000
#define ICC_LINK_CLASS 0x00008000

struct INITCOMMONCONTROLSEX {
  DWORD dwSize;
  DWORD dwICC;
};
typedef INITCOMMONCONTROLSEX* LPINITCOMMONCONTROLSEX;

namespace vx::win32 {

// Returns the process-wide state of this library to how it starts: the
// clipboard emptied and opening allowed, no pop-up menu chooser, every
// menu and image list destroyed. Tests call it with ResetWindowSystem.
void ResetControls();

}  // namespace vx::win32

// FALSE for a null structure or a wrong dwSize; TRUE otherwise.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init);
void InitCommonControls();

// Notification codes shared by the common controls.
#define NM_FIRST (0U - 0U)
#define NM_OUTOFMEMORY (NM_FIRST - 1)
#define NM_CLICK (NM_FIRST - 2)
#define NM_DBLCLK (NM_FIRST - 3)
#define NM_RETURN (NM_FIRST - 4)
#define NM_RCLICK (NM_FIRST - 5)
#define NM_RDBLCLK (NM_FIRST - 6)
#define NM_SETFOCUS (NM_FIRST - 7)
#define NM_KILLFOCUS (NM_FIRST - 8)
#define NM_CUSTOMDRAW (NM_FIRST - 12)
#define NM_HOVER (NM_FIRST - 13)
#define NM_NCHITTEST (NM_FIRST - 14)
#define NM_KEYDOWN (NM_FIRST - 15)
#define NM_RELEASEDCAPTURE (NM_FIRST - 16)
#define NM_SETCURSOR (NM_FIRST - 17)
#define NM_CHAR (NM_FIRST - 18)

// The first code of each control's range; its codes count down from there.
#define LVN_FIRST (0U - 100U)
#define HDN_FIRST (0U - 300U)
#define TVN_FIRST (0U - 400U)
#define TTN_FIRST (0U - 520U)
#define TCN_FIRST (0U - 550U)
#define UDN_FIRST (0U - 721U)
#define TRBN_FIRST (0U - 1501U)

// Messages every common control answers.
#define CCM_FIRST 0x2000
#define CCM_SETBKCOLOR (CCM_FIRST + 1)
#define CCM_SETUNICODEFORMAT (CCM_FIRST + 5)
#define CCM_GETUNICODEFORMAT (CCM_FIRST + 6)

// Text a control asks its parent for (LPSTR_TEXTCALLBACKW) and images it
// asks for (I_IMAGECALLBACK).
#define LPSTR_TEXTCALLBACKW ((LPWSTR)(LONG_PTR)-1)
#define LPSTR_TEXTCALLBACK LPSTR_TEXTCALLBACKW
#define I_IMAGECALLBACK (-1)
#define I_IMAGENONE (-2)

struct NMKEY {
  NMHDR hdr;
  UINT nVKey;
  UINT uFlags;
};
typedef NMKEY* LPNMKEY;

struct NMMOUSE {
  NMHDR hdr;
  DWORD_PTR dwItemSpec;
  DWORD_PTR dwItemData;
  POINT pt;
  LPARAM dwHitInfo;
};
typedef NMMOUSE* LPNMMOUSE;

// Custom draw (NM_CUSTOMDRAW): the control asks before painting
// (CDDS_PREPAINT); CDRF_NOTIFYITEMDRAW asks it to ask again for each item
// (CDDS_ITEMPREPAINT), and CDRF_NOTIFYSUBITEMDRAW from an item for each of
// its sub-items (CDDS_ITEMPREPAINT | CDDS_SUBITEM). CDRF_SKIPDEFAULT leaves
// the drawing of that part to the parent.
#define CDDS_PREPAINT 0x00000001
#define CDDS_POSTPAINT 0x00000002
#define CDDS_PREERASE 0x00000003
#define CDDS_POSTERASE 0x00000004
#define CDDS_ITEM 0x00010000
#define CDDS_ITEMPREPAINT (CDDS_ITEM | CDDS_PREPAINT)
#define CDDS_ITEMPOSTPAINT (CDDS_ITEM | CDDS_POSTPAINT)
#define CDDS_ITEMPREERASE (CDDS_ITEM | CDDS_PREERASE)
#define CDDS_ITEMPOSTERASE (CDDS_ITEM | CDDS_POSTERASE)
#define CDDS_SUBITEM 0x00020000

#define CDRF_DODEFAULT 0x00000000
#define CDRF_NEWFONT 0x00000002
#define CDRF_SKIPDEFAULT 0x00000004
#define CDRF_DOERASE 0x00000008
#define CDRF_NOTIFYPOSTPAINT 0x00000010
#define CDRF_NOTIFYITEMDRAW 0x00000020
#define CDRF_NOTIFYSUBITEMDRAW 0x00000020
#define CDRF_NOTIFYPOSTERASE 0x00000040
#define CDRF_SKIPPOSTPAINT 0x00000100

#define CDIS_SELECTED 0x0001
#define CDIS_GRAYED 0x0002
#define CDIS_DISABLED 0x0004
#define CDIS_CHECKED 0x0008
#define CDIS_FOCUS 0x0010
#define CDIS_DEFAULT 0x0020
#define CDIS_HOT 0x0040
#define CDIS_MARKED 0x0080
#define CDIS_INDETERMINATE 0x0100

struct NMCUSTOMDRAW {
  NMHDR hdr;
  DWORD dwDrawStage;
  HDC hdc;
  RECT rc;
  DWORD_PTR dwItemSpec;
  UINT uItemState;
  LPARAM lItemlParam;
};
typedef NMCUSTOMDRAW* LPNMCUSTOMDRAW;

// WM_DELETEITEM: owner-drawn list boxes and combo boxes tell their parent of
// each item removed (LB_DELETESTRING, LB_RESETCONTENT, destruction).
struct DELETEITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;
  HWND hwndItem;
  ULONG_PTR itemData;
};
typedef DELETEITEMSTRUCT* LPDELETEITEMSTRUCT;

// WM_COMPAREITEM: a sorted owner-drawn list without LBS_HASSTRINGS asks its
// parent for the order (-1, 0, 1).
struct COMPAREITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  HWND hwndItem;
  UINT itemID1;
  ULONG_PTR itemData1;
  UINT itemID2;
  ULONG_PTR itemData2;
  DWORD dwLocaleId;
};
typedef COMPAREITEMSTRUCT* LPCOMPAREITEMSTRUCT;
