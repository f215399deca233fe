#include "base/CaseFold.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

TEST(CaseFold, LettersOfEveryScriptMatchTheirOtherCase) {
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
  };
  const Case alike[] = {
      {L"École", L"éCOLE"},          {L"ΣΑ", L"σα"},      {L"ς", L"Σ"},  // final sigma folds as Windows does
      {L"Москва", L"МОСКВА"},        {L"Ǆ", L"ǆ"},        {L"Ꭰ", L"ꭰ"},  // Cherokee, outside every old table
      {L"\U00010400", L"\U00010428"},  // Deseret, beyond the 16-bit plane
      {L"plot_A4.CTB", L"PLOT_a4.ctb"},
  };
  for (const Case& c : alike) {
    SCOPED_TRACE(testing::Message() << static_cast<unsigned>(c.a[0]));
    EXPECT_EQ(vx::CompareNoCase(c.a, c.b), 0);
    EXPECT_TRUE(vx::EqualNoCase(c.a, c.b));
  }
  const Case different[] = {
      {L"ı", L"I"}, {L"ſ", L"s"}, {L"\u212A", L"k"},  // never into ASCII from outside it
      {L"打印", L"打印样式"},     {L"a", L"á"},
  };
  for (const Case& c : different) {
    SCOPED_TRACE(testing::Message() << static_cast<unsigned>(c.a[0]));
    EXPECT_FALSE(vx::EqualNoCase(c.a, c.b));
  }
}

TEST(CaseFold, OrdersAsTheRunTimeAndIgnoresTheProcessLocale) {
  EXPECT_LT(vx::CompareNoCase(L"_x", L"Ax"), 0);  // '_' before the letters
  EXPECT_LT(vx::CompareNoCase(L"abc", L"ABCD"), 0);
  EXPECT_GT(vx::CompareNoCase(L"b", L"A"), 0);
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "C");
  EXPECT_TRUE(vx::StartsWithNoCase(L"École", L"éc"));
  EXPECT_EQ(vx::ToUpperString(L"straße ǉ"), L"STRAßE Ǉ");  // simple mappings: one character for one
  EXPECT_EQ(vx::ToLowerString(L"ΣΑ İ"), L"σα İ");
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
