#pragma once
// CVxPropertiesScrollBar: the thin owner-drawn scroll bar a CPropListBox
// places beside itself (a child of the list's parent, id 1003). It scrolls
// the list by its top row and draws a thumb whose height follows the share
// of the rows that fit.
#include "mfc/controls_basic.h"

class CPropListBox;

class CVxPropertiesScrollBar : public CStatic {
  DECLARE_DYNAMIC(CVxPropertiesScrollBar)

 public:
  static constexpr UINT kControlId = 1003;
  enum Look { kNormal = 0, kHot = 2 };

  // Thumb height and position, pixels per row and the last top row, from
  // the list's rows and the bar's height. No rows, no height or no hidden
  // rows give no thumb.
  void Recompute();
  // Sets the list's top row (clamped to 0 and the last top row) and moves
  // the thumb to it.
  void ScrollTo(int topRow);
  // No thumb, top row 0.
  void Reset();
  void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

  bool m_bDragging = false;
  int m_nLastY = 0;
  int m_nThumbTop = 0;
  int m_nThumbHeight = 0;
  double m_dPixelsPerRow = 1.0;
  int m_nLastTopRow = 0;
  CPropListBox* m_pList = nullptr;
  int m_nLook = kNormal;

 protected:
  void TrackMouse(DWORD flags);
  void PlaceThumb();
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnMouseHover(UINT flags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg BOOL OnEraseBkgnd(CDC* dc);
  afx_msg void OnPaint();
  void Draw(CDC& dc, const CRect& client);

  DECLARE_MESSAGE_MAP()
};
