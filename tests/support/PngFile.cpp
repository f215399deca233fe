/*
 * Copies a PNG through cairo into a tightly packed pixel vector and answers colour lookups from
 * it.
 */
#include "PngFile.h"

#include <cairo.h>

#include "win32/gdi.h"

namespace vx::test {

COLORREF PngFile::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
  // Row by row: in a picture 4 wide, (1, 2) is element 9.
  const uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  // Alpha is dropped and the channel order turns round: 0xFF112233 becomes 0x00332211.
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

PngFile ReadPngFile(const std::filesystem::path& path) {
  PngFile png;
  cairo_surface_t* image = cairo_image_surface_create_from_png(path.string().c_str());
  const cairo_format_t format = cairo_image_surface_get_format(image);
  // Cairo reports failure through the surface's status, not a null pointer; the size then stays 0
  // and ok() is false.
  if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS &&
      (format == CAIRO_FORMAT_RGB24 || format == CAIRO_FORMAT_ARGB32)) {
    cairo_surface_flush(image);
    png.width = cairo_image_surface_get_width(image);
    png.height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    png.pixels.reserve(static_cast<size_t>(png.width) * static_cast<size_t>(png.height));
    for (int y = 0; y < png.height; ++y) {
      // Rows are stride bytes apart, which may exceed the width.
      const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
      png.pixels.insert(png.pixels.end(), row, row + png.width);
    }
  }
  cairo_surface_destroy(image);
  return png;
}

}  // namespace vx::test
