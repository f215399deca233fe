#include "PngInk.h"

#include <cairo.h>

#include <algorithm>

namespace vx::test {

PngInk ReadInk(const std::filesystem::path& file) {
  PngInk ink;
  cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(image);
    ink.width = cairo_image_surface_get_width(image);
    ink.height = cairo_image_surface_get_height(image);
    ink.left = ink.width;
    ink.top = ink.height;
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const cairo_format_t format = cairo_image_surface_get_format(image);
    for (int y = 0; y < ink.height; ++y)
      for (int x = 0; x < ink.width; ++x) {
        int level = 255;
        if (format == CAIRO_FORMAT_A8) {
          level = 255 - data[y * stride + x];
        } else {
          const unsigned char* p = data + y * stride + x * 4;
          level = (p[0] + p[1] + p[2]) / 3;
        }
        if (level >= 128) continue;
        ++ink.dark;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  }
  cairo_surface_destroy(image);
  return ink;
}

}  // namespace vx::test
