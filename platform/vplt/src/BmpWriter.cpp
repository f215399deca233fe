// Writing an image surface as a BMP file.
#include "BmpWriter.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "TextFile.h"

namespace vx::vplt {

namespace {

// Encodes a 32-bit cairo image as a 24-bit BMP, composited over white, and hands it to the
// caller's AtomicFile. The header goes out first in little-endian pieces, then one reused row
// buffer from the bottom row up. A failed write ends the work with false; committing the file is
// left to the caller.
void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

}  // namespace

bool writeBmp(cairo_surface_t* image, double dpi, AtomicFile& file) {
  const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  // Rounds up to a multiple of four: 5 pixels take 15 bytes, stored as 16. The extra bytes keep
  // the zero the row buffer starts with.
  const uint32_t rowBytes = (uint32_t(w) * 3 + 3) & ~3u;
  const uint32_t imageBytes = rowBytes * uint32_t(h);
  const uint32_t pixelsPerMetre = uint32_t(std::lround(dpi / 0.0254));

  std::vector<uint8_t> header;
  header.reserve(54);
  header.push_back('B');  // file header
  header.push_back('M');
  put32(header, 54 + imageBytes);
  put32(header, 0);
  put32(header, 54);
  put32(header, 40);  // information header
  put32(header, uint32_t(w));
  put32(header, uint32_t(h));
  put16(header, 1);
  put16(header, 24);
  put32(header, 0);  // no compression
  put32(header, imageBytes);
  put32(header, pixelsPerMetre);
  put32(header, pixelsPerMetre);
  put32(header, 0);
  put32(header, 0);
  if (!file.write(header.data(), header.size())) return false;

  std::vector<uint8_t> row(rowBytes, 0);
  for (int y = h - 1; y >= 0; --y) {
    const auto* src = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      // Premultiplied pixels over white paper.
      uint32_t p = src[x];
      // Premultiplied channels never exceed alpha, so adding 255 - a cannot overflow a byte:
      // half-transparent black (a = 128) becomes grey 127.
      uint32_t a = p >> 24, inv = 255 - a;
      row[x * 3 + 0] = uint8_t((p & 0xFF) + inv);
      row[x * 3 + 1] = uint8_t(((p >> 8) & 0xFF) + inv);
      row[x * 3 + 2] = uint8_t(((p >> 16) & 0xFF) + inv);
    }
    if (!file.write(row.data(), row.size())) return false;
  }
  return true;
}

}  // namespace vx::vplt
