/*
 * Exercises CVxEdRegistry in the profile that the fixture provides. Values are mostly stored with
 * plain registry calls and read through the class, or written by the class and checked with plain
 * calls, so that a mistake shared by its reader and writer would show. The later tests cover how
 * the profile's path is found, what closed and moved-from objects do, and the character locale,
 * which must be the same after the objects as before them.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "frame/EdRegistry.h"
#include "host/profiles.h"
#include "win32/crt.h"
#include "win32/environment.h"
#include "win32/registry.h"

namespace {

using vx::test::FrameTest;

// Relative to HKEY_CURRENT_USER, without the hive's name; the tests compare Path() with texts
// built from it.
const std::wstring kProfileKey = std::wstring(vx::host::kProfilesKey) + L"\\" + vx::host::kDefaultProfileName;

class EdRegistryTest : public FrameTest {
 protected:
  // Stores the bytes just as given, so a test can make values whose size or ending does not suit
  // their type.
  void SetRaw(const std::wstring& subKey, const wchar_t* name, DWORD type, const void* data, DWORD bytes) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, (kProfileKey + L"\\" + subKey).c_str(), 0, nullptr,
                              REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), bytes), ERROR_SUCCESS);
    RegCloseKey(key);
  }
  void SetText(const std::wstring& subKey, const wchar_t* name, const std::wstring& text, DWORD type = REG_SZ) {
    // The size counts the terminating null: the class refuses a REG_SZ stored without one, as the
    // "raw" value below shows.
    SetRaw(subKey, name, type, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  }
  bool KeyExists(const std::wstring& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
  }
  CVxEdRegistry Profile() {
    CVxEdRegistry r;
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(r.OpenProfileKey(), ERROR_SUCCESS);
    return r;
  }
};

// A missing value or one of the wrong type gives the caller's default, while text of the right
// type is interpreted even when it makes no sense.
TEST_F(EdRegistryTest, TypedReadsFallBackOnMissingOrMistypedValues) {
  const DWORD five = 5;
  SetRaw(L"A\\B", L"dword", REG_DWORD, &five, sizeof five);
  SetText(L"A\\B", L"text", L"12");
  SetText(L"A", L"upper", L"TRUE");
  SetText(L"A", L"yes", L"yes");
  SetText(L"A", L"error", L"*error*");
  SetText(L"A", L"abc", L"abc");
  SetText(L"A", L"real", L"2.75");
  // Too long for the caller's buffer in ReadStringExpand, which then gives the default, but
  // ReadString returns all 300 characters.
  SetText(L"A", L"long", std::wstring(300, L'z'));
  SetText(L"A", L"expand", L"3.5", REG_EXPAND_SZ);
  const wchar_t unterminated[3] = {L'4', L'2', L'!'};
  // sizeof covers the three characters and no terminator, so both string readers must refuse the
  // value.
  SetRaw(L"A", L"raw", REG_SZ, unterminated, sizeof unterminated);
  // Only two of the four bytes of a DWORD are stored, so the read gives 7 and not 5.
  SetRaw(L"A", L"short", REG_DWORD, &five, 2);

  CVxEdRegistry r = Profile();
  EXPECT_EQ(r.ReadDword(L"A\\B\\dword", 7), 5u);
  EXPECT_EQ(r.ReadDword(L"A\\B\\text", 7), 7u);
  EXPECT_EQ(r.ReadDword(L"A\\short", 7), 7u);
  EXPECT_EQ(r.ReadDword(L"A\\missing\\dword", 7), 7u);
  EXPECT_TRUE(r.ReadBool(L"A\\upper", false));
  // Text that is there but is not a true word reads as false, even though the default is true.
  EXPECT_FALSE(r.ReadBool(L"A\\yes", true));
  EXPECT_TRUE(r.ReadBool(L"A\\missing", true));
  EXPECT_FALSE(r.ReadBool(L"A\\B\\dword", false));
  // The text "*error*" counts as no value and gives 9.5, whereas "abc" on the next line is parsed
  // as a number and gives 0.0.
  EXPECT_DOUBLE_EQ(r.ReadDouble(L"A\\error", 9.5), 9.5);
  EXPECT_DOUBLE_EQ(r.ReadDouble(L"A\\abc", 9.5), 0.0);
  EXPECT_DOUBLE_EQ(r.ReadDouble(L"A\\real", 9.5), 2.75);
  EXPECT_DOUBLE_EQ(r.ReadDouble(L"A\\expand", 9.5), 3.5);
  EXPECT_DOUBLE_EQ(r.ReadDouble(L"A\\missing", 9.5), 9.5);

  wchar_t buffer[CVxEdRegistry::kTextChars];
  EXPECT_STREQ(r.ReadStringExpand(L"A\\long", buffer, L"dflt"), L"dflt");
  EXPECT_STREQ(r.ReadStringExpand(L"A\\raw", buffer, L"dflt"), L"dflt");
  // A null default comes back as an empty string, never as null.
  EXPECT_STREQ(r.ReadStringExpand(L"A\\B\\dword", buffer, nullptr), L"");

  CString out(L"unchanged");
  EXPECT_TRUE(r.ReadString(L"A\\long", out));
  EXPECT_EQ(out.GetLength(), 300);
  out = L"unchanged";
  EXPECT_FALSE(r.ReadString(L"A\\B\\dword", out));
  EXPECT_FALSE(r.ReadString(L"A\\raw", out));
  EXPECT_FALSE(r.ReadString(L"A\\nothing", out));
  // Every failed ReadString above must have left the caller's string alone.
  EXPECT_EQ(out, CString(L"unchanged"));
}

// A variable is expanded only at the start of the text, once surrounding blanks are trimmed.
TEST_F(EdRegistryTest, ReadStringExpandReplacesALeadingVariable) {
  SetEnvironmentVariableW(L"VX_PLOT_ROOT", L"/srv/plot");
  // Far longer than the result buffer, to force the cut tested in the last case.
  const std::wstring huge(5000, L'v');
  SetEnvironmentVariableW(L"VX_PLOT_HUGE", huge.c_str());
  SetEnvironmentVariableW(L"VX_PLOT_UNSET", nullptr);
  struct Case {
    std::wstring stored;
    std::wstring expected;
  };
  // A lone percent sign, an unset variable and a variable further inside the text all stay as
  // stored. In the last case the 5000 characters are cut to 259 and "tail" is lost.
  const Case cases[] = {
      {L"%VX_PLOT_ROOT%\\styles", L"/srv/plot\\styles"},
      {L"  %VX_PLOT_ROOT%x  ", L"/srv/plotx"},
      {L"100% sure", L"100% sure"},
      {L"%VX_PLOT_UNSET%\\x", L"%VX_PLOT_UNSET%\\x"},
      {L"C:\\%VX_PLOT_ROOT%", L"C:\\%VX_PLOT_ROOT%"},
      {L"%VX_PLOT_HUGE%tail", std::wstring(259, L'v')},
  };
  CVxEdRegistry r = Profile();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored.begin(), c.stored.end()));
    SetText(L"Paths", L"p", c.stored);
    // exactly the promised room, on the heap, so an overrun is caught
    auto buffer = std::make_unique<wchar_t[]>(CVxEdRegistry::kTextChars);
    EXPECT_EQ(std::wstring(r.ReadStringExpand(L"Paths\\p", buffer.get(), L"")), c.expected);
  }
  auto buffer = std::make_unique<wchar_t[]>(CVxEdRegistry::kTextChars);
  // The default is expanded like a stored value: "%VX_PLOT_ROOT%/d" becomes "/srv/plot/d".
  EXPECT_STREQ(r.ReadStringExpand(L"Paths\\absent", buffer.get(), L"%VX_PLOT_ROOT%/d"), L"/srv/plot/d");
  // The environment belongs to the whole process, so the variables are removed before other tests
  // run.
  SetEnvironmentVariableW(L"VX_PLOT_ROOT", nullptr);
  SetEnvironmentVariableW(L"VX_PLOT_HUGE", nullptr);
}

// The name is what follows the last backslash and the subkey what precedes it. An empty or null
// path gives 3, an empty part at the front or in the middle gives 2, and a closing backslash is
// allowed: "a\" gives subkey "a" and an empty name, which stands for the key's default value.
TEST_F(EdRegistryTest, SplitValuePath) {
  struct Case {
    const wchar_t* path;
    int result;
    const wchar_t* name;
    const wchar_t* subKey;
  };
  const Case cases[] = {
      {L"", 3, nullptr, nullptr},          {nullptr, 3, nullptr, nullptr},
      {L"\\a", 2, nullptr, nullptr},       {L"a\\\\b", 2, nullptr, nullptr},
      {L"a\\b\\c", 0, L"c", L"a\\b"},      {L"a\\", 0, L"", L"a"},
      {L"value", 0, L"value", nullptr},    {L"打印\\设置", 0, L"设置", L"打印"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path ? std::string(c.path, c.path + std::wcslen(c.path)) : std::string("(null)"));
    // Both start as null, so a refused path must leave them null.
    wchar_t* name = nullptr;
    wchar_t* subKey = nullptr;
    EXPECT_EQ(CVxEdRegistry::SplitValuePath(c.path, &name, &subKey), c.result);
    // Null and empty are different answers here: "value" has no subkey at all, while "a\" has an
    // empty name.
    EXPECT_EQ(name == nullptr, c.name == nullptr);
    EXPECT_EQ(subKey == nullptr, c.subKey == nullptr);
    if (name && c.name) {
      EXPECT_STREQ(name, c.name);
    }
    if (subKey && c.subKey) {
      EXPECT_STREQ(subKey, c.subKey);
    }
    // The caller owns both arrays; deleting a null one does nothing.
    delete[] name;
    delete[] subKey;
  }
}

TEST_F(EdRegistryTest, WritesCreateSubKeysAndKeepTheirTypes) {
  CVxEdRegistry r = Profile();
  EXPECT_EQ(r.WriteString(L"Plot\\Deep\\name", L"打印样式表"), ERROR_SUCCESS);
  EXPECT_EQ(r.WriteDword(L"Plot\\Deep\\count", 42), ERROR_SUCCESS);
  // The closing backslash addresses the default value of the key "Deep".
  EXPECT_EQ(r.WriteString(L"Plot\\Deep\\", L"default value"), ERROR_SUCCESS);
  // Null text is an error and not an empty string; the query for "nothing" below shows that no
  // value was made.
  EXPECT_EQ(r.WriteString(L"Plot\\nothing", nullptr), ERROR_INVALID_DATA);
  EXPECT_EQ(r.WriteDword(L"\\bad", 1), ERROR_INVALID_PARAMETER);

  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, (kProfileKey + L"\\Plot\\Deep").c_str(), 0, KEY_READ, &key),
            ERROR_SUCCESS);
  DWORD type = 0, value = 0, bytes = sizeof value;
  EXPECT_EQ(RegQueryValueExW(key, L"count", nullptr, &type, reinterpret_cast<BYTE*>(&value), &bytes), ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(value, 42u);
  // Without a data buffer the query gives just the type and the size in bytes.
  EXPECT_EQ(RegQueryValueExW(key, L"name", nullptr, &type, nullptr, &bytes), ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  // Five characters and the terminating null.
  EXPECT_EQ(bytes, (5 + 1) * sizeof(wchar_t));
  EXPECT_NE(RegQueryValueExW(key, L"nothing", nullptr, &type, nullptr, &bytes), ERROR_SUCCESS);
  RegCloseKey(key);

  CString text;
  EXPECT_TRUE(r.ReadString(L"Plot\\Deep\\name", text));
  EXPECT_EQ(text, CString(L"打印样式表"));
  EXPECT_TRUE(r.ReadString(L"Plot\\Deep\\", text));
  EXPECT_EQ(text, CString(L"default value"));
}

TEST_F(EdRegistryTest, CurrentProfileIsNamedByTheParentKey) {
  const std::wstring root = std::wstring(L"HKEY_CURRENT_USER\\") + vx::host::kProfilesKey + L"\\";
  // The profiles are registered with the hive's name in front; the path that comes back must be
  // without it, ready for use under HKEY_CURRENT_USER.
  vx::host::SetProfiles({{L"First", root + L"First"}, {L"Second", root + L"Second"}});
  CString path;

  vx::host::SelectProfile(L"Second");
  ASSERT_TRUE(CVxEdRegistry::GetCurrentProfileRegistryPath(path));
  EXPECT_EQ(path, CString((std::wstring(vx::host::kProfilesKey) + L"\\Second").c_str()));

  vx::host::SelectProfile(L"");  // no current name: the first profile
  ASSERT_TRUE(CVxEdRegistry::GetCurrentProfileRegistryPath(path));
  EXPECT_EQ(path, CString((std::wstring(vx::host::kProfilesKey) + L"\\First").c_str()));

  vx::host::SelectProfile(L"Unknown");  // a name the manager does not know
  ASSERT_TRUE(CVxEdRegistry::GetCurrentProfileRegistryPath(path));
  EXPECT_EQ(path, CString((std::wstring(vx::host::kProfilesKey) + L"\\First").c_str()));

  // With no backslash there is no hive to take off, so the path is refused.
  vx::host::SetProfiles({{L"NoHive", L"JustOneComponent"}});
  EXPECT_FALSE(CVxEdRegistry::GetCurrentProfileRegistryPath(path));
}

TEST_F(EdRegistryTest, WithoutAProfileNothingIsWrittenOutsideIt) {
  vx::host::SetProfiles({});
  CString path;
  EXPECT_FALSE(CVxEdRegistry::GetCurrentProfileRegistryPath(path));

  CVxEdRegistry profile;
  EXPECT_NE(profile.OpenProfileKey(), ERROR_SUCCESS);
  // The factory reports failure only through IsOpen(); the object it returns can still be called,
  // giving errors on writes and defaults on reads.
  CVxEdRegistry dialogs = CVxEdRegistry::OpenDialogsKey();
  EXPECT_FALSE(dialogs.IsOpen());
  EXPECT_NE(dialogs.WriteDword(L"Publish\\Option", 1), ERROR_SUCCESS);
  EXPECT_NE(dialogs.WriteString(L"Publish\\Name", L"x"), ERROR_SUCCESS);
  EXPECT_EQ(dialogs.ReadDword(L"Publish\\Option", 3), 3u);
  // A lost profile path would put these keys directly under HKEY_CURRENT_USER.
  EXPECT_FALSE(KeyExists(L"Dialogs"));
  EXPECT_FALSE(KeyExists(L"Publish"));
}

TEST_F(EdRegistryTest, DialogsKeyAndSubKeysKnowTheirPaths) {
  CVxEdRegistry dialogs = CVxEdRegistry::OpenDialogsKey();
  ASSERT_TRUE(dialogs.IsOpen());
  EXPECT_STREQ(dialogs.Path(), (kProfileKey + L"\\Dialogs").c_str());

  // The child's path is its parent's with the new name added, and what it writes can be read
  // through the parent.
  CVxEdRegistry child;
  ASSERT_EQ(dialogs.CreateSubKey(L"Publish", child), ERROR_SUCCESS);
  EXPECT_STREQ(child.Path(), (kProfileKey + L"\\Dialogs\\Publish").c_str());
  EXPECT_EQ(child.WriteDword(L"Sheets", 4), ERROR_SUCCESS);
  EXPECT_EQ(dialogs.ReadDword(L"Publish\\Sheets", 0), 4u);

  // Creating under a closed key fails and leaves the target closed, with a null path.
  CVxEdRegistry closed;
  CVxEdRegistry untouched;
  EXPECT_NE(closed.CreateSubKey(L"X", untouched), ERROR_SUCCESS);
  EXPECT_FALSE(untouched.IsOpen());
  EXPECT_EQ(untouched.Path(), nullptr);

  // CreateKey fills a plain CRegKey and makes both levels of the path in one call.
  CRegKey raw;
  EXPECT_EQ(dialogs.CreateKey(L"Raw\\Key", raw), ERROR_SUCCESS);
  EXPECT_TRUE(KeyExists(kProfileKey + L"\\Dialogs\\Raw\\Key"));
}

TEST_F(EdRegistryTest, MovedObjectOwnsTheKey) {
  CVxEdRegistry source = CVxEdRegistry::OpenDialogsKey();
  ASSERT_TRUE(source.IsOpen());
  CVxEdRegistry target(std::move(source));
  // The source is used after the move on purpose: it must behave as a closed object, without key
  // or path, while the target goes on writing to the same key.
  EXPECT_FALSE(source.IsOpen());
  EXPECT_EQ(source.Path(), nullptr);
  EXPECT_EQ(source.WriteDword(L"x", 1), ERROR_INVALID_HANDLE);
  EXPECT_EQ(target.WriteDword(L"x", 1), ERROR_SUCCESS);
  EXPECT_EQ(target.ReadDword(L"x", 0), 1u);
}

TEST_F(EdRegistryTest, LocaleIsRestoredAfterNestedObjects) {
  // A null locale only asks for the current one. The answer is copied, since later calls may
  // overwrite the buffer it points to.
  const std::wstring before = _wsetlocale(LC_CTYPE, nullptr);
  {
    CVxEdRegistry outer = CVxEdRegistry::OpenDialogsKey();
    {
      // These objects end while the outer one lives, and the outer one must still read Chinese
      // text afterwards.
      CVxEdRegistry inner;
      inner.OpenProfileKey();
      CVxEdRegistry moved(CVxEdRegistry::OpenDialogsKey());
      EXPECT_EQ(moved.WriteString(L"Locale\\text", L"颜色相关"), ERROR_SUCCESS);
    }
    CString text;
    EXPECT_TRUE(outer.ReadString(L"Locale\\text", text));
    EXPECT_EQ(text, CString(L"颜色相关"));
  }
  EXPECT_EQ(std::wstring(_wsetlocale(LC_CTYPE, nullptr)), before);
}

}  // namespace
