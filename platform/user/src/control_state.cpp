/*
 * Reads the live controls of a dialog into plain ControlState values (kind, label, text, items,
 * selection, check marks) by sending them standard window messages. DialogControls lists the
 * windows, looking through visible child dialogs, and FindControl picks one of them by id.
 * ReadControl settles the kind first with KindOf, and that kind decides which reader fills in the
 * rest. FindItem turns a person's words into an index into the items those readers collected. No
 * state is kept between calls, so a ControlState describes the moment it was read and has to be
 * read again after the dialog changes.
 */
#include "user/control_state.h"

#include "base/CaseFold.h"
#include "win32/windows.h"

namespace vx::user {

namespace {

// Ties a kind to its bare word, as printed in a control's line, and to a phrase with an article
// that fits into a sentence.
struct KindNames {
  ControlKind kind;
  const char* name;
  const char* phrase;
};

// KindName and KindPhrase search this table and fall back to the window wording, so a new
// ControlKind without a row here would be reported as a window.
constexpr KindNames kKinds[] = {
    {ControlKind::Button, "button", "a push button"},  {ControlKind::Check, "check", "a check box"},
    {ControlKind::Radio, "radio", "a radio button"},   {ControlKind::Group, "group", "a group box"},
    {ControlKind::Static, "static", "a static text"},  {ControlKind::Edit, "edit", "an edit box"},
    {ControlKind::Combo, "combo", "a combo box"},      {ControlKind::List, "list", "a list box"},
    {ControlKind::ListView, "listview", "a list view"}, {ControlKind::Tree, "tree", "a tree view"},
    {ControlKind::Tab, "tab", "a tab control"},        {ControlKind::Spin, "spin", "an up-down control"},
    {ControlKind::Slider, "slider", "a slider"},       {ControlKind::Progress, "progress", "a progress bar"},
    {ControlKind::Window, "window", "a window"},
};

std::wstring ClassName(HWND window) {
  // Zeroed, so that a failed call yields an empty name; that matches no class and KindOf then
  // answers ControlKind::Window.
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// Window class names do not distinguish case: a control created as "EDIT" is as much an edit as
// one created as "Edit".
bool SameClass(const std::wstring& a, const wchar_t* b) {
  return vx::EqualNoCase(a, b);
}

LONG_PTR Style(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }

std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  // The extra character is room for the terminator GetWindowTextW writes. The resize below keeps
  // what was really copied, because the length reported beforehand may be larger than the text.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

bool IsDialogWindow(HWND window) { return SameClass(ClassName(window), WC_DIALOG); }

// A control counts as enabled when it and its parents up to the dialog are enabled, so an edit on
// a disabled page is disabled too, though its own style does not say so.
bool EnabledUpToDialog(HWND control) {
  for (HWND w = control; w; w = GetParent(w)) {
    if (!IsWindowEnabled(w)) return false;
    // The first window that is not a child is the last one tested. For such a window GetParent
    // returns the owner, which a modal dialog keeps disabled; going on would make the dialog's
    // controls look disabled.
    if (!(Style(w) & WS_CHILD)) break;
  }
  return true;
}

// The static before a control names it.
std::wstring LabelBefore(HWND control) {
  HWND previous = GetWindow(control, GW_HWNDPREV);
  // Only the direct predecessor in the sibling order counts, and it must show text: an icon or a
  // frame standing in between leaves the control without a label.
  if (!previous || !IsTextStatic(previous)) return {};
  return WithoutMnemonics(WindowText(previous));
}

void ReadCombo(HWND combo, ControlState& state) {
  const int count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
    // CB_GETLBTEXTLEN leaves out the terminator, hence one more. An error is negative and becomes
    // an empty item, which is still added so that positions in items stay equal to the combo's own
    // indexes.
    std::wstring item(length > 0 ? static_cast<size_t>(length) + 1 : 1, L'\0');
    if (length > 0) SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
    item.resize(length > 0 ? static_cast<size_t>(length) : 0);
    state.items.push_back(item);
  }
  const LRESULT current = SendMessageW(combo, CB_GETCURSEL, 0, 0);
  if (current != CB_ERR) state.selected.push_back(static_cast<int>(current));
  // The selection field: the edit's text, or a drop-down list's item.
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  // A combo with an edit may hold typed text that is no item of the list, so the field is read
  // before the selection is considered. With neither a field window nor a selection the text is
  // left alone.
  if (GetComboBoxInfo(combo, &info) && info.hwndItem && info.hwndItem != combo)
    state.text = WindowText(info.hwndItem);
  else if (current != CB_ERR)
    state.text = state.items[static_cast<size_t>(current)];
}

void ReadList(HWND list, ControlState& state) {
  const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  const LONG_PTR style = Style(list);
  const bool strings = !(style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) || (style & LBS_HASSTRINGS);
  for (int i = 0; i < count; ++i) {
    std::wstring item;
    if (strings) {
      const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
      item.assign(length > 0 ? static_cast<size_t>(length) + 1 : 1, L'\0');
      if (length > 0) SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
      item.resize(length > 0 ? static_cast<size_t>(length) : 0);
    } else {
      item = L"#" + std::to_wstring(i);  // drawn by its owner: no text to read
    }
    state.items.push_back(item);
  }
  // In a multiple-selection list LB_GETCURSEL tells the item with the focus, not what is selected,
  // so the items are asked one by one. The test for more than 0 also leaves out LB_ERR.
  if (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) {
    for (int i = 0; i < count; ++i)
      if (SendMessageW(list, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0) state.selected.push_back(i);
  } else {
    const LRESULT current = SendMessageW(list, LB_GETCURSEL, 0, 0);
    if (current != LB_ERR) state.selected.push_back(static_cast<int>(current));
  }
  // One selected item gives the list its text. With none or several there is no single answer, and
  // selected alone tells the state.
  if (state.selected.size() == 1) state.text = state.items[static_cast<size_t>(state.selected.front())];
}

void ReadListView(HWND view, ControlState& state) {
  const int count = ListView_GetItemCount(view);
  // itemChecks is filled only for a view with check boxes, and then in step with items; an empty
  // itemChecks tells the printout to draw no boxes.
  const bool checks = (ListView_GetExtendedListViewStyle(view) & LVS_EX_CHECKBOXES) != 0;
  for (int i = 0; i < count; ++i) {
    wchar_t text[512] = {};
    ListView_GetItemText(view, i, 0, text, 512);
    state.items.push_back(text);
    if (ListView_GetItemState(view, i, LVIS_SELECTED) & LVIS_SELECTED) state.selected.push_back(i);
    if (checks) state.itemChecks.push_back(ListView_GetCheckState(view, i) > 0);
  }
  if (state.selected.size() == 1) state.text = state.items[static_cast<size_t>(state.selected.front())];
}

// Flattens the tree in the order a fully expanded tree shows it: an item, then its children, then
// its next sibling. Collapsed branches are included, as expansion is not looked at.
void ReadTreeLevel(HWND tree, HTREEITEM first, int depth, HTREEITEM caret, ControlState& state) {
  for (HTREEITEM item = first; item; item = TreeView_GetNextSibling(tree, item)) {
    wchar_t text[512] = {};
    TVITEMW data{};
    data.mask = TVIF_TEXT;
    data.hItem = item;
    data.pszText = text;
    data.cchTextMax = 512;
    TreeView_GetItem(tree, &data);
    if (item == caret) {
      // Taken before the item is pushed, so the size is the index it is about to get.
      state.selected.push_back(static_cast<int>(state.items.size()));
      state.text = text;
    }
    // Two blanks per level show the nesting: a grandchild of a root item starts with four.
    // state.text above keeps the text without them.
    state.items.push_back(std::wstring(static_cast<size_t>(depth) * 2, L' ') + text);
    ReadTreeLevel(tree, TreeView_GetChild(tree, item), depth + 1, caret, state);
  }
}

void ReadTab(HWND tab, ControlState& state) {
  const int count = TabCtrl_GetItemCount(tab);
  for (int i = 0; i < count; ++i) {
    wchar_t text[256] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 256;
    SendMessageW(tab, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    state.items.push_back(WithoutMnemonics(text));
  }
  const int current = TabCtrl_GetCurSel(tab);
  // With no tab selected TabCtrl_GetCurSel gives -1, which must not be used as an index.
  if (current >= 0 && current < count) {
    state.selected.push_back(current);
    state.text = state.items[static_cast<size_t>(current)];
  }
}

std::wstring EditText(HWND edit) {
  std::wstring text = WindowText(edit);
  // The content of a password edit does not reach the state: "abc" is reported as "***", or in the
  // edit's own mask character, so its length still shows. Without a mask character set, '*' is
  // used.
  if (!(Style(edit) & ES_PASSWORD)) return text;
  const auto mask = static_cast<wchar_t>(SendMessageW(edit, EM_GETPASSWORDCHAR, 0, 0));
  return std::wstring(text.size(), mask ? mask : L'*');
}

}  // namespace

const char* KindName(ControlKind kind) {
  for (const auto& k : kKinds)
    if (k.kind == kind) return k.name;
  return "window";
}

const char* KindPhrase(ControlKind kind) {
  for (const auto& k : kKinds)
    if (k.kind == kind) return k.phrase;
  return "a window";
}

ControlKind KindOf(HWND control) {
  const std::wstring name = ClassName(control);
  if (SameClass(name, WC_BUTTONW)) {
    // Push buttons, check boxes, radio buttons and group boxes share one window class; the type
    // bits of the style tell them apart. Other button types, such as the default button, count as
    // push buttons.
    switch (Style(control) & BS_TYPEMASK) {
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_3STATE:
      case BS_AUTO3STATE: return ControlKind::Check;
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON: return ControlKind::Radio;
      case BS_GROUPBOX: return ControlKind::Group;
      default: return ControlKind::Button;
    }
  }
  static const std::pair<const wchar_t*, ControlKind> kClasses[] = {
      {WC_STATICW, ControlKind::Static},      {WC_EDITW, ControlKind::Edit},
      {WC_COMBOBOXW, ControlKind::Combo},     {WC_LISTBOXW, ControlKind::List},
      {WC_LISTVIEWW, ControlKind::ListView},  {WC_TREEVIEWW, ControlKind::Tree},
      {WC_TABCONTROLW, ControlKind::Tab},     {UPDOWN_CLASSW, ControlKind::Spin},
      {TRACKBAR_CLASSW, ControlKind::Slider}, {PROGRESS_CLASSW, ControlKind::Progress},
  };
  for (const auto& [className, kind] : kClasses)
    if (SameClass(name, className)) return kind;
  return ControlKind::Window;
}

bool IsTextStatic(HWND control) {
  if (KindOf(control) != ControlKind::Static) return false;
  const LONG_PTR type = Style(control) & SS_TYPEMASK;
  // The comparison covers left, centred and right-aligned text. Icons, bitmaps, frames and
  // rectangles have other type values and are turned away.
  return type <= SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP;
}

// A caption the control draws itself goes to label, and a value that can change goes to text.
// Kinds without a caption of their own borrow the label from the static before them.
ControlState ReadControl(HWND control) {
  ControlState state;
  state.window = control;
  state.id = GetDlgCtrlID(control);
  state.kind = KindOf(control);
  state.className = ClassName(control);
  state.enabled = EnabledUpToDialog(control);
  state.visible = IsWindowVisible(control) != FALSE;
  switch (state.kind) {
    case ControlKind::Button:
    case ControlKind::Group: state.label = WithoutMnemonics(WindowText(control)); break;
    case ControlKind::Check:
    case ControlKind::Radio:
      state.label = WithoutMnemonics(WindowText(control));
      // Keeps the three-way answer (BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE), not a bool,
      // because a 3-state box can be neither on nor off.
      state.check = static_cast<int>(SendMessageW(control, BM_GETCHECK, 0, 0));
      break;
    case ControlKind::Static: state.text = WithoutMnemonics(WindowText(control)); break;
    case ControlKind::Edit:
      state.label = LabelBefore(control);
      state.text = EditText(control);
      state.readOnly = (Style(control) & ES_READONLY) != 0;
      break;
    case ControlKind::Combo:
      state.label = LabelBefore(control);
      ReadCombo(control, state);
      break;
    case ControlKind::List:
      state.label = LabelBefore(control);
      ReadList(control, state);
      break;
    case ControlKind::ListView:
      state.label = LabelBefore(control);
      ReadListView(control, state);
      break;
    case ControlKind::Tree:
      state.label = LabelBefore(control);
      ReadTreeLevel(control, TreeView_GetRoot(control), 0, TreeView_GetSelection(control), state);
      break;
    case ControlKind::Tab: ReadTab(control, state); break;
    case ControlKind::Spin:
      state.text = std::to_wstring(static_cast<int>(SendMessageW(control, UDM_GETPOS32, 0, 0)));
      break;
    case ControlKind::Slider:
      state.label = LabelBefore(control);
      state.text = std::to_wstring(static_cast<int>(SendMessageW(control, TBM_GETPOS, 0, 0)));
      break;
    case ControlKind::Progress:
      state.label = LabelBefore(control);
      state.text = std::to_wstring(static_cast<int>(SendMessageW(control, PBM_GETPOS, 0, 0)));
      break;
    case ControlKind::Window:
      state.label = LabelBefore(control);
      state.text = WindowText(control);
      break;
  }
  return state;
}

// Lists the controls in sibling order. A child dialog, such as a wizard page, is replaced by its
// own controls and does not appear itself. Hidden ordinary controls stay in the list; only hidden
// child dialogs are left out with all they contain.
std::vector<HWND> DialogControls(HWND dialog) {
  std::vector<HWND> controls;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsDialogWindow(child)) {
      if (!IsWindowVisible(child)) continue;  // a page not shown now
      for (HWND inner : DialogControls(child)) controls.push_back(inner);
      continue;
    }
    controls.push_back(child);
  }
  return controls;
}

// Ids may repeat, for instance on two pages or in a control swapped for another. A visible control
// wins over a hidden one that comes earlier; without a visible one the first hidden is returned,
// and null when the id is not there.
HWND FindControl(HWND dialog, int id) {
  HWND hidden = nullptr;
  for (HWND control : DialogControls(dialog)) {
    if (GetDlgCtrlID(control) != id) continue;
    if (IsWindowVisible(control)) return control;
    if (!hidden) hidden = control;
  }
  return hidden;
}

// Text goes before index: with the items "2", "5", "9", the wanted "2" gives 0, not 2, while "1"
// names no item and gives index 1. Of equal texts the first wins.
int FindItem(const std::vector<std::wstring>& items, const std::wstring& item, bool allowIndex) {
  auto lower = [](const std::wstring& text) { return vx::FoldString(text); };
  const std::wstring wanted = lower(item);
  for (size_t i = 0; i < items.size(); ++i)
    if (lower(items[i]) == wanted) return static_cast<int>(i);
  // Nine digits at most keep std::stoi within int: 999999999 still fits, while a ten-digit number
  // might throw. Signs and blanks are no digits, so "-1" finds nothing.
  if (!allowIndex || item.empty() || item.size() > 9 || item.find_first_not_of(L"0123456789") != std::wstring::npos)
    return -1;
  const int index = std::stoi(item);
  return index < static_cast<int>(items.size()) ? index : -1;
}

// "&Save && Exit" becomes "Save & Exit": a single '&' marks the access key and goes, a doubled one
// stands for the character itself. A lone '&' at the end is dropped.
std::wstring WithoutMnemonics(const std::wstring& text) {
  std::wstring plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != L'&') {
      plain += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == L'&') {
      plain += L'&';
      // Steps over the second '&' of the pair, which would otherwise be taken for the mark of the
      // next character.
      ++i;
    }
  }
  return plain;
}

}  // namespace vx::user
