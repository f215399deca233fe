/*
 * Swaps the bitmap before the base class handles a press or release, as long as m_bSwap is set.
 */
#include "controls/PropertyButton.h"

IMPLEMENT_DYNAMIC(CVxPropertyButton, CButtonST)

BEGIN_MESSAGE_MAP(CVxPropertyButton, CButtonST)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

void CVxPropertyButton::ShowImage(int imageId) {
  // A negative id keeps the current bitmap but still repaints.
  if (imageId >= 0) SetBitmaps(static_cast<UINT>(imageId));
  MarkForRepaint();
  if (m_hWnd) Invalidate();
}

void CVxPropertyButton::OnLButtonDown(UINT flags, CPoint point) {
  if (m_bSwap) ShowImage(m_nPressedImage);
  CButtonST::OnLButtonDown(flags, point);
}

void CVxPropertyButton::OnLButtonUp(UINT flags, CPoint point) {
  if (m_bSwap) ShowImage(m_nReleasedImage);
  CButtonST::OnLButtonUp(flags, point);
}

// Default() hands the message to the window procedure, bypassing CButtonST's own handler.
void CVxPropertyButton::OnMouseMove(UINT, CPoint) { Default(); }
