/*
 * Builds the platform anew for each test, with the three folders on disk, the host and plotui.vrx
 * registered at their paths, and the cached resource modules dropped both before and after the
 * test.
 */
#include "FrameFixture.h"

#include <fstream>

#include "base/Utf.h"
#include "frame/PlotUiResource.h"
#include "host/profiles.h"
#include "host/vxut.h"
#include "mfc/module_state.h"
#include "win32/modules.h"
#include "win32/registry.h"

namespace vx::test {

void FrameTest::SetUp() {
  for (const auto& dir : {hostDir(), moduleDir(), strangerDir()}) std::filesystem::create_directories(dir);
  std::ofstream(moduleDir() / "plotui.vrx").put('\0');
  // The reset precedes the registrations below, which describe the only modules the test is to
  // start with.
  vx::win32::ResetModules();
  vx::win32::SetExecutablePath(vx::Utf8ToWide((hostDir() / "mivo").string()));
  vx::win32::RegisterLoadedModule(vx::Utf8ToWide((moduleDir() / "plotui.vrx").string()));
  vx::win32::SetModuleSearchPath({vx::Utf8ToWide(strangerDir().string())});
  vx::mfc::ResetModuleState();
  ResetPlotUiResourceModules();
  vx::win32::ResetRegistry();
  vx::host::ResetProfiles();
  vx::host::ClearTranscript();
}

void FrameTest::TearDown() {
  ResetPlotUiResourceModules();
  vx::win32::ResetModules();
  vx::mfc::ResetModuleState();
}

}  // namespace vx::test
