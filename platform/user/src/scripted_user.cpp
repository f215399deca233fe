/*
 * Answers the questions a program puts to its user from a queue of expectations filled beforehand,
 * for runs with nobody present. The expect methods append through add; an answer method first logs
 * its question in questions, then has match compare it with the front of the queue, copies what it
 * needs and pops that entry. The order of the script is therefore the order in which questions
 * must come. A mismatch goes through fail, leaves the front entry in place and gives the program a
 * cancelling answer. Calling finish at the end turns entries that were never used into failures.
 */
#include "user/scripted_user.h"

#include <algorithm>

#include "base/Utf.h"
#include "user/message_box_flags.h"

namespace vx::user {

namespace {

// Puts the line break only between two non-empty parts, so a missing caption or text leaves no
// stray empty line in what is searched and reported.
std::wstring Joined(const std::wstring& a, const std::wstring& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + L"\n" + b;
}

std::string Quoted(const std::wstring& text) { return "\"" + vx::WideToUtf8(text) + "\""; }

bool Offers(const std::vector<int>& buttons, int id) {
  return std::find(buttons.begin(), buttons.end(), id) != buttons.end();
}


}  // namespace

// The kinds share the same fields: text holds a prompt's answer or a file path, while button holds
// a button id, a dialog result, a balloon's click flag or a menu item id.
ScriptedUser& ScriptedUser::add(QuestionKind kind, std::wstring contains, bool cancel, std::wstring text, int button,
                                bool verificationChecked) {
  Expectation e;
  e.kind = kind;
  e.contains = std::move(contains);
  e.cancel = cancel;
  e.text = std::move(text);
  e.button = button;
  e.verificationChecked = verificationChecked;
  expectations.push_back(std::move(e));
  return *this;
}

ScriptedUser& ScriptedUser::expectPrompt(std::wstring contains, std::wstring answer) {
  return add(QuestionKind::Prompt, std::move(contains), false, std::move(answer));
}

ScriptedUser& ScriptedUser::expectPromptCancel(std::wstring contains) {
  return add(QuestionKind::Prompt, std::move(contains), true);
}

ScriptedUser& ScriptedUser::expectMessageBox(std::wstring contains, int button) {
  return add(QuestionKind::MessageBox, std::move(contains), false, L"", button);
}

ScriptedUser& ScriptedUser::expectTaskDialog(std::wstring contains, int button, bool verificationChecked) {
  return add(QuestionKind::TaskDialog, std::move(contains), false, L"", button, verificationChecked);
}

ScriptedUser& ScriptedUser::expectFileDialog(std::wstring contains, std::wstring path) {
  return add(QuestionKind::FileDialog, std::move(contains), false, std::move(path));
}

ScriptedUser& ScriptedUser::expectFileDialogCancel(std::wstring contains) {
  return add(QuestionKind::FileDialog, std::move(contains), true);
}

// The result goes back to the program as it is; runDialog does not check that the dialog has such
// a button.
ScriptedUser& ScriptedUser::expectDialog(std::wstring contains, int result) {
  return add(QuestionKind::Dialog, std::move(contains), false, L"", result);
}

ScriptedUser& ScriptedUser::expectDialog(DialogScript script) {
  // The caption is read here, in a statement of its own, because the next one moves the script
  // away. The entry that add has just pushed is then the last one.
  add(QuestionKind::Dialog, script.captionContains(), false);
  expectations.back().dialog = std::make_shared<const DialogScript>(std::move(script));
  return *this;
}

// The click flag travels in button as 1 or 0, and answerBalloon reads it back as non-zero.
ScriptedUser& ScriptedUser::expectBalloon(std::wstring contains, bool clickLink) {
  return add(QuestionKind::Balloon, std::move(contains), false, L"", clickLink ? 1 : 0);
}

// A pick of 0 scripts a menu closed without a choice: answerMenu returns it before looking up an
// item.
ScriptedUser& ScriptedUser::expectMenu(std::wstring contains, unsigned pick) {
  return add(QuestionKind::Menu, std::move(contains), false, L"", static_cast<int>(pick));
}

// Fills only the shared fields; callers add those of their kind before logging the entry.
ScriptedUser::Asked ScriptedUser::Record(QuestionKind kind, std::wstring caption, std::wstring text) {
  Asked asked;
  asked.kind = kind;
  asked.caption = std::move(caption);
  asked.text = std::move(text);
  return asked;
}

std::string ScriptedUser::Expected(const Expectation& e) {
  if (e.dialog) return "a dialog of " + e.dialog->describe();
  return std::string("a ") + KindName(e.kind) + " containing " + Quoted(e.contains);
}

void ScriptedUser::fail(const std::string& message) {
  // Stored before the hook runs, so a hook that looks at reported already finds the message there.
  reported.push_back(message);
  if (failureHook) failureHook(message);
}

// Compares with the front entry only and does not remove it. The pointer returned refers into the
// queue, so the caller must copy what it needs before pop_front. On a mismatch the entry stays for
// the next question, so one unexpected question does not shift the rest of the script. The
// searched text decides the match, while shown appears only in messages.
const ScriptedUser::Expectation* ScriptedUser::match(QuestionKind kind, const std::wstring& searched,
                                                     const std::wstring& shown) {
  const std::string asked = std::string(KindName(kind)) + " " + Quoted(shown);
  // Must come first, as front() has no meaning on an empty queue.
  if (expectations.empty()) {
    fail("unexpected " + asked + ": no answer scripted");
    return nullptr;
  }
  const Expectation& next = expectations.front();
  if (next.kind != kind) {
    fail("unexpected " + asked + ": the script expects " + Expected(next));
    return nullptr;
  }
  // The search respects case, and an empty contains is found at position 0, so it accepts whatever
  // question of the right kind comes.
  if (searched.find(next.contains) == std::wstring::npos) {
    fail(asked + " does not contain " + Quoted(next.contains));
    return nullptr;
  }
  return &next;
}

std::optional<std::wstring> ScriptedUser::answerPrompt(const PromptQuestion& question) {
  Asked asked = Record(QuestionKind::Prompt, L"", question.prompt);
  asked.keywords = question.keywords;
  asked.flags = static_cast<unsigned>(question.flags);
  // Logged before matching, so questions nobody scripted can be looked up as well.
  questions.push_back(asked);
  const Expectation* e = match(QuestionKind::Prompt, question.prompt, question.prompt);
  if (!e) return std::nullopt;
  std::optional<std::wstring> answer;
  // A scripted empty text is still an answer; only a cancel leaves the optional without a value.
  if (!e->cancel) answer = e->text;
  expectations.pop_front();
  return answer;
}

int ScriptedUser::answerMessageBox(const MessageBoxQuestion& question) {
  Asked asked = Record(QuestionKind::MessageBox, question.caption, question.text);
  asked.flags = question.flags;
  asked.buttons = MessageBoxButtons(question.flags);
  questions.push_back(asked);
  const std::wstring shown = Joined(question.caption, question.text);
  const Expectation* e = match(QuestionKind::MessageBox, shown, shown);
  if (!e) return MessageBoxCancelAnswer(question.flags);
  // Copied out first, because popping destroys the entry e points to.
  int button = e->button;
  expectations.pop_front();
  // The entry is spent by now, so a button the box lacks costs one failure and the next question
  // meets the next entry.
  if (!Offers(asked.buttons, button)) {
    fail("message box " + Quoted(shown) + " has no button " + std::to_string(button));
    return MessageBoxCancelAnswer(question.flags);
  }
  return button;
}

TaskDialogAnswer ScriptedUser::answerTaskDialog(const TaskDialogQuestion& question) {
  Asked asked = Record(QuestionKind::TaskDialog, question.title, Joined(question.mainInstruction, question.content));
  asked.buttons = TaskDialogButtons(question);
  questions.push_back(asked);
  // Title, main instruction and content are joined with line breaks, so contains may name words
  // from whichever of them is filled in.
  const std::wstring shown = Joined(question.title, asked.text);
  const Expectation* e = match(QuestionKind::TaskDialog, shown, shown);
  if (!e) return TaskDialogCancelAnswer(question);
  TaskDialogAnswer answer{e->button, e->verificationChecked};
  expectations.pop_front();
  // IDCANCEL counts as closing the dialog and needs no button of its own. With only IDOK offered
  // it is accepted if the dialog is cancellable, and otherwise fails the test below.
  bool cancelled = answer.button == IDCANCEL && question.cancellable;
  if (!cancelled && !Offers(asked.buttons, answer.button)) {
    fail("task dialog " + Quoted(shown) + " has no button " + std::to_string(answer.button));
    return TaskDialogCancelAnswer(question);
  }
  // Without its text there is no box to tick, so a scripted tick is dropped.
  if (question.verificationText.empty()) answer.verificationChecked = false;
  return answer;
}

FileDialogAnswer ScriptedUser::answerFileDialog(const FileDialogQuestion& question) {
  Asked asked = Record(QuestionKind::FileDialog, question.caption, L"");
  asked.filters = question.filters;
  asked.initialName = question.initialName;
  asked.initialFolder = question.initialFolder;
  asked.save = question.save;
  questions.push_back(asked);
  const Expectation* e = match(QuestionKind::FileDialog, question.caption, question.caption);
  if (!e) return {};
  FileDialogAnswer answer;
  // A cancel hands back the untouched default answer; otherwise the scripted path is used as it
  // stands, without the initial folder.
  if (!e->cancel) {
    answer.cancelled = false;
    answer.paths.push_back(e->text);
  }
  expectations.pop_front();
  return answer;
}

bool ScriptedUser::answerBalloon(const BalloonQuestion& question) {
  Asked asked = Record(QuestionKind::Balloon, question.title, Joined(question.text, question.link));
  questions.push_back(asked);
  // The link is logged with the text but not searched, so a contains found only in the link does
  // not match.
  const std::wstring shown = Joined(question.title, question.text);
  const Expectation* e = match(QuestionKind::Balloon, shown, shown);
  if (!e) return false;
  const bool click = e->button != 0;
  expectations.pop_front();
  if (click && question.link.empty()) {
    fail("balloon " + Quoted(shown) + " has no link to click");
    return false;
  }
  return click;
}

unsigned ScriptedUser::answerMenu(const MenuQuestion& question) {
  Asked asked = Record(QuestionKind::Menu, L"", MenuText(question));
  asked.menuItems = question.items;
  questions.push_back(asked);
  const Expectation* e = match(QuestionKind::Menu, asked.text, asked.text);
  if (!e) return 0;
  const unsigned pick = static_cast<unsigned>(e->button);
  expectations.pop_front();
  if (pick == 0) return 0;
  const auto item = std::find_if(question.items.begin(), question.items.end(),
                                 [pick](const MenuChoice& c) { return c.id == pick; });
  // The end test comes first because there is no item to look at when the id is not in the menu.
  if (item == question.items.end() || !item->enabled) {
    fail("menu " + Quoted(asked.text) + " offers no enabled item " + std::to_string(pick));
    return 0;
  }
  return pick;
}

// The caption is checked by match; the template and class are checked only when the entry carries
// a DialogScript. The origin is added for messages and takes no part in the search.
const ScriptedUser::Expectation* ScriptedUser::matchDialog(const DialogQuestion& question) {
  const std::wstring origin = DialogOrigin(question);
  const std::wstring shown = origin.empty() ? question.caption : question.caption + L" (" + origin + L")";
  const Expectation* next = match(QuestionKind::Dialog, question.caption, shown);
  if (!next || !next->dialog) return next;
  const DialogScript& script = *next->dialog;
  // A template id or class name the script leaves unset matches whatever the dialog has.
  const bool sameTemplate = !script.templateId() || script.templateId() == question.templateId;
  const bool sameClass = script.className().empty() || script.className() == question.className;
  if (!sameTemplate || !sameClass) {
    fail("unexpected dialog " + Quoted(shown) + ": the script expects " + Expected(*next));
    return nullptr;
  }
  return next;
}

int ScriptedUser::runDialog(const DialogQuestion& question) {
  Asked asked = Record(QuestionKind::Dialog, question.caption, L"");
  asked.templateId = question.templateId;
  asked.className = question.className;
  questions.push_back(asked);
  const Expectation* e = matchDialog(question);
  if (!e) return IDCANCEL;
  // A plain result needs no window, so this path comes before the window check.
  if (!e->dialog) {
    int result = e->button;
    expectations.pop_front();
    return result;
  }
  // Taken off before the steps run: what the dialog asks meanwhile takes the
  // expectations after it.
  const std::shared_ptr<const DialogScript> script = e->dialog;
  // The shared pointer above keeps the script alive once its entry is gone.
  expectations.pop_front();
  if (!question.window) {
    fail("dialog " + Quoted(question.caption) + " has no window to act on");
    return IDCANCEL;
  }
  return static_cast<int>(RunDialogScript(*script, question.window, [this](const std::string& m) { fail(m); }));
}

// Reports leftovers in script order, then empties the queue so that a second call does not report
// them again.
void ScriptedUser::finish() {
  for (const Expectation& e : expectations) fail("expected " + Expected(e) + " was never asked");
  expectations.clear();
}

// Drops leftover expectations without a failure, so finish has to run first if they are to count.
// The failure hook stays set.
void ScriptedUser::reset() {
  expectations.clear();
  questions.clear();
  reported.clear();
}

}  // namespace vx::user
