// Cursor and icon handles.
#include <mutex>
#include <utility>
#include <unordered_map>

#include "gdi_internal.h"
#include "win32/colors.h"
#include "win32/cursors.h"
#include "win32/error.h"
#include "win32/gdi.h"
#include "win32/modules.h"

namespace {

// Hands out cursor and icon handles and keeps one table that says what each stands for. A handle
// is a number from a counter, not a pointer, so it means something only through the table. Load
// adds entries for stock and module images, DrawIconEx copies an entry out and paints from the
// module's resource, and Destroy removes entries that are not stock. The table has its own mutex,
// and DrawIconEx lets go of it before it takes the GDI mutex, so the two are not held together.
struct IconEntry {
  std::wstring name;
  bool stock = false;
  bool cursor = false;
  int size = 32;
  // Where a module's icon came from, so that drawing can show its image.
  HINSTANCE module = nullptr;
  std::wstring resourceName;  // "#<id>" for an ordinal
};

struct IconTable {
  std::mutex mutex;
  std::unordered_map<HICON, IconEntry> entries;
  // Two maps, because cursor and icon ids overlap: 32513 is IDC_IBEAM in one and IDI_HAND in the
  // other.
  std::unordered_map<ULONG_PTR, HICON> stockCursors, stockIcons;
  // Goes up by 4 per new handle, 0x300000 then 0x300004, and is not turned back, so a destroyed
  // handle's value is not issued again.
  ULONG_PTR next = 0x300000;
  HCURSOR current = nullptr;
};

IconTable& Icons() {
  // Allocated and not freed, so the table can still be used while other static objects are being
  // destroyed at exit.
  static auto* table = new IconTable;
  return *table;
}

const wchar_t* StockName(ULONG_PTR id, bool cursor) {
  if (cursor) {
    switch (id) {
      case 32512: return L"IDC_ARROW";
      case 32513: return L"IDC_IBEAM";
      case 32514: return L"IDC_WAIT";
      case 32515: return L"IDC_CROSS";
      case 32516: return L"IDC_UPARROW";
      case 32642: return L"IDC_SIZENWSE";
      case 32643: return L"IDC_SIZENESW";
      case 32644: return L"IDC_SIZEWE";
      case 32645: return L"IDC_SIZENS";
      case 32646: return L"IDC_SIZEALL";
      case 32648: return L"IDC_NO";
      case 32649: return L"IDC_HAND";
      case 32650: return L"IDC_APPSTARTING";
      case 32651: return L"IDC_HELP";
    }
    return nullptr;
  }
  switch (id) {
    case 32512: return L"IDI_APPLICATION";
    case 32513: return L"IDI_HAND";
    case 32514: return L"IDI_QUESTION";
    case 32515: return L"IDI_EXCLAMATION";
    case 32516: return L"IDI_ASTERISK";
    case 32517: return L"IDI_WINLOGO";
  }
  return nullptr;
}

std::wstring ResourceName(LPCWSTR name) {
  // An ordinal is carried in the pointer value itself and must not be read as a string; 101
  // becomes "101".
  if (IS_INTRESOURCE(name)) return std::to_wstring(reinterpret_cast<ULONG_PTR>(name));
  return name;
}

HICON Load(HINSTANCE instance, LPCWSTR name, bool cursor) {
  if (name == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  IconTable& t = Icons();
  if (instance == nullptr) {
    // Without a module only ordinals can match, so a string name ends in the not-found error
    // below.
    const wchar_t* stock = IS_INTRESOURCE(name) ? StockName(reinterpret_cast<ULONG_PTR>(name), cursor) : nullptr;
    if (stock == nullptr) {
      SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
      return nullptr;
    }
    std::lock_guard<std::mutex> lock(t.mutex);
    auto& map = cursor ? t.stockCursors : t.stockIcons;
    auto id = reinterpret_cast<ULONG_PTR>(name);
    // Loading the same stock id again gives the same handle and adds no entry.
    if (auto it = map.find(id); it != map.end()) return it->second;
    auto h = reinterpret_cast<HICON>(t.next);
    t.next += 4;
    // The values follow the field order of IconEntry: name, stock, cursor, size, module,
    // resourceName. Reordering the fields means changing this line.
    t.entries.emplace(h, IconEntry{stock, true, cursor, 32, nullptr, {}});
    map.emplace(id, h);
    return h;
  }
  // Module images are not shared: two loads of one name give two handles, and each needs its own
  // destroy call.
  if (FindResourceW(instance, name, cursor ? RT_GROUP_CURSOR : RT_GROUP_ICON) == nullptr) return nullptr;
  std::lock_guard<std::mutex> lock(t.mutex);
  auto h = reinterpret_cast<HICON>(t.next);
  t.next += 4;
  // For ordinal 101 the name is "module:101", which DescribeCursor reports, and resourceName is
  // "#101", which PaintIconImage turns back into an ordinal.
  IconEntry entry{L"module:" + ResourceName(name), false, cursor, 32, instance,
                  IS_INTRESOURCE(name) ? L"#" + ResourceName(name) : std::wstring(name)};
  t.entries.emplace(h, std::move(entry));
  return h;
}

// The bytes of a module resource, or null.
const BYTE* ResourceBytes(HINSTANCE module, LPCWSTR name, LPCWSTR type, DWORD& size) {
  HRSRC found = FindResourceW(module, name, type);
  if (found == nullptr) return nullptr;
  size = SizeofResource(module, found);
  return static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
}

// Reading byte by byte works at any alignment and on any byte order; 20 00 gives 32.
unsigned Le16(const BYTE* p) { return p[0] | (p[1] << 8); }
DWORD Le32(const BYTE* p) { return Le16(p) | (static_cast<DWORD>(Le16(p + 2)) << 16); }

// Paints the first image of a module icon when it is a 32-bit one: each
// pixel at least half opaque is set, scaled to width x height. False when
// there is no such image to paint.
bool PaintIconImage(HDC dc, int x, int y, int width, int height, const IconEntry& icon) {
  // Stock entries have no module, so they end here and DrawIconEx draws a frame for them.
  if (icon.module == nullptr || icon.resourceName.empty()) return false;
  const std::wstring& n = icon.resourceName;
  LPCWSTR name = n[0] == L'#' ? MAKEINTRESOURCEW(std::stoi(n.substr(1))) : n.c_str();
  DWORD size = 0;
  const BYTE* group = ResourceBytes(icon.module, name, icon.cursor ? RT_GROUP_CURSOR : RT_GROUP_ICON, size);
  // The group is a 6-byte header, with the image count at offset 4, and then 14-byte entries. Both
  // must be present before the first entry's image id, at its offset 12, is read.
  if (group == nullptr || size < 6 + 14 || Le16(group + 4) == 0) return false;
  const unsigned imageId = Le16(group + 6 + 12);
  const BYTE* image = ResourceBytes(icon.module, MAKEINTRESOURCEW(imageId), icon.cursor ? RT_CURSOR : RT_ICON, size);
  if (image == nullptr || size < 40 || Le32(image) < 40 || Le16(image + 14) != 32) return false;
  const int w = static_cast<int>(Le32(image + 4));
  const int h = static_cast<int>(Le32(image + 8)) / 2;  // the height counts the mask too
  const BYTE* pixels = image + Le32(image);
  // 4ull makes the product 64 bits wide, so large dimensions cannot wrap and pass the test. A 32 x
  // 32 image after a 40-byte header needs 4136 bytes.
  if (w <= 0 || h <= 0 || width <= 0 || height <= 0 || size < Le32(image) + 4ull * w * h) return false;
  for (int dy = 0; dy < height; ++dy) {
    // With 32 stored rows drawn 16 high, dy 0 reads row 31 and dy 15 reads row 1.
    const int sy = h - 1 - dy * h / height;  // rows are stored bottom-up
    for (int dx = 0; dx < width; ++dx) {
      const BYTE* p = pixels + 4 * (static_cast<size_t>(sy) * w + dx * w / width);
      // A pixel's bytes are blue, green, red, alpha, hence the reversed order in RGB.
      if (p[3] >= 128) SetPixelV(dc, x + dx, y + dy, RGB(p[2], p[1], p[0]));
    }
  }
  return true;
}

bool Destroy(HICON icon) {
  IconTable& t = Icons();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto it = t.entries.find(icon);
  if (it == t.entries.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  // A stock entry stays, because the stock maps still hold its handle; the call succeeds all the
  // same.
  if (!it->second.stock) t.entries.erase(it);
  return true;
}

}  // namespace

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) { return Load(instance, name, true); }

HCURSOR SetCursor(HCURSOR cursor) {
  std::lock_guard<std::mutex> lock(Icons().mutex);
  return std::exchange(Icons().current, cursor);
}

HCURSOR GetCursor() {
  std::lock_guard<std::mutex> lock(Icons().mutex);
  return Icons().current;
}

BOOL DestroyCursor(HCURSOR cursor) { return Destroy(cursor); }

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) { return Load(instance, name, false); }

BOOL DestroyIcon(HICON icon) { return Destroy(icon); }

BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT step, HBRUSH, UINT flags) {
  int size;
  IconEntry entry;
  {
    std::lock_guard<std::mutex> lock(Icons().mutex);
    auto it = Icons().entries.find(icon);
    if (it == Icons().entries.end()) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    // A copy, so that another thread may destroy the icon once the lock is released.
    entry = it->second;
    size = entry.size;
  }
  if (width == 0) width = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CXICON) : size;
  if (height == 0) height = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CYICON) : size;
  using namespace vx::win32::detail;
  // SetPixelV and FrameRect take this mutex again further down, so it has to allow repeated
  // locking by one thread.
  GdiLock lock(GdiMutex());
  Dc* d = FindDc(dc);
  if (d == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  Record(*d, "DrawIconEx", {x, y, width, height, step, flags}, {}, icon);
  RECT r{x, y, x + width, y + height};
  // The record above is what a test reads; the pixels would record again.
  auto saved = d->log->records.size();
  if (!PaintIconImage(dc, x, y, width, height, entry)) FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWTEXT));
  // Painting a fully opaque 32 x 32 icon adds 1024 SetPixel records; cutting the log back leaves
  // the single DrawIconEx one.
  d->log->records.resize(saved);
  return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) { return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE); }

namespace vx::win32 {

std::wstring DescribeCursor(HCURSOR cursor) {
  std::lock_guard<std::mutex> lock(Icons().mutex);
  auto it = Icons().entries.find(cursor);
  // An unknown handle, null included, gives an empty string.
  return it == Icons().entries.end() ? std::wstring() : it->second.name;
}

int IconCount() {
  std::lock_guard<std::mutex> lock(Icons().mutex);
  int count = 0;
  for (auto& [h, e] : Icons().entries)
    if (!e.stock) ++count;
  return count;
}

}  // namespace vx::win32
