/*
 * Exercises saving and loading the emulated registry as .reg text, in both the version 5.00 and
 * the REGEDIT4 form. Tests build a tree through the Win32 calls or load it from text, then compare
 * DumpRegistry or SaveRegistryText output, or read single values back. The registry is shared by
 * the whole process, so the fixture empties it around each test, and round trips also empty it
 * between save and load. Further cases cover hand-written input, damaged input that must leave the
 * tree unchanged, zero-length data and a very deep key path.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "base/Utf.h"
#include "win32/registry.h"

namespace {

class RegistryFileTest : public ::testing::Test {
 protected:
  void SetUp() override { vx::win32::ResetRegistry(); }
  void TearDown() override { vx::win32::ResetRegistry(); }

  // ASSERT_EQ returns from the function it stands in, so this helper must return void. A failure
  // ends only Set, not the calling test. The size is in bytes, and callers choose whether it
  // covers a terminator.
  static void Set(HKEY key, const wchar_t* name, DWORD type, const void* data, size_t bytes) {
    ASSERT_EQ(RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), static_cast<DWORD>(bytes)),
              ERROR_SUCCESS);
  }
  // Counts the terminator into the stored size: L"x" is stored as 2 wide characters.
  static void SetText(HKEY key, const wchar_t* name, DWORD type, const std::wstring& text) {
    Set(key, name, type, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  }
  // Uses EXPECT rather than ASSERT because the function returns a value. After a failure the
  // caller gets whatever the call left in key, initially null. The caller closes the handle.
  static HKEY Create(HKEY root, const wchar_t* path) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_SUCCESS);
    return key;
  }
  // Returns the stored data whole, terminator included, or a marker in angle brackets that says
  // which step failed. Comparisons therefore show the reason in their failure message. Data over
  // 256 wide characters does not fit the buffer and ends as "<no value>".
  static std::wstring Text(HKEY root, const wchar_t* path, const wchar_t* name, DWORD expectedType = REG_SZ) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return L"<no key>";
    wchar_t buffer[256] = {};
    DWORD size = sizeof buffer, type = 0;
    const LSTATUS status = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) return L"<no value>";
    if (type != expectedType) return L"<type " + std::to_wstring(type) + L">";
    // The length comes from the reported byte count, not from the first null. The value "v" stored
    // with its terminator thus gives 2 characters, which is why expected strings are built with an
    // explicit length.
    return std::wstring(buffer, size / sizeof(wchar_t));
  }

  vx::test::TempDir dir;
};

TEST_F(RegistryFileTest, SaveThenLoadGivesTheSameTree) {
  HKEY key = Create(HKEY_CURRENT_USER, L"Software\\打印\\Settings");
  SetText(key, L"名称", REG_SZ, L"打印样式表");
  SetText(key, L"Path", REG_SZ, L"C:\\Plot \"Styles\"\\a.ctb");
  SetText(key, nullptr, REG_SZ, L"default text");
  SetText(key, L"Expand", REG_EXPAND_SZ, L"%TEMP%\\打印");
  // The literal's implicit null serves as the one that ends the list: 5 + 1 + 2 + 1 characters are
  // written out, and sizeof adds the tenth.
  const wchar_t multi[] = L"first\0第二\0";
  Set(key, L"Multi", REG_MULTI_SZ, multi, sizeof multi);
  const DWORD dword = 0x0000000a;
  Set(key, L"Count", REG_DWORD, &dword, 4);
  const ULONGLONG qword = 0x1122334455667788ull;
  Set(key, L"Big", REG_QWORD, &qword, 8);
  std::vector<BYTE> binary(100);
  // The cast keeps the low byte, so values wrap: index 37 gives 259, stored as 3.
  for (size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<BYTE>(i * 7);
  Set(key, L"Blob", REG_BINARY, binary.data(), binary.size());
  Set(key, L"Empty", REG_NONE, nullptr, 0);
  // Three characters with no terminator, a size SetText cannot produce. The reload has to bring
  // back the same dump for it too.
  Set(key, L"NoTerminator", REG_SZ, L"raw", 3 * sizeof(wchar_t));
  // This data contains a line break, while the file format itself separates entries by line
  // breaks.
  SetText(key, L"Lines", REG_SZ, L"one\r\ntwo");
  // Two bytes under a type that normally has four. Type and length are stored independently, so
  // the plain dword form with its eight digits does not describe this value.
  Set(key, L"ShortDword", REG_DWORD, &dword, 2);
  RegCloseKey(key);
  // The key outlives its handle, so closing at once leaves an empty key in the tree to be saved.
  RegCloseKey(Create(HKEY_LOCAL_MACHINE, L"Software\\Vx\\EmptyKey"));
  key = Create(HKEY_CLASSES_ROOT, L".ctb");
  SetText(key, nullptr, REG_SZ, L"Vx.PlotStyle");
  RegCloseKey(key);

  const std::wstring before = vx::win32::DumpRegistry();
  const std::wstring file = dir.wide("saved.reg");
  ASSERT_TRUE(vx::win32::SaveRegistryFile(file));
  vx::win32::ResetRegistry();
  // Proves that the reset changed the dump. Without it, the comparison after the load would pass
  // even if loading did nothing.
  ASSERT_NE(vx::win32::DumpRegistry(), before);
  ASSERT_TRUE(vx::win32::LoadRegistryFile(file));
  EXPECT_EQ(vx::win32::DumpRegistry(), before);

  std::ifstream in(dir.path() / "saved.reg", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // Stops the test before the size arithmetic below, where fewer than 2 bytes would make the
  // unsigned subtraction wrap.
  ASSERT_GE(bytes.size(), 4u);
  // The explicit length 4 keeps the final zero byte, the high half of 'W', which a plain literal
  // comparison would drop.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\xFF\xFEW\0", 4)) << "UTF-16LE with BOM, as the editor writes";
  std::u16string units((bytes.size() - 2) / 2, u'\0');
  std::memcpy(units.data(), bytes.data() + 2, units.size() * 2);
  const std::wstring text = vx::Utf16ToWide(units);
  // rfind with position 0 tries only the start of the text, so this is a prefix test.
  EXPECT_EQ(text.rfind(L"Windows Registry Editor Version 5.00\r\n", 0), 0u);
  // Unescaped, the file must contain "Path"="C:\\Plot \"Styles\"\\a.ctb": each backslash and each
  // quote inside the data gains a backslash.
  EXPECT_NE(text.find(L"\"Path\"=\"C:\\\\Plot \\\"Styles\\\"\\\\a.ctb\""), std::wstring::npos);
  EXPECT_NE(text.find(L"\"Count\"=dword:0000000a"), std::wstring::npos);
  // expand strings travel as UTF-16LE bytes: '%' is 25,00
  EXPECT_NE(text.find(L"\"Expand\"=hex(2):25,00,54,00"), std::wstring::npos);

  // The REGEDIT4 form, in UTF-8, brings the same tree back.
  const std::wstring narrow = dir.wide("narrow.reg");
  ASSERT_TRUE(vx::win32::SaveRegistryFile(narrow, vx::win32::RegFileForm::Regedit4));
  vx::win32::ResetRegistry();
  ASSERT_TRUE(vx::win32::LoadRegistryFile(narrow));
  EXPECT_EQ(vx::win32::DumpRegistry(), before);
  std::ifstream in4(dir.path() / "narrow.reg", std::ios::binary);
  const std::string text4((std::istreambuf_iterator<char>(in4)), {});
  EXPECT_EQ(text4.rfind("REGEDIT4\r\n", 0), 0u);
  EXPECT_NE(text4.find("\"名称\"=\"打印样式表\""), std::string::npos) << text4;
  // expand strings travel as narrow bytes: '%' is 25
  EXPECT_NE(text4.find("\"Expand\"=hex(2):25,54,45,4d,50"), std::string::npos) << text4;
}

// Covers what a person may type: a UTF-8 byte order mark, bare line feeds, a comment, blanks
// around '=', a data line continued by a backslash, and the short root name HKCU. It also covers
// both removals: "name"=- for a value and [-key] for a key.
TEST_F(RegistryFileTest, LoadsHandEditedUtf8Files) {
  // The sub-key is there to show that removing Old takes its descendants along.
  RegCloseKey(Create(HKEY_CURRENT_USER, L"Software\\Old\\Sub"));
  HKEY keep = Create(HKEY_CURRENT_USER, L"Software\\Vx");
  SetText(keep, L"Obsolete", REG_SZ, L"x");
  RegCloseKey(keep);
  const std::string text =
      "\xEF\xBB\xBFWindows Registry Editor Version 5.00\n"
      "\n"
      "; written by hand\n"
      "[HKEY_CURRENT_USER\\Software\\Vx]\n"
      "@=\"默认\"\n"
      "\"Quote\" = \"say \\\"hi\\\" \\\\ bye\"\n"
      "\"Width\"=dword:0000FFFF\n"
      "\"Bytes\"=hex:01,02,\\\n"
      "    03,ff\n"
      "\"Temp\"=hex(2):25,00,54,00,45,00,4d,00,50,00,25,00,00,00\n"
      "\"Obsolete\"=-\n"
      "\n"
      "[-HKEY_CURRENT_USER\\Software\\Old]\n"
      "[HKCU\\Software\\Short]\n"
      "\"k\"=\"v\"\n";
  dir.folder(".");
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the load reads it.
  std::ofstream(dir.path() / "hand.reg", std::ios::binary) << text;
  ASSERT_TRUE(vx::win32::LoadRegistryFile(dir.wide("hand.reg")));

  EXPECT_EQ(Text(HKEY_CURRENT_USER, L"Software\\Vx", nullptr), std::wstring(L"默认\0", 3));
  EXPECT_EQ(Text(HKEY_CURRENT_USER, L"Software\\Vx", L"Quote"), std::wstring(L"say \"hi\" \\ bye\0", 15));
  // The 14 file bytes are 7 UTF-16 units: six for %TEMP% and one terminator. In memory they become
  // 7 wide characters, whatever the size of wchar_t.
  EXPECT_EQ(Text(HKEY_CURRENT_USER, L"Software\\Vx", L"Temp", REG_EXPAND_SZ), std::wstring(L"%TEMP%\0", 7));
  EXPECT_EQ(Text(HKEY_CURRENT_USER, L"Software\\Vx", L"Obsolete"), L"<no value>");
  EXPECT_EQ(Text(HKEY_CURRENT_USER, L"Software\\Old\\Sub", L"x"), L"<no key>");
  EXPECT_EQ(Text(HKEY_CURRENT_USER, L"Software\\Short", L"k"), std::wstring(L"v\0", 2));
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Vx", 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD width = 0, size = 4, type = 0;
  EXPECT_EQ(RegQueryValueExW(key, L"Width", nullptr, &type, reinterpret_cast<BYTE*>(&width), &size), ERROR_SUCCESS);
  EXPECT_EQ(width, 0xFFFFu);
  BYTE bytes[8];
  size = sizeof bytes;
  EXPECT_EQ(RegQueryValueExW(key, L"Bytes", nullptr, &type, bytes, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_BINARY);
  // size went in as the capacity 8 and came back as 4, so only the bytes written are compared.
  // They include the two from the continued line.
  EXPECT_EQ(std::vector<BYTE>(bytes, bytes + size), (std::vector<BYTE>{1, 2, 3, 0xFF}));
  RegCloseKey(key);
}

// Loading is all or nothing: any error must return false and leave the dump as it was. One
// snapshot therefore serves all cases without a reset between them.
TEST_F(RegistryFileTest, DamagedFilesChangeNothing) {
  HKEY key = Create(HKEY_CURRENT_USER, L"Software\\Vx");
  SetText(key, L"Existing", REG_SZ, L"value");
  RegCloseKey(key);
  const std::wstring before = vx::win32::DumpRegistry();
  const std::wstring header = L"Windows Registry Editor Version 5.00\r\n\r\n";
  struct Case {
    const char* what;
    std::wstring text;
  };
  // Many cases name the key New, which does not exist beforehand, so even a key created before the
  // error was found would show in the dump. The dword cases have eight good digits plus a stray
  // character, and nine digits. The odd string has 3 bytes, which is not a whole number of 2-byte
  // units.
  const Case cases[] = {
      {"no header", L"[HKEY_CURRENT_USER\\Software\\Vx]\r\n\"a\"=\"b\"\r\n"},
      {"unknown root", header + L"[HKEY_NOWHERE\\Software]\r\n"},
      {"unclosed section", header + L"[HKEY_CURRENT_USER\\Software\\New\r\n"},
      {"value before any section", header + L"\"a\"=\"b\"\r\n"},
      {"unterminated string", header + L"[HKEY_CURRENT_USER\\Software\\New]\r\n\"a\"=\"b\r\n"},
      {"bad dword", header + L"[HKEY_CURRENT_USER\\Software\\New]\r\n\"a\"=dword:12345678Z\r\n"},
      {"long dword", header + L"[HKEY_CURRENT_USER\\Software\\New]\r\n\"a\"=dword:123456789\r\n"},
      {"bad hex", header + L"[HKEY_CURRENT_USER\\Software\\New]\r\n\"a\"=hex:01,zz\r\n"},
      {"odd UTF-16 string", header + L"[HKEY_CURRENT_USER\\Software\\New]\r\n\"a\"=hex(2):41,00,42\r\n"},
      {"unknown data form", header + L"[HKEY_CURRENT_USER\\Software\\New]\r\n\"a\"=float:1.5\r\n"},
      // the damage comes after good lines: those must not be applied either
      {"late damage", header + L"[HKEY_CURRENT_USER\\Software\\Vx]\r\n\"Existing\"=-\r\n\"b\"=garbage\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(vx::win32::LoadRegistryText(c.text));
    EXPECT_EQ(vx::win32::DumpRegistry(), before);
  }
  EXPECT_FALSE(vx::win32::LoadRegistryFile(dir.wide("missing.reg")));
  EXPECT_EQ(vx::win32::DumpRegistry(), before);
}

// Data of zero bytes must stay at zero bytes, with no terminator added on load or save.
TEST_F(RegistryFileTest, EmptyStringDataLoadsAndSavesAsEmpty) {
  const std::wstring text =
      L"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Vx]\r\n"
      L"\"Expand\"=hex(2):\r\n\"Multi\"=hex(7):\r\n";
  ASSERT_TRUE(vx::win32::LoadRegistryText(text));
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Vx", 0, KEY_READ, &key), ERROR_SUCCESS);
  // The names decay to pointers, so both pairs have the same type, as a braced list in a range-for
  // requires.
  for (const auto& [name, expected] : {std::pair{L"Expand", REG_EXPAND_SZ}, std::pair{L"Multi", REG_MULTI_SZ}}) {
    DWORD type = 0, size = 0;
    EXPECT_EQ(RegQueryValueExW(key, name, nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(expected));
    EXPECT_EQ(size, 0u);
  }
  RegCloseKey(key);
  const std::wstring saved = vx::win32::SaveRegistryText();
  EXPECT_NE(saved.find(L"\"Expand\"=hex(2):\r\n"), std::wstring::npos);
  vx::win32::ResetRegistry();
  ASSERT_TRUE(vx::win32::LoadRegistryText(saved));
  // Saving, loading and saving again must reproduce the text exactly.
  EXPECT_EQ(vx::win32::SaveRegistryText(), saved);
}

TEST_F(RegistryFileTest, ADeepKeyTreeLoadsSavesAndGoes) {
  // A stack frame a level would not hold this many.
  constexpr int kDepth = 100000;
  std::wstring path = L"HKEY_CURRENT_USER\\Deep";
  // Each round adds two characters, so the path grows by 200,000 and is still given to the loader
  // as one section name.
  for (int i = 0; i < kDepth; ++i) path += L"\\k";
  const std::wstring text =
      L"Windows Registry Editor Version 5.00\r\n\r\n[" + path + L"]\r\n\"v\"=\"bottom\"\r\n";
  ASSERT_TRUE(vx::win32::LoadRegistryText(text));
  // "HKEY_CURRENT_USER\" has 18 characters. Dropping them leaves the path relative to the root
  // handle.
  EXPECT_EQ(Text(HKEY_CURRENT_USER, path.substr(18).c_str(), L"v"), std::wstring(L"bottom\0", 7));
  // The dump names the deepest key by its whole path.
  const std::wstring dump = vx::win32::DumpRegistry(HKEY_CURRENT_USER, (path.substr(18, path.size() - 18 - 4)).c_str());
  // The dump was started two levels above the bottom, since the 4 characters cut off are two "\k"
  // parts. That keeps its text short while the printed path must still be complete.
  EXPECT_NE(dump.find(path + L"\n  \"v\" REG_SZ \"bottom\""), std::wstring::npos);
  ASSERT_TRUE(vx::win32::LoadRegistryText(L"Windows Registry Editor Version 5.00\r\n\r\n[-HKEY_CURRENT_USER\\Deep]\r\n"));
  EXPECT_EQ(Text(HKEY_CURRENT_USER, L"Deep", L"v"), L"<no key>");
  // Whole-tree writes: a shallower tree keeps the saved text small.
  std::wstring shallow = L"HKEY_CURRENT_USER\\Deep";
  for (int i = 0; i < 3000; ++i) shallow += L"\\k";
  // A section without values must still create its key.
  ASSERT_TRUE(vx::win32::LoadRegistryText(L"Windows Registry Editor Version 5.00\r\n\r\n[" + shallow + L"]\r\n"));
  EXPECT_NE(vx::win32::SaveRegistryText().find(L"[" + shallow + L"]\r\n"), std::wstring::npos);
}

}  // namespace
