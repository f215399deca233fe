/*
 * Checks the private profile calls on a small INI file, both through the API and through the raw
 * bytes on disk. The fixture writes a fresh file and resets the profile cache around each test, so
 * contents and read counts do not leak between tests. Tests that write either read the bytes back
 * or reset the cache before reading through the API, since a cached answer would not show what
 * reached the disk. The last test relies on the cache instead and counts file reads.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempDir.h"
#include "base/Utf.h"
#include "win32/error.h"
#include "win32/profile_ini.h"

namespace {

class ProfileIniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vx::win32::ResetProfileCache();
    file = dir.wide("plot.ini");
    Write(
        "; settings\r\n"
        "[General]\r\n"
        "Name = Plotter One   \r\n"
        "Quoted=\"  padded  \"\r\n"
        "Single='x'\r\n"
        "Mismatch=\"abc'\r\n"
        "Empty=\r\n"
        "Number=42\r\n"
        "\r\n"
        "[Other]\r\n"
        "Key=Value\r\n");
  }
  void TearDown() override { vx::win32::ResetProfileCache(); }

  // Goes round the API, so the cache is not told; binary mode keeps the line ends exactly as
  // given.
  void Write(const std::string& bytes) { std::ofstream(dir.path() / "plot.ini", std::ios::binary) << bytes; }
  std::string Read() const {
    std::ifstream in(dir.path() / "plot.ini", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  // Builds the string from the returned count, not up to the first terminator, so key lists such
  // as "A\0B\0" come back whole as 4 characters.
  std::wstring Get(const wchar_t* section, const wchar_t* key, const wchar_t* fallback = L"") {
    wchar_t buffer[128];
    const DWORD n = GetPrivateProfileStringW(section, key, fallback, buffer, 128, file.c_str());
    return std::wstring(buffer, n);
  }

  vx::test::TempDir dir;
  std::wstring file;
};

TEST_F(ProfileIniTest, ValuesReadAsDocumented) {
  struct Case {
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* fallback;
    DWORD size;
    std::wstring text;
    DWORD result;
  };
  // Names match without regard to case or surrounding blanks. A key that is present but empty
  // yields the empty text, not the fallback.
  const Case cases[] = {
      {L"general", L"NAME", L"", 64, L"Plotter One", 11},  // blanks around '=' and at the end go
      {L"General", L"Quoted", L"", 64, L"  padded  ", 10},  // matching quotes are removed
      {L"General", L"Single", L"", 64, L"x", 1},
      {L"General", L"Mismatch", L"", 64, L"\"abc'", 5},
      {L"General", L"Empty", L"fallback", 64, L"", 0},
      {L"General", L"Missing", L"fall back  ", 64, L"fall back", 9},  // the default loses its trailing blanks
      {L"Nowhere", L"Key", L"dflt", 64, L"dflt", 4},
      {L"General", L"Missing", nullptr, 64, L"", 0},
      {L"General", L"Name", L"", 5, L"Plot", 4},  // cut to size - 1
      {L"General", L"Missing", L"default", 4, L"def", 3},
      {L" Other ", L" key ", L"", 64, L"Value", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << vx::WideToUtf8(c.section) << "/" << vx::WideToUtf8(c.key) << " size " << c.size);
    wchar_t buffer[64];
    // The filler exposes writes past the stated size: with size 5, "Plot" and its terminator use
    // indexes 0 to 4, and index 5 must still be '#'.
    std::fill(std::begin(buffer), std::end(buffer), L'#');
    EXPECT_EQ(GetPrivateProfileStringW(c.section, c.key, c.fallback, buffer, c.size, file.c_str()), c.result);
    EXPECT_EQ(std::wstring(buffer), c.text);
    if (c.size < 64) {
      EXPECT_EQ(buffer[c.size], L'#');
    }
  }
}

TEST_F(ProfileIniTest, SectionAndKeyListsEndWithTwoTerminators) {
  struct Case {
    const wchar_t* section;
    DWORD size;
    std::wstring list;  // the buffer through the final terminator
    DWORD result;
  };
  // The result leaves out only the final terminator: "General\0" and "Other\0" are 8 + 6 = 14, and
  // one more fills 15. At size 12 the list is cut to 10 characters so that two terminators still
  // fit.
  const Case cases[] = {
      {nullptr, 64, std::wstring(L"General\0Other\0\0", 15), 14},
      {L"Other", 64, std::wstring(L"Key\0\0", 5), 4},
      {L"General", 64, std::wstring(L"Name\0Quoted\0Single\0Mismatch\0Empty\0Number\0\0", 42), 41},
      {nullptr, 15, std::wstring(L"General\0Other\0\0", 15), 14},  // just fits
      {nullptr, 12, std::wstring(L"General\0Ot\0\0", 12), 10},    // cut: size - 2
      {L"Nowhere", 64, std::wstring(L"\0\0", 2), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.section ? vx::WideToUtf8(c.section) : "sections") << " size " << c.size);
    wchar_t buffer[64];
    std::fill(std::begin(buffer), std::end(buffer), L'#');
    EXPECT_EQ(GetPrivateProfileStringW(c.section, nullptr, L"ignored", buffer, c.size, file.c_str()), c.result);
    // Compares by count, because a string built from the bare pointer would end after the first
    // name.
    EXPECT_EQ(std::wstring(buffer, c.list.size() < c.size ? c.list.size() : c.size), c.list.substr(0, c.size));
    if (c.size < 64) {
      EXPECT_EQ(buffer[c.size], L'#');
    }
  }
  wchar_t names[64];
  EXPECT_EQ(GetPrivateProfileSectionNamesW(names, 64, file.c_str()), 14u);
  wchar_t lines[64];
  const DWORD n = GetPrivateProfileSectionW(L"OTHER", lines, 64, file.c_str());
  EXPECT_EQ(std::wstring(lines, n + 1), std::wstring(L"Key=Value\0\0", 11));
}

TEST_F(ProfileIniTest, IntegersReadTheLeadingNumber) {
  Write("[n]\na=42\nb=  -3\nc=0x1F\nd=12abc\ne=\nf=text\n");
  struct Case {
    const wchar_t* key;
    UINT expected;
  };
  // Reading stops at the first character that does not fit, so "12abc" is 12 and "text" is 0. The
  // default 7 serves for an empty value as well as a missing key, and -3 wraps to unsigned.
  const Case cases[] = {{L"a", 42}, {L"b", static_cast<UINT>(-3)}, {L"c", 31}, {L"d", 12},
                        {L"e", 7},  {L"f", 0},                    {L"missing", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.key));
    EXPECT_EQ(GetPrivateProfileIntW(L"n", c.key, 7, file.c_str()), c.expected);
  }
}

TEST_F(ProfileIniTest, WritesKeepTheRestOfTheFile) {
  // An existing key is found without regard to case and keeps its spelling in the file, but the
  // blanks around '=' go. A null value deletes the key, and a null key deletes the whole section.
  ASSERT_TRUE(WritePrivateProfileStringW(L"GENERAL", L"name", L"Plotter Two", file.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(L"General", L"Added", L"new", file.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(L"General", L"Single", nullptr, file.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(L"Other", nullptr, nullptr, file.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(L"新节", L"键", L"值", file.c_str()));
  // The added key lands after the last entry of its section and before the blank line, and the new
  // section goes to the end. The comment and untouched lines keep their text.
  EXPECT_EQ(Read(),
            "; settings\r\n"
            "[General]\r\n"
            "Name=Plotter Two\r\n"
            "Quoted=\"  padded  \"\r\n"
            "Mismatch=\"abc'\r\n"
            "Empty=\r\n"
            "Number=42\r\n"
            "Added=new\r\n"
            "\r\n"
            "[新节]\r\n"
            "键=值\r\n");
  vx::win32::ResetProfileCache();
  EXPECT_EQ(Get(L"新节", L"键"), L"值");
  EXPECT_EQ(Get(L"General", L"Single", L"gone"), L"gone");

  // The literal's own terminator follows the written \0 and ends the list. The old keys of the
  // section are all replaced.
  ASSERT_TRUE(WritePrivateProfileSectionW(L"General", L"A=1\0B = 2\0", file.c_str()));
  EXPECT_EQ(Get(L"General", nullptr), std::wstring(L"A\0B\0", 4));
  EXPECT_EQ(Get(L"General", L"b"), L"2");
}

TEST_F(ProfileIniTest, EveryCarriageReturnBeforeTheLineEndIsDropped) {
  Write("[General]\r\r\nName=Plotter One\r\r\nBare\r\r\n");
  EXPECT_EQ(Get(L"General", nullptr), std::wstring(L"Name\0Bare\0", 10));
  // Run twice: first on the doubled returns as written, then on the file the API has rewritten,
  // after the cache is dropped.
  const auto check = [&] {
    EXPECT_EQ(Get(L"General", L"Name"), L"Plotter One");
    wchar_t names[64];
    const DWORD n = GetPrivateProfileSectionNamesW(names, 64, file.c_str());
    EXPECT_EQ(std::wstring(names, n), std::wstring(L"General\0", 8));
  };
  check();
  ASSERT_TRUE(WritePrivateProfileStringW(L"General", L"Added", L"new", file.c_str()));
  vx::win32::ResetProfileCache();
  check();
  // Rewriting leaves one carriage return per line, and the line without '=' survives as it was.
  EXPECT_EQ(Read(), "[General]\r\nName=Plotter One\r\nBare\r\nAdded=new\r\n");
}

TEST_F(ProfileIniTest, NewFilesAreCreatedAsUtf8) {
  const std::wstring fresh = dir.wide("sub/fresh.ini");
  EXPECT_FALSE(WritePrivateProfileStringW(L"S", L"K", L"V", fresh.c_str())) << "the folder must exist";
  dir.folder("sub");
  ASSERT_TRUE(WritePrivateProfileStringW(L"S", L"K", L"打印", fresh.c_str()));
  std::ifstream in(dir.path() / "sub/fresh.ini", std::ios::binary);
  // The file starts directly with the section, without a byte order mark.
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "[S]\r\nK=\xE6\x89\x93\xE5\x8D\xB0\r\n");

  // a relative name is taken from the current folder
  char previous[4096];
  ASSERT_TRUE(::getcwd(previous, sizeof previous));
  ASSERT_EQ(::chdir((dir.path() / "sub").c_str()), 0);
  wchar_t buffer[16];
  const DWORD n = GetPrivateProfileStringW(L"S", L"K", L"", buffer, 16, L"fresh.ini");
  EXPECT_EQ(::chdir(previous), 0);
  EXPECT_EQ(std::wstring(buffer, n), L"打印");
}

TEST_F(ProfileIniTest, Utf16FilesStayUtf16) {
  const std::u16string text = u"[节]\r\n名称=打印机\r\n";
  std::string bytes = "\xFF\xFE";
  // The low byte goes first, matching the FF FE mark at the start.
  for (char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  Write(bytes);
  EXPECT_EQ(Get(L"节", L"名称"), L"打印机");
  ASSERT_TRUE(WritePrivateProfileStringW(L"节", L"Added", L"是", file.c_str()));
  const std::string written = Read();
  ASSERT_GE(written.size(), 2u);
  EXPECT_EQ(written.substr(0, 2), "\xFF\xFE");
  // Every unit takes two bytes, so an odd size would mean that something was written in another
  // encoding.
  EXPECT_EQ(written.size() % 2, 0u);
  vx::win32::ResetProfileCache();
  EXPECT_EQ(Get(L"节", L"Added"), L"是");
  EXPECT_EQ(Get(L"节", L"名称"), L"打印机");
}

TEST_F(ProfileIniTest, CacheReadsOnceAndSeesChangesBehindItsBack) {
  EXPECT_EQ(Get(L"Other", L"Key"), L"Value");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Get(L"General", L"Number"), L"42");
  EXPECT_EQ(vx::win32::ProfileFileReads(), 1);

  // written through the API: no need to read again
  ASSERT_TRUE(WritePrivateProfileStringW(L"Other", L"Key", L"Changed", file.c_str()));
  EXPECT_EQ(Get(L"Other", L"Key"), L"Changed");
  // The cache has to take in both the new value and the file's new state, or its own write would
  // look like an outside change and cost a second read.
  EXPECT_EQ(vx::win32::ProfileFileReads(), 1);

  // another size
  Write("[Other]\nKey=Longer value\n");
  EXPECT_EQ(Get(L"Other", L"Key"), L"Longer value");
  EXPECT_EQ(vx::win32::ProfileFileReads(), 2);

  // the same size with another time
  const auto path = dir.path() / "plot.ini";
  const auto stamp = std::filesystem::last_write_time(path);
  // "Lunger" and "Longer" have equal length, so the size cannot give the change away. The time is
  // set two seconds on by hand, so the test does not depend on how finely the file system keeps
  // time.
  Write("[Other]\nKey=Lunger value\n");
  std::filesystem::last_write_time(path, stamp + std::chrono::seconds(2));
  EXPECT_EQ(Get(L"Other", L"Key"), L"Lunger value");
  EXPECT_EQ(vx::win32::ProfileFileReads(), 3);

  std::filesystem::remove(path);
  // Cached contents must not outlive the file: the fallback is returned and the last error tells
  // why.
  EXPECT_EQ(Get(L"Other", L"Key", L"none"), L"none");
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

}  // namespace
