#pragma once
// The person in front of the program. The host hands every question that needs
// an answer from outside (prompts, message boxes, task dialogs, file dialogs
// and, later, dialog windows) to the current user.
#include <optional>
#include <string>

#include "user/questions.h"

namespace vx::user {

class User {
 public:
  virtual ~User() = default;

  // The typed answer line, or no value for Esc.
  virtual std::optional<std::wstring> answerPrompt(const PromptQuestion& question) = 0;
  // One of the box's button ids.
  virtual int answerMessageBox(const MessageBoxQuestion& question) = 0;
  virtual TaskDialogAnswer answerTaskDialog(const TaskDialogQuestion& question) = 0;
  virtual FileDialogAnswer answerFileDialog(const FileDialogQuestion& question) = 0;
  // A modal dialog, shown and initialised: the user acts on question.window
  // (user/dialog_robot.h) until it is closed and returns the end code
  // (IDOK, IDCANCEL, ...). A dialog still open when this returns is ended
  // with the value returned.
  virtual int runDialog(const DialogQuestion& question) = 0;
  // A balloon shown in the tray: true when the person clicks its link now.
  // Nobody there: it stays unclicked.
  virtual bool answerBalloon(const BalloonQuestion& question) {
    (void)question;
    return false;
  }
  // A pop-up menu: the id of the enabled item picked, 0 when dismissed.
  virtual unsigned answerMenu(const MenuQuestion& question) {
    (void)question;
    return 0;
  }
  // The host refused the last answer (its message is printed already) and
  // asks again.
  virtual void answerRefused(const std::wstring& why) { (void)why; }
};

// The user the host asks. Without one set, nobody is there: every question is
// answered as Esc would (prompt cancelled, the box's Esc answer, dialogs
// cancelled).
User& Current();
// Makes `user` current (not owned); null brings back the absent user. Also
// connects the class library's dialogs, message boxes and file dialogs to
// the current user (user/window_hooks.h).
void SetCurrent(User* user);

}  // namespace vx::user
