#include "user/line_input.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cwctype>
#include <iterator>
#include <istream>

#include "base/CaseFold.h"
#include "base/Utf.h"

namespace vx::user {

namespace {

constexpr char kEscapeByte = '\x1b';

bool IsEscapeWord(const std::wstring& line) {
  size_t first = 0;
  size_t last = line.size();
  while (first < last && std::iswspace(line[first])) ++first;
  while (last > first && std::iswspace(line[last - 1])) --last;
  return vx::ToLowerString(line.substr(first, last - first)) == L"<esc>";
}

// The rest of a key's control sequence (an arrow's "[A", F5's "[15~") at the
// start of the line after the Esc byte that began it: its length, 0 for none.
// ("O" sequences are left alone: a person who types Esc and then OPEN means
// OPEN.)
size_t KeySequenceRest(const std::string& bytes) {
  if (bytes.empty() || bytes[0] != '[') return 0;
  size_t at = 1;
  while (at < bytes.size() && bytes[at] >= 0x20 && bytes[at] <= 0x3f) ++at;
  return at < bytes.size() && bytes[at] >= 0x40 && bytes[at] <= 0x7e ? at + 1 : 0;
}

}  // namespace

std::optional<InputLine> LineInput::next() {
  std::string bytes;
  InputLine line;
  bool any = false;
  for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
    any = true;
    if (c == '\n') break;
    if (c == kEscapeByte) {
      line.escape = line.escapeKey = true;
      // In a file the line end after the key belongs to it; at a terminal
      // nothing more comes until the person types again.
      if (!terminal) {
        if (in.peek() == '\r') in.get();
        if (in.peek() == '\n') in.get();
      }
      break;
    }
    bytes += static_cast<char>(c);
  }
  if (!any) return std::nullopt;
  ++number;
  // A key other than Esc sends Esc and more at a terminal; the Esc ended the
  // line before, what followed it is no text.
  const bool afterKey = terminal && afterEscapeKey;
  afterEscapeKey = line.escapeKey;
  if (afterKey) bytes.erase(0, KeySequenceRest(bytes));
  if (line.escape) return line;
  // Editors write UTF-8 scripts with a byte-order mark; it is no part of the
  // first line.
  if (number == 1 && bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
  if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
  line.text = vx::Utf8ToWide(bytes);
  if (IsEscapeWord(line.text)) {
    line.text.clear();
    line.escape = true;
  }
  return line;
}

struct EscapeKeyEndsLines::Saved {
  termios settings;
  struct sigaction previous[4];
};

namespace {

// A signal that ends the program gives the terminal its settings back first.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
int restoredFd = -1;
termios restoredSettings;

void RestoreAndEnd(int signal) {
  tcsetattr(restoredFd, TCSANOW, &restoredSettings);
  ::signal(signal, SIG_DFL);
  raise(signal);
}

}  // namespace

EscapeKeyEndsLines::EscapeKeyEndsLines(int fd) : fd(fd) {
  termios settings{};
  if (!isatty(fd) || tcgetattr(fd, &settings) != 0) return;
  auto kept = std::make_unique<Saved>(Saved{settings, {}});
  settings.c_cc[VEOL] = kEscapeByte;
  if (tcsetattr(fd, TCSANOW, &settings) != 0) return;
  restoredFd = fd;
  restoredSettings = kept->settings;
  struct sigaction action {};
  action.sa_handler = RestoreAndEnd;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < std::size(kEndingSignals); ++i) sigaction(kEndingSignals[i], &action, &kept->previous[i]);
  saved = std::move(kept);
}

EscapeKeyEndsLines::~EscapeKeyEndsLines() {
  if (!saved) return;
  for (size_t i = 0; i < std::size(kEndingSignals); ++i) sigaction(kEndingSignals[i], &saved->previous[i], nullptr);
  tcsetattr(fd, TCSANOW, &saved->settings);
}

}  // namespace vx::user
