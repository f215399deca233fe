#include "base/WideFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(WideFormat, TranslatesWindowsConventions) {
  struct Case { const wchar_t* windows; const wchar_t* glibc; };
  const Case cases[] = {
      {L"%s", L"%ls"},         {L"%-10s|", L"%-10ls|"}, {L"%c", L"%lc"},
      {L"%S", L"%s"},          {L"%hs", L"%s"},         {L"%ws", L"%ls"},
      {L"%I64d", L"%lld"},     {L"%I32u", L"%u"},       {L"%.2f x %d", L"%.2f x %d"},
      {L"100%%", L"100%%"},    {L"%*.*s", L"%*.*ls"},   {L"trailing %", L"trailing %"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.windows);
    EXPECT_EQ(vx::TranslateWideFormat(c.windows), c.glibc);
  }
}

TEST(WideFormat, FormatsWideAndNarrowArguments) {
  EXPECT_EQ(vx::FormatWide(L"%s-%S: %d", L"模型", "plt", 7), L"模型-plt: 7");
  EXPECT_EQ(vx::FormatWide(L"%0.15f", 0.5), L"0.500000000000000");
  EXPECT_EQ(vx::FormatWide(nullptr), L"");
}

TEST(WideFormat, LongResultsAreNotCut) {
  const std::wstring big(5000, L'x');
  EXPECT_EQ(vx::FormatWide(L"[%s]", big.c_str()).size(), 5002u);
}

}  // namespace
