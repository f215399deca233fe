// A person's actions on a list view.
#include "listview.h"
#include "person.h"
#include "win32/controls/scrollbar.h"

namespace vx::win32::controls {
namespace {

bool Reveal(HWND view, int item) {
  if (item < 0 || item >= ListView_GetItemCount(view)) return false;
  if ((GetWindowLongPtrW(view, GWL_STYLE) & LVS_TYPEMASK) != LVS_REPORT) return true;
  return ScrollUntil(view, SB_VERT, [&] {
    RECT r{}, client = ClientRect(view);
    ListView_GetItemRect(view, item, &r, LVIR_BOUNDS);
    RECT header{};
    if (HWND h = ListView_GetHeader(view); h != nullptr && IsWindowVisible(h)) GetClientRect(h, &header);
    if (r.top < header.bottom) return -1;
    if (r.bottom > client.bottom) return 1;
    return 0;
  });
}

POINT LabelCentre(HWND view, int item) {
  RECT r{};
  ListView_GetItemRect(view, item, &r, LVIR_LABEL);
  return POINT{r.left + std::min<LONG>(8, (r.right - r.left) / 2), (r.top + r.bottom) / 2};
}

bool ClickItem(HWND view, int item, MouseButton button, bool doubleClick, bool control) {
  if (!Reveal(view, item)) return false;
  return ClickAt(view, LabelCentre(view, item), button, doubleClick, Modifiers{false, control});
}

}  // namespace
}  // namespace vx::win32::controls

namespace vx::win32 {

using namespace controls;

bool SelectListViewItem(HWND view, int item, bool control) {
  return ClickItem(view, item, MouseButton::Left, false, control);
}

bool DoubleClickListViewItem(HWND view, int item) { return ClickItem(view, item, MouseButton::Left, true, false); }

bool RightClickListViewItem(HWND view, int item) { return ClickItem(view, item, MouseButton::Right, false, false); }

bool CheckListViewItem(HWND view, int item, bool checked) {
  if (!Reveal(view, item)) return false;
  if ((ListView_GetCheckState(view, item) != FALSE) == checked) return true;
  RECT icon{};
  ListView_GetItemRect(view, item, &icon, LVIR_ICON);
  if (!ClickAt(view, POINT{icon.left - 8, (icon.top + icon.bottom) / 2})) return false;
  return (ListView_GetCheckState(view, item) != FALSE) == checked;
}

bool EditListViewLabel(HWND view, int item, const std::wstring& text, bool accept) {
  if (!SelectListViewItem(view, item)) return false;
  PressKey(VK_F2);
  HWND edit = ListView_GetEditControl(view);
  if (edit == nullptr || GetFocus() != edit) return false;
  PressKey(VK_HOME);
  PressKey(VK_END, Modifiers{true, false});
  if (text.empty()) PressKey(VK_DELETE);
  TypeText(text);
  PressKey(accept ? VK_RETURN : VK_ESCAPE);
  return ListView_GetEditControl(view) == nullptr;
}

bool ClickListViewColumn(HWND view, int column) {
  HWND header = ListView_GetHeader(view);
  RECT r{};
  if (header == nullptr || !Header_GetItemRect(header, column, &r)) return false;
  return ClickAt(header, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

}  // namespace vx::win32
