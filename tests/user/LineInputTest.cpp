// Lines from a script or a terminal: line ends, the Esc word and the Esc
// key's byte, and the line numbers failures are reported by.
#include "user/line_input.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/Utf.h"

namespace {

// Each line read as its text, or "<Esc>" / "<Esc key>", joined by "|".
std::string Lines(const std::string& input, bool terminal, int* last = nullptr) {
  std::istringstream in(input);
  vx::user::LineInput lines(in, terminal);
  std::string read;
  while (const auto line = lines.next()) {
    if (!read.empty()) read += "|";
    read += line->escapeKey ? "<Esc key>" : line->escape ? "<Esc>" : vx::WideToUtf8(line->text);
  }
  if (last) *last = lines.lineNumber();
  return read;
}

TEST(LineInput, EscIsAnAnswerOfItsOwnByWordOrKey) {
  struct Case {
    const char* name;
    std::string input;
    bool terminal;
    std::string lines;
    int count;
  };
  const Case cases[] = {
      {"lines and CR LF ends", "EXPORT\r\nPDF\n\nlast", false, "EXPORT|PDF||last", 4},
      {"the word, in any case and with blanks", "<esc>\n  <ESC> \n<esc>x\n", false, "<Esc>|<Esc>|<esc>x", 3},
      {"the key's byte in a file takes its line end", "\x1b\nQUIT\n", false, "<Esc key>|QUIT", 2},
      {"the key's byte with CR LF", "\x1b\r\nQUIT\n", false, "<Esc key>|QUIT", 2},
      {"the key drops what was typed before it", "EXP\x1bQUIT\n", false, "<Esc key>|QUIT", 2},
      {"at a terminal nothing follows the key", "\x1b\x1b\nQUIT\n", true, "<Esc key>|<Esc key>||QUIT", 4},
      {"an arrow key at a terminal is Esc", "\x1b[AQUIT\n\x1b[15~x\n", true, "<Esc key>|QUIT|<Esc key>|x", 4},
      {"text after Esc at a terminal stays", "\x1bOpen\n", true, "<Esc key>|Open", 2},
      {"UTF-8 text", "打印\n", false, "打印", 1},
      {"nothing", "", false, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int count = -1;
    EXPECT_EQ(Lines(c.input, c.terminal, &count), c.lines);
    EXPECT_EQ(count, c.count);
  }
}

}  // namespace
