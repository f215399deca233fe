#pragma once
// The dark pixels of a PNG file and the box around them.
#include <filesystem>

namespace vx::test {

struct PngInk {
  int width = 0, height = 0;  // 0 when the file cannot be read
  long dark = 0;
  // The box around the dark pixels; left > right when there are none.
  int left = 0, top = 0, right = -1, bottom = -1;
};

PngInk ReadInk(const std::filesystem::path& file);

}  // namespace vx::test
