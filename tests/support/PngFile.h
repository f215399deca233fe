#pragma once
// A PNG file read back with cairo, for tests that look at what a snapshot or
// a plot shows.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "win32/handles.h"

namespace vx::test {

struct PngFile {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB, rows top to bottom

  // False when the file could not be read as a PNG.
  bool ok() const { return width > 0 && height > 0; }
  // The colour at (x, y); CLR_INVALID outside the picture.
  COLORREF At(int x, int y) const;
};

PngFile ReadPngFile(const std::filesystem::path& path);

}  // namespace vx::test
