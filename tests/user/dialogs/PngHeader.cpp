/*
 * Reads a whole file into memory and takes the picture's size from its first 24 bytes, without
 * decoding any pixels.
 */
#include "PngHeader.h"

#include <fstream>
#include <iterator>
#include <string>

namespace vx::test {

std::pair<unsigned, unsigned> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The signature, then the IHDR chunk: width and height, big-endian.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0) return {0, 0};
  auto word = [&bytes](size_t at) {
    unsigned value = 0;
    // The cast keeps bytes from 0x80 up from turning negative; 00 00 01 2C gives 300.
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  return {word(16), word(20)};
}

}  // namespace vx::test
