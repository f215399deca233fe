// Code pages and comparisons without case: every comparing call folds the
// same way, for every script and whatever locale the process set.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "base/CodePage.h"
#include "base/Utf.h"
#include "win32/crt.h"
#include "win32/error.h"
#include "win32/nls.h"

namespace {

TEST(Nls, EveryComparisonWithoutCaseFoldsAllOfUnicode) {
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  // In this locale the C library's own case mapping usually covers ASCII only, so a comparison
  // built on it would miss É, Σ and М.
  std::setlocale(LC_ALL, "C");
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
    int order;  // of the folded texts
  };
  const Case cases[] = {
      {L"École", L"éCOLE", 0}, {L"ΣΑΣ", L"σας", 0}, {L"Москва", L"МОСКВА", 0}, {L"plot_a", L"PLOT_A", 0},
      {L"_", L"a", -1},        {L"b", L"A", 1},     {L"ab", L"ABC", -1},        {L"ı", L"I", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.a) + " / " + vx::WideToUtf8(c.b));
    auto sign = [](int r) { return r < 0 ? -1 : (r > 0 ? 1 : 0); };
    EXPECT_EQ(sign(lstrcmpiW(c.a, c.b)), c.order);
    EXPECT_EQ(sign(_wcsicmp(c.a, c.b)), c.order);
    // CSTR_EQUAL is 2, so orders -1, 0 and 1 become the results 1, 2 and 3, leaving 0 for failure.
    EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, c.a, -1, c.b, -1), CSTR_EQUAL + c.order);
  }
  EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, 0, L"École", -1, L"éCOLE", -1), CSTR_LESS_THAN);
  EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, L"ΣΑΣx", 3, L"σας", -1), CSTR_EQUAL);
  EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, 0, nullptr, -1, L"a", -1), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(lstrcmpW(L"a", L"B"), 1);
  wchar_t text[] = L"σας école";
  ASSERT_EQ(_wcsupr_s(text, 10), 0);
  EXPECT_STREQ(text, L"ΣΑΣ ÉCOLE");
  ASSERT_EQ(_wcslwr_s(text, 10), 0);
  // Both σ and ς became Σ above, and lowering has no word-end rule, so the final ς does not come
  // back.
  EXPECT_STREQ(text, L"σασ école");
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(Nls, TheAnsiCodePageIsTheChineseOne) {
  EXPECT_EQ(GetACP(), 936u);
  const char gbk[] = "\xB4\xF2\xD3\xA1";  // 打印
  // Two characters of two bytes each plus the terminator that -1 includes give 3; a null buffer of
  // size 0 only asks for this count.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, gbk, -1, nullptr, 0), 3);
  wchar_t wide[8] = {};
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, gbk, -1, wide, 8), 3);
  EXPECT_STREQ(wide, L"打印");
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, gbk, 4, wide, 1), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, "\xB4", 1, wide, 8), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
  EXPECT_EQ(MultiByteToWideChar(4242, 0, "a", 1, wide, 8), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

  char narrow[16] = {};
  BOOL usedDefault = FALSE;
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"打印", -1, narrow, 16, nullptr, &usedDefault), 5);
  EXPECT_STREQ(narrow, gbk);
  EXPECT_FALSE(usedDefault);
  // é exists in 1252 as 0xE9 while 打 does not, so '#' replaces it and the flag is set.
  EXPECT_EQ(WideCharToMultiByte(1252, 0, L"é打", 2, narrow, 16, "#", &usedDefault), 2);
  EXPECT_EQ(std::string(narrow, 2), "\xE9#");
  EXPECT_TRUE(usedDefault);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"打", 1, nullptr, 0, nullptr, nullptr), 3);
}

}  // namespace
