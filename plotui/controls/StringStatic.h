#pragma once
// CVxCStringStatic: the owner-drawn static that shows a property value
// while its row is not being edited: text, a colour swatch, or both. A
// click on it goes to the parent (the list) as a click at that point, so
// that it selects the row.
#include "mfc/controls_basic.h"

class CVxCStringStatic : public CStatic {
  DECLARE_DYNAMIC(CVxCStringStatic)

 public:
  enum Mode { kText = 0, kSwatch = 1, kSwatchAndText = 2 };

  void SetValueText(const CString& text);
  BOOL PreTranslateMessage(MSG* message) override;
  void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

  CString m_strText;
  COLORREF m_background = RGB(0xFF, 0xFF, 0xFF);
  COLORREF m_swatch = 0;
  int m_nMode = kText;
  bool m_bTheme = false;
};
