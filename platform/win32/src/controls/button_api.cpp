// The dialog helpers for buttons and the person's button actions.
#include "button.h"
#include "person.h"

// Reads and sets the checks of a dialog's buttons by control id through BM_ messages, and acts on
// a button as a person would, with a click at its centre or the Space key.
BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND button = GetDlgItem(dialog, id);
  if (button == nullptr) return FALSE;
  SendMessageW(button, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  return button != nullptr ? static_cast<UINT>(SendMessageW(button, BM_GETCHECK, 0, 0)) : 0;
}

BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
  bool found = false;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    int id = GetDlgCtrlID(child);
    if (id < first || id > last) continue;
    // For ids 10 to 12 and check 11, this clears 10 and 12 and checks 11.
    SendMessageW(child, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
    found = found || id == check;
  }
  return found ? TRUE : FALSE;
}

namespace vx::win32 {

bool ClickButton(HWND button) { return controls::ClickAt(button, controls::ClientCentre(button)); }

bool PressButtonKey(HWND button) {
  if (!IsWindowVisible(button) || !IsWindowEnabled(button)) return false;
  // SetFocus also returns null when nothing had the focus before, so GetFocus decides.
  if (SetFocus(button) == nullptr && GetFocus() != button) return false;
  controls::PressKey(VK_SPACE);
  return true;
}

}  // namespace vx::win32
