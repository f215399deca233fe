/*
 * Pins down how the wide-string functions of the Windows C runtime behave here: number parsing,
 * comparison, bounded copying, formatting and locale names. The table-driven tests name each row
 * in a trace, so a failure shows which case broke. Buffers are filled with '#' beforehand, which
 * makes a write past the stated size visible. The locale test changes state of the whole process
 * and therefore puts the earlier locale back before it ends.
 */
#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <functional>
#include <string>

#include "base/Utf.h"
#include "win32/crt.h"

namespace {

TEST(Crt, NumbersSaturateAtTheWindowsWidths) {
  struct Case {
    const wchar_t* text;
    int asInt;
    long asLong;
  };
  // Leading blanks and a sign are accepted, parsing stops at the first character that does not
  // belong, and text without digits gives 0. The limits are spelled out because the platform's own
  // long may be wider than 32 bits.
  const Case cases[] = {
      {L"  42abc", 42, 42},
      {L"-17", -17, -17},
      {L"+8", 8, 8},
      {L"abc", 0, 0},
      {L"99999999999", INT_MAX, 2147483647L},  // long is 32-bit on Windows
      {L"-99999999999", INT_MIN, -2147483647L - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.text));
    EXPECT_EQ(_wtoi(c.text), c.asInt);
    EXPECT_EQ(_wtol(c.text), c.asLong);
  }
  EXPECT_EQ(_wtoi64(L"99999999999"), 99999999999LL);
  EXPECT_DOUBLE_EQ(_wtof(L" 2.5e1x"), 25.0);
  EXPECT_DOUBLE_EQ(_wtof(L"x"), 0.0);
}

TEST(Crt, CaseLessComparisonAndDuplicates) {
  EXPECT_EQ(_wcsicmp(L"Plot", L"pLOT"), 0);
  EXPECT_EQ(_wcsicmp(L"ÄRGER", L"ärger"), 0);
  // Ignoring case puts 'a' before 'b'; by plain character codes 'B' (66) would come before 'a'
  // (97).
  EXPECT_LT(_wcsicmp(L"apple", L"Banana"), 0);
  EXPECT_GT(_wcsicmp(L"abc", L"AB"), 0);
  EXPECT_EQ(_wcsnicmp(L"PlotStyle", L"plotter", 4), 0);
  EXPECT_NE(_wcsnicmp(L"PlotStyle", L"plotter", 5), 0);
  wchar_t* copy = _wcsdup(L"打印");
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy, L"打印");
  // The duplicate is released with free, so it must come from the malloc family.
  std::free(copy);
  wchar_t upper[] = L"mixed Ä 文";
  EXPECT_EQ(_wcsupr_s(upper, _countof(upper)), 0);
  EXPECT_STREQ(upper, L"MIXED Ä 文");
  EXPECT_EQ(_wcslwr_s(upper, _countof(upper)), 0);
  EXPECT_STREQ(upper, L"mixed ä 文");
}

TEST(Crt, BoundedCopiesNeverWritePastTheSize) {
  struct Case {
    const char* what;
    std::function<errno_t(wchar_t*, size_t)> call;
    size_t size;
    errno_t result;
    std::wstring text;
  };
  // A size of 4 holds three characters and the terminator. Errors leave an empty string, while
  // _TRUNCATE keeps what fits, "abc", and reports STRUNCATE.
  const Case cases[] = {
      {"copy fits", [](wchar_t* d, size_t n) { return wcscpy_s(d, n, L"abc"); }, 4, 0, L"abc"},
      {"copy too long", [](wchar_t* d, size_t n) { return wcscpy_s(d, n, L"abcd"); }, 4, ERANGE, L""},
      {"copy null", [](wchar_t* d, size_t n) { return wcscpy_s(d, n, nullptr); }, 4, EINVAL, L""},
      {"ncopy count", [](wchar_t* d, size_t n) { return wcsncpy_s(d, n, L"abcdef", 2); }, 4, 0, L"ab"},
      {"ncopy too long", [](wchar_t* d, size_t n) { return wcsncpy_s(d, n, L"abcdef", 5); }, 4, ERANGE, L""},
      {"ncopy truncate", [](wchar_t* d, size_t n) { return wcsncpy_s(d, n, L"abcdef", _TRUNCATE); }, 4, STRUNCATE,
       L"abc"},
      {"cat fits",
       [](wchar_t* d, size_t n) {
         wcscpy_s(d, n, L"ab");
         return wcscat_s(d, n, L"c");
       },
       4, 0, L"abc"},
      {"cat too long",
       [](wchar_t* d, size_t n) {
         wcscpy_s(d, n, L"ab");
         return wcscat_s(d, n, L"cd");
       },
       4, ERANGE, L""},
      {"cat onto unterminated",
       [](wchar_t* d, size_t n) {
         // With no terminator within the n elements there is no end to append to, so the call must
         // stop at n and report EINVAL.
         for (size_t i = 0; i < n; ++i) d[i] = L'x';
         return wcscat_s(d, n, L"c");
       },
       4, EINVAL, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wchar_t buffer[8];
    std::fill(std::begin(buffer), std::end(buffer), L'#');
    EXPECT_EQ(c.call(buffer, c.size), c.result);
    EXPECT_EQ(std::wstring(buffer), c.text);
    for (size_t i = c.size; i < 8; ++i) EXPECT_EQ(buffer[i], L'#') << "index " << i;
  }
  wchar_t array[4];
  EXPECT_EQ(wcscpy_s(array, L"abc"), 0) << "the array form takes the array's size";
  EXPECT_EQ(wcscpy_s(array, L"abcd"), ERANGE);
}

TEST(Crt, PrintfFormsUseWindowsConventions) {
  wchar_t buffer[16];
  // In the Windows wide forms %s takes a wide string and %S a narrow one; the standard wide printf
  // reads %s as narrow.
  EXPECT_EQ(swprintf_s(buffer, L"%s=%d", L"宽", 5), 3);
  EXPECT_STREQ(buffer, L"宽=5");
  // The nearest double to 1.005 lies slightly below it, so two decimals give 1.00. The length is 6
  // + 1 + 4 = 11.
  EXPECT_EQ(swprintf_s(buffer, L"%S|%.2f", "narrow", 1.005), 11);
  EXPECT_STREQ(buffer, L"narrow|1.00");
  EXPECT_EQ(swprintf_s(buffer, 4, L"%s", L"long"), -1);
  EXPECT_STREQ(buffer, L"");

  struct Case {
    size_t size;
    size_t count;
    int result;
    std::wstring text;
  };
  const Case cases[] = {
      {8, _TRUNCATE, 5, L"12345"},
      {4, _TRUNCATE, -1, L"123"},
      {8, 3, -1, L"123"},
      {8, 5, 5, L"12345"},
      {4, 8, -1, L""},  // count allows more than the buffer: emptied
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << " count " << c.count);
    std::fill(std::begin(buffer), std::end(buffer), L'#');
    EXPECT_EQ(_snwprintf_s(buffer, c.size, c.count, L"%d", 12345), c.result);
    EXPECT_EQ(std::wstring(buffer), c.text);
    EXPECT_EQ(buffer[c.size], L'#');
  }
}

TEST(Crt, SetLocaleQueriesAndMapsWindowsNames) {
  // The name is copied because a later setlocale call may overwrite the returned text.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  const wchar_t* current = _wsetlocale(LC_ALL, nullptr);
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(vx::WideToUtf8(current), before);

  const bool chineseInstalled = std::setlocale(LC_CTYPE, "zh_CN.UTF-8") || std::setlocale(LC_CTYPE, "zh_CN.utf8");
  // Probing for the locale has already switched to it if it exists, so the old one must be
  // restored before the call under test.
  std::setlocale(LC_ALL, before.c_str());
  const wchar_t* chinese = _wsetlocale(LC_CTYPE, L"chs");
  if (chineseInstalled) {
    ASSERT_NE(chinese, nullptr);
    EXPECT_EQ(std::wstring(chinese).rfind(L"zh_CN", 0), 0u);
  } else {
    EXPECT_EQ(chinese, nullptr);
    EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), before) << "nothing is set when it cannot be";
  }
  EXPECT_EQ(_wsetlocale(LC_ALL, L"no-such-locale"), nullptr);
  ASSERT_NE(_wsetlocale(LC_ALL, vx::Utf8ToWide(before).c_str()), nullptr);
  EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), before);
}

}  // namespace
