/*
 * Starts the module's service on top of the frame fixture and takes it down in reverse, so that
 * each test begins with freshly cached host services and no dialog, shell or engine state from the
 * last.
 */
#include "ModuleFixture.h"

#include <filesystem>

#include "frame/HostServices.h"
#include "frame/ModuleData.h"
#include "win32/shell.h"
#include "host/startup.h"
#include "host/vxut.h"
#include "vplt/PlotEngine.h"

namespace vx::test {

void ModuleTest::SetUp() {
  FrameTest::SetUp();
  // The module's own resource library, as built, beside the module.
  std::filesystem::copy_file(std::filesystem::path(VX_RUNTIME_DIR) / "plotuires.dll", moduleDir() / "plotuires.dll",
                             std::filesystem::copy_options::overwrite_existing);
  vx::win32::ResetShell();
  VxPlPlotFactory::setCreationFailure(eOk);
  ResetPageSetupDetailCaptions();
  LastPageSetupImportDialogEnd() = 0;
  // The attach flag takes over the reference the new object is born with; a plain assignment would
  // add one and the service would outlive the test.
  service = OdSmartPtr<VxPlotUIServiceImp>(new VxPlotUIServiceImp, kOdRxObjAttach);
  service->OnServiceRegistered(L"ALL");
}

void ModuleTest::TearDown() {
  service = nullptr;
  ReleaseHostServices();
  LastPublishPassword::Wipe();
  vx::win32::ResetShell();
  FrameTest::TearDown();
}

std::wstring ModuleTest::Transcript() const { return vx::host::TranscriptText(); }

void ModuleTest::RemoveHostService(const wchar_t* name) {
  if (MivoPlotHost* host = FindPlotHost()) host->removeService(name);
  // The cache keeps a removed service usable until the next fetch, so the removal shows only after
  // this call.
  CacheHostServices(L"ALL");
}

}  // namespace vx::test
