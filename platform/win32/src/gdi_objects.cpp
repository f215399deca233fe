// GDI object table, stock objects, pens, brushes, fonts, bitmaps, regions.
#include <cstring>
#include <cwchar>
#include <unordered_map>

#include "gdi_internal.h"
#include "win32/error.h"

namespace vx::win32::detail {
namespace {

// Objects are shared, so one selected into a DC can outlive its table entry, while each Dc belongs
// to the table alone. Both maps take their keys from the one counter next, so an HDC value differs
// from every object handle; GetObjectType relies on that when it probes one map and then the
// other.
struct Tables {
  std::unordered_map<HGDIOBJ, std::shared_ptr<GdiObject>> objects;
  std::unordered_map<HDC, std::unique_ptr<Dc>> dcs;
  ULONG_PTR next = 0x100000;
  HGDIOBJ stock[DC_PEN + 1] = {};
  int stockCount = 0;
};

// Takes the tables as a parameter because MakeTables calls it while T() is still initializing its
// static, and going through T() then would re-enter that initialization. Handles run 0x100000,
// 0x100004 and so on, and the value of a deleted handle is not handed out again.
HGDIOBJ AddTo(Tables& t, std::shared_ptr<GdiObject> object) {
  HGDIOBJ h = reinterpret_cast<HGDIOBJ>(t.next);
  t.next += 4;
  t.objects.emplace(h, std::move(object));
  return h;
}

// The stock flag makes DeleteObject leave the entry in place and keeps it out of GdiObjectCount.
std::shared_ptr<GdiObject> StockBrush(COLORREF color, UINT style = BS_SOLID) {
  auto o = std::make_shared<GdiObject>();
  o->type = OBJ_BRUSH;
  o->stock = true;
  o->brushStyle = style;
  o->brushColor = color;
  return o;
}

std::shared_ptr<GdiObject> StockPen(COLORREF color, DWORD style = PS_SOLID) {
  auto o = std::make_shared<GdiObject>();
  o->type = OBJ_PEN;
  o->stock = true;
  o->penStyle = style;
  // Width 0 still draws: PenStroke treats widths up to 1 as one pixel, whatever the scale.
  o->penWidth = 0;
  o->penColor = color;
  return o;
}

std::shared_ptr<GdiObject> StockFont(const wchar_t* face, LONG height, LONG weight, BYTE pitch) {
  auto o = std::make_shared<GdiObject>();
  o->type = OBJ_FONT;
  o->stock = true;
  o->font.lfHeight = height;
  o->font.lfWeight = weight;
  o->font.lfCharSet = DEFAULT_CHARSET;
  o->font.lfPitchAndFamily = pitch;
  std::wcsncpy(o->font.lfFaceName, face, LF_FACESIZE - 1);
  return o;
}

// Fills the stock slots by their Win32 index. An index that gets no put call, such as
// DEFAULT_PALETTE, stays null, and GetStockObject returns that null.
Tables* MakeTables() {
  auto* t = new Tables;
  auto put = [&](int index, std::shared_ptr<GdiObject> o) { t->stock[index] = AddTo(*t, std::move(o)); };
  put(WHITE_BRUSH, StockBrush(RGB(255, 255, 255)));
  put(LTGRAY_BRUSH, StockBrush(RGB(192, 192, 192)));
  put(GRAY_BRUSH, StockBrush(RGB(128, 128, 128)));
  put(DKGRAY_BRUSH, StockBrush(RGB(64, 64, 64)));
  put(BLACK_BRUSH, StockBrush(RGB(0, 0, 0)));
  put(NULL_BRUSH, StockBrush(0, BS_NULL));
  put(WHITE_PEN, StockPen(RGB(255, 255, 255)));
  put(BLACK_PEN, StockPen(RGB(0, 0, 0)));
  put(NULL_PEN, StockPen(0, PS_NULL));
  put(OEM_FIXED_FONT, StockFont(L"Terminal", 12, FW_NORMAL, FIXED_PITCH | FF_MODERN));
  put(ANSI_FIXED_FONT, StockFont(L"Courier", 13, FW_NORMAL, FIXED_PITCH | FF_MODERN));
  put(ANSI_VAR_FONT, StockFont(L"MS Sans Serif", 13, FW_NORMAL, VARIABLE_PITCH | FF_SWISS));
  put(SYSTEM_FONT, StockFont(L"System", 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS));
  put(DEVICE_DEFAULT_FONT, StockFont(L"System", 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS));
  put(SYSTEM_FIXED_FONT, StockFont(L"Fixedsys", 15, FW_NORMAL, FIXED_PITCH | FF_MODERN));
  put(DEFAULT_GUI_FONT, StockFont(L"MS Shell Dlg", -12, FW_NORMAL, VARIABLE_PITCH | FF_SWISS));
  auto dcBrush = StockBrush(RGB(255, 255, 255));
  // The flag makes BrushPaint take the colour from the DC's dcBrushColor, so one shared object can
  // paint differently in each DC. The white stored here is what GetObjectW reports.
  dcBrush->dcBrush = true;
  put(DC_BRUSH, dcBrush);
  auto dcPen = StockPen(RGB(0, 0, 0));
  dcPen->dcPen = true;
  put(DC_PEN, dcPen);
  t->stockCount = static_cast<int>(t->objects.size());
  return t;
}

// Builds the tables on first use and never frees them, so they remain usable while other statics
// are being destroyed. The language guards only the construction; callers must hold GdiMutex for
// lookups and changes.
Tables& T() {
  static Tables* tables = MakeTables();
  return *tables;
}

// For creators that build an object without the lock and need it only for the insertion. Inside, T
// is the template parameter and hides the function T(), so the table is reached through AddObject.
template <typename T>
HGDIOBJ AddLocked(std::shared_ptr<T> o) {
  GdiLock lock(GdiMutex());
  return AddObject(std::move(o));
}

size_t ObjectSize(const GdiObject& o) {
  switch (o.type) {
    case OBJ_PEN: return sizeof(LOGPEN);
    case OBJ_EXTPEN: return sizeof(EXTLOGPEN);
    case OBJ_BRUSH: return sizeof(LOGBRUSH);
    case OBJ_FONT: return sizeof(LOGFONTW);
    case OBJ_BITMAP: return sizeof(BITMAP);
  }
  return 0;
}

}  // namespace

// Recursive, so that a function holding the lock can call another that takes it, such as
// RegionOfHandle.
std::recursive_mutex& GdiMutex() {
  static auto* mutex = new std::recursive_mutex;
  return *mutex;
}

// The pointer is borrowed from the table and stays valid only while the entry exists, so hold
// GdiMutex for as long as it is used. FindObjectShared gives a reference that survives
// DeleteObject.
GdiObject* FindObject(HGDIOBJ handle) {
  auto it = T().objects.find(handle);
  return it == T().objects.end() ? nullptr : it->second.get();
}

std::shared_ptr<GdiObject> FindObjectShared(HGDIOBJ handle) {
  auto it = T().objects.find(handle);
  return it == T().objects.end() ? nullptr : it->second;
}

HGDIOBJ AddObject(std::shared_ptr<GdiObject> object) { return AddTo(T(), std::move(object)); }

Dc* FindDc(HDC dc) {
  auto it = T().dcs.find(dc);
  return it == T().dcs.end() ? nullptr : it->second.get();
}

HDC AddDc(std::unique_ptr<Dc> dc) {
  HDC h = reinterpret_cast<HDC>(T().next);
  T().next += 4;
  dc->handle = h;
  T().dcs.emplace(h, std::move(dc));
  return h;
}

void RemoveDc(HDC dc) { T().dcs.erase(dc); }

int DcTableSize() { return static_cast<int>(T().dcs.size()); }

// Copies the region out, so the caller can use it after the lock is released. On an unknown handle
// or a non-region, out is left as it was.
bool RegionOfHandle(HRGN handle, Region& out) {
  GdiLock lock(GdiMutex());
  GdiObject* o = FindObject(handle);
  if (o == nullptr || o->type != OBJ_REGION) return false;
  out = o->region;
  return true;
}

bool SetRegionOfHandle(HRGN handle, const Region& region) {
  GdiLock lock(GdiMutex());
  GdiObject* o = FindObject(handle);
  if (o == nullptr || o->type != OBJ_REGION) return false;
  o->region = region;
  return true;
}

}  // namespace vx::win32::detail

using namespace vx::win32::detail;

HGDIOBJ GetStockObject(int index) {
  if (index < 0 || index > DC_PEN) return nullptr;
  GdiLock lock(GdiMutex());
  return T().stock[index];
}

BOOL DeleteObject(HGDIOBJ object) {
  GdiLock lock(GdiMutex());
  GdiObject* o = FindObject(object);
  if (o == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Stock objects report success yet stay in the table, so the shared handles keep working.
  if (o->stock) return TRUE;
  // A DC that still holds the object keeps it alive through its own
  // reference; the handle is gone now.
  T().objects.erase(object);
  return TRUE;
}

// A null buffer asks for the size only. Otherwise size must cover the whole structure: too small a
// value returns 0 and writes nothing, and a larger one still receives just the structure's bytes,
// whose count is returned.
int GetObjectW(HGDIOBJ object, int size, LPVOID buffer) {
  GdiLock lock(GdiMutex());
  GdiObject* o = FindObject(object);
  if (o == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  size_t needed = ObjectSize(*o);
  if (buffer == nullptr) return static_cast<int>(needed);
  if (needed == 0 || size < static_cast<int>(needed)) return 0;
  switch (o->type) {
    case OBJ_PEN: {
      LOGPEN p{o->penStyle, POINT{o->penWidth, 0}, o->penColor};
      std::memcpy(buffer, &p, sizeof(p));
      break;
    }
    case OBJ_EXTPEN: {
      EXTLOGPEN p{};
      p.elpPenStyle = o->penStyle;
      p.elpWidth = static_cast<DWORD>(o->penWidth);
      p.elpBrushStyle = o->brushStyle;
      p.elpColor = o->penColor;
      p.elpHatch = static_cast<ULONG_PTR>(o->hatch);
      std::memcpy(buffer, &p, sizeof(p));
      break;
    }
    case OBJ_BRUSH: {
      LOGBRUSH b{o->brushStyle, o->brushColor, static_cast<ULONG_PTR>(o->hatch)};
      std::memcpy(buffer, &b, sizeof(b));
      break;
    }
    case OBJ_FONT: std::memcpy(buffer, &o->font, sizeof(LOGFONTW)); break;
    case OBJ_BITMAP: {
      BITMAP bm{};
      bm.bmWidth = o->bitmap->width;
      bm.bmHeight = o->bitmap->height;
      bm.bmPlanes = 1;
      bm.bmBitsPixel = o->bitmap->mono ? 1 : 32;
      // Monochrome rows are rounded up to 16 bits: a width of 17 gives (17 + 15) / 16 = 2 words,
      // or 4 bytes.
      bm.bmWidthBytes = o->bitmap->mono ? ((o->bitmap->width + 15) / 16) * 2 : o->bitmap->width * 4;
      std::memcpy(buffer, &bm, sizeof(bm));
      break;
    }
  }
  return static_cast<int>(needed);
}

DWORD GetObjectType(HGDIOBJ object) {
  GdiLock lock(GdiMutex());
  if (GdiObject* o = FindObject(object)) return o->type;
  if (Dc* dc = FindDc(static_cast<HDC>(object))) return dc->kind == DcKind::Memory ? OBJ_MEMDC : OBJ_DC;
  SetLastError(ERROR_INVALID_HANDLE);
  return 0;
}

HPEN CreatePen(int style, int width, COLORREF color) {
  // The basic styles up to PS_INSIDEFRAME pass. PS_USERSTYLE and PS_ALTERNATE have higher values
  // and get through only in ExtCreatePen.
  if ((style & PS_STYLE_MASK) > PS_INSIDEFRAME) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto o = std::make_shared<GdiObject>();
  o->type = OBJ_PEN;
  o->penStyle = static_cast<DWORD>(style);
  o->penWidth = std::max(width, 0);
  o->penColor = color;
  return static_cast<HPEN>(AddLocked(o));
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
  if (pen == nullptr) return nullptr;
  return CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD, const DWORD*) {
  if (brush == nullptr || ((style & PS_TYPE_MASK) == PS_COSMETIC && width != 1)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto o = std::make_shared<GdiObject>();
  o->type = OBJ_EXTPEN;
  o->penStyle = style;
  o->penWidth = static_cast<int>(width);
  // PenStroke takes its colour from penColor; the brush style and hatch are kept for GetObjectW to
  // report.
  o->penColor = brush->lbColor;
  o->brushStyle = brush->lbStyle;
  o->brushColor = brush->lbColor;
  o->hatch = static_cast<int>(brush->lbHatch);
  return static_cast<HPEN>(AddLocked(o));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  auto o = std::make_shared<GdiObject>();
  o->type = OBJ_BRUSH;
  o->brushStyle = BS_SOLID;
  o->brushColor = color;
  return static_cast<HBRUSH>(AddLocked(o));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto o = std::make_shared<GdiObject>();
  o->type = OBJ_BRUSH;
  o->brushStyle = BS_HATCHED;
  o->brushColor = color;
  o->hatch = hatch;
  return static_cast<HBRUSH>(AddLocked(o));
}

// The lock is held from the lookup to the insertion, so the bitmap cannot be deleted in between.
// The brush keeps what CopySurface returns and not the bitmap object, so deleting the bitmap later
// does not take the pattern away.
HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  GdiLock lock(GdiMutex());
  GdiObject* b = FindObject(bitmap);
  if (b == nullptr || b->type != OBJ_BITMAP) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  auto o = std::make_shared<GdiObject>();
  o->type = OBJ_BRUSH;
  o->brushStyle = BS_PATTERN;
  o->pattern = CopySurface(*b->bitmap);
  return static_cast<HBRUSH>(AddObject(o));
}

// lbHatch changes meaning with the style: a hatch index for BS_HATCHED, a bitmap handle for
// BS_PATTERN. BS_NULL returns the shared stock brush instead of a new object, so DeleteObject on
// that result removes nothing.
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  if (brush == nullptr) return nullptr;
  switch (brush->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(brush->lbColor);
    case BS_HATCHED: return CreateHatchBrush(static_cast<int>(brush->lbHatch), brush->lbColor);
    case BS_PATTERN: return CreatePatternBrush(reinterpret_cast<HBITMAP>(brush->lbHatch));
    case BS_NULL: return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return nullptr;
}

HFONT CreateFontIndirectW(const LOGFONTW* font) {
  if (font == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto o = std::make_shared<GdiObject>();
  o->type = OBJ_FONT;
  o->font = *font;
  // The caller's face name may fill the whole array with no terminator, so the last slot is forced
  // to zero.
  o->font.lfFaceName[LF_FACESIZE - 1] = L'\0';
  return static_cast<HFONT>(AddLocked(o));
}

HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, LPCWSTR faceName) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = static_cast<BYTE>(italic);
  lf.lfUnderline = static_cast<BYTE>(underline);
  lf.lfStrikeOut = static_cast<BYTE>(strikeOut);
  lf.lfCharSet = static_cast<BYTE>(charSet);
  lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  lf.lfQuality = static_cast<BYTE>(quality);
  lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  // lf starts zeroed and at most LF_FACESIZE - 1 characters are copied, so a long name is cut but
  // still terminated. A null name leaves the face empty.
  if (faceName != nullptr) std::wcsncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&lf);
}

HBITMAP CreateBitmap(int width, int height, UINT, UINT bitsPerPixel, const void* bits) {
  if (width < 0 || height < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // A zero width or height yields a 1 by 1 monochrome bitmap, not an error. The flag must be
  // computed before the next line overwrites the sizes.
  bool mono = bitsPerPixel == 1 || width == 0 || height == 0;
  if (width == 0 || height == 0) width = height = 1;
  auto o = std::make_shared<GdiObject>();
  o->type = OBJ_BITMAP;
  o->bitmap = NewSurface(width, height, mono);
  if (bits != nullptr && (bitsPerPixel == 1 || bitsPerPixel == 32)) {
    auto* bytes = static_cast<const BYTE*>(bits);
    Surface& s = *o->bitmap;
    s.BeginAccess();
    // Rows of 1-bit input are padded to 16 bits: width 20 gives (20 + 15) / 16 = 2 words, so 4
    // bytes a row.
    int stride = bitsPerPixel == 1 ? ((width + 15) / 16) * 2 : width * 4;
    for (int y = 0; y < height; ++y) {
      const BYTE* row = bytes + static_cast<ptrdiff_t>(y) * stride;
      for (int x = 0; x < width; ++x) {
        // The leftmost pixel is the high bit: x = 10 tests row[1] against 0x80 >> 2 = 0x20. The
        // 32-bit input is stored blue, green, red, and its fourth byte is ignored.
        if (bitsPerPixel == 1)
          s.Row(y)[x] = (row[x / 8] & (0x80 >> (x % 8))) ? 0xFFFFFF : 0;
        else
          s.Row(y)[x] = (static_cast<uint32_t>(row[x * 4 + 2]) << 16) | (row[x * 4 + 1] << 8) | row[x * 4];
      }
    }
    s.EndAccess();
  }
  return static_cast<HBITMAP>(AddLocked(o));
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  auto o = std::make_shared<GdiObject>();
  o->type = OBJ_REGION;
  // Corners may come in any order: (10, 10, 2, 4) becomes (2, 4, 10, 10). Equal edges give an
  // empty region, since Region drops empty rectangles.
  o->region = Region(RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)});
  return static_cast<HRGN>(AddLocked(o));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  if (rect == nullptr) return nullptr;
  return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
  return SetRegionOfHandle(region, Region(RECT{std::min(left, right), std::min(top, bottom), std::max(left, right),
                                               std::max(top, bottom)}));
}

int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode) {
  GdiLock lock(GdiMutex());
  GdiObject* d = FindObject(destination);
  GdiObject* a = FindObject(source1);
  // RGN_COPY takes no second source, so source2 may be null; reusing a lets the shared checks
  // below pass.
  GdiObject* b = mode == RGN_COPY ? a : FindObject(source2);
  if (d == nullptr || a == nullptr || b == nullptr || d->type != OBJ_REGION || a->type != OBJ_REGION ||
      b->type != OBJ_REGION)
    return ERROR;
  // Work on a copy so that the destination may also be one of the sources, and so that an unknown
  // mode leaves it unchanged.
  Region result = a->region;
  switch (mode) {
    case RGN_AND: result.Intersect(b->region); break;
    case RGN_OR: result.Add(b->region); break;
    case RGN_XOR: result.Xor(b->region); break;
    case RGN_DIFF: result.Subtract(b->region); break;
    case RGN_COPY: break;
    default: return ERROR;
  }
  d->region = result;
  return result.Kind();
}

int OffsetRgn(HRGN region, int dx, int dy) {
  GdiLock lock(GdiMutex());
  GdiObject* o = FindObject(region);
  if (o == nullptr || o->type != OBJ_REGION) return ERROR;
  o->region.Offset(dx, dy);
  return o->region.Kind();
}

int GetRgnBox(HRGN region, LPRECT rect) {
  GdiLock lock(GdiMutex());
  GdiObject* o = FindObject(region);
  if (o == nullptr || o->type != OBJ_REGION || rect == nullptr) return ERROR;
  *rect = o->region.Box();
  return o->region.Kind();
}

BOOL PtInRegion(HRGN region, int x, int y) {
  GdiLock lock(GdiMutex());
  GdiObject* o = FindObject(region);
  return o != nullptr && o->type == OBJ_REGION && o->region.Contains(x, y);
}

BOOL RectInRegion(HRGN region, const RECT* rect) {
  GdiLock lock(GdiMutex());
  GdiObject* o = FindObject(region);
  return o != nullptr && rect != nullptr && o->type == OBJ_REGION && o->region.Overlaps(*rect);
}

BOOL EqualRgn(HRGN a, HRGN b) {
  GdiLock lock(GdiMutex());
  GdiObject* ra = FindObject(a);
  GdiObject* rb = FindObject(b);
  if (ra == nullptr || rb == nullptr || ra->type != OBJ_REGION || rb->type != OBJ_REGION) return ERROR;
  return ra->region == rb->region;
}

namespace vx::win32 {

int GdiObjectCount() {
  GdiLock lock(GdiMutex());
  int count = 0;
  // Counts object entries only: DCs are in another map, and a deleted object that a DC still holds
  // is no longer listed.
  for (auto& [h, o] : T().objects)
    if (!o->stock) ++count;
  return count;
}

}  // namespace vx::win32
