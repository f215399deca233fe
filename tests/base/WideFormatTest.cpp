#include "base/WideFormat.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(WideFormat, WindowsConventions) {
  // The results are computed while the table is built, so the loop just compares them. The %hd row
  // passes 65537, which is 65536 + 1 and leaves 1 in 16 bits.
  const struct {
    const wchar_t* name;
    std::wstring got;
    std::wstring expected;
  } cases[] = {
      {L"%s wide", vx::FormatWide(L"%s|", L"模型"), L"模型|"},
      {L"%-10s", vx::FormatWide(L"%-6s|", L"ab"), L"ab    |"},
      {L"%*.*s", vx::FormatWide(L"%*.*s|", 5, 2, L"abc"), L"   ab|"},
      {L"%c wide", vx::FormatWide(L"%c", L'打'), L"打"},
      {L"%S narrow", vx::FormatWide(L"%S", "plt"), L"plt"},
      {L"%hs narrow", vx::FormatWide(L"%hs", "plt"), L"plt"},
      {L"%ws and %ls", vx::FormatWide(L"%ws%ls", L"a", L"b"), L"ab"},
      {L"%hc", vx::FormatWide(L"%hc", 'x'), L"x"},
      {L"%I64d", vx::FormatWide(L"%I64d", int64_t{-1} << 40), L"-1099511627776"},
      {L"%I32u", vx::FormatWide(L"%I32u", 7u), L"7"},
      {L"%Iu", vx::FormatWide(L"%Iu", std::size_t{9}), L"9"},
      {L"%hd wraps", vx::FormatWide(L"%hd", 65537), L"1"},
      {L"%.2f x %d", vx::FormatWide(L"%.2f x %d", 2.5, 3), L"2.50 x 3"},
      {L"%0.15f", vx::FormatWide(L"%0.15f", 0.5), L"0.500000000000000"},
      {L"%+.3e", vx::FormatWide(L"%+.3e", 1500.0), L"+1.500e+03"},
      {L"%#x %o", vx::FormatWide(L"%#x %o", 255u, 8u), L"0xff 10"},
      {L"%%", vx::FormatWide(L"100%%"), L"100%"},
      {L"null text", vx::FormatWide(L"%s", static_cast<const wchar_t*>(nullptr)), L"(null)"},
      {L"trailing %", vx::FormatWide(L"trailing %"), L"trailing %"},
      {L"unknown", vx::FormatWide(L"%y%d", 4), L"%y4"},
      {L"null format", vx::FormatWide(nullptr), L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.expected);
  }
}

TEST(WideFormat, NarrowTextIsReadInTheAnsiCodePage) {
  // GBK bytes, the product's code page: glibc's own narrow conversion
  // refused them and the whole text came out empty.
  EXPECT_EQ(vx::FormatWide(L"%hs: %d, %S", "\xB4\xF2\xD3\xA1", 3, "\xD1\xF9\xCA\xBD"), L"打印: 3, 样式");
  // The width counts characters, not bytes: 打 is two bytes but one character, so three blanks fill
  // the four places.
  EXPECT_EQ(vx::FormatWide(L"[%-4hs]", "\xB4\xF2"), L"[打   ]");
  EXPECT_EQ(vx::FormatWide(L"%hs", "\xFF ok"), L"\uFFFD ok");
}

TEST(WideFormat, LongResultsAreNotCut) {
  const std::wstring big(5000, L'x');
  EXPECT_EQ(vx::FormatWide(L"[%s]", big.c_str()).size(), 5002u);
  // 1e300 has 301 digits before the point; the point and 400 decimals make 702 characters.
  EXPECT_EQ(vx::FormatWide(L"%.400f", 1e300).size(), 301u + 1u + 400u);
  EXPECT_EQ(vx::FormatWide(L"%3000d", 1).size(), 3000u);
}

}  // namespace
