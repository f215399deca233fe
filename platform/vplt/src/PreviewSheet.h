#pragma once
// What the preview engine keeps to draw a previewed sheet again, sharp, at
// any zoom: the layout, the record and the sheet's placement, and the
// resolution of the kept page. Valid while the preview is shown (the
// drawing is open then); the engine drops it when the viewer returns.
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "LayoutLookup.h"
#include "SheetLayout.h"
#include "frame/PlotLayout.h"

namespace vx::vplt {

struct PreviewSheet {
  ResolvedLayout layout;
  PlotLayoutEx record;
  SheetLayout sheet;
  double stampDpi = 96;       // the device's resolution, as the plot stamps
  double pixelsPerPage = 1;   // pixels of the kept page per page length
};

// The sheet drawn on white into width x height pixels (cairo ARGB32, rows
// of width), through the same drawing a plot uses. pageToDevice maps the
// kept page's pixels (y down) to the image's pixels; lines are at least
// one image pixel wide, as on the kept page. Empty when no image could be
// made.
std::vector<uint32_t> renderPreviewSheet(const PreviewSheet& source, const cairo_matrix_t& pageToDevice, int width,
                                         int height);

}  // namespace vx::vplt
