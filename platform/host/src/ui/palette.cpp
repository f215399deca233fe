// The 256-colour palette of the drawing colours, as the colour combo shows
// it: the seven named colours, two greys, 24 hues in five shades each (full
// and half saturation), and six greys from dark to white.
#include "host/ui/color_combo.h"

namespace {

BYTE Channel(double value) { return static_cast<BYTE>(value * 255.0 + 0.5); }

COLORREF FromHue(int hueDegrees, double saturation, double value) {
  const double h = hueDegrees / 60.0;
  const int sector = static_cast<int>(h) % 6;
  const double f = h - static_cast<int>(h);
  const double p = value * (1 - saturation), q = value * (1 - saturation * f), t = value * (1 - saturation * (1 - f));
  double r = value, g = t, b = p;
  switch (sector) {
    case 1: r = q, g = value, b = p; break;
    case 2: r = p, g = value, b = t; break;
    case 3: r = p, g = q, b = value; break;
    case 4: r = t, g = p, b = value; break;
    case 5: r = value, g = p, b = q; break;
    default: break;
  }
  return RGB(Channel(r), Channel(g), Channel(b));
}

}  // namespace

COLORREF CVxUiTrueColorComboBoxForPagesetup::PaletteColor(int index) {
  static const COLORREF named[10] = {RGB(0, 0, 0),     RGB(255, 0, 0),   RGB(255, 255, 0), RGB(0, 255, 0),
                                     RGB(0, 255, 255), RGB(0, 0, 255),   RGB(255, 0, 255), RGB(255, 255, 255),
                                     RGB(128, 128, 128), RGB(192, 192, 192)};
  static const double shades[5] = {1.0, 0.8, 0.6, 0.5, 0.3};
  static const BYTE greys[6] = {51, 91, 132, 173, 214, 255};
  if (index >= 0 && index < 10) return named[index];
  if (index >= 10 && index < 250) {
    const int step = index - 10;
    return FromHue((step / 10) * 15, step % 2 ? 0.5 : 1.0, shades[(step % 10) / 2]);
  }
  if (index >= 250 && index < 256) return RGB(greys[index - 250], greys[index - 250], greys[index - 250]);
  return RGB(0, 0, 0);
}

COLORREF CVxUiTrueColorComboBoxForPagesetup::ScreenColor(const OdCmColor& color) {
  if (color.isByColor()) return RGB(color.red(), color.green(), color.blue());
  return PaletteColor(color.colorIndex());
}
