/*
 * Finds the box around a PNG's dark pixels in one pass over the image; a file that cannot be read
 * gives the default PngInk.
 */
#include "PngInk.h"

#include <algorithm>

#include "PngFile.h"
#include "win32/gdi.h"

namespace vx::test {

PngInk ReadInk(const std::filesystem::path& file) {
  PngInk ink;
  const PngFile png = ReadPngFile(file);
  if (!png.ok()) return ink;
  ink.width = png.width;
  ink.height = png.height;
  // Left and top start past the last pixel, so the first dark one sets them.
  ink.left = ink.width;
  ink.top = ink.height;
  for (int y = 0; y < ink.height; ++y)
    for (int x = 0; x < ink.width; ++x) {
      const COLORREF colour = png.At(x, y);
      if ((GetRValue(colour) + GetGValue(colour) + GetBValue(colour)) / 3 >= 128) continue;
      ++ink.dark;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  return ink;
}

}  // namespace vx::test
