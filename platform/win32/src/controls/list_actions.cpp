// A person picking from list boxes and combo boxes: scrolling the list
// with its scroll bar until the item shows, then clicking it.
#include "combobox.h"
#include "listbox.h"
#include "person.h"
#include "win32/controls/edit.h"
#include "win32/controls/scrollbar.h"

namespace vx::win32::controls {
namespace {

// Scrolls with the list's scroll bar until the item is wholly shown.
bool ScrollIntoView(HWND list, int index) {
  return ScrollUntil(list, SB_VERT, [&] {
    RECT item{}, client = ClientRect(list);
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    if (item.top < 0) return -1;
    if (item.bottom > client.bottom && item.top > 0) return 1;
    return 0;
  });
}

bool ClickItem(HWND list, int index, bool doubleClick, Modifiers modifiers) {
  if (!ScrollIntoView(list, index)) return false;
  RECT item{};
  SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  POINT centre{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  return ClickAt(list, centre, MouseButton::Left, doubleClick, modifiers);
}

}  // namespace
}  // namespace vx::win32::controls

namespace vx::win32 {

using namespace controls;

bool SelectListItem(HWND list, int index, bool control) {
  if (index < 0 || index >= SendMessageW(list, LB_GETCOUNT, 0, 0)) return false;
  return ClickItem(list, index, false, Modifiers{false, control});
}

bool DoubleClickListItem(HWND list, int index) {
  if (index < 0 || index >= SendMessageW(list, LB_GETCOUNT, 0, 0)) return false;
  return ClickItem(list, index, true, Modifiers{});
}

bool PickComboItem(HWND combo, int index) {
  auto* state = StateOf<ComboBox>(combo);
  if (state == nullptr || index < 0 || index >= state->Count()) return false;
  if (state->Simple()) return ClickItem(state->list, index, false, Modifiers{});
  if (!state->dropped) {
    RECT button = state->ButtonRect();
    POINT at{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
    if (!ClickAt(combo, at)) return false;
  }
  // The open list has the mouse: clicks go to it wherever they are.
  HWND list = state->list;
  if (!state->dropped || !ScrollIntoView(list, index)) return false;
  RECT item{};
  SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  POINT at{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  ClientToScreen(list, &at);
  ClickScreen(at);
  // The pick is made when the list closes on the click. The program may
  // answer it by selecting another item, or even by closing the dialog.
  if (!IsWindow(combo)) return true;
  auto* after = StateOf<ComboBox>(combo);
  return after != nullptr && !after->dropped;
}

bool PickComboItem(HWND combo, const std::wstring& text) {
  LRESULT index =
      SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
  return index != CB_ERR && PickComboItem(combo, static_cast<int>(index));
}

bool TypeIntoCombo(HWND combo, const std::wstring& text) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  if (!GetComboBoxInfo(combo, &info) || info.hwndItem == combo) return false;
  return TypeIntoEdit(info.hwndItem, text);
}

}  // namespace vx::win32
