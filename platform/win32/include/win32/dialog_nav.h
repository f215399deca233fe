#pragma once
// Keyboard navigation in dialogs: the tab and group order and
// IsDialogMessageW. The dialog manager itself (templates, DefDlgProc) is
// built on these elsewhere.
//
// IsDialogMessageW(dialog, msg) takes any message for the dialog or one of
// its descendants and returns TRUE; other messages return FALSE untouched.
// For WM_KEYDOWN / WM_CHAR it first asks the focus control WM_GETDLGCODE
// (wParam the key, lParam the MSG); DLGC_WANTMESSAGE (= DLGC_WANTALLKEYS)
// gives the control every key. Otherwise:
// - Tab / Shift+Tab (unless DLGC_WANTTAB): the focus moves to the next /
//   previous WS_TABSTOP control (GetNextDlgTabItem); an edit
//   (DLGC_HASSETSEL) reached so gets EM_SETSEL(0, -1).
// - Arrow keys (unless DLGC_WANTARROWS): the focus moves within the group
//   (GetNextDlgGroupItem); a radio button (DLGC_RADIOBUTTON) reached so is
//   clicked (BM_CLICK).
// - Enter: WM_COMMAND(MAKEWPARAM(id, BN_CLICKED), button) goes to the dialog,
//   where id is the focus control's own when it is a push button, else the
//   DM_GETDEFID answer when its high word is DC_HASDEFID, else IDOK. A
//   disabled target control makes Enter do nothing.
// - Esc: WM_COMMAND(MAKEWPARAM(IDCANCEL, BN_CLICKED), the IDCANCEL control).
// - The WM_CHAR that follows a handled key is swallowed; every other
//   message is translated and dispatched.
#include "win32/handles.h"
#include "win32/messages.h"

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define IDCLOSE 8
#define IDHELP 9
#define IDTRYAGAIN 10
#define IDCONTINUE 11

#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DM_REPOSITION (WM_USER + 2)
#define DC_HASDEFID 0x534B

// The class name of dialog windows.
#define WC_DIALOG L"#32770"

BOOL IsDialogMessageW(HWND dialog, LPMSG message);
// Controls are the descendants of the dialog that are visible and enabled,
// searched depth first through children that have WS_EX_CONTROLPARENT.
// From control, the next (previous) one with WS_TABSTOP, wrapping; from null
// the first (last). Null when there is none.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// Within the group of control: a group starts at a control with WS_GROUP and
// runs up to the next one; wraps within the group.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
