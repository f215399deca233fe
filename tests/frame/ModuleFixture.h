#pragma once
// A fresh platform with the host started, the module's resource library
// beside the module and a scripted user in front of it, for tests of the
// module's services and commands. The host's plot services
// are cached as the host reports them at start-up; every question the module
// asks must be scripted on `user`, and a question left unasked fails the test.
#include <string>

#include "FrameFixture.h"
#include "PlatformFixture.h"
#include "frame/PlotUIService.h"
#include "user/scripted_user.h"

namespace vx::test {

class ModuleTest : public FrameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The command-line output since the test began.
  std::wstring Transcript() const;
  // Removes a host plot service from "MivoPlotHost" and caches the rest again.
  void RemoveHostService(const wchar_t* name);

  FreshPlatform platform;
  vx::user::ScriptedUser& user = platform.user();
  OdSmartPtr<VxPlotUIServiceImp> service;
};

}  // namespace vx::test
