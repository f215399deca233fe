// Lines, shapes, rectangle fills, edges and pixels.
#include <cmath>

#include "gdi_internal.h"
#include "win32/colors.h"
#include "win32/error.h"
#include "win32/gdi.h"

using namespace vx::win32::detail;

namespace {

// Draws lines, shapes, fills and single pixels on a DC's surface. The drawing calls follow one
// path: lock the GDI mutex, find the DC, record the call in logical coordinates, convert to
// surface coordinates, then paint. Outlined shapes are handed to DrawShape as cairo paths, while
// rectangle and region fills go pixel by pixel through FillArea, InvertArea or PatBlt's own loop.
// Since recording comes before painting, a call on a DC without a surface still leaves its record.
constexpr double kPi = 3.14159265358979323846;

Dc* DcOrFail(HDC handle) {
  Dc* dc = FindDc(handle);
  if (dc == nullptr) SetLastError(ERROR_INVALID_HANDLE);
  return dc;
}

// Needs at least one point. Right and bottom are exclusive, hence the + 1: points (2, 3) and (5,
// 3) give the box 2, 3, 6, 4.
RECT BoxOf(const std::vector<POINT>& points) {
  RECT box{points[0].x, points[0].y, points[0].x + 1, points[0].y + 1};
  for (const POINT& p : points) {
    box.left = std::min(box.left, p.x);
    box.top = std::min(box.top, p.y);
    box.right = std::max(box.right, p.x + 1);
    box.bottom = std::max(box.bottom, p.y + 1);
  }
  return box;
}

std::vector<POINT> ToSurfacePoints(const Dc& dc, const POINT* points, int count) {
  std::vector<POINT> out;
  for (int i = 0; i < count; ++i) out.push_back(ToSurface(dc, points[i].x, points[i].y));
  return out;
}

// Points are recorded as x0, y0, x1, y1 and so on, so half the number of arguments is the point
// count.
std::vector<long long> Flatten(const POINT* points, int count) {
  std::vector<long long> args;
  for (int i = 0; i < count; ++i) {
    args.push_back(points[i].x);
    args.push_back(points[i].y);
  }
  return args;
}

void StrokePolyline(Dc& dc, const std::vector<POINT>& pts, bool close, bool fill) {
  if (pts.empty()) return;
  auto path = [&](cairo_t* cr) {
    // Whole numbers in cairo are pixel edges, so the half moves the line to pixel centres. A one
    // pixel wide vertical line at x 10 then covers column 10 and not half of 9 and half of 10.
    cairo_move_to(cr, pts[0].x + 0.5, pts[0].y + 0.5);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x + 0.5, pts[i].y + 0.5);
    if (close) cairo_close_path(cr);
  };
  DrawShape(dc, BoxOf(pts), path, fill, true);
}

// The region of pixels that fill a surface rectangle, clipped.
void FillArea(Dc& dc, const Region& area, const Paint& paint, int rop2) {
  Surface* s = TargetOf(dc);
  if (s == nullptr || paint.kind == Paint::None) return;
  // A copy, since the caller's region is passed by const reference and must not be cut.
  Region r = area;
  r.Intersect(DrawableRegion(dc));
  // Rows are indexed without a range check below, so the region has to lie within the surface
  // before the loop starts.
  r.Intersect(RECT{0, 0, s->width, s->height});
  s->BeginAccess();
  for (const RECT& rc : r.Rects())
    for (int y = rc.top; y < rc.bottom; ++y) {
      uint32_t* row = s->Row(y);
      for (int x = rc.left; x < rc.right; ++x) {
        COLORREF c;
        // Where the paint has no colour for a pixel, the pixel keeps what it had.
        if (!paint.At(x, y, c)) continue;
        // The mix depends on what is already there; with R2_COPYPEN the paint's colour simply
        // replaces it.
        uint32_t out = ApplyRop2(rop2, ToPixel(c), row[x]);
        // Mixing can yield a colour a monochrome surface cannot hold, so the result is reduced
        // after the mix and not before.
        row[x] = s->mono ? ToPixel(MonoColor(ToColor(out))) : out;
      }
    }
  s->EndAccess();
}

// Flips the 24 colour bits, so 0x0A246A becomes 0xF5DB95 and a second call brings it back. The
// dots are the pixels whose surface x + y is even. They are tied to the surface and not to the
// area, so repeating a call hits the same pixels.
void InvertArea(Dc& dc, const Region& area, bool dotted) {
  Surface* s = TargetOf(dc);
  if (s == nullptr) return;
  Region r = area;
  r.Intersect(DrawableRegion(dc));
  r.Intersect(RECT{0, 0, s->width, s->height});
  s->BeginAccess();
  for (const RECT& rc : r.Rects())
    for (int y = rc.top; y < rc.bottom; ++y) {
      uint32_t* row = s->Row(y);
      for (int x = rc.left; x < rc.right; ++x)
        if (!dotted || ((x + y) & 1) == 0) row[x] = ~row[x] & 0xFFFFFF;
    }
  s->EndAccess();
}

// The returned pointer is borrowed from keep, which the caller must hold until painting is done.
// Null means the handle is no brush.
GdiObject* ResolveBrush(HBRUSH brush, std::shared_ptr<GdiObject>& keep) {
  auto value = reinterpret_cast<ULONG_PTR>(brush);
  // Callers may pass a colour index plus one in place of a handle. COLOR_WINDOW is 5, so the value
  // 6 selects its brush; the plus one keeps index 0 distinct from a null handle.
  if (value > 0 && value <= COLOR_MENUBAR + 1) brush = GetSysColorBrush(static_cast<int>(value - 1));
  keep = FindObjectShared(brush);
  return keep && keep->type == OBJ_BRUSH ? keep.get() : nullptr;
}

// A 10 x 10 rectangle with dx and dy of 1 leaves a ring of 100 - 64 = 36 pixels.
Region FrameRegion(const RECT& r, int dx, int dy) {
  Region frame(r);
  RECT inner{r.left + dx, r.top + dy, r.right - dx, r.bottom - dy};
  frame.Subtract(inner);
  return frame;
}

// Takes surface coordinates. The sweep is the angle from start to end, brought into 0 to a full
// turn; adding two turns first keeps the fmod argument positive. From angle 0 to -90 degrees it
// sweeps a quarter turn. Equal angles would give no sweep, so a full turn is added and the whole
// ellipse is drawn.
void ArcPath(cairo_t* cr, const RECT& box, POINT start, POINT end, bool pie) {
  // A box from 0 to 11 has its centre at 5.5 and a radius of 5, so the outline runs from 0.5 to
  // 10.5, through the centres of the first and last pixels.
  double cx = (box.left + box.right - 1) / 2.0 + 0.5, cy = (box.top + box.bottom - 1) / 2.0 + 0.5;
  // The minimum keeps a box one pixel wide from dividing by zero here and scaling by zero below.
  double rx = std::max(0.5, (box.right - box.left - 1) / 2.0), ry = std::max(0.5, (box.bottom - box.top - 1) / 2.0);
  // Dividing by the radii measures the angle on the unit circle that is scaled into the ellipse.
  // The points give a direction and need not lie on the curve.
  double a0 = std::atan2((start.y + 0.5 - cy) / ry, (start.x + 0.5 - cx) / rx);
  double a1 = std::atan2((end.y + 0.5 - cy) / ry, (end.x + 0.5 - cx) / rx);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // Starting at the centre makes cairo add the first straight side up to the arc; closing the path
  // adds the second.
  if (pie) cairo_move_to(cr, 0, 0);
  // Counter-clockwise on the screen is decreasing angle with y down.
  cairo_arc_negative(cr, 0, 0, 1, a0, a0 - std::fmod(a0 - a1 + 4 * kPi, 2 * kPi) - (a0 == a1 ? 2 * kPi : 0));
  if (pie) cairo_close_path(cr);
  // The path keeps its shape, but the scale is undone before the stroke, so the pen is not
  // stretched with the ellipse.
  cairo_restore(cr);
}

}  // namespace

BOOL MoveToEx(HDC handle, int x, int y, LPPOINT previous) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr) return FALSE;
  if (previous != nullptr) *previous = dc->state.position;
  // The position is kept in logical units and converted when a line is drawn from it.
  dc->state.position = POINT{x, y};
  Record(*dc, "MoveToEx", {x, y});
  return TRUE;
}

BOOL LineTo(HDC handle, int x, int y) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr) return FALSE;
  Record(*dc, "LineTo", {x, y});
  StrokePolyline(*dc, {ToSurface(*dc, dc->state.position.x, dc->state.position.y), ToSurface(*dc, x, y)}, false, false);
  // Updated after the stroke, which still needs the old position as its starting point.
  dc->state.position = POINT{x, y};
  return TRUE;
}

BOOL Polyline(HDC handle, const POINT* points, int count) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  // Polyline neither uses nor moves the current position, so it needs two points of its own.
  if (dc == nullptr || points == nullptr || count < 2) return FALSE;
  Record(*dc, "Polyline", Flatten(points, count));
  StrokePolyline(*dc, ToSurfacePoints(*dc, points, count), false, false);
  return TRUE;
}

BOOL PolylineTo(HDC handle, const POINT* points, int count) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr || points == nullptr || count < 1) return FALSE;
  Record(*dc, "PolylineTo", Flatten(points, count));
  // The current position is the first vertex, which is why a single point is enough here.
  std::vector<POINT> pts{ToSurface(*dc, dc->state.position.x, dc->state.position.y)};
  for (POINT p : ToSurfacePoints(*dc, points, count)) pts.push_back(p);
  StrokePolyline(*dc, pts, false, false);
  // Takes the caller's logical point, not the converted one, to match MoveToEx and LineTo.
  dc->state.position = points[count - 1];
  return TRUE;
}

BOOL Polygon(HDC handle, const POINT* points, int count) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr || points == nullptr || count < 2) return FALSE;
  Record(*dc, "Polygon", Flatten(points, count));
  // The figure is closed here, so callers need not repeat the first point at the end.
  StrokePolyline(*dc, ToSurfacePoints(*dc, points, count), true, true);
  return TRUE;
}

BOOL Rectangle(HDC handle, int left, int top, int right, int bottom) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr) return FALSE;
  Record(*dc, "Rectangle", {left, top, right, bottom});
  RECT r = RectToSurface(*dc, RECT{left, top, right, bottom});
  double w = r.right - r.left, h = r.bottom - r.top;
  // The brush fills one pixel less than the rectangle; the pen frames it
  // from inside.
  DrawShape(*dc, r, [&](cairo_t* cr) { cairo_rectangle(cr, r.left, r.top, w - 1, h - 1); }, true, false);
  // For a rectangle from 0 to 10 the path runs from 0.5 to 9.5, so a one pixel pen covers columns
  // 0 and 9 and leaves column 10 alone. The fill needs whole coordinates, hence two separate
  // paths.
  DrawShape(*dc, r, [&](cairo_t* cr) { cairo_rectangle(cr, r.left + 0.5, r.top + 0.5, w - 1, h - 1); }, false, true);
  return TRUE;
}

BOOL RoundRect(HDC handle, int left, int top, int right, int bottom, int width, int height) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr) return FALSE;
  Record(*dc, "RoundRect", {left, top, right, bottom, width, height});
  RECT r = RectToSurface(*dc, RECT{left, top, right, bottom});
  // The width is that of the whole corner ellipse, so half of it is the radius. Capping it at the
  // rectangle's size stops opposite corners from overlapping: 20 in a rectangle 12 wide gives 6.
  double rx = std::min(width * ScaleX(dc->state), static_cast<double>(r.right - r.left)) / 2.0;
  double ry = std::min(height * ScaleY(dc->state), static_cast<double>(r.bottom - r.top)) / 2.0;
  auto path = [&](cairo_t* cr) {
    double x0 = r.left + 0.5, y0 = r.top + 0.5, x1 = r.right - 0.5, y1 = r.bottom - 0.5;
    auto corner = [&](double cx, double cy, double a0, double a1) {
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      // A scale of zero would put cairo into an error state, so a zero radius becomes a tiny one
      // and the corner looks square.
      cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
      cairo_arc(cr, 0, 0, 1, a0, a1);
      cairo_restore(cr);
    };
    // Without a new sub-path, cairo would join any earlier current point to the first corner.
    cairo_new_sub_path(cr);
    // The corners go clockwise on the screen from the top right, and cairo draws the straight
    // sides between one arc and the next. Changing the order would cross the sides.
    corner(x1 - rx, y0 + ry, -kPi / 2, 0);
    corner(x1 - rx, y1 - ry, 0, kPi / 2);
    corner(x0 + rx, y1 - ry, kPi / 2, kPi);
    corner(x0 + rx, y0 + ry, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
  };
  DrawShape(*dc, r, path, true, true);
  return TRUE;
}

BOOL Ellipse(HDC handle, int left, int top, int right, int bottom) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr) return FALSE;
  Record(*dc, "Ellipse", {left, top, right, bottom});
  RECT r = RectToSurface(*dc, RECT{left, top, right, bottom});
  auto path = [&](cairo_t* cr) {
    double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    // A box from 0 to 10 gets its centre at 5 and a radius of 4.5, so the outline stays within
    // pixels 0 to 9. The minimum prevents a zero scale.
    double rx = std::max(0.5, (r.right - r.left - 1) / 2.0), ry = std::max(0.5, (r.bottom - r.top - 1) / 2.0);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
  };
  DrawShape(*dc, r, path, true, true);
  return TRUE;
}

namespace {

// Arc and Pie share their geometry; a pie closes to the centre and is filled.
BOOL ArcShape(const char* name, HDC handle, RECT box, POINT start, POINT end, bool pie) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr) return FALSE;
  Record(*dc, name, {box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y});
  RECT r = RectToSurface(*dc, box);
  // The two points need the same conversion as the box, because ArcPath measures them against its
  // centre.
  POINT s = ToSurface(*dc, start.x, start.y), e = ToSurface(*dc, end.x, end.y);
  // The pie flag is passed on as the fill argument, so an open arc gets the pen and no brush.
  DrawShape(*dc, r, [&](cairo_t* cr) { ArcPath(cr, r, s, e, pie); }, pie, true);
  return TRUE;
}

}  // namespace

BOOL Arc(HDC handle, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
  return ArcShape("Arc", handle, RECT{left, top, right, bottom}, POINT{xStart, yStart}, POINT{xEnd, yEnd}, false);
}

BOOL Pie(HDC handle, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
  return ArcShape("Pie", handle, RECT{left, top, right, bottom}, POINT{xStart, yStart}, POINT{xEnd, yEnd}, true);
}

int FillRect(HDC handle, const RECT* rect, HBRUSH brush) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  std::shared_ptr<GdiObject> keep;
  GdiObject* b = ResolveBrush(brush, keep);
  if (dc == nullptr || rect == nullptr || b == nullptr) return 0;
  // Records the value the caller passed, so a colour index plus one shows up as that small number
  // and not as the system brush's handle.
  Record(*dc, "FillRect", {rect->left, rect->top, rect->right, rect->bottom}, {}, keep ? brush : nullptr);
  // Copies the brush colour whatever the DC's own raster operation is.
  FillArea(*dc, Region(RectToSurface(*dc, *rect)), BrushPaint(*dc, b), R2_COPYPEN);
  return 1;
}

int FrameRect(HDC handle, const RECT* rect, HBRUSH brush) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  std::shared_ptr<GdiObject> keep;
  GdiObject* b = ResolveBrush(brush, keep);
  if (dc == nullptr || rect == nullptr || b == nullptr) return 0;
  Record(*dc, "FrameRect", {rect->left, rect->top, rect->right, rect->bottom}, {}, brush);
  RECT r = RectToSurface(*dc, *rect);
  // The frame is one logical unit thick but at least one pixel: a scale of 2.5 gives 3, and 0.3
  // rounds to 0 and is raised to 1.
  int dx = std::max(1, static_cast<int>(std::lround(ScaleX(dc->state))));
  int dy = std::max(1, static_cast<int>(std::lround(ScaleY(dc->state))));
  FillArea(*dc, FrameRegion(r, dx, dy), BrushPaint(*dc, b), R2_COPYPEN);
  return 1;
}

BOOL InvertRect(HDC handle, const RECT* rect) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr || rect == nullptr) return FALSE;
  Record(*dc, "InvertRect", {rect->left, rect->top, rect->right, rect->bottom});
  InvertArea(*dc, Region(RectToSurface(*dc, *rect)), false);
  return TRUE;
}

namespace {

// Fills out with the converted shape and leaves the region object unchanged. False means the
// handle is not a region.
bool RegionInSurface(Dc& dc, HRGN handle, Region& out) {
  GdiObject* o = FindObject(handle);
  if (o == nullptr || o->type != OBJ_REGION) return false;
  // Region coordinates are logical; map each rectangle.
  out.Clear();
  for (const RECT& r : o->region.Rects()) out.Add(RectToSurface(dc, r));
  return true;
}

}  // namespace

BOOL FillRgn(HDC handle, HRGN region, HBRUSH brush) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  std::shared_ptr<GdiObject> keep;
  GdiObject* b = ResolveBrush(brush, keep);
  Region area;
  // The DC is tested first because RegionInSurface is given a reference to it.
  if (dc == nullptr || b == nullptr || !RegionInSurface(*dc, region, area)) return FALSE;
  // The record holds the region's handle, not its shape, so a later change to the region is not
  // visible in it.
  Record(*dc, "FillRgn", {}, {}, region);
  FillArea(*dc, area, BrushPaint(*dc, b), R2_COPYPEN);
  return TRUE;
}

BOOL PaintRgn(HDC handle, HRGN region) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  Region area;
  if (dc == nullptr || !RegionInSurface(*dc, region, area)) return FALSE;
  Record(*dc, "PaintRgn", {}, {}, region);
  // Unlike FillRgn, this uses the DC's own brush and raster operation.
  FillArea(*dc, area, BrushPaint(*dc, dc->state.brush.get()), dc->state.rop2);
  return TRUE;
}

BOOL FrameRgn(HDC handle, HRGN region, HBRUSH brush, int width, int height) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  std::shared_ptr<GdiObject> keep;
  GdiObject* b = ResolveBrush(brush, keep);
  Region area;
  if (dc == nullptr || b == nullptr || !RegionInSurface(*dc, region, area)) return FALSE;
  Record(*dc, "FrameRgn", {width, height}, {}, region);
  // The frame is the region less itself shrunk by the widths.
  Region inner = area;
  // Pixels near the region but not in it are grown back by the same widths, and whatever they
  // reach is taken off inner. For columns 0 to 10 and a width of 1, the outside strip at -1 grows
  // to reach column 0, which becomes frame. Subtracting the whole area from the outside keeps
  // seams between the region's own rectangles from being framed.
  for (const RECT& r : area.Rects()) {
    Region outside(RECT{r.left - width, r.top - height, r.right + width, r.bottom + height});
    outside.Subtract(area);
    for (const RECT& o : outside.Rects())
      inner.Subtract(RECT{o.left - width, o.top - height, o.right + width, o.bottom + height});
  }
  area.Subtract(inner);
  FillArea(*dc, area, BrushPaint(*dc, b), R2_COPYPEN);
  return TRUE;
}

BOOL InvertRgn(HDC handle, HRGN region) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  Region area;
  if (dc == nullptr || !RegionInSurface(*dc, region, area)) return FALSE;
  Record(*dc, "InvertRgn", {}, {}, region);
  InvertArea(*dc, area, false);
  return TRUE;
}

BOOL DrawEdge(HDC handle, LPRECT rect, UINT edge, UINT flags) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr || rect == nullptr) return FALSE;
  Record(*dc, "DrawEdge", {rect->left, rect->top, rect->right, rect->bottom, edge, flags});
  // Works on a copy, so the caller's rectangle changes only when BF_ADJUST is set.
  RECT r = *rect;
  auto line = [&](const RECT& area, int colorIndex) {
    FillArea(*dc, Region(RectToSurface(*dc, area)), SolidPaint(GetSysColor(colorIndex)), R2_COPYPEN);
  };
  // One ring: its top-left colour and bottom-right colour.
  auto ring = [&](int topLeft, int bottomRight) {
    if (flags & BF_MONO) topLeft = bottomRight = COLOR_WINDOWFRAME;
    // Tested after BF_MONO, so flat wins when both flags are given.
    if (flags & BF_FLAT) topLeft = bottomRight = COLOR_BTNSHADOW;
    if (flags & BF_LEFT) line(RECT{r.left, r.top, r.left + 1, r.bottom}, topLeft);
    if (flags & BF_TOP) line(RECT{r.left, r.top, r.right, r.top + 1}, topLeft);
    // Right and bottom are drawn after left and top, so they own the top-right and bottom-left
    // corner pixels.
    if (flags & BF_RIGHT) line(RECT{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
    if (flags & BF_BOTTOM) line(RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    // The rectangle shrinks once all four sides are drawn, and only on the sides requested, so the
    // next ring sits just inside this one.
    if (flags & BF_LEFT) ++r.left;
    if (flags & BF_TOP) ++r.top;
    if (flags & BF_RIGHT) --r.right;
    if (flags & BF_BOTTOM) --r.bottom;
  };
  // Raised wins if both outer flags are set. With an outer and an inner ring on all sides, a
  // rectangle from 0 to 20 uses columns 0 and 19, then 1 and 18, and leaves 2 to 18.
  if (edge & BDR_RAISEDOUTER)
    ring(COLOR_3DLIGHT, COLOR_3DDKSHADOW);
  else if (edge & BDR_SUNKENOUTER)
    ring(COLOR_3DSHADOW, COLOR_3DHILIGHT);
  if (edge & BDR_RAISEDINNER)
    ring(COLOR_3DHILIGHT, COLOR_3DSHADOW);
  else if (edge & BDR_SUNKENINNER)
    ring(COLOR_3DDKSHADOW, COLOR_3DLIGHT);
  // The rings have already shrunk the rectangle, so this covers the interior and not the edges.
  if (flags & BF_MIDDLE) line(r, COLOR_BTNFACE);
  if (flags & BF_ADJUST) *rect = r;
  return TRUE;
}

BOOL DrawFocusRect(HDC handle, const RECT* rect) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr || rect == nullptr) return FALSE;
  Record(*dc, "DrawFocusRect", {rect->left, rect->top, rect->right, rect->bottom});
  // The frame is one pixel thick at any scale. Because it inverts, drawing the same rectangle a
  // second time removes it.
  InvertArea(*dc, FrameRegion(RectToSurface(*dc, *rect), 1, 1), true);
  return TRUE;
}

BOOL PatBlt(HDC handle, int x, int y, int width, int height, DWORD rop) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr) return FALSE;
  Record(*dc, "PatBlt", {x, y, width, height, static_cast<long long>(rop)});
  Surface* s = TargetOf(*dc);
  // Having nothing to paint on is not a failure; the call has been recorded.
  if (s == nullptr) return TRUE;
  Region area(RectToSurface(*dc, RECT{x, y, x + width, y + height}));
  area.Intersect(DrawableRegion(*dc));
  area.Intersect(RECT{0, 0, s->width, s->height});
  Paint paint = BrushPaint(*dc, dc->state.brush.get());
  s->BeginAccess();
  for (const RECT& rc : area.Rects())
    for (int py = rc.top; py < rc.bottom; ++py) {
      uint32_t* row = s->Row(py);
      for (int px = rc.left; px < rc.right; ++px) {
        COLORREF c = 0;
        // A pixel without a pattern colour is skipped only if the operation needs the pattern,
        // which shows as the two halves of the operation byte differing. PATCOPY is F0, so it
        // skips; DSTINVERT is 55, so it still applies, even with no brush.
        if (!paint.At(px, py, c) && ((rop >> 16) & 0xF0) != ((rop >> 16) & 0x0F) << 4) continue;
        // There is no source bitmap in this call, so the source operand is passed as 0.
        uint32_t out = ApplyRop3(rop, ToPixel(c), 0, row[px]);
        row[px] = s->mono ? ToPixel(MonoColor(ToColor(out))) : out;
      }
    }
  s->EndAccess();
  return TRUE;
}

COLORREF SetPixel(HDC handle, int x, int y, COLORREF color) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr) return CLR_INVALID;
  Record(*dc, "SetPixel", {x, y, static_cast<long long>(color)});
  Surface* s = TargetOf(*dc);
  POINT p = ToSurface(*dc, x, y);
  // A pixel outside the clip or the surface is reported as a failure, though the call is already
  // recorded.
  if (s == nullptr || !DrawableRegion(*dc).Contains(p.x, p.y) || p.x < 0 || p.y < 0 || p.x >= s->width ||
      p.y >= s->height)
    return CLR_INVALID;
  s->Set(p.x, p.y, color);
  // Read back from the surface, so the caller gets what was stored and not an echo of the
  // argument.
  return s->Get(p.x, p.y);
}

BOOL SetPixelV(HDC handle, int x, int y, COLORREF color) { return SetPixel(handle, x, y, color) != CLR_INVALID; }

COLORREF GetPixel(HDC handle, int x, int y) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr) return CLR_INVALID;
  Surface* s = TargetOf(*dc);
  POINT p = ToSurface(*dc, x, y);
  // Reading obeys the clip as well: a pixel outside it gives CLR_INVALID even if the surface has
  // one there. Unlike SetPixel, this leaves no record.
  if (s == nullptr || !DrawableRegion(*dc).Contains(p.x, p.y)) return CLR_INVALID;
  return s->Get(p.x, p.y);
}
