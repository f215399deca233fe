#pragma once
// The "msctls_updown32" class (spin buttons).
//
// Behaviour kept from Windows:
// - Range and position: the default range runs from 100 (lower) to 0
//   (upper), as on Windows, so that the up arrow decreases until a range is
//   set; the position starts at 0 and UDM_SETPOS32 keeps it within the
//   range; UDM_GETPOS32 reads the buddy's text when it is a UDS_SETBUDDYINT
//   buddy (with *error set when that text is no number in the range).
// - A click on an arrow (or Up / Down with UDS_ARROWKEYS on the buddy or the
//   control) sends UDN_DELTAPOS (NMUPDOWN: iPos the current position, iDelta
//   +1 / -1 as pressed; TRUE from the parent refuses the change, and the
//   parent may change iDelta), then moves the position (wrapping with
//   UDS_WRAP, otherwise stopping at the ends), sets the buddy's text with
//   UDS_SETBUDDYINT (thousands separated by ',' unless UDS_NOTHOUSANDS),
//   and sends WM_VSCROLL (WM_HSCROLL with UDS_HORZ) with SB_THUMBPOSITION and
//   the position when it changed; releasing the button sends SB_ENDSCROLL.
// - The buddy: UDS_AUTOBUDDY takes the previous sibling at creation;
//   UDM_SETBUDDY sets one. UDS_ALIGNRIGHT / UDS_ALIGNLEFT place the control
//   against the buddy's right / left edge (the buddy narrows by the
//   control's width, as on Windows).
#include "win32/controls/common.h"

#define UDS_WRAP 0x0001
#define UDS_SETBUDDYINT 0x0002
#define UDS_ALIGNRIGHT 0x0004
#define UDS_ALIGNLEFT 0x0008
#define UDS_AUTOBUDDY 0x0010
#define UDS_ARROWKEYS 0x0020
#define UDS_HORZ 0x0040
#define UDS_NOTHOUSANDS 0x0080
#define UDS_HOTTRACK 0x0100

#define UD_MAXVAL 0x7fff
#define UD_MINVAL (-UD_MAXVAL)

#define UDM_SETRANGE (WM_USER + 101)
#define UDM_GETRANGE (WM_USER + 102)
#define UDM_SETPOS (WM_USER + 103)
#define UDM_GETPOS (WM_USER + 104)
#define UDM_SETBUDDY (WM_USER + 105)
#define UDM_GETBUDDY (WM_USER + 106)
#define UDM_SETACCEL (WM_USER + 107)
#define UDM_GETACCEL (WM_USER + 108)
#define UDM_SETBASE (WM_USER + 109)
#define UDM_GETBASE (WM_USER + 110)
#define UDM_SETRANGE32 (WM_USER + 111)
#define UDM_GETRANGE32 (WM_USER + 112)
#define UDM_SETPOS32 (WM_USER + 113)
#define UDM_GETPOS32 (WM_USER + 114)

#define UDN_DELTAPOS (UDN_FIRST - 1)

struct UDACCEL {
  UINT nSec;
  UINT nInc;
};
typedef UDACCEL* LPUDACCEL;

struct NMUPDOWN {
  NMHDR hdr;
  int iPos;
  int iDelta;
};
typedef NMUPDOWN* LPNMUPDOWN;
typedef NMUPDOWN NM_UPDOWN;

namespace vx::win32 {

// A person's clicks on the up (or down) arrow.
bool ClickUpDown(HWND upDown, bool up, int times = 1);

}  // namespace vx::win32
