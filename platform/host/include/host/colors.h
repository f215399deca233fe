#pragma once
// The host's current display colours, as vxedGetCurrentColors reports them:
// 32-bit COLORREF values in a fixed order, of which the seventh (index 6)
// is the paper colour of layouts. Tests set them or make the call fail.
#include <cstdint>

constexpr int kVxPaperColorIndex = 6;

struct VxColorSettings {
  uint32_t values[12] = {};
};

// 5100 with the colours; -5001 when the host cannot give them.
int vxedGetCurrentColors(VxColorSettings* colors);

namespace vx::host {

void SetCurrentColor(int index, uint32_t color);
void SetCurrentColorsAvailable(bool available);
// The defaults: a white paper, the call answering.
void ResetCurrentColors();

}  // namespace vx::host
