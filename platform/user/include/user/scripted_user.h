#pragma once
// A user for tests: answers from an ordered list of expectations. Each
// expectation names the kind of question, a text the question must contain
// (empty matches any) and the answer. Every question is recorded. A question
// that does not match the next expectation, or a scripted button the question
// does not offer, is reported through the failure hook and answered as Esc
// would; the expectation stays queued. finish() reports what was never asked.
//
// Modal dialogs take part in the same order: expectDialog(DialogScript)
// names the dialog and what the person does in it (user/dialog_script.h).
// Questions a dialog asks while its script runs (a message box, a nested
// dialog) take the expectations that follow it. An unexpected dialog is
// reported and ended with IDCANCEL.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "user/dialog_script.h"
#include "user/user.h"

namespace vx::user {

class ScriptedUser : public User {
 public:
  using FailureHook = std::function<void(const std::string& message)>;

  // One question as it was asked.
  struct Asked {
    QuestionKind kind = QuestionKind::Prompt;
    std::wstring caption;  // message box / task dialog title / file dialog / dialog caption
    std::wstring text;     // prompt, message text, task dialog instruction and content
    unsigned flags = 0;    // MB_* of a message box; the VXRSG_* bits of a prompt
    std::vector<int> buttons;  // ids offered (message box, task dialog)
    std::vector<FileFilter> filters;
    std::wstring initialName;
    std::wstring initialFolder;  // file dialog; empty: where it was left
    bool save = false;
    std::wstring keywords;
    int templateId = 0;     // dialog
    std::string className;  // dialog
    std::vector<MenuChoice> menuItems;  // menu
  };

  ScriptedUser() = default;
  ~ScriptedUser() override = default;

  // Without a hook, failures are kept in failures() only.
  void setFailureHook(FailureHook hook) { failureHook = std::move(hook); }

  ScriptedUser& expectPrompt(std::wstring contains, std::wstring answer);
  ScriptedUser& expectPromptCancel(std::wstring contains);
  ScriptedUser& expectMessageBox(std::wstring contains, int button);
  ScriptedUser& expectTaskDialog(std::wstring contains, int button, bool verificationChecked = false);
  ScriptedUser& expectFileDialog(std::wstring contains, std::wstring path);
  ScriptedUser& expectFileDialogCancel(std::wstring contains);
  // A dialog whose caption contains the text, ended with `result` at once.
  ScriptedUser& expectDialog(std::wstring contains, int result);
  // A dialog the script acts on.
  ScriptedUser& expectDialog(DialogScript script);

  // A balloon whose title or text contains the text; its link clicked at
  // once or left alone.
  ScriptedUser& expectBalloon(std::wstring contains, bool clickLink);
  // A pop-up menu one of whose items contains the text; the item of id
  // `pick` picked (0: the menu dismissed). An id the menu does not offer
  // enabled is reported.
  ScriptedUser& expectMenu(std::wstring contains, unsigned pick);

  const std::vector<Asked>& asked() const { return questions; }
  const std::vector<std::string>& failures() const { return reported; }
  std::size_t pendingCount() const { return expectations.size(); }

  // Reports each expectation left over, then drops them.
  void finish();
  // Drops expectations, records and failures (the hook stays).
  void reset();

  std::optional<std::wstring> answerPrompt(const PromptQuestion& question) override;
  int answerMessageBox(const MessageBoxQuestion& question) override;
  TaskDialogAnswer answerTaskDialog(const TaskDialogQuestion& question) override;
  FileDialogAnswer answerFileDialog(const FileDialogQuestion& question) override;
  int runDialog(const DialogQuestion& question) override;
  bool answerBalloon(const BalloonQuestion& question) override;
  unsigned answerMenu(const MenuQuestion& question) override;

 private:
  struct Expectation {
    QuestionKind kind = QuestionKind::Prompt;
    std::wstring contains;
    bool cancel = false;
    std::wstring text;  // prompt answer or file path
    int button = 0;     // message box / task dialog button, dialog result
    bool verificationChecked = false;
    std::shared_ptr<const DialogScript> dialog;
  };

  // "a message box containing \"x\"", "a dialog of template 100".
  static std::string Expected(const Expectation& e);
  static Asked Record(QuestionKind kind, std::wstring caption, std::wstring text);
  ScriptedUser& add(QuestionKind kind, std::wstring contains, bool cancel, std::wstring text = L"", int button = 0,
                    bool verificationChecked = false);
  // The next expectation when it matches the asked question; else reports and
  // returns null.
  const Expectation* match(QuestionKind kind, const std::wstring& searched, const std::wstring& shown);
  // The same for a dialog, which a script may also name by template or class.
  const Expectation* matchDialog(const DialogQuestion& question);
  void fail(const std::string& message);

  std::deque<Expectation> expectations;
  std::vector<Asked> questions;
  std::vector<std::string> reported;
  FailureHook failureHook;
};

}  // namespace vx::user
