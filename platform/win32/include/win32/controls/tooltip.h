#pragma once
// The "tooltips_class32" class.
//
// Behaviour kept from Windows:
// - Tools: a rectangle in a window's client area (uId the caller's), or a
//   whole window (TTF_IDISHWND: uId is the window's handle). TTM_ADDTOOL /
//   DELTOOL / UPDATETIPTEXT / GETTEXT / GETTOOLCOUNT / GETTOOLINFO /
//   SETTOOLINFO / NEWTOOLRECT manage them; the text is kept, or asked for
//   with TTN_GETDISPINFO when it is LPSTR_TEXTCALLBACKW, or is a string
//   resource id with hinst.
// - The tooltip learns of the mouse from TTM_RELAYEVENT (the owner passes
//   its mouse messages) or, with TTF_SUBCLASS, by subclassing the tool's
//   window. When the mouse rests over a tool of an active tooltip
//   (TTM_ACTIVATE, active from creation) for the initial delay, the tip is
//   shown: TTN_GETDISPINFO if needed, then TTN_SHOW (both WM_NOTIFY to the
//   tool's window, idFrom the tool's uId), then the popup appears near the
//   cursor (WS_VISIBLE). It hides with TTN_POP after the autopop delay, on
//   a button press, when the mouse leaves the tool, on TTM_POP, or when
//   deactivated; moving onto another tool while one is shown shows that one
//   after the reshow delay. Without TTS_ALWAYSTIP a tool whose window is not
//   in the active window's tree gets no tip.
// - Delays (TTM_SETDELAYTIME): by default initial = GetDoubleClickTime(),
//   autopop = 10 x initial, reshow = initial / 5; TTDT_AUTOMATIC sets all
//   three from the initial value (a negative one restores the defaults). The
//   timers run on the window system's clock, so AdvanceClock shows tips.
// - Colours (TTM_SETTIPBKCOLOR / TEXTCOLOR; COLOR_INFOBK / COLOR_INFOTEXT by
//   default), margins (TTM_SETMARGIN) and the maximum width
//   (TTM_SETMAXTIPWIDTH, -1 none; wider text wraps) decide how the tip is
//   drawn. TTS_NOPREFIX keeps '&' as it is; otherwise "&&" shows one '&' and
//   a single '&' is dropped.
#include <string>

#include "win32/controls/common.h"

#define TTS_ALWAYSTIP 0x01
#define TTS_NOPREFIX 0x02
#define TTS_NOANIMATE 0x10
#define TTS_NOFADE 0x20
#define TTS_BALLOON 0x40
#define TTS_CLOSE 0x80

#define TTF_IDISHWND 0x0001
#define TTF_CENTERTIP 0x0002
#define TTF_RTLREADING 0x0004
#define TTF_SUBCLASS 0x0010
#define TTF_TRACK 0x0020
#define TTF_ABSOLUTE 0x0080
#define TTF_TRANSPARENT 0x0100
#define TTF_PARSELINKS 0x1000
#define TTF_DI_SETITEM 0x8000

#define TTDT_AUTOMATIC 0
#define TTDT_RESHOW 1
#define TTDT_AUTOPOP 2
#define TTDT_INITIAL 3

#define TTM_ACTIVATE (WM_USER + 1)
#define TTM_SETDELAYTIME (WM_USER + 3)
#define TTM_RELAYEVENT (WM_USER + 7)
#define TTM_GETTOOLCOUNT (WM_USER + 13)
#define TTM_WINDOWFROMPOINT (WM_USER + 16)
#define TTM_TRACKACTIVATE (WM_USER + 17)
#define TTM_TRACKPOSITION (WM_USER + 18)
#define TTM_SETTIPBKCOLOR (WM_USER + 19)
#define TTM_SETTIPTEXTCOLOR (WM_USER + 20)
#define TTM_GETDELAYTIME (WM_USER + 21)
#define TTM_GETTIPBKCOLOR (WM_USER + 22)
#define TTM_GETTIPTEXTCOLOR (WM_USER + 23)
#define TTM_SETMAXTIPWIDTH (WM_USER + 24)
#define TTM_GETMAXTIPWIDTH (WM_USER + 25)
#define TTM_SETMARGIN (WM_USER + 26)
#define TTM_GETMARGIN (WM_USER + 27)
#define TTM_POP (WM_USER + 28)
#define TTM_UPDATE (WM_USER + 29)
#define TTM_POPUP (WM_USER + 34)
#define TTM_ADDTOOLW (WM_USER + 50)
#define TTM_DELTOOLW (WM_USER + 51)
#define TTM_NEWTOOLRECTW (WM_USER + 52)
#define TTM_GETTOOLINFOW (WM_USER + 53)
#define TTM_SETTOOLINFOW (WM_USER + 54)
#define TTM_HITTESTW (WM_USER + 55)
#define TTM_GETTEXTW (WM_USER + 56)
#define TTM_UPDATETIPTEXTW (WM_USER + 57)
#define TTM_ENUMTOOLSW (WM_USER + 58)
#define TTM_GETCURRENTTOOLW (WM_USER + 59)
#define TTM_ADDTOOL TTM_ADDTOOLW
#define TTM_DELTOOL TTM_DELTOOLW
#define TTM_NEWTOOLRECT TTM_NEWTOOLRECTW
#define TTM_GETTOOLINFO TTM_GETTOOLINFOW
#define TTM_SETTOOLINFO TTM_SETTOOLINFOW
#define TTM_HITTEST TTM_HITTESTW
#define TTM_GETTEXT TTM_GETTEXTW
#define TTM_UPDATETIPTEXT TTM_UPDATETIPTEXTW
#define TTM_ENUMTOOLS TTM_ENUMTOOLSW
#define TTM_GETCURRENTTOOL TTM_GETCURRENTTOOLW

#define TTN_GETDISPINFOW (TTN_FIRST - 10)
#define TTN_SHOW (TTN_FIRST - 1)
#define TTN_POP (TTN_FIRST - 2)
#define TTN_LINKCLICK (TTN_FIRST - 3)
#define TTN_GETDISPINFO TTN_GETDISPINFOW
#define TTN_NEEDTEXTW TTN_GETDISPINFOW
#define TTN_NEEDTEXT TTN_GETDISPINFOW

struct TTTOOLINFOW {
  UINT cbSize;
  UINT uFlags;
  HWND hwnd;
  UINT_PTR uId;
  RECT rect;
  HINSTANCE hinst;
  LPWSTR lpszText;
  LPARAM lParam;
  void* lpReserved;
};
typedef TTTOOLINFOW* LPTTTOOLINFOW;
typedef TTTOOLINFOW TTTOOLINFO;
typedef TTTOOLINFOW* LPTTTOOLINFO;
typedef TTTOOLINFOW TOOLINFOW;
typedef TTTOOLINFOW TOOLINFO;
// Sizes of the older layouts, which the control accepts too.
#define TTTOOLINFOW_V1_SIZE ((UINT)offsetof(TTTOOLINFOW, lParam))
#define TTTOOLINFOW_V2_SIZE ((UINT)offsetof(TTTOOLINFOW, lpReserved))

struct TTHITTESTINFOW {
  HWND hwnd;
  POINT pt;
  TTTOOLINFOW ti;
};
typedef TTHITTESTINFOW* LPTTHITTESTINFOW;
typedef TTHITTESTINFOW TTHITTESTINFO;

struct NMTTDISPINFOW {
  NMHDR hdr;
  LPWSTR lpszText;
  WCHAR szText[80];
  HINSTANCE hinst;
  UINT uFlags;
  LPARAM lParam;
};
typedef NMTTDISPINFOW* LPNMTTDISPINFOW;
typedef NMTTDISPINFOW NMTTDISPINFO;
typedef NMTTDISPINFOW TOOLTIPTEXTW;
typedef NMTTDISPINFOW TOOLTIPTEXT;

namespace vx::win32 {

// The text a tooltip shows now (empty when it shows nothing), for tests.
std::wstring ShownTipText(HWND tooltip);

}  // namespace vx::win32
