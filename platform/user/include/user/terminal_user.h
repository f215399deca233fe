#pragma once
// The user of the console host: each question is printed to `out` and its
// answer read as one line from `in` (the terminal or a script).
//
// Answer words:
//   prompts       the line as typed (an empty line is Enter); Esc
//                 (user/line_input.h) cancels
//   message boxes ok cancel yes no abort retry ignore close help tryagain
//                 continue (only the box's own buttons); Esc as Esc would
//   task dialogs  a command link's number or a common button's word, optionally
//                 followed by "checked" to tick the verification box
//   file dialogs  the path (a bare name goes into the dialog's folder; an
//                 empty line takes the initial name); Esc cancels
//   dialogs       action lines until the dialog closes (user/terminal_dialog.h);
//                 a dialog without a window: ok or cancel
//   menus         an item's id or its text (without regard to case and to
//                 '&'); an empty line or Esc dismisses the menu
// A tray balloon is printed and waits for nothing: it stays unclicked.
// End of input at any question is Esc. A word the question does not take is
// refused and the question asked again; every refusal is kept with the number
// of its line, so that a script can be told it failed.
#include <functional>
#include <iosfwd>
#include <mutex>
#include <string>
#include <vector>

#include "user/line_input.h"
#include "user/user.h"

namespace vx::user {

class TerminalUser : public User {
 public:
  struct Failure {
    int line = 0;  // the input line it came from (0: before any)
    std::wstring message;
  };

  // With `echo`, each answer read is printed after its question, so that a
  // script's transcript shows what was answered. `terminal`: the input is a
  // terminal (user/line_input.h).
  TerminalUser(std::istream& in, std::ostream& out, bool echo = false, bool terminal = false);

  std::optional<std::wstring> answerPrompt(const PromptQuestion& question) override;
  int answerMessageBox(const MessageBoxQuestion& question) override;
  TaskDialogAnswer answerTaskDialog(const TaskDialogQuestion& question) override;
  FileDialogAnswer answerFileDialog(const FileDialogQuestion& question) override;
  int runDialog(const DialogQuestion& question) override;
  bool answerBalloon(const BalloonQuestion& question) override;
  unsigned answerMenu(const MenuQuestion& question) override;
  void answerRefused(const std::wstring& why) override { noteFailure(why); }

  // The next line (echoed as the answers are); no value at end of input.
  std::optional<InputLine> readLine();
  void print(const std::wstring& text);
  // Starts a new line unless the output is at the start of one.
  void freshLine();
  // A line of a terminal that is rewritten in place (a progress line): each
  // call replaces the text of the last one, unless other output came since,
  // which the line then follows on a fresh line. clearRewrittenLine takes it
  // away again when it is still the last thing on the terminal. Output may
  // come from any thread.
  void rewriteLine(const std::wstring& text);
  void clearRewrittenLine();

  // A failure of what the last line read asked for.
  void noteFailure(const std::wstring& message);
  const std::vector<Failure>& failures() const { return noted; }
  // Told of each file the person writes from a dialog (snapshots).
  void setFileWritten(std::function<void(const std::wstring& path)> written) { fileWritten = std::move(written); }

 private:
  LineInput input;
  std::ostream& out;
  bool echo;
  bool atLineStart = true;
  bool rewritable = false;  // the last output is a rewritten line
  std::recursive_mutex outputLock;
  std::vector<Failure> noted;
  std::function<void(const std::wstring&)> fileWritten;
};

}  // namespace vx::user
