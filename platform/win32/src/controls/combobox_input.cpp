// The combo box and the user: opening and closing the list, picks, keys,
// typing in the edit, and the focus, with the notifications in the order
// Windows sends them.
#include <algorithm>

#include "combobox.h"
#include "listbox.h"
#include "win32/controls/edit.h"

namespace vx::win32::controls {

void ComboBox::Drop() {
  if (dropped || Simple() || list == nullptr) return;
  // The parent may fill the list when it hears it is about to open.
  Command(CBN_DROPDOWN);
  if (Gone() || dropped) return;
  dropped = true;
  Layout();
  SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(selection), 0);
  ShowWindow(list, SW_SHOWNA);
  SendMessageW(list, kListSetDropped, TRUE, 0);
  Invalidate();
}

void ComboBox::CloseUp() {
  if (!dropped) return;
  dropped = false;
  SendMessageW(list, kListSetDropped, FALSE, 0);
  ShowWindow(list, SW_HIDE);
  Invalidate();
  Command(CBN_CLOSEUP);
}

void ComboBox::Pick(int index) {
  if (!dropped) return;
  int old = selection;
  selection = index;
  SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  ShowSelection();
  Command(CBN_SELENDOK);
  if (Gone()) return;
  CloseUp();
  if (!Gone() && index != old) Command(CBN_SELCHANGE);
}

void ComboBox::Cancel() {
  if (!dropped) return;
  // What the mouse highlighted in the list is not taken.
  SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(selection), 0);
  Command(CBN_SELENDCANCEL);
  if (!Gone()) CloseUp();
}

void ComboBox::MoveBy(int key) {
  int count = Count();
  if (count == 0) return;
  int page = 1;
  if (auto* state = StateOf<ListBox>(list)) page = std::max(1, state->RowsVisible() - 1);
  int target = selection;
  switch (key) {
    case VK_UP: target = selection < 0 ? 0 : selection - 1; break;
    case VK_DOWN: target = selection < 0 ? 0 : selection + 1; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = count - 1; break;
    case VK_PRIOR: target = selection - page; break;
    case VK_NEXT: target = selection + page; break;
    default: return;
  }
  target = std::clamp(target, 0, count - 1);
  if (target == selection) return;
  selection = target;
  SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(target), 0);
  ShowSelection();
  // Closed, the move is taken at once; open, it is taken when the list
  // closes (Enter or F4).
  if (!dropped || Simple()) Command(CBN_SELENDOK);
  if (!Gone()) Command(CBN_SELCHANGE);
}

void ComboBox::SelectByChar(wchar_t c) {
  if (c < 0x20 || Count() == 0) return;
  std::wstring prefix(1, c);
  LRESULT found =
      SendMessageW(list, LB_FINDSTRING, static_cast<WPARAM>(selection), reinterpret_cast<LPARAM>(prefix.c_str()));
  if (found == LB_ERR || found == selection) return;
  selection = static_cast<int>(found);
  SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(selection), 0);
  ShowSelection();
  if (!dropped) Command(CBN_SELENDOK);
  if (!Gone()) Command(CBN_SELCHANGE);
}

bool ComboBox::OnKey(int key, bool alt) {
  if ((key == VK_F4 && !alt) || (alt && (key == VK_DOWN || key == VK_UP))) {
    if (Simple()) return true;
    if (!dropped) {
      Drop();
    } else {
      Command(CBN_SELENDOK);
      if (!Gone()) CloseUp();
    }
    return true;
  }
  if (alt) return false;
  switch (key) {
    case VK_RETURN:
      if (!dropped) return false;
      Command(CBN_SELENDOK);
      if (!Gone()) CloseUp();
      return true;
    case VK_ESCAPE:
      if (!dropped) return false;
      Cancel();
      return true;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: MoveBy(key); return true;
    case VK_HOME:
    case VK_END:
      // In an edit these move the caret.
      if (edit != nullptr && !dropped) return false;
      MoveBy(key);
      return true;
  }
  return false;
}

void ComboBox::EditChanged() {
  // Typing selects the first item the text begins with.
  std::wstring text = WindowText(edit);
  int found = -1;
  if (!text.empty())
    found = static_cast<int>(
        SendMessageW(list, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str())));
  selection = found < 0 ? -1 : found;
  SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(selection), 0);
  Command(CBN_EDITCHANGE);
}

void ComboBox::FocusGained() {
  if (hasFocus) return;
  hasFocus = true;
  if (edit != nullptr) SendMessageW(edit, EM_SETSEL, 0, -1);
  Invalidate();
  Command(CBN_SETFOCUS);
}

void ComboBox::FocusLost(HWND newFocus) {
  if (!hasFocus || newFocus == Window() || (edit != nullptr && newFocus == edit)) return;
  if (dropped) Cancel();
  if (Gone()) return;
  hasFocus = false;
  Invalidate();
  Command(CBN_KILLFOCUS);
}

LRESULT CALLBACK ComboEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  auto original = reinterpret_cast<WNDPROC>(GetPropW(edit, kOriginalEditProc));
  HWND comboWindow = GetParent(edit);
  auto* combo = StateOf<ComboBox>(comboWindow);
  auto callOriginal = [&] {
    return original != nullptr ? CallWindowProcW(original, edit, message, wParam, lParam) : 0;
  };
  if (combo == nullptr) return callOriginal();
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      int key = static_cast<int>(wParam);
      bool alt = message == WM_SYSKEYDOWN;
      bool forCombo = key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT || key == VK_F4 ||
                      (combo->dropped && (key == VK_RETURN || key == VK_ESCAPE));
      if (forCombo && combo->OnKey(key, alt)) return 0;
      break;
    }
    case WM_CHAR:
      if (combo->dropped && (wParam == VK_RETURN || wParam == VK_ESCAPE)) return 0;
      break;
    case WM_GETDLGCODE: {
      LRESULT code = callOriginal();
      auto* msg = reinterpret_cast<const MSG*>(lParam);
      if (combo->dropped && msg != nullptr && msg->message == WM_KEYDOWN &&
          (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
        code |= DLGC_WANTMESSAGE;
      return code;
    }
    case WM_SETFOCUS: {
      LRESULT result = callOriginal();
      if (auto* still = StateOf<ComboBox>(comboWindow)) still->FocusGained();
      return result;
    }
    case WM_KILLFOCUS: {
      LRESULT result = callOriginal();
      if (auto* still = StateOf<ComboBox>(comboWindow)) still->FocusLost(reinterpret_cast<HWND>(wParam));
      return result;
    }
    case WM_NCDESTROY:
      RemovePropW(edit, kOriginalEditProc);
      SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
      return original != nullptr ? CallWindowProcW(original, edit, message, wParam, lParam) : 0;
  }
  return callOriginal();
}

}  // namespace vx::win32::controls
