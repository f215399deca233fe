/*
 * Takes a dialog and its owner dialogs off the screen for the length of an editor command and puts
 * them back afterwards. BeginEditorCommand records what it hid and whether it enabled the top
 * owner, and PutOwnersBack undoes exactly that. CompleteEditorCommand can also show the dialog
 * itself again, while CancelEditorCommand, which the destructor uses too, leaves it hidden.
 */
#include "host/ui/vx_dialog.h"

#include <string>

IMPLEMENT_DYNAMIC(CVxUiDialog, CJwUiDialog)

namespace {

bool IsDialogWindow(HWND window) {
  wchar_t name[16] = {};
  ::GetClassNameW(window, name, 16);
  return std::wstring(name) == L"#32770";
}

}  // namespace

CVxUiDialog::~CVxUiDialog() {
  if (m_bEditorCommand) CancelEditorCommand();
}

BOOL CVxUiDialog::BeginEditorCommand() {
  if (!m_hWnd || m_bEditorCommand) return FALSE;
  m_bEditorCommand = true;
  m_hiddenOwners.clear();
  m_enabledFrame = nullptr;
  HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
  HWND top = nullptr;
  for (; owner; owner = ::GetWindow(owner, GW_OWNER)) {
    top = owner;
    if (IsDialogWindow(owner) && ::IsWindowVisible(owner)) m_hiddenOwners.push_back(owner);
  }
  ShowWindow(SW_HIDE);
  for (HWND hidden : m_hiddenOwners) ::ShowWindow(hidden, SW_HIDE);
  // A modal dialog disables its frame, which must accept input during the command.
  if (top && !IsDialogWindow(top) && !::IsWindowEnabled(top)) {
    ::EnableWindow(top, TRUE);
    m_enabledFrame = top;
  }
  return TRUE;
}

void CVxUiDialog::PutOwnersBack() {
  if (m_enabledFrame && ::IsWindow(m_enabledFrame)) ::EnableWindow(m_enabledFrame, FALSE);
  // Owners were recorded nearest first, so going backwards shows the outermost one first.
  for (auto it = m_hiddenOwners.rbegin(); it != m_hiddenOwners.rend(); ++it)
    if (::IsWindow(*it)) ::ShowWindow(*it, SW_SHOW);
  m_hiddenOwners.clear();
  m_enabledFrame = nullptr;
  m_bEditorCommand = false;
}

void CVxUiDialog::CompleteEditorCommand(bool showDialog) {
  if (!m_bEditorCommand) return;
  PutOwnersBack();
  if (showDialog && m_hWnd) {
    ShowWindow(SW_SHOW);
    SetActiveWindow();
  }
}

void CVxUiDialog::CancelEditorCommand() {
  if (m_bEditorCommand) PutOwnersBack();
}
