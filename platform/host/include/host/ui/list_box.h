#pragma once
// CJwUiListBox: the host's list box. The dialog library's notification
// message reaching it (from its in-place controls, say) is split into code
// and id and handed to the virtual DoJwUiMessage, whose reply is the
// message's; the base answers 0 to every code.
#include "host/ui/notify.h"
#include "mfc/controls_list.h"

class CJwUiListBox : public CListBox {
  DECLARE_DYNAMIC(CJwUiListBox)

 public:
  virtual LRESULT DoJwUiMessage(JWUI_NOTIFY code, UINT id, LPARAM lParam);

 protected:
  afx_msg LRESULT OnJwUiMessage(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()
};
