/*
 * Paints a property value as text, a colour swatch or both, and hands mouse presses to the parent.
 * SetValueText keeps m_strText, which DrawItem paints, in step with the window text and asks for a
 * repaint.
 */
#include "controls/StringStatic.h"

#include "controls/PropListMetrics.h"
#include "controls/PropListSubItem.h"
#include "host/ui/dpi.h"
#include "host/ui/ui_colors.h"
#include "win32/colors.h"

IMPLEMENT_DYNAMIC(CVxCStringStatic, CStatic)

void CVxCStringStatic::SetValueText(const CString& text) {
  m_strText = text;
  if (m_hWnd) {
    SetWindowText(text);
    Invalidate();
  }
}

BOOL CVxCStringStatic::PreTranslateMessage(MSG* message) {
  // A double click is passed on as a plain press too, so the parent sees the same message for
  // both.
  if (message->hwnd == m_hWnd && (message->message == WM_LBUTTONDOWN || message->message == WM_LBUTTONDBLCLK)) {
    if (CWnd* parent = GetParent()) {
      POINT point{GET_X_LPARAM(message->lParam), GET_Y_LPARAM(message->lParam)};
      // The message holds coordinates relative to this static, while the parent expects them
      // relative to its own client area.
      MapWindowPoints(parent, &point, 1);
      parent->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(point.x, point.y));
    }
    // TRUE ends the handling here, so the static itself never receives the press.
    return TRUE;
  }
  return CStatic::PreTranslateMessage(message);
}

void CVxCStringStatic::DrawItem(LPDRAWITEMSTRUCT drawItem) {
  CDC* dc = CDC::FromHandle(drawItem->hDC);
  CRect rect = drawItem->rcItem;
  COLORREF background = RGB(0xFF, 0xFF, 0xFF);
  COLORREF text = ::GetSysColor(COLOR_WINDOWTEXT);
  const CQnUiColorService* colours = vxUiColorService();
  if (m_bTheme && colours && colours->hasTheme()) {
    background = colours->getColor(CQnUiColorService::kThemeBackground);
    text = colours->getColor(CQnUiColorService::kThemeText);
  }
  dc->FillSolidRect(&rect, background);
  CRect textRect = rect;
  textRect.left += JwUiGetCtrlDPISize(2);
  if (m_nMode != kText) {
    // The swatch is a square two pixels inside the row: a height of 20 gives 16 by 16.
    CRect swatch(rect.left + 2, rect.top + 2, rect.left + 2 + rect.Height() - 4, rect.bottom - 2);
    dc->FillSolidRect(&swatch, m_swatch);
    dc->FrameRect(&swatch, CBrush::FromHandle(::GetSysColorBrush(COLOR_WINDOWTEXT)));
    textRect.left = swatch.right + JwUiGetCtrlDPISize(4);
  }
  // Leaving before the font is selected means there is nothing to restore.
  if (m_nMode == kSwatch) return;
  CFont* old = dc->SelectObject(vx::plotui::PropListNormalFont());
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(text);
  dc->DrawText(ShortenToWidth(dc, m_strText, textRect.Width()), &textRect, DT_SINGLELINE | DT_VCENTER);
  if (old) dc->SelectObject(old);
}
