#pragma once
// The host's task dialog: a title, a main instruction, content, command links,
// common buttons and an optional "do not show again" verification box. The
// current user answers it. DoModal returns the chosen button: a command link's
// id or IDOK/IDYES/IDNO/IDCANCEL/IDRETRY/IDCLOSE for the common buttons.
#include <string>
#include <vector>

#include "user/message_box_flags.h"
#include "user/questions.h"

class CWnd;

class CVxUiTaskDialog {
 public:
  explicit CVxUiTaskDialog(CWnd* parent = nullptr) : m_parent(parent) {}
  // The usual constructor: instruction, content, title, TDCBF_* buttons,
  // TDF_* options.
  CVxUiTaskDialog(const wchar_t* mainInstruction, const wchar_t* content, const wchar_t* title,
                  int commonButtons, int options = 0);

  void SetWindowTitle(const wchar_t* title);
  void SetMainInstruction(const wchar_t* text);
  void SetContent(const wchar_t* text);
  void SetCommonButtons(int buttons);  // TDCBF_* bits
  void SetOptions(int options);        // TDF_* bits
  int GetOptions() const { return m_options; }
  void SetMainIcon(int icon) { m_icon = icon; }  // TD_*_ICON
  void SetDialogWidth(int width) { m_width = width; }
  void SetDefaultCommandControl(int id) { m_defaultId = id; }
  // Command links (with TDF_USE_COMMAND_LINKS) or plain custom buttons.
  void AddCommandControl(int id, const wchar_t* text, const wchar_t* explanation = nullptr);
  void SetVerificationCheckboxText(const wchar_t* text);
  void SetVerificationCheckbox(bool checked) { m_verificationChecked = checked; }
  bool GetVerificationCheckboxState() const { return m_verificationChecked; }

  // The chosen id; IDCANCEL when the user closes a cancellable dialog.
  int DoModal(CWnd* parent = nullptr);
  int GetSelectedCommandControlID() const { return m_selected; }

 private:
  CWnd* m_parent = nullptr;
  vx::user::TaskDialogQuestion m_question;
  int m_options = 0;
  int m_icon = 0;
  int m_width = 0;
  int m_defaultId = 0;
  bool m_verificationChecked = false;
  int m_selected = 0;
};
