// The preview engine's page and its device contexts: the page turned upright
// and drawn through the caller's mapping, band by band.
#include <algorithm>
#include <cstring>

#include "PreviewSheet.h"
#include "vplt/PlotEngine.h"
#include "win32/dc.h"
#include "win32/gdi.h"
#include "win32/gdi_objects.h"

namespace {

// Rows per band: small enough that a user break is seen soon.
constexpr int kBandRows = 64;
// The page's empty paper: the caller's paper shows through it.
constexpr COLORREF kPaperKey = 0xFFFFFF;
// Rows per band of a sharp drawing: each band draws the sheet again, so
// they are larger than the scaled picture's.
constexpr int kSharpBandRows = 256;
// A sharp drawing larger than this is left to the scaled picture.
constexpr long long kMaxSharpPixels = 16LL * 1024 * 1024;

// Capability indexes of the preview context.
constexpr int kHorzRes = 8, kVertRes = 10, kLogPixelsX = 88, kLogPixelsY = 90;
constexpr int kPhysicalWidth = 110, kPhysicalHeight = 111, kPhysicalOffsetX = 112, kPhysicalOffsetY = 113;

uint32_t Darker(uint32_t a, uint32_t b) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) out |= std::min((a >> shift) & 0xFFu, (b >> shift) & 0xFFu) << shift;
  return out;
}

uint32_t PixelAt(const VxPlPreviewImage& page, int x, int y) {
  return reinterpret_cast<const uint32_t*>(page.pixels.data() + static_cast<size_t>(y) * page.stride)[x];
}

// The page turned clockwise by `quarters` quarter turns: the plot turns the
// drawing counter-clockwise, so this stands it upright again.
VxPlPreviewImage TurnClockwise(const VxPlPreviewImage& page, int quarters) {
  VxPlPreviewImage out;
  const bool swap = quarters % 2 == 1;
  out.width = swap ? page.height : page.width;
  out.height = swap ? page.width : page.height;
  out.stride = out.width * 4;
  out.pixels.resize(static_cast<size_t>(out.stride) * out.height);
  auto* bits = reinterpret_cast<uint32_t*>(out.pixels.data());
  const int w = page.width, h = page.height;
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      int sx = x, sy = y;
      if (quarters == 1) sx = y, sy = h - 1 - x;
      else if (quarters == 2) sx = w - 1 - x, sy = h - 1 - y;
      else if (quarters == 3) sx = w - 1 - y, sy = x;
      bits[static_cast<size_t>(y) * out.width + x] = PixelAt(page, sx, sy);
    }
  return out;
}

RECT TurnRectClockwise(const RECT& r, int width, int height, int quarters) {
  switch (quarters) {
    case 1: return RECT{height - r.bottom, r.left, height - r.top, r.right};
    case 2: return RECT{width - r.right, height - r.bottom, width - r.left, height - r.top};
    case 3: return RECT{r.top, width - r.right, r.bottom, width - r.left};
    default: return r;
  }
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

// The page's `source` pixels drawn into `target` (device pixels of dc, whose
// mapping is the identity here). False when the abort callback stopped it.
bool DrawPagePart(HDC dc, const VxPlPreviewImage& page, const RECT& source, const RECT& target,
                  const PreviewDrawRequest& request) {
  const int width = target.right - target.left, height = target.bottom - target.top;
  const int sw = source.right - source.left, sh = source.bottom - source.top;
  if (width <= 0 || height <= 0 || sw <= 0 || sh <= 0) return true;
  const int step = request.quality == 2 ? 2 : 1;
  auto aborted = [&request] { return request.abort && request.abort(request.context) == 1; };
  if (width >= sw && height >= sh) {
    // Enlarged: the page's pixels stretched, band by band.
    const int cw = (sw + step - 1) / step, ch = (sh + step - 1) / step;
    std::vector<uint32_t> bits(static_cast<size_t>(cw) * ch);
    for (int y = 0; y < ch; ++y)
      for (int x = 0; x < cw; ++x)
        bits[static_cast<size_t>(y) * cw + x] = PixelAt(page, source.left + x * step, source.top + y * step);
    MemoryBitmap copy(dc, cw, ch, bits);
    for (int top = 0; top < ch; top += kBandRows) {
      if (aborted()) return false;
      const int rows = std::min(kBandRows, ch - top);
      const int y0 = target.top + static_cast<int>(static_cast<long long>(top) * height / ch);
      const int y1 = target.top + static_cast<int>(static_cast<long long>(top + rows) * height / ch);
      if (y1 > y0) ::TransparentBlt(dc, target.left, y0, width, y1 - y0, copy.dc(), 0, top, cw, rows, kPaperKey);
    }
    return true;
  }
  // Reduced: each pixel is the darkest of the page pixels it covers, so that
  // thin lines stay visible at any zoom.
  std::vector<uint32_t> bits(static_cast<size_t>(width) * height, 0xFFFFFFFFu);
  bool finished = true;
  int done = 0;
  for (int band = 0; band < height; band += kBandRows) {
    if (aborted()) {
      finished = false;
      break;
    }
    done = std::min(height, band + kBandRows);
    for (int y = band; y < done; ++y) {
      const int sy0 = source.top + static_cast<int>(static_cast<long long>(y) * sh / height);
      const int sy1 = std::max(sy0 + 1, source.top + static_cast<int>(static_cast<long long>(y + 1) * sh / height));
      for (int x = 0; x < width; ++x) {
        const int sx0 = source.left + static_cast<int>(static_cast<long long>(x) * sw / width);
        const int sx1 = std::max(sx0 + 1, source.left + static_cast<int>(static_cast<long long>(x + 1) * sw / width));
        uint32_t value = 0xFFFFFFFFu;
        for (int sy = sy0; sy < std::min<int>(sy1, source.bottom); sy += step)
          for (int sx = sx0; sx < std::min<int>(sx1, source.right); sx += step) value = Darker(value, PixelAt(page, sx, sy));
        bits[static_cast<size_t>(y) * width + x] = value;
      }
    }
  }
  MemoryBitmap reduced(dc, width, height, bits);
  // What was drawn before a break stays; the rest is left as it was.
  if (done > 0) ::TransparentBlt(dc, target.left, target.top, width, done, reduced.dc(), 0, 0, width, done, kPaperKey);
  return finished;
}

// The sheet drawn again for the upright page's `source` pixels at the size
// of `target` (device pixels of dc, identity mapping), so that a zoomed view
// shows lines and text as sharp as a plot at that resolution. `page` is the
// kept page as plotted, turned by `quarters` to stand upright. Placed where
// DrawPagePart would stretch the same pixels. False when the abort callback
// stopped it; what is drawn before stays.
bool DrawSheetPart(HDC dc, const vx::vplt::PreviewSheet& sheet, const VxPlPreviewImage& page, int quarters,
                   const RECT& source, const RECT& target, const PreviewDrawRequest& request) {
  const int width = target.right - target.left, height = target.bottom - target.top;
  const double kx = static_cast<double>(width) / (source.right - source.left);
  const double ky = static_cast<double>(height) / (source.bottom - source.top);
  // The upright page's pixel (ux, uy) of the plotted page's (px, py):
  // ux = a px + c py + e, uy = b px + d py + f, as TurnClockwise turns it.
  const double w = page.width, h = page.height;
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  if (quarters == 1) a = 0, c = -1, e = h, b = 1, d = 0, f = 0;
  else if (quarters == 2) a = -1, c = 0, e = w, b = 0, d = -1, f = h;
  else if (quarters == 3) a = 0, c = 1, e = 0, b = -1, d = 0, f = w;
  for (int top = 0; top < height; top += kSharpBandRows) {
    if (request.abort && request.abort(request.context) == 1) return false;
    const int rows = std::min(kSharpBandRows, height - top);
    cairo_matrix_t toBand;
    cairo_matrix_init(&toBand, kx * a, ky * b, kx * c, ky * d, kx * (e - source.left), ky * (f - source.top) - top);
    const std::vector<uint32_t> bits = vx::vplt::renderPreviewSheet(sheet, toBand, width, rows);
    if (bits.empty()) return true;
    MemoryBitmap band(dc, width, rows, bits);
    ::TransparentBlt(dc, target.left, target.top + top, width, rows, band.dc(), 0, 0, width, rows, kPaperKey);
  }
  return true;
}

}  // namespace

void VxPlPlotEngine::keepPreviewPage(const VxPlPreviewImage& page) {
  m_preview = page;
  const int quarters = ((pageRotation / 90) % 4 + 4) % 4;
  m_upright = TurnClockwise(page, quarters);
  // The printable area in the sheet's pixels (y down), then turned with it.
  const double fx = m_sheetWidth > 0 ? page.width / m_sheetWidth : 0.0;
  const double fy = m_sheetHeight > 0 ? page.height / m_sheetHeight : 0.0;
  RECT printable{static_cast<LONG>(m_printLeft * fx + 0.5), static_cast<LONG>((m_sheetHeight - m_printTop) * fy + 0.5),
                 static_cast<LONG>(m_printRight * fx + 0.5),
                 static_cast<LONG>((m_sheetHeight - m_printBottom) * fy + 0.5)};
  if (printable.right <= printable.left || printable.bottom <= printable.top)
    printable = RECT{0, 0, page.width, page.height};
  m_uprightPrintable = TurnRectClockwise(printable, page.width, page.height, quarters);
}

void PreviewDC_Interface::beginPreview() {
  m_target = nullptr;
  m_hasRect = false;
  m_lastQuality = 0;
  std::fill(std::begin(m_escapes), std::end(m_escapes), 0);
}

void PreviewDC_Interface::bindDC(HDC dc, bool) { m_bound = dc; }

void PreviewDC_Interface::applyDC() {
  // A bound context becomes the target until an escape names another.
  m_target = m_bound;
}

int PreviewDC_Interface::getDeviceCaps(int index) const {
  const VxPlPreviewImage& page = m_engine.uprightImage();
  if (page.width <= 0 || page.height <= 0) return 0;
  const RECT& p = m_engine.uprightPrintable();
  switch (index) {
    case kHorzRes: return p.right - p.left;
    case kVertRes: return p.bottom - p.top;
    case kLogPixelsX:
    case kLogPixelsY: return static_cast<int>(m_engine.previewDpi + 0.5);
    case kPhysicalWidth: return page.width;
    case kPhysicalHeight: return page.height;
    case kPhysicalOffsetX: return p.left;
    case kPhysicalOffsetY: return p.top;
    default: return 0;
  }
}

int PreviewDC_Interface::escapeCount(int32_t code) const {
  return code >= 0 && code < 16 ? m_escapes[code] : 0;
}

int PreviewDC_Interface::escape(int, int inSize, void* in, int, void*) {
  if (inSize != static_cast<int>(sizeof(PreviewEscapeRequest)) || !in) return -1;
  PreviewEscapeRequest request;
  std::memcpy(&request, in, sizeof request);
  if (request.code >= 0 && request.code < 16) ++m_escapes[request.code];
  switch (request.code) {
    case vx::vplt::kEscapeSetTarget:
      m_target = static_cast<HDC>(request.data);
      return 1;
    case vx::vplt::kEscapeSetRect:
      if (!request.data) return -1;
      m_rect = *static_cast<const RECT*>(request.data);
      m_hasRect = true;
      return 1;
    case vx::vplt::kEscapeDraw:
      if (!request.data) return -1;
      return draw(*static_cast<const PreviewDrawRequest*>(request.data));
    default:
      return 0;
  }
}

int PreviewDC_Interface::draw(const PreviewDrawRequest& request) {
  m_lastQuality = request.quality;
  const VxPlPreviewImage& page = m_engine.uprightImage();
  HDC dc = m_target ? m_target : m_bound;
  if (!dc || page.width <= 0 || page.height <= 0 || page.pixels.empty()) return -1;
  const RECT& printable = m_engine.uprightPrintable();
  RECT logical = m_hasRect ? m_rect
                           : RECT{0, 0, printable.right - printable.left, printable.bottom - printable.top};
  // The page's pixels under the rectangle (logical (0, 0) is the printable
  // area's corner), kept within the page.
  RECT source{logical.left + printable.left, logical.top + printable.top, logical.right + printable.left,
              logical.bottom + printable.top};
  source.left = std::clamp<LONG>(source.left, 0, page.width);
  source.right = std::clamp<LONG>(source.right, 0, page.width);
  source.top = std::clamp<LONG>(source.top, 0, page.height);
  source.bottom = std::clamp<LONG>(source.bottom, 0, page.height);
  if (source.right <= source.left || source.bottom <= source.top) return 1;
  POINT corners[2] = {{source.left - printable.left, source.top - printable.top},
                      {source.right - printable.left, source.bottom - printable.top}};
  ::LPtoDP(dc, corners, 2);
  const RECT target{std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y),
                    std::max(corners[0].x, corners[1].x), std::max(corners[0].y, corners[1].y)};
  // The part is drawn in device pixels: the caller's mapping is put aside
  // for it and given back.
  const int saved = ::SaveDC(dc);
  ::SetMapMode(dc, MM_TEXT);
  ::SetViewportOrgEx(dc, 0, 0, nullptr);
  ::SetWindowOrgEx(dc, 0, 0, nullptr);
  // A full drawing larger than the kept page draws the sheet again; the
  // quick one, and the fit, scale the kept page.
  const vx::vplt::PreviewSheet* sheet = m_engine.previewSheet();
  const long long targetPixels =
      static_cast<long long>(target.right - target.left) * (target.bottom - target.top);
  const bool sharp = sheet && request.quality != 2 && targetPixels <= kMaxSharpPixels &&
                     (target.right - target.left > source.right - source.left ||
                      target.bottom - target.top > source.bottom - source.top);
  const int quarters = ((m_engine.pageRotation / 90) % 4 + 4) % 4;
  const bool finished = sharp ? DrawSheetPart(dc, *sheet, m_engine.previewImage(), quarters, source, target, request)
                              : DrawPagePart(dc, page, source, target, request);
  ::RestoreDC(dc, saved);
  return finished ? 1 : 2;
}

int MivoDC_Interface::prepareDraw(CDC*, const RECT*) {
  return m_preview && m_engine.uprightImage().width > 0 && m_engine.uprightImage().height > 0 ? 1 : 0;
}

int MivoDC_Interface::getDeviceCaps(int index) const {
  if (index != kLogPixelsX && index != kLogPixelsY) return 0;
  return static_cast<int>(m_engine.previewDpi + 0.5);
}
