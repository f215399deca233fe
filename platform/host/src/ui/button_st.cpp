#include "host/ui/button_st.h"

#include "host/ui/bc_menu.h"
#include "win32/colors.h"

IMPLEMENT_DYNAMIC(CButtonST, CButton)

BEGIN_MESSAGE_MAP(CButtonST, CButton)
  ON_CONTROL_REFLECT_EX(BN_CLICKED, &CButtonST::OnClicked)
END_MESSAGE_MAP()

namespace {

constexpr int kGap = 4;  // between the bitmap and the text

}  // namespace

CButtonST::~CButtonST() { delete m_pMenu; }

void CButtonST::PreSubclassWindow() {
  CButton::PreSubclassWindow();
  ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

DWORD CButtonST::SetBitmaps(UINT bitmapId, COLORREF transparent) {
  CBitmap loaded;
  if (!loaded.LoadBitmap(bitmapId)) return BTNST_INVALIDRESOURCE;
  const DWORD result = SetBitmaps(static_cast<HBITMAP>(loaded.Detach()), transparent);
  m_nBitmapId = bitmapId;
  return result;
}

DWORD CButtonST::SetBitmaps(HBITMAP bitmap, COLORREF transparent) {
  if (!bitmap) return BTNST_INVALIDRESOURCE;
  m_bitmap.DeleteObject();
  m_bitmap.Attach(bitmap);
  m_nBitmapId = 0;
  m_transparent = transparent;
  MarkForRepaint();
  if (m_hWnd) Invalidate();
  return BTNST_OK;
}

void CButtonST::SetFlat(BOOL flat, BOOL repaint) {
  m_bFlat = flat;
  MarkForRepaint();
  if (repaint && m_hWnd) Invalidate();
}

BOOL CButtonST::SetMenu(UINT menuId, CWnd* owner) {
  delete m_pMenu;
  m_pMenu = nullptr;
  m_menuOwner = nullptr;
  if (menuId == 0) return TRUE;
  auto* menu = new BCMenu;
  if (!menu->LoadMenu(menuId) || !menu->GetSubMenu(0)) {
    delete menu;
    return FALSE;
  }
  m_pMenu = menu;
  m_menuOwner = owner ? owner->GetSafeHwnd() : nullptr;
  return TRUE;
}

BOOL CButtonST::OnClicked() {
  if (!m_pMenu) return FALSE;  // the parent gets the click
  CRect rect;
  GetWindowRect(&rect);
  CWnd* owner = CWnd::FromHandle(m_menuOwner ? m_menuOwner : ::GetParent(m_hWnd));
  m_pMenu->GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN, rect.left, rect.bottom, owner);
  return TRUE;
}

void CButtonST::DrawFace(CDC& dc, const CRect& rect, UINT state) {
  const bool pressed = (state & ODS_SELECTED) != 0;
  const bool disabled = (state & ODS_DISABLED) != 0;
  dc.FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
  CRect edge = rect;
  if (pressed) dc.DrawEdge(&edge, EDGE_SUNKEN, BF_RECT);
  else if (!m_bFlat) dc.DrawEdge(&edge, EDGE_RAISED, BF_RECT);

  const int shift = pressed ? 1 : 0;
  const CString text = GetWindowText();
  BITMAP info{};
  const bool hasBitmap = m_bitmap.m_hObject && m_bitmap.GetObject(sizeof(info), &info);
  int textLeft = rect.left;
  if (hasBitmap) {
    const int x = text.IsEmpty() ? rect.left + (rect.Width() - info.bmWidth) / 2 : rect.left + kGap;
    const int y = rect.top + (rect.Height() - info.bmHeight) / 2;
    CDC source;
    source.CreateCompatibleDC(&dc);
    CBitmap* old = source.SelectObject(&m_bitmap);
    dc.TransparentBlt(x + shift, y + shift, info.bmWidth, info.bmHeight, &source, 0, 0, info.bmWidth, info.bmHeight,
                      m_transparent);
    source.SelectObject(old);
    textLeft = x + info.bmWidth + kGap;
  }
  if (!text.IsEmpty()) {
    CRect area(textLeft + shift, rect.top + shift, rect.right + shift, rect.bottom + shift);
    CFont* font = GetFont();
    CFont* oldFont = font ? dc.SelectObject(font) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    dc.DrawText(text, &area, DT_SINGLELINE | DT_VCENTER | (hasBitmap ? DT_LEFT : DT_CENTER));
    if (oldFont) dc.SelectObject(oldFont);
  }
}

void CButtonST::DrawItem(LPDRAWITEMSTRUCT drawItem) {
  if (!drawItem) return;
  CDC* dc = CDC::FromHandle(drawItem->hDC);
  const CRect rect(drawItem->rcItem);
  const bool focusOnly = drawItem->itemAction == ODA_FOCUS;
  if (!focusOnly || m_bRepaint) {
    DrawFace(*dc, rect, drawItem->itemState);
    m_bRepaint = false;
    if (!(drawItem->itemState & ODS_FOCUS)) return;
  }
  CRect focus = rect;
  focus.DeflateRect(3, 3);
  dc->DrawFocusRect(&focus);
}
