/*
 * Holds the dialog template for the command dialog tests and opens a dialog on it. SetUp hands the
 * script over before a test calls Open, which creates the dialog from template 300, so that number
 * must stay the same in the script and in kCmdDialogTemplate.
 */
#include "CmdDialogFixture.h"

namespace vx::test {

const char kCmdDialogScript[] = R"(
300 DIALOGEX 0, 0, 240, 150
STYLE DS_SETFONT | WS_POPUP | WS_CAPTION | WS_THICKFRAME
CAPTION "发布"
FONT 9, "宋体"
BEGIN
  LISTBOX 710, 7, 7, 120, 80, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL
  EDITTEXT 711, 7, 95, 60, 14, ES_AUTOHSCROLL
  COMBOBOX 712, 140, 7, 90, 60, CBS_DROPDOWN | WS_VSCROLL
  AUTOCHECKBOX "打印到文件", 713, 140, 30, 90, 10
  AUTO3STATE "后台打印", 714, 140, 45, 90, 10
  COMBOBOX 715, 140, 60, 90, 60, CBS_DROPDOWNLIST | WS_VSCROLL
  DEFPUSHBUTTON "确定", IDOK, 130, 128, 50, 14
  PUSHBUTTON "取消", IDCANCEL, 183, 128, 50, 14
END
)";

void CmdDialogTest::SetUp() {
  UiTest::SetUp();
  UseResources(kCmdDialogScript);
}

void CmdDialogTest::Open(TestCmdDialog& dialog) {
  // A failed assertion leaves just this helper, not the test that called it.
  ASSERT_TRUE(dialog.Create(kCmdDialogTemplate));
  dialog.ShowWindow(SW_SHOW);
}

}  // namespace vx::test
