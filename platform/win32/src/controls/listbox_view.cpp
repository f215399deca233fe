// The list box's rows, scrolling and painting.
#include <algorithm>

#include "listbox.h"
#include "paint_util.h"
#include "win32/colors.h"
#include "win32/controls/scrollbar.h"

namespace vx::win32::controls {

int ListBox::ItemHeight(int index) const {
  if (Variable() && Valid(index)) return items[static_cast<size_t>(index)].height;
  return itemHeight;
}

int ListBox::RowsVisible() const {
  int height = ClientRect(Window()).bottom;
  int rows = 0;
  for (int i = top, y = 0; i < Count(); ++i) {
    y += ItemHeight(i);
    if (y > height) break;
    ++rows;
  }
  if (!Variable()) rows = std::max(rows, height / std::max(1, itemHeight));
  return std::max(rows, 1);
}

// The largest top index that still fills the list.
int ListBox::MaxTop() const {
  int height = ClientRect(Window()).bottom;
  int last = Count() - 1;
  int used = 0, first = Count();
  for (int i = last; i >= 0; --i) {
    used += ItemHeight(i);
    if (used > height) break;
    first = i;
  }
  return std::max(0, std::min(first, last));
}

RECT ListBox::ItemRect(int index) const {
  int width = ClientRect(Window()).right;
  int y = 0;
  if (index >= top)
    for (int i = top; i < index; ++i) y += ItemHeight(i);
  else
    for (int i = index; i < top; ++i) y -= ItemHeight(i);
  return RECT{0, y, width, y + ItemHeight(index)};
}

int ListBox::ItemFromPoint(POINT client, bool* outside) const {
  RECT r = ClientRect(Window());
  *outside = !PtInRect(&r, client);
  if (Count() == 0) return -1;
  int y = client.y;
  if (y < 0) return top;
  int row = top, at = 0;
  while (row < Count()) {
    at += ItemHeight(row);
    if (y < at) return row;
    ++row;
  }
  *outside = true;
  return Count() - 1;
}

void ListBox::SetTop(int index) {
  int wanted = std::clamp(index, 0, MaxTop());
  if (wanted == top) return;
  top = wanted;
  UpdateScrollBar();
  Invalidate();
}

void ListBox::EnsureVisible(int index) {
  if (!Valid(index)) return;
  if (index < top) {
    SetTop(index);
    return;
  }
  int height = ClientRect(Window()).bottom;
  int newTop = top;
  while (newTop < index) {
    int bottom = 0;
    for (int i = newTop; i <= index; ++i) bottom += ItemHeight(i);
    if (bottom <= height) break;
    ++newTop;
  }
  SetTop(newTop);
}

// A list created with WS_VSCROLL keeps its bar in step: range 0..count-1,
// a page of the rows that fit; the bar hides when everything fits.
void ListBox::UpdateScrollBar() {
  if (!m_hasScrollBar) return;
  SCROLLINFO si{};
  si.cbSize = sizeof(si);
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | ((Style() & LBS_DISABLENOSCROLL) ? SIF_DISABLENOSCROLL : 0);
  si.nMin = 0;
  si.nMax = std::max(0, Count() - 1);
  si.nPage = static_cast<UINT>(RowsVisible());
  si.nPos = top;
  SetScrollInfo(Window(), SB_VERT, &si, TRUE);
}

void ListBox::Paint(HDC dc) {
  HWND self = Window();
  RECT client = ClientRect(self);
  bool enabled = IsWindowEnabled(self);
  SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  HWND colourFrom = combo != nullptr ? owner : NotifyWindow();
  HBRUSH brush = ControlColor(ItemWindow(), colourFrom, WM_CTLCOLORLISTBOX, dc, GetSysColorBrush(COLOR_WINDOW));
  COLORREF textColor = GetTextColor(dc);
  FillRect(dc, &client, brush);
  HGDIOBJ oldFont = SelectObject(dc, Font());
  bool showFocus = focused || (combo != nullptr && dropped);
  if (OwnerDraw() && Count() == 0 && focused) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = CtlType();
    dis.CtlID = CtlId();
    dis.itemID = static_cast<UINT>(-1);
    dis.itemAction = ODA_FOCUS;
    dis.itemState = ODS_FOCUS;
    dis.hwndItem = ItemWindow();
    dis.hDC = dc;
    dis.rcItem = RECT{0, 0, client.right, itemHeight};
    SendOwner(WM_DRAWITEM, &dis);
  }
  for (int i = top; i < Count() && !Gone(); ++i) {
    RECT r = ItemRect(i);
    if (r.top >= client.bottom) break;
    const ListItem& item = items[static_cast<size_t>(i)];
    bool selected = Multi() ? item.selected : i == current;
    bool hasFocus = showFocus && i == caret;
    if (OwnerDraw()) {
      DRAWITEMSTRUCT dis{};
      dis.CtlType = CtlType();
      dis.CtlID = CtlId();
      dis.itemID = static_cast<UINT>(i);
      dis.itemAction = ODA_DRAWENTIRE;
      dis.itemState = (selected ? ODS_SELECTED : 0) | (hasFocus ? ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
      dis.hwndItem = ItemWindow();
      dis.hDC = dc;
      dis.rcItem = r;
      dis.itemData = item.data;
      int saved = SaveDC(dc);
      if (Font()) SelectObject(dc, Font());
      SendOwner(WM_DRAWITEM, &dis);
      RestoreDC(dc, saved);
      continue;
    }
    if (selected) FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
    RECT text = r;
    text.left += 2;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColor);
    DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | ((Style() & LBS_USETABSTOPS) ? DT_EXPANDTABS : 0));
    if (hasFocus) DrawFocusRect(dc, &r);
  }
  SelectObject(dc, oldFont);
}

}  // namespace vx::win32::controls
