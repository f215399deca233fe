#pragma once
// Focus, activation, capture, the simulated keyboard and mouse, and the
// input that a person gives.
//
// Guarantees:
// - Focus and the active window are kept per thread. SetFocus sends
//   WM_KILLFOCUS to the old window (wParam = the new one) and then
//   WM_SETFOCUS to the new one (wParam = the old one); setting the focus to
//   the window that has it sends nothing. It activates the new window's
//   top-level window first when that is not active. It fails (null) for a
//   disabled window, a window whose ancestor is disabled, or a window of
//   another thread.
// - Activation: SetActiveWindow sends WM_NCACTIVATE and WM_ACTIVATE
//   (WA_INACTIVE, the new one) to the old window, then WM_NCACTIVATE and
//   WM_ACTIVATE (WA_ACTIVE, the old one) to the new one; DefWindowProcW
//   gives the focus to a window that becomes active.
// - Capture is one per process. SetCapture and ReleaseCapture send
//   WM_CAPTURECHANGED (lParam = the new capture) to the window losing it.
//   While captured, every mouse message goes to the capture window in its
//   client coordinates, with no WM_NCHITTEST or WM_SETCURSOR.
// - The keyboard and the mouse are simulated: GetKeyState and
//   GetAsyncKeyState answer from the keys and buttons the functions below
//   pressed (0x8000 / high bit of the SHORT when down; bit 0 toggles on each
//   press for GetKeyState). VK_SHIFT, VK_CONTROL and VK_MENU are down when
//   either side is.
#include <string>

#include "win32/geometry.h"
#include "win32/handles.h"
#include "win32/messages.h"

#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_XBUTTON1 0x05
#define VK_XBUTTON2 0x06
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SELECT 0x29
#define VK_PRINT 0x2A
#define VK_EXECUTE 0x2B
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
#define VK_LWIN 0x5B
#define VK_RWIN 0x5C
#define VK_APPS 0x5D
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5
#define VK_OEM_1 0xBA
#define VK_OEM_PLUS 0xBB
#define VK_OEM_COMMA 0xBC
#define VK_OEM_MINUS 0xBD
#define VK_OEM_PERIOD 0xBE
#define VK_OEM_2 0xBF
#define VK_OEM_3 0xC0
#define VK_OEM_4 0xDB
#define VK_OEM_5 0xDC
#define VK_OEM_6 0xDD
#define VK_OEM_7 0xDE
#define VK_PACKET 0xE7

#define TME_HOVER 0x00000001
#define TME_LEAVE 0x00000002
#define TME_NONCLIENT 0x00000010
#define TME_QUERY 0x40000000
#define TME_CANCEL 0x80000000
#define HOVER_DEFAULT 0xFFFFFFFF

struct TRACKMOUSEEVENT {
  DWORD cbSize;
  DWORD dwFlags;
  HWND hwndTrack;
  DWORD dwHoverTime;
};
typedef TRACKMOUSEEVENT* LPTRACKMOUSEEVENT;

HWND SetFocus(HWND window);
HWND GetFocus();
HWND SetActiveWindow(HWND window);
HWND GetActiveWindow();
// The foreground window is the active window of the thread that last
// activated one.
HWND GetForegroundWindow();
BOOL SetForegroundWindow(HWND window);

HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();

SHORT GetKeyState(int virtualKey);
SHORT GetAsyncKeyState(int virtualKey);
// Copies the 256 key states (high bit down, low bit toggled).
BOOL GetKeyboardState(PBYTE keyState);

BOOL GetCursorPos(LPPOINT point);
// Moves the simulated cursor without sending anything (a person's move is
// vx::win32::MouseMove).
BOOL SetCursorPos(int x, int y);
UINT GetDoubleClickTime();

// TME_LEAVE: WM_MOUSELEAVE when the cursor leaves the window's client area
// (onto a child too), at the next mouse move; sent at once when the cursor
// is not over the window when asked. TME_HOVER: WM_MOUSEHOVER (wParam the
// MK_ state, lParam the client point) once the cursor has stayed within
// SM_CXMOUSEHOVER x SM_CYMOUSEHOVER of one point for the hover time
// (HOVER_DEFAULT = 400 ms) on the clock; a move outside that area starts
// the time again. Each request ends when its message is sent. TME_CANCEL
// ends the requests given, TME_QUERY fills the structure with what is
// tracked.
BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track);

namespace vx::win32 {

enum class MouseButton { Left, Right, Middle };

// A person's mouse, at a screen point. Each moves the cursor there (sending
// WM_MOUSEMOVE when it moved) and then acts. The target is the capture
// window, or else the window WindowFromPoint finds, to which WM_NCHITTEST is
// sent (HTTRANSPARENT passes to the parent) and then WM_SETCURSOR (wParam
// the window, lParam MAKELONG(hit, mouse message)). Client hits post
// WM_MOUSEMOVE / WM_xBUTTONDOWN / UP / DBLCLK with the MK_ state and client
// coordinates, others the WM_NC* message with screen coordinates. A second
// press within the double-click time and SM_CXDOUBLECLK area on the same
// window gives WM_xBUTTONDBLCLK when its class has CS_DBLCLKS. Messages go
// into the window thread's input queue; when that is the calling thread
// they are handled at once (PumpMessages), otherwise that thread's loop
// takes them.
void MouseMove(POINT screen);
void MouseDown(MouseButton button, POINT screen);
void MouseUp(MouseButton button, POINT screen);
void Click(MouseButton button, POINT screen);
void DoubleClick(MouseButton button, POINT screen);
// The centre of a window's client area, in screen coordinates.
POINT ClientCenter(HWND window);
// WM_MOUSEWHEEL to the focus window (or the window under the cursor when
// there is no focus): wParam MAKEWPARAM(MK_ state, delta), lParam the
// screen point. One notch is WHEEL_DELTA.
void MouseWheel(int delta, POINT screen);

// A person's keyboard: WM_KEYDOWN / WM_KEYUP (WM_SYSKEYDOWN / UP while Alt
// is down, or when no window has the focus, to the active window) go to the
// focus window's input queue and are handled as the mouse's are; the pump
// translates them (TranslateMessage) through the dialog filter, so a key in
// a dialog goes through IsDialogMessageW.
void KeyDown(int virtualKey);
void KeyUp(int virtualKey);
// Down and up, with the modifiers given held around it.
void KeyPress(int virtualKey, bool shift = false, bool control = false, bool alt = false);
// Types each character: a key with Shift where a US keyboard has one,
// otherwise a VK_PACKET key carrying the character (as an input method
// does), so every character arrives as WM_CHAR.
void TypeText(const std::wstring& text);

// Clears keys, buttons, capture, hover and leave tracking, and puts the
// cursor at (0, 0). Part of ResetWindowSystem.
void ResetInput();

}  // namespace vx::win32
