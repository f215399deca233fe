/*
 * Implements the two kinds of row in the property list. A category owns its editors, draws its
 * header and works out the rectangle of its expand button; a property row only borrows an editor
 * from a category and leaves drawing and selection to it. Drawing has a lasting effect: the button
 * rectangle stored by DrawCategory() is what CPropListBox tests clicks against.
 */
#include "controls/PropListItem.h"

#include "controls/PropListMetrics.h"
#include "host/ui/dpi.h"
#include "host/ui/global_data.h"
#include "host/ui/ui_colors.h"
#include "win32/colors.h"
#include "win32/modules.h"

namespace {

// The expand and collapse pictures of the host's common resources.
constexpr UINT kExpandedBitmap = 764;
constexpr UINT kCollapsedBitmap = 5214;
constexpr int kButtonBitmapSize = 21;

// Loaded by the host, when it is.
HMODULE CommonResources() { return ::GetModuleHandleW(L"cmnutilsres"); }

}  // namespace

// Only a category deletes editors. Property rows come and go as a category is opened and closed,
// and their editors must survive that.
CPropListItem::~CPropListItem() {
  if (!m_bCategory) return;
  for (CPropListSubItem* editor : m_editors) {
    editor->HideAll();
    delete editor;
  }
}

bool CPropListItem::SetCategory(const CString& caption, const OdArray<CPropListSubItem*>& editors) {
  if (!m_bCategory) return false;
  m_strCaption = caption;
  // Appends, so a second call adds to the editors already there while replacing the caption.
  m_editors.append(editors);
  return true;
}

bool CPropListItem::SetSelected(bool selected) {
  if (m_bCategory) return false;
  if (m_pEditor) m_pEditor->m_bSelected = selected ? 1 : 0;
  return true;
}

int CPropListItem::GetLevel() const {
  int level = 0;
  // Counts the parents: 0 for an item without one, 1 for a row linked to a top category.
  for (const CPropListItem* p = m_pParent; p; p = p->m_pParent) ++level;
  return level;
}

void CPropListItem::Draw(CDC* dc, const RECT& rect) {
  if (m_bCategory) {
    DrawCategory(dc, rect);
  } else if (m_pEditor) {
    m_pEditor->DrawRow(dc, rect);
  }
}

void CPropListItem::DrawCategory(CDC* dc, const RECT& rect) {
  const PropListMetrics& sizes = PropListSizes();
  m_rcRow = rect;
  // The list may make the row taller by a gap, which must stay outside the header, its caption and
  // its button.
  m_rcRow.bottom = m_rcRow.top + sizes.categoryHeight;
  dc->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
  dc->SetBkColor(::GetSysColor(COLOR_WINDOW));
  COLORREF caption = GetGlobalData()->clrBtnText;
  const CQnUiColorService* colours = vxUiColorService();
  if (m_nLevel == 0 && colours) {
    colours->drawCategoryHeader(dc, m_rcRow);
    caption = colours->categoryCaptionColor();
  } else {
    dc->FillSolidRect(&m_rcRow, GetGlobalData()->clrBtnFace);
  }
  CFont* oldFont = dc->SelectObject(vx::plotui::PropListBoldFont());
  dc->SetTextColor(caption);
  CRect text = m_rcRow;
  text.left += JwUiGetCtrlDPISize(4);
  dc->DrawText(m_strCaption, &text, DT_SINGLELINE | DT_VCENTER);
  if (oldFont) dc->SelectObject(oldFont);
  dc->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));

  m_rcButton = CRect(m_rcRow.right - sizes.categoryHeight, m_rcRow.top, m_rcRow.right, m_rcRow.bottom);
  DrawButton(dc);
}

void CPropListItem::DrawButton(CDC* dc) {
  HMODULE module = CommonResources();
  HBITMAP bitmap =
      module ? ::LoadBitmapW(module, MAKEINTRESOURCEW(m_bCollapsed ? kCollapsedBitmap : kExpandedBitmap)) : nullptr;
  if (bitmap) {
    CDC memory;
    memory.CreateCompatibleDC(dc);
    HGDIOBJ old = memory.SelectObject(bitmap);
    dc->TransparentBlt(m_rcButton.left, m_rcButton.top, m_rcButton.Width(), m_rcButton.Height(), &memory, 0, 0,
                       kButtonBitmapSize, kButtonBitmapSize, RGB(0xFF, 0xFF, 0xFF));
    // The picture is loaded anew for each drawing and has to leave the DC before it can be
    // deleted.
    memory.SelectObject(old);
    ::DeleteObject(bitmap);
    return;
  }
  // Without the host's pictures: a framed box with a minus, and a plus when
  // collapsed.
  CRect box = m_rcButton;
  const int inset = m_rcButton.Width() / 4;
  box.DeflateRect(inset, inset);
  dc->FrameRect(&box, CBrush::FromHandle(::GetSysColorBrush(COLOR_WINDOWTEXT)));
  const CPoint centre = box.CenterPoint();
  // For a button 21 wide the inset is 5, the box 11 wide and the arm 3. LineTo leaves out its end
  // point, so the extra 1 makes both arms equal: 7 pixels in all.
  const int arm = box.Width() / 2 - 2;
  dc->MoveTo(centre.x - arm, centre.y);
  dc->LineTo(centre.x + arm + 1, centre.y);
  if (m_bCollapsed) {
    dc->MoveTo(centre.x, centre.y - arm);
    dc->LineTo(centre.x, centre.y + arm + 1);
  }
}
