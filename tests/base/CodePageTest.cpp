/*
 * Checks conversion between code page bytes and wide text: the default ANSI page, pages named by
 * number, and what replaces input that has no counterpart. The ANSI page is state of the whole
 * process, so the test that changes it puts it back through a scope object, and the first test
 * relies on finding 936 there.
 */
#include "base/CodePage.h"

#include <gtest/gtest.h>

namespace {

// Restores the process's ANSI code page after a test changed it.
struct AnsiCodePageScope {
  unsigned saved = vx::AnsiCodePage();
  ~AnsiCodePageScope() { vx::SetAnsiCodePage(saved); }
};

TEST(CodePage, TheAnsiCodePageIsTheChineseOneAndConvertsBothWays) {
  EXPECT_EQ(vx::AnsiCodePage(), 936u);
  const std::string gbk = "\xB4\xF2\xD3\xA1 A4";  // 打印 A4
  EXPECT_EQ(vx::MultiByteToWide(gbk), L"打印 A4");
  EXPECT_EQ(vx::WideToMultiByte(L"打印 A4"), gbk);
  EXPECT_EQ(vx::MultiByteToWide(gbk, 936), L"打印 A4");
}

TEST(CodePage, UndefinedBytesAndUnmappableCharactersAreReplaced) {
  struct Case {
    unsigned codePage;
    std::string bytes;
    std::wstring text;
  };
  const Case cases[] = {
      {936, "a\xB4", L"a\uFFFD"},           // a lead byte the text cuts short
      {936, "\xFF" "b", L"\uFFFDb"},          // never a lead byte
      {1252, "caf\xE9 \x80", L"café €"},
      {65001, "\xE6\x89\x93", L"打"},
      {20127, "ok", L"ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codePage);
    EXPECT_EQ(vx::MultiByteToWide(c.bytes, c.codePage), c.text);
  }
  // In page 936 é is A8 A6 and 打 is B4 F2; the emoji has no code and becomes a single question
  // mark.
  EXPECT_EQ(vx::WideToMultiByte(L"é打\U0001F600", 936), "\xA8\xA6\xB4\xF2?");
  EXPECT_EQ(vx::WideToMultiByte(L"打x", 1252), "?x");
}

TEST(CodePage, FollowsTheSystemLocaleATestSets) {
  AnsiCodePageScope scope;
  vx::SetAnsiCodePage(1252);
  EXPECT_EQ(vx::MultiByteToWide("\xE9"), L"é");
  EXPECT_EQ(vx::MultiByteToWide("\xE9", vx::kCodePageAnsi), L"é");
  EXPECT_TRUE(vx::IsKnownCodePage(vx::kCodePageAnsi));
  EXPECT_FALSE(vx::IsKnownCodePage(4242));
  // An unknown page does not fail the call: the ASCII letter survives and the byte E9 becomes
  // U+FFFD.
  EXPECT_EQ(vx::MultiByteToWide("a\xE9", 4242), L"a\uFFFD");
}

}  // namespace
