#pragma once
// The stamp dialogs' tooltips see the mouse moves and clicks.
#include "mfc/controls_bar.h"

inline void RelayMouseToTips(CToolTipCtrl& tips, MSG* message) {
  if (tips.GetSafeHwnd() && (message->message == WM_MOUSEMOVE || message->message == WM_LBUTTONDOWN ||
                             message->message == WM_RBUTTONDOWN))
    tips.RelayEvent(message);
}
