#pragma once
// CJwUiTextTip: the host's tip window for controls whose content does not
// fit them. A popup owned by the window given at creation, shown without
// taking the activation. In text mode it paints its text on the tip colours;
// otherwise the attached control draws it (JWUI_NOTIFY_DRAWTIP with the
// tip's CDC*). While shown it checks the cursor every kCheckInterval ms and
// hides once the cursor is over neither the attached control nor the tip;
// a click on it hides it too.
#include "mfc/wnd.h"

class CJwUiTextTip : public CWnd {
  DECLARE_DYNAMIC(CJwUiTextTip)

 public:
  static constexpr UINT kCheckInterval = 100;

  CJwUiTextTip() = default;
  ~CJwUiTextTip() override;

  BOOL Create(CWnd* parent);
  void Show();
  void Hide();
  BOOL IsVisible() const { return m_hWnd && IsWindowVisible(); }
  void UseText(BOOL useText) { m_bUseText = useText != FALSE; }
  BOOL IsTextMode() const { return m_bUseText; }
  void SetText(LPCWSTR text);
  const CString& GetText() const { return m_strText; }
  void AttachControl(CWnd* control);
  HWND GetAttachedControl() const { return m_attached; }
  void MoveToScreenRect(const RECT& rect);
  // A DC of the tip window for a drawn tip; give it back with ReleaseTipDC.
  CDC* GetTipDC() { return GetDC(); }
  void ReleaseTipDC(CDC* dc) { ReleaseDC(dc); }

 protected:
  afx_msg void OnPaint();
  afx_msg void OnTimer(UINT_PTR id);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  // Draws the tip into a DC (what WM_PAINT shows).
  void DrawTip(CDC& dc);

  CString m_strText;
  HWND m_attached = nullptr;
  bool m_bUseText = true;

  DECLARE_MESSAGE_MAP()
};
