// The combo box's layout and looks.
#include <algorithm>

#include "combobox.h"
#include "paint_util.h"
#include "win32/colors.h"
#include "win32/controls/listbox.h"

namespace vx::win32::controls {

RECT ComboBox::ButtonRect() const {
  if (Simple()) return RECT{0, 0, 0, 0};
  RECT r = ClientRect(Window());
  int width = GetSystemMetrics(SM_CXVSCROLL);
  return RECT{std::max<LONG>(2, r.right - 2 - width), 2, std::max<LONG>(2, r.right - 2),
              std::max<LONG>(2, r.bottom - 2)};
}

RECT ComboBox::FieldRect() const {
  RECT r = ClientRect(Window());
  RECT field{3, 3, r.right - 3, 3 + fieldHeight};
  if (!Simple()) field.right = ButtonRect().left - 1;
  return field;
}

void ComboBox::Layout() {
  HWND self = Window();
  RECT field = FieldRect();
  if (edit != nullptr)
    SetWindowPos(edit, nullptr, field.left, field.top, std::max<LONG>(0, field.right - field.left), fieldHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  if (list == nullptr) return;
  RECT client = ClientRect(self);
  if (Simple()) {
    int top = field.bottom + 3;
    SetWindowPos(list, nullptr, 0, top, client.right, std::max<LONG>(0, client.bottom - top),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  RECT window{};
  GetWindowRect(self, &window);
  int width = droppedWidth > 0 ? droppedWidth : window.right - window.left;
  int itemHeight = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  int height = std::max(droppedHeight - ClosedHeight(), itemHeight + 2);
  SetWindowPos(list, nullptr, window.left, window.bottom, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void ComboBox::Paint(HDC dc) {
  HWND self = Window();
  RECT client = ClientRect(self);
  bool enabled = IsWindowEnabled(self);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  RECT frame{0, 0, client.right, Simple() ? FieldRect().bottom + 3 : client.bottom};
  RECT inside = frame;
  DrawEdge(dc, &inside, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  FillRect(dc, &inside, GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
  if (!Simple()) {
    RECT button = ButtonRect();
    FillRect(dc, &button, GetSysColorBrush(COLOR_BTNFACE));
    RECT edge = button;
    DrawEdge(dc, &edge, dropped ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    DrawArrow(dc, button, Arrow::Down, enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  }
  if (!DropList()) return;
  RECT field = FieldRect();
  bool highlighted = hasFocus && !dropped;
  if (OwnerDraw()) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_COMBOBOX;
    dis.CtlID = static_cast<UINT>(Id());
    dis.itemID = static_cast<UINT>(selection);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = ODS_COMBOBOXEDIT | (highlighted ? ODS_SELECTED | ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
    dis.hwndItem = self;
    dis.hDC = dc;
    dis.rcItem = field;
    dis.itemData = selection >= 0 ? static_cast<ULONG_PTR>(SendMessageW(list, LB_GETITEMDATA, selection, 0)) : 0;
    // The owner draws with the combo's font, as the selection field would.
    HGDIOBJ previous = Font() ? SelectObject(dc, Font()) : nullptr;
    if (NotifyWindow() != nullptr) SendMessageW(NotifyWindow(), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    if (previous) SelectObject(dc, previous);
    return;
  }
  if (highlighted) FillRect(dc, &field, GetSysColorBrush(COLOR_HIGHLIGHT));
  if (selection >= 0) {
    RECT text = field;
    text.left += 2;
    DrawLabel(dc, Font(), ItemText(selection), text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS,
              !enabled ? CLR_INVALID : GetSysColor(highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  }
  if (highlighted) DrawFocusRect(dc, &field);
}

}  // namespace vx::win32::controls
