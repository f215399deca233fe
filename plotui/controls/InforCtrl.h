#pragma once
// CVxInforCtrl: a small owner-painted panel: a title on a coloured band
// across the top and, below it inside a thin frame, a one-line heading and a
// word-wrapped description. A click on the right end of the band (a strip
// as high as the band and twice as wide) collapses or expands the part
// below the band; the window keeps its size.
//
// The user sets the three texts and creates the window with CWnd::Create
// (class AfxRegisterWndClass(0), no name, WS_CHILD, the dialog as parent).
#include "mfc/wnd.h"

class CVxInforCtrl : public CWnd {
  DECLARE_DYNAMIC(CVxInforCtrl)

 public:
  // Sizes at 96 dpi.
  static constexpr int kBandHeight = 20;
  static constexpr int kTitleIndent = 4;
  static constexpr int kHeadingIndent = 8;
  static constexpr int kDescriptionIndent = 4;
  static constexpr int kSpacing = 5;
  static constexpr int kHeadingHeight = 18;
  static constexpr int kBoldWeight = 560;

  CVxInforCtrl();
  ~CVxInforCtrl() override;
  CVxInforCtrl(const CVxInforCtrl&) = delete;
  CVxInforCtrl& operator=(const CVxInforCtrl&) = delete;

  CString m_strTitle;
  CString m_strHeading;
  CString m_strDescription;

  BOOL IsExpanded() const { return m_bExpanded != 0; }
  // The band height of the last paint (0 before the first).
  int GetBandHeight() const { return m_nBandHeight; }

 protected:
  afx_msg void OnPaint();
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  void Draw(CDC& dc);

  int m_bExpanded = 1;
  int m_nBandHeight = 0;
  CFont* m_pDescriptionFont = nullptr;
  CFont* m_pTitleFont = nullptr;
  CFont* m_pHeadingFont = nullptr;

  DECLARE_MESSAGE_MAP()
};
