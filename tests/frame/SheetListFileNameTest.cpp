#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FrameFixture.h"
#include "base/Utf.h"
#include "frame/SheetListFileName.h"

namespace {

using vx::test::FrameTest;

// Runs each case from a current folder of its own, and goes back after.
class SheetListFileNameTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    before = std::filesystem::current_path();
    current = temp.folder("current");
    temp.folder("current/sub");
    std::filesystem::current_path(current);
  }
  void TearDown() override {
    std::filesystem::current_path(before);
    FrameTest::TearDown();
  }
  std::wstring Below(const std::string& relative) const { return vx::Utf8ToWide((current / relative).string()); }

  std::filesystem::path before;
  std::filesystem::path current;
};

TEST_F(SheetListFileNameTest, NamesAreCheckedAndResolvedBelowTheCurrentFolder) {
  struct Case {
    const char* name;
    std::wstring input;
    int result;
    std::wstring path;     // for valid names
    std::wstring message;  // for the others
  };
  const std::wstring absolute = Below("sub/abs.dsd");
  const std::wstring longName(240, L'n');
  const Case cases[] = {
      {"empty", L"", kSheetListNameEmpty, L"", L"文件名不能为空！"},
      {"tilde", L"~a.dsd", kSheetListNameTilde, L"", L"\n\"~a.dsd\":  无效文件名。"},
      {"blanks only", L"   ", kSheetListNameInvalid, L"", L"\n\"   \":  无效文件名。"},
      {"too long", std::wstring(260, L'x'), kSheetListNameInvalid, L"",
       L"\n\"" + std::wstring(260, L'x') + L"\":  无效文件名。"},
      {"question mark", L"a?b", kSheetListNameInvalid, L"", L"\n\"a?b\":  无效文件名。"},
      {"star", L"a*b", kSheetListNameInvalid, L"", L"\n\"a*b\":  无效文件名。"},
      {"bar", L"a|b", kSheetListNameInvalid, L"", L"\n\"a|b\":  无效文件名。"},
      {"angle", L"a<b>", kSheetListNameInvalid, L"", L"\n\"a<b>\":  无效文件名。"},
      {"quote", L"a\"b", kSheetListNameInvalid, L"", L"\n\"a\"b\":  无效文件名。"},
      {"a drive", L"c:sheets.dsd", kSheetListNameInvalid, L"", L"\n\"c:sheets.dsd\":  无效文件名。"},
      {"two colons", L"c:a:b", kSheetListNameInvalid, L"", L"\n\"c:a:b\":  无效文件名。"},
      {"trailing backslash", L"sub\\", kSheetListNameInvalid, L"", L"\n\"sub\\.dsd\":  无效文件名。"},
      {"trailing slash", L"sub/", kSheetListNameInvalid, L"", L"\n\"sub/.dsd\":  无效文件名。"},
      {"bare name", L"x.dsd", kSheetListNameValid, Below("x.dsd"), L""},
      {"bare name with blanks", L"  x  ", kSheetListNameValid, Below("x"), L""},
      {"relative folder", L"sub/x.dsd", kSheetListNameValid, Below("sub/x.dsd"), L""},
      {"relative folder, backslash", L"sub\\x.dsd", kSheetListNameValid, Below("sub\\x.dsd"), L""},
      {"missing folder", L"none/x.dsd", kSheetListNameFolderMissing, L"",
       L"\n路径不存在: none/ \n请给出正确路径。"},
      {"absolute", absolute, kSheetListNameValid, absolute, L""},
      {"absolute, missing folder", Below("gone/x.dsd"), kSheetListNameFolderMissing, L"",
       L"\n路径不存在: " + Below("gone/") + L" \n请给出正确路径。"},
      {"resolved path too long", longName, kSheetListNameInvalid, L"", L"\n\"" + longName + L"\":  无效文件名。"},
  };
  const OdArray<OdString> noneForbidden;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OdString path(L"before"), message;
    const int result = ValidateSheetListFileName(c.input.c_str(), path, message, noneForbidden);
    EXPECT_EQ(result, c.result);
    if (c.result == kSheetListNameValid) {
      EXPECT_EQ(std::wstring(path.c_str()), c.path);
    } else {
      EXPECT_EQ(std::wstring(message.c_str()), c.message);
    }
  }
  OdString path, message;
  EXPECT_EQ(ValidateSheetListFileName(nullptr, path, message, noneForbidden), kSheetListNameEmpty);
}

TEST_F(SheetListFileNameTest, ForbiddenNamesCountOnlyWithoutABaseName) {
  OdArray<OdString> forbidden;
  forbidden.append(L".DSD");
  forbidden.append(L"a.dsd");
  OdString path, message;
  EXPECT_EQ(ValidateSheetListFileName(L".dsd", path, message, forbidden), kSheetListNameInvalid);
  EXPECT_EQ(std::wstring(message.c_str()), L"\n\".dsd\":  无效文件名。");
  EXPECT_EQ(ValidateSheetListFileName(L"sub/.Dsd", path, message, forbidden), kSheetListNameInvalid);
  EXPECT_EQ(ValidateSheetListFileName(L"a.dsd", path, message, forbidden), kSheetListNameValid);
  EXPECT_EQ(std::wstring(path.c_str()), Below("a.dsd"));
}

}  // namespace
