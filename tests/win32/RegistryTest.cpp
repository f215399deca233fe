/*
 * Pins down how the emulated Win32 registry calls behave: stored types and bytes, buffer size
 * rules, name matching, access rights, handle lifetime, deletion and enumeration. Each test builds
 * keys through the fixture and checks status codes together with the values handed back. All calls
 * work on one process-wide registry, which is emptied before and after each test. Several calls
 * use a size argument both as capacity and as result, so the tests set it again before reusing it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "win32/registry.h"

namespace {

// Copies exactly size bytes and adds no terminator, which lets cases describe text cut off at an
// odd place.
std::vector<BYTE> Bytes(const void* data, size_t size) {
  const auto* p = static_cast<const BYTE*>(data);
  return std::vector<BYTE>(p, p + size);
}

// Includes the terminator, so the size is a whole number of wide characters.
std::vector<BYTE> TextBytes(const std::wstring& text) {
  return Bytes(text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { vx::win32::ResetRegistry(); }
  void TearDown() override { vx::win32::ResetRegistry(); }

  // The access argument sets what the returned handle may do. The caller closes the handle. A
  // failed creation is reported without ending the test.
  HKEY Create(HKEY parent, const wchar_t* path, REGSAM access = KEY_ALL_ACCESS) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExW(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    return key;
  }

  // Reads a value in the usual two steps: ask for the size with a null buffer, then fetch the
  // data. If the first call fails, its status is returned and data is untouched.
  static LSTATUS Query(HKEY key, const wchar_t* name, DWORD& type, std::vector<BYTE>& data) {
    DWORD size = 0;
    LSTATUS status = RegQueryValueExW(key, name, nullptr, &type, nullptr, &size);
    if (status != ERROR_SUCCESS) return status;
    // The 0xCC filler makes bytes that the second call fails to write stand out in the comparison.
    // For an empty value the vector has no storage to write to, and the size stays 0.
    data.assign(size, 0xCC);
    status = RegQueryValueExW(key, name, nullptr, &type, data.data(), &size);
    data.resize(size);
    return status;
  }
};

TEST_F(RegistryTest, ValuesKeepTheirTypeAndExactBytes) {
  const DWORD dword = 10;
  const ULONGLONG qword = 0x0102030405060708ull;
  const BYTE binary[] = {0, 1, 0xFE, 0xFF};
  const wchar_t multi[] = L"one\0二\0";
  struct Case {
    const wchar_t* name;
    DWORD type;
    std::vector<BYTE> data;
  };
  // The registry stores type and bytes without checking one against the other. The 5 bytes of
  // OddText do not make whole wide characters, and Unterminated leaves out the final null, yet
  // both must come back unchanged.
  const Case cases[] = {
      {L"Text", REG_SZ, TextBytes(L"打印 \"样式\"")},
      {L"Expand", REG_EXPAND_SZ, TextBytes(L"%TEMP%/plot")},
      {L"Multi", REG_MULTI_SZ, Bytes(multi, sizeof multi)},
      {L"Dword", REG_DWORD, Bytes(&dword, 4)},
      {L"Qword", REG_QWORD, Bytes(&qword, 8)},
      {L"Binary", REG_BINARY, Bytes(binary, sizeof binary)},
      {L"Nothing", REG_NONE, {}},
      // kept as given, although a reader would call it damaged
      {L"OddText", REG_SZ, Bytes(L"abc", 5)},
      {L"Unterminated", REG_SZ, Bytes(L"abc", 3 * sizeof(wchar_t))},
  };
  HKEY key = Create(HKEY_CURRENT_USER, L"Software\\Vx\\Values");
  for (const Case& c : cases)
    ASSERT_EQ(RegSetValueExW(key, c.name, 0, c.type, c.data.data(), static_cast<DWORD>(c.data.size())),
              ERROR_SUCCESS);
  // Reading starts only after all values are written, so a write that disturbs an earlier value is
  // caught.
  for (const Case& c : cases) {
    // The pointer difference gives the index of the case, which avoids printing wide names to a
    // narrow stream.
    SCOPED_TRACE(testing::Message() << "value " << static_cast<int>(&c - cases));
    DWORD type = 0;
    std::vector<BYTE> data;
    ASSERT_EQ(Query(key, c.name, type, data), ERROR_SUCCESS);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(data, c.data);
  }
  // wide text takes (chars + 1) * sizeof(wchar_t) bytes on this machine
  DWORD size = 0;
  // Type and data may both be null when only the size is wanted.
  EXPECT_EQ(RegQueryValueExW(key, L"Expand", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  // "%TEMP%/plot" has 11 characters, plus 1 for the terminator.
  EXPECT_EQ(size, 12u * sizeof(wchar_t));
  RegCloseKey(key);
}

TEST_F(RegistryTest, ShortBufferGetsMoreDataWithTheNeededSize) {
  HKEY key = Create(HKEY_CURRENT_USER, L"Software\\Vx");
  const std::vector<BYTE> text = TextBytes(L"Plotter");
  ASSERT_EQ(RegSetValueExW(key, L"Name", 0, REG_SZ, text.data(), static_cast<DWORD>(text.size())), ERROR_SUCCESS);
  // One byte less than the value needs is the tightest failing capacity. The 0xAA pattern later
  // shows whether anything was written.
  std::vector<BYTE> buffer(text.size() - 1, 0xAA);
  DWORD size = static_cast<DWORD>(buffer.size());
  DWORD type = 0;
  // size goes in as the capacity and comes out as the bytes required, even though the call fails.
  // The type is reported as well, so a caller can allocate and try again.
  EXPECT_EQ(RegQueryValueExW(key, L"Name", nullptr, &type, buffer.data(), &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, text.size());
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(buffer, std::vector<BYTE>(text.size() - 1, 0xAA)) << "a short buffer is left alone";
  // A data buffer without a size pointer is refused, because its capacity is unknown.
  EXPECT_EQ(RegQueryValueExW(key, L"Name", nullptr, &type, buffer.data(), nullptr), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegQueryValueExW(key, L"Missing", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
}

// A null name and an empty name mean the same value. The test writes through one and reads and
// deletes through the other.
TEST_F(RegistryTest, DefaultValueIsTheEmptyName) {
  HKEY key = Create(HKEY_CURRENT_USER, L"Software\\Vx");
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(key, nullptr, nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND)
      << "an unset default value does not exist";
  const std::vector<BYTE> text = TextBytes(L"default");
  ASSERT_EQ(RegSetValueExW(key, nullptr, 0, REG_SZ, text.data(), static_cast<DWORD>(text.size())), ERROR_SUCCESS);
  DWORD type = 0;
  std::vector<BYTE> data;
  ASSERT_EQ(Query(key, L"", type, data), ERROR_SUCCESS);
  EXPECT_EQ(data, text);
  EXPECT_EQ(RegDeleteValueW(key, L""), ERROR_SUCCESS);
  // After deletion the value is gone, not merely empty: the status is the same as before it was
  // first set.
  EXPECT_EQ(Query(key, nullptr, type, data), ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
}

TEST_F(RegistryTest, NamesMatchWithoutCaseAndKeepTheirSpelling) {
  HKEY key = Create(HKEY_CURRENT_USER, L"Software\\MixedCase\\Größe");
  RegCloseKey(key);
  HKEY opened = nullptr;
  // "SS" is two characters and cannot match the single ß. The next lookup differs only in letters
  // that fold one to one, such as ö and Ö, and succeeds.
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\mixedcase\\GRÖSSE", 0, KEY_READ, &opened),
            ERROR_FILE_NOT_FOUND)
      << "case folding is per character, not a locale's special rules";
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\mixedcase\\GRÖßE", 0, KEY_ALL_ACCESS, &opened),
            ERROR_SUCCESS);

  const DWORD one = 1, two = 2;
  ASSERT_EQ(RegSetValueExW(opened, L"PaperSize", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4),
            ERROR_SUCCESS);
  // This second write must replace the data of the first value instead of adding another. The
  // count of 1, the old spelling and the data 2 below confirm it.
  ASSERT_EQ(RegSetValueExW(opened, L"PAPERSIZE", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&two), 4),
            ERROR_SUCCESS);
  DWORD values = 0;
  ASSERT_EQ(RegQueryInfoKeyW(opened, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                             nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(values, 1u);
  wchar_t name[32];
  DWORD chars = 32;
  DWORD data = 0, bytes = 4;
  ASSERT_EQ(RegEnumValueW(opened, 0, name, &chars, nullptr, nullptr, reinterpret_cast<BYTE*>(&data), &bytes),
            ERROR_SUCCESS);
  EXPECT_STREQ(name, L"PaperSize") << "the first spelling stays";
  EXPECT_EQ(data, 2u);
  RegCloseKey(opened);

  // Every script folds as Windows does, final sigma included.
  RegCloseKey(Create(HKEY_CURRENT_USER, L"Software\\MixedCase\\ΣΟΦΊΑΣ"));
  // The last letter here is ς, while Σ in the created name has σ as its lower case. Folding to
  // lower case would leave the two different; folding to upper case makes both Σ.
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\mixedcase\\σοφίας", 0, KEY_READ, &opened), ERROR_SUCCESS);
  RegCloseKey(opened);

  HKEY parent = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"software", 0, KEY_READ, &parent), ERROR_SUCCESS);
  // The capacity must be set again, because the value enumeration left the name length 9 in chars.
  // "MixedCase" needs 10 with its terminator, so 9 would not be enough.
  chars = 32;
  ASSERT_EQ(RegEnumKeyExW(parent, 0, name, &chars, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_STREQ(name, L"MixedCase");
  // The length handed back leaves out the terminator.
  EXPECT_EQ(chars, 9u);
  RegCloseKey(parent);
}

TEST_F(RegistryTest, CreateReportsDispositionAndOpenFailsForMissingKeys) {
  // Starts from a non-null dummy so that the null check below proves the failed open cleared the
  // handle.
  HKEY key = reinterpret_cast<HKEY>(1);
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Vx", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(key, nullptr);
  DWORD disposition = 0;
  // One call creates the whole missing path. The disposition describes the last key in it.
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Vx\\Deep\\Path", 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_READ, nullptr, &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  RegCloseKey(key);
  // A single trailing backslash is ignored, so this finds the key just made. An empty part in the
  // middle of a path is an error, as checked below.
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Vx\\Deep\\Path\\", 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_READ, nullptr, &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  RegCloseKey(key);
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\\\Vx", 0, KEY_READ, &key), ERROR_BAD_PATHNAME);
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Vx", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND)
      << "roots are separate trees";
}

// Rights belong to the handle, not to the key: the same key is opened once for reading and once
// for writing, and each handle is refused what it did not ask for.
TEST_F(RegistryTest, AccessRightsOfTheHandleAreEnforced) {
  HKEY writable = Create(HKEY_CURRENT_USER, L"Software\\Vx");
  const DWORD value = 7;
  ASSERT_EQ(RegSetValueExW(writable, L"Kept", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4),
            ERROR_SUCCESS);
  RegCloseKey(writable);

  HKEY readOnly = nullptr;
  // KEY_WOW64_64KEY picks a registry view and is no right itself. It must neither block the open
  // nor permit writing.
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Vx", 0, KEY_READ | KEY_WOW64_64KEY, &readOnly),
            ERROR_SUCCESS);
  DWORD size = 4, read = 0;
  EXPECT_EQ(RegQueryValueExW(readOnly, L"Kept", nullptr, nullptr, reinterpret_cast<BYTE*>(&read), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(read, 7u);
  EXPECT_EQ(RegSetValueExW(readOnly, L"New", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4),
            ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteValueW(readOnly, L"Kept"), ERROR_ACCESS_DENIED);
  HKEY child = nullptr;
  EXPECT_EQ(RegCreateKeyExW(readOnly, L"Child", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &child, nullptr),
            ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteTreeW(readOnly, nullptr), ERROR_ACCESS_DENIED);
  RegCloseKey(readOnly);

  HKEY writeOnly = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Vx", 0, KEY_WRITE, &writeOnly), ERROR_SUCCESS);
  // Even a request for the size alone needs the right to query.
  EXPECT_EQ(RegQueryValueExW(writeOnly, L"Kept", nullptr, nullptr, nullptr, &size), ERROR_ACCESS_DENIED);
  // KEY_WRITE includes creating sub-keys, and the child handle gets its own rights from this call.
  EXPECT_EQ(RegCreateKeyExW(writeOnly, L"Child", 0, nullptr, 0, KEY_READ, nullptr, &child, nullptr), ERROR_SUCCESS);
  RegCloseKey(child);
  RegCloseKey(writeOnly);
}

TEST_F(RegistryTest, HandlesFailOnceClosedOrTheirKeyIsDeleted) {
  // Opening one key twice gives two separate handles, and each has to be closed. Deleting the key
  // below succeeds although both are still open.
  HKEY key = Create(HKEY_CURRENT_USER, L"Software\\Vx\\Gone");
  HKEY other = Create(HKEY_CURRENT_USER, L"Software\\Vx\\Gone");
  EXPECT_NE(key, other);
  HKEY parent = Create(HKEY_CURRENT_USER, L"Software\\Vx");
  ASSERT_EQ(RegDeleteKeyW(parent, L"gone"), ERROR_SUCCESS);
  DWORD size = 0;
  const DWORD value = 1;
  EXPECT_EQ(RegQueryValueExW(key, L"x", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
  EXPECT_EQ(RegSetValueExW(other, L"x", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4), ERROR_KEY_DELETED);
  // A handle to a deleted key remains a handle: it reports ERROR_KEY_DELETED until closed, and
  // closing it succeeds once. From then on it is ERROR_INVALID_HANDLE.
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegQueryValueExW(key, L"x", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);

  // a key made again under the same name is a new key
  HKEY again = Create(HKEY_CURRENT_USER, L"Software\\Vx\\Gone");
  // The old handle stays bound to the deleted key and does not attach itself to the new one
  // through the path.
  EXPECT_EQ(RegQueryValueExW(other, L"x", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
  RegCloseKey(again);
  RegCloseKey(other);
  RegCloseKey(parent);

  HKEY survivor = Create(HKEY_CURRENT_USER, L"Software");
  vx::win32::ResetRegistry();
  // The reset itself invalidates open handles, so closing one afterwards fails.
  EXPECT_EQ(RegCloseKey(survivor), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS) << "predefined keys always close";
}

TEST_F(RegistryTest, DeletingKeysAndTrees) {
  RegCloseKey(Create(HKEY_CURRENT_USER, L"Software\\Vx\\A\\B"));
  HKEY vx = Create(HKEY_CURRENT_USER, L"Software\\Vx");
  const DWORD value = 1;
  RegSetValueExW(vx, L"V", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
  // RegDeleteKeyW removes only keys without children. A\B has to go first, after which the same
  // call on A succeeds.
  EXPECT_EQ(RegDeleteKeyW(vx, L"A"), ERROR_ACCESS_DENIED) << "a key with sub-keys stays";
  EXPECT_EQ(RegDeleteKeyW(vx, L"Missing"), ERROR_FILE_NOT_FOUND);
  // An empty path names the key of the handle itself, here the root.
  EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, L""), ERROR_ACCESS_DENIED) << "a root cannot be deleted";
  EXPECT_EQ(RegDeleteKeyW(vx, L"A\\B"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKeyW(vx, L"A"), ERROR_SUCCESS);

  RegCloseKey(Create(vx, L"C\\D\\E"));
  // The tree call removes D and E along with C. The second call finds nothing, which shows that C
  // went too.
  EXPECT_EQ(RegDeleteTreeW(vx, L"C"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteTreeW(vx, L"C"), ERROR_FILE_NOT_FOUND);
  RegCloseKey(Create(vx, L"F"));
  // without a sub-key the tree goes but the key and its handle stay
  EXPECT_EQ(RegDeleteTreeW(vx, nullptr), ERROR_SUCCESS);
  // Both counters start at 9 so that zeros can only come from the call. Before the deletion vx
  // held the sub-key F and the value V.
  DWORD subKeys = 9, values = 9;
  ASSERT_EQ(RegQueryInfoKeyW(vx, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &values, nullptr, nullptr,
                             nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(subKeys, 0u);
  EXPECT_EQ(values, 0u);
  RegCloseKey(vx);
}

TEST_F(RegistryTest, EnumerationOrderAndBufferSizes) {
  HKEY key = Create(HKEY_CURRENT_USER, L"Software\\Enum");
  // The names are created out of order on purpose, so sorted order and creation order give
  // different lists.
  for (const wchar_t* name : {L"charlie", L"Alpha", L"bravo"}) RegCloseKey(Create(key, name));
  for (const wchar_t* name : {L"z", L"a", L"m"}) RegSetValueExW(key, name, 0, REG_NONE, nullptr, 0);

  std::vector<std::wstring> keys, values;
  wchar_t name[16];
  DWORD chars = 16;
  // The assignment yields chars itself, so its address can be passed and the capacity is 16 again
  // in each round. Otherwise "Alpha" would leave 5 there, too little for "bravo" with its
  // terminator, and the loop would end early.
  for (DWORD i = 0; RegEnumKeyExW(key, i, name, &(chars = 16), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
       ++i)
    keys.push_back(name);
  // Needs the same renewal of the capacity: the one-letter names would leave 1, with no room for
  // the terminator.
  for (DWORD i = 0; RegEnumValueW(key, i, name, &(chars = 16), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
       ++i)
    values.push_back(name);
  EXPECT_EQ(keys, (std::vector<std::wstring>{L"Alpha", L"bravo", L"charlie"})) << "sub-keys in name order";
  EXPECT_EQ(values, (std::vector<std::wstring>{L"z", L"a", L"m"})) << "values in creation order";

  chars = 5;  // "Alpha" needs 6 with its terminator
  EXPECT_EQ(RegEnumKeyExW(key, 0, name, &chars, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  // Restores the capacity so that the next failures come from the index. With three entries the
  // valid indexes are 0 to 2.
  chars = 16;
  EXPECT_EQ(RegEnumKeyExW(key, 3, name, &chars, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(RegEnumValueW(key, 3, name, &chars, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  RegCloseKey(key);
}

}  // namespace
