#pragma once
// JPEG files through libjpeg: 24-bit colour (8-bit grey for grey plots),
// quality 90, the resolution in dots per inch.
#include <cairo.h>

namespace vx::vplt {

class AtomicFile;

bool writeJpeg(cairo_surface_t* image, double dpi, bool grey, AtomicFile& file);

}  // namespace vx::vplt
