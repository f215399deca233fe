#pragma once
// Where the MFC layer hands questions to the person in front of the
// program. The user layer sets these hooks; tests steer them and reset them.
//
// - The modal runner gets each modal dialog (CDialog::DoModal,
//   CPropertySheet::DoModal) once it is shown and initialised, acts on it
//   as a person would, and returns when it has been closed (EndDialog). If
//   it returns while the dialog is still open, its return value ends the
//   dialog as EndDialog would (no OnOK / OnCancel). Without a runner the
//   dialog runs its own modal message loop until EndDialog.
// - The message-box hook answers AfxMessageBox and CWnd::MessageBox with a
//   button id; without one the text goes to stderr and the answer is IDOK.
#include <functional>
#include <string>

#include "win32/dialog_nav.h"
#include "win32/message_box.h"
#include "win32/handles.h"

namespace vx::mfc {

using ModalRunner = std::function<INT_PTR(HWND dialog)>;
void SetModalRunner(ModalRunner runner);
bool HasModalRunner();
// Runs the runner (or the modal loop) for a dialog made for DoModal;
// returns its end code.
INT_PTR RunModal(HWND dialog);
// The runner for a window's modal loop (CWnd::RunModalLoop), which the
// runner treats as a dialog that closes when the loop has ended.
INT_PTR RunModalWindow(HWND window);
// True once the modal loop of the window (a CWnd's) was ended.
bool IsModalLoopEnded(HWND window, INT_PTR* result);

using MessageBoxHook = std::function<int(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type)>;
void SetMessageBoxHook(MessageBoxHook hook);
int AskMessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

// Clears every hook of this file and of file_dialog.h.
void ResetUserHooks();

}  // namespace vx::mfc

// The message box of the class library: the caption is the application's
// (AfxGetApp()->m_pszAppName, or "Mivo").
int AfxMessageBox(LPCWSTR text, UINT type = MB_OK, UINT helpId = 0);
// The text is the string of that id in the current resource module.
int AfxMessageBox(UINT textId, UINT type = MB_OK, UINT helpId = (UINT)-1);
