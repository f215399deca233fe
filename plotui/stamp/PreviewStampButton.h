#pragma once
// The plot stamp dialog's picture of where on a page the stamp sits: a
// sample date drawn in light grey at the corner, turned as the stamp is.
#include "mfc/controls_basic.h"

class VxPlotStampMark;

class CVxPlotPreviewStampButton : public CButton {
 public:
  ~CVxPlotPreviewStampButton() override { m_mark = nullptr; }
  void SetRecord(const VxPlotStampMark* mark) { m_mark = mark; }
  void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

  // Where the sample text of size (cx, cy) starts in a client area with
  // right edge R and bottom edge B; false for a corner that is none.
  static bool ReferencePoint(int orientation, int corner, bool upsideDown, int R, int B, int cx, int cy, POINT& at);

 private:
  const VxPlotStampMark* m_mark = nullptr;
};
