#include <gtest/gtest.h>

#include <thread>

#include "mfc/module_state.h"
#include "win32/modules.h"

namespace {

class ModuleStateTest : public ::testing::Test {
 protected:
  void SetUp() override { vx::mfc::ResetModuleState(); }
  void TearDown() override { vx::mfc::ResetModuleState(); }

  const HINSTANCE other = reinterpret_cast<HINSTANCE>(0x12340000);
};

TEST_F(ModuleStateTest, EachThreadHasItsOwnState) {
  const HINSTANCE executable = GetModuleHandleW(nullptr);
  EXPECT_EQ(AfxGetInstanceHandle(), executable);
  EXPECT_EQ(AfxGetResourceHandle(), executable);
  AfxSetResourceHandle(other);
  EXPECT_EQ(AfxGetResourceHandle(), other);
  EXPECT_EQ(AfxGetInstanceHandle(), executable);

  HINSTANCE seen = nullptr;
  AFX_MODULE_STATE* theirs = nullptr;
  std::thread([&] {
    seen = AfxGetResourceHandle();
    theirs = AfxGetModuleState();
    AfxSetResourceHandle(nullptr);
  }).join();
  EXPECT_EQ(seen, executable);
  EXPECT_NE(theirs, AfxGetModuleState());
  EXPECT_EQ(AfxGetResourceHandle(), other) << "the other thread's change stays there";

  vx::mfc::ResetModuleState();
  EXPECT_EQ(AfxGetResourceHandle(), executable);
}

TEST_F(ModuleStateTest, ManageStatePutsAStateInForceForAScope) {
  AFX_MODULE_STATE plugin{other, other};
  {
    AFX_MANAGE_STATE(&plugin);
    EXPECT_EQ(AfxGetModuleState(), &plugin);
    EXPECT_EQ(AfxGetResourceHandle(), other);
    {
      AFX_MANAGE_STATE(AfxGetStaticModuleState());
      EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleW(nullptr));
    }
    EXPECT_EQ(AfxGetModuleState(), &plugin);
  }
  EXPECT_EQ(AfxGetModuleState(), AfxGetStaticModuleState());
  EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleW(nullptr));
}

}  // namespace
