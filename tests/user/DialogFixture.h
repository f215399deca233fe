#pragma once
// A fresh window system and class library for each test, the robot's test
// resource module as the current resource module, and a scripted user that
// is current (so modal dialogs reach it) and reports its failures to the
// test.
#include <gtest/gtest.h>

#include "RobotDialogs.h"
#include "user/scripted_user.h"

namespace vx::test {

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  vx::user::ScriptedUser user;
};

}  // namespace vx::test
