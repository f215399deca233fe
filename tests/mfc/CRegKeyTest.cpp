#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "mfc/atlbase.h"

namespace {

class CRegKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vx::win32::ResetRegistry();
    ASSERT_EQ(key.Create(HKEY_CURRENT_USER, L"Software\\Vx\\Plot"), ERROR_SUCCESS);
  }
  void TearDown() override {
    key.Close();
    vx::win32::ResetRegistry();
  }

  void SetRaw(const wchar_t* name, DWORD type, const void* data, size_t bytes) {
    ASSERT_EQ(key.SetValue(name, type, data, static_cast<ULONG>(bytes)), ERROR_SUCCESS);
  }
  static bool IsOpen(HKEY handle) {
    DWORD subKeys = 0;
    return RegQueryInfoKeyW(handle, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr) == ERROR_SUCCESS;
  }

  CRegKey key;
};

TEST_F(CRegKeyTest, MovesHandTheKeyOverAndDestructionCloses) {
  const HKEY handle = key.m_hKey;
  CRegKey moved(std::move(key));
  EXPECT_EQ(key.m_hKey, nullptr);
  EXPECT_EQ(moved.m_hKey, handle);
  EXPECT_EQ(moved.m_pTM, nullptr);
  CRegKey target;
  ASSERT_EQ(target.Open(HKEY_CURRENT_USER, L"Software"), ERROR_SUCCESS);
  const HKEY replaced = target.m_hKey;
  target = std::move(moved);
  EXPECT_EQ(target.m_hKey, handle);
  EXPECT_FALSE(IsOpen(replaced)) << "move assignment closes what the target held";
  {
    CRegKey scoped(std::move(target));
    EXPECT_TRUE(IsOpen(handle));
  }
  EXPECT_FALSE(IsOpen(handle)) << "the destructor closes the key";
  static_assert(!std::is_copy_constructible_v<CRegKey> && !std::is_copy_assignable_v<CRegKey>);
}

TEST_F(CRegKeyTest, CreateAndOpenReplaceTheHeldKey) {
  const HKEY parent = key.m_hKey;
  DWORD disposition = 0;
  ASSERT_EQ(key.Create(key, L"Child", nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr, &disposition),
            ERROR_SUCCESS)
      << "the held key may be the parent";
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  EXPECT_FALSE(IsOpen(parent));
  const HKEY child = key.m_hKey;
  EXPECT_EQ(key.Open(HKEY_CURRENT_USER, L"Software\\Missing"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(key.m_hKey, child) << "a failed open keeps the key held";
  ASSERT_EQ(key.Open(HKEY_CURRENT_USER, L"Software\\Vx\\Plot\\Child", KEY_READ | KEY_WOW64_64KEY), ERROR_SUCCESS);
  EXPECT_EQ(key.m_samWOW64, static_cast<REGSAM>(KEY_WOW64_64KEY));
  EXPECT_FALSE(IsOpen(child));
  EXPECT_EQ(key.SetDWORDValue(L"x", 1), ERROR_ACCESS_DENIED);
  const HKEY detached = key.Detach();
  EXPECT_EQ(key.m_hKey, nullptr);
  EXPECT_TRUE(IsOpen(detached));
  key.Attach(detached);
  EXPECT_EQ(static_cast<HKEY>(key), detached);
  EXPECT_EQ(key.Close(), ERROR_SUCCESS);
  EXPECT_EQ(key.Close(), ERROR_SUCCESS) << "closing nothing is fine";
}

TEST_F(CRegKeyTest, TypedValuesRoundTrip) {
  ASSERT_EQ(key.SetDWORDValue(L"Count", 12), ERROR_SUCCESS);
  ASSERT_EQ(key.SetQWORDValue(L"Big", 1ull << 40), ERROR_SUCCESS);
  ASSERT_EQ(key.SetStringValue(L"Name", L"打印机"), ERROR_SUCCESS);
  ASSERT_EQ(key.SetStringValue(L"Path", L"%TEMP%", REG_EXPAND_SZ), ERROR_SUCCESS);
  const BYTE blob[] = {1, 2, 3};
  ASSERT_EQ(key.SetBinaryValue(L"Blob", blob, 3), ERROR_SUCCESS);

  DWORD count = 0;
  EXPECT_EQ(key.QueryDWORDValue(L"Count", count), ERROR_SUCCESS);
  EXPECT_EQ(count, 12u);
  ULONGLONG big = 0;
  EXPECT_EQ(key.QueryQWORDValue(L"Big", big), ERROR_SUCCESS);
  EXPECT_EQ(big, 1ull << 40);
  EXPECT_EQ(key.QueryDWORDValue(L"Big", count), ERROR_INVALID_DATA);
  EXPECT_EQ(key.QueryDWORDValue(L"Name", count), ERROR_INVALID_DATA);
  EXPECT_EQ(count, 12u) << "untouched on failure";
  EXPECT_EQ(key.QueryDWORDValue(L"Missing", count), ERROR_FILE_NOT_FOUND);

  DWORD type = 0;
  ULONG bytes = 0;
  EXPECT_EQ(key.QueryValue(L"Name", &type, nullptr, &bytes), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(bytes, 4 * sizeof(wchar_t)) << "the terminator is stored";
  BYTE read[8];
  bytes = sizeof read;
  EXPECT_EQ(key.QueryBinaryValue(L"Blob", read, &bytes), ERROR_SUCCESS);
  EXPECT_EQ(bytes, 3u);
  bytes = 2;
  EXPECT_EQ(key.QueryBinaryValue(L"Blob", read, &bytes), ERROR_MORE_DATA);
  EXPECT_EQ(bytes, 3u);
  EXPECT_EQ(key.QueryBinaryValue(L"Count", read, &bytes), ERROR_INVALID_DATA);
  EXPECT_EQ(key.DeleteValue(L"Blob"), ERROR_SUCCESS);
  EXPECT_EQ(key.DeleteValue(L"Blob"), ERROR_FILE_NOT_FOUND);
}

TEST_F(CRegKeyTest, QueryStringValueChecksTypeSizeAndTerminator) {
  ASSERT_EQ(key.SetStringValue(L"Good", L"text"), ERROR_SUCCESS);
  ASSERT_EQ(key.SetStringValue(L"Expand", L"%X%", REG_EXPAND_SZ), ERROR_SUCCESS);
  const wchar_t multi[] = L"a\0b\0";
  SetRaw(L"Multi", REG_MULTI_SZ, multi, sizeof multi);
  ASSERT_EQ(key.SetDWORDValue(L"Number", 5), ERROR_SUCCESS);
  SetRaw(L"Odd", REG_SZ, L"text", 2 * sizeof(wchar_t) + 1);
  SetRaw(L"Unterminated", REG_SZ, L"text", 4 * sizeof(wchar_t));
  struct Case {
    const wchar_t* name;
    ULONG size;
    LONG status;
    ULONG chars;
    std::wstring text;
  };
  const Case cases[] = {
      {L"Good", 16, ERROR_SUCCESS, 5, L"text"},
      {L"Good", 5, ERROR_SUCCESS, 5, L"text"},      // exactly fits
      {L"Good", 4, ERROR_MORE_DATA, 5, L"#"},       // the count needed, terminator included
      {L"Expand", 16, ERROR_SUCCESS, 4, L"%X%"},
      {L"Multi", 16, ERROR_SUCCESS, 5, L"a"},
      {L"Number", 16, ERROR_INVALID_DATA, 16, L"#"},
      {L"Odd", 16, ERROR_INVALID_DATA, 16, L"#"},
      {L"Unterminated", 16, ERROR_INVALID_DATA, 16, L"#"},
      {L"Missing", 16, ERROR_FILE_NOT_FOUND, 16, L"#"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(&c - cases));
    wchar_t buffer[16];
    std::fill(std::begin(buffer), std::end(buffer), L'#');
    buffer[1] = L'\0';
    ULONG chars = c.size;
    EXPECT_EQ(key.QueryStringValue(c.name, buffer, &chars), c.status);
    EXPECT_EQ(chars, c.chars);
    EXPECT_EQ(std::wstring(buffer), c.text);
  }
  ULONG chars = 0;
  EXPECT_EQ(key.QueryStringValue(L"Good", nullptr, &chars), ERROR_SUCCESS);
  EXPECT_EQ(chars, 5u);
}

TEST_F(CRegKeyTest, DeletingSubKeys) {
  CRegKey child;
  ASSERT_EQ(child.Create(key, L"A\\B\\C"), ERROR_SUCCESS);
  ASSERT_EQ(child.SetDWORDValue(L"v", 1), ERROR_SUCCESS);
  child.Close();
  ASSERT_EQ(child.Create(key, L"A\\D"), ERROR_SUCCESS);
  child.Close();
  EXPECT_EQ(key.DeleteSubKey(L"A"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(key.RecurseDeleteKey(L"A"), ERROR_SUCCESS);
  EXPECT_EQ(child.Open(key, L"A"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(key.RecurseDeleteKey(L"A"), ERROR_FILE_NOT_FOUND);
  ASSERT_EQ(child.Create(key, L"Leaf"), ERROR_SUCCESS);
  child.Close();
  EXPECT_EQ(key.DeleteSubKey(L"leaf"), ERROR_SUCCESS);
}

}  // namespace
