/*
 * Records steps for a dialog as descriptions paired with actions, and plays them on a window
 * through a DialogRobot. The For functions start a script with one condition on the dialog it is
 * meant for, and the chained methods append steps to a single list. RunDialogScript performs them
 * in order and stops at the first refusal, or when the dialog closes while steps are left. It
 * reports each failure through the fail callback and returns the dialog's own result, or IDCANCEL
 * if the dialog has not ended.
 */
#include "user/dialog_script.h"

#include "base/Utf.h"
#include "win32/dialog.h"
#include "win32/message_queue.h"
#include "win32/timers.h"

namespace vx::user {

namespace {

constexpr unsigned kWatchdogStepMs = 50;

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

std::wstring Word(int id, const std::wstring& rest = L"") {
  // Word(5) is "5", and with a rest of "#2" it is "5 #2".
  return std::to_wstring(id) + (rest.empty() ? L"" : L" " + rest);
}

}  // namespace

DialogScript DialogScript::ForTemplate(int templateId) {
  DialogScript script;
  script.wantedTemplate = templateId;
  return script;
}

DialogScript DialogScript::ForClass(std::string className) {
  DialogScript script;
  script.wantedClass = std::move(className);
  return script;
}

// Can be combined with the other conditions: withCaption sets the same field on a script started
// by template or class.
DialogScript DialogScript::ForCaption(std::wstring contains) {
  DialogScript script;
  script.wantedCaption = std::move(contains);
  return script;
}

DialogScript& DialogScript::withCaption(std::wstring contains) {
  wantedCaption = std::move(contains);
  return *this;
}

DialogScript& DialogScript::withWatchdog(unsigned milliseconds) {
  watchdog = milliseconds;
  return *this;
}

// Step methods end here, so the list keeps the order in which they were chained, and that is the
// order of play.
DialogScript& DialogScript::add(std::wstring description, Action action) {
  script.push_back({std::move(description), std::move(action)});
  return *this;
}

DialogScript& DialogScript::pick(int id, std::wstring item) {
  // The lambda copies item instead of moving it: the order in which arguments are evaluated is
  // unspecified, and a move could empty the text before the description is built. Capturing by
  // value also matters because the step runs long after this call has returned.
  return add(L"pick " + Word(id, Quoted(item)), [id, item](DialogRobot& r) { return r.pick(id, item); });
}

DialogScript& DialogScript::pick(int id, int index) {
  // The # tells an index from an item text in failure messages: pick 7 #2 against pick 7 "2".
  return add(L"pick " + Word(id, L"#" + std::to_wstring(index)), [id, index](DialogRobot& r) { return r.pick(id, index); });
}

DialogScript& DialogScript::type(int id, std::wstring text) {
  return add(L"type " + Word(id, Quoted(text)), [id, text](DialogRobot& r) { return r.type(id, text); });
}

DialogScript& DialogScript::click(int id) {
  return add(L"click " + Word(id), [id](DialogRobot& r) { return r.click(id); });
}

DialogScript& DialogScript::check(int id, bool checked) {
  return add((checked ? L"check " : L"uncheck ") + Word(id), [id, checked](DialogRobot& r) { return r.check(id, checked); });
}

DialogScript& DialogScript::select(int id, std::wstring item) {
  return add(L"select " + Word(id, Quoted(item)), [id, item](DialogRobot& r) { return r.select(id, item); });
}

DialogScript& DialogScript::select(int id, int index) {
  return add(L"select " + Word(id, L"#" + std::to_wstring(index)),
             [id, index](DialogRobot& r) { return r.select(id, index); });
}

DialogScript& DialogScript::checkItem(int id, int item, bool checked) {
  return add((checked ? L"check item " : L"uncheck item ") + Word(id, L"#" + std::to_wstring(item)),
             [id, item, checked](DialogRobot& r) { return r.checkItem(id, item, checked); });
}

DialogScript& DialogScript::editLabel(int id, int item, std::wstring text, bool accept) {
  return add(L"edit label " + Word(id, L"#" + std::to_wstring(item) + L" " + Quoted(text)),
             [id, item, text, accept](DialogRobot& r) { return r.editLabel(id, item, text, accept); });
}

DialogScript& DialogScript::tab(int id, int index) {
  return add(L"tab " + Word(id, std::to_wstring(index)), [id, index](DialogRobot& r) { return r.tab(id, index); });
}

DialogScript& DialogScript::next() {
  return add(L"next", [](DialogRobot& r) { return r.next(); });
}

DialogScript& DialogScript::back() {
  return add(L"back", [](DialogRobot& r) { return r.back(); });
}

DialogScript& DialogScript::inspect(std::function<void(DialogRobot&)> look) {
  // This step cannot be refused; look has to report what it finds by its own means.
  return add(L"inspect", [look = std::move(look)](DialogRobot& r) {
    look(r);
    return RobotResult::Done();
  });
}

DialogScript& DialogScript::act(std::wstring description, Action action) {
  return add(std::move(description), std::move(action));
}

DialogScript& DialogScript::ok() {
  return add(L"ok", [](DialogRobot& r) { return r.ok(); });
}

DialogScript& DialogScript::cancel() {
  return add(L"cancel", [](DialogRobot& r) { return r.cancel(); });
}

DialogScript& DialogScript::close() {
  return add(L"close", [](DialogRobot& r) { return r.close(); });
}

DialogScript& DialogScript::finish() {
  return add(L"finish", [](DialogRobot& r) { return r.finish(); });
}

DialogScript& DialogScript::endWith(int result) {
  return add(L"end with " + std::to_wstring(result), [result](DialogRobot& r) {
    // Ends the dialog directly, without going through a button, so the dialog's OK and Cancel
    // handlers are not run by this step.
    if (!EndDialog(r.dialog(), result)) return RobotResult::Refused(L"the window is no dialog");
    return RobotResult::Done();
  });
}

std::string DialogScript::describe() const {
  std::string text;
  auto join = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
  // Only conditions that were set are named, 0 and empty text meaning not set. Template 129 with
  // the caption Save gives: template 129, caption containing "Save".
  if (wantedTemplate) join("template " + std::to_string(wantedTemplate));
  if (!wantedClass.empty()) join("class " + wantedClass);
  if (!wantedCaption.empty()) join("caption containing \"" + vx::WideToUtf8(wantedCaption) + "\"");
  return text.empty() ? "any dialog" : text;
}

INT_PTR RunDialogScript(const DialogScript& script, HWND dialog, const std::function<void(const std::string&)>& fail) {
  DialogRobot robot(dialog);
  // The caption is taken at the start, as it can no longer be read once the window is gone, which
  // is when some of the messages need it.
  const std::string name = "dialog \"" + vx::WideToUtf8(robot.caption()) + "\"";
  INT_PTR result = IDCANCEL;
  const auto& steps = script.steps();
  for (size_t i = 0; i < steps.size(); ++i) {
    const std::string step = "step " + std::to_string(i + 1) + " (" + vx::WideToUtf8(steps[i].description) + ")";
    // Checked before every step, so that a dialog that ended early is reported as such and not as
    // a missing control. Steps left over make this a failure even if the dialog closed normally.
    if (robot.closed(&result)) {
      fail(name + " closed before " + step);
      return result;
    }
    const RobotResult done = steps[i].action(robot);
    if (!done) {
      fail(name + ", " + step + ": " + vx::WideToUtf8(done.message));
      // No later step runs after a refusal, since it would act on a state the script did not
      // expect. The dialog may have ended all the same, and then its own result counts.
      return robot.closed(&result) ? result : IDCANCEL;
    }
  }
  if (robot.closed(&result)) return result;
  // The watchdog: what is queued, and timers on the test clock, may still
  // close it.
  vx::win32::PumpMessages();
  unsigned waited = 0;
  // Time is moved forward, not waited for, so this runs only on the test clock. The limit is
  // tested before each step of 50 ms: a watchdog of 120 stops at 150, and one of 0 advances
  // nothing.
  while (!robot.closed(&result) && vx::win32::IsTestClock() && waited < script.watchdogMs()) {
    vx::win32::AdvanceClock(kWatchdogStepMs);
    vx::win32::PumpMessages();
    waited += kWatchdogStepMs;
  }
  // The loop ends on closing, on the limit or without a test clock; only the first is a success.
  if (robot.closed(&result)) return result;
  fail(name + " was never closed: the watchdog ended it with IDCANCEL after " + std::to_string(waited) +
       " ms on the test clock");
  return IDCANCEL;
}

}  // namespace vx::user
