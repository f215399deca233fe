#pragma once
// The host dialog library's test template: a resizable dialog with a list,
// an edit, OK / Cancel and a tab control, two page templates, a plain
// dialog without a sizing frame, and a bitmap.
#include <string>

#include "UiFixture.h"

namespace vx::test {

enum : int {
  kMainDialog = 400,
  kPageOne = 401,
  kPageTwo = 402,
  kFixedDialog = 403,
  kButtonBitmap = 500,
  kList = 717,
  kEdit = 718,
  kTab = 1000,
};

class HostUiTest : public UiTest {
 protected:
  void SetUp() override;
  HINSTANCE resources = nullptr;
};

}  // namespace vx::test
