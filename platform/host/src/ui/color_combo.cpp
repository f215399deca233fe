#include "host/ui/color_combo.h"

#include "mfc/dc.h"
#include "win32/colors.h"

IMPLEMENT_DYNAMIC(CVxUiTrueColorComboBoxForPagesetup, CVxUiComboBox)

namespace {

constexpr int kSwatchWidth = 24;
constexpr int kItemHeight = 16;

CString ColorName(const OdCmColor& color) {
  static const wchar_t* const named[8] = {L"", L"红", L"黄", L"绿", L"青", L"蓝", L"洋红", L"白"};
  CString name;
  if (color.isByColor()) name.Format(L"%d,%d,%d", color.red(), color.green(), color.blue());
  else if (color.colorIndex() >= 1 && color.colorIndex() <= 7) name = named[color.colorIndex()];
  else name.Format(L"颜色 %d", static_cast<int>(color.colorIndex()));
  return name;
}

}  // namespace

CVxUiTrueColorComboBoxForPagesetup::~CVxUiTrueColorComboBoxForPagesetup() = default;

BOOL CVxUiTrueColorComboBoxForPagesetup::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  style = (style & ~(0x3 | CBS_OWNERDRAWVARIABLE | CBS_SORT)) | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
  return CVxUiComboBox::Create(style, rect, parent, id);
}

void CVxUiTrueColorComboBoxForPagesetup::PreSubclassWindow() {
  CVxUiComboBox::PreSubclassWindow();
  FillColors();
}

void CVxUiTrueColorComboBoxForPagesetup::FillColors() {
  if (GetCount() > 0) return;
  m_colors.clear();
  for (int index = 1; index <= 255; ++index) {
    auto color = std::make_unique<OdCmColor>();
    color->setColorIndex(static_cast<std::int16_t>(index));
    const int item = AddString(ColorName(*color));
    SetItemDataPtr(item, color.get());
    m_colors.push_back(std::move(color));
  }
}

int CVxUiTrueColorComboBoxForPagesetup::FindItemByColor(const OdCmColor& color) const {
  const int count = GetCount();
  for (int item = 0; item < count; ++item) {
    const auto* held = static_cast<const OdCmColor*>(GetItemDataPtr(item));
    if (held && *held == color) return item;
  }
  return -1;
}

int CVxUiTrueColorComboBoxForPagesetup::RecentCount() const {
  int recent = 0;
  for (const auto& color : m_colors) recent += color->isByColor() ? 1 : 0;
  return recent;
}

int CVxUiTrueColorComboBoxForPagesetup::AddColorToMRU(const OdCmColor& color) {
  int item = FindItemByColor(color);
  if (item < 0) {
    // The recent colours follow the last palette item.
    const OdCmColor* lastPalette = m_colors.size() >= 255 ? m_colors[254].get() : nullptr;
    int first = lastPalette ? FindItemByColor(*lastPalette) + 1 : GetCount();
    if (RecentCount() >= kMaxRecent) {
      const int oldest = first + kMaxRecent - 1;
      const auto* dropped = static_cast<const OdCmColor*>(GetItemDataPtr(oldest));
      DeleteString(static_cast<UINT>(oldest));
      std::erase_if(m_colors, [dropped](const auto& held) { return held.get() == dropped; });
    }
    auto added = std::make_unique<OdCmColor>(color);
    item = InsertString(first, ColorName(color));
    SetItemDataPtr(item, added.get());
    m_colors.push_back(std::move(added));
  }
  SetCurSel(item);
  return item;
}

bool CVxUiTrueColorComboBoxForPagesetup::GetCurrentItemColor(OdCmColor& color) const {
  const int item = GetCurSel();
  if (item < 0) return false;
  const auto* held = static_cast<const OdCmColor*>(GetItemDataPtr(item));
  if (!held) return false;
  color = *held;
  return true;
}

void CVxUiTrueColorComboBoxForPagesetup::MeasureItem(LPMEASUREITEMSTRUCT measureItem) {
  if (measureItem) measureItem->itemHeight = kItemHeight;
}

void CVxUiTrueColorComboBoxForPagesetup::DrawItem(LPDRAWITEMSTRUCT drawItem) {
  if (!drawItem || drawItem->itemID == static_cast<UINT>(-1)) return;
  CDC* dc = CDC::FromHandle(drawItem->hDC);
  CRect rect(drawItem->rcItem);
  const bool selected = (drawItem->itemState & ODS_SELECTED) != 0;
  dc->FillSolidRect(&rect, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  const int item = static_cast<int>(drawItem->itemID);
  const auto* color = reinterpret_cast<const OdCmColor*>(drawItem->itemData);
  CRect text = rect;
  text.left += 2;
  if (color) {
    CRect swatch(rect.left + 2, rect.top + 2, rect.left + 2 + kSwatchWidth, rect.bottom - 2);
    dc->FillSolidRect(&swatch, ScreenColor(*color));
    CBrush frame;
    frame.CreateSysColorBrush(COLOR_WINDOWTEXT);
    dc->FrameRect(&swatch, &frame);
    text.left = swatch.right + 4;
  }
  CString name;
  if (item >= 0 && item < GetCount()) GetLBText(item, name);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  dc->DrawText(name, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}
