/*
 * Sets colours, margin and delay once, by messages to the tooltip window, which is why this waits
 * until the base class has created it.
 */
#include "controls/UiCmdToolTipCtrl.h"

#include "host/ui/global_data.h"

IMPLEMENT_DYNAMIC(CVxUiCmdToolTipCtrl, CJwToolTipCtrl)

BEGIN_MESSAGE_MAP(CVxUiCmdToolTipCtrl, CJwToolTipCtrl)
  ON_WM_CREATE()
END_MESSAGE_MAP()

int CVxUiCmdToolTipCtrl::OnCreate(LPCREATESTRUCT createStruct) {
  // Returning -1 makes the window creation fail, so no settings are sent.
  if (CJwToolTipCtrl::OnCreate(createStruct) == -1) return -1;
  const AFX_GLOBAL_DATA* colours = GetGlobalData();
  SendMessage(TTM_SETTIPBKCOLOR, colours->clrBtnFace);
  SendMessage(TTM_SETTIPTEXTCOLOR, colours->clrBtnText);
  RECT margin{kMargin, kMargin, kMargin, kMargin};
  SendMessage(TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(&margin));
  SendMessage(TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(kInitialDelay, 0));
  return 0;
}
