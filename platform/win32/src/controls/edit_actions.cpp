// A person typing into an edit and leaving it.
#include "edit.h"
#include "person.h"
#include "win32/dialog_nav.h"

namespace vx::win32 {

bool TypeIntoEdit(HWND edit, const std::wstring& text, bool replace) {
  if (!controls::ClickAt(edit, controls::ClientCentre(edit))) return false;
  if (GetFocus() != edit) return false;
  bool multiLine = (GetWindowLongPtrW(edit, GWL_STYLE) & ES_MULTILINE) != 0;
  controls::Modifiers control{false, multiLine};
  if (replace) {
    controls::PressKey(VK_HOME, control);
    controls::PressKey(VK_END, controls::Modifiers{true, multiLine});
    // Nothing typed in place of the text: the person deletes it.
    if (text.empty()) controls::PressKey(VK_DELETE, controls::Modifiers{});
  } else {
    controls::PressKey(VK_END, control);
  }
  TypeText(text);
  return true;
}

bool LeaveEdit(HWND edit) {
  if (GetFocus() != edit) return false;
  if (controls::DialogOf(edit) != nullptr) {
    controls::PressKey(VK_TAB);
  } else {
    SetFocus(GetParent(edit));
  }
  return GetFocus() != edit;
}

}  // namespace vx::win32
