#pragma once
// Where the class library's questions reach the person in front of the
// program. Connected, every modal dialog (CDialog::DoModal,
// CPropertySheet::DoModal) goes to Current().runDialog once it is shown and
// initialised, AfxMessageBox / CWnd::MessageBox and MessageBoxW to answerMessageBox and
// CFileDialog to answerFileDialog, TrackPopupMenu to answerMenu, always of the user current at that
// moment. SetCurrent connects them (user/user.h); code that reset the class
// library's hooks (vx::mfc::ResetUserHooks) connects them again with
// ConnectWindowHooks.
#include "user/questions.h"

namespace vx::user {

void ConnectWindowHooks();

// The question for a dialog window: its caption, the number of the template
// a CDialog was made from, the run-time class of its CWnd object.
DialogQuestion DialogQuestionFor(HWND dialog);

}  // namespace vx::user
