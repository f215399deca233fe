#include "tip_query.h"

#include "win32/colors.h"

namespace vx::host::detail {

namespace {

int TextWidth(CWnd& control, const CString& text) {
  CClientDC dc(&control);
  CFont* font = control.GetFont();
  CFont* old = font ? dc.SelectObject(font) : nullptr;
  const int width = dc.GetTextExtent(text).cx;
  if (old) dc.SelectObject(old);
  return width;
}

}  // namespace

LRESULT AnswerTipQuery(CWnd& control, JWUI_NOTIFY code, LPARAM data, const CRect& textArea, const CString& text) {
  switch (code) {
    case JWUI_NOTIFY_TIPKIND: {
      const CPoint point(GET_X_LPARAM(data), GET_Y_LPARAM(data));
      if (!textArea.PtInRect(point) || text.IsEmpty()) return JWUI_TIP_NONE;
      return TextWidth(control, text) > textArea.Width() ? JWUI_TIP_TEXT : JWUI_TIP_NONE;
    }
    case JWUI_NOTIFY_TIPTEXT:
      if (!data) return FALSE;
      *reinterpret_cast<CString*>(data) = text;
      return TRUE;
    case JWUI_NOTIFY_TIPRECT:
      if (!data) return FALSE;
      *reinterpret_cast<RECT*>(data) = textArea;
      return TRUE;
    case JWUI_NOTIFY_TIPALLOWED:
      return control.IsWindowEnabled() && control.IsWindowVisible();
    case JWUI_NOTIFY_DRAWTIP: {
      auto* dc = reinterpret_cast<CDC*>(data);
      if (!dc) return FALSE;
      CRect area;
      if (CWnd* tip = dc->GetWindow()) tip->GetClientRect(&area);
      else area = textArea;
      dc->SetBkMode(TRANSPARENT);
      dc->SetTextColor(::GetSysColor(COLOR_INFOTEXT));
      CFont* font = control.GetFont();
      CFont* old = font ? dc->SelectObject(font) : nullptr;
      dc->DrawText(text, &area, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
      if (old) dc->SelectObject(old);
      return TRUE;
    }
    default:
      return 0;
  }
}

void NotifyMouseOver(CWnd& control) {
  CWnd* parent = control.GetParent();
  if (parent)
    JwUiNotify(parent, static_cast<UINT>(control.GetDlgCtrlID()), JWUI_NOTIFY_MOUSEHOVER,
               reinterpret_cast<LPARAM>(&control));
}

}  // namespace vx::host::detail
