// How a list view looks: custom draw and owner draw first, then rows,
// check boxes, images, texts, selection and grid lines.
#include <algorithm>

#include "listview.h"
#include "paint_util.h"
#include "win32/colors.h"

namespace vx::win32::controls {
namespace {

// Masks off the other format bits before comparing, and treats whatever is neither right nor
// centred as left.
UINT Align(int fmt) {
  switch (fmt & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: return DT_RIGHT;
    case LVCFMT_CENTER: return DT_CENTER;
  }
  return DT_LEFT;
}

}  // namespace

// Notifications sent from here run the parent's code, which may destroy the control. Gone() is
// therefore tested after the prepaint calls, before more of the control's state is used.
void ListView::Paint(HDC dc) {
  HWND self = Window();
  RECT client = ClientRect(self);
  COLORREF back = background == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : background;
  // CLR_NONE leaves what is already in the device context showing through.
  if (background != CLR_NONE) FillSolid(dc, client, back);
  // The old font has to go back into the device context on each way out, including the early
  // return below.
  HGDIOBJ oldFont = SelectObject(dc, Font());
  SetBkMode(dc, TRANSPARENT);

  NMLVCUSTOMDRAW cd{};
  cd.nmcd.dwDrawStage = CDDS_PREPAINT;
  cd.nmcd.hdc = dc;
  cd.nmcd.rc = client;
  // The answer steers the rest of the paint: it can stop it here, ask for a call per item, or ask
  // for one at the end.
  LRESULT pre = ControlBase::Notify(NM_CUSTOMDRAW, cd.nmcd.hdr);
  if (Gone() || (pre & CDRF_SKIPDEFAULT)) {
    SelectObject(dc, oldFont);
    return;
  }
  bool ownerDraw = Report() && (Style() & LVS_OWNERDRAWFIXED);
  bool showSelection = focused || (Style() & LVS_SHOWSELALWAYS);
  bool fullRow = (exStyle & LVS_EX_FULLROWSELECT) != 0;
  bool enabled = IsWindowEnabled(self) != FALSE;
  int first = Report() ? top : 0;
  for (int i = first; i < Count() && !Gone(); ++i) {
    RECT bounds = ItemRect(i, LVIR_BOUNDS);
    // Report rows run strictly downwards, so the first one below the window ends the loop. In the
    // other views a later item can start again at the top of the next column, so those are only
    // skipped.
    if (bounds.top >= client.bottom && Report()) break;
    if (bounds.bottom <= 0 || bounds.top >= client.bottom) continue;
    // A copy, because the notifications below let the parent change the item list while this row
    // is being drawn.
    const ListViewItem item = items[static_cast<size_t>(i)];
    bool selected = (item.state & LVIS_SELECTED) && showSelection;
    if (ownerDraw) {
      DRAWITEMSTRUCT dis{};
      dis.CtlType = ODT_LISTVIEW;
      dis.CtlID = static_cast<UINT>(Id());
      dis.itemID = static_cast<UINT>(i);
      dis.itemAction = ODA_DRAWENTIRE;
      // The owner is told the real selection state, even when the control itself would hide the
      // selection for lack of focus.
      dis.itemState = ((item.state & LVIS_SELECTED) ? ODS_SELECTED : 0) |
                      ((item.state & LVIS_FOCUSED) && focused ? ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
      dis.hwndItem = self;
      dis.hDC = dc;
      dis.rcItem = bounds;
      dis.itemData = static_cast<ULONG_PTR>(item.param);
      if (NotifyWindow() != nullptr)
        SendMessageW(NotifyWindow(), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
      // An owner drawn row is left wholly to the parent, with no item custom draw and no default
      // drawing.
      continue;
    }
    NMLVCUSTOMDRAW itemDraw{};
    // Stays at the default unless the parent asked for item calls, so the subitem and postpaint
    // steps below cannot run with an unfilled itemDraw.
    LRESULT itemAnswer = CDRF_DODEFAULT;
    // Highlight text is used only with focus. A selected row without focus gets a button face
    // background, on which the normal text colour is kept.
    COLORREF textColour = selected && focused        ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                          : textColor == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT)
                                                     : textColor;
    if (!enabled) textColour = GetSysColor(COLOR_GRAYTEXT);
    COLORREF textBack = CLR_NONE;
    if (pre & CDRF_NOTIFYITEMDRAW) {
      itemDraw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
      itemDraw.nmcd.hdc = dc;
      itemDraw.nmcd.rc = bounds;
      itemDraw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(i);
      itemDraw.nmcd.uItemState = ((item.state & LVIS_SELECTED) ? CDIS_SELECTED : 0) |
                                 ((item.state & LVIS_FOCUSED) && focused ? CDIS_FOCUS : 0);
      itemDraw.nmcd.lItemlParam = item.param;
      itemDraw.clrText = textColour;
      // CLR_DEFAULT serves as a marker: if it is still there after the call, the parent chose no
      // background.
      itemDraw.clrTextBk = CLR_DEFAULT;
      itemAnswer = ControlBase::Notify(NM_CUSTOMDRAW, itemDraw.nmcd.hdr);
      if (Gone()) break;
      if (itemAnswer & CDRF_SKIPDEFAULT) continue;
      textColour = itemDraw.clrText;
      if (itemDraw.clrTextBk != CLR_DEFAULT) textBack = itemDraw.clrTextBk;
    }
    RECT highlight = fullRow ? bounds : ItemRect(i, LVIR_LABEL);
    // The parent's background goes down before the selection, so a selected row still shows its
    // highlight on top.
    if (textBack != CLR_NONE) FillSolid(dc, bounds, textBack);
    if (selected) FillRect(dc, &highlight, GetSysColorBrush(focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    if (Checkboxes()) {
      RECT state = StateIconRect(i);
      // The state image index sits in bits 12 to 15. 0x1000 gives 1, an empty box, 0x2000 gives 2,
      // a ticked one, and 0 means no box is drawn.
      int checked = static_cast<int>((item.state & LVIS_STATEIMAGEMASK) >> 12);
      if (checked > 0)
        DrawCheckBoxImage(dc, state.left + 1, (state.top + state.bottom - 13) / 2, checked == 2, enabled);
    }
    HIMAGELIST icons = images[View() == LVS_ICON ? LVSIL_NORMAL : LVSIL_SMALL];
    if (icons != nullptr && item.image >= 0) {
      RECT icon = ItemRect(i, LVIR_ICON);
      // The overlay index has the same bit position in the item state and in the draw flags, so it
      // passes through without a shift.
      ImageList_Draw(icons, item.image, dc, icon.left, icon.top, ILD_TRANSPARENT | (item.state & LVIS_OVERLAYMASK));
    }
    int shownColumns = Report() ? static_cast<int>(columns.size()) : 1;
    for (int c = 0; c < std::max(shownColumns, 1); ++c) {
      int sub = Report() && !columns.empty() ? columns[static_cast<size_t>(c)].subItem : 0;
      COLORREF colour = textColour;
      if ((itemAnswer & CDRF_NOTIFYSUBITEMDRAW) && Report()) {
        // Starts from the item's answer, so the item rectangle, index, parameter and background
        // colour carry over to each cell.
        NMLVCUSTOMDRAW subDraw = itemDraw;
        subDraw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
        subDraw.iSubItem = sub;
        subDraw.clrText = textColour;
        LRESULT answer = ControlBase::Notify(NM_CUSTOMDRAW, subDraw.nmcd.hdr);
        if (Gone()) break;
        if (answer & CDRF_SKIPDEFAULT) continue;
        colour = subDraw.clrText;
        // The row already has the item's background, so a cell is filled only when the parent gave
        // it a different one. This fill also covers the selection in that cell.
        if (subDraw.clrTextBk != CLR_DEFAULT && subDraw.clrTextBk != itemDraw.clrTextBk) {
          RECT cell = SubItemRect(i, sub, LVIR_BOUNDS);
          if (sub == 0 && Report()) cell = ItemRect(i, LVIR_LABEL);
          FillSolid(dc, cell, subDraw.clrTextBk);
        }
      }
      RECT cell = sub == 0 ? ItemRect(i, LVIR_LABEL) : SubItemRect(i, sub, LVIR_LABEL);
      // Here the highlight covers only the label, so the other columns lie on the plain
      // background, where highlight text could be unreadable.
      if (selected && sub != 0 && !fullRow)
        colour = textColor == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : textColor;
      // Keeps the text two pixels away from the column edges on both sides.
      InflateRect(&cell, -2, 0);
      std::wstring text = TextOf(i, sub);
      int fmt = Report() && !columns.empty() ? columns[static_cast<size_t>(c)].fmt : LVCFMT_LEFT;
      SetTextColor(dc, colour);
      DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &cell,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | Align(fmt));
    }
    // Drawn after the text and fills, which would otherwise paint over it.
    if ((item.state & LVIS_FOCUSED) && focused) DrawFocusRect(dc, &highlight);
    if (itemAnswer & CDRF_NOTIFYPOSTPAINT) {
      itemDraw.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT;
      ControlBase::Notify(NM_CUSTOMDRAW, itemDraw.nmcd.hdr);
    }
  }
  if (!Gone() && Report() && (exStyle & LVS_EX_GRIDLINES)) {
    HBRUSH grid = GetSysColorBrush(COLOR_BTNFACE);
    int row = RowHeight();
    // Each line takes the last pixel of its row. The lines go on below the last item to the bottom
    // of the window.
    for (int y = HeaderHeight() + row - 1; y < client.bottom; y += row) {
      RECT line{0, y, client.right, y + 1};
      FillRect(dc, &line, grid);
    }
    int x = -scrollX;
    for (const auto& c : columns) {
      x += c.width;
      RECT line{x - 1, HeaderHeight(), x, client.bottom};
      FillRect(dc, &line, grid);
    }
  }
  if (!Gone() && (pre & CDRF_NOTIFYPOSTPAINT)) {
    cd.nmcd.dwDrawStage = CDDS_POSTPAINT;
    ControlBase::Notify(NM_CUSTOMDRAW, cd.nmcd.hdr);
  }
  SelectObject(dc, oldFont);
}

}  // namespace vx::win32::controls
