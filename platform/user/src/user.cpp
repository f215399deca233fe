/*
 * Holds the one User that questions go to, with a fallback that cancels when none is set.
 */
#include "user/user.h"

#include "user/message_box_flags.h"
#include "user/window_hooks.h"

namespace vx::user {

namespace {

// Nobody at the keyboard: every question ends as Esc would end it.
class AbsentUser : public User {
 public:
  std::optional<std::wstring> answerPrompt(const PromptQuestion&) override { return std::nullopt; }
  int answerMessageBox(const MessageBoxQuestion& question) override { return MessageBoxCancelAnswer(question.flags); }
  TaskDialogAnswer answerTaskDialog(const TaskDialogQuestion& question) override {
    return TaskDialogCancelAnswer(question);
  }
  FileDialogAnswer answerFileDialog(const FileDialogQuestion&) override { return {}; }
  int runDialog(const DialogQuestion&) override { return IDCANCEL; }
};

AbsentUser absent;
User* current = nullptr;

}  // namespace

User& Current() { return current ? *current : absent; }

// Stores the pointer without owning it, so it must be replaced or set to null before the object is
// destroyed. Null brings the absent user back.
void SetCurrent(User* user) {
  current = user;
  ConnectWindowHooks();
}

}  // namespace vx::user
