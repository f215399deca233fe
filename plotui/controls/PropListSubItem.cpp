/*
 * Turns model values into text and paints one property row. DrawRow computes the row, label and
 * value rectangles and paints the grid or highlight and the label; DrawValue then paints inside
 * m_rcValue, so it depends on an earlier DrawRow. Both cut long text with ShortenToWidth, which
 * measures with the font selected in the DC at that moment.
 */
#include "controls/PropListSubItem.h"

#include <algorithm>

#include "controls/PropListMetrics.h"
#include "host/conversions.h"
#include "host/ui/dpi.h"
#include "publish/PublishOptionModel.h"
#include "sdk/GiVariant.h"
#include "win32/colors.h"

bool FormatPropertyValue(const OdGiVariant* value, CString& text) {
  if (!value) return false;
  switch (value->type()) {
    case OdGiVariant::kString:
      text.Format(L"%s", value->getString().c_str());
      return true;
    case OdGiVariant::kInt:
      text.Format(L"%d", value->getInt());
      return true;
    case OdGiVariant::kDouble: {
      wchar_t buffer[120] = {};
      // The conversion goes to a local buffer, so a failure returns before the caller's text is
      // touched.
      if (vxdbRToS(value->getDouble(), -1, -1, buffer) != VXRT_NORM) return false;
      text.Format(L"%s", buffer);
      return true;
    }
    default:
      return false;
  }
}

CString ShortenToWidth(CDC* dc, const CString& text, int width) {
  if (text.IsEmpty() || dc->GetTextExtent(text).cx <= width) return text;
  const CString dots = L"...";
  int length = text.GetLength();
  while (length > 0) {
    // One character is dropped before each try, so an eight-character text is first tried as seven
    // characters plus the dots.
    --length;
    CString candidate = text.Left(length) + dots;
    if (dc->GetTextExtent(candidate).cx <= width) return candidate;
  }
  return dots;
}

bool CPropListSubItem::OnCommand(int) { return false; }

bool CPropListSubItem::OwnsControl(int id) const {
  return std::find(m_controlIds.begin(), m_controlIds.end(), id) != m_controlIds.end();
}

// A null row only clears the binding; label and value text stay. A value that cannot be formatted
// also leaves the former m_strValue in place.
void CPropListSubItem::Bind(PublishOptionModel* row) {
  m_pModel = row;
  if (!row) return;
  m_strLabel.Format(L"%s", row->NameAt(m_nRowIndex).c_str());
  FormatPropertyValue(row->CurrentAt(m_nRowIndex), m_strValue);
}

void CPropListSubItem::DrawValue(CDC* dc) {
  const int margin = JwUiGetCtrlDPISize(2);
  CRect text = m_rcValue;
  text.left += margin;
  const CString shown = ShortenToWidth(dc, m_strValue, m_rcValue.Width() - 2 * margin);
  dc->DrawText(shown, &text, DT_SINGLELINE | DT_VCENTER);
}

void CPropListSubItem::DrawRow(CDC* dc, const RECT& rect) {
  const PropListMetrics& sizes = PropListSizes();
  const int w = sizes.labelWidth;
  // The row is shifted up one pixel. With rect.top 100 and rowHeight 21 it spans 99 to 120, and
  // its bottom line is drawn at y 119.
  m_rcRow = CRect(rect.left + sizes.rowIndent, rect.top - 1, rect.right, rect.top - 1 + sizes.rowHeight);
  m_rcLabel = m_rcRow;
  m_rcLabel.right = m_rcLabel.left + w;
  m_rcValue = m_rcRow;
  m_rcValue.left += w;

  CPen pen;
  pen.CreatePen(PS_SOLID, 1, m_lineColor);
  CPen* oldPen = nullptr;
  if (m_bSelected) {
    dc->SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
    dc->SetBkColor(::GetSysColor(COLOR_HIGHLIGHT));
    dc->FillSolidRect(&m_rcLabel, ::GetSysColor(COLOR_HIGHLIGHT));
    dc->FrameRect(&m_rcRow, CBrush::FromHandle(::GetSysColorBrush(COLOR_HIGHLIGHT)));
  } else {
    dc->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    dc->SetBkColor(::GetSysColor(COLOR_WINDOW));
    oldPen = dc->SelectObject(&pen);
    dc->MoveTo(m_rcRow.left, m_rcRow.top);
    dc->LineTo(m_rcRow.left, m_rcRow.bottom - 1);
    dc->LineTo(m_rcRow.right - 1, m_rcRow.bottom - 1);
    dc->LineTo(m_rcRow.right - 1, m_rcRow.top - 1);
    dc->MoveTo(m_rcRow.right - 2, m_rcRow.top);
    dc->LineTo(m_rcRow.right - 2, m_rcRow.bottom - 1);
  }
  dc->MoveTo(m_rcRow.left + w, m_rcRow.top);
  dc->LineTo(m_rcRow.left + w, m_rcRow.bottom);
  // The local pen must leave the DC before it is destroyed at the end of the method. In the
  // selected case no pen was selected, so the divider used the DC's own.
  if (oldPen) dc->SelectObject(oldPen);

  // The font is selected before the label is shortened, so measuring and drawing use the same
  // character widths.
  CFont* oldFont = dc->SelectObject(vx::plotui::PropListNormalFont());
  const int margin = JwUiGetCtrlDPISize(4);
  CRect label = m_rcLabel;
  label.left += margin;
  dc->DrawText(ShortenToWidth(dc, m_strLabel, m_rcLabel.Width() - 2 * margin), &label, DT_SINGLELINE | DT_VCENTER);
  if (oldFont) dc->SelectObject(oldFont);
}
