#include <gtest/gtest.h>

#include <cwchar>
#include <functional>
#include <string>
#include <thread>

#include "ResourceFiles.h"
#include "TempDir.h"
#include "base/Utf.h"
#include "mfc/cstring.h"
#include "mfc/module_state.h"
#include "win32/modules.h"

namespace {

std::string Narrow(const CString& s) { return vx::WideToUtf8(s.GetString()); }

TEST(CString, FormatUsesWindowsWideConventions) {
  struct Case {
    std::wstring expected;
    CString actual;
  };
  const auto format = [](const wchar_t* f, auto... args) {
    CString s;
    s.Format(f, args...);
    return s;
  };
  const Case cases[] = {
      {L"wide 打印", format(L"wide %s", L"打印")},
      {L"narrow text", format(L"narrow %S", "text")},
      {L"[  42|-7 ]", format(L"[%4d|%-3d]", 42, -7)},
      {L"3.14 2.50", format(L"%.2f %.2f", 3.14159, 2.5)},
      {L"x=ab%", format(L"x=%c%c%%", L'a', L'b')},
      {L"64-bit 12345678901", format(L"64-bit %I64d", 12345678901LL)},
      {L"ff 0X1F", format(L"%x %#X", 255, 31)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.expected));
    EXPECT_EQ(c.actual.GetString(), c.expected);
  }
  CString s = L"start:";
  s.AppendFormat(L"%d/%s", 1, L"二");
  EXPECT_EQ(s, L"start:1/二");
}

TEST(CString, FindingAndCutting) {
  const CString s = L"a/b/c.dwg";
  struct Case {
    const char* what;
    int actual;
    int expected;
  };
  const Case cases[] = {
      {"find char", s.Find(L'/'), 1},
      {"find char from", s.Find(L'/', 2), 3},
      {"find char past end", s.Find(L'/', 99), -1},
      {"find char negative start", s.Find(L'/', -1), -1},
      {"find text", s.Find(L"b/c"), 2},
      {"find missing text", s.Find(L"x"), -1},
      {"find empty text", s.Find(L"", 4), 4},
      {"find text at end", s.Find(L"dwg", 6), 6},
      {"reverse find", s.ReverseFind(L'/'), 3},
      {"reverse find missing", s.ReverseFind(L'x'), -1},
      {"find one of", s.FindOneOf(L".c"), 4},
      {"find one of nothing", s.FindOneOf(L""), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.actual, c.expected);
  }
  struct Cut {
    CString actual;
    const wchar_t* expected;
  };
  const Cut cuts[] = {
      {s.Mid(2), L"b/c.dwg"},  {s.Mid(2, 3), L"b/c"}, {s.Mid(-5, 2), L"a/"}, {s.Mid(7, 99), L"wg"},
      {s.Mid(99), L""},        {s.Mid(1, -1), L""},   {s.Left(3), L"a/b"},   {s.Left(-1), L""},
      {s.Left(99), L"a/b/c.dwg"}, {s.Right(3), L"dwg"}, {s.Right(99), L"a/b/c.dwg"},
      {s.SpanIncluding(L"a/"), L"a/"}, {s.SpanExcluding(L"."), L"a/b/c"},
  };
  for (const Cut& c : cuts) {
    SCOPED_TRACE(vx::WideToUtf8(c.expected));
    EXPECT_EQ(c.actual, c.expected);
  }
  EXPECT_THROW(s.GetAt(9), std::out_of_range);
  EXPECT_EQ(s[4], L'c');
}

TEST(CString, EditingInPlace) {
  struct Case {
    const char* what;
    const wchar_t* input;
    std::function<int(CString&)> edit;
    const wchar_t* output;
    int result;
  };
  const Case cases[] = {
      {"replace char", L"a.b.c", [](CString& s) { return s.Replace(L'.', L'/'); }, L"a/b/c", 2},
      {"replace same char", L"a.b", [](CString& s) { return s.Replace(L'.', L'.'); }, L"a.b", 0},
      {"replace text", L"aaaa", [](CString& s) { return s.Replace(L"aa", L"b"); }, L"bb", 2},
      {"replace growing", L"x-x", [](CString& s) { return s.Replace(L"x", L"xx"); }, L"xx-xx", 2},
      {"replace with nothing", L"a--b", [](CString& s) { return s.Replace(L"-", nullptr); }, L"ab", 2},
      {"replace empty", L"abc", [](CString& s) { return s.Replace(L"", L"z"); }, L"abc", 0},
      {"remove", L"a b c", [](CString& s) { return s.Remove(L' '); }, L"abc", 2},
      {"insert char", L"ac", [](CString& s) { return s.Insert(1, L'b'); }, L"abc", 3},
      {"insert past end", L"ab", [](CString& s) { return s.Insert(99, L"cd"); }, L"abcd", 4},
      {"insert before start", L"b", [](CString& s) { return s.Insert(-3, L"a"); }, L"ab", 2},
      {"delete", L"abcdef", [](CString& s) { return s.Delete(1, 2); }, L"adef", 4},
      {"delete past end", L"abc", [](CString& s) { return s.Delete(2, 99); }, L"ab", 2},
      {"delete nothing", L"abc", [](CString& s) { return s.Delete(5); }, L"abc", 3},
      {"trim", L" \t 打印 \r\n", [](CString& s) { s.Trim(); return s.GetLength(); }, L"打印", 2},
      {"trim ideographic space", L"\u3000a\u3000", [](CString& s) { s.Trim(); return 0; }, L"a", 0},
      {"trim left", L"  a  ", [](CString& s) { s.TrimLeft(); return 0; }, L"a  ", 0},
      {"trim right chars", L"a.,.,", [](CString& s) { s.TrimRight(L".,"); return 0; }, L"a", 0},
      {"trim char", L"xxaxx", [](CString& s) { s.Trim(L'x'); return 0; }, L"a", 0},
      {"trim all", L"   ", [](CString& s) { s.Trim(); return s.GetLength(); }, L"", 0},
      {"upper", L"größe ä", [](CString& s) { s.MakeUpper(); return 0; }, L"GRÖßE Ä", 0},
      {"lower", L"ABC Ä", [](CString& s) { s.MakeLower(); return 0; }, L"abc ä", 0},
      {"reverse", L"abc", [](CString& s) { s.MakeReverse(); return 0; }, L"cba", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CString s = c.input;
    EXPECT_EQ(c.edit(s), c.result);
    EXPECT_EQ(s, c.output);
  }
}

TEST(CString, TokenizeWalksTheTokens) {
  const CString s = L",,a,b;;c,";
  std::vector<std::wstring> tokens;
  int start = 0;
  for (CString token = s.Tokenize(L",;", start); start != -1; token = s.Tokenize(L",;", start))
    tokens.push_back(token.GetString());
  EXPECT_EQ(tokens, (std::vector<std::wstring>{L"a", L"b", L"c"}));
  start = 3;
  EXPECT_EQ(s.Tokenize(L",", start), L"b;;c");
  EXPECT_EQ(start, 9) << "past the delimiter that ended the token";
}

TEST(CString, BuffersAndComparisons) {
  CString s = L"abc";
  wchar_t* buffer = s.GetBuffer(11);
  wcscpy(buffer, L"longer text");
  s.ReleaseBuffer();
  EXPECT_EQ(s, L"longer text");
  buffer = s.GetBuffer(4);
  buffer[2] = L'\0';
  s.ReleaseBuffer();
  EXPECT_EQ(s, L"lo");
  buffer = s.GetBufferSetLength(3);
  buffer[2] = L'!';
  s.ReleaseBuffer(3);
  EXPECT_EQ(s.GetLength(), 3);
  EXPECT_EQ(s.Right(1), L"!");
  s.GetBuffer(8);
  s.ReleaseBuffer(1);
  EXPECT_EQ(s, L"l");

  const CString a = L"Plot";
  EXPECT_EQ(a.Compare(L"Plot"), 0);
  EXPECT_LT(a.Compare(L"plot"), 0);
  EXPECT_EQ(a.CompareNoCase(L"PLOT"), 0);
  EXPECT_EQ(CString(L"École ΣΑΣ").CompareNoCase(L"éCOLE σας"), 0);
  EXPECT_LT(CString(L"Ꭰ").CompareNoCase(L"ꭱ"), 0);  // Cherokee folds too
  EXPECT_TRUE(a == L"Plot");
  EXPECT_TRUE(L"Plot" == a);
  EXPECT_TRUE(a != CString(L"plot"));
  EXPECT_TRUE(a < L"Plotter");
  EXPECT_EQ(a + L"ter", L"Plotter");
  EXPECT_EQ(L'>' + a + L'<', L">Plot<");
  CString copy = a;
  copy += L"!";
  EXPECT_EQ(a, L"Plot") << "copies are values";
  EXPECT_EQ(CString("UTF-8 \xE6\x89\x93"), L"UTF-8 打");
  EXPECT_EQ(Narrow(CString(L'x', 3)), "xxx");
  EXPECT_EQ(CStringA(L"打").GetLength(), 3);
  EXPECT_EQ(CString(CStringA("\xE6\x89\x93")), L"打");
}

class CStringResources : public ::testing::Test {
 protected:
  void SetUp() override {
    vx::win32::ResetModules();
    vx::mfc::ResetModuleState();
    vx::test::WriteResourceModule(dir.path() / "strings.dll",
                                  "STRINGTABLE BEGIN 1 \"First\" 2 \"Value %d of %s\" END");
    module = LoadLibraryW(dir.wide("strings.dll").c_str());
    ASSERT_NE(module, nullptr);
  }
  void TearDown() override {
    vx::mfc::ResetModuleState();
    vx::win32::ResetModules();
  }

  vx::test::TempDir dir;
  HMODULE module = nullptr;
};

TEST_F(CStringResources, LoadStringUsesTheCurrentResourceHandle) {
  CString s = L"unchanged";
  EXPECT_FALSE(s.LoadString(1)) << "the executable has no strings";
  EXPECT_EQ(s, L"unchanged");
  AfxSetResourceHandle(module);
  EXPECT_TRUE(s.LoadString(1));
  EXPECT_EQ(s, L"First");
  EXPECT_FALSE(s.LoadString(3));
  EXPECT_EQ(CString(MAKEINTRESOURCEW(1)), L"First");
  s.Format(2u, 3, L"四");
  EXPECT_EQ(s, L"Value 3 of 四");

  // another thread has its own resource handle
  bool loadedThere = true;
  std::thread([&] { loadedThere = CString().LoadString(1); }).join();
  EXPECT_FALSE(loadedThere);
}

}  // namespace
