// The configuration list over the configuration folders.
#include <gmock/gmock.h>

#include "VpltFixture.h"
#include "base/Utf.h"
#include "vplt/PC3File.h"
#include "vplt/PlotConfigManager.h"
#include "vplt/PlotUtility.h"

namespace {

using vx::test::writeText;

// The name inside the file, D, differs from every file name used below, so a test can tell a value
// read from the configuration from one taken from its path.
const char* kDevice = "MIVO-PC3 1\nname = D\ndriver = PDF 1.0\n";

class PlotConfigManagerTest : public vx::test::VpltTest {
 protected:
  // Asks the manager for the list on each call, so a refresh between two calls shows in the
  // result.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    const auto& list = manager->getDeviceList();
    for (unsigned i = 0; i < list.size(); ++i) out.push_back(vx::WideToUtf8(list[i].deviceName.c_str()));
    return out;
  }
  VxPlPlotConfigManager* manager = vxplPlotConfigManagerPtr();
};

TEST_F(PlotConfigManagerTest, ListsThePc3FilesOfEveryFolderSortedAndOnce) {
  auto first = temp.folder("first"), second = temp.folder("second");
  writeText(first / "b plotter.pc3", kDevice);
  writeText(first / "A.pc3", kDevice);
  writeText(first / "Upper.PC3", kDevice);
  writeText(first / "notes.txt", "not a configuration");
  // A directory whose name ends in .pc3 has to be left out: the extension alone does not make a
  // configuration.
  std::filesystem::create_directory(first / "folder.pc3");
  writeText(second / "a.pc3", kDevice);  // the first folder's A.pc3 wins
  writeText(second / "c.pc3", kDevice);

  OdArray<OdString> folders;
  folders.append(OdString(vx::Utf8ToWide(first.string()).c_str()));
  folders.append(OdString(vx::Utf8ToWide(second.string()).c_str()));
  // A folder that does not exist adds no entries and does not stop the others from being listed.
  folders.append(OdString(vx::Utf8ToWide((temp.path() / "absent").string()).c_str()));
  manager->setConfigFolders(folders);
  // The order ignores case: sorting by character code would put "Upper.PC3" ahead of "b
  // plotter.pc3". Each name keeps its spelling on disk.
  EXPECT_THAT(names(), ::testing::ElementsAre("A.pc3", "b plotter.pc3", "c.pc3", "Upper.PC3"));
  const auto& list = manager->getDeviceList();
  EXPECT_EQ(list[0].fullPath, OdString(vx::Utf8ToWide((first / "A.pc3").string()).c_str()));
  EXPECT_EQ(list[0].deviceType, kVxPlDevicePc3);

  // Found without regard to case, with or without ".pc3".
  ASSERT_NE(manager->findDevice(L"B PLOTTER"), nullptr);
  EXPECT_EQ(manager->findDevice(L"B PLOTTER")->deviceName, OdString(L"b plotter.pc3"));
  EXPECT_EQ(manager->findDevice(L"missing.pc3"), nullptr);

  // The list is read again only on refresh.
  writeText(second / "d.pc3", kDevice);
  // With the first folder's A.pc3 gone, the second folder's a.pc3 is no longer hidden. After the
  // refresh the list therefore has five entries: four, less A.pc3, plus a.pc3 and d.pc3.
  std::filesystem::remove(first / "A.pc3");
  EXPECT_EQ(names().size(), 4u);
  manager->refresh();
  EXPECT_THAT(names(), ::testing::ElementsAre("a.pc3", "b plotter.pc3", "c.pc3", "d.pc3", "Upper.PC3"));
}

TEST_F(PlotConfigManagerTest, CurrentConfigurationOfAPublishRun) {
  auto folder = temp.folder("cfg");
  writeText(folder / "Good.pc3", kDevice);
  // There is no driver line, which is enough to keep this configuration from becoming the current
  // one.
  writeText(folder / "Broken.pc3", "MIVO-PC3 1\nname = B\n");
  OdArray<OdString> folders;
  folders.append(OdString(vx::Utf8ToWide(folder.string()).c_str()));
  manager->setConfigFolders(folders);

  ASSERT_TRUE(manager->setCurrentConfig(L"Good.pc3"));
  EXPECT_EQ(manager->currentConfig()->get_plot_name(), OdString(L"D"));
  // A "$:" name needs no file in the folders, and the string itself serves as the plot name.
  ASSERT_TRUE(manager->setCurrentConfig(L"$:Mivo Raster PNG.1.0"));
  EXPECT_EQ(manager->currentConfig()->get_plot_name(), OdString(L"$:Mivo Raster PNG.1.0"));
  EXPECT_FALSE(manager->setCurrentConfig(L"Broken.pc3"));
  // A failed switch clears the current configuration; the PNG one set before it does not stay in
  // force.
  EXPECT_EQ(manager->currentConfig(), nullptr);
  EXPECT_FALSE(manager->setCurrentConfig(L"Nowhere.pc3"));

  bool systemPrinter = true;
  // The flag starts as true, so finding it false afterwards proves that the call wrote it.
  EXPECT_TRUE(PlotUtility::isValidPC3File(manager->findDevice(L"Good")->fullPath, true, &systemPrinter));
  EXPECT_FALSE(systemPrinter);
  // The result of findDevice is dereferenced here, so the broken file must still be listed:
  // listing does not depend on the content being usable.
  EXPECT_FALSE(PlotUtility::isValidPC3File(manager->findDevice(L"Broken")->fullPath, true, &systemPrinter));
  EXPECT_FALSE(PlotUtility::isValidPC3File(L"Office Printer", false, nullptr));

  manager->reset();
  EXPECT_EQ(manager->getDeviceList().size(), 0u);
  EXPECT_EQ(manager->configFolders().size(), 0u);
}

TEST(PlotUtilityNames, RefusesTheCharactersNamesCannotHold) {
  EXPECT_TRUE(PlotUtility::isValidName(L"Setup 1 (A3) 中文"));
  EXPECT_FALSE(PlotUtility::isValidName(L""));
  for (const wchar_t* bad : {L"a<b", L"a>b", L"a/b", L"a\\b", L"a\"b", L"a\u201Db", L"a;b", L"a:b", L"a?b",
                             L"a*b", L"a|b", L"a,b", L"a=b", L"a`b"}) {
    SCOPED_TRACE(vx::WideToUtf8(bad));
    EXPECT_FALSE(PlotUtility::isValidName(bad));
  }
}

}  // namespace
