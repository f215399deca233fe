#pragma once
// Draws the entities of a layout onto a canvas: model space through the
// sheet's placement, or a paper-space layout's own entities and, through each
// of its viewports, model space clipped to the viewport. Block references
// are drawn from their blocks with ByBlock properties resolved through them;
// entities on layers that are off, frozen (also in the viewport) or not
// plotted are left out; linetypes are drawn as their dashes.
#include <vector>

#include "Canvas.h"
#include "LayoutLookup.h"
#include "SheetLayout.h"

namespace vx::vplt {

// What could not be drawn as the drawing says (a block that references
// itself, a reference to a missing block), one text each, said once.
using SheetNotes = std::vector<OdString>;

SheetNotes drawSheet(const ResolvedLayout& layout, const PlotLayout& record, const SheetLayout& sheet,
                     Canvas& canvas);

}  // namespace vx::vplt
