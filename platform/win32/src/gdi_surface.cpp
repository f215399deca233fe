// Rasters.
#include <cstring>

#include "gdi_internal.h"

namespace vx::win32::detail {

// A zero size still gets a 1x1 cairo image, but width and height stay 0, so Get and Set reject
// every point.
Surface::Surface(int w, int h, bool m) : width(w), height(h), mono(m) {
  surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(w, 1), std::max(h, 1));
  BeginAccess();
  for (int y = 0; y < height; ++y) std::memset(Row(y), 0, static_cast<size_t>(width) * 4);
  EndAccess();
}

Surface::~Surface() { cairo_surface_destroy(surface); }

uint32_t* Surface::Row(int y) {
  unsigned char* data = cairo_image_surface_get_data(surface);
  // The stride counts bytes, so it is applied before the cast to 32-bit pixels.
  return reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(surface));
}

COLORREF Surface::Get(int x, int y) {
  if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
  // Drawing that cairo still holds back must reach memory before the read. Nothing is written, so
  // no EndAccess follows.
  BeginAccess();
  return ToColor(Row(y)[x]);
}

void Surface::Set(int x, int y, COLORREF color) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  BeginAccess();
  // A mono surface is reduced to black or white here, before the pixel is stored.
  Row(y)[x] = ToPixel(mono ? MonoColor(color) : color);
  EndAccess();
}

void Surface::BeginAccess() { cairo_surface_flush(surface); }
void Surface::EndAccess() { cairo_surface_mark_dirty(surface); }

std::shared_ptr<Surface> NewSurface(int width, int height, bool mono) {
  return std::make_shared<Surface>(width, height, mono);
}

std::shared_ptr<Surface> CopySurface(Surface& source) {
  auto copy = NewSurface(source.width, source.height, source.mono);
  source.BeginAccess();
  copy->BeginAccess();
  for (int y = 0; y < source.height; ++y)
    std::memcpy(copy->Row(y), source.Row(y), static_cast<size_t>(source.width) * 4);
  copy->EndAccess();
  return copy;
}

COLORREF MonoColor(COLORREF color) {
  // The weights add up to 100. Pure red gives 255 * 30 / 100 = 76 and turns black; pure green
  // gives 150 and turns white.
  int level = (GetRValue(color) * 30 + GetGValue(color) * 59 + GetBValue(color) * 11) / 100;
  return level >= 128 ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

}  // namespace vx::win32::detail
