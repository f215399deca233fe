// Control-state persistence of CVxUiCmdDialog.
#include <vector>

#include "controls/UiCmdDialog.h"
#include "mfc/controls.h"
#include "win32/crt.h"

namespace {

// Passed as the default text to tell a missing value from a stored empty one. It contains no
// percent sign, so the variable expansion in ReadStringExpand leaves it unchanged.
constexpr const wchar_t* kNothingStored = L"***NONE***";

enum class Kind { Button, ComboBox, ListBox, Other };

// Goes by the window class, so check boxes, radio buttons and push buttons all count as Button,
// and an edit box falls under Other.
Kind KindOf(HWND control) {
  wchar_t name[64] = {};
  ::GetClassNameW(control, name, 64);
  if (_wcsicmp(name, L"Button") == 0) return Kind::Button;
  if (_wcsicmp(name, L"ComboBox") == 0) return Kind::ComboBox;
  if (_wcsicmp(name, L"ListBox") == 0) return Kind::ListBox;
  return Kind::Other;
}

// The list messages of a combo box or a list box.
struct ListMessages {
  // Takes the control id, then the item index: id 1001 and index 0 give Items\ComBox#1001_Item#0
  // for a combo box.
  const wchar_t* itemFormat;
  // Both tables below fill these by position, so a new message must go in the same place in each.
  UINT count, textLength, text, add, find, select;
};

constexpr ListMessages kComboMessages{L"Items\\ComBox#%d_Item#%d", CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT,
                                      CB_ADDSTRING, CB_FINDSTRING, CB_SETCURSEL};
constexpr ListMessages kListMessages{L"Items\\ListBox#%d_Item#%d", LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT,
                                     LB_ADDSTRING, LB_FINDSTRING, LB_SETCURSEL};

const ListMessages* ListOf(Kind kind) {
  if (kind == Kind::ComboBox) return &kComboMessages;
  if (kind == Kind::ListBox) return &kListMessages;
  return nullptr;
}

CString ItemText(HWND list, const ListMessages& messages, int index) {
  // A negative length is the control's error answer, for example for an index out of range. The
  // reported length leaves out the terminator, hence the extra character in the buffer.
  const LRESULT length = ::SendMessageW(list, messages.textLength, static_cast<WPARAM>(index), 0);
  if (length < 0) return CString();
  std::vector<wchar_t> text(static_cast<size_t>(length) + 1, L'\0');
  ::SendMessageW(list, messages.text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  return CString(text.data());
}

// Formats with a single %d use only the id; the surplus index argument is ignored.
CString ValuePath(const wchar_t* format, int id, int index = 0) {
  CString path;
  path.Format(format, id, index);
  return path;
}

bool IsTrue(const CString& text) { return text.CompareNoCase(L"True") == 0; }
const wchar_t* BoolText(bool value) { return value ? L"True" : L"False"; }

// Reads a stored state; false when nothing is stored under the path.
bool ReadState(CVxEdRegistry& registry, const CString& path, CString& text) {
  wchar_t buffer[CVxEdRegistry::kTextChars] = {};
  registry.ReadStringExpand(path, buffer, kNothingStored);
  if (std::wstring(buffer) == kNothingStored) return false;
  text = buffer;
  return true;
}

// Removes the item values a longer list saved before, from `count` on, so
// that a later load restores only the items saved now.
void RemoveItemsFrom(CVxEdRegistry& registry, const wchar_t* format, int id, int count) {
  if (!registry.IsOpen() || !registry.Path()) return;
  CRegKey items;
  const CString keyPath = CString(registry.Path()) + L"\\Items";
  if (items.Open(HKEY_CURRENT_USER, keyPath, KEY_READ | KEY_WRITE) != ERROR_SUCCESS) return;
  // Items are numbered without gaps, so the first value that cannot be deleted ends the loop.
  // After a save of five items followed by one of three, indexes 3 and 4 are removed and the loop
  // stops at 5.
  for (int index = count;; ++index) {
    CString path = ValuePath(format, id, index);
    // The key opened here is already Items, so that leading component has to come off to leave the
    // bare value name.
    const CString name = path.Mid(path.Find(L'\\') + 1);
    if (items.DeleteValue(name) != ERROR_SUCCESS) break;
  }
}

// Appends to what the list already holds and stops at the first index with nothing stored, so a
// gap in the numbering would hide the items after it.
void LoadItems(CVxEdRegistry& registry, HWND list, const ListMessages& messages, int id) {
  CString text;
  for (int index = 0; ReadState(registry, ValuePath(messages.itemFormat, id, index), text); ++index)
    ::SendMessageW(list, messages.add, 0, reinterpret_cast<LPARAM>(text.GetString()));
}

void LoadValue(CVxEdRegistry& registry, CWnd& control, Kind kind, int id) {
  CString text;
  if (kind == Kind::Button) {
    if (ReadState(registry, ValuePath(L"Values\\Button#%d_Checked", id), text))
      control.SendMessage(BM_SETCHECK, IsTrue(text) ? BST_CHECKED : BST_UNCHECKED);
    return;
  }
  if (!ReadState(registry, ValuePath(L"Values\\Control#%d_WindowText", id), text)) return;
  if (const ListMessages* messages = ListOf(kind)) {
    // The first item that begins with the text, searched from the top.
    const LRESULT found = control.SendMessage(messages->find, static_cast<WPARAM>(-1),
                                              reinterpret_cast<LPARAM>(text.GetString()));
    // When no item begins with the text, a combo box is given it as window text, while a list box
    // keeps its selection.
    if (found >= 0) control.SendMessage(messages->select, static_cast<WPARAM>(found));
    else if (kind == Kind::ComboBox) control.SetWindowText(text);
    return;
  }
  control.SetWindowText(text);
}

}  // namespace

// Restores only what is stored: a missing value leaves that part of the control as the dialog set
// it up. With a closed registry object every read gives the default, so nothing changes.
BOOL CVxUiCmdDialog::LoadControlStates() {
  for (const auto& [id, flags] : m_controlStates) {
    CWnd* control = GetDlgItem(id);
    if (!control) continue;
    const Kind kind = KindOf(control->GetSafeHwnd());
    // Items must come back before the value, because LoadValue picks the selection by searching
    // the list for the stored text.
    if (flags & VX_STATE_ITEMS)
      if (const ListMessages* messages = ListOf(kind)) LoadItems(m_registry, control->GetSafeHwnd(), *messages, id);
    if (flags & VX_STATE_VALUE) LoadValue(m_registry, *control, kind, id);
    CString text;
    if ((flags & VX_STATE_VISIBLE) && ReadState(m_registry, ValuePath(L"Visible\\Control#%d_Visible", id), text))
      control->ShowWindow(IsTrue(text) ? SW_SHOW : SW_HIDE);
    if ((flags & VX_STATE_ENABLED) && ReadState(m_registry, ValuePath(L"Enable\\Control#%d_Enable", id), text))
      control->EnableWindow(IsTrue(text));
  }
  return TRUE;
}

// Walks the same table with the same paths as LoadControlStates, so a changed path format has to
// change in both. A control the dialog lacks is skipped and its stored state stays. Write errors
// are not reported to the caller.
BOOL CVxUiCmdDialog::SaveControlStates() {
  for (const auto& [id, flags] : m_controlStates) {
    CWnd* control = GetDlgItem(id);
    if (!control) continue;
    HWND window = control->GetSafeHwnd();
    const Kind kind = KindOf(window);
    const ListMessages* messages = ListOf(kind);
    if ((flags & VX_STATE_ITEMS) && messages) {
      const int count = static_cast<int>(::SendMessageW(window, messages->count, 0, 0));
      for (int index = 0; index < count; ++index)
        m_registry.WriteString(ValuePath(messages->itemFormat, id, index), ItemText(window, *messages, index));
      // Without this, items left from a longer list would follow the new ones at the next load.
      RemoveItemsFrom(m_registry, messages->itemFormat, id, count);
      if (kind == Kind::ComboBox) m_registry.WriteString(L"Items\\ComBoxGetCurSel", control->GetWindowText());
    }
    if (flags & VX_STATE_VALUE) {
      // Any state but unchecked is stored as True, the indeterminate one included, and comes back
      // as checked.
      if (kind == Kind::Button)
        m_registry.WriteString(ValuePath(L"Values\\Button#%d_Checked", id),
                               BoolText(control->SendMessage(BM_GETCHECK) != BST_UNCHECKED));
      else
        m_registry.WriteString(ValuePath(L"Values\\Control#%d_WindowText", id), control->GetWindowText());
    }
    // IsWindowVisible also looks at the parents, so this has to run while the dialog is on screen;
    // in a hidden dialog every control would be stored as not visible.
    if (flags & VX_STATE_VISIBLE)
      m_registry.WriteString(ValuePath(L"Visible\\Control#%d_Visible", id), BoolText(control->IsWindowVisible()));
    if (flags & VX_STATE_ENABLED)
      m_registry.WriteString(ValuePath(L"Enable\\Control#%d_Enable", id), BoolText(control->IsWindowEnabled()));
  }
  return TRUE;
}
