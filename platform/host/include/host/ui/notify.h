#pragma once
// The dialog library's registered notification message. A host control and
// the window that shows tips for it talk through it: wParam carries the
// control id (low word) and the notification code (high word); lParam the
// code's data; the reply is the code's answer.
#include "win32/types.h"

class CWnd;

enum JWUI_NOTIFY : UINT {
  // What kind of tip the control shows at a point (lParam: MAKELPARAM(x, y)
  // in the control's client coordinates); the reply is a JWUI_TIP_* value.
  JWUI_NOTIFY_TIPKIND = 6,
  // The tip's text: lParam a CString* the control fills; TRUE when filled.
  JWUI_NOTIFY_TIPTEXT = 7,
  // The tip's rectangle: lParam a RECT* the control fills in its client
  // coordinates; TRUE when filled.
  JWUI_NOTIFY_TIPRECT = 8,
  // May a tip be shown now? 0 forbids it.
  JWUI_NOTIFY_TIPALLOWED = 9,
  // Draw the tip: lParam the tip's CDC*.
  JWUI_NOTIFY_DRAWTIP = 10,
  // Sent by a control to its parent while the mouse moves over it; lParam
  // is the control's CWnd*.
  JWUI_NOTIFY_MOUSEHOVER = 12,
};

// Replies to JWUI_NOTIFY_TIPKIND.
#define JWUI_TIP_NONE 0
#define JWUI_TIP_TEXT 1       // one line of text (JWUI_NOTIFY_TIPTEXT)
#define JWUI_TIP_DRAWN 2      // drawn by the control (JWUI_NOTIFY_DRAWTIP)
#define JWUI_TIP_TEXTBLOCK 4  // several lines of text
#define JWUI_TIP_DRAWNSTAY 7  // drawn, and left alone while it is shown

// The message number (registered on first use; the same number for the
// whole run of the window system).
UINT JwUiMessage();
JWUI_NOTIFY JwUiNotification(WPARAM wParam);
UINT JwUiNotifyId(WPARAM wParam);
WPARAM JwUiNotifyParam(UINT id, JWUI_NOTIFY code);
// Sends the notification to the control and returns its reply; 0 for a
// control without a window.
LRESULT JwUiNotify(CWnd* control, UINT id, JWUI_NOTIFY code, LPARAM data);

namespace vx::host {

// The number JwUiMessage() gives, kept up to date for message maps
// (ON_REGISTERED_MESSAGE(vx::host::jwUiMessageNumber, ...)).
extern UINT jwUiMessageNumber;

}  // namespace vx::host
