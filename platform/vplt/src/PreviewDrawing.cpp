#include <algorithm>

#include "vplt/PlotEngine.h"
#include "win32/dc.h"
#include "win32/gdi.h"
#include "win32/gdi_objects.h"

namespace {

// Rows of the page per band: small enough that a user break is seen soon.
constexpr int kBandRows = 64;

}  // namespace

bool VxPlPlotEngine::drawPreview(HDC dc, const RECT& target, PreviewAbort abort, void* context, int quality) const {
  const VxPlPreviewImage& page = m_preview;
  if (!dc || page.width <= 0 || page.height <= 0 || page.pixels.empty()) return false;
  const int width = target.right - target.left;
  const int height = target.bottom - target.top;
  if (width <= 0 || height <= 0) return true;
  // Quick drawing reads a page of half the resolution.
  const int step = quality == 2 ? 2 : 1;
  const int sourceWidth = (page.width + step - 1) / step;
  const int sourceHeight = (page.height + step - 1) / step;
  std::vector<uint32_t> bits(static_cast<size_t>(sourceWidth) * sourceHeight);
  for (int y = 0; y < sourceHeight; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(page.pixels.data() + static_cast<size_t>(y) * step * page.stride);
    for (int x = 0; x < sourceWidth; ++x) bits[static_cast<size_t>(y) * sourceWidth + x] = row[x * step];
  }
  HBITMAP bitmap = ::CreateBitmap(sourceWidth, sourceHeight, 1, 32, bits.data());
  HDC source = ::CreateCompatibleDC(dc);
  HGDIOBJ previous = ::SelectObject(source, bitmap);
  bool finished = true;
  for (int top = 0; top < sourceHeight; top += kBandRows) {
    if (abort && abort(context) == 1) {
      finished = false;
      break;
    }
    const int rows = std::min(kBandRows, sourceHeight - top);
    const int y0 = target.top + static_cast<int>(static_cast<long long>(top) * height / sourceHeight);
    const int y1 = target.top + static_cast<int>(static_cast<long long>(top + rows) * height / sourceHeight);
    if (y1 > y0) ::StretchBlt(dc, target.left, y0, width, y1 - y0, source, 0, top, sourceWidth, rows, SRCCOPY);
  }
  ::SelectObject(source, previous);
  ::DeleteDC(source);
  ::DeleteObject(bitmap);
  return finished;
}
