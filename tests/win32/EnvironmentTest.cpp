/*
 * Checks reading, setting and expanding environment variables through the Windows calls on top of
 * the process's own environment. The fixture sets known variables with setenv before each test and
 * removes them afterwards, since they are shared by the whole process. Names match in any case,
 * and values cross between wide text and UTF-8.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/Utf.h"
#include "win32/environment.h"
#include "win32/error.h"

namespace {

class EnvironmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("VX_PLOT_DIR", "/opt/打印", 1);
    ::setenv("VX_Mixed", "mixed", 1);
    ::setenv("VX_EMPTY", "", 1);
    ::unsetenv("VX_UNSET");
  }
  void TearDown() override {
    // VX_NEW is created by a test and not by SetUp, and is removed here in case that test stops
    // early.
    for (const char* name : {"VX_PLOT_DIR", "VX_Mixed", "VX_EMPTY", "VX_UNSET", "VX_NEW"}) ::unsetenv(name);
  }
};

TEST_F(EnvironmentTest, GetReportsLengthOrNeededSize) {
  struct Case {
    const wchar_t* name;
    DWORD size;
    DWORD result;
    std::wstring text;  // what the buffer holds afterwards
    DWORD error;
  };
  // "/opt/打印" has 7 characters. Success returns 7 without the terminator, but a buffer that is too
  // small returns the 8 elements needed.
  const Case cases[] = {
      {L"VX_PLOT_DIR", 32, 7, L"/opt/打印", ERROR_SUCCESS},
      {L"VX_PLOT_DIR", 8, 7, L"/opt/打印", ERROR_SUCCESS},  // exactly fits with its terminator
      {L"VX_PLOT_DIR", 7, 8, L"#", ERROR_SUCCESS},         // needed size, terminator included
      {L"VX_PLOT_DIR", 0, 8, L"#", ERROR_SUCCESS},
      {L"vx_mixed", 32, 5, L"mixed", ERROR_SUCCESS},  // names match without regard to case
      {L"VX_EMPTY", 32, 0, L"", ERROR_SUCCESS},
      {L"VX_UNSET", 32, 0, L"#", ERROR_ENVVAR_NOT_FOUND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << vx::WideToUtf8(c.name) << " size " << c.size);
    wchar_t buffer[32] = L"#";
    // A value no case expects shows that the call sets the last error itself. VX_EMPTY and
    // VX_UNSET both return 0, so only the error separates them.
    SetLastError(12345);
    EXPECT_EQ(GetEnvironmentVariableW(c.name, buffer, c.size), c.result);
    EXPECT_EQ(std::wstring(buffer), c.text);
    EXPECT_EQ(GetLastError(), c.error);
  }
}

TEST_F(EnvironmentTest, SetChangesTheProcessEnvironment) {
  ASSERT_TRUE(SetEnvironmentVariableW(L"VX_NEW", L"值"));
  EXPECT_STREQ(std::getenv("VX_NEW"), "\xE5\x80\xBC");
  ASSERT_TRUE(SetEnvironmentVariableW(L"vx_MIXED", L"changed"));
  EXPECT_STREQ(std::getenv("VX_Mixed"), "changed") << "the existing spelling is changed";
  EXPECT_EQ(std::getenv("vx_MIXED"), nullptr);
  ASSERT_TRUE(SetEnvironmentVariableW(L"VX_NEW", nullptr));
  EXPECT_EQ(std::getenv("VX_NEW"), nullptr);
  // The variable is already gone, and removing it again fails.
  EXPECT_FALSE(SetEnvironmentVariableW(L"VX_NEW", nullptr));
  EXPECT_FALSE(SetEnvironmentVariableW(L"A=B", L"x"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(EnvironmentTest, ExpandReplacesKnownNamesOnly) {
  struct Case {
    const wchar_t* source;
    std::wstring expanded;
  };
  // Unknown names, a lone percent sign and an empty pair stay as written; a variable that is set
  // but empty is replaced by nothing.
  const Case cases[] = {
      {L"%VX_PLOT_DIR%/styles", L"/opt/打印/styles"},
      {L"a%vx_mixed%b%VX_Mixed%", L"amixedbmixed"},
      {L"%VX_UNSET%/x", L"%VX_UNSET%/x"},
      {L"100%", L"100%"},
      {L"%%", L"%%"},
      {L"%VX_EMPTY%|", L"|"},
      {L"no names", L"no names"},
      {L"", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.source));
    wchar_t buffer[64];
    EXPECT_EQ(ExpandEnvironmentStringsW(c.source, buffer, 64), c.expanded.size() + 1);
    EXPECT_EQ(std::wstring(buffer), c.expanded);
  }
  wchar_t small[4] = L"#";
  EXPECT_EQ(ExpandEnvironmentStringsW(L"%VX_PLOT_DIR%", small, 4), 8u) << "the size needed, terminator included";
  EXPECT_STREQ(small, L"#");
  EXPECT_EQ(ExpandEnvironmentStringsW(L"%VX_PLOT_DIR%", nullptr, 0), 8u);
}

}  // namespace
