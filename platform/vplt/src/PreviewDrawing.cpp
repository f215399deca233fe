#include <algorithm>

#include "vplt/PlotEngine.h"
#include "win32/dc.h"
#include "win32/gdi.h"
#include "win32/gdi_objects.h"

namespace {

// Rows per band: small enough that a user break is seen soon.
constexpr int kBandRows = 64;

uint32_t Darker(uint32_t a, uint32_t b) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) out |= std::min((a >> shift) & 0xFFu, (b >> shift) & 0xFFu) << shift;
  return out;
}

class MemoryBitmap {
 public:
  MemoryBitmap(HDC dc, int width, int height, const std::vector<uint32_t>& bits)
      : bitmap(::CreateBitmap(width, height, 1, 32, bits.data())), memory(::CreateCompatibleDC(dc)) {
    previous = ::SelectObject(memory, bitmap);
  }
  ~MemoryBitmap() {
    ::SelectObject(memory, previous);
    ::DeleteDC(memory);
    ::DeleteObject(bitmap);
  }
  MemoryBitmap(const MemoryBitmap&) = delete;
  MemoryBitmap& operator=(const MemoryBitmap&) = delete;
  HDC dc() const { return memory; }

 private:
  HBITMAP bitmap;
  HDC memory;
  HGDIOBJ previous = nullptr;
};

}  // namespace

bool VxPlPlotEngine::drawPreview(HDC dc, const RECT& target, PreviewAbort abort, void* context, int quality) const {
  const VxPlPreviewImage& page = m_preview;
  if (!dc || page.width <= 0 || page.height <= 0 || page.pixels.empty()) return false;
  const int width = target.right - target.left;
  const int height = target.bottom - target.top;
  if (width <= 0 || height <= 0) return true;
  auto pixel = [&page](int x, int y) {
    return reinterpret_cast<const uint32_t*>(page.pixels.data() + static_cast<size_t>(y) * page.stride)[x];
  };
  // Quick drawing reads every other row and column of the page.
  const int step = quality == 2 ? 2 : 1;
  if (width >= page.width && height >= page.height) {
    // Enlarged: the page's pixels stretched, band by band.
    const int sourceWidth = (page.width + step - 1) / step;
    const int sourceHeight = (page.height + step - 1) / step;
    std::vector<uint32_t> bits(static_cast<size_t>(sourceWidth) * sourceHeight);
    for (int y = 0; y < sourceHeight; ++y)
      for (int x = 0; x < sourceWidth; ++x) bits[static_cast<size_t>(y) * sourceWidth + x] = pixel(x * step, y * step);
    MemoryBitmap source(dc, sourceWidth, sourceHeight, bits);
    for (int top = 0; top < sourceHeight; top += kBandRows) {
      if (abort && abort(context) == 1) return false;
      const int rows = std::min(kBandRows, sourceHeight - top);
      const int y0 = target.top + static_cast<int>(static_cast<long long>(top) * height / sourceHeight);
      const int y1 = target.top + static_cast<int>(static_cast<long long>(top + rows) * height / sourceHeight);
      if (y1 > y0) ::StretchBlt(dc, target.left, y0, width, y1 - y0, source.dc(), 0, top, sourceWidth, rows, SRCCOPY);
    }
    return true;
  }
  // Reduced: each window pixel is the darkest of the page pixels it covers,
  // so that thin lines stay visible at any zoom.
  std::vector<uint32_t> bits(static_cast<size_t>(width) * height, 0xFFFFFFFFu);
  bool finished = true;
  int done = 0;
  for (int band = 0; band < height; band += kBandRows) {
    if (abort && abort(context) == 1) {
      finished = false;
      break;
    }
    done = std::min(height, band + kBandRows);
    for (int y = band; y < std::min(height, band + kBandRows); ++y) {
      const int sy0 = static_cast<int>(static_cast<long long>(y) * page.height / height);
      const int sy1 = std::max(sy0 + 1, static_cast<int>(static_cast<long long>(y + 1) * page.height / height));
      for (int x = 0; x < width; ++x) {
        const int sx0 = static_cast<int>(static_cast<long long>(x) * page.width / width);
        const int sx1 = std::max(sx0 + 1, static_cast<int>(static_cast<long long>(x + 1) * page.width / width));
        uint32_t value = 0xFFFFFFFFu;
        for (int sy = sy0; sy < std::min(sy1, page.height); sy += step)
          for (int sx = sx0; sx < std::min(sx1, page.width); sx += step) value = Darker(value, pixel(sx, sy));
        bits[static_cast<size_t>(y) * width + x] = value;
      }
    }
  }
  MemoryBitmap reduced(dc, width, height, bits);
  // What was drawn before a break stays; the rest of the paper is left as it was.
  if (done > 0) ::BitBlt(dc, target.left, target.top, width, done, reduced.dc(), 0, 0, SRCCOPY);
  return finished;
}
