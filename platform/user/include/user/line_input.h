#pragma once
// The lines a person types at a terminal or a script holds, counted from 1.
//
// Esc is an answer of its own, as on the host's command line: the word
// "<esc>" alone on a line, or the Esc key itself (byte 0x1b), which ends the
// line it is typed on and drops what was typed before it. In a file an Esc
// byte followed by the line end is one line. At a terminal, EscapeKeyEndsLines
// makes the key deliver its line at once, without waiting for Enter. Other
// keys that send Esc and a control sequence (arrows, function keys) are
// taken as Esc, and the rest of what they send is dropped. A UTF-8
// byte-order mark before the first line is no part of it.
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace vx::user {

struct InputLine {
  std::wstring text;         // without its line end; empty for Esc
  bool escape = false;       // Esc, by the word or the key
  bool escapeKey = false;    // ended by the Esc key (nothing echoed a line end)
};

class LineInput {
 public:
  // `terminal`: the input is a terminal, where nothing follows the Esc key
  // until the person types again.
  explicit LineInput(std::istream& in, bool terminal = false) : in(in), terminal(terminal) {}

  // No value at the end of the input.
  std::optional<InputLine> next();
  // The number of the last line read (0 before the first).
  int lineNumber() const { return number; }

 private:
  std::istream& in;
  bool terminal;
  int number = 0;
  bool afterEscapeKey = false;  // the last line ended with the Esc byte
};

// While it lives, the Esc key ends a line at the terminal on `fd` (the
// terminal's second end-of-line character), line editing kept; the
// terminal's settings come back when it goes, or when a signal ends the
// program. Does nothing when `fd` is no terminal. One at a time.
class EscapeKeyEndsLines {
 public:
  explicit EscapeKeyEndsLines(int fd);
  ~EscapeKeyEndsLines();
  EscapeKeyEndsLines(const EscapeKeyEndsLines&) = delete;
  EscapeKeyEndsLines& operator=(const EscapeKeyEndsLines&) = delete;

  bool active() const { return saved != nullptr; }

 private:
  int fd;
  struct Saved;
  std::unique_ptr<Saved> saved;
};

}  // namespace vx::user
