// Control sizes scaled to the display, and bitmaps scaled with them.
#include "HostUiFixture.h"
#include "host/ui/dpi.h"

namespace vx::test {
namespace {

using DpiTest = UiTest;

TEST_F(DpiTest, SizesScaleAndRoundToTheNearestPixel) {
  struct Case {
    int dpi, size, scaled;
  };
  const Case cases[] = {{96, 21, 21},  {96, -7, -7},  {120, 21, 26}, {144, 21, 32},
                        {144, 1, 2},   {144, -3, -5}, {192, 0, 0},   {72, 3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << c.size);
    vx::host::SetControlDpi(c.dpi);
    EXPECT_EQ(JwUiGetCtrlDPISize(c.size), c.scaled);
  }
  vx::host::SetControlDpi(0);
  EXPECT_EQ(vx::host::ControlDpi(), 96);
}

TEST_F(DpiTest, ABitmapIsScaledToANewOne) {
  HDC screen = GetDC(nullptr);
  HBITMAP source = CreateCompatibleBitmap(screen, 2, 1);
  ReleaseDC(nullptr, screen);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, source);
  SetPixel(dc, 0, 0, RGB(255, 0, 0));
  SetPixel(dc, 1, 0, RGB(0, 0, 255));
  SelectObject(dc, old);
  DeleteDC(dc);

  vx::host::SetControlDpi(192);
  HBITMAP scaled = JwUiScaleBitmapDPI(source);
  ASSERT_NE(scaled, nullptr);
  EXPECT_NE(scaled, source);
  BITMAP info{};
  GetObjectW(scaled, sizeof(info), &info);
  EXPECT_EQ(info.bmWidth, 4);
  EXPECT_EQ(info.bmHeight, 2);
  EXPECT_EQ(vx::win32::BitmapPixel(scaled, 1, 1), RGB(255, 0, 0));
  EXPECT_EQ(vx::win32::BitmapPixel(scaled, 3, 1), RGB(0, 0, 255));
  EXPECT_EQ(JwUiScaleBitmapDPI(nullptr), nullptr);
  DeleteObject(scaled);
  DeleteObject(source);
}

}  // namespace
}  // namespace vx::test
