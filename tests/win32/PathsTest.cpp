/*
 * Runs the Win32 path and file calls against POSIX paths and a real temporary folder. The text
 * tests feed tables of inputs to calls that return pointers into a string or edit a buffer in
 * place, and need no files. The disk tests share a fixture that owns the temporary folder and puts
 * the working directory back afterwards, because one of them changes it for the whole process.
 * Failures show in the return value and then in GetLastError, which has to be read before another
 * call replaces it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cwchar>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempDir.h"
#include "base/Utf.h"
#include "win32/error.h"
#include "win32/paths.h"

namespace {

TEST(PathText, FileNameAndExtension) {
  struct Case {
    const wchar_t* path;
    std::wstring name;
    std::wstring extension;
  };
  // Only a dot in the last component starts an extension, so "/a.dir/file" has none, and the last
  // dot wins in "x.tar.gz". A trailing separator stays with the name: "/a/dir/" gives "dir/".
  const Case cases[] = {
      {L"/a/b/c.txt", L"c.txt", L".txt"},
      {L"a\\b\\图纸.dwg", L"图纸.dwg", L".dwg"},
      {L"plain", L"plain", L""},
      {L"/a.dir/file", L"file", L""},
      {L"x.tar.gz", L"x.tar.gz", L".gz"},
      {L"/a/dir/", L"dir/", L""},
      {L"", L"", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.path));
    EXPECT_EQ(std::wstring(PathFindFileNameW(c.path)), c.name);
    EXPECT_EQ(std::wstring(PathFindExtensionW(c.path)), c.extension);
    // The result points into the input, so stepping over the extension lands on the terminator.
    // Without an extension it is the end of the path, not null.
    EXPECT_EQ(*(PathFindExtensionW(c.path) + c.extension.size()), L'\0');
  }
  EXPECT_EQ(PathFindFileNameW(nullptr), nullptr);
}

TEST(PathText, InPlaceEdits) {
  struct Case {
    const char* what;
    const wchar_t* input;
    std::wstring output;
    BOOL result;
    // Wraps calls of differing signatures in one shape; those that return nothing report TRUE, so
    // their result column proves nothing.
    std::function<BOOL(wchar_t*)> edit;
  };
  const auto removeSpec = [](wchar_t* p) { return PathRemoveFileSpecW(p); };
  const auto rename = [](wchar_t* p) { return PathRenameExtensionW(p, L".pc3"); };
  const auto removeExt = [](wchar_t* p) { PathRemoveExtensionW(p); return TRUE; };
  const auto strip = [](wchar_t* p) { PathStripPathW(p); return TRUE; };
  const auto add = [](wchar_t* p) { return PathAddBackslashW(p) ? TRUE : FALSE; };
  const auto removeSep = [](wchar_t* p) { PathRemoveBackslashW(p); return TRUE; };
  // The root keeps its separator: "/a" shortens to "/", and "/" itself stays. Removing the file
  // spec returns FALSE when nothing was removed, as for "/" and the empty text.
  const Case cases[] = {
      {"file spec", L"/a/b/c.txt", L"/a/b", TRUE, removeSpec},
      {"file spec, trailing separator", L"/a/b/", L"/a/b", TRUE, removeSpec},
      {"file spec at the root", L"/a", L"/", TRUE, removeSpec},
      {"file spec of the root", L"/", L"/", FALSE, removeSpec},
      {"file spec of a bare name", L"name", L"", TRUE, removeSpec},
      {"file spec, backslashes", L"a\\b", L"a", TRUE, removeSpec},
      {"file spec of nothing", L"", L"", FALSE, removeSpec},
      {"rename extension", L"/p/dwf.pc3x", L"/p/dwf.pc3", TRUE, rename},
      {"add extension", L"/p.d/dwf", L"/p.d/dwf.pc3", TRUE, rename},
      {"remove extension", L"/p/a.b.c", L"/p/a.b", TRUE, removeExt},
      {"strip path", L"/p/q\\r.txt", L"r.txt", TRUE, strip},
      {"add separator", L"/p", L"/p/", TRUE, add},
      {"add separator, present", L"/p\\", L"/p\\", TRUE, add},
      {"add separator to nothing", L"", L"", TRUE, add},
      {"remove separator", L"/p/", L"/p", TRUE, removeSep},
      {"remove separator, root", L"/", L"/", TRUE, removeSep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wchar_t buffer[MAX_PATH];
    wcscpy(buffer, c.input);
    EXPECT_EQ(c.edit(buffer), c.result);
    EXPECT_EQ(std::wstring(buffer), c.output);
  }
  EXPECT_FALSE(PathIsRelativeW(L"/abs"));
  EXPECT_FALSE(PathIsRelativeW(L"\\abs"));
  EXPECT_TRUE(PathIsRelativeW(L"rel/x"));
  EXPECT_TRUE(PathIsRelativeW(L""));
}

TEST(PathText, CombineAndAppend) {
  struct Case {
    const wchar_t* folder;
    const wchar_t* file;
    std::wstring combined;
    std::wstring appended;
  };
  // Both calls also tidy the result: backslashes turn into '/', and dot segments are resolved, so
  // "/a/./b/.." shrinks to "/a" before "c" makes it "/a/c".
  const Case cases[] = {
      {L"/a", L"b", L"/a/b", L"/a/b"},
      {L"/a/", L"b.txt", L"/a/b.txt", L"/a/b.txt"},
      {L"/a", L"/b", L"/b", L"/a/b"},  // absolute wins in a combine, not in an append
      {L"/a/b", L"../c", L"/a/c", L"/a/c"},
      {L"/a/./b/..", L"c", L"/a/c", L"/a/c"},
      {L"a\\b", L"c", L"a/b/c", L"a/b/c"},
      {L"/", L"x", L"/x", L"/x"},
      {L"", L"x", L"x", L"x"},
      {L"/a", L"", L"/a", L"/a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(std::wstring(c.folder) + L" + " + c.file));
    wchar_t buffer[MAX_PATH];
    EXPECT_EQ(PathCombineW(buffer, c.folder, c.file), buffer);
    EXPECT_EQ(std::wstring(buffer), c.combined);
    wcscpy(buffer, c.folder);
    EXPECT_TRUE(PathAppendW(buffer, c.file));
    EXPECT_EQ(std::wstring(buffer), c.appended);
  }
  wchar_t buffer[MAX_PATH];
  // "/ab", a separator and MAX_PATH - 3 letters make MAX_PATH + 1 characters, too many even before
  // the terminator.
  const std::wstring longName(MAX_PATH - 3, L'x');
  wcscpy(buffer, L"/ab");
  EXPECT_FALSE(PathAppendW(buffer, longName.c_str())) << "no path longer than MAX_PATH";
  EXPECT_EQ(PathCombineW(buffer, L"/ab", longName.c_str()), nullptr);
  EXPECT_EQ(PathCombineW(buffer, nullptr, nullptr), nullptr);
  // the destination may be one of the inputs
  wcscpy(buffer, L"/dir");
  // The folder must be read before the buffer is overwritten, or "/dir" would be lost.
  EXPECT_EQ(std::wstring(PathCombineW(buffer, buffer, L"f")), L"/dir/f");
}

class FileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char buffer[4096];
    ASSERT_TRUE(::getcwd(buffer, sizeof buffer));
    previous = buffer;
  }
  // Runs before the members are destroyed, so the process has left the temporary folder by the
  // time dir goes away.
  void TearDown() override { EXPECT_EQ(::chdir(previous.c_str()), 0); }

  // The stream is a temporary that closes at the end of the statement, so the content is written
  // out before the caller looks at the file. An existing file is replaced.
  void Touch(const std::string& name, const std::string& content = "x") {
    std::ofstream(dir.path() / name, std::ios::binary) << content;
  }

  vx::test::TempDir dir;
  std::string previous;
};

TEST_F(FileSystemTest, AttributesAndExistence) {
  Touch("图纸.dwg");
  Touch("locked.ini");
  ::chmod((dir.path() / "locked.ini").c_str(), 0444);
  dir.folder("sub");
  struct Case {
    std::string name;
    DWORD attributes;
    DWORD error;
  };
  // A missing file in an existing folder and a missing folder give different errors; the last two
  // rows keep them apart.
  const Case cases[] = {
      {"图纸.dwg", FILE_ATTRIBUTE_NORMAL, 0},
      {"locked.ini", FILE_ATTRIBUTE_READONLY, 0},
      {"sub", FILE_ATTRIBUTE_DIRECTORY, 0},
      {"missing.dwg", INVALID_FILE_ATTRIBUTES, ERROR_FILE_NOT_FOUND},
      {"nowhere/missing.dwg", INVALID_FILE_ATTRIBUTES, ERROR_PATH_NOT_FOUND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::wstring path = dir.wide(c.name);
    // Success leaves the last error alone, so it has to start at 0 for the expected 0 not to be
    // upset by an earlier row.
    SetLastError(0);
    EXPECT_EQ(GetFileAttributesW(path.c_str()), c.attributes);
    EXPECT_EQ(GetLastError(), c.error);
    EXPECT_EQ(PathFileExistsW(path.c_str()), c.attributes != INVALID_FILE_ATTRIBUTES);
    // The answer for a folder is the attribute bit itself, not 1, so comparing the result with
    // TRUE would fail.
    EXPECT_EQ(PathIsDirectoryW(path.c_str()), c.attributes == FILE_ATTRIBUTE_DIRECTORY ? FILE_ATTRIBUTE_DIRECTORY : 0u);
    // backslashes separate too
    for (wchar_t& ch : path)
      if (ch == L'/') ch = L'\\';
    EXPECT_EQ(GetFileAttributesW(path.c_str()), c.attributes);
  }
}

TEST_F(FileSystemTest, CreateCopyMoveDelete) {
  const std::wstring folder = dir.wide("新建");
  EXPECT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "新建")) << "UTF-8 on disk";
  EXPECT_FALSE(CreateDirectoryW(folder.c_str(), nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  // Only the last component is created; "a" does not exist, so the call fails instead of making
  // both.
  EXPECT_FALSE(CreateDirectoryW(dir.wide("a/b").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

  Touch("one.txt", "one");
  Touch("two.txt", "two");
  const std::wstring one = dir.wide("one.txt"), two = dir.wide("two.txt"), copy = dir.wide("新建/copy.txt");
  // The last argument means "fail if the target exists". With FALSE below, the copy is
  // overwritten, which the content "two" confirms.
  EXPECT_FALSE(CopyFileW(one.c_str(), two.c_str(), TRUE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
  EXPECT_TRUE(CopyFileW(one.c_str(), copy.c_str(), TRUE));
  EXPECT_TRUE(CopyFileW(two.c_str(), copy.c_str(), FALSE));
  std::ifstream in(dir.path() / "新建/copy.txt");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "two");
  EXPECT_FALSE(CopyFileW(dir.wide("none").c_str(), copy.c_str(), FALSE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

  // An existing target gives ERROR_ALREADY_EXISTS here, but ERROR_FILE_EXISTS from the copy above.
  EXPECT_FALSE(MoveFileExW(one.c_str(), two.c_str(), 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_TRUE(MoveFileExW(one.c_str(), two.c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_FALSE(PathFileExistsW(one.c_str()));

  EXPECT_FALSE(RemoveDirectoryW(folder.c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIR_NOT_EMPTY));
  ::chmod((dir.path() / "新建/copy.txt").c_str(), 0444);
  // POSIX decides removal by the folder's permissions, not the file's mode, so this refusal needs
  // a check of the file itself.
  EXPECT_FALSE(DeleteFileW(copy.c_str())) << "read-only files are not deleted";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  ::chmod((dir.path() / "新建/copy.txt").c_str(), 0644);
  EXPECT_TRUE(DeleteFileW(copy.c_str()));
  EXPECT_FALSE(DeleteFileW(folder.c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_TRUE(RemoveDirectoryW(folder.c_str()));
}

TEST_F(FileSystemTest, CurrentFolderAndFullPaths) {
  ASSERT_TRUE(SetCurrentDirectoryW(dir.wide().c_str()));
  // Taken from the system after the change, since the working directory comes back with symbolic
  // links resolved and may differ from the text passed in.
  const std::wstring here = vx::Utf8ToWide(std::filesystem::current_path().string());
  const DWORD length = static_cast<DWORD>(here.size());
  wchar_t buffer[1024];
  // A size that is too small returns the room needed with the terminator, while success returns
  // the length without it. A buffer of exactly length characters is therefore one short.
  EXPECT_EQ(GetCurrentDirectoryW(0, nullptr), length + 1);
  EXPECT_EQ(GetCurrentDirectoryW(length, buffer), length + 1) << "too small: the size needed";
  EXPECT_EQ(GetCurrentDirectoryW(1024, buffer), length);
  EXPECT_EQ(std::wstring(buffer), here);
  EXPECT_FALSE(SetCurrentDirectoryW(dir.wide("missing").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

  struct Case {
    const wchar_t* path;
    std::wstring full;
    std::wstring filePart;
  };
  // None of these files exist: the result is worked out from text and the current folder alone. A
  // trailing separator survives and leaves no file part.
  const Case cases[] = {
      {L"plot.ini", here + L"/plot.ini", L"plot.ini"},
      {L"sub\\..\\x\\.\\y.txt", here + L"/x/y.txt", L"y.txt"},
      {L"/abs/./p/../q", L"/abs/q", L"q"},
      {L"folder/", here + L"/folder/", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.path));
    LPWSTR filePart = nullptr;
    EXPECT_EQ(GetFullPathNameW(c.path, 1024, buffer, &filePart), c.full.size());
    EXPECT_EQ(std::wstring(buffer), c.full);
    EXPECT_EQ(filePart ? std::wstring(filePart) : L"", c.filePart);
  }
  // "/plot.ini" adds 9 characters to the current folder and the terminator one more.
  EXPECT_EQ(GetFullPathNameW(L"plot.ini", 4, buffer, nullptr), length + 10u);

  const DWORD n = GetTempPathW(1024, buffer);
  ASSERT_GT(n, 0u);
  // The returned length leaves out the terminator, so n - 1 is the last character; callers can
  // append a name directly.
  EXPECT_EQ(buffer[n - 1], L'/');
}

TEST(SystemPath, ConvertsSeparatorsAndText) {
  EXPECT_EQ(vx::win32::ToSystemPath(L"a\\图纸/b.dwg"), "a/\xE5\x9B\xBE\xE7\xBA\xB8/b.dwg");
  EXPECT_EQ(vx::win32::ToSystemPath(static_cast<const wchar_t*>(nullptr)), "");
  EXPECT_EQ(vx::win32::FromSystemPath("/tmp/\xE5\x9B\xBE"), L"/tmp/图");
}

}  // namespace
