// Drawing a previewed sheet again at the viewer's resolution.
#include "PreviewSheet.h"

#include <cmath>
#include <cstring>

#include "CairoCanvas.h"
#include "SheetDrawer.h"
#include "StampDrawer.h"

namespace vx::vplt {

std::vector<uint32_t> renderPreviewSheet(const PreviewSheet& source, const cairo_matrix_t& pageToDevice, int width,
                                         int height) {
  if (width <= 0 || height <= 0) return {};
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return {};
  }
  // The canvas draws in page pixels times the zoom, so that its thinnest
  // line is one pixel of this image; the matrix keeps the turn and the
  // placement.
  const double zoom = std::sqrt(std::fabs(pageToDevice.xx * pageToDevice.yy - pageToDevice.xy * pageToDevice.yx));
  if (!(zoom > 0)) {
    cairo_surface_destroy(surface);
    return {};
  }
  cairo_matrix_t userToDevice = pageToDevice;
  userToDevice.xx /= zoom, userToDevice.xy /= zoom, userToDevice.yx /= zoom, userToDevice.yy /= zoom;
  CairoPage page;
  CairoCanvas* canvas = page.open(surface, source.pixelsPerPage * zoom, source.sheet.paperHeight, 1.0);
  cairo_set_matrix(page.context(), &userToDevice);
  canvas->clearPage();
  drawSheet(source.layout, source.record, source.sheet, *canvas);
  stampSheet(source.record, source.sheet, source.stampDpi, *canvas, false);
  cairo_surface_t* drawn = page.surface();
  cairo_surface_flush(drawn);
  std::vector<uint32_t> bits(static_cast<size_t>(width) * height);
  const unsigned char* data = cairo_image_surface_get_data(drawn);
  const int stride = cairo_image_surface_get_stride(drawn);
  for (int y = 0; y < height; ++y)
    std::memcpy(bits.data() + static_cast<size_t>(y) * width, data + static_cast<size_t>(y) * stride,
                static_cast<size_t>(width) * 4);
  return bits;
}

}  // namespace vx::vplt
