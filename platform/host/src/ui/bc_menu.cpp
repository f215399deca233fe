#include "host/ui/bc_menu.h"

#include "host/ui/dpi.h"
#include "win32/colors.h"

IMPLEMENT_DYNAMIC(BCMenu, CMenu)

namespace {

constexpr int kTextIndent = 20;  // room for a check mark, at 96 dpi
constexpr int kItemPadding = 6;

}  // namespace

BCMenu::~BCMenu() = default;

BOOL BCMenu::AppendODMenu(LPCWSTR text, UINT flags, UINT_PTR id) {
  if (!m_hMenu) return FALSE;
  auto stored = std::make_unique<CString>(text ? text : L"");
  const LPCWSTR data = reinterpret_cast<LPCWSTR>(stored.get());
  if (!AppendMenu((flags & ~MF_STRING) | MF_OWNERDRAW, id, data)) return FALSE;
  m_texts[id] = std::move(stored);
  return TRUE;
}

const CString* BCMenu::GetODText(UINT_PTR id) const {
  const auto found = m_texts.find(id);
  return found == m_texts.end() ? nullptr : found->second.get();
}

void BCMenu::MeasureItem(LPMEASUREITEMSTRUCT measureItem) {
  if (!measureItem || measureItem->CtlType != ODT_MENU) return;
  const CString* text = GetODText(measureItem->itemID);
  CDC* screen = CDC::FromHandle(::GetDC(nullptr));
  CGdiObject* old = screen->SelectStockObject(DEFAULT_GUI_FONT);
  const CSize extent = screen->GetTextExtent(text ? *text : CString());
  screen->SelectObject(old);
  ::ReleaseDC(nullptr, screen->m_hDC);
  measureItem->itemWidth = static_cast<UINT>(extent.cx + JwUiGetCtrlDPISize(kTextIndent + kItemPadding));
  measureItem->itemHeight = static_cast<UINT>(extent.cy + JwUiGetCtrlDPISize(kItemPadding));
}

void BCMenu::DrawItem(LPDRAWITEMSTRUCT drawItem) {
  if (!drawItem || drawItem->CtlType != ODT_MENU) return;
  CDC* dc = CDC::FromHandle(drawItem->hDC);
  CRect rect(drawItem->rcItem);
  const bool selected = (drawItem->itemState & ODS_SELECTED) != 0;
  const bool grayed = (drawItem->itemState & (ODS_GRAYED | ODS_DISABLED)) != 0;
  dc->FillSolidRect(&rect, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
  const CString* text = GetODText(drawItem->itemID);
  if (!text) return;
  CGdiObject* old = dc->SelectStockObject(DEFAULT_GUI_FONT);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(::GetSysColor(grayed ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
  rect.left += JwUiGetCtrlDPISize(kTextIndent);
  dc->DrawText(*text, &rect, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  dc->SelectObject(old);
}
