/*
 * Checks that GetPlotConfigList appends the plot engine's configurations to a list and that
 * FreePlotConfigList empties it. The fixture points the engine's configuration manager at a
 * temporary folder, where AddConfig writes small files. The manager sees them only after a
 * refresh, made directly or asked for by the second argument.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ModuleFixture.h"
#include "base/Utf.h"
#include "frame/PlotConfigList.h"
#include "vplt/PlotConfigManager.h"

namespace {

using vx::test::ModuleTest;

class PlotConfigListTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    folder = temp.folder("plotters");
    OdArray<OdString> folders;
    folders.append(OdString(vx::Utf8ToWide(folder.string())));
    vxplPlotConfigManagerPtr()->setConfigFolders(folders);
  }
  void TearDown() override {
    // The manager is shared by the whole process, so its folders are reset before the temporary
    // one goes away.
    vxplPlotConfigManagerPtr()->reset();
    ModuleTest::TearDown();
  }
  void AddConfig(const std::string& name) {
    std::ofstream(folder / (name + ".pc3")) << "MIVO-PC3 1\nname = " << name << "\ndriver = PDF 1.0\n";
  }
  std::filesystem::path folder;
};

TEST_F(PlotConfigListTest, EntriesAreAppendedInTheEnginesOrder) {
  AddConfig("Beta");
  AddConfig("alpha");
  vxplPlotConfigManagerPtr()->refresh();
  OdArray<PlotConfigEntry*> list;
  // Allocated with new because FreePlotConfigList disposes of this entry along with the appended
  // ones.
  list.append(new PlotConfigEntry{L"None", L"", 0});
  GetPlotConfigList(list, false);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->deviceName, OdString(L"None"));
  // The order ignores case: by character code "Beta" would come before "alpha".
  EXPECT_EQ(list[1]->deviceName, OdString(L"alpha.pc3"));
  EXPECT_EQ(list[2]->deviceName, OdString(L"Beta.pc3"));
  EXPECT_EQ(std::wstring(list[2]->fullPath.c_str()), vx::Utf8ToWide((folder / "Beta.pc3").string()));
  EXPECT_EQ(list[2]->deviceType, kVxPlDevicePc3);
  FreePlotConfigList(list);
  EXPECT_TRUE(list.isEmpty());
}

TEST_F(PlotConfigListTest, TheFoldersAreReadAgainOnlyWhenAsked) {
  AddConfig("First");
  vxplPlotConfigManagerPtr()->refresh();
  // Written after the refresh, so the list read with false still has one entry and the one read
  // with true has two.
  AddConfig("Second");
  OdArray<PlotConfigEntry*> stale;
  GetPlotConfigList(stale, false);
  EXPECT_EQ(stale.size(), 1u);
  OdArray<PlotConfigEntry*> fresh;
  GetPlotConfigList(fresh, true);
  EXPECT_EQ(fresh.size(), 2u);
  FreePlotConfigList(stale);
  FreePlotConfigList(fresh);
}

}  // namespace
