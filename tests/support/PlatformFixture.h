#pragma once
// A fresh platform for each test: an empty registry with the default profile,
// default system variables, no documents, the plot host object with its
// services, the host's folders below a temporary folder (plotter
// configurations copied from the samples), an empty transcript, and a
// scripted user with no expectations that fails the test on any question it
// was not told about and on expectations left at the end.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "user/scripted_user.h"

namespace vx::test {

// The set-up and tear-down as an object, for fixtures that have their own base.
class FreshPlatform {
 public:
  FreshPlatform();
  ~FreshPlatform();
  FreshPlatform(const FreshPlatform&) = delete;
  FreshPlatform& operator=(const FreshPlatform&) = delete;

  vx::user::ScriptedUser& user() { return scripted; }
  const TempDir& temp() const { return dir; }
  // The host's configuration root (below temp()).
  std::filesystem::path configRoot() const { return dir.path() / "config"; }
  // Reports expectations left over now rather than at the end.
  void finishUser() { scripted.finish(); }

 private:
  TempDir dir;
  vx::user::ScriptedUser scripted;
};

class PlatformFixture : public ::testing::Test {
 protected:
  void SetUp() override { platform = std::make_unique<FreshPlatform>(); }
  void TearDown() override { platform.reset(); }

  vx::user::ScriptedUser& user() { return platform->user(); }
  const TempDir& temp() const { return platform->temp(); }
  FreshPlatform& fresh() { return *platform; }

 private:
  std::unique_ptr<FreshPlatform> platform;
};

}  // namespace vx::test
