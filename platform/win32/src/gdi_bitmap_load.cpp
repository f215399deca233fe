// Bitmaps from DIB data: module resources and .bmp files.
#include <cstring>
#include <fstream>
#include <iterator>

#include "gdi_internal.h"
#include "win32/cursors.h"
#include "win32/error.h"
#include "win32/modules.h"
#include "win32/paths.h"
#include "win32/resources.h"

using namespace vx::win32::detail;

namespace {

// Copies a field out with memcpy because DIB fields may be unaligned in the buffer. On failure out
// is left unset, so callers must stop.
template <typename T>
bool Read(const BYTE* data, size_t size, size_t offset, T& out) {
  if (offset + sizeof(T) > size) return false;
  std::memcpy(&out, data + offset, sizeof(T));
  return true;
}

// A packed DIB (header, colour table, bits), or a whole .bmp file.
std::shared_ptr<Surface> ParseDib(const BYTE* data, size_t size) {
  // base is where the info header starts: 0 for a packed DIB, 14 after a file header. bitsOffset
  // counts from the start of data, and zero means the bits follow the colour table.
  size_t base = 0;
  size_t bitsOffset = 0;
  if (size >= 14 && data[0] == 'B' && data[1] == 'M') {
    DWORD offBits;
    if (!Read(data, size, 10, offBits)) return nullptr;
    base = 14;
    bitsOffset = offBits;
  }
  DWORD headerSize;
  if (!Read(data, size, base, headerSize)) return nullptr;
  LONG width, height;
  WORD bitCount;
  DWORD compression = BI_RGB, colorsUsed = 0;
  size_t entrySize = 4;
  // The old 12-byte header has 16-bit sizes and three-byte colour entries, without a compression
  // field or colour count.
  if (headerSize == 12) {
    WORD w, h;
    if (!Read(data, size, base + 4, w) || !Read(data, size, base + 6, h) || !Read(data, size, base + 10, bitCount))
      return nullptr;
    width = w;
    height = h;
    entrySize = 3;
  } else if (headerSize >= 40) {
    // Longer headers begin with these same 40 bytes, so one read serves them too; headerSize still
    // decides where the table starts.
    BITMAPINFOHEADER h;
    if (!Read(data, size, base, h)) return nullptr;
    width = h.biWidth;
    height = h.biHeight;
    bitCount = h.biBitCount;
    compression = h.biCompression;
    colorsUsed = h.biClrUsed;
  } else {
    return nullptr;
  }
  // A negative height marks rows stored top first. The sign must be taken before it is dropped.
  bool topDown = height < 0;
  height = std::abs(height);
  // The limits bound the size arithmetic below: the widest row at 32 bits is 131072 bytes.
  if (width <= 0 || height <= 0 || width > 32768 || height > 32768) return nullptr;
  if (compression != BI_RGB && !(compression == BI_BITFIELDS && (bitCount == 32 || bitCount == 16))) return nullptr;
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
    return nullptr;
  // With a 40-byte header, three four-byte masks sit between header and table; longer headers hold
  // them inside.
  size_t tableOffset = base + headerSize + (compression == BI_BITFIELDS && headerSize == 40 ? 12 : 0);
  // A count of zero means a full table, so 4 bits give 16 entries.
  size_t entries = bitCount <= 8 ? (colorsUsed != 0 ? colorsUsed : (1u << bitCount)) : 0;
  // No more colours than the depth can index, and all of them in the data.
  if (entries > (bitCount <= 8 ? (1u << bitCount) : 0) || tableOffset + entries * entrySize > size) return nullptr;
  std::vector<uint32_t> palette(entries);
  for (size_t i = 0; i < entries; ++i) {
    size_t at = tableOffset + i * entrySize;
    if (at + 3 > size) return nullptr;
    // Entries are stored blue, green, red, and become 0xRRGGBB: the bytes FF 00 00 give 0x0000FF.
    palette[i] = (static_cast<uint32_t>(data[at + 2]) << 16) | (data[at + 1] << 8) | data[at];
  }
  // For a packed 8-bit DIB with a 40-byte header and full table, the bits start at 40 + 256 * 4 =
  // 1064.
  if (bitsOffset == 0) bitsOffset = tableOffset + entries * entrySize;
  // Rows are padded to four bytes: 5 pixels at 24 bits are 15 bytes, and (120 + 31) / 32 * 4 gives
  // 16.
  size_t stride = ((static_cast<size_t>(width) * bitCount + 31) / 32) * 4;
  // This one check covers the rows read below, so the pixel loop does no bounds tests of its own.
  if (bitsOffset + stride * static_cast<size_t>(height) > size) return nullptr;
  // One-bit data becomes a mono surface only if its two colours are black and white, in either
  // order. Other pairs need a colour surface to survive.
  bool mono = bitCount == 1 && entries == 2 &&
              ((palette[0] == 0 && palette[1] == 0xFFFFFF) || (palette[0] == 0xFFFFFF && palette[1] == 0));
  // An index past a short colour table is black.
  auto colour = [&palette](size_t index) { return index < palette.size() ? palette[index] : 0u; };
  auto surface = NewSurface(width, height, mono);
  surface->BeginAccess();
  for (LONG y = 0; y < height; ++y) {
    // Bottom-up data stores the last row first: at height 3, output row 0 comes from stored row 2.
    const BYTE* row = data + bitsOffset + stride * static_cast<size_t>(topDown ? y : height - 1 - y);
    uint32_t* out = surface->Row(y);
    for (LONG x = 0; x < width; ++x) {
      uint32_t pixel = 0;
      switch (bitCount) {
        // The leftmost pixel is in the highest bit, and for 4-bit data in the high half of the
        // byte.
        case 1: pixel = colour((row[x / 8] >> (7 - x % 8)) & 1); break;
        case 4: pixel = colour((row[x / 2] >> ((x % 2) ? 0 : 4)) & 0xF); break;
        case 8: pixel = colour(row[x]); break;
        case 16: {
          WORD v;
          std::memcpy(&v, row + x * 2, 2);
          // Repeating the top bits in the low ones spreads 5 bits over the full range: 31 becomes
          // 248 | 7 = 255, where a plain shift would stop at 248.
          auto expand = [](unsigned c) { return (c << 3) | (c >> 2); };
          pixel = (expand((v >> 10) & 0x1F) << 16) | (expand((v >> 5) & 0x1F) << 8) | expand(v & 0x1F);
          break;
        }
        case 24: pixel = (static_cast<uint32_t>(row[x * 3 + 2]) << 16) | (row[x * 3 + 1] << 8) | row[x * 3]; break;
        case 32: pixel = (static_cast<uint32_t>(row[x * 4 + 2]) << 16) | (row[x * 4 + 1] << 8) | row[x * 4]; break;
      }
      out[x] = pixel;
    }
  }
  surface->EndAccess();
  return surface;
}

HBITMAP AddBitmap(std::shared_ptr<Surface> surface) {
  auto o = std::make_shared<GdiObject>();
  o->type = OBJ_BITMAP;
  o->bitmap = std::move(surface);
  // The object is complete before the lock is taken, so the lock covers just its entry into the
  // handle table.
  GdiLock lock(GdiMutex());
  return static_cast<HBITMAP>(AddObject(o));
}

HBITMAP BitmapFromModule(HINSTANCE instance, LPCWSTR name) {
  if (instance == nullptr) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  HRSRC resource = FindResourceW(instance, name, RT_BITMAP);
  // FindResourceW failed, so its own last error is left for the caller.
  if (resource == nullptr) return nullptr;
  HGLOBAL loaded = LoadResource(instance, resource);
  const auto* data = static_cast<const BYTE*>(LockResource(loaded));
  DWORD size = SizeofResource(instance, resource);
  // ParseDib copies the pixels into a surface, so the bitmap doesn't depend on the resource data
  // afterwards.
  auto surface = data != nullptr ? ParseDib(data, size) : nullptr;
  if (surface == nullptr) {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  return AddBitmap(surface);
}

HBITMAP BitmapFromFile(LPCWSTR path) {
  std::ifstream in(vx::win32::ToSystemPath(path), std::ios::binary);
  if (!in) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An empty file passes size 0 and is refused by the first header read, before the pointer is
  // used.
  auto surface = ParseDib(bytes.data(), bytes.size());
  if (surface == nullptr) {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  return AddBitmap(surface);
}

}  // namespace

HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name) { return BitmapFromModule(instance, name); }

HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT flags) {
  // Icons and cursors go to their own loaders; the requested size and flags are not passed on.
  if (type == IMAGE_ICON) return LoadIconW(instance, name);
  if (type == IMAGE_CURSOR) return LoadCursorW(instance, name);
  if (type != IMAGE_BITMAP) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  HBITMAP bitmap = (flags & LR_LOADFROMFILE) ? BitmapFromFile(name) : BitmapFromModule(instance, name);
  // If just one size is zero, CopyImage keeps the bitmap's own: 64x32 with cx 16 and cy 0 gives
  // 16x32. The copy has its own surface, so the first bitmap can be deleted.
  if (bitmap == nullptr || (cx == 0 && cy == 0)) return bitmap;
  HANDLE scaled = CopyImage(bitmap, IMAGE_BITMAP, cx, cy, 0);
  DeleteObject(bitmap);
  return scaled;
}
