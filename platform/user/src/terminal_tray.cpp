// The tray's balloons and pop-up menus at the terminal.
#include "answer_text.h"
#include "base/CaseFold.h"
#include "user/terminal_user.h"

namespace vx::user {

namespace {

using detail::Trimmed;

// "  51003  View Plot and Publish Detail..." with "[x]" for a check mark and
// "(unavailable)" for a grey item.
std::wstring ItemLine(const MenuChoice& item) {
  std::wstring line = L"  " + std::to_wstring(item.id) + L"  ";
  if (item.checked) line += L"[x] ";
  line += item.text;
  if (!item.enabled) line += L" (unavailable)";
  return line + L"\n";
}

// The item an answer names: its id, or its whole text without regard to case.
const MenuChoice* Named(const MenuQuestion& question, const std::wstring& answer) {
  for (const MenuChoice& item : question.items)
    if (std::to_wstring(item.id) == answer || vx::EqualNoCase(item.text, answer)) return &item;
  return nullptr;
}

}  // namespace

bool TerminalUser::answerBalloon(const BalloonQuestion& question) {
  freshLine();
  print(L"[balloon] " + question.title + L": " + question.text + L"\n");
  if (!question.link.empty()) print(L"          " + question.link + L"\n");
  return false;
}

unsigned TerminalUser::answerMenu(const MenuQuestion& question) {
  freshLine();
  print(L"[menu]\n");
  for (const MenuChoice& item : question.items) print(ItemLine(item));
  for (;;) {
    print(L"Menu item (id or text, Enter for none): ");
    auto line = readLine();
    if (!line || line->escape) return 0;
    const std::wstring answer = Trimmed(line->text);
    if (answer.empty()) return 0;
    const MenuChoice* item = Named(question, answer);
    const std::wstring why = !item ? L"The menu has no item \"" + answer + L"\"."
                                   : !item->enabled ? L"The item \"" + item->text + L"\" is unavailable."
                                                    : std::wstring();
    if (why.empty()) return item->id;
    print(L"! " + why + L"\n");
    noteFailure(why);
  }
}

}  // namespace vx::user
