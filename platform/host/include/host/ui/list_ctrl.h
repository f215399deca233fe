#pragma once
// CJwUiListCtrl: the host's list view. An owner-drawn one (LVS_OWNERDRAWFIXED)
// gets the WM_DRAWITEM its parent receives about it in DrawItem.
#include "mfc/controls_common.h"

class CJwUiListCtrl : public CListCtrl {
  DECLARE_DYNAMIC(CJwUiListCtrl)

 public:
  virtual void DrawItem(LPDRAWITEMSTRUCT) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
