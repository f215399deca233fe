#pragma once
// Plotted colours of entities: the 256-colour palette, with colour 7 (white
// on screen) plotted black on white paper.
#include "Canvas.h"
#include "sdk/CmColor.h"

namespace vx::vplt {

Rgb aciColor(int index);
// A resolved colour (not by layer or by block): true colour or palette.
Rgb plotColor(const OdCmColor& color);

}  // namespace vx::vplt
