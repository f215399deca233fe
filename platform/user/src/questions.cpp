/*
 * Describes the questions a program can put to its user: their names, the buttons they offer and
 * the answer that stands for giving up. The cancel answers are derived from the button lists and
 * fall back on the last entry, so the order of those lists matters. One table of names translates
 * button ids to words and back.
 */
#include "user/questions.h"

#include "base/CaseFold.h"
#include "base/Utf.h"
#include "user/message_box_flags.h"

namespace vx::user {

const char* KindName(QuestionKind kind) {
  switch (kind) {
    case QuestionKind::Prompt: return "prompt";
    case QuestionKind::MessageBox: return "message box";
    case QuestionKind::TaskDialog: return "task dialog";
    case QuestionKind::FileDialog: return "file dialog";
    case QuestionKind::Dialog: return "dialog";
    case QuestionKind::Balloon: return "balloon";
    case QuestionKind::Menu: return "menu";
  }
  // Reached only by a value outside the cases above. Without a default in the switch, compilers
  // can warn about a kind that is not handled.
  return "question";
}

std::wstring MenuText(const MenuQuestion& question) {
  std::wstring text;
  for (const MenuChoice& item : question.items) {
    if (!text.empty()) text += L"\n";
    text += item.text;
  }
  return text;
}

std::wstring DialogOrigin(const DialogQuestion& question) {
  std::wstring origin;
  if (question.templateId) origin = L"template " + std::to_wstring(question.templateId);
  // With both parts set this reads "template 129, class CFoo"; with neither it stays empty.
  if (!question.className.empty())
    origin += (origin.empty() ? L"class " : L", class ") + vx::Utf8ToWide(question.className);
  return origin;
}

std::vector<int> MessageBoxButtons(unsigned flags) {
  // The flags also carry icon and default button bits, which the mask removes: MB_YESNO |
  // MB_ICONQUESTION is 0x24 and leaves 4, MB_YESNO.
  switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE: return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default: return {IDOK};
  }
}

int MessageBoxEscapeAnswer(unsigned flags) {
  for (int id : MessageBoxButtons(flags))
    if (id == IDCANCEL) return IDCANCEL;
  // A box with only OK takes Escape as OK. Yes/No and Abort/Retry/Ignore have no answer to Escape,
  // and 0, which is no button id, says so.
  return (flags & MB_TYPEMASK) == MB_OK ? IDOK : 0;
}

int MessageBoxCancelAnswer(unsigned flags) {
  int escape = MessageBoxEscapeAnswer(flags);
  // Unlike the Escape answer this is never 0: Yes/No gives IDNO, Abort/Retry/Ignore gives
  // IDIGNORE.
  return escape ? escape : MessageBoxButtons(flags).back();
}

TaskDialogAnswer TaskDialogCancelAnswer(const TaskDialogQuestion& question) {
  // A cancellable dialog answers IDCANCEL even without a Cancel button. Otherwise back() relies on
  // TaskDialogButtons never returning an empty list.
  return {question.cancellable ? IDCANCEL : TaskDialogButtons(question).back(), question.verificationChecked};
}

std::vector<int> TaskDialogButtons(const TaskDialogQuestion& question) {
  std::vector<int> ids;
  for (const auto& link : question.commandLinks) ids.push_back(link.id);
  static const std::pair<unsigned, int> kCommon[] = {
      {TDCBF_OK_BUTTON, IDOK},       {TDCBF_YES_BUTTON, IDYES},     {TDCBF_NO_BUTTON, IDNO},
      {TDCBF_CANCEL_BUTTON, IDCANCEL}, {TDCBF_RETRY_BUTTON, IDRETRY}, {TDCBF_CLOSE_BUTTON, IDCLOSE}};
  // Command links come first, then the common buttons in table order, whatever their bit values.
  for (const auto& [bit, id] : kCommon)
    if (question.commonButtons & bit) ids.push_back(id);
  // A task dialog without any button shows OK.
  if (ids.empty()) ids.push_back(IDOK);
  return ids;
}

namespace {

struct ButtonName {
  int id;
  const wchar_t* word;
};

// The words must be lower case, since ButtonFromWord lowers only its input before comparing.
constexpr ButtonName kButtonNames[] = {
    {IDOK, L"ok"},       {IDCANCEL, L"cancel"}, {IDABORT, L"abort"}, {IDRETRY, L"retry"},
    {IDIGNORE, L"ignore"}, {IDYES, L"yes"},     {IDNO, L"no"},       {IDCLOSE, L"close"},
    {IDHELP, L"help"},   {IDTRYAGAIN, L"tryagain"}, {IDCONTINUE, L"continue"}};

}  // namespace

const wchar_t* ButtonWord(int id) {
  for (const auto& name : kButtonNames)
    if (name.id == id) return name.word;
  // Null for ids outside the table, such as those of command links, so callers must test for it.
  return nullptr;
}

int ButtonFromWord(const std::wstring& word) {
  const std::wstring lower = vx::ToLowerString(word);
  for (const auto& name : kButtonNames)
    if (lower == name.word) return name.id;
  return 0;
}

}  // namespace vx::user
