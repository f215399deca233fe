#include "user/terminal_user.h"

#include <cwctype>
#include <istream>
#include <ostream>
#include <string>

#include "base/CaseFold.h"
#include "base/Utf.h"
#include "user/message_box_flags.h"
#include "user/terminal_dialog.h"

namespace vx::user {

namespace {

const std::wstring kEscape = L"<esc>";

std::wstring Trimmed(const std::wstring& text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && std::iswspace(text[first])) ++first;
  while (last > first && std::iswspace(text[last - 1])) --last;
  return text.substr(first, last - first);
}

bool IsEscape(const std::wstring& line) {
  std::wstring word = Trimmed(line);
  word = vx::ToLowerString(word);
  return word == kEscape;
}

std::wstring ButtonList(const std::vector<int>& ids) {
  std::wstring text;
  for (int id : ids) {
    if (!text.empty()) text += L"/";
    const wchar_t* word = ButtonWord(id);
    text += word ? word : std::to_wstring(id);
  }
  return text;
}

}  // namespace

TerminalUser::TerminalUser(std::istream& in, std::ostream& out, bool echo) : in(in), out(out), echo(echo) {}

std::optional<std::wstring> TerminalUser::readLine() {
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::wstring text = vx::Utf8ToWide(line);
  if (echo) print(text + L"\n");
  return text;
}

void TerminalUser::print(const std::wstring& text) {
  out << vx::WideToUtf8(text);
  out.flush();
}

std::optional<std::wstring> TerminalUser::answerPrompt(const PromptQuestion& question) {
  print(question.prompt);
  auto line = readLine();
  if (!line || IsEscape(*line)) return std::nullopt;
  return line;
}

int TerminalUser::answerMessageBox(const MessageBoxQuestion& question) {
  const std::vector<int> buttons = MessageBoxButtons(question.flags);
  print(L"\n[" + question.caption + L"] " + question.text + L"\n");
  for (;;) {
    print(L"(" + ButtonList(buttons) + L"): ");
    auto line = readLine();
    if (!line) return MessageBoxCancelAnswer(question.flags);
    if (IsEscape(*line)) {
      if (int escape = MessageBoxEscapeAnswer(question.flags)) return escape;
    } else {
      int id = ButtonFromWord(Trimmed(*line));
      for (int offered : buttons)
        if (offered == id) return id;
    }
    print(L"Answer one of the buttons.\n");
  }
}

TaskDialogAnswer TerminalUser::answerTaskDialog(const TaskDialogQuestion& question) {
  const std::vector<int> buttons = TaskDialogButtons(question);
  print(L"\n[" + question.title + L"] " + question.mainInstruction + L"\n");
  if (!question.content.empty()) print(question.content + L"\n");
  for (const auto& link : question.commandLinks) {
    print(L"  " + std::to_wstring(link.id) + L": " + link.text);
    print(link.explanation.empty() ? L"\n" : L" - " + link.explanation + L"\n");
  }
  if (!question.verificationText.empty())
    print(L"  [" + std::wstring(question.verificationChecked ? L"x" : L" ") + L"] " + question.verificationText +
          L" (add \"checked\")\n");
  for (;;) {
    print(L"(" + ButtonList(buttons) + L"): ");
    auto line = readLine();
    if (!line) return TaskDialogCancelAnswer(question);
    if (IsEscape(*line) && question.cancellable) return {IDCANCEL, question.verificationChecked};
    std::wstring answer = Trimmed(*line);
    bool checked = question.verificationChecked;
    const std::wstring kChecked = L" checked";
    if (answer.size() > kChecked.size() && answer.compare(answer.size() - kChecked.size(), kChecked.size(), kChecked) == 0) {
      checked = !question.verificationText.empty();
      answer = Trimmed(answer.substr(0, answer.size() - kChecked.size()));
    }
    // Words name the common buttons, numbers the command links.
    const bool number = !answer.empty() && answer.size() < 10 && answer.find_first_not_of(L"0123456789") == std::wstring::npos;
    if (number) {
      for (const auto& link : question.commandLinks)
        if (link.id == std::stoi(answer)) return {link.id, checked};
    } else if (int id = ButtonFromWord(answer)) {
      for (int offered : buttons)
        if (offered == id) return {id, checked};
    }
    print(L"Answer one of the buttons.\n");
  }
}

FileDialogAnswer TerminalUser::answerFileDialog(const FileDialogQuestion& question) {
  print(L"\n[" + question.caption + L"]" + (question.save ? L" save as" : L" open") + L"\n");
  for (const auto& filter : question.filters) print(L"  " + filter.description + L" (" + filter.pattern + L")\n");
  print(L"File" + (question.initialName.empty() ? std::wstring() : L" <" + question.initialName + L">") + L": ");
  auto line = readLine();
  FileDialogAnswer answer;
  if (!line || IsEscape(*line)) return answer;
  std::wstring path = Trimmed(*line);
  if (path.empty()) path = question.initialName;
  if (path.empty()) return answer;
  if (path.find(L'/') == std::wstring::npos && !question.initialFolder.empty()) {
    std::wstring folder = question.initialFolder;
    if (folder.back() != L'/') folder += L'/';
    path = folder + path;
  }
  answer.cancelled = false;
  answer.paths.push_back(path);
  return answer;
}

int TerminalUser::runDialog(const DialogQuestion& question) {
  if (question.window) {
    TerminalDialog dialog([this] { return readLine(); }, [this](const std::wstring& text) { print(text); });
    return dialog.run(question);
  }
  print(L"\n[" + question.caption + L"] (ok/cancel): ");
  for (;;) {
    auto line = readLine();
    if (!line || IsEscape(*line)) return IDCANCEL;
    int id = ButtonFromWord(Trimmed(*line));
    if (id == IDOK || id == IDCANCEL) return id;
    print(L"(ok/cancel): ");
  }
}

}  // namespace vx::user
