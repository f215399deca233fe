#pragma once
// CVxUiCmdToolTipCtrl: the tooltip through which the larger dialogs attach
// long help texts to their controls. It only fixes the look and timing when
// its window is made: the colours of the shared system-colour data, a
// margin of kMargin pixels on every side, and tips after kInitialDelay ms.
#include "host/ui/tool_tip.h"

class CVxUiCmdToolTipCtrl : public CJwToolTipCtrl {
  DECLARE_DYNAMIC(CVxUiCmdToolTipCtrl)

 public:
  static constexpr int kMargin = 5;
  static constexpr int kInitialDelay = 300;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT createStruct);

  DECLARE_MESSAGE_MAP()
};
