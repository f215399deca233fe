// The list view's layout: rows and columns in report view, cells in the
// other views, hit tests and scrolling.
#include <algorithm>

#include "listview.h"
#include "win32/controls/scrollbar.h"

namespace vx::win32::controls {
namespace {

constexpr int kStateWidth = 16;  // a check box and its margin
constexpr int kIconCell = 75;
constexpr int kSmallIconCell = 100;

// Gives 0 for a null list or one whose size cannot be read, so callers can use the result in sums
// without testing the list first.
int ImageWidth(HIMAGELIST list) {
  int cx = 0, cy = 0;
  return list != nullptr && ImageList_GetIconSize(list, &cx, &cy) ? cx : 0;
}

int ImageHeight(HIMAGELIST list) {
  int cx = 0, cy = 0;
  return list != nullptr && ImageList_GetIconSize(list, &cx, &cy) ? cy : 0;
}

}  // namespace

// Zero whenever no header shows, so row positions in report view can add it unconditionally. The
// window rectangle is in screen coordinates, but only the difference of its edges is used.
int ListView::HeaderHeight() const {
  if (!Report() || (Style() & LVS_NOCOLUMNHEADER) || header == nullptr) return 0;
  RECT r{};
  GetWindowRect(header, &r);
  return r.bottom - r.top;
}

// The tallest need wins: text plus 4 pixels, a small image plus 1, or 14 when a state column
// exists. A font height of 13 and 16 pixel images both ask for 17. The result is a divisor in
// paging and hit tests, so it must stay above zero.
int ListView::RowHeight() const {
  int height = FontHeight(Font()) + 4;
  height = std::max(height, ImageHeight(images[LVSIL_SMALL]) + 1);
  if (Checkboxes() || images[LVSIL_STATE] != nullptr) height = std::max(height, 14);
  return height;
}

int ListView::TotalWidth() const {
  int total = 0;
  for (const auto& c : columns) total += c.width;
  return total;
}

// Counts whole rows only, as the division drops a row cut off at the bottom. Report view can give
// 0 when the header fills the window, which is why callers that need a page raise it to 1.
int ListView::RowsPerPage() const {
  RECT client = ClientRect(Window());
  if (Report()) return std::max(0, static_cast<int>(client.bottom - HeaderHeight()) / RowHeight());
  return std::max(1, static_cast<int>(client.bottom) / RowHeight());
}

int ListView::CellWidth() const {
  switch (View()) {
    case LVS_LIST: return listWidth;
    case LVS_ICON: return kIconCell;
    default: return kSmallIconCell;
  }
}

// Gives the top left corner of a cell in the views without columns, in client coordinates with
// scrolling already applied.
POINT ListView::CellOrigin(int index) const {
  RECT client = ClientRect(Window());
  int row = RowHeight();
  if (View() == LVS_LIST) {
    // List view fills downwards, then starts a new column. With 10 rows, index 23 lands in column
    // 2, row 3. The minimum of 1 keeps the division valid in a window shorter than a row.
    int rows = std::max(1, static_cast<int>(client.bottom) / row);
    return POINT{(index / rows) * CellWidth() - scrollX, (index % rows) * row};
  }
  int height = View() == LVS_ICON ? std::max(32, ImageHeight(images[LVSIL_NORMAL])) + row + 4 : row;
  // The icon views fill across, then down. A client width of 400 with cells of 75 gives 5 per row,
  // so index 12 lands in column 2, row 2.
  int perRow = std::max(1, static_cast<int>(client.right) / CellWidth());
  return POINT{(index % perRow) * CellWidth(), (index / perRow - top) * height};
}

namespace {

// Left edges of the columns in the header's order.
std::vector<int> ColumnLefts(const ListView& view) {
  std::vector<int> order(view.columns.size());
  // Index order is filled in first, so it stands when there is no header to ask.
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  if (view.header != nullptr && !order.empty())
    SendMessageW(view.header, HDM_GETORDERARRAY, order.size(), reinterpret_cast<LPARAM>(order.data()));
  // The result is indexed by column, not by place on screen. Widths 100, 50 and 80 shown in the
  // order 2, 0, 1 give lefts of 80, 180 and 0 when nothing is scrolled.
  std::vector<int> lefts(view.columns.size(), 0);
  int x = -view.scrollX;
  for (int column : order) {
    // The order comes from another window, so an index outside the columns is passed over rather
    // than used to write into the vector.
    if (column < 0 || column >= static_cast<int>(lefts.size())) continue;
    lefts[static_cast<size_t>(column)] = x;
    x += view.columns[static_cast<size_t>(column)].width;
  }
  return lefts;
}

}  // namespace

// The state image sits directly left of the icon, in the space ItemRect leaves there. Without
// check boxes or a state list the rectangle has no width, so no point can hit it.
RECT ListView::StateIconRect(int index) const {
  RECT label = ItemRect(index, LVIR_ICON);
  if (!Checkboxes() && images[LVSIL_STATE] == nullptr) return RECT{label.left, label.top, label.left, label.bottom};
  return RECT{label.left - kStateWidth, label.top, label.left, label.bottom};
}

// The one source of item geometry for painting and hit tests. A code other than icon, label or
// select bounds gets the whole item.
RECT ListView::ItemRect(int index, int code) const {
  int row = RowHeight();
  bool states = Checkboxes() || images[LVSIL_STATE] != nullptr;
  if (!Report()) {
    POINT o = CellOrigin(index);
    int width = CellWidth();
    RECT bounds{o.x, o.y, o.x + width, o.y + row};
    int iconWidth = View() == LVS_ICON ? 0 : ImageWidth(images[LVSIL_SMALL]);
    // The icon moves right by the state width when there is a state column, and the label starts
    // where the icon ends, so the parts do not overlap.
    RECT icon{o.x + (states ? kStateWidth : 0), o.y, o.x + (states ? kStateWidth : 0) + iconWidth, o.y + row};
    RECT label{icon.right, o.y, bounds.right, o.y + row};
    switch (code) {
      case LVIR_ICON: return icon;
      case LVIR_LABEL: return label;
      case LVIR_SELECTBOUNDS: return RECT{icon.left, o.y, label.right, label.bottom};
    }
    return bounds;
  }
  int y = HeaderHeight() + (index - top) * row;
  RECT bounds{-scrollX, y, TotalWidth() - scrollX, y + row};
  std::vector<int> lefts = ColumnLefts(*this);
  // The label belongs to the first entry of the column list, which need not be leftmost on screen
  // once the header has been reordered.
  int left = lefts.empty() ? -scrollX : lefts[0];
  int right = columns.empty() ? left : left + columns[0].width;
  int indent = Valid(index) ? items[static_cast<size_t>(index)].indent * ImageWidth(images[LVSIL_SMALL]) : 0;
  // Two pixels of padding come before the state image or the icon. With left 0, indent 0 and check
  // boxes the icon starts at 18, and StateIconRect then covers 2 to 18.
  int iconLeft = left + indent + (states ? kStateWidth + 2 : 2);
  RECT icon{iconLeft, y, std::min(right, iconLeft + ImageWidth(images[LVSIL_SMALL])), y + row};
  // The right edge never falls left of the icon's, so a very narrow column gives an empty label
  // rather than an inverted one.
  RECT label{icon.right, y, std::max(icon.right, static_cast<LONG>(right)), y + row};
  switch (code) {
    case LVIR_ICON: return icon;
    case LVIR_LABEL: return label;
    case LVIR_SELECTBOUNDS: return (exStyle & LVS_EX_FULLROWSELECT) ? bounds : RECT{icon.left, y, label.right, y + row};
  }
  return bounds;
}

// Looks the column up by its subItem value, not by its place in the list. A value that no column
// carries gives an empty rectangle, and the icon code gives one without width.
RECT ListView::SubItemRect(int index, int sub, int code) const {
  if (sub == 0) return ItemRect(index, code == LVIR_BOUNDS ? LVIR_BOUNDS : code);
  RECT row = ItemRect(index, LVIR_BOUNDS);
  std::vector<int> lefts = ColumnLefts(*this);
  for (size_t c = 0; c < columns.size(); ++c) {
    if (columns[c].subItem != sub) continue;
    RECT r{lefts[c], row.top, lefts[c] + columns[c].width, row.bottom};
    if (code == LVIR_ICON) r.right = r.left;
    return r;
  }
  return RECT{0, 0, 0, 0};
}

// Returns the item index or -1, and fills in the flags, item and subitem of info. Its answers come
// from the same rectangles that Paint uses, so a change to ItemRect moves both together.
int ListView::HitTest(LVHITTESTINFO& info, bool subItems) const {
  info.flags = LVHT_NOWHERE;
  info.iItem = -1;
  info.iSubItem = 0;
  RECT client = ClientRect(Window());
  POINT p = info.pt;
  if (p.y < 0) info.flags = LVHT_ABOVE;
  if (p.y >= client.bottom) info.flags = LVHT_BELOW;
  if (p.x < 0) info.flags |= LVHT_TOLEFT;
  if (p.x >= client.right) info.flags |= LVHT_TORIGHT;
  // A point outside the client area ends here with its direction flags, before any row is worked
  // out.
  if (info.flags != LVHT_NOWHERE) return -1;
  int index = -1;
  if (Report()) {
    if (p.y < HeaderHeight()) return -1;
    // Rows have equal height, so division finds the row directly. With top 5, a header of 20 and
    // rows of 17, y 60 gives row 7. A result past the last item fails the Valid test below.
    index = top + (p.y - HeaderHeight()) / RowHeight();
  } else {
    for (int i = 0; i < Count() && index < 0; ++i) {
      RECT r = ItemRect(i, LVIR_BOUNDS);
      if (PtInRect(&r, p)) index = i;
    }
  }
  if (!Valid(index)) return -1;
  RECT state = StateIconRect(index), icon = ItemRect(index, LVIR_ICON), label = ItemRect(index, LVIR_LABEL);
  if (PtInRect(&state, p))
    info.flags = LVHT_ONITEMSTATEICON;
  else if (PtInRect(&icon, p))
    info.flags = LVHT_ONITEMICON;
  else if (PtInRect(&label, p))
    info.flags = LVHT_ONITEMLABEL;
  else if (Report()) {
    RECT bounds = ItemRect(index, LVIR_BOUNDS);
    int sub = -1;
    for (const auto& c : columns) {
      RECT r = SubItemRect(index, c.subItem, LVIR_BOUNDS);
      // Column 0 is left out because its parts were tested above. What remains of it, such as the
      // indent, counts as a hit only with full row select.
      if (c.subItem != 0 && PtInRect(&r, p)) sub = c.subItem;
    }
    if (sub > 0 && subItems) {
      info.iSubItem = sub;
      info.flags = LVHT_ONITEMLABEL;
    } else if (PtInRect(&bounds, p) && (exStyle & LVS_EX_FULLROWSELECT)) {
      info.flags = LVHT_ONITEMLABEL;
    } else {
      return -1;
    }
  } else {
    return -1;
  }
  info.iItem = index;
  return index;
}

void ListView::LayoutHeader() {
  if (header == nullptr) return;
  bool show = Report() && !(Style() & LVS_NOCOLUMNHEADER);
  RECT client = ClientRect(Window());
  // The header scrolls sideways with the columns.
  int width = std::max(TotalWidth(), static_cast<int>(client.right) + scrollX);
  // The area starts left of the window by scrollX and reaches at least the right edge. Columns of
  // 900 in a client width of 400, scrolled by 100, give -100 to 800.
  RECT area{-scrollX, 0, width - scrollX, client.bottom};
  WINDOWPOS pos{};
  HDLAYOUT layout{&area, &pos};
  // The header fills pos from the area it is given, so this must come before SetWindowPos.
  SendMessageW(header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
  SetWindowPos(header, nullptr, pos.x, pos.y, pos.cx, pos.cy,
               SWP_NOZORDER | SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void ListView::UpdateScrollBars() {
  if ((Style() & LVS_NOSCROLL) || !Report()) return;
  RECT client = ClientRect(Window());
  // The range end is inclusive, so 100 items with a page of 20 give a range of 0 to 99 and a last
  // position of 80. That equals the limit in ScrollTo, and the two must stay in step.
  SCROLLINFO v{sizeof(v),
               SIF_RANGE | SIF_PAGE | SIF_POS,
               0,
               std::max(0, Count() - 1),
               static_cast<UINT>(std::max(1, RowsPerPage())),
               top,
               0};
  SetScrollInfo(Window(), SB_VERT, &v, TRUE);
  SCROLLINFO h{sizeof(h),
               SIF_RANGE | SIF_PAGE | SIF_POS,
               0,
               std::max(0, TotalWidth() - 1),
               static_cast<UINT>(std::max<LONG>(1, client.right)),
               scrollX,
               0};
  SetScrollInfo(Window(), SB_HORZ, &h, TRUE);
}

// Clamps the wanted position and, only if something changed, stores it and then updates header,
// bars and window. The fields are set first because LayoutHeader and UpdateScrollBars read them.
void ListView::ScrollTo(int topRow, int x) {
  RECT client = ClientRect(Window());
  int newTop = std::clamp(topRow, 0, std::max(0, Count() - std::max(1, RowsPerPage())));
  int newX = std::clamp(x, 0, std::max(0, TotalWidth() - static_cast<int>(client.right)));
  if (!Report()) newX = std::max(0, x);
  if (newTop == top && newX == scrollX) return;
  top = newTop;
  scrollX = newX;
  LayoutHeader();
  UpdateScrollBars();
  Invalidate();
}

bool ListView::EnsureVisible(int index, bool partial) {
  if (!Valid(index)) return false;
  if (!Report()) return true;
  int rows = std::max(1, RowsPerPage());
  int wanted = top;
  if (index < top) wanted = index;
  // Moves just far enough to make the item the last whole row. With 10 rows and top 0, index 25
  // gives top 16, which shows 16 to 25.
  if (index >= top + rows) wanted = index - rows + 1;
  // The row just past the last whole one may be partly in view, and a caller that accepts that
  // gets no scroll.
  if (partial && index == top + rows) wanted = top;
  ScrollTo(wanted, scrollX);
  return true;
}

}  // namespace vx::win32::controls
