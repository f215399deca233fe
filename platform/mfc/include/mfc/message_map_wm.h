/*
 * Turns window messages into typed handler calls: a macro here expands to one or more map entries
 * whose thunk unpacks wParam and lParam and calls a fixed member name on self. They work only
 * between BEGIN_MESSAGE_MAP and END_MESSAGE_MAP, since the thunk casts to the ThisClass typedef
 * made there. Where a handler returns a value, that value becomes the message result; otherwise
 * the thunk supplies 0 or TRUE. None of the entries touches args.handled, so it keeps its default
 * of TRUE, and a handler that wants the base class's behaviour has to call it.
 */
#pragma once
// The ON_WM_* entries: each calls the handler of that name with the
// arguments MFC documents, unpacked from the message. Included by
// mfc/message_map.h; the types they name (CDC, CWnd, CPoint...) come with
// mfc/wnd.h.

#define VX_POINT_ARG CPoint(GET_X_LPARAM(args.lParam), GET_Y_LPARAM(args.lParam))
// Takes a WPARAM or LPARAM that carries a window handle. For several messages that handle may be
// null, so handlers should be ready for no window.
#define VX_WND_ARG(value) CWnd::FromHandle(reinterpret_cast<HWND>(value))

// The handler's result goes back to window creation: 0 continues, -1 makes the creation fail.
#define ON_WM_CREATE() \
  VX_MSG_ENTRY(WM_CREATE, return self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(args.lParam));)
#define ON_WM_DESTROY() VX_MSG_ENTRY(WM_DESTROY, self->OnDestroy(); return 0;)
#define ON_WM_NCDESTROY() VX_MSG_ENTRY(WM_NCDESTROY, self->OnNcDestroy(); return 0;)
// The thunk answers 0 itself, so the window stays open unless OnClose destroys it or passes the
// message on.
#define ON_WM_CLOSE() VX_MSG_ENTRY(WM_CLOSE, self->OnClose(); return 0;)
#define ON_WM_SIZE() \
  VX_MSG_ENTRY(WM_SIZE, self->OnSize(static_cast<UINT>(args.wParam), (short)LOWORD(args.lParam), (short)HIWORD(args.lParam)); return 0;)
// The handler gets the caller's own drag rectangle, in screen coordinates, and can change it in
// place; TRUE reports the message as processed.
#define ON_WM_SIZING() \
  VX_MSG_ENTRY(WM_SIZING, self->OnSizing(static_cast<UINT>(args.wParam), reinterpret_cast<LPRECT>(args.lParam)); return TRUE;)
// The casts to short restore the sign that LOWORD and HIWORD drop: a window 10 pixels left of the
// origin arrives as 0xFFF6 and becomes -10 rather than 65526.
#define ON_WM_MOVE() \
  VX_MSG_ENTRY(WM_MOVE, self->OnMove((short)LOWORD(args.lParam), (short)HIWORD(args.lParam)); return 0;)
// Limits are changed by writing into the structure that lParam points to.
#define ON_WM_GETMINMAXINFO() \
  VX_MSG_ENTRY(WM_GETMINMAXINFO, self->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(args.lParam)); return 0;)
// The handler has to validate the update region, normally through BeginPaint, or WM_PAINT keeps
// coming.
#define ON_WM_PAINT() VX_MSG_ENTRY(WM_PAINT, self->OnPaint(); return 0;)
// A nonzero answer tells the system that the background has been erased.
#define ON_WM_ERASEBKGND() \
  VX_MSG_ENTRY(WM_ERASEBKGND, return self->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(args.wParam)));)
// The control type is the distance from WM_CTLCOLORMSGBOX (0x0132), since the seven messages are
// numbered consecutively: WM_CTLCOLOREDIT (0x0133) gives 1 and WM_CTLCOLORSTATIC (0x0138) gives 6.
// The brush returned by the handler becomes the message result.
#define VX_CTLCOLOR_ENTRY(msg_)                                                                      \
  VX_MSG_ENTRY(msg_, return reinterpret_cast<LRESULT>(self->OnCtlColor(                             \
                            CDC::FromHandle(reinterpret_cast<HDC>(args.wParam)), VX_WND_ARG(args.lParam), \
                            static_cast<UINT>(args.message - WM_CTLCOLORMSGBOX)));)
// One macro adds seven entries, all leading to OnCtlColor. No commas stand between them because
// VX_MSG_ENTRY ends with its own.
#define ON_WM_CTLCOLOR()                                                                     \
  VX_CTLCOLOR_ENTRY(WM_CTLCOLORMSGBOX) VX_CTLCOLOR_ENTRY(WM_CTLCOLOREDIT)                    \
  VX_CTLCOLOR_ENTRY(WM_CTLCOLORLISTBOX) VX_CTLCOLOR_ENTRY(WM_CTLCOLORBTN)                    \
  VX_CTLCOLOR_ENTRY(WM_CTLCOLORDLG) VX_CTLCOLOR_ENTRY(WM_CTLCOLORSCROLLBAR)                  \
  VX_CTLCOLOR_ENTRY(WM_CTLCOLORSTATIC)
// wParam is the id of the control that sent the message, or 0 when a menu sent it.
#define ON_WM_DRAWITEM()                                                                           \
  VX_MSG_ENTRY(WM_DRAWITEM, self->OnDrawItem(static_cast<int>(args.wParam),                       \
                                             reinterpret_cast<LPDRAWITEMSTRUCT>(args.lParam)); return TRUE;)
#define ON_WM_MEASUREITEM()                                                                        \
  VX_MSG_ENTRY(WM_MEASUREITEM, self->OnMeasureItem(static_cast<int>(args.wParam),                 \
                                                   reinterpret_cast<LPMEASUREITEMSTRUCT>(args.lParam)); return TRUE;)
#define ON_WM_DELETEITEM()                                                                         \
  VX_MSG_ENTRY(WM_DELETEITEM, self->OnDeleteItem(static_cast<int>(args.wParam),                   \
                                                 reinterpret_cast<LPDELETEITEMSTRUCT>(args.lParam)); return TRUE;)
// The result is the sort order itself (-1, 0 or 1), so it is returned unchanged.
#define ON_WM_COMPAREITEM()                                                                        \
  VX_MSG_ENTRY(WM_COMPAREITEM, return self->OnCompareItem(static_cast<int>(args.wParam),          \
                                                          reinterpret_cast<LPCOMPAREITEMSTRUCT>(args.lParam));)

// wParam holds the key and button flags. The point is in client coordinates and signed, as it can
// be negative while the mouse is captured outside the window.
#define VX_MOUSE_ENTRY(msg_, handler) \
  VX_MSG_ENTRY(msg_, self->handler(static_cast<UINT>(args.wParam), VX_POINT_ARG); return 0;)
#define ON_WM_LBUTTONDOWN() VX_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() VX_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() VX_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() VX_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() VX_MOUSE_ENTRY(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() VX_MOUSE_ENTRY(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() VX_MOUSE_ENTRY(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() VX_MOUSE_ENTRY(WM_MBUTTONUP, OnMButtonUp)
#define ON_WM_MOUSEMOVE() VX_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_MOUSEHOVER() VX_MOUSE_ENTRY(WM_MOUSEHOVER, OnMouseHover)
#define ON_WM_MOUSELEAVE() VX_MSG_ENTRY(WM_MOUSELEAVE, self->OnMouseLeave(); return 0;)
// wParam is split into key flags (low word) and a signed turn (high word): 0xFF88 is -120, one
// notch towards the user. Unlike the button messages, the point is in screen coordinates.
#define ON_WM_MOUSEWHEEL()                                                                       \
  VX_MSG_ENTRY(WM_MOUSEWHEEL, return self->OnMouseWheel(GET_KEYSTATE_WPARAM(args.wParam),       \
                                                        GET_WHEEL_DELTA_WPARAM(args.wParam), VX_POINT_ARG);)
// The low word of lParam is the hit-test code, the high word the mouse message that caused this.
// Returning TRUE stops further cursor handling.
#define ON_WM_SETCURSOR()                                                                          \
  VX_MSG_ENTRY(WM_SETCURSOR, return self->OnSetCursor(VX_WND_ARG(args.wParam), LOWORD(args.lParam), \
                                                      HIWORD(args.lParam));)
// The point is in screen coordinates, and the handler's hit-test code decides how the system
// treats the mouse there.
#define ON_WM_NCHITTEST() VX_MSG_ENTRY(WM_NCHITTEST, return self->OnNcHitTest(VX_POINT_ARG);)
// A menu asked for from the keyboard has both words 0xFFFF, which the signed unpacking turns into
// (-1, -1); handlers must pick their own position then.
#define ON_WM_CONTEXTMENU() \
  VX_MSG_ENTRY(WM_CONTEXTMENU, self->OnContextMenu(VX_WND_ARG(args.wParam), VX_POINT_ARG); return 0;)
#define ON_WM_CAPTURECHANGED() \
  VX_MSG_ENTRY(WM_CAPTURECHANGED, self->OnCaptureChanged(VX_WND_ARG(args.lParam)); return 0;)

// lParam is split into repeat count and flags: 0x40000001 gives a count of 1 and flags 0x4000, the
// bit saying the key was already down.
#define VX_KEY_ENTRY(msg_, handler)                                                             \
  VX_MSG_ENTRY(msg_, self->handler(static_cast<UINT>(args.wParam), LOWORD(args.lParam),        \
                                      HIWORD(args.lParam)); return 0;)
#define ON_WM_KEYDOWN() VX_KEY_ENTRY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() VX_KEY_ENTRY(WM_KEYUP, OnKeyUp)
#define ON_WM_CHAR() VX_KEY_ENTRY(WM_CHAR, OnChar)
#define ON_WM_SYSKEYDOWN() VX_KEY_ENTRY(WM_SYSKEYDOWN, OnSysKeyDown)
#define ON_WM_SYSKEYUP() VX_KEY_ENTRY(WM_SYSKEYUP, OnSysKeyUp)
#define ON_WM_GETDLGCODE() VX_MSG_ENTRY(WM_GETDLGCODE, return self->OnGetDlgCode();)

#define ON_WM_TIMER() VX_MSG_ENTRY(WM_TIMER, self->OnTimer(static_cast<UINT_PTR>(args.wParam)); return 0;)
// The position is only 16 bits wide, so 70000 would arrive as 4464; larger ranges need the scroll
// info instead. lParam is null when the window's own scroll bar sent the message, not a control.
#define VX_SCROLL_ENTRY(msg_, handler)                                                         \
  VX_MSG_ENTRY(msg_, self->handler(LOWORD(args.wParam), HIWORD(args.wParam),                  \
                                      reinterpret_cast<CScrollBar*>(VX_WND_ARG(args.lParam))); return 0;)
#define ON_WM_HSCROLL() VX_SCROLL_ENTRY(WM_HSCROLL, OnHScroll)
#define ON_WM_VSCROLL() VX_SCROLL_ENTRY(WM_VSCROLL, OnVScroll)
// The second argument is 0 when the message comes from a ShowWindow call, otherwise a status code.
#define ON_WM_SHOWWINDOW() \
  VX_MSG_ENTRY(WM_SHOWWINDOW, self->OnShowWindow(static_cast<BOOL>(args.wParam), static_cast<UINT>(args.lParam)); return 0;)
// wParam names the window losing the focus here, and the one receiving it in ON_WM_KILLFOCUS.
#define ON_WM_SETFOCUS() VX_MSG_ENTRY(WM_SETFOCUS, self->OnSetFocus(VX_WND_ARG(args.wParam)); return 0;)
#define ON_WM_KILLFOCUS() VX_MSG_ENTRY(WM_KILLFOCUS, self->OnKillFocus(VX_WND_ARG(args.wParam)); return 0;)
#define ON_WM_ENABLE() VX_MSG_ENTRY(WM_ENABLE, self->OnEnable(static_cast<BOOL>(args.wParam)); return 0;)
// The minimized flag is the raw high word, so test it against zero rather than against TRUE.
#define ON_WM_ACTIVATE()                                                                          \
  VX_MSG_ENTRY(WM_ACTIVATE, self->OnActivate(LOWORD(args.wParam), VX_WND_ARG(args.lParam),       \
                                             static_cast<BOOL>(HIWORD(args.wParam))); return 0;)
#define ON_WM_WINDOWPOSCHANGED() \
  VX_MSG_ENTRY(WM_WINDOWPOSCHANGED, self->OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(args.lParam)); return 0;)
// Sent before the change takes effect, so edits to the WINDOWPOS alter the outcome; in
// ON_WM_WINDOWPOSCHANGED the move is already done.
#define ON_WM_WINDOWPOSCHANGING() \
  VX_MSG_ENTRY(WM_WINDOWPOSCHANGING, self->OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(args.lParam)); return 0;)
// The id is passed unmasked, and the system uses its low four bits. Handlers must compare nID &
// 0xFFF0: 0xF012 then matches SC_MOVE (0xF010).
#define ON_WM_SYSCOMMAND() \
  VX_MSG_ENTRY(WM_SYSCOMMAND, self->OnSysCommand(static_cast<UINT>(args.wParam), args.lParam); return 0;)
#define ON_WM_HELPINFO() VX_MSG_ENTRY(WM_HELP, return self->OnHelpInfo(reinterpret_cast<HELPINFO*>(args.lParam));)
// The thunk does not release the drop handle; that is left to the handler, through DragFinish.
#define ON_WM_DROPFILES() VX_MSG_ENTRY(WM_DROPFILES, self->OnDropFiles(reinterpret_cast<HDROP>(args.wParam)); return 0;)
// The low word is the popup's position in its parent menu, the high word is nonzero for the window
// (system) menu.
#define ON_WM_INITMENUPOPUP()                                                                         \
  VX_MSG_ENTRY(WM_INITMENUPOPUP, self->OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(args.wParam)), \
                                                       LOWORD(args.lParam), static_cast<BOOL>(HIWORD(args.lParam))); return 0;)
