/*
 * Resets the window system and class library before and after each test, with the scripted user
 * current in between.
 */
#include "DialogFixture.h"

#include "user/user.h"

namespace vx::test {

namespace {

void ResetWindows() {
  vx::mfc::ResetUserHooks();
  vx::win32::ResetWindowSystem();
  vx::win32::ResetControls();
  vx::mfc::ResetWindowMaps();
  vx::win32::ResetModules();
  vx::mfc::ResetModuleState();
}

}  // namespace

void DialogTest::SetUp() {
  ResetWindows();
  HINSTANCE resources = LoadLibraryW(RobotResourceModulePath().c_str());
  // A fatal failure here makes GoogleTest skip the test body, though TearDown still runs.
  ASSERT_NE(resources, nullptr) << "the robot's test resources are missing";
  AfxSetResourceHandle(resources);
  user.setFailureHook([](const std::string& message) { ADD_FAILURE() << "user: " << message; });
  vx::user::SetCurrent(&user);
}

void DialogTest::TearDown() {
  // Reports unmet expectations while the test can still fail.
  user.finish();
  vx::user::SetCurrent(nullptr);
  ResetWindows();
}

}  // namespace vx::test
