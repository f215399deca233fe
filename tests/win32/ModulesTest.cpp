/*
 * Tests the Windows module and resource calls on small resource files written into a temporary
 * folder. Each test lays out files whose string 1 says where they were put, loads one by name, and
 * reads that string or the load log to learn which file was chosen. The module table, the load log
 * and the current folder are shared by the whole process, so the fixture resets them around each
 * test. The later tests cover file names, strings and resource lookup on modules that are already
 * loaded.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>

#include "ResourceFiles.h"
#include "TempDir.h"
#include "base/Utf.h"
#include "win32/error.h"
#include "win32/modules.h"

namespace {

// A resource module whose string 1 names where it was put.
std::string Marked(const char* mark) { return std::string("STRINGTABLE BEGIN 1, \"") + mark + "\" END\n"; }

// Sets up three folders that stand for the executable's folder, the module search path and the
// current folder, so a test controls each place a bare name can be found.
class ModulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Modules left loaded by an earlier test would be found by name and returned without any
    // search.
    vx::win32::ResetModules();
    app = dir.folder("app");
    search = dir.folder("search");
    work = dir.folder("work");
    // No file called host is created; the path supplies the first folder searched and the name
    // reported for the executable.
    vx::win32::SetExecutablePath(dir.wide("app/host"));
    vx::win32::SetModuleSearchPath({dir.wide("search")});
    char buffer[4096];
    ASSERT_TRUE(::getcwd(buffer, sizeof buffer));
    previousFolder = buffer;
    ASSERT_EQ(::chdir(work.c_str()), 0);
  }
  void TearDown() override {
    EXPECT_EQ(::chdir(previousFolder.c_str()), 0);
    vx::win32::ResetModules();
  }

  // Reads back the mark written by Marked, which tells same-named files apart.
  static std::wstring String1(HMODULE module) {
    wchar_t buffer[64] = L"?";
    LoadStringW(module, 1, buffer, 64);
    return buffer;
  }
  // Gives the path the latest load call opened. An empty string means that call opened no file,
  // while "<no call>" means nothing was logged at all.
  static std::wstring LastOpened() {
    const auto log = vx::win32::ModuleLoadLog();
    return log.empty() ? L"<no call>" : log.back().opened;
  }

  vx::test::TempDir dir;
  std::filesystem::path app, search, work;
  std::string previousFolder;
};

// The files are laid out so that each name's best place differs: res.dll is in all three folders,
// cur.dll is missing from the executable's, and far.dll is only on the search path. The results
// show the order executable folder, current folder, search path.
TEST_F(ModulesTest, BareNamesAreSearchedExecutableFolderFirst) {
  vx::test::WriteResourceModule(app / "res.dll", Marked("app"));
  vx::test::WriteResourceModule(work / "res.dll", Marked("work"));
  vx::test::WriteResourceModule(search / "res.dll", Marked("search"));
  vx::test::WriteResourceModule(work / "cur.dll", Marked("work"));
  vx::test::WriteResourceModule(search / "cur.dll", Marked("search"));
  vx::test::WriteResourceModule(search / "far.dll", Marked("search"));

  struct Case {
    const wchar_t* name;
    const wchar_t* expected;
    std::string folder;
  };
  const Case cases[] = {
      {L"res.dll", L"app", "app"},
      {L"cur.dll", L"work", "work"},
      {L"far", L"search", "search"},  // ".dll" is implied
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.name));
    const HMODULE module = LoadLibraryW(c.name);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(String1(module), c.expected);
    const std::wstring opened = LastOpened();
    EXPECT_EQ(opened.substr(0, opened.find_last_of(L'/')), dir.wide(c.folder));
    FreeLibrary(module);
  }
  // The whole log is checked, not just its last entry, so a file that was opened and then passed
  // over would be noticed too.
  for (const auto& record : vx::win32::ModuleLoadLog())
    EXPECT_NE(record.opened, dir.wide("search/res.dll")) << "a same-named file further down was never opened";
}

TEST_F(ModulesTest, FullPathLoadsOnlyThatFile) {
  vx::test::WriteResourceModule(app / "res.dll", Marked("app"));
  vx::test::WriteResourceModule(search / "res.dll", Marked("search"));
  SetLastError(0);
  // The named file does not exist, though app and search both hold a res.dll; a full path must not
  // fall back to either.
  EXPECT_EQ(LoadLibraryW(dir.wide("work/res.dll").c_str()), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  EXPECT_EQ(LastOpened(), L"");

  const HMODULE module = LoadLibraryExW(dir.wide("search/res.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(String1(module), L"search");
  EXPECT_EQ(LastOpened(), dir.wide("search/res.dll"));
}

TEST_F(ModulesTest, SearchFlagsRestrictTheFoldersSearched) {
  // res.dll is kept out of the application folder, so a search limited to the system, application
  // or user folders cannot find it. The last case succeeds because its flags say how to load and
  // not where to look.
  vx::test::WriteResourceModule(app / "inapp.dll", Marked("app"));
  vx::test::WriteResourceModule(work / "res.dll", Marked("work"));
  vx::test::WriteResourceModule(search / "res.dll", Marked("search"));
  struct Case {
    const char* what;
    const wchar_t* name;
    DWORD flags;
    bool loads;
  };
  const Case cases[] = {
      {"system folder only", L"res.dll", LOAD_LIBRARY_SEARCH_SYSTEM32, false},
      {"application folder only", L"res.dll", LOAD_LIBRARY_SEARCH_APPLICATION_DIR, false},
      {"default folders", L"res.dll", LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS, false},
      {"user folders only", L"res.dll", LOAD_LIBRARY_SEARCH_USER_DIRS, false},
      {"application folder finds its own", L"inapp.dll", LOAD_LIBRARY_SEARCH_APPLICATION_DIR, true},
      {"default folders include the application's", L"inapp.dll", LOAD_LIBRARY_SEARCH_DEFAULT_DIRS, true},
      {"data-file flags do not restrict", L"res.dll", LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HMODULE module = LoadLibraryExW(c.name, nullptr, c.flags);
    EXPECT_EQ(module != nullptr, c.loads);
    if (!c.loads) {
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
      EXPECT_EQ(LastOpened(), L"");
    }
    // Without this a later case could get the module that is already loaded instead of making its
    // own search.
    if (module) FreeLibrary(module);
  }
}

TEST_F(ModulesTest, FilesWithoutTheSignatureAreRefused) {
  std::ofstream(app / "text.dll") << "not a resource file";
  vx::test::WriteResourceModule(app / "cut.dll", Marked("app"));
  // Taking off the last 3 bytes leaves a file that starts correctly but is incomplete, which must
  // be refused like plain text.
  std::filesystem::resize_file(app / "cut.dll", std::filesystem::file_size(app / "cut.dll") - 3);
  // This text.dll is valid and would load if the search went on after the bad one, so the expected
  // error proves that it stops.
  vx::test::WriteResourceModule(search / "text.dll", Marked("search"));
  for (const wchar_t* name : {L"text.dll", L"cut.dll"}) {
    SCOPED_TRACE(vx::WideToUtf8(name));
    SetLastError(0);
    EXPECT_EQ(LoadLibraryW(name), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_FORMAT)) << "the first file found decides";
  }
}

TEST_F(ModulesTest, LoadsAreCountedUntilTheLastFree) {
  vx::test::WriteResourceModule(app / "res.dll", Marked("app"));
  const HMODULE first = LoadLibraryW(L"res.dll");
  // Names match in any case, so this call returns the loaded module and raises its count to 2
  // instead of loading a second copy.
  const HMODULE second = LoadLibraryW(L"RES.DLL");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(vx::win32::ModuleLoadCount(first), 2);
  EXPECT_EQ(LastOpened(), L"") << "a loaded module is not opened again";
  EXPECT_EQ(GetModuleHandleW(L"Res"), first);
  EXPECT_TRUE(FreeLibrary(first));
  EXPECT_EQ(vx::win32::ModuleLoadCount(first), 1);
  // One load is still outstanding after the first free, so the module's strings must stay
  // readable.
  EXPECT_EQ(String1(first), L"app");
  EXPECT_TRUE(FreeLibrary(first));
  EXPECT_EQ(vx::win32::ModuleLoadCount(first), 0);
  EXPECT_EQ(GetModuleHandleW(L"res.dll"), nullptr);
  EXPECT_FALSE(FreeLibrary(first));
  wchar_t buffer[8];
  EXPECT_EQ(LoadStringW(first, 1, buffer, 8), 0) << "an unloaded module has no strings";
  const HMODULE again = LoadLibraryW(L"res.dll");
  // A new handle for the same file means that a stale one cannot reach the module loaded later.
  EXPECT_NE(again, first) << "handles are not reused";
}

TEST_F(ModulesTest, RegisteredModulesAreFoundByName) {
  // The literal is split because a hex escape takes every hex digit that follows, and the E of ELF
  // would become part of it.
  std::ofstream(work / "plotui.vrx") << "\x7f" "ELF code loaded by other means";
  // Registering gives a handle to a file that is not a resource module. It counts as one load, so
  // the LoadLibraryW call below brings the count to 2.
  const HMODULE plugin = vx::win32::RegisterLoadedModule(dir.wide("work/plotui.vrx"));
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(GetModuleHandleW(L"PlotUI.vrx"), plugin);
  EXPECT_EQ(GetModuleHandleW(dir.wide("work/plotui.vrx").c_str()), plugin);
  EXPECT_EQ(GetModuleHandleW(L"plotui"), nullptr) << "the default extension is .dll";
  EXPECT_EQ(LoadLibraryW(L"plotui.vrx"), plugin);
  EXPECT_EQ(vx::win32::ModuleLoadCount(plugin), 2);
  wchar_t path[MAX_PATH];
  EXPECT_EQ(GetModuleFileNameW(plugin, path, MAX_PATH), dir.wide("work/plotui.vrx").size());
  EXPECT_EQ(path, dir.wide("work/plotui.vrx"));
  // The trailing dot says that the name has no extension, which keeps ".dll" from being added;
  // plain "host" would be looked up as host.dll.
  EXPECT_EQ(GetModuleHandleW(nullptr), GetModuleHandleW(L"host."));
}

TEST_F(ModulesTest, GetModuleFileNameCutsToTheBuffer) {
  const std::wstring exe = dir.wide("app/host");
  const DWORD length = static_cast<DWORD>(exe.size());
  struct Case {
    DWORD size;
    DWORD result;
    std::wstring text;
    DWORD error;
  };
  // A cut name still ends in a terminator, so size 5 holds 4 characters and the result is the size
  // itself. The full name needs length + 1, which makes a size of exactly length one too small.
  const Case cases[] = {
      {length + 1, length, exe, 0},
      {length, length, exe.substr(0, length - 1), ERROR_INSUFFICIENT_BUFFER},
      {5, 5, exe.substr(0, 4), ERROR_INSUFFICIENT_BUFFER},
      {1, 1, L"", ERROR_INSUFFICIENT_BUFFER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    // The buffer is longer than the largest size passed, length + 1, so the element just past the
    // stated size can be inspected.
    std::wstring buffer(length + 8, L'#');
    SetLastError(0);
    EXPECT_EQ(GetModuleFileNameW(nullptr, buffer.data(), c.size), c.result);
    EXPECT_EQ(std::wstring(buffer.c_str()), c.text);
    EXPECT_EQ(buffer[c.size], L'#') << "nothing past the buffer";
    EXPECT_EQ(GetLastError(), c.error);
  }
  wchar_t buffer[8];
  // This value was never handed out as a module handle, so the call returns 0 and does not fall
  // back to the executable's name.
  EXPECT_EQ(GetModuleFileNameW(reinterpret_cast<HMODULE>(0x1234), buffer, 8), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST_F(ModulesTest, LoadStringFollowsTheDocumentedContract) {
  // Strings are stored in blocks of 16, and id / 16 + 1 is the block number. Ids 0 and 1 are in
  // block 1, 17 and 18 in block 2, and 65535 in block 4096; id 33 would need block 3, which is not
  // there.
  vx::test::WriteResourceModule(app / "strings.dll",
                                "STRINGTABLE BEGIN\n"
                                "  0, \"zero\"\n"
                                "  1, \"Hello\"\n"
                                "  17, \"打印样式\"\n"
                                "  18, \"\"\n"
                                "  65535, \"last\"\n"
                                "END\n");
  const HMODULE module = LoadLibraryW(L"strings.dll");
  ASSERT_NE(module, nullptr);
  struct Case {
    UINT id;
    int size;
    int result;
    std::wstring text;
  };
  const Case cases[] = {
      {1, 16, 5, L"Hello"},
      {0, 16, 4, L"zero"},
      {17, 16, 4, L"打印样式"},
      {65535, 16, 4, L"last"},
      {1, 3, 2, L"He"},   // cut to size - 1, terminated
      {1, 1, 0, L""},
      {2, 16, 0, L""},    // missing in a present block
      {33, 16, 0, L""},   // missing block
      {18, 16, 0, L""},   // empty
      {65536, 16, 0, L""},    // ids are 16-bit: never id 0
      {0x10001, 16, 0, L""},  // nor id 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "id " << c.id << " size " << c.size);
    wchar_t buffer[20];
    std::fill(std::begin(buffer), std::end(buffer), L'#');
    EXPECT_EQ(LoadStringW(module, c.id, buffer, c.size), c.result);
    EXPECT_EQ(std::wstring(buffer), c.text);
    EXPECT_EQ(buffer[c.size], L'#');
  }
  const wchar_t* pointer = nullptr;
  // With size 0 the buffer argument is taken as the address of a pointer, which is set to the
  // string inside the module. That string has no terminator of its own, so the returned length of
  // 4 must be used to read it.
  EXPECT_EQ(LoadStringW(module, 17, reinterpret_cast<LPWSTR>(&pointer), 0), 4);
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(std::wstring(pointer, 4), L"打印样式");
  EXPECT_EQ(LoadStringW(module, 0x10001, reinterpret_cast<LPWSTR>(&pointer), 0), 0);
  wchar_t buffer[8];
  EXPECT_EQ(LoadStringW(nullptr, 1, buffer, 8), 0) << "the executable has no strings";
}

TEST_F(ModulesTest, ResourcesAreFoundByTypeNameAndLanguage) {
  vx::test::WriteResourceModule(app / "lang.dll",
                                "LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED\n"
                                "STRINGTABLE BEGIN 1 \"中文\" END\n"
                                "STRINGTABLE LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US BEGIN 1 \"English\" 2 \"Two\" END\n");
  const HMODULE module = LoadLibraryW(L"lang.dll");
  ASSERT_NE(module, nullptr);
  // A block is a run of strings, each preceded by its length. String 0 is empty and takes one
  // unit, so units[1] is the length of string 1 and its text starts at units + 2.
  const auto text = [&](HRSRC found) -> std::wstring {
    if (!found) return L"<none>";
    const auto* units = static_cast<const wchar_t*>(LockResource(LoadResource(module, found)));
    const DWORD bytes = SizeofResource(module, found);
    EXPECT_EQ(bytes % sizeof(wchar_t), 0u);
    // string 1 follows the length of string 0 (empty) in the block
    return std::wstring(units + 2, static_cast<size_t>(units[1]));
  };
  EXPECT_EQ(text(FindResourceExW(module, RT_STRING, MAKEINTRESOURCEW(1), MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED))), L"中文");
  // "#1" is the text form of the number 1 and must find the same block as MAKEINTRESOURCEW(1).
  EXPECT_EQ(text(FindResourceExW(module, RT_STRING, L"#1", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US))), L"English");
  EXPECT_EQ(FindResourceExW(module, RT_STRING, MAKEINTRESOURCEW(1), MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN)), nullptr);
  // The error tells how far the lookup got: the type and name exist here but not in German. Block
  // 9 fails at the name, and RT_DIALOG already at the type.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_LANG_NOT_FOUND));
  EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(1), RT_STRING), nullptr) << "any language";
  EXPECT_EQ(FindResourceW(module, MAKEINTRESOURCEW(9), RT_STRING), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  EXPECT_EQ(FindResourceW(module, MAKEINTRESOURCEW(1), RT_DIALOG), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
  const HRSRC english = FindResourceExW(module, RT_STRING, MAKEINTRESOURCEW(1), MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
  // 16 lengths plus "English" and "Two"
  EXPECT_EQ(SizeofResource(module, english), (16u + 7u + 3u) * sizeof(wchar_t));
}

}  // namespace
