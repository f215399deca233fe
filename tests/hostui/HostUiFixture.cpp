#include "HostUiFixture.h"

#include "base/Utf.h"

namespace vx::test {

namespace {

// 16 x 12: a red square on magenta, the transparent colour.
COLORREF ButtonPixel(int x, int y) { return x >= 4 && x < 12 && y >= 2 && y < 10 ? RGB(200, 0, 0) : RGB(255, 0, 255); }

}  // namespace

void HostUiTest::SetUp() {
  UiTest::SetUp();
  const std::string bitmap = WriteBitmapFile("button.bmp", 16, 12, &ButtonPixel).string();
  const std::string script = R"(
400 DIALOGEX 0, 0, 220, 130
STYLE DS_SETFONT | WS_POPUP | WS_CAPTION | WS_THICKFRAME
CAPTION "页面设置管理器"
FONT 9, "宋体"
BEGIN
  LISTBOX 717, 7, 7, 110, 80, WS_VSCROLL
  EDITTEXT 718, 7, 95, 60, 14, ES_AUTOHSCROLL
  CONTROL "", 1000, "SysTabControl32", 0, 125, 7, 88, 80
  DEFPUSHBUTTON "确定", IDOK, 110, 110, 50, 14
  PUSHBUTTON "取消", IDCANCEL, 163, 110, 50, 14
END
401 DIALOGEX 0, 0, 80, 50
STYLE DS_SETFONT | WS_POPUP | WS_CAPTION
FONT 9, "宋体"
BEGIN
  LTEXT "常规", 1101, 4, 4, 60, 10
END
402 DIALOGEX 0, 0, 80, 50
STYLE DS_SETFONT | WS_POPUP | WS_CAPTION | WS_VISIBLE
FONT 9, "宋体"
BEGIN
  LTEXT "端口", 1102, 4, 4, 60, 10
END
403 DIALOGEX 0, 0, 120, 60
STYLE DS_SETFONT | WS_POPUP | WS_CAPTION
CAPTION "打印"
FONT 9, "宋体"
BEGIN
  DEFPUSHBUTTON "确定", IDOK, 60, 40, 50, 14
END
500 BITMAP ")" + bitmap + "\"\n";
  resources = UseResources(script);
}

}  // namespace vx::test
