#pragma once
// A fresh platform for the frame's tests: an empty registry with the host's
// default profile, no modules but the host and the module itself, each in a
// folder of its own, and an empty command-line transcript.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempDir.h"

namespace vx::test {

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Folders of the host executable, of the module (plotui.vrx) and of a
  // stranger's files on the module search path.
  std::filesystem::path hostDir() const { return temp.path() / "host"; }
  std::filesystem::path moduleDir() const { return temp.path() / "module"; }
  std::filesystem::path strangerDir() const { return temp.path() / "stranger"; }

  TempDir temp;
};

}  // namespace vx::test
