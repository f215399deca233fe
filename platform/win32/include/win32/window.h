#pragma once
// Headless windows: classes, creation and destruction, the window tree,
// text, styles, window words and properties, and DefWindowProcW.
//
// Guarantees:
// - A window belongs to the thread that created it. Calls from any thread
//   are safe; window procedures always run on the window's own thread
//   (SendMessageW from another thread is delivered there, see
//   message_queue.h) and never while the window system holds its lock, so a
//   procedure may call any function again.
// - Children keep creation order, which is their z-order: GW_CHILD gives the
//   first created (top), GW_HWNDNEXT the next. Painting goes bottom to top,
//   hit testing top to bottom.
// - CreateWindowExW sends, in order: WM_NCCREATE (FALSE fails creation),
//   WM_NCCALCSIZE, WM_CREATE (-1 fails creation: the window is destroyed
//   with WM_DESTROY and WM_NCDESTROY and null is returned), WM_SIZE, WM_MOVE,
//   then for WS_VISIBLE what ShowWindow(SW_SHOW) sends. WM_PARENTNOTIFY and
//   WM_GETMINMAXINFO are not sent.
// - DestroyWindow destroys owned windows first, then hides the window
//   (moving focus, activation and capture away), sends WM_DESTROY to the
//   window and then to its children as they are destroyed, and WM_NCDESTROY
//   to each window after its children are gone. The window's timers, posted
//   messages, properties and update region go with it; its handle is never
//   valid again. Only the owning thread may destroy a window.
// - Class names compare without regard to case. A class is one per name:
//   the instance handle is kept (GetClassInfoExW reports it) but does not
//   separate classes, as if every class were CS_GLOBALCLASS.
#include <functional>
#include <string>

#include "win32/geometry.h"
#include "win32/handles.h"
#include "win32/messages.h"
#include "win32/ui_errors.h"

// Window styles.
#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_TILED WS_OVERLAPPED
#define WS_ICONIC WS_MINIMIZE
#define WS_SIZEBOX WS_THICKFRAME
#define WS_CHILDWINDOW WS_CHILD
#define WS_OVERLAPPEDWINDOW \
  (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)

// Extended styles.
#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_NOPARENTNOTIFY 0x00000004L
#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_ACCEPTFILES 0x00000010L
#define WS_EX_TRANSPARENT 0x00000020L
#define WS_EX_MDICHILD 0x00000040L
#define WS_EX_TOOLWINDOW 0x00000080L
#define WS_EX_WINDOWEDGE 0x00000100L
#define WS_EX_CLIENTEDGE 0x00000200L
#define WS_EX_CONTEXTHELP 0x00000400L
#define WS_EX_RIGHT 0x00001000L
#define WS_EX_LEFT 0x00000000L
#define WS_EX_RTLREADING 0x00002000L
#define WS_EX_LTRREADING 0x00000000L
#define WS_EX_LEFTSCROLLBAR 0x00004000L
#define WS_EX_RIGHTSCROLLBAR 0x00000000L
#define WS_EX_CONTROLPARENT 0x00010000L
#define WS_EX_STATICEDGE 0x00020000L
#define WS_EX_APPWINDOW 0x00040000L
#define WS_EX_LAYERED 0x00080000L
#define WS_EX_NOINHERITLAYOUT 0x00100000L
#define WS_EX_LAYOUTRTL 0x00400000L
#define WS_EX_COMPOSITED 0x02000000L
#define WS_EX_NOACTIVATE 0x08000000L
#define WS_EX_OVERLAPPEDWINDOW (WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE)
#define WS_EX_PALETTEWINDOW (WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST)

// Class styles.
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_BYTEALIGNCLIENT 0x1000
#define CS_BYTEALIGNWINDOW 0x2000
#define CS_GLOBALCLASS 0x4000
#define CS_DROPSHADOW 0x00020000

// Window words (GetWindowLongPtrW); non-negative indexes address the
// cbWndExtra bytes.
#define GWLP_WNDPROC (-4)
#define GWLP_HINSTANCE (-6)
#define GWLP_HWNDPARENT (-8)
#define GWLP_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWLP_USERDATA (-21)
#define GWL_WNDPROC GWLP_WNDPROC
#define GWL_HINSTANCE GWLP_HINSTANCE
#define GWL_HWNDPARENT GWLP_HWNDPARENT
#define GWL_ID GWLP_ID
#define GWL_USERDATA GWLP_USERDATA

// Class words (GetClassLongPtrW).
#define GCL_MENUNAME (-8)
#define GCLP_MENUNAME GCL_MENUNAME
#define GCLP_HBRBACKGROUND (-10)
#define GCLP_HCURSOR (-12)
#define GCLP_HICON (-14)
#define GCLP_HMODULE (-16)
#define GCL_CBWNDEXTRA (-18)
#define GCL_CBCLSEXTRA (-20)
#define GCLP_WNDPROC (-24)
#define GCL_STYLE (-26)
#define GCW_ATOM (-32)
#define GCLP_HICONSM (-34)

// GetWindow relations.
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5
#define GW_ENABLEDPOPUP 6
// GetAncestor relations.
#define GA_PARENT 1
#define GA_ROOT 2
#define GA_ROOTOWNER 3

#define CW_USEDEFAULT ((int)0x80000000)
#define HWND_DESKTOP ((HWND)0)
#define HWND_MESSAGE ((HWND)(LONG_PTR)-3)

#define MAKEINTATOM(i) ((LPWSTR)((ULONG_PTR)((WORD)(i))))

struct WNDCLASSEXW {
  UINT cbSize;
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCWSTR lpszMenuName;
  LPCWSTR lpszClassName;
  HICON hIconSm;
};
typedef WNDCLASSEXW* LPWNDCLASSEXW;

struct WNDCLASSW {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCWSTR lpszMenuName;
  LPCWSTR lpszClassName;
};
typedef WNDCLASSW* LPWNDCLASSW;

// hbrBackground may be a colour index + 1 (COLOR_WINDOW + 1), as on Windows.
// A second registration of a name fails with ERROR_CLASS_ALREADY_EXISTS.
ATOM RegisterClassExW(const WNDCLASSEXW* windowClass);
ATOM RegisterClassW(const WNDCLASSW* windowClass);
// Fails while windows of the class exist.
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance);
BOOL GetClassInfoExW(HINSTANCE instance, LPCWSTR className, LPWNDCLASSEXW windowClass);
BOOL GetClassInfoW(HINSTANCE instance, LPCWSTR className, LPWNDCLASSW windowClass);
// Copies at most maxCount - 1 characters; returns the number copied.
int GetClassNameW(HWND window, LPWSTR className, int maxCount);
ULONG_PTR GetClassLongPtrW(HWND window, int index);
ULONG_PTR SetClassLongPtrW(HWND window, int index, LONG_PTR value);

// className may be a class atom (MAKEINTATOM). For a child, menu is the
// control id. CW_USEDEFAULT places a top-level window at (0, 0) with size
// 640 x 480. A child needs a parent; a top-level window's parent becomes its
// owner. The rectangle given is the window rectangle; the client rectangle
// is what WM_NCCALCSIZE leaves (DefWindowProcW takes off the borders,
// caption and scroll bars the styles ask for).
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
#define CreateWindowW(c, n, s, x, y, w, h, p, m, i, a) CreateWindowExW(0, c, n, s, x, y, w, h, p, m, i, a)
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
// The thread that created the window; processId receives 1.
DWORD GetWindowThreadProcessId(HWND window, LPDWORD processId);

// The tree. GetParent gives the parent of a child, the owner of a WS_POPUP
// window, and null for other top-level windows.
HWND GetParent(HWND window);
HWND SetParent(HWND child, HWND newParent);
HWND GetAncestor(HWND window, UINT flags);
HWND GetWindow(HWND window, UINT relation);
HWND GetTopWindow(HWND window);
HWND GetNextWindow(HWND window, UINT relation);
BOOL IsChild(HWND parent, HWND window);
// The root of every top-level window; it has no procedure of its own.
HWND GetDesktopWindow();
// Children in z-order, depth first; stops when the callback returns FALSE.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM param);
// Top-level windows of one thread.
BOOL EnumThreadWindows(DWORD threadId, WNDENUMPROC callback, LPARAM param);
// The next direct child of parent (null: the top-level windows) after
// childAfter whose class and text match; a null argument matches any.
HWND FindWindowExW(HWND parent, HWND childAfter, LPCWSTR className, LPCWSTR windowName);
HWND FindWindowW(LPCWSTR className, LPCWSTR windowName);

// Text goes through the window procedure (WM_GETTEXT, WM_SETTEXT,
// WM_GETTEXTLENGTH); DefWindowProcW keeps it.
BOOL SetWindowTextW(HWND window, LPCWSTR text);
int GetWindowTextW(HWND window, LPWSTR text, int maxCount);
int GetWindowTextLengthW(HWND window);

// Styles, ids, words.
LONG_PTR GetWindowLongPtrW(HWND window, int index);
// GWL_STYLE and GWL_EXSTYLE send WM_STYLECHANGING and WM_STYLECHANGED.
// Setting GWLP_WNDPROC subclasses the window; the old procedure is returned.
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);
LONG GetWindowLongW(HWND window, int index);
LONG SetWindowLongW(HWND window, int index, LONG value);
int GetDlgCtrlID(HWND window);
int SetDlgCtrlID(HWND window, int id);

// Properties.
BOOL SetPropW(HWND window, LPCWSTR name, HANDLE data);
HANDLE GetPropW(HWND window, LPCWSTR name);
HANDLE RemovePropW(HWND window, LPCWSTR name);

// Dialog items: the first child (direct children only) with the id.
HWND GetDlgItem(HWND dialog, int id);
BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text);
UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR text, int maxCount);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// Leading and trailing blanks are allowed; anything else, an empty text or
// an overflow fails (*translated = FALSE, result 0).
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);

// Visibility and enabled state. IsWindowVisible is TRUE when the window and
// every ancestor have WS_VISIBLE; IsWindowEnabled looks at the window only
// (input also skips windows whose ancestors are disabled).
// ShowWindow returns the previous WS_VISIBLE state; showing or hiding sends
// WM_SHOWWINDOW, WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED. Hiding the
// focus window (or an ancestor of it) gives the focus to the hidden window's
// parent (a top-level window: no focus).
BOOL ShowWindow(HWND window, int command);
BOOL IsWindowVisible(HWND window);
// Returns TRUE when the window was disabled before. Sends WM_CANCELMODE
// (when disabling) then WM_ENABLE, only when the state changes. Disabling
// the focus window or an ancestor of it clears the focus.
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
BOOL IsIconic(HWND window);
BOOL IsZoomed(HWND window);

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10
#define SW_FORCEMINIMIZE 11

// The class procedure of a window whose class has none of its own, and the
// documented defaults:
// - WM_NCCREATE keeps the creation text; WM_SETTEXT, WM_GETTEXT and
//   WM_GETTEXTLENGTH keep and give the text.
// - WM_CLOSE destroys the window; WM_SYSCOMMAND SC_CLOSE sends WM_CLOSE.
// - WM_NCCALCSIZE takes off WS_BORDER (1), WS_DLGFRAME / WS_EX_DLGMODALFRAME
//   (SM_CXFIXEDFRAME), WS_THICKFRAME (SM_CXFRAME), WS_EX_CLIENTEDGE
//   (SM_CXEDGE), WS_EX_STATICEDGE (1), the caption (SM_CYCAPTION) and the
//   scroll bars (SM_CXVSCROLL, SM_CYHSCROLL).
// - WM_NCHITTEST answers HTCLIENT, HTCAPTION, HTVSCROLL, HTHSCROLL, the
//   sizing edges of WS_THICKFRAME, HTBORDER and HTNOWHERE from those areas.
// - WM_SETCURSOR asks the parent first (a TRUE from it ends the matter);
//   in the client area it sets the class cursor and returns TRUE.
// - WM_ERASEBKGND fills the update area with the class brush (TRUE), or
//   returns FALSE when the class has none.
// - WM_PAINT validates the window (BeginPaint/EndPaint).
// - WM_WINDOWPOSCHANGED sends WM_MOVE when the client area moved and WM_SIZE
//   when it was resized, in that order.
// - WM_MOUSEWHEEL and WM_MOUSEHWHEEL go on to the parent; WM_CONTEXTMENU
//   too, for a child.
// - WM_SETREDRAW FALSE clears WS_VISIBLE without hiding (painting and
//   invalidation stop), TRUE sets it again, as Windows does.
// - WM_ACTIVATE with WA_ACTIVE/WA_CLICKACTIVE gives the window the focus.
// - WM_SETFONT / WM_GETFONT are not kept (controls keep them): 0.
// - WM_PRINT paints the window (with WM_ERASEBKGND and its children when
//   asked) into the DC by sending WM_PRINTCLIENT; WM_PRINTCLIENT itself
//   does nothing here (a window that paints with BeginPaint is painted by
//   PrintWindow, see paint.h).
// - WM_NCPAINT draws the frame the styles ask for (border, raised dialog
//   frame, caption with the text, client edge, scroll bar tracks) into the
//   window DC.
// - WM_NOTIFYFORMAT: NFR_UNICODE (2). WM_GETDLGCODE and everything else: 0.
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Calls a procedure obtained from GetWindowLongPtrW(GWLP_WNDPROC).
LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace vx::win32 {

// Destroys every window (from every thread, without sending messages),
// removes every class except the system ones, empties every message queue,
// kills all timers, clears focus, activation, capture, the keyboard and
// mouse state and the registered messages, and puts the clock in test mode
// at 0 (timers.h). Then the system classes are registered again.
void ResetWindowSystem();

// A function that registers window classes every process has (the standard
// controls, the dialog class). It runs now and again after each
// ResetWindowSystem; classes it registers survive the reset. Adding the same
// function twice has no further effect.
void AddSystemClasses(void (*registerClasses)());

// Windows alive now (not counting the desktop), for leak checks.
int WindowCount();

// A one-line description for test failures: class, id, text, handle.
std::wstring DescribeWindow(HWND window);

}  // namespace vx::win32
