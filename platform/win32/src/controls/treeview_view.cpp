// The tree view's rows, painting and the user's clicks and keys.
#include <algorithm>

#include "paint_util.h"
#include "treeview.h"
#include "win32/colors.h"
#include "win32/controls/scrollbar.h"

namespace vx::win32::controls {
namespace {

// Walks depth first, each parent before its kids, and skips what lies under a collapsed item. The
// starting item itself is not added, which keeps the root out of the rows.
void Collect(const _TREEITEM* of, std::vector<HTREEITEM>& rows) {
  for (HTREEITEM kid : of->kids) {
    rows.push_back(kid);
    if (kid->state & TVIS_EXPANDED) Collect(kid, rows);
  }
}

// Gives 0 for a missing list, so layout sums can add it without a test.
int ImageWidth(HIMAGELIST list) {
  int cx = 0, cy = 0;
  return list != nullptr && ImageList_GetIconSize(list, &cx, &cy) ? cx : 0;
}

}  // namespace

std::vector<HTREEITEM> TreeView::Rows() const {
  std::vector<HTREEITEM> rows;
  Collect(&root, rows);
  return rows;
}

// Top-level items have depth 0, as the walk stops at the root without counting it.
int TreeView::Depth(HTREEITEM item) const {
  int depth = 0;
  for (HTREEITEM p = item->parent; p != nullptr && p != &root; p = p->parent) ++depth;
  return depth;
}

// A height that was set wins. Otherwise the row fits the taller of text and icon: a font height of
// 15 with 16-pixel icons gives max(18, 16) = 18.
int TreeView::RowHeight() const {
  if (itemHeight > 0) return itemHeight;
  int cx = 0, cy = 0;
  if (images != nullptr) ImageList_GetIconSize(images, &cx, &cy);
  return std::max(FontHeight(Font()) + 3, cy);
}

// Gives -1 for an item under a collapsed ancestor, which has no row.
int TreeView::RowOf(HTREEITEM item) const {
  std::vector<HTREEITEM> rows = Rows();
  auto at = std::find(rows.begin(), rows.end(), item);
  return at == rows.end() ? -1 : static_cast<int>(at - rows.begin());
}

// Works in client coordinates, so rows scrolled off the top come out negative. With top 3 and a
// height of 18, row 5 spans 36 to 54. The label of a level 1 item with an indent of 19, 16-pixel
// images and no state images starts at 19 + 16 + 3 = 38. Paint() advances x by the same amounts,
// so a change in one has to be made in the other.
RECT TreeView::ItemRect(HTREEITEM item, bool textOnly) const {
  int row = RowOf(item) - top;
  int height = RowHeight();
  RECT client = ClientRect(Window());
  RECT bounds{0, row * height, client.right, (row + 1) * height};
  if (!textOnly) return bounds;
  int level = Depth(item) + ((Style() & TVS_LINESATROOT) ? 1 : 0);
  int x = level * indent + ImageWidth(stateImages) + (images != nullptr ? ImageWidth(images) + 3 : 0);
  int width = static_cast<int>(TextSize(Font(), item->text).cx) + 4;
  return RECT{x, bounds.top, x + width, bounds.bottom};
}

HTREEITEM TreeView::HitTest(TVHITTESTINFO& info) const {
  info.hItem = nullptr;
  RECT client = ClientRect(Window());
  POINT p = info.pt;
  info.flags = 0;
  // Outside the client area the flags can combine, for example above and to the left, and no item
  // is reported. Inside it exactly one flag is set.
  if (p.y < 0) info.flags |= TVHT_ABOVE;
  if (p.y >= client.bottom) info.flags |= TVHT_BELOW;
  if (p.x < 0) info.flags |= TVHT_TOLEFT;
  if (p.x >= client.right) info.flags |= TVHT_TORIGHT;
  if (info.flags != 0) return nullptr;
  std::vector<HTREEITEM> rows = Rows();
  int row = top + p.y / RowHeight();
  if (row < 0 || row >= static_cast<int>(rows.size())) {
    info.flags = TVHT_NOWHERE;
    return nullptr;
  }
  HTREEITEM item = rows[static_cast<size_t>(row)];
  RECT label = ItemRect(item, true);
  int levelStart = (Depth(item) + ((Style() & TVS_LINESATROOT) ? 1 : 0)) * indent;
  int stateStart = levelStart, iconStart = levelStart + ImageWidth(stateImages);
  // The same condition under which Paint() draws a button: a level above 0 there is a depth above
  // 0 or TVS_LINESATROOT here.
  bool hasButton = (Style() & TVS_HASBUTTONS) && HasChildren(item) && (Depth(item) > 0 || (Style() & TVS_LINESATROOT));
  // The tests run from the label leftwards, so each can lean on the ones before it. With
  // levelStart 19, an indent of 19 and 16-pixel images, x from 19 to 37 is the icon, including its
  // 3-pixel gap, and 0 to 18 is the button or plain indent.
  if (p.x >= label.left && p.x < label.right)
    info.flags = TVHT_ONITEMLABEL;
  else if (p.x >= label.right)
    info.flags = TVHT_ONITEMRIGHT;
  else if (p.x >= iconStart && images != nullptr)
    info.flags = TVHT_ONITEMICON;
  else if (p.x >= stateStart && stateImages != nullptr && p.x < iconStart)
    info.flags = TVHT_ONITEMSTATEICON;
  else if (hasButton && p.x >= levelStart - indent && p.x < levelStart)
    info.flags = TVHT_ONITEMBUTTON;
  else
    info.flags = TVHT_ONITEMINDENT;
  info.hItem = item;
  return item;
}

void TreeView::ScrollTo(int row) {
  int rows = static_cast<int>(Rows().size());
  int page = std::max(1, static_cast<int>(ClientRect(Window()).bottom) / RowHeight());
  // The last page stays full: 20 rows with 6 to a page let top reach 14. When all rows fit, the
  // limit is 0.
  int wanted = std::clamp(row, 0, std::max(0, rows - page));
  if (wanted == top) return;
  top = wanted;
  UpdateScrollBar();
  Invalidate();
}

void TreeView::EnsureVisible(HTREEITEM item) {
  // Its collapsed ancestors open first.
  std::vector<HTREEITEM> chain;
  // Collected from the inside out and opened in reverse, so each ancestor is itself shown by the
  // time it expands. The loop tests Gone() before each step because expanding may end the window.
  for (HTREEITEM p = item->parent; p != nullptr && p != &root; p = p->parent) chain.push_back(p);
  for (auto it = chain.rbegin(); it != chain.rend() && !Gone(); ++it)
    if (!((*it)->state & TVIS_EXPANDED)) Expand(*it, TVE_EXPAND, TVC_UNKNOWN);
  if (Gone()) return;
  int row = RowOf(item);
  int page = std::max(1, static_cast<int>(ClientRect(Window()).bottom) / RowHeight());
  // The row moves the least distance needed. With top 0 and a page of 6, row 9 scrolls to 4, which
  // makes it the last whole row. Rows are looked up only after the ancestors are open, since
  // opening them shifts the indexes.
  if (row < top) ScrollTo(row);
  if (row >= top + page) ScrollTo(row - page + 1);
}

void TreeView::UpdateScrollBar() {
  if (Style() & TVS_NOSCROLL) return;
  int page = std::max(1, static_cast<int>(ClientRect(Window()).bottom) / RowHeight());
  int rows = static_cast<int>(Rows().size());
  // The range is inclusive, and Windows limits the position to max - page + 1. For 20 rows and a
  // page of 6 that is 19 - 6 + 1 = 14, the same limit ScrollTo() uses.
  SCROLLINFO si{sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, rows - 1), static_cast<UINT>(page), top, 0};
  SetScrollInfo(Window(), SB_VERT, &si, TRUE);
}

void TreeView::Paint(HDC dc) {
  HWND self = Window();
  RECT client = ClientRect(self);
  FillSolid(dc, client, background == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : background);
  HGDIOBJ oldFont = SelectObject(dc, Font());
  SetBkMode(dc, TRANSPARENT);
  std::vector<HTREEITEM> rows = Rows();
  int height = RowHeight();
  bool enabled = IsWindowEnabled(self) != FALSE;
  for (size_t r = static_cast<size_t>(top); r < rows.size() && !Gone(); ++r) {
    HTREEITEM item = rows[r];
    int y = static_cast<int>(r - static_cast<size_t>(top)) * height;
    // A row cut by the bottom edge is still drawn; the first one wholly below it ends the loop.
    if (y >= client.bottom) break;
    int level = Depth(item) + ((Style() & TVS_LINESATROOT) ? 1 : 0);
    int x = level * indent;
    if ((Style() & TVS_HASBUTTONS) && HasChildren(item) && level > 0)
      DrawExpandButton(dc, x - indent / 2, y + height / 2, (item->state & TVIS_EXPANDED) != 0);
    if (stateImages != nullptr) {
      // Bits 12 to 15 hold the state image's index, and 0 means none. A state of 0x2000 draws
      // image 2. The width is added even when nothing is drawn, so labels stay aligned.
      int state = static_cast<int>((item->state & TVIS_STATEIMAGEMASK) >> 12);
      if (state > 0) ImageList_Draw(stateImages, state, dc, x, y, ILD_TRANSPARENT);
      x += ImageWidth(stateImages);
    }
    if (images != nullptr) {
      // The overlay bits of the item state sit where ImageList_Draw expects them in its style, so
      // they pass through unshifted.
      ImageList_Draw(images, item == selected ? item->selectedImage : item->image, dc, x, y,
                     ILD_TRANSPARENT | (item->state & TVIS_OVERLAYMASK));
      x += ImageWidth(images) + 3;
    }
    std::wstring text = TextOf(item);
    RECT label{x, y, x + static_cast<LONG>(TextSize(Font(), text).cx) + 4, y + height};
    // A selection without focus is marked only with TVS_SHOWSELALWAYS, and then in the button face
    // colour with ordinary text. A drop target takes the full highlight whether or not the tree
    // has focus.
    bool highlighted = (item == selected && (focused || (Style() & TVS_SHOWSELALWAYS))) || item == dropHilite;
    if (highlighted)
      FillRect(dc, &label, GetSysColorBrush(focused || item == dropHilite ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    COLORREF colour = !enabled                                         ? GetSysColor(COLOR_GRAYTEXT)
                      : highlighted && (focused || item == dropHilite) ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                      : textColor == CLR_DEFAULT                       ? GetSysColor(COLOR_WINDOWTEXT)
                                                                       : textColor;
    HFONT bold = nullptr;
    if (item->state & TVIS_BOLD) {
      LOGFONTW lf{};
      GetObjectW(Font(), sizeof(lf), &lf);
      lf.lfWeight = FW_BOLD;
      bold = CreateFontIndirectW(&lf);
      SelectObject(dc, bold);
    }
    RECT text2 = label;
    text2.left += 2;
    SetTextColor(dc, colour);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &text2, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (bold != nullptr) {
      // The bold font has to leave the device context before it is deleted, as GDI does not allow
      // deleting a selected font.
      SelectObject(dc, Font());
      DeleteObject(bold);
    }
    if (item == selected && focused) DrawFocusRect(dc, &label);
  }
  SelectObject(dc, oldFont);
}

void TreeView::OnButtonDown(POINT client, bool doubleClick, bool right) {
  HWND self = Window();
  // Taking the focus sends messages to other windows, whose handlers may destroy this one, hence
  // the Gone() test right after.
  if (GetFocus() != self) SetFocus(self);
  if (Gone()) return;
  // Pairs this press with OnButtonUp(). A right press returns with it still set, so that its
  // release reports NM_RCLICK. A double click or a press on an expand button clears it, so that
  // the release neither reports a click nor selects.
  m_pressed = true;
  TVHITTESTINFO hit{client, 0, nullptr};
  HTREEITEM item = HitTest(hit);
  if (right) return;
  if (doubleClick) {
    m_pressed = false;
    // A nonzero answer to NM_DBLCLK suppresses the toggle.
    if (ControlBase::Notify(NM_DBLCLK) || Gone()) return;
    if (item != nullptr && (hit.flags & TVHT_ONITEM)) Expand(item, TVE_TOGGLE, TVC_BYMOUSE);
    return;
  }
  if (item != nullptr && (hit.flags & TVHT_ONITEMBUTTON)) {
    m_pressed = false;
    Expand(item, TVE_TOGGLE, TVC_BYMOUSE);
  }
}

void TreeView::OnButtonUp(POINT client, bool right) {
  if (!m_pressed) return;
  m_pressed = false;
  TVHITTESTINFO hit{client, 0, nullptr};
  // The point of release decides which item is meant, not the point of the press.
  HTREEITEM item = HitTest(hit);
  // NM_CLICK comes before the selection changes, as on Windows.
  LRESULT handled = ControlBase::Notify(right ? NM_RCLICK : NM_CLICK);
  if (Gone()) return;
  if (right) {
    if (!handled) {
      POINT screen = client;
      ClientToScreen(Window(), &screen);
      // WM_CONTEXTMENU carries screen coordinates, so the client point is converted first. A
      // nonzero answer to NM_RCLICK suppresses the message.
      SendMessageW(Window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Window()), MAKELPARAM(screen.x, screen.y));
    }
    return;
  }
  // TVHT_ONITEM covers icon, label and state icon. With TVS_FULLROWSELECT the space right of the
  // label selects too.
  bool onItem = (hit.flags & (TVHT_ONITEM | ((Style() & TVS_FULLROWSELECT) ? TVHT_ONITEMRIGHT : 0))) != 0;
  if (!handled && item != nullptr && onItem) Select(item, TVC_BYMOUSE);
}

void TreeView::OnKey(int key) {
  NMTVKEYDOWN nm{};
  nm.wVKey = static_cast<WORD>(key);
  ControlBase::Notify(TVN_KEYDOWN, nm.hdr);
  if (Gone()) return;
  // Listed after the notification, because its handler may have changed the tree.
  std::vector<HTREEITEM> rows = Rows();
  if (rows.empty()) return;
  int row = selected != nullptr ? RowOf(selected) : -1;
  // One row less than fits, so a page jump keeps a row of context. With 6 rows visible, Page Down
  // goes from row 10 to 15.
  int page = std::max(1, static_cast<int>(ClientRect(Window()).bottom) / RowHeight() - 1);
  // Clamping makes the ends sticky. Without a selection row is -1, so Down lands on row 0.
  auto go = [&](int target) {
    target = std::clamp(target, 0, static_cast<int>(rows.size()) - 1);
    Select(rows[static_cast<size_t>(target)], TVC_BYKEYBOARD);
  };
  switch (key) {
    case VK_UP: go(row < 0 ? 0 : row - 1); break;
    case VK_DOWN: go(row + 1); break;
    case VK_HOME: go(0); break;
    case VK_END: go(static_cast<int>(rows.size()) - 1); break;
    case VK_PRIOR: go(row - page); break;
    case VK_NEXT: go(row + page); break;
    // Left closes an open item first, and a second press then moves to its parent. A top-level
    // item stays put, since the root cannot be selected.
    case VK_LEFT:
      if (selected == nullptr) break;
      if (selected->state & TVIS_EXPANDED)
        Expand(selected, TVE_COLLAPSE, TVC_BYKEYBOARD);
      else if (selected->parent != &root)
        Select(selected->parent, TVC_BYKEYBOARD);
      break;
    // Right mirrors this: the first press opens a closed item, the next goes to its first kid.
    case VK_RIGHT:
      if (selected == nullptr) break;
      if (!(selected->state & TVIS_EXPANDED) && HasChildren(selected))
        Expand(selected, TVE_EXPAND, TVC_BYKEYBOARD);
      else if (!selected->kids.empty())
        Select(selected->kids.front(), TVC_BYKEYBOARD);
      break;
    case VK_ADD:
      if (selected != nullptr) Expand(selected, TVE_EXPAND, TVC_BYKEYBOARD);
      break;
    case VK_SUBTRACT:
      if (selected != nullptr) Expand(selected, TVE_COLLAPSE, TVC_BYKEYBOARD);
      break;
  }
}

}  // namespace vx::win32::controls
