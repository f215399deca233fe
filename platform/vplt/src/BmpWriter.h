#pragma once
// Windows bitmap files: 24 bits a pixel, bottom row first, rows padded to
// four bytes, the resolution in pixels per metre.
#include <cairo.h>

namespace vx::vplt {

class AtomicFile;

bool writeBmp(cairo_surface_t* image, double dpi, AtomicFile& file);

}  // namespace vx::vplt
