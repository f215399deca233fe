// The checked edits' own rules: how a number shows, and where a path that is
// not a full one goes.
#include <gtest/gtest.h>

#include <filesystem>

#include "StampModuleFixture.h"
#include "base/Utf.h"
#include "host/folders.h"
#include "stamp/StampEdits.h"

namespace {

namespace fs = std::filesystem;

TEST(StampNumberText, CutToFourDecimalsWithoutLosingWhatWasTyped) {
  const struct {
    double value;
    const wchar_t* shown;
  } cases[] = {
      {2.71828, L"2.7182"},     {-0.12345, L"-0.1234"}, {2.3, L"2.3000"},      {25.4, L"25.4000"},
      {1.15, L"1.1500"},        {0.00011, L"0.0001"},   {-2.3, L"-2.3000"},    {0.1, L"0.1000"},
      {123456789.3, L"123456789.3000"}, {3e9, L"3000000000.0000"},  // wider than a 32-bit integer part
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(std::wstring(VxPlotNumEdit::FormatValue(c.value).GetString()), c.shown);
  }
}

class StampPathTest : public vx::test::StampModuleTest {
 protected:
  void SetUp() override {
    StampModuleTest::SetUp();
    before = fs::current_path();
    fs::create_directories(file("work"));
    fs::current_path(file("work"));
  }
  void TearDown() override {
    fs::current_path(before);
    StampModuleTest::TearDown();
  }
  static std::wstring Resolved(const wchar_t* text) {
    return VxPlotPathEdit::ResolvePath(CString(text)).GetString();
  }
  fs::path before;
};

TEST_F(StampPathTest, PathsAreStoredInFull) {
  const std::wstring work = vx::Utf8ToWide(file("work").string()) + L"/";
  EXPECT_EQ(Resolved(L"plot.log"), work + L"plot.log");
  EXPECT_EQ(Resolved(L"logs/plot.log"), work + L"logs/plot.log");
  EXPECT_EQ(Resolved(L"/elsewhere/plot.log"), L"/elsewhere/plot.log");
  EXPECT_FALSE(fs::exists(file("work") / "testplot.log"));  // the probe leaves nothing
}

TEST_F(StampPathTest, ABareNameGoesToTheApplicationDataFolderWhenTheCurrentOneTakesNoFile) {
  fs::create_directory(file("work") / "testplot.log");  // the probe file can be neither opened nor made
  std::wstring appData = vx::host::AppDataFolder();
  if (appData.back() != L'/') appData += L'/';
  EXPECT_EQ(Resolved(L"plot.log"), appData + L"plot.log");
}

}  // namespace
