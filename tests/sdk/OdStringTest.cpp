#include <gtest/gtest.h>

#include <functional>

#include "sdk/OdResult.h"
#include "sdk/OdString.h"

namespace {

static_assert(sizeof(OdString) == sizeof(void*));

TEST(OdString, CopySharesTheBufferUntilEitherSideWrites) {
  OdString source(L"Layout A");
  OdString copy = source;
  EXPECT_TRUE(source.isShared());
  EXPECT_EQ(source.c_str(), copy.c_str());

  struct Case {
    const char* name;
    std::function<void(OdString&)> write;
  };
  const Case cases[] = {
      {"setAt", [](OdString& s) { s.setAt(0, L'l'); }},
      {"append", [](OdString& s) { s += L" copy"; }},
      {"makeUpper", [](OdString& s) { s.makeUpper(); }},
      {"makeLower", [](OdString& s) { s.makeLower(); }},
      {"replace", [](OdString& s) { s.replace(L'A', L'B'); }},
      {"trimRight", [](OdString& s) { s.trimRight(L'A'); }},
      {"format", [](OdString& s) { s.format(L"%d", 7); }},
      {"assign", [](OdString& s) { s = L"other"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OdString written = source;
    c.write(written);
    EXPECT_EQ(source, L"Layout A");
    EXPECT_NE(written, L"Layout A");
    EXPECT_FALSE(written.isShared());
  }
  EXPECT_EQ(source.refCount(), 2);  // only `copy` still shares it
}

TEST(OdString, ConstructsFromWideNarrowAndViews) {
  EXPECT_TRUE(OdString(static_cast<const wchar_t*>(nullptr)).isEmpty());
  EXPECT_TRUE(OdString(static_cast<const char*>(nullptr)).empty());
  EXPECT_EQ(OdString("Grundri\xC3\x9F \xC3\xA4"), L"Grundriß ä");  // UTF-8
  EXPECT_EQ(OdString(std::wstring_view(L"abcdef").substr(1, 3)), L"bcd");
  EXPECT_EQ(OdString(L'x', 3), L"xxx");
  EXPECT_EQ(OdString(L"abc").getLength(), 3);
  EXPECT_EQ(OdString::kEmpty.refCount(), 0);
}

TEST(OdString, ComparesExactlyOrIgnoringCase) {
  EXPECT_EQ(OdString(L"Layout1").compare(L"Layout1"), 0);
  EXPECT_LT(OdString(L"Layout1").compare(L"Layout2"), 0);
  EXPECT_NE(OdString(L"layout1").compare(L"Layout1"), 0);
  EXPECT_EQ(OdString(L"layout1").iCompare(L"LAYOUT1"), 0);
  EXPECT_EQ(OdString(L"ÜBERSICHT ÄÖ").iCompare(L"übersicht äö"), 0);
  EXPECT_EQ(OdString(L"ПЛАН").iCompare(L"план"), 0);
  EXPECT_GT(OdString(L"b").iCompare(L"A"), 0);
  EXPECT_TRUE(OdString(L"a") < OdString(L"b"));
  EXPECT_EQ(OdString(L"ä").makeUpper(), L"Ä");
}

TEST(OdString, SubstringsSearchAndEdits) {
  const OdString s(L"ISO_A3_(420.00_x_297.00_MM)");
  EXPECT_EQ(s.left(6), L"ISO_A3");
  EXPECT_EQ(s.mid(8, 6), L"420.00");
  EXPECT_EQ(s.right(3), L"MM)");
  EXPECT_EQ(s.left(100), s);   // counts clamp to the string
  EXPECT_EQ(s.mid(100), L"");
  EXPECT_EQ(s.find(L'_'), 3);
  EXPECT_EQ(s.find(L'_', 4), 6);
  EXPECT_EQ(s.find(L"297"), 17);
  EXPECT_EQ(s.find(L"A4"), -1);
  EXPECT_EQ(s.reverseFind(L'_'), 23);

  OdString edited = s;
  EXPECT_EQ(edited.replace(L"_", L" "), 5);
  EXPECT_EQ(edited, L"ISO A3 (420.00 x 297.00 MM)");
  EXPECT_EQ(OdString(L"  pad \t").trimLeft().trimRight(), L"pad");
  OdString self(L"abc");
  self += self.c_str() + 1;  // appends a part of itself
  EXPECT_EQ(self, L"abcbc");
  EXPECT_EQ(OdString(L"a") + L"b" + OdString(L"c") + L'd', L"abcd");
}

TEST(OdString, FormatsWithWindowsWideConventions) {
  OdString s;
  s.format(L"%s is %d x %.1f", L"A3", 420, 297.0);
  EXPECT_EQ(s, L"A3 is 420 x 297.0");
  EXPECT_EQ(OdString().format(L"%c%S", L'x', "yz"), L"xyz");
}

TEST(OdString, IndexOutOfRangeThrows) {
  OdString s(L"ab");
  EXPECT_EQ(s.getAt(1), L'b');
  try {
    s.getAt(2);
    FAIL() << "no exception";
  } catch (const OdError& error) {
    EXPECT_EQ(error.code(), eInvalidIndex);
  }
  EXPECT_THROW(s.setAt(-1, L'x'), OdError);
}

}  // namespace
