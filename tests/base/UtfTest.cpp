/*
 * Checks the conversions between wide text and UTF-8 or UTF-16, both for text that must survive
 * the round trip and for damaged input.
 */
#include "base/Utf.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf, RoundTripsChineseAndAstralText) {
  const std::wstring text = L"打印样式 A4 \U0001F600";
  EXPECT_EQ(vx::Utf8ToWide(vx::WideToUtf8(text)), text);
  EXPECT_EQ(vx::Utf16ToWide(vx::WideToUtf16(text)), text);
  // U+1F600 lies above U+FFFF, so UTF-16 needs a surrogate pair for it.
  EXPECT_EQ(vx::WideToUtf16(L"\U0001F600").size(), 2u);
}

TEST(Utf, DamagedInputBecomesReplacementCharacters) {
  struct Case { std::string bytes; std::wstring expected; };
  const Case cases[] = {
      {"a\xC3", L"a\uFFFD"},                 // cut inside a sequence
      {"\xC0\xAF", L"\uFFFD"},               // overlong slash
      {"\xED\xA0\x80x", L"\uFFFDx"},         // encoded surrogate
      {"\xFFz", L"\uFFFDz"},                 // never a lead byte
      {"\xE6\x89x", L"\uFFFDx"},             // broken by an ASCII byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(vx::Utf8ToWide(c.bytes), c.expected);
  }
  // A high surrogate with no low one after it is replaced, not passed through.
  EXPECT_EQ(vx::Utf16ToWide(std::u16string(1, char16_t(0xD800))), L"\uFFFD");
}

}  // namespace
