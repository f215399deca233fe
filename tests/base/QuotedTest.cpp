/*
 * Checks how bytes and wide text are put between quotes, with control characters, quotes and
 * invalid bytes escaped and long text cut at a limit.
 */
#include "base/Quoted.h"

#include <gtest/gtest.h>

namespace {

TEST(Quoted, OutsideBytesAreEscapedAndCutShort) {
  struct Case {
    const char* name;
    std::string bytes;
    size_t limit;
    std::wstring expected;
  };
  const Case cases[] = {
      {"plain text", "LINE", 40, L"\"LINE\""},
      {"Chinese text stays as it is", "打印", 40, L"\"打印\""},
      {"line ends, tabs and Esc", "a\r\n\tb\x1b[2J", 40, L"\"a\\r\\n\\tb\\x1b[2J\""},
      {"quotes and backslashes", "say \"x\\y\"", 40, L"\"say \\\"x\\\\y\\\"\""},
      {"bytes that are no UTF-8", "\xff\xc3(\xed\xa0\x80", 40, L"\"\\xff\\xc3(\\xed\\xa0\\x80\""},
      {"C1 controls", "\xc2\x85", 40, L"\"\\u0085\""},
      {"cut after the limit", "abcdefgh", 5, L"\"abcde\"..."},
      {"exactly the limit", "abcde", 5, L"\"abcde\""},
      {"empty", "", 40, L"\"\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(vx::QuotedText(std::string_view(c.bytes), c.limit), c.expected);
  }
  // The wide overload writes BEL with two hex digits, as \x07, and a line end by its short form.
  EXPECT_EQ(vx::QuotedText(std::wstring_view(L"a\nb\u0007"), 40), L"\"a\\nb\\x07\"");
  // The quotes and the three dots come on top of the limit: 3 keeps abc.
  EXPECT_EQ(vx::QuotedText(std::wstring_view(L"abcdef"), 3), L"\"abc\"...");
}

}  // namespace
