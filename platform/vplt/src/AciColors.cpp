// The 256-colour palette: 1-9 named colours, 10-249 a hue wheel in 15-degree
// steps with five brightness levels, each plain and pale, 250-255 greys.
#include "AciColors.h"

#include <cmath>

namespace vx::vplt {

namespace {

Rgb hsv(double hue, double saturation, double value) {
  double c = value * saturation;
  double h = std::fmod(hue, 360.0) / 60.0;
  double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
  double r = 0, g = 0, b = 0;
  if (h < 1) r = c, g = x;
  else if (h < 2) r = x, g = c;
  else if (h < 3) g = c, b = x;
  else if (h < 4) g = x, b = c;
  else if (h < 5) r = x, b = c;
  else r = c, b = x;
  double m = value - c;
  return {r + m, g + m, b + m};
}

}  // namespace

Rgb aciColor(int index) {
  switch (index) {
    case 1: return {1, 0, 0};
    case 2: return {1, 1, 0};
    case 3: return {0, 1, 0};
    case 4: return {0, 1, 1};
    case 5: return {0, 0, 1};
    case 6: return {1, 0, 1};
    case 8: return {128 / 255.0, 128 / 255.0, 128 / 255.0};
    case 9: return {192 / 255.0, 192 / 255.0, 192 / 255.0};
    default: break;
  }
  if (index >= 10 && index <= 249) {
    static const double kValues[] = {1.0, 0.8, 0.6, 0.5, 0.3};
    int level = index % 10;
    return hsv((index / 10 - 1) * 15.0, level % 2 ? 0.5 : 1.0, kValues[level / 2]);
  }
  if (index >= 250 && index <= 255) {
    double v = (51 + (index - 250) * 40.8) / 255.0;
    return {v, v, v};
  }
  return {0, 0, 0};  // 7, and anything unknown: black ink
}

Rgb plotColor(const OdCmColor& color) {
  if (color.isByColor()) {
    Rgb c{color.red() / 255.0, color.green() / 255.0, color.blue() / 255.0};
    // White would vanish on the paper, as colour 7 would.
    if (c.r > 0.99 && c.g > 0.99 && c.b > 0.99) return {0, 0, 0};
    return c;
  }
  return aciColor(color.colorIndex());
}

}  // namespace vx::vplt
