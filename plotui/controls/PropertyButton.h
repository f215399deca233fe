#pragma once
// CVxPropertyButton: a bitmap button of a property editor. While swapping
// is on it shows its pressed image while the button is down and its
// released image when it comes up; it has no hover effect.
#include "host/ui/button_st.h"

class CVxPropertyButton : public CButtonST {
  DECLARE_DYNAMIC(CVxPropertyButton)

 public:
  void ShowImage(int imageId);

  int m_nPressedImage = -1;
  int m_nReleasedImage = 0;
  int m_nAlternateImage = -1;
  int m_bSwap = 1;

 protected:
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()
};
