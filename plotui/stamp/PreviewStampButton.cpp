/*
 * Draws a fixed sample text in a white client area at the corner, direction and rotation held in
 * the stamp record. DrawItem measures the sample and passes its size to ReferencePoint, which
 * gives the point where TextOut must start for the rotated text to stay inside the area. The
 * record is only borrowed through SetRecord, so it must outlive its use here; without one nothing
 * is drawn.
 */
#include "stamp/PreviewStampButton.h"

#include <cwchar>

#include "mfc/dc.h"
#include "mfc/gdi_objects.h"
#include "stamp/PlotStampMark.h"
#include "stamp/StampFontFace.h"

namespace {

constexpr wchar_t kSample[] = L"2012-12-21";
constexpr COLORREF kSampleColour = 0xE1E1E1;

}  // namespace

// The result is the corner where the text begins in its own reading direction, so it moves round
// the box as the text turns. Here cx runs along the text and cy across it, even when the text is
// vertical.
bool CVxPlotPreviewStampButton::ReferencePoint(int orientation, int corner, bool upsideDown, int R, int B, int cx,
                                               int cy, POINT& at) {
  // The corner values run from 0 to 3, so past this check the default cases below can only mean
  // BottomRight.
  if (corner < BottomLeft || corner > BottomRight) return false;
  const bool horizontal = orientation == Horizontal;
  if (horizontal) {
    switch (corner) {
      // With B = 80, cx = 60 and cy = 12, upright text starts at (2, 66). Upside down it starts at
      // (62, 80) and runs left, back to x = 2.
      case BottomLeft: at = upsideDown ? POINT{cx + 2, B} : POINT{2, B - cy - 2}; break;
      case TopLeft: at = upsideDown ? POINT{cx + 2, cy} : POINT{2, 0}; break;
      case TopRight: at = upsideDown ? POINT{R - 2, cy} : POINT{R - cx - 2, 0}; break;
      default: at = upsideDown ? POINT{R - 2, B} : POINT{R - cx - 2, B - cy - 2}; break;
    }
  } else {
    switch (corner) {
      // Upright vertical text climbs from the bottom edge; upside down it descends, so it starts
      // cx higher and cy further right.
      case BottomLeft: at = upsideDown ? POINT{cy + 2, B - cx - 2} : POINT{2, B - 2}; break;
      case TopLeft: at = upsideDown ? POINT{cy + 2, 2} : POINT{2, cx}; break;
      case TopRight: at = upsideDown ? POINT{R - 2, 2} : POINT{R - cy - 2, cx}; break;
      default: at = upsideDown ? POINT{R - 2, B - cx - 2} : POINT{R - cy - 2, B - 2}; break;
    }
  }
  return true;
}

void CVxPlotPreviewStampButton::DrawItem(LPDRAWITEMSTRUCT drawItem) {
  if (!m_mark || !drawItem) return;
  CDC* dc = CDC::FromHandle(drawItem->hDC);
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(&client, RGB(255, 255, 255));
  const bool horizontal = m_mark->orientation == Horizontal;
  const bool upside = m_mark->upsideDown != 0;
  // Escapement is in tenths of a degree, counter-clockwise: 900 reads upwards and 2700 downwards.
  const int escapement = horizontal ? (upside ? 1800 : 0) : (upside ? 2700 : 900);
  CFont font;
  // The size is fixed for the picture; only the character set and face come from the record.
  font.CreateFont(12, 6, escapement, horizontal ? 0 : 900, horizontal ? 0 : FW_NORMAL, FALSE, FALSE, FALSE,
                  m_mark->font.lfCharSet, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                  vx::stamp::FaceName(m_mark->font).c_str());
  CFont* old = dc->SelectObject(&font);
  dc->SetTextColor(kSampleColour);
  // GDI measures text as if it were horizontal whatever the escapement, which is the form
  // ReferencePoint expects.
  const CSize size = dc->GetTextExtent(kSample, static_cast<int>(wcslen(kSample)));
  POINT at{};
  if (ReferencePoint(m_mark->orientation, m_mark->corner, upside, client.right, client.bottom, size.cx, size.cy, at))
    dc->TextOut(at.x, at.y, CString(kSample));
  // The font must be out of the DC before it is deleted.
  dc->SelectObject(old);
  font.DeleteObject();
}
