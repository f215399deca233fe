#pragma once
// CPropertyEdit: the in-place edit box of a property row. It notes Enter
// (the list then moves on and commits when the box loses the focus) and
// keeps its single value on one line.
#include "host/ui/edit.h"

class CPropertyEdit : public CVxUiEdit {
  DECLARE_DYNAMIC(CPropertyEdit)

 public:
  BOOL PreTranslateMessage(MSG* message) override;
  bool m_bEnterPressed = false;

 protected:
  afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
  DECLARE_MESSAGE_MAP()
};
