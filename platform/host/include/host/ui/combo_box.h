#pragma once
// The host's combo boxes. CJwUiComboBox acts as a CComboBox and, like the
// host's edit, reports the mouse to its parent and answers the tip queries
// for its selection field (no tip while the list is dropped down).
// CVxUiComboBox adds a settable height of the selection field;
// CVxUiMRUComboBox (recently used entries) and CVxUiPlotStyleTablesComboBox
// behave as plain ones.
#include "mfc/controls_list.h"

class CJwUiComboBox : public CComboBox {
  DECLARE_DYNAMIC(CJwUiComboBox)

 public:
  // The selection field in client coordinates (without the drop button).
  CRect GetSelectionFieldRect() const;

 protected:
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg LRESULT OnJwUiMessage(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()
};

class CVxUiComboBox : public CJwUiComboBox {
  DECLARE_DYNAMIC(CVxUiComboBox)

 public:
  // CB_SETITEMHEIGHT of the selection field (index -1); CB_ERR on failure.
  int SetSelectionFieldHeight(int height) { return SetItemHeight(-1, static_cast<UINT>(height)); }
  int GetSelectionFieldHeight() const { return GetItemHeight(-1); }
};

class CVxUiMRUComboBox : public CVxUiComboBox {
  DECLARE_DYNAMIC(CVxUiMRUComboBox)
};

// The combo of plot style tables; its entries are the caller's.
class CVxUiPlotStyleTablesComboBox : public CVxUiComboBox {
  DECLARE_DYNAMIC(CVxUiPlotStyleTablesComboBox)
};
