/*
 * Compresses a cairo image surface to JPEG in memory, row by row, then hands the finished bytes to
 * the file in one write, so a failed compression writes nothing to it. libjpeg's fatal-error
 * callback must not return, so it jumps back into the writer, which cleans up and returns false.
 * Opening and committing the file are left to the caller.
 */
#include "JpegWriter.h"

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

#include "TextFile.h"

namespace vx::vplt {

namespace {

constexpr int kQuality = 90;

struct ErrorJump {
  // Must stay the first member: onError casts the address of this manager to the whole ErrorJump.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1); }

}  // namespace

bool writeJpeg(cairo_surface_t* image, double dpi, bool grey, AtomicFile& file) {
  int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  int stride = cairo_image_surface_get_stride(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_compress_struct info;
  ErrorJump error;
  // Set before jpeg_create_compress, which can already report an error.
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = onError;
  std::vector<unsigned char> row(size_t(w) * 3);
  if (setjmp(error.jump)) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = grey ? 1 : 3;
  info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kQuality, TRUE);
  // The density has to follow jpeg_set_defaults, which resets it.
  info.density_unit = 1;  // dots per inch
  info.X_density = info.Y_density = static_cast<UINT16>(std::lround(dpi));
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // Rows are found by the stride in bytes, which cairo may make larger than four times the
    // width.
    const auto* pixels = reinterpret_cast<const uint32_t*>(data + size_t(info.next_scanline) * stride);
    // The page is opaque white paper: the premultiplied colour is the colour.
    for (int x = 0; x < w; ++x) {
      uint32_t p = pixels[x];
      if (grey) {
        // One channel stands for the grey value, so a grey plot must arrive with equal red, green
        // and blue.
        row[x] = static_cast<unsigned char>(p & 0xFF);
      } else {
        row[3 * x] = static_cast<unsigned char>(p >> 16);
        row[3 * x + 1] = static_cast<unsigned char>(p >> 8);
        row[3 * x + 2] = static_cast<unsigned char>(p);
      }
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  bool ok = file.write(buffer, size);
  // jpeg_mem_dest allocates the buffer with malloc and leaves freeing it to the caller.
  std::free(buffer);
  return ok;
}

}  // namespace vx::vplt
