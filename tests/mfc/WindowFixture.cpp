#include "WindowFixture.h"

#include "ResourceFiles.h"

namespace vx::test {

void MfcWindowTest::SetUp() {
  vx::win32::ResetWindowSystem();
  vx::win32::ResetModules();
  vx::mfc::ResetModuleState();
  vx::mfc::ResetWindowMaps();
  vx::mfc::ResetUserHooks();
}

void MfcWindowTest::TearDown() {
  vx::mfc::ResetUserHooks();
  vx::win32::ResetWindowSystem();
  vx::mfc::ResetWindowMaps();
  vx::win32::ResetModules();
  vx::mfc::ResetModuleState();
}

HINSTANCE MfcWindowTest::UseResources(const std::string& script) {
  WriteResourceModule(dir.path() / "res.dll", script);
  HINSTANCE module = LoadLibraryW(dir.wide("res.dll").c_str());
  EXPECT_NE(module, nullptr);
  AfxSetResourceHandle(module);
  return module;
}

std::wstring MfcWindowTest::Text(HWND window) {
  wchar_t buffer[256] = {};
  GetWindowTextW(window, buffer, 256);
  return buffer;
}

}  // namespace vx::test
