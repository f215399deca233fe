/*
 * Puts a message to the current user object and returns its answer, using the product's caption
 * when the given one is null or empty.
 */
#include "host/message_box.h"

#include "host/system.h"
#include "user/user.h"

int VxUiMessageBox(const wchar_t* text, const wchar_t* caption, unsigned flags) {
  vx::user::MessageBoxQuestion question;
  question.caption = caption && *caption ? caption : CQnSystem::instance()->productInfo()->messageCaption().c_str();
  question.text = text ? text : L"";
  question.flags = flags;
  return vx::user::Current().answerMessageBox(question);
}
