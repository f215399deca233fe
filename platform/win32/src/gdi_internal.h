#pragma once
// GDI's shared state: objects, DCs, rasters. Guarded by GdiMutex(), a
// recursive lock, so that one GDI call may make others. GDI never calls
// into the window system while holding it.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "region.h"
#include "win32/dc.h"
#include "win32/gdi_objects.h"
#include "win32/raster.h"

namespace vx::win32::detail {

// A raster: 32-bit pixels (cairo RGB24). A monochrome one keeps only black
// and white.
struct Surface {
  Surface(int width, int height, bool mono);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  cairo_surface_t* surface = nullptr;
  int width = 0;
  int height = 0;
  bool mono = false;

  uint32_t* Row(int y);
  COLORREF Get(int x, int y);
  void Set(int x, int y, COLORREF color);
  // Before and after touching pixels directly.
  void BeginAccess();
  void EndAccess();
};
std::shared_ptr<Surface> NewSurface(int width, int height, bool mono);
std::shared_ptr<Surface> CopySurface(Surface& source);
inline uint32_t ToPixel(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }
inline COLORREF ToColor(uint32_t p) { return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }
// The colour a monochrome raster keeps for a colour.
COLORREF MonoColor(COLORREF color);

struct RecordLog {
  std::vector<DcRecord> records;
};

struct GdiObject {
  DWORD type = 0;  // OBJ_PEN, OBJ_EXTPEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP, OBJ_REGION
  bool stock = false;
  // Pens.
  DWORD penStyle = 0;  // the full style (type, end cap, join, dash)
  int penWidth = 0;
  COLORREF penColor = 0;
  // Brushes (also the brush of an extended pen).
  UINT brushStyle = BS_SOLID;
  COLORREF brushColor = 0;
  int hatch = 0;
  std::shared_ptr<Surface> pattern;
  int sysColor = -1;  // a GetSysColorBrush brush
  bool dcBrush = false;
  bool dcPen = false;
  // Fonts.
  LOGFONTW font{};
  // Bitmaps.
  std::shared_ptr<Surface> bitmap;
  HDC selectedIn = nullptr;
  // Regions.
  Region region;
};

struct DcState {
  std::shared_ptr<GdiObject> pen, brush, font, bitmap;
  HGDIOBJ penHandle = nullptr, brushHandle = nullptr, fontHandle = nullptr, bitmapHandle = nullptr;
  COLORREF text = RGB(0, 0, 0);
  COLORREF bk = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  int rop2 = R2_COPYPEN;
  UINT align = TA_TOP | TA_LEFT;
  int stretchMode = BLACKONWHITE;
  int fillMode = ALTERNATE;
  int mapMode = MM_TEXT;
  SIZE windowExt{1, 1};
  SIZE viewportExt{1, 1};
  POINT windowOrg{0, 0};
  POINT viewportOrg{0, 0};
  std::optional<Region> clip;  // device units of the DC
  POINT position{0, 0};
  POINT brushOrg{0, 0};
  COLORREF dcBrushColor = RGB(255, 255, 255);
  COLORREF dcPenColor = RGB(0, 0, 0);
  int charExtra = 0;
};

enum class DcKind { Memory, Window, Display, Printer };

struct Dc {
  HDC handle = nullptr;
  DcKind kind = DcKind::Memory;
  DcState state;
  std::vector<DcState> saved;
  // Window DCs: where they draw, the surface position of the DC's device
  // (0, 0), and what of the surface they may touch.
  HWND window = nullptr;
  bool paint = false;
  std::shared_ptr<Surface> target;
  POINT origin{0, 0};
  std::optional<Region> visible;
  std::shared_ptr<RecordLog> log;
  std::map<int, int> caps;
};

std::recursive_mutex& GdiMutex();
using GdiLock = std::lock_guard<std::recursive_mutex>;

// Lookups; null for handles that are not live. Need the lock.
GdiObject* FindObject(HGDIOBJ handle);
std::shared_ptr<GdiObject> FindObjectShared(HGDIOBJ handle);
Dc* FindDc(HDC dc);
HGDIOBJ AddObject(std::shared_ptr<GdiObject> object);
HDC AddDc(std::unique_ptr<Dc> dc);
void RemoveDc(HDC dc);

// The raster a DC draws into (null: records only), and the region of it
// the DC may touch now (surface coordinates).
Surface* TargetOf(Dc& dc);
Region DrawableRegion(Dc& dc);
// Logical to surface coordinates and back.
POINT ToSurface(const Dc& dc, int x, int y);
POINT FromSurface(const Dc& dc, int x, int y);
RECT RectToSurface(const Dc& dc, const RECT& rect);  // normalised
POINT LogicalToDevice(const DcState& state, int x, int y);
POINT DeviceToLogical(const DcState& state, int x, int y);
// How many device pixels one logical unit is along x and y (absolute).
double ScaleX(const DcState& state);
double ScaleY(const DcState& state);

// Appends a record with the DC's state.
void Record(Dc& dc, const char* call, std::vector<long long> args, std::wstring text = {},
            HGDIOBJ object = nullptr);

// How a fill colours pixels.
struct Paint {
  enum Kind { None, Solid, Hatch, Pattern } kind = None;
  COLORREF color = 0;
  int hatch = 0;
  bool opaqueBackground = false;
  COLORREF background = 0;
  COLORREF text = 0;
  std::shared_ptr<Surface> pattern;
  POINT origin{0, 0};
  // The colour at a surface pixel; false where the pixel stays.
  bool At(int x, int y, COLORREF& out) const;
};
Paint BrushPaint(const Dc& dc, const GdiObject* brush);
Paint SolidPaint(COLORREF color);

// A coverage mask over part of a surface.
struct Mask {
  int x = 0, y = 0, width = 0, height = 0;
  std::vector<uint8_t> alpha;
};
// Renders what `draw` draws (in surface coordinates) as a mask within box;
// shapes are not anti-aliased, text is.
Mask RenderMask(const RECT& box, const std::function<void(cairo_t*)>& draw, bool antialias);
// Renders a path (drawn by `path` in surface coordinates) as a filled or
// stroked mask within box.
Mask FillMask(const RECT& box, const std::function<void(cairo_t*)>& path, bool winding);
Mask StrokeMask(const RECT& box, const std::function<void(cairo_t*)>& path, double width,
                const std::vector<double>& dashes, DWORD penStyle);
// Applies paint through the mask with a binary raster operation; blend
// mixes partial coverage (text) instead of thresholding it.
void Compose(Surface& surface, const Region& clip, const Mask& mask, const Paint& paint, int rop2, bool blend);
// Applies ROP2 of one colour on one pixel.
uint32_t ApplyRop2(int rop2, uint32_t pen, uint32_t destination);
// A ternary raster operation on pattern, source and destination pixels.
uint32_t ApplyRop3(DWORD rop, uint32_t pattern, uint32_t source, uint32_t destination);

// The pen as it strokes: width in surface pixels, dash pattern, colour.
struct Stroke {
  bool none = true;
  double width = 1;
  std::vector<double> dashes;
  COLORREF color = 0;
  DWORD style = 0;
};
Stroke PenStroke(const Dc& dc);
// Strokes and fills a path with the DC's pen and (when fill) brush.
void DrawShape(Dc& dc, const RECT& surfaceBox, const std::function<void(cairo_t*)>& path, bool fill,
               bool stroke);

// Fonts.
struct FontMetrics {
  int height = 13;  // pixel height H (logical units)
  int width = 0;    // lfWidth
  int ascent = 0;
  int descent = 0;
};
FontMetrics MetricsOf(const LOGFONTW& font);
const LOGFONTW& SelectedFont(const Dc& dc);
int TextWidth(const LOGFONTW& font, const wchar_t* text, int count, int extra);
// Draws one line of text with its top-left cell corner at a logical point;
// returns its width (logical). underline: the index of the character to
// underline, or -1.
int DrawTextLine(Dc& dc, int x, int y, const std::wstring& text, int underline, const RECT* clip);

// For the window system: DCs drawing into a window's raster.
struct WindowDcSpec {
  HWND window = nullptr;
  bool paint = false;
  std::shared_ptr<Surface> surface;  // null: records only
  POINT origin{0, 0};
  Region visible;
  std::shared_ptr<RecordLog> log;  // null: a new log
};
HDC NewWindowDc(const WindowDcSpec& spec);
// The window of a window DC (null for other DCs).
HWND WindowOfDc(HDC dc);
bool FreeWindowDc(HDC dc);
// What a DC given to PrintWindow offers: its raster, where its logical
// (0, 0) lies on it, the part it may draw, and its log.
bool RedirectTarget(HDC dc, std::shared_ptr<Surface>& surface, POINT& origin, Region& clip,
                    std::shared_ptr<RecordLog>& log);
// Region objects for the window system.
bool RegionOfHandle(HRGN handle, Region& out);
bool SetRegionOfHandle(HRGN handle, const Region& region);

}  // namespace vx::win32::detail
