#pragma once
// Draws the entities of a layout onto a canvas: model space through the
// sheet's placement, or a paper-space layout's own entities and, through each
// of its viewports, model space clipped to the viewport.
#include "Canvas.h"
#include "LayoutLookup.h"
#include "SheetLayout.h"

namespace vx::vplt {

void drawSheet(const ResolvedLayout& layout, const PlotLayout& record, const SheetLayout& sheet, Canvas& canvas);

}  // namespace vx::vplt
