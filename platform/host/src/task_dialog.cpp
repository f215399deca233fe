#include "host/task_dialog.h"

#include "host/system.h"
#include "user/user.h"

CVxUiTaskDialog::CVxUiTaskDialog(const wchar_t* mainInstruction, const wchar_t* content, const wchar_t* title,
                                 int commonButtons, int options) {
  SetMainInstruction(mainInstruction);
  SetContent(content);
  SetWindowTitle(title);
  SetCommonButtons(commonButtons);
  SetOptions(options);
}

void CVxUiTaskDialog::SetWindowTitle(const wchar_t* title) { m_question.title = title ? title : L""; }
void CVxUiTaskDialog::SetMainInstruction(const wchar_t* text) { m_question.mainInstruction = text ? text : L""; }
void CVxUiTaskDialog::SetContent(const wchar_t* text) { m_question.content = text ? text : L""; }
void CVxUiTaskDialog::SetCommonButtons(int buttons) { m_question.commonButtons = static_cast<unsigned>(buttons); }

void CVxUiTaskDialog::SetOptions(int options) {
  m_options = options;
  if (options & TDF_VERIFICATION_FLAG_CHECKED) m_verificationChecked = true;
}

void CVxUiTaskDialog::AddCommandControl(int id, const wchar_t* text, const wchar_t* explanation) {
  m_question.commandLinks.push_back({id, text ? text : L"", explanation ? explanation : L""});
}

void CVxUiTaskDialog::SetVerificationCheckboxText(const wchar_t* text) {
  m_question.verificationText = text ? text : L"";
}

int CVxUiTaskDialog::DoModal(CWnd* parent) {
  if (parent) m_parent = parent;
  vx::user::TaskDialogQuestion question = m_question;
  if (question.title.empty()) question.title = CQnSystem::instance()->productInfo()->productName().c_str();
  // Esc closes the dialog when it allows cancelling or has a Cancel button.
  question.cancellable = (m_options & TDF_ALLOW_DIALOG_CANCELLATION) || (question.commonButtons & TDCBF_CANCEL_BUTTON);
  question.verificationChecked = m_verificationChecked;
  vx::user::TaskDialogAnswer answer = vx::user::Current().answerTaskDialog(question);
  if (!question.verificationText.empty()) m_verificationChecked = answer.verificationChecked;
  m_selected = answer.button;
  return answer.button;
}
