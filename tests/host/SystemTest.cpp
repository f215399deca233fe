/*
 * Exercises the services reached through CQnSystem, along with the environment, folder and file
 * search functions of the host. Settings written by one route are read back by another, which
 * shows that profile settings and environment variables share one store in the registry. Several
 * tests switch a service off or clear the profiles partway, so the checks that need them come
 * first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "OdStringPrint.h"
#include "PlatformFixture.h"
#include "host/folders.h"
#include "host/profiles.h"
#include "host/system.h"
#include "win32/paths.h"
#include "win32/registry.h"

namespace {

class SystemTest : public vx::test::PlatformFixture {};

TEST_F(SystemTest, ServiceRegistryKeepsPlainPointersByName) {
  CQnServiceRegistry* registry = CQnSystem::instance()->serviceRegistry();
  // The registry takes bare addresses and does not own them, so stack variables will do as long as
  // the entry is removed before they go out of scope.
  int server = 0, other = 0;
  EXPECT_TRUE(registry->addObject(L"CQnPlotSvr", &server));
  EXPECT_FALSE(registry->addObject(L"CQnPlotSvr", &other));  // the name is taken
  EXPECT_FALSE(registry->addObject(L"Null", nullptr));
  EXPECT_EQ(registry->getObject(L"CQnPlotSvr"), &server);
  // Removing hands the pointer back to the caller. A second removal finds nothing and gives null.
  EXPECT_EQ(registry->removeObject(L"CQnPlotSvr"), &server);
  EXPECT_EQ(registry->getObject(L"CQnPlotSvr"), nullptr);
  EXPECT_EQ(registry->removeObject(L"CQnPlotSvr"), nullptr);
}

TEST_F(SystemTest, HostFunctionsAreTypedByKey) {
  CQnUserSettings* settings = CQnSystem::instance()->userSettings();
  EXPECT_FALSE(settings->hasKey(CQnUserSettings::kReconciledLayer));
  // The function stored below captures this vector by reference, so it must not be called once the
  // test has ended. ResetSystem takes the key out before then.
  std::vector<std::pair<int, int>> checks;
  settings->setFunction<bool(int, int)>(CQnUserSettings::kReconciledLayer, [&](int a, int b) {
    checks.push_back({a, b});
    return true;
  });
  auto check = settings->getFunction<bool(int, int)>(CQnUserSettings::kReconciledLayer);
  ASSERT_TRUE(check);
  EXPECT_TRUE(check(0, 1));
  EXPECT_EQ(checks, (std::vector<std::pair<int, int>>{{0, 1}}));
  // Asked with another signature the key gives nothing.
  EXPECT_FALSE(settings->getFunction<void(const wchar_t*)>(CQnUserSettings::kReconciledLayer));
  // A key that was never set also gives an empty function, just like a wrong signature.
  EXPECT_FALSE(settings->getFunction<void(const wchar_t*)>(CQnUserSettings::kLayerDialog));
  vx::host::ResetSystem();
  // The settings pointer fetched before the reset is still usable; only its contents are gone.
  EXPECT_FALSE(settings->hasKey(CQnUserSettings::kReconciledLayer));
}

TEST_F(SystemTest, IdleQueueRunsWhatWasPostedInOrder) {
  CQnIdleQueue* idle = CQnSystem::instance()->idleQueue();
  ASSERT_NE(idle, nullptr);
  std::vector<int> ran;
  // The first task posts another while the queue is running. That one is left for later, so the
  // first run counts 2 and the second counts 1, and a task that keeps posting itself cannot hold
  // up a run for ever.
  idle->post([&] {
    ran.push_back(1);
    idle->post([&] { ran.push_back(3); });  // waits for the next run
  });
  // The item is static so that the lambda can use it without a capture. Only a lambda without
  // captures converts to the plain function pointer wanted here, and the vector travels through
  // the data argument.
  static int item = 2;
  idle->postCallback([](void* data) { (*static_cast<std::vector<int>*>(data)).push_back(item); }, &ran);
  EXPECT_EQ(idle->runPending(), 2);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_EQ(idle->runPending(), 1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));

  vx::host::SetSystemServicesPresent(false);
  EXPECT_EQ(CQnSystem::instance()->idleQueue(), nullptr);
  EXPECT_EQ(CQnSystem::instance()->systemServices(), nullptr);
}

TEST_F(SystemTest, ProfileSettingsAndEnvironmentShareTheGeneralKey) {
  CQnProfileSettings* profile = CQnSystem::instance()->profileSettings();
  // The key has not been written yet, so the caller's default comes back.
  EXPECT_EQ(profile->getString(L"General", L"PlotToFilePath", L"none"), OdString(L"none"));
  EXPECT_TRUE(profile->setString(L"General", L"PlotToFilePath", L"/plots"));
  EXPECT_EQ(profile->getString(L"General", L"PlotToFilePath"), OdString(L"/plots"));
  EXPECT_EQ(profile->getInt(L"General", L"HideBallon", 7), 7);
  EXPECT_TRUE(profile->setInt(L"General", L"HideBallon", 1));
  EXPECT_EQ(profile->getInt(L"General", L"HideBallon"), 1);

  wchar_t value[64];
  EXPECT_EQ(vxedGetEnv(L"PSSFilename", value), VXRT_ERROR);
  EXPECT_EQ(vxedSetEnv(L"PSSFilename", L"/support/Inches.pss"), VXRT_NORM);
  EXPECT_EQ(vxedGetEnv(L"PSSFilename", value), VXRT_NORM);
  EXPECT_EQ(std::wstring(value), L"/support/Inches.pss");
  // This value was written through the profile's setString under General, not through vxedSetEnv.
  EXPECT_EQ(vxedGetEnv(L"PlotToFilePath", value), VXRT_NORM);
  EXPECT_EQ(std::wstring(value), L"/plots");
  // The 19 characters of the path do not fit, and the call reports an error instead of success
  // with a shortened value.
  wchar_t small[4];
  EXPECT_EQ(vxedGetEnv(L"PSSFilename", small), VXRT_ERROR);

  // The values sit under the current profile's key.
  const std::wstring key = std::wstring(vx::host::kProfilesKey) + L"\\" + vx::host::kDefaultProfileName + L"\\General";
  EXPECT_EQ(vx::host::CurrentProfileKey() + L"\\General", key);
  HKEY general = nullptr;
  // Opening the key directly proves that the values went into the registry under that path, not
  // just into memory.
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &general), ERROR_SUCCESS);
  RegCloseKey(general);

  // Without a profile nothing is kept.
  vx::host::SetProfiles({});
  EXPECT_EQ(vxedSetEnv(L"PSSFilename", L"x"), VXRT_ERROR);
  EXPECT_EQ(vxedGetEnv(L"PSSFilename", value), VXRT_ERROR);
  EXPECT_FALSE(profile->setInt(L"General", L"HideBallon", 0));
}

TEST_F(SystemTest, ProductAndFonts) {
  EXPECT_EQ(CQnSystem::instance()->productInfo()->productName(), OdString(L"Mivo"));
  CQnFontList* fonts = CQnSystem::instance()->systemServices()->fontList();
  ASSERT_GT(fonts->count(), 0);
  // Valid indexes run from 0 to count() - 1; an index just outside either end gives null.
  EXPECT_EQ(fonts->getAt(fonts->count()), nullptr);
  EXPECT_EQ(fonts->getAt(-1), nullptr);
  bool trueType = false, shape = false;
  // The conditional picks which of the two flags to set, so one pass finds out whether both kinds
  // of font occur.
  for (int i = 0; i < fonts->count(); ++i) (fonts->getAt(i)->isTrueType() ? trueType : shape) = true;
  EXPECT_TRUE(trueType);
  EXPECT_TRUE(shape);
}

TEST_F(SystemTest, FoldersSitBelowTheConfigurationRoot) {
  wchar_t folder[260];
  ASSERT_TRUE(vxutGetAppDataDir(folder));
  EXPECT_EQ(std::wstring(folder), temp().wide("config/AppData/"));
  ASSERT_TRUE(vxutGetUserDocumentDir(folder));
  EXPECT_EQ(std::wstring(folder), temp().wide("config/Documents/"));
  wchar_t tiny[8];
  // Eight characters cannot hold the path, so the call returns false.
  EXPECT_FALSE(vxutGetAppDataDir(tiny, false, 8));
  // The plotter folder got the sample configurations.
  std::wstring pdf = vx::host::PlotterConfigFolder() + L"/DWG To PDF.pc3";
  EXPECT_TRUE(PathFileExistsW(pdf.c_str()));
}

TEST_F(SystemTest, FindFileSearchesTheSupportFolders) {
  // The stream that writes the file lives only inside its own braces, so the file is closed before
  // the search starts.
  const std::filesystem::path support = temp().folder("support");
  { std::ofstream(support / "Inches.pss") << "x"; }
  wchar_t found[260];
  // The file exists, but its folder is not on the support list yet, so the bare name is not found.
  EXPECT_EQ(vxedFindFile(L"Inches.pss", found), VXRT_ERROR);
  vx::host::SetSupportFolders({temp().wide("support")});
  EXPECT_EQ(vxedFindFile(L"Inches.pss", found), VXRT_NORM);
  EXPECT_EQ(std::wstring(found), temp().wide("support/Inches.pss"));
  // The same buffer is input and output here, so the function must cope with the two overlapping.
  EXPECT_EQ(vxedFindFile(found, found), VXRT_NORM);  // a full path is taken as it is
  EXPECT_EQ(vxedFindFile(L"/no/such/file.pss", found), VXRT_ERROR);
  EXPECT_EQ(vxedFindFile(L"Inches.pss", found, 10), VXRT_ERROR);  // too small for the path
}

}  // namespace
