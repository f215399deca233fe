#pragma once
// Menus: menu bars and pop-up menus as handles, their items, loading from a
// module's MENU resource, and TrackPopupMenu answered by the user layer.
//
// Behaviour kept from Windows:
// - Items are commands (an id), separators, or pop-ups (a sub-menu, which the
//   parent menu owns: DestroyMenu destroys the sub-menus too; RemoveMenu
//   detaches without destroying, DeleteMenu destroys). By command
//   (MF_BYCOMMAND) an item is found in the sub-menus too, depth first.
// - CheckMenuItem returns the previous MF_CHECKED state (-1 when there is no
//   such item); EnableMenuItem the previous MF_ENABLED / MF_GRAYED /
//   MF_DISABLED state (-1 likewise). GetMenuItemID is -1 for a pop-up item
//   or no item, 0 for a separator. GetMenuStringW copies at most max - 1
//   characters and returns the count; with a null buffer the length.
// - LoadMenuW reads an RT_MENU resource in the standard binary form (a
//   header of two WORDs, then items: WORD flags, a WORD id unless MF_POPUP,
//   the text as 16-bit characters ending with 0, MF_END closing a level).
//   No such resource: null, with the resource error as last error.
// - TrackPopupMenu(Ex) sends WM_ENTERMENULOOP (TRUE) and WM_INITMENUPOPUP
//   (the menu, 0) to the owner unless TPM_NONOTIFY, then asks the pop-up
//   menu chooser which item the person picks at the point given. No
//   chooser, a chooser that answers 0, or an id that is not an enabled
//   command of the menu (or its sub-menus) means the menu was dismissed.
//   Then WM_UNINITMENUPOPUP and WM_EXITMENULOOP. With TPM_RETURNCMD the id
//   is returned (0 when dismissed); otherwise WM_COMMAND (MAKEWPARAM(id, 0),
//   0) is posted to the owner (not with TPM_NONOTIFY), as Windows does once
//   the menu has closed, and the result is TRUE (FALSE when dismissed).
#include <functional>
#include <string>

#include "win32/geometry.h"
#include "win32/handles.h"

#define MF_INSERT 0x00000000L
#define MF_CHANGE 0x00000080L
#define MF_APPEND 0x00000100L
#define MF_DELETE 0x00000200L
#define MF_REMOVE 0x00001000L
#define MF_BYCOMMAND 0x00000000L
#define MF_BYPOSITION 0x00000400L
#define MF_SEPARATOR 0x00000800L
#define MF_ENABLED 0x00000000L
#define MF_GRAYED 0x00000001L
#define MF_DISABLED 0x00000002L
#define MF_UNCHECKED 0x00000000L
#define MF_CHECKED 0x00000008L
#define MF_USECHECKBITMAPS 0x00000200L
#define MF_STRING 0x00000000L
#define MF_BITMAP 0x00000004L
#define MF_OWNERDRAW 0x00000100L
#define MF_POPUP 0x00000010L
#define MF_MENUBARBREAK 0x00000020L
#define MF_MENUBREAK 0x00000040L
#define MF_UNHILITE 0x00000000L
#define MF_HILITE 0x00000080L
#define MF_DEFAULT 0x00001000L
#define MF_RIGHTJUSTIFY 0x00004000L
#define MF_END 0x00000080L

#define MFT_STRING MF_STRING
#define MFT_BITMAP MF_BITMAP
#define MFT_MENUBARBREAK MF_MENUBARBREAK
#define MFT_MENUBREAK MF_MENUBREAK
#define MFT_OWNERDRAW MF_OWNERDRAW
#define MFT_RADIOCHECK 0x00000200L
#define MFT_SEPARATOR MF_SEPARATOR
#define MFT_RIGHTORDER 0x00002000L
#define MFT_RIGHTJUSTIFY MF_RIGHTJUSTIFY

#define MFS_GRAYED 0x00000003L
#define MFS_DISABLED MFS_GRAYED
#define MFS_CHECKED MF_CHECKED
#define MFS_HILITE MF_HILITE
#define MFS_ENABLED MF_ENABLED
#define MFS_UNCHECKED MF_UNCHECKED
#define MFS_UNHILITE MF_UNHILITE
#define MFS_DEFAULT MF_DEFAULT

#define MIIM_STATE 0x00000001
#define MIIM_ID 0x00000002
#define MIIM_SUBMENU 0x00000004
#define MIIM_CHECKMARKS 0x00000008
#define MIIM_TYPE 0x00000010
#define MIIM_DATA 0x00000020
#define MIIM_STRING 0x00000040
#define MIIM_BITMAP 0x00000080
#define MIIM_FTYPE 0x00000100

#define TPM_LEFTBUTTON 0x0000L
#define TPM_RIGHTBUTTON 0x0002L
#define TPM_LEFTALIGN 0x0000L
#define TPM_CENTERALIGN 0x0004L
#define TPM_RIGHTALIGN 0x0008L
#define TPM_TOPALIGN 0x0000L
#define TPM_VCENTERALIGN 0x0010L
#define TPM_BOTTOMALIGN 0x0020L
#define TPM_HORIZONTAL 0x0000L
#define TPM_VERTICAL 0x0040L
#define TPM_NONOTIFY 0x0080L
#define TPM_RETURNCMD 0x0100L
#define TPM_RECURSE 0x0001L
#define TPM_NOANIMATION 0x4000L
#define TPM_LAYOUTRTL 0x8000L

#define WM_UNINITMENUPOPUP 0x0125

struct MENUITEMINFOW {
  UINT cbSize;
  UINT fMask;
  UINT fType;
  UINT fState;
  UINT wID;
  HMENU hSubMenu;
  HBITMAP hbmpChecked;
  HBITMAP hbmpUnchecked;
  ULONG_PTR dwItemData;
  LPWSTR dwTypeData;
  UINT cch;
  HBITMAP hbmpItem;
};
typedef MENUITEMINFOW* LPMENUITEMINFOW;
typedef const MENUITEMINFOW* LPCMENUITEMINFOW;
typedef MENUITEMINFOW MENUITEMINFO;

struct TPMPARAMS {
  UINT cbSize;
  RECT rcExclude;
};
typedef TPMPARAMS* LPTPMPARAMS;

HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
// For MF_POPUP, item is the sub-menu's handle.
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR item, LPCWSTR text);
BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR item, LPCWSTR text);
BOOL ModifyMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR item, LPCWSTR text);
BOOL InsertMenuItemW(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOW info);
BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOW info);
BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOW info);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);
// MF_CHECKED / MF_GRAYED / MF_DISABLED / MF_POPUP / MF_SEPARATOR ... of the
// item (for a pop-up the item count in the high byte), -1 for no item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);
int GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int max, UINT flags);
HMENU GetSubMenu(HMENU menu, int position);
BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition);
UINT GetMenuDefaultItem(HMENU menu, UINT byPosition, UINT flags);
HMENU LoadMenuW(HINSTANCE instance, LPCWSTR name);
// The standard binary menu template (see LoadMenuW) in memory.
HMENU LoadMenuIndirectW(const void* menuTemplate);
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* rect);
BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, LPTPMPARAMS params);

namespace vx::win32 {

// Who picks from pop-up menus: the user layer (the test script or the
// terminal) sets it. It gets the menu and the screen point and returns the
// command id picked, or 0 to dismiss. Null removes it.
using PopupMenuChooser = std::function<UINT(HMENU, POINT)>;
void SetPopupMenuChooser(PopupMenuChooser chooser);
// Menus alive now (sub-menus count), for leak checks.
int MenuCount();
// The menu as lines of text, one per item, sub-menus indented by two
// spaces: "Copy [id 713]", "Paste [id 714, grayed]", "-" for a separator,
// "Format >" for a pop-up. For test failures and the terminal.
std::wstring DescribeMenu(HMENU menu);

}  // namespace vx::win32
