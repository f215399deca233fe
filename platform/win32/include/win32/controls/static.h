#pragma once
// The "Static" class: labels, frames, images and owner-drawn statics.
//
// Behaviour kept from Windows:
// - Text statics (SS_LEFT, SS_CENTER, SS_RIGHT, SS_SIMPLE, SS_LEFTNOWORDWRAP)
//   ask the parent for colours with WM_CTLCOLORSTATIC (wParam the DC,
//   lParam the static) before painting; a brush returned fills the
//   background, otherwise COLOR_BTNFACE does. '&' underlines the next
//   character unless SS_NOPREFIX. SS_SIMPLE draws one line.
// - SS_NOTIFY: STN_CLICKED on a left click, STN_DBLCLK on a double click,
//   STN_ENABLE / STN_DISABLE when enabled or disabled. Without SS_NOTIFY a
//   static is transparent to the mouse (HTTRANSPARENT), as on Windows.
// - SS_OWNERDRAW sends WM_DRAWITEM (ODT_STATIC) to the parent.
// - SS_BITMAP / SS_ICON show the image set with STM_SETIMAGE (IMAGE_BITMAP /
//   IMAGE_ICON; STM_SETICON for icons), which returns the previous one; the
//   caller keeps ownership. The text of SS_ICON / SS_BITMAP is not drawn.
// - SS_ETCHEDHORZ / VERT / FRAME draw etched lines; SS_SUNKEN a sunken edge;
//   the rectangle and frame kinds fill or frame in their colours.
// - WM_GETDLGCODE: DLGC_STATIC.
#include "win32/controls/common.h"

#define SS_LEFT 0x00000000L
#define SS_CENTER 0x00000001L
#define SS_RIGHT 0x00000002L
#define SS_ICON 0x00000003L
#define SS_BLACKRECT 0x00000004L
#define SS_GRAYRECT 0x00000005L
#define SS_WHITERECT 0x00000006L
#define SS_BLACKFRAME 0x00000007L
#define SS_GRAYFRAME 0x00000008L
#define SS_WHITEFRAME 0x00000009L
#define SS_USERITEM 0x0000000AL
#define SS_SIMPLE 0x0000000BL
#define SS_LEFTNOWORDWRAP 0x0000000CL
#define SS_OWNERDRAW 0x0000000DL
#define SS_BITMAP 0x0000000EL
#define SS_ENHMETAFILE 0x0000000FL
#define SS_ETCHEDHORZ 0x00000010L
#define SS_ETCHEDVERT 0x00000011L
#define SS_ETCHEDFRAME 0x00000012L
#define SS_TYPEMASK 0x0000001FL
#define SS_REALSIZECONTROL 0x00000040L
#define SS_NOPREFIX 0x00000080L
#define SS_NOTIFY 0x00000100L
#define SS_CENTERIMAGE 0x00000200L
#define SS_RIGHTJUST 0x00000400L
#define SS_REALSIZEIMAGE 0x00000800L
#define SS_SUNKEN 0x00001000L
#define SS_EDITCONTROL 0x00002000L
#define SS_ENDELLIPSIS 0x00004000L
#define SS_PATHELLIPSIS 0x00008000L
#define SS_WORDELLIPSIS 0x0000C000L
#define SS_ELLIPSISMASK 0x0000C000L

#define STM_SETICON 0x0170
#define STM_GETICON 0x0171
#define STM_SETIMAGE 0x0172
#define STM_GETIMAGE 0x0173

#define STN_CLICKED 0
#define STN_DBLCLK 1
#define STN_ENABLE 2
#define STN_DISABLE 3

namespace vx::win32 {

// A person's click on the static (at its centre).
bool ClickStatic(HWND control);

}  // namespace vx::win32
