#pragma once
// CVxUiDialog: the dialog the module's dialogs derive from. Besides the
// host dialog it lets a modal dialog step aside while the user works in the
// drawing (an on-screen pick, a preview):
// - BeginEditorCommand hides the dialog and the dialogs that own it (shown
//   ones only), and enables the top window of the owner chain (the main
//   frame), which the modal dialog had disabled, so the editor gets input.
// - CompleteEditorCommand(showDialog) ends that: the frame is disabled
//   again, the owner dialogs are shown again and, when showDialog is true,
//   the dialog itself too.
// - CancelEditorCommand ends it for a dialog about to close: the frame and
//   the owners are put back, the dialog stays hidden.
// Each is a no-op when no editor command is running.
#include <vector>

#include "host/ui/ui_dialog.h"

class CVxUiDialog : public CJwUiDialog {
  DECLARE_DYNAMIC(CVxUiDialog)

 public:
  CVxUiDialog() = default;
  explicit CVxUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr)
      : CJwUiDialog(templateId, parent, resources) {}
  ~CVxUiDialog() override;

  BOOL BeginEditorCommand();
  void CompleteEditorCommand(bool showDialog = true);
  void CancelEditorCommand();
  bool IsInEditorCommand() const { return m_bEditorCommand; }

 protected:
  void PutOwnersBack();

  bool m_bEditorCommand = false;
  std::vector<HWND> m_hiddenOwners;  // nearest first
  HWND m_enabledFrame = nullptr;     // enabled for the editor command

};
