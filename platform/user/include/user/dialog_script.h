#pragma once
// What a test's person does with one modal dialog: which dialog it must be
// (template id, dialog class, a text the caption contains), the robot
// actions in order, and the action that closes it.
//
//   user.expectDialog(DialogScript::ForTemplate(IDD_PLOT)
//                         .pick(618, L"DWG To PDF.pc3")
//                         .type(623, L"10")
//                         .inspect([](DialogRobot& r) { EXPECT_EQ(r.text(624), L"10"); })
//                         .ok());
//
// Running it (ScriptedUser::runDialog, while DoModal waits):
// - A step the robot refuses is reported through the scripted user's
//   failure hook; the remaining steps are skipped and the dialog ends with
//   IDCANCEL.
// - A dialog that closes before its last step is reported too.
// - The watchdog: after the last step the dialog's messages are handled
//   and, on the test clock, the clock is advanced in steps of 50 ms up to
//   the watchdog time (default 1000 ms) for timers that would close it. A
//   dialog still open then was never closed: it is reported and ended with
//   IDCANCEL.
// - A dialog opened by a step (a nested dialog) asks the scripted user
//   itself, so its expectation runs while this dialog is open; script it
//   after this one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "user/dialog_robot.h"

namespace vx::user {

class DialogScript {
 public:
  using Action = std::function<RobotResult(DialogRobot&)>;

  struct Step {
    std::wstring description;  // "pick 618 \"DWG To PDF.pc3\""
    Action action;
  };

  // A dialog made from the template with this id.
  static DialogScript ForTemplate(int templateId);
  // A dialog whose class (the run-time class name, "CPlotDlg") is this.
  static DialogScript ForClass(std::string className);
  // Any dialog whose caption contains the text.
  static DialogScript ForCaption(std::wstring contains);
  // The caption must also contain the text.
  DialogScript& withCaption(std::wstring contains);
  DialogScript& withWatchdog(unsigned milliseconds);

  DialogScript& pick(int id, std::wstring item);
  DialogScript& pick(int id, int index);
  DialogScript& type(int id, std::wstring text);
  DialogScript& click(int id);
  DialogScript& check(int id, bool checked = true);
  DialogScript& select(int id, std::wstring item);
  DialogScript& select(int id, int index);
  DialogScript& checkItem(int id, int item, bool checked = true);
  DialogScript& editLabel(int id, int item, std::wstring text, bool accept = true);
  DialogScript& tab(int id, int index);
  DialogScript& next();
  DialogScript& back();
  // Looks at the dialog while it is open (assertions, snapshots).
  DialogScript& inspect(std::function<void(DialogRobot&)> look);
  // Any other action.
  DialogScript& act(std::wstring description, Action action);

  // Closing steps.
  DialogScript& ok();
  DialogScript& cancel();
  DialogScript& close();
  DialogScript& finish();
  // Ends the dialog with EndDialog(result) as the program itself would,
  // without a person's action (no OnOK / OnCancel).
  DialogScript& endWith(int result);

  int templateId() const { return wantedTemplate; }
  const std::string& className() const { return wantedClass; }
  const std::wstring& captionContains() const { return wantedCaption; }
  unsigned watchdogMs() const { return watchdog; }
  const std::vector<Step>& steps() const { return script; }
  // "template 100", "class CPlotDlg", "caption containing \"Plot\"", joined.
  std::string describe() const;

 private:
  DialogScript& add(std::wstring description, Action action);

  int wantedTemplate = 0;
  std::string wantedClass;
  std::wstring wantedCaption;
  unsigned watchdog = 1000;
  std::vector<Step> script;
};

// Runs the script on an open dialog: the steps, then the watchdog. Returns
// the end code (the dialog's own when it was closed, IDCANCEL when a step
// failed or the watchdog ended it); failures go to `fail`.
INT_PTR RunDialogScript(const DialogScript& script, HWND dialog, const std::function<void(const std::string&)>& fail);

}  // namespace vx::user
