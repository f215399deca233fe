#pragma once
// What a person sees of a dialog's controls: read through the controls' own
// messages (WM_GETTEXT, BM_GETCHECK, CB_GETLBTEXT, LVM_GETITEMSTATE ...), so
// the answer is what the window shows, never a copy the program keeps.
#include <string>
#include <vector>

#include "win32/handles.h"

namespace vx::user {

enum class ControlKind {
  Button,    // push button
  Check,     // check box (2 or 3 states)
  Radio,     // radio button
  Group,     // group box
  Static,
  Edit,
  Combo,
  List,      // list box
  ListView,
  Tree,
  Tab,
  Spin,      // up-down
  Slider,    // trackbar
  Progress,
  Window,    // any other class
};

// "button", "check", "radio", "group", "static", "edit", "combo", "list",
// "listview", "tree", "tab", "spin", "slider", "progress", "window".
const char* KindName(ControlKind kind);
// "a push button", "a check box", ..., for messages.
const char* KindPhrase(ControlKind kind);

struct ControlState {
  HWND window = nullptr;
  int id = 0;
  ControlKind kind = ControlKind::Window;
  std::wstring className;
  // The static text placed before the control, or the control's own text
  // for buttons (mnemonic '&' removed).
  std::wstring label;
  // The text shown: an edit's or static's text (a password edit shows its
  // mask characters), a combo's selection field, a tab's or list's
  // selected item, a spin's or slider's or progress bar's position.
  std::wstring text;
  // BST_UNCHECKED / BST_CHECKED / BST_INDETERMINATE for check boxes and
  // radio buttons, -1 for other kinds.
  int check = -1;
  // Items of combos, lists, list views (first column), tabs.
  std::vector<std::wstring> items;
  // Selected item indexes (one for a combo, a single-selection list or a
  // tab; any number for multiple selection lists and list views).
  std::vector<int> selected;
  // List-view check boxes, one per item; empty without LVS_EX_CHECKBOXES.
  std::vector<bool> itemChecks;
  bool enabled = true;  // the control and every ancestor up to its dialog
  bool visible = true;
  bool readOnly = false;
};

ControlKind KindOf(HWND control);
// A static that shows text (not a picture, frame or line).
bool IsTextStatic(HWND control);
ControlState ReadControl(HWND control);

// The controls of a dialog a person can see the place of, in z-order: its
// children, and the children of visible child dialogs (property pages) in
// place of those dialogs. Windows inside a control (a combo's edit, a list
// view's header) are not controls of the dialog.
std::vector<HWND> DialogControls(HWND dialog);
// The control of that id among DialogControls; a visible one wins over a
// hidden one of the same id (pages of a sheet may repeat ids). Null when
// none has it.
HWND FindControl(HWND dialog, int id);

// The index of the item whose text equals `item` without regard to case; -1
// when none. With `allowIndex`, a text of digits that names no item is
// taken as a 0-based index when it is in range.
int FindItem(const std::vector<std::wstring>& items, const std::wstring& item, bool allowIndex = true);

// The text without mnemonic marks ("&File" -> "File", "&&" -> "&").
std::wstring WithoutMnemonics(const std::wstring& text);

}  // namespace vx::user
