/*
 * Lets a person, or lines of text, work an open dialog with one typed action per line. The loop in
 * run prints the dialog, then reads and performs lines until DialogRobot reports it closed. For
 * each line perform splits off the verb, finds it in kCommands, checks the id and argument against
 * that entry and calls its handler with a Context. A handler acts through the robot and returns a
 * RobotResult; a refusal is printed and passed to the refused callback, and the loop goes on.
 */
#include "user/terminal_dialog.h"

#include <cwctype>
#include <sstream>
#include <vector>

#include "base/CaseFold.h"
#include "user/dialog_printout.h"
#include "user/dialog_robot.h"
#include "user/snapshot.h"
#include "win32/dialog_nav.h"

namespace vx::user {

namespace {

// Holds references to the locals of perform and to the dialog's callbacks, so it is good for one
// command only. The id stays 0 for verbs that take none.
struct Context {
  DialogRobot& robot;
  const DialogQuestion& question;
  const TerminalDialog::Print& print;
  const TerminalDialog::Report& written;
  int id = 0;
  std::wstring argument;
};

using Handler = RobotResult (*)(Context&);

// Both flags are checked by perform before run is called, so a handler whose entry sets
// needsArgument can count on a non-empty argument. With takesId alone, the argument is optional.
struct Command {
  // Must be lower case, since perform lowers the typed word and then compares exactly.
  const wchar_t* verb;
  const wchar_t* usage;  // the arguments after the verb
  bool takesId;
  bool needsArgument;
  Handler run;
};

RobotResult CheckAction(Context& c, bool checked) {
  if (c.argument.empty()) return c.robot.check(c.id, checked);
  const int item = FindItem(c.robot.items(c.id), c.argument);
  // An unknown item is refused by name only for a list view. For other controls the negative index
  // goes on to checkItem, which decides.
  if (item < 0 && c.robot.control(c.id) && KindOf(c.robot.control(c.id)) == ControlKind::ListView)
    return RobotResult::Refused(L"control " + std::to_wstring(c.id) + L" has no item \"" + c.argument + L"\"");
  return c.robot.checkItem(c.id, item, checked);
}

// Whole numbers of the argument, in order; false when a word is not one.
bool Numbers(const std::wstring& text, std::vector<int>& numbers, std::wstring& rest) {
  std::wistringstream words(text);
  std::wstring word;
  while (words >> word) {
    // Nine characters at most keep std::stoi within the range of int, and a minus sign may stand
    // only in front: -12 passes, while 3-4 and a lone minus do not.
    const bool number = word.size() < 10 && word.find_first_not_of(L"-0123456789") == std::wstring::npos &&
                        word.find(L'-', 1) == std::wstring::npos && word != L"-";
    if (!number) {
      // One word that is not a number is let through if it comes last. The text "1 2 3 4 middle"
      // gives four numbers and rest "middle", while "1 x 3" returns false.
      rest = word;
      return !(words >> word);
    }
    numbers.push_back(std::stoi(word));
  }
  return true;
}

RobotResult DragAction(Context& c) {
  std::vector<int> n;
  std::wstring rest;
  if (!Numbers(c.argument, n, rest) || n.size() != 4 || (!rest.empty() && vx::ToLowerString(rest) != L"middle"))
    return RobotResult::Refused(L"usage: drag <id> <x1> <y1> <x2> <y2> [middle]");
  // After the check above, rest is either empty or "middle", so its presence alone serves as the
  // flag.
  return c.robot.drag(c.id, POINT{n[0], n[1]}, POINT{n[2], n[3]}, !rest.empty());
}

// The argument as one whole number; false (and the usage) when it is not.
bool OneNumber(const Context& c, int& number) {
  std::vector<int> n;
  std::wstring rest;
  // Numbers accepts a trailing word, so rest has to be tested here as well: "3 x" is refused.
  if (!Numbers(c.argument, n, rest) || n.size() != 1 || !rest.empty()) return false;
  number = n[0];
  return true;
}

RobotResult WheelAction(Context& c) {
  int notches = 0;
  if (!OneNumber(c, notches)) return RobotResult::Refused(L"usage: wheel <id> <notches>");
  return c.robot.wheel(c.id, notches);
}

RobotResult ColumnAction(Context& c) {
  int column = 0;
  if (!OneNumber(c, column)) return RobotResult::Refused(L"usage: column <id> <column index>");
  return c.robot.clickColumn(c.id, column);
}

// The order here is the order in which ActionList shows the verbs. The lambdas capture nothing,
// which lets them convert to the plain function pointer in Command.
const Command kCommands[] = {
    {L"pick", L"<id> <item text or index>", true, true, [](Context& c) { return c.robot.pick(c.id, c.argument); }},
    {L"set", L"<id> <text>", true, false, [](Context& c) { return c.robot.type(c.id, c.argument); }},
    {L"check", L"<id> [<list-view item>]", true, false, [](Context& c) { return CheckAction(c, true); }},
    {L"uncheck", L"<id> [<list-view item>]", true, false, [](Context& c) { return CheckAction(c, false); }},
    {L"click", L"<id>", true, false, [](Context& c) { return c.robot.click(c.id); }},
    {L"select", L"<id> <item text or index>", true, true, [](Context& c) { return c.robot.select(c.id, c.argument); }},
    {L"select+", L"<id> <item text or index>", true, true,
     [](Context& c) { return c.robot.selectAlso(c.id, c.argument); }},
    {L"dblclick", L"<id> <item text or index>", true, true,
     [](Context& c) { return c.robot.doubleClick(c.id, c.argument); }},
    {L"column", L"<id> <column index>", true, true, ColumnAction},
    {L"tab", L"<id> <tab text or index>", true, true, [](Context& c) { return c.robot.tab(c.id, c.argument); }},
    {L"next", L"", false, false, [](Context& c) { return c.robot.next(); }},
    {L"back", L"", false, false, [](Context& c) { return c.robot.back(); }},
    {L"finish", L"", false, false, [](Context& c) { return c.robot.finish(); }},
    {L"drag", L"<id> <x1> <y1> <x2> <y2> [middle]", true, true, DragAction},
    {L"wheel", L"<id> <notches>", true, true, WheelAction},
    {L"ok", L"", false, false, [](Context& c) { return c.robot.ok(); }},
    {L"cancel", L"", false, false, [](Context& c) { return c.robot.cancel(); }},
    {L"close", L"", false, false, [](Context& c) { return c.robot.close(); }},
    {L"show", L"", false, false,
     [](Context& c) {
       c.print(DescribeDialog(c.question));
       return RobotResult::Done();
     }},
    {L"snapshot", L"<file.png>", false, true,
     [](Context& c) {
       RobotResult done = SnapshotWindow(c.robot.dialog(), c.argument);
       // Only a snapshot that was really written is announced; the written callback may be unset.
       if (done) {
         c.print(L"snapshot written: " + c.argument + L"\n");
         if (c.written) c.written(c.argument);
       }
       return done;
     }},
    {L"<esc>", L"", false, false,
     [](Context& c) {
       c.print(L"*Cancel*\n");
       return c.robot.cancel();
     }},
};

bool IsSpace(wchar_t c) { return std::iswspace(c) != 0; }

// The first word of `text` from `at`, moving `at` past it and the blanks
// after it.
std::wstring NextWord(const std::wstring& text, size_t& at) {
  const size_t start = at;
  while (at < text.size() && !IsSpace(text[at])) ++at;
  std::wstring word = text.substr(start, at - start);
  while (at < text.size() && IsSpace(text[at])) ++at;
  return word;
}

std::wstring TrimmedRight(std::wstring text) {
  while (!text.empty() && IsSpace(text.back())) text.pop_back();
  return text;
}

// Esc is a key, not a word to offer.
std::wstring ActionList() {
  std::wstring list;
  for (const Command& command : kCommands)
    if (command.verb[0] != L'<') list += (list.empty() ? L"" : L" ") + std::wstring(command.verb);
  return list;
}

}  // namespace

// Returns true for a blank line as for an action that worked, and false once the reason for a
// refusal has been printed.
bool TerminalDialog::perform(const DialogQuestion& question, const std::wstring& line) {
  size_t at = 0;
  while (at < line.size() && IsSpace(line[at])) ++at;
  std::wstring verb = NextWord(line, at);
  if (verb.empty()) return true;
  verb = vx::ToLowerString(verb);
  const Command* command = nullptr;
  for (const Command& candidate : kCommands)
    if (verb == candidate.verb) command = &candidate;
  auto refuse = [this](const std::wstring& why) {
    print(L"! " + why + L"\n");
    if (refused) refused(why);
    return false;
  };
  if (!command) return refuse(L"unknown action \"" + verb + L"\"; the actions are: " + ActionList());
  // The extra blank is added only when arguments follow, giving "usage: ok" but "usage: click
  // <id>".
  const std::wstring usage = L"usage: " + std::wstring(command->verb) + (*command->usage ? L" " : L"") + command->usage;

  DialogRobot robot(question.window);
  Context context{robot, question, print, written, 0, {}};
  if (command->takesId) {
    const std::wstring id = NextWord(line, at);
    if (id.empty()) return refuse(usage);
    // The same shape test as in Numbers, so the conversion below cannot throw. An id of -1 passes.
    const bool number = id.size() < 10 && id.find_first_not_of(L"-0123456789") == std::wstring::npos &&
                        id.find(L'-', 1) == std::wstring::npos && id != L"-";
    if (!number) return refuse(L"\"" + id + L"\" is not a control id; " + usage);
    context.id = std::stoi(id);
  }
  // What `set` types is the rest of the line as it is; other arguments lose
  // trailing blanks.
  context.argument = line.substr(at);
  // NextWord has already skipped the blanks before the text, so "set 12   abc  " types "abc" with
  // its two trailing blanks.
  if (verb != L"set") context.argument = TrimmedRight(context.argument);
  // As set does not need an argument, "set 12" gets past this and types an empty text.
  if (command->needsArgument && context.argument.empty()) return refuse(usage);
  // Verbs without arguments refuse extra words: "ok now" prints the usage and leaves the dialog
  // alone.
  if (!command->takesId && !command->needsArgument && !context.argument.empty()) return refuse(usage);

  const RobotResult done = command->run(context);
  return done ? true : refuse(done.message);
}

int TerminalDialog::run(const DialogQuestion& question) {
  DialogRobot robot(question.window);
  print(L"\n" + DescribeDialog(question));
  print(L"Actions: " + ActionList() + L"\n");
  INT_PTR result = IDCANCEL;
  // Asked before each prompt, because the last action may have closed the dialog; closed also
  // fills in its result.
  while (!robot.closed(&result)) {
    const std::optional<std::wstring> line = read(L"[" + question.caption + L"] action: ");
    if (!line) {
      // Nobody is there any more: cancel, as Esc would.
      robot.cancel();
      // A dialog may stay open in spite of the cancel. With no more input the loop could not end,
      // so it is left here with IDCANCEL.
      if (!robot.closed(&result)) return IDCANCEL;
      break;
    }
    // The result can be ignored, as a refusal has been printed and reported by then.
    perform(question, *line);
  }
  return static_cast<int>(result);
}

}  // namespace vx::user
