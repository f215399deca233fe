#pragma once
// The user of the console host: each question is printed to `out` and its
// answer read as one line from `in` (the terminal or a script).
//
// Answer words:
//   prompts       the line as typed (an empty line is Enter); "<esc>" is Esc
//   message boxes ok cancel yes no abort retry ignore close help tryagain
//                 continue (only the box's own buttons); "<esc>" as Esc would
//   task dialogs  a command link's number or a common button's word, optionally
//                 followed by "checked" to tick the verification box
//   file dialogs  the path (a bare name goes into the dialog's folder; an
//                 empty line takes the initial name); "<esc>" cancels
//   dialogs       action lines until the dialog closes (user/terminal_dialog.h);
//                 a dialog without a window: ok or cancel
// End of input at any question is Esc. A word the question does not take is
// refused and the question asked again.
#include <iosfwd>

#include "user/user.h"

namespace vx::user {

class TerminalUser : public User {
 public:
  // With `echo`, each answer read is printed after its question, so that a
  // script's transcript shows what was answered.
  TerminalUser(std::istream& in, std::ostream& out, bool echo = false);

  std::optional<std::wstring> answerPrompt(const PromptQuestion& question) override;
  int answerMessageBox(const MessageBoxQuestion& question) override;
  TaskDialogAnswer answerTaskDialog(const TaskDialogQuestion& question) override;
  FileDialogAnswer answerFileDialog(const FileDialogQuestion& question) override;
  int runDialog(const DialogQuestion& question) override;

 private:
  // The next line without its line end; no value at end of input.
  std::optional<std::wstring> readLine();
  void print(const std::wstring& text);

  std::istream& in;
  std::ostream& out;
  bool echo;
};

}  // namespace vx::user
