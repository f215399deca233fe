/*
 * Maps the top row of a CPropListBox to the pixel position of a thumb, and mouse input back to a
 * top row. Recompute derives thumb height, pixels per row and last top row; scrolling, dragging
 * and painting use these stored values, so it has to run again after the rows or their heights
 * change. A thumb height of 0 is the shared sign for no thumb: clicks then do not scroll and Draw
 * paints nothing.
 */
#include "controls/PropertiesScrollBar.h"

#include <algorithm>

#include "controls/PropListBox.h"
#include "host/ui/dpi.h"
#include "host/ui/global_data.h"
#include "host/ui/ui_colors.h"
#include "win32/input.h"

IMPLEMENT_DYNAMIC(CVxPropertiesScrollBar, CStatic)

BEGIN_MESSAGE_MAP(CVxPropertiesScrollBar, CStatic)
  ON_WM_SIZE()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEHOVER()
  ON_WM_MOUSELEAVE()
  ON_WM_ERASEBKGND()
  ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {
constexpr int kMinThumb = 10;
// A bar shorter than this gets no thumb where the computed thumb would fall below kMinThumb.
constexpr int kMinBarForThumb = 51;
}  // namespace

void CVxPropertiesScrollBar::Reset() {
  m_nThumbHeight = 0;
  m_nThumbTop = 0;
  m_dPixelsPerRow = 1.0;
  m_nLastTopRow = 0;
  m_bDragging = false;
  if (m_pList && m_pList->m_hWnd) m_pList->SetTopIndex(0);
}

// Rows may differ in height, so the rows that fit are counted from the top by adding heights.
// Example: a bar of 90 and twelve rows of 20 give 4 fitting rows, last top row 8 and total 240.
// The thumb is 90 * 90 / 240 = 33 pixels, leaving 57 / 8 = 7.125 pixels per row. At top row 8 the
// thumb starts at 57 and ends exactly at 90.
void CVxPropertiesScrollBar::Recompute() {
  if (!m_pList || !m_pList->m_hWnd || !m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  const int barHeight = client.Height();
  const int rows = m_pList->GetCount();
  long long total = 0;
  int fitting = 0;
  bool filled = false;
  for (int i = 0; i < rows; ++i) {
    total += m_pList->GetItemHeight(i);
    if (!filled && total < barHeight) {
      ++fitting;
    } else {
      filled = true;
    }
  }
  m_nLastTopRow = rows - fitting;
  // Nothing to scroll: no rows, no height, or every row fits.
  if (total <= 0 || barHeight <= 0 || m_nLastTopRow <= 0) {
    m_nThumbHeight = 0;
    m_nThumbTop = 0;
    m_dPixelsPerRow = 1.0;
    m_nLastTopRow = std::max(m_nLastTopRow, 0);
    return;
  }
  // The product is formed as long long so that a tall bar cannot overflow int.
  int thumb = static_cast<int>(static_cast<long long>(barHeight) * barHeight / total);
  if (thumb < kMinThumb) {
    if (barHeight < kMinBarForThumb) {
      m_nThumbHeight = 0;
      m_dPixelsPerRow = 1.0;
      return;
    }
    thumb = kMinThumb;
  }
  m_dPixelsPerRow = static_cast<double>(barHeight - thumb) / m_nLastTopRow;
  m_nThumbHeight = barHeight - static_cast<int>(m_dPixelsPerRow * m_nLastTopRow);
  int top = m_pList->GetTopIndex();
  // After rows are removed or the bar grows, the old top row can lie past the last one and is
  // pulled back.
  if (top > m_nLastTopRow) {
    top = m_nLastTopRow;
    m_pList->SetTopIndex(top);
  }
  m_nThumbTop = static_cast<int>(top * m_dPixelsPerRow);
}

void CVxPropertiesScrollBar::PlaceThumb() {
  m_nThumbTop = static_cast<int>(m_pList->GetTopIndex() * m_dPixelsPerRow);
}

void CVxPropertiesScrollBar::ScrollTo(int topRow) {
  if (!m_pList) return;
  topRow = std::clamp(topRow, 0, std::max(m_nLastTopRow, 0));
  m_pList->SetTopIndex(topRow);
  PlaceThumb();
}

void CVxPropertiesScrollBar::TrackMouse(DWORD flags) {
  TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), flags, m_hWnd, HOVER_DEFAULT};
  ::TrackMouseEvent(&track);
}

void CVxPropertiesScrollBar::OnSize(UINT type, int cx, int cy) {
  CStatic::OnSize(type, cx, cy);
  Recompute();
}

// While dragging, the thumb follows the pointer by pixel differences and the top row is derived
// from it. Keeping the pixel position lets slow moves add up: at 7.125 pixels per row, three moves
// of 3 pixels from the top reach 9 and so row 1, though no single move spans a row.
void CVxPropertiesScrollBar::OnMouseMove(UINT flags, CPoint point) {
  if (m_bDragging && m_pList) {
    CRect client;
    GetClientRect(&client);
    const int before = m_pList->GetTopIndex();
    const int thumbTop = m_nThumbTop + (point.y - m_nLastY);
    if (thumbTop < client.top) {
      m_pList->SetTopIndex(0);
      m_nThumbTop = 0;
    } else if (thumbTop + m_nThumbHeight > client.bottom) {
      m_pList->SetTopIndex(m_nLastTopRow);
      m_nThumbTop = client.bottom - m_nThumbHeight;
    } else {
      m_nThumbTop = thumbTop;
      m_pList->SetTopIndex(static_cast<int>(thumbTop / m_dPixelsPerRow));
    }
    // The list is repainted only when the top row really changed; the bar is repainted on each
    // drag move.
    if (m_pList->GetTopIndex() != before) m_pList->Invalidate();
    Invalidate();
  } else {
    // Hover and leave tracking ends once the message has been delivered, so it is requested again
    // on moves.
    TrackMouse(TME_HOVER | TME_LEAVE);
  }
  m_nLastY = point.y;
  CStatic::OnMouseMove(flags, point);
}

void CVxPropertiesScrollBar::OnLButtonDown(UINT, CPoint point) {
  // Capture keeps the moves and the button release coming when the pointer leaves the thin bar
  // during a drag.
  SetCapture();
  m_nLastY = point.y;
  if (m_nThumbHeight <= 0 || !m_pList) return;
  if (point.y >= m_nThumbTop && point.y < m_nThumbTop + m_nThumbHeight) {
    m_bDragging = true;
    return;
  }
  // A click beside the thumb scrolls so that the thumb's middle lands near the pointer. With the
  // thumb at 0, height 33 and 7.125 pixels per row, a click at 60 gives (60 - 16) / 7.125, cut to
  // 6 rows.
  const int step = static_cast<int>((point.y - m_nThumbHeight / 2 - m_nThumbTop) / m_dPixelsPerRow);
  ScrollTo(m_pList->GetTopIndex() + step);
  m_pList->Invalidate();
  Invalidate();
}

void CVxPropertiesScrollBar::OnLButtonUp(UINT, CPoint) {
  ::ReleaseCapture();
  m_bDragging = false;
  if (m_pList) {
    if (m_pList->GetTopIndex() > m_nLastTopRow) m_pList->SetTopIndex(m_nLastTopRow);
    // Snaps the thumb from its free drag position to the pixel position of the current top row.
    PlaceThumb();
  }
  TrackMouse(TME_HOVER | TME_LEAVE);
  Invalidate();
}

void CVxPropertiesScrollBar::OnMouseHover(UINT, CPoint) {
  m_nLook = kHot;
  Invalidate();
}

void CVxPropertiesScrollBar::OnMouseLeave() {
  m_nLook = kNormal;
  Invalidate();
}

// Erasing is suppressed because OnPaint fills the whole client area in a memory bitmap and copies
// it in one step, which avoids flicker.
BOOL CVxPropertiesScrollBar::OnEraseBkgnd(CDC*) { return TRUE; }

void CVxPropertiesScrollBar::OnPaint() {
  CPaintDC paint(this);
  CRect client;
  GetClientRect(&client);
  CDC memory;
  memory.CreateCompatibleDC(&paint);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&paint, std::max(client.Width(), 1), std::max(client.Height(), 1));
  CBitmap* old = memory.SelectObject(&bitmap);
  memory.FillSolidRect(&client, GetGlobalData()->clrBtnFace);
  Draw(memory, client);
  paint.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
  // The bitmap is destroyed before the memory DC, being declared later, so it must be selected out
  // first.
  memory.SelectObject(old);
}

void CVxPropertiesScrollBar::DrawItem(LPDRAWITEMSTRUCT drawItem) {
  CRect client;
  GetClientRect(&client);
  Draw(*CDC::FromHandle(drawItem->hDC), client);
}

void CVxPropertiesScrollBar::Draw(CDC& dc, const CRect& client) {
  if (m_nThumbHeight <= 0) return;
  const COLORREF frameColour = GetGlobalData()->clrBtnShadow;
  CBrush frame;
  frame.CreateSolidBrush(frameColour);
  const CRect thumb(client.left, m_nThumbTop, client.right, m_nThumbTop + m_nThumbHeight);
  if (m_nLook == kHot) {
    dc.FrameRect(&client, &frame);
    dc.FillSolidRect(&thumb, frameColour);
    dc.FrameRect(&thumb, &GetGlobalData()->brBtnFace);
    CPen grip;
    grip.CreatePen(PS_SOLID, 1, GetGlobalData()->clrBtnFace);
    CPen* oldPen = dc.SelectObject(&grip);
    const int x = thumb.CenterPoint().x;
    const int inset = JwUiGetCtrlDPISize(4);
    dc.MoveTo(x, thumb.top + inset);
    dc.LineTo(x, thumb.bottom - inset);
    dc.SelectObject(oldPen);
    return;
  }
  const CQnUiColorService* colours = vxUiColorService();
  const COLORREF fill = colours ? colours->getColor(CQnUiColorService::kThumbColor) : GetGlobalData()->clrBtnShadow;
  dc.FillSolidRect(&thumb, fill);
  dc.FrameRect(&thumb, &frame);
  dc.FrameRect(&client, &frame);
}
