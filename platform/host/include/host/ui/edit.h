#pragma once
// CJwUiEdit and CVxUiEdit: the host's edit box. It acts as a CEdit and, for
// the window that shows tips for it, tells its parent when the mouse is
// over it (JWUI_NOTIFY_MOUSEHOVER) and answers the tip queries: a text wider
// than the client area gets a text tip of the whole text.
#include "mfc/controls_basic.h"

class CJwUiEdit : public CEdit {
  DECLARE_DYNAMIC(CJwUiEdit)

 protected:
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg LRESULT OnJwUiMessage(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()
};

class CVxUiEdit : public CJwUiEdit {
  DECLARE_DYNAMIC(CVxUiEdit)
};
