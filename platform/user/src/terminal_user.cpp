/*
 * Puts the program's questions to a person by printing them and reading lines until an answer
 * fits. Output from print and the line-rewriting methods shares outputLock and two flags,
 * atLineStart and rewritable, which tell where the cursor stands. The end of input gives a
 * cancelling answer, Esc does so where the question allows it, and an unusable answer to a
 * question with fixed choices is noted with its line number and asked again. A dialog that has a
 * window is handed to TerminalDialog, which reads and prints through callbacks into this object.
 */
#include "user/terminal_user.h"

#include <cwctype>
#include <istream>
#include <ostream>
#include <string>

#include "answer_text.h"
#include "base/Utf.h"
#include "user/message_box_flags.h"
#include "user/terminal_dialog.h"

namespace vx::user {

namespace {

// Also a verb in the command table of TerminalDialog, which is how Esc reaches a dialog; the two
// spellings must agree.
const std::wstring kEscape = L"<esc>";
const std::wstring kAnswerAButton = L"Answer one of the buttons.";

using detail::Trimmed;

std::wstring ButtonList(const std::vector<int>& ids) {
  std::wstring text;
  for (int id : ids) {
    if (!text.empty()) text += L"/";
    const wchar_t* word = ButtonWord(id);
    // Ids without a word, such as those of command links, are shown as numbers, which is also how
    // they are answered.
    text += word ? word : std::to_wstring(id);
  }
  return text;
}

}  // namespace

TerminalUser::TerminalUser(std::istream& in, std::ostream& out, bool echo, bool terminal)
    : input(in, terminal), out(out), echo(echo) {}

std::optional<InputLine> TerminalUser::readLine() {
  std::optional<InputLine> line = input.next();
  // At the end of input nothing is echoed, and callers must test for it before they use the line.
  if (!line) return line;
  // The terminal echoed the Esc key without a line end.
  if (echo) print((line->escape ? kEscape : line->text) + L"\n");
  else if (line->escapeKey) print(L"\n");
  return line;
}

void TerminalUser::print(const std::wstring& text) {
  // Empty text has no last character to look at below, and must not change the cursor flags.
  if (text.empty()) return;
  // The lock is recursive because freshLine and rewriteLine hold it while they call into print.
  std::lock_guard<std::recursive_mutex> guard(outputLock);
  out << vx::WideToUtf8(text);
  out.flush();
  atLineStart = text.back() == L'\n';
  // Ordinary output ends the rewriting, so the next rewriteLine starts a line of its own instead
  // of erasing this text.
  rewritable = false;
}

void TerminalUser::freshLine() {
  std::lock_guard<std::recursive_mutex> guard(outputLock);
  if (!atLineStart) print(L"\n");
}

void TerminalUser::rewriteLine(const std::wstring& text) {
  std::lock_guard<std::recursive_mutex> guard(outputLock);
  // Only the first rewrite moves to a fresh line. Later ones overwrite it, so "10%" followed by
  // "20%" leaves a single line.
  if (!rewritable) freshLine();
  // Back to the line's start, the text, and the rest of the old one erased.
  out << "\r" << vx::WideToUtf8(text) << "\x1b[K";
  out.flush();
  atLineStart = false;
  rewritable = true;
}

void TerminalUser::clearRewrittenLine() {
  std::lock_guard<std::recursive_mutex> guard(outputLock);
  // Unless the last output was a rewritten line there is nothing to erase, and ordinary text
  // stays.
  if (!rewritable) return;
  out << "\r\x1b[K";
  out.flush();
  atLineStart = true;
  rewritable = false;
}

void TerminalUser::noteFailure(const std::wstring& message) { noted.push_back({input.lineNumber(), message}); }

std::optional<std::wstring> TerminalUser::answerPrompt(const PromptQuestion& question) {
  print(question.prompt);
  auto line = readLine();
  // An empty line is an answer here, and the text is not trimmed; only Esc and the end of input
  // give no value.
  if (!line || line->escape) return std::nullopt;
  return line->text;
}

int TerminalUser::answerMessageBox(const MessageBoxQuestion& question) {
  const std::vector<int> buttons = MessageBoxButtons(question.flags);
  print(L"\n[" + question.caption + L"] " + question.text + L"\n");
  for (;;) {
    print(L"(" + ButtonList(buttons) + L"): ");
    auto line = readLine();
    if (!line) return MessageBoxCancelAnswer(question.flags);
    if (line->escape) {
      // A value of 0 means that Esc does not answer this box, so the question is asked again.
      if (int escape = MessageBoxEscapeAnswer(question.flags)) return escape;
    } else {
      int id = ButtonFromWord(Trimmed(line->text));
      // A known word counts only if the box offers that button.
      for (int offered : buttons)
        if (offered == id) return id;
    }
    print(kAnswerAButton + L"\n");
    noteFailure(kAnswerAButton);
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
    // Where the dialog cannot be cancelled, Esc is no way out and the line's text is judged like
    // other answers.
    if (line->escape && question.cancellable) return {IDCANCEL, question.verificationChecked};
    std::wstring answer = Trimmed(line->text);
    bool checked = question.verificationChecked;
    const std::wstring kChecked = L" checked";
    // The answer must be longer than the suffix, so "checked" alone is not cut down to nothing.
    // "yes checked" becomes "yes" with the box ticked. Without the suffix the dialog's own initial
    // state stands, so typing can tick the box but not clear it.
    if (answer.size() > kChecked.size() && answer.compare(answer.size() - kChecked.size(), kChecked.size(), kChecked) == 0) {
      checked = !question.verificationText.empty();
      answer = Trimmed(answer.substr(0, answer.size() - kChecked.size()));
    }
    // Words name the common buttons, numbers the command links.
    const bool number = !answer.empty() && answer.size() < 10 && answer.find_first_not_of(L"0123456789") == std::wstring::npos;
    // Digits are compared with the command links only, never with the ids of common buttons. The
    // limit of nine digits keeps std::stoi in range.
    if (number) {
      for (const auto& link : question.commandLinks)
        if (link.id == std::stoi(answer)) return {link.id, checked};
    } else if (int id = ButtonFromWord(answer)) {
      for (int offered : buttons)
        if (offered == id) return {id, checked};
    }
    print(kAnswerAButton + L"\n");
    noteFailure(kAnswerAButton);
  }
}

FileDialogAnswer TerminalUser::answerFileDialog(const FileDialogQuestion& question) {
  print(L"\n[" + question.caption + L"]" + (question.save ? L" save as" : L" open") + L"\n");
  for (const auto& filter : question.filters) print(L"  " + filter.description + L" (" + filter.pattern + L")\n");
  print(L"File" + (question.initialName.empty() ? std::wstring() : L" <" + question.initialName + L">") + L": ");
  auto line = readLine();
  FileDialogAnswer answer;
  if (!line || line->escape) return answer;
  std::wstring path = Trimmed(line->text);
  // An empty line accepts the name shown in the prompt; if there is none, the default answer goes
  // back.
  if (path.empty()) path = question.initialName;
  if (path.empty()) return answer;
  // Only a bare name gets the folder: "a.txt" in "/tmp/x" becomes "/tmp/x/a.txt", while
  // "sub/a.txt" stays as typed.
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
    TerminalDialog dialog(
        [this](const std::wstring& prompt) -> std::optional<std::wstring> {
          freshLine();
          print(prompt);
          auto line = readLine();
          if (!line) return std::nullopt;
          // Esc becomes a word the dialog acts on, while an empty optional tells it that the input
          // has ended.
          return line->escape ? kEscape : line->text;
        },
        [this](const std::wstring& text) { print(text); }, [this](const std::wstring& why) { noteFailure(why); },
        [this](const std::wstring& path) {
          if (fileWritten) fileWritten(path);
        });
    return dialog.run(question);
  }
  print(L"\n[" + question.caption + L"] (ok/cancel): ");
  for (;;) {
    auto line = readLine();
    if (!line || line->escape) return IDCANCEL;
    int id = ButtonFromWord(Trimmed(line->text));
    // Other button words, even known ones, are noted and asked again, since nothing else can be
    // done without a window.
    if (id == IDOK || id == IDCANCEL) return id;
    noteFailure(L"Answer ok or cancel.");
    print(L"(ok/cancel): ");
  }
}

}  // namespace vx::user
