#include "host/ui/dpi.h"

#include <atomic>

#include "win32/gdi.h"
#include "win32/paint.h"

namespace {

std::atomic<int> g_dpi{96};

int Scale(int size, int dpi) {
  const long long scaled = static_cast<long long>(size) * dpi;
  return static_cast<int>(scaled >= 0 ? (scaled + 48) / 96 : -((-scaled + 48) / 96));
}

}  // namespace

int JwUiGetCtrlDPISize(int size) { return Scale(size, g_dpi.load()); }

HBITMAP JwUiScaleBitmapDPI(HBITMAP bitmap) {
  BITMAP info{};
  if (!bitmap || !::GetObjectW(bitmap, sizeof(info), &info) || info.bmWidth <= 0 || info.bmHeight <= 0) return nullptr;
  const int width = JwUiGetCtrlDPISize(info.bmWidth);
  const int height = JwUiGetCtrlDPISize(info.bmHeight);
  HDC screen = ::GetDC(nullptr);
  HDC source = ::CreateCompatibleDC(screen);
  HDC target = ::CreateCompatibleDC(screen);
  HBITMAP scaled = ::CreateCompatibleBitmap(screen, width, height);
  ::ReleaseDC(nullptr, screen);
  if (scaled) {
    HGDIOBJ oldSource = ::SelectObject(source, bitmap);
    HGDIOBJ oldTarget = ::SelectObject(target, scaled);
    ::SetStretchBltMode(target, COLORONCOLOR);
    ::StretchBlt(target, 0, 0, width, height, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    ::SelectObject(source, oldSource);
    ::SelectObject(target, oldTarget);
  }
  ::DeleteDC(source);
  ::DeleteDC(target);
  return scaled;
}

namespace vx::host {

void SetControlDpi(int dpi) { g_dpi = dpi > 0 ? dpi : 96; }
int ControlDpi() { return g_dpi.load(); }

}  // namespace vx::host
