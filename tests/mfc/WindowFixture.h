#pragma once
// A fresh window system, MFC state and user hooks per test, and a resource
// module written from script text that becomes the current resource
// module.
#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "mfc/afx.h"

namespace vx::test {

class MfcWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Compiles the script into a module and makes it AfxGetResourceHandle().
  HINSTANCE UseResources(const std::string& script);
  // A text a control shows.
  static std::wstring Text(HWND window);

  TempDir dir;
};

}  // namespace vx::test
