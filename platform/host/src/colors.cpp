/*
 * Keeps one shared set of drawing colours that the setters change one entry at a time and
 * vxedGetCurrentColors copies out whole. Switching availability off makes that read fail but keeps
 * the stored values.
 */
#include "host/colors.h"

#include <iterator>

#include "host/result_codes.h"

namespace {

struct Colors {
  VxColorSettings settings;
  bool available = true;
};

Colors& Current() {
  static Colors colors = [] {
    Colors c;
    c.settings.values[kVxPaperColorIndex] = 0xFFFFFF;
    return c;
  }();
  return colors;
}

}  // namespace

int vxedGetCurrentColors(VxColorSettings* colors) {
  if (!colors || !Current().available) return VXRT_ERROR;
  *colors = Current().settings;
  return VXRT_NORM;
}

namespace vx::host {

void SetCurrentColor(int index, uint32_t color) {
  if (index >= 0 && index < static_cast<int>(std::size(Current().settings.values))) Current().settings.values[index] = color;
}

void SetCurrentColorsAvailable(bool available) { Current().available = available; }

void ResetCurrentColors() {
  // A fresh Colors lacks the white paper entry, so it is set again.
  Current() = Colors();
  Current().settings.values[kVxPaperColorIndex] = 0xFFFFFF;
}

}  // namespace vx::host
