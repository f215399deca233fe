// Bitmaps made from DCs, and the blits between DCs.
#include <cmath>

#include "gdi_internal.h"
#include "win32/error.h"
#include "win32/gdi.h"

using namespace vx::win32::detail;

namespace {

// The third byte of a raster operation is a truth table with pattern, source and destination as
// index bits 2, 1 and 0. If the entries with source set equal those with it clear, the source is
// irrelevant. SRCCOPY, 0xCC, compares 0x33 with 0 and needs it; PATCOPY, 0xF0, compares 0x30 with
// 0x30 and doesn't.
bool UsesSource(DWORD rop) {
  unsigned t = (rop >> 16) & 0xFF;
  return ((t >> 2) & 0x33) != (t & 0x33);
}

// The same test on the pattern bit compares the two halves of the table: 0xF0 gives F against 0,
// so the pattern counts; 0xCC gives C against C, so it doesn't.
bool UsesPattern(DWORD rop) {
  unsigned t = (rop >> 16) & 0xFF;
  return ((t >> 4) & 0x0F) != (t & 0x0F);
}

struct Pixels {
  int width = 0, height = 0;
  bool mono = false;
  std::vector<uint32_t> data;
  // Does no range check; the blit loops test the coordinates first.
  uint32_t At(int x, int y) const { return data[static_cast<size_t>(y) * width + x]; }
};

// A copy of the source rows, so that a blit within one raster reads what
// was there before it started.
Pixels Snapshot(Surface& s) {
  // Takes the whole surface, so surface coordinates index the copy directly, at a cost that grows
  // with the surface and not with the blit.
  Pixels p;
  p.width = s.width;
  p.height = s.height;
  p.mono = s.mono;
  s.BeginAccess();
  p.data.resize(static_cast<size_t>(s.width) * s.height);
  for (int y = 0; y < s.height; ++y) std::copy(s.Row(y), s.Row(y) + s.width, p.data.begin() + static_cast<ptrdiff_t>(y) * s.width);
  return p;
}

// The blit calls fill this by position, so the order of the fields matters. Sizes are in logical
// units and may be negative, which mirrors the image.
struct BlitRequest {
  const char* name;
  int x, y, width, height;
  HDC source;
  int xs, ys, ws, hs;
  DWORD rop = SRCCOPY;
  bool transparent = false;
  COLORREF key = 0;
};

BOOL Blit(HDC destination, const BlitRequest& q, std::vector<long long> args) {
  // Held to the end, because the DC and surface pointers found below are used throughout.
  GdiLock lock(GdiMutex());
  Dc* d = FindDc(destination);
  if (d == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // An operation that ignores the source, such as PATCOPY, works with a null source DC.
  bool needSource = q.transparent || UsesSource(q.rop);
  Dc* s = q.source != nullptr ? FindDc(q.source) : nullptr;
  Surface* ss = s != nullptr ? TargetOf(*s) : nullptr;
  if (needSource && ss == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Recorded before the destination surface is looked up, so a DC without one still records the
  // call and succeeds.
  Record(*d, q.name, std::move(args), {}, s != nullptr ? s->state.bitmapHandle : nullptr);
  Surface* ds = TargetOf(*d);
  if (ds == nullptr) return TRUE;
  // Both corners are mapped, so a mirrored blit may have b left of or above a. The area is put in
  // order with min and max, while dw and dh keep their sign.
  POINT a = ToSurface(*d, q.x, q.y), b = ToSurface(*d, q.x + q.width, q.y + q.height);
  Pixels src;
  POINT sa{0, 0}, sb{0, 0};
  if (needSource) {
    sa = ToSurface(*s, q.xs, q.ys);
    sb = ToSurface(*s, q.xs + q.ws, q.ys + q.hs);
    src = Snapshot(*ss);
  }
  Region area(RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
  area.Intersect(DrawableRegion(*d));
  // Clipping to the surface keeps the row writes below in range.
  area.Intersect(RECT{0, 0, ds->width, ds->height});
  Paint pattern = BrushPaint(*d, d->state.brush.get());
  bool patterned = UsesPattern(q.rop);
  double dw = b.x - a.x, dh = b.y - a.y;
  ds->BeginAccess();
  for (const RECT& rc : area.Rects())
    for (int py = rc.top; py < rc.bottom; ++py) {
      uint32_t* row = ds->Row(py);
      for (int px = rc.left; px < rc.right; ++px) {
        uint32_t S = 0;
        if (needSource) {
          // Sampling at pixel centres keeps the mapping even. Stretching 2 source pixels to 4
          // gives u * 2 = 0.25, 0.75, 1.25, 1.75, so columns 0, 0, 1, 1. Mirrored, with a.x 10,
          // b.x 6 and 4 source columns from 0, px 6 has u = 0.875 and reads column 3.
          double u = (px + 0.5 - a.x) / dw, v = (py + 0.5 - a.y) / dh;
          int sx = sa.x + static_cast<int>(std::floor(u * (sb.x - sa.x)));
          int sy = sa.y + static_cast<int>(std::floor(v * (sb.y - sa.y)));
          // Pixels that map outside the source leave the destination as it was.
          if (sx < 0 || sy < 0 || sx >= src.width || sy >= src.height) continue;
          S = src.At(sx, sy);
          // The key is compared with the source's own colour, so this must come before the mono
          // conversions.
          if (q.transparent && ToColor(S) == q.key) continue;
          // From mono to colour, zero takes the destination's text colour and anything else its
          // background colour. From colour to mono, the source DC's background colour turns white
          // and the rest black.
          if (src.mono && !ds->mono)
            S = ToPixel(S == 0 ? d->state.text : d->state.bk);
          else if (!src.mono && ds->mono)
            S = ToColor(S) == s->state.bk ? 0xFFFFFF : 0;
        }
        uint32_t P = 0;
        if (patterned) {
          COLORREF c;
          // Where the brush yields no colour, the destination pixel is kept.
          if (!pattern.At(px, py, c)) continue;
          P = ToPixel(c);
        }
        uint32_t out = ApplyRop3(q.rop, P, S, row[px]);
        row[px] = ds->mono ? ToPixel(MonoColor(ToColor(out))) : out;
      }
    }
  ds->EndAccess();
  return TRUE;
}

}  // namespace

HBITMAP CreateCompatibleBitmap(HDC handle, int width, int height) {
  bool mono = false;
  {
    // The lock is confined to this block and released before CreateBitmap is called.
    GdiLock lock(GdiMutex());
    Dc* dc = FindDc(handle);
    if (handle != nullptr && dc == nullptr) {
      SetLastError(ERROR_INVALID_HANDLE);
      return nullptr;
    }
    // A memory DC with a mono bitmap selected gives a mono bitmap; otherwise, including for a null
    // DC, the result has 32 bits per pixel.
    if (dc != nullptr && dc->kind == DcKind::Memory) mono = dc->state.bitmap && dc->state.bitmap->bitmap->mono;
  }
  if (width <= 0 || height <= 0) return CreateBitmap(0, 0, 1, 1, nullptr);
  return CreateBitmap(width, height, 1, mono ? 1 : 32, nullptr);
}

BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int xs, int ys, DWORD rop) {
  // The source size repeats the destination size, so scaling arises only if the two DCs map units
  // differently.
  return Blit(destination, BlitRequest{"BitBlt", x, y, width, height, source, xs, ys, width, height, rop},
              {x, y, width, height, xs, ys, static_cast<long long>(rop)});
}

BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int xs, int ys, int ws, int hs,
                DWORD rop) {
  return Blit(destination, BlitRequest{"StretchBlt", x, y, width, height, source, xs, ys, ws, hs, rop},
              {x, y, width, height, xs, ys, ws, hs, static_cast<long long>(rop)});
}

BOOL TransparentBlt(HDC destination, int x, int y, int width, int height, HDC source, int xs, int ys, int ws, int hs,
                    UINT transparent) {
  // Unlike StretchBlt, this call refuses negative sizes instead of mirroring.
  if (width < 0 || height < 0 || ws < 0 || hs < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  BlitRequest q{"TransparentBlt", x, y, width, height, source, xs, ys, ws, hs, SRCCOPY, true, transparent};
  return Blit(destination, q, {x, y, width, height, xs, ys, ws, hs, static_cast<long long>(transparent)});
}

BOOL PlgBlt(HDC destination, const POINT* points, HDC source, int xs, int ys, int width, int height, HBITMAP mask,
            int, int) {
  if (points == nullptr || mask != nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  GdiLock lock(GdiMutex());
  Dc* d = FindDc(destination);
  Dc* s = FindDc(source);
  Surface* ss = s != nullptr ? TargetOf(*s) : nullptr;
  if (d == nullptr || ss == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  Record(*d, "PlgBlt",
         {points[0].x, points[0].y, points[1].x, points[1].y, points[2].x, points[2].y, xs, ys, width, height}, {},
         s->state.bitmapHandle);
  Surface* ds = TargetOf(*d);
  if (ds == nullptr) return TRUE;
  // The points are the images of the source's upper-left, upper-right and lower-left corners; the
  // fourth corner is p1 + p2 - p0.
  POINT p0 = ToSurface(*d, points[0].x, points[0].y), p1 = ToSurface(*d, points[1].x, points[1].y),
        p2 = ToSurface(*d, points[2].x, points[2].y);
  POINT sa = ToSurface(*s, xs, ys), sb = ToSurface(*s, xs + width, ys + height);
  double ax = p1.x - p0.x, ay = p1.y - p0.y, bx = p2.x - p0.x, by = p2.y - p0.y;
  double det = ax * by - ay * bx;
  // A zero determinant means the points lie on one line, so there is no area to fill and nothing
  // to divide by.
  if (det == 0) return TRUE;
  Pixels src = Snapshot(*ss);
  LONG minX = std::min({p0.x, p1.x, p2.x, p1.x + p2.x - p0.x}), maxX = std::max({p0.x, p1.x, p2.x, p1.x + p2.x - p0.x});
  LONG minY = std::min({p0.y, p1.y, p2.y, p1.y + p2.y - p0.y}), maxY = std::max({p0.y, p1.y, p2.y, p1.y + p2.y - p0.y});
  // The far edges of a RECT are exclusive, hence the added 1.
  Region area(RECT{minX, minY, maxX + 1, maxY + 1});
  area.Intersect(DrawableRegion(*d));
  area.Intersect(RECT{0, 0, ds->width, ds->height});
  ds->BeginAccess();
  for (const RECT& rc : area.Rects())
    for (int py = rc.top; py < rc.bottom; ++py)
      for (int px = rc.left; px < rc.right; ++px) {
        double dx = px + 0.5 - p0.x, dy = py + 0.5 - p0.y;
        // Solves offset = u * a + v * b for the pixel centre. With p0 (0,0), p1 (4,0) and p2
        // (0,2), det is 8, and pixel (3,1) gives u = 3.5 * 2 / 8 = 0.875 and v = 4 * 1.5 / 8 =
        // 0.75. Values outside 0 to 1 lie in the bounding box but not in the parallelogram.
        double u = (dx * by - dy * bx) / det, v = (ax * dy - ay * dx) / det;
        if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
        int sx = sa.x + static_cast<int>(std::floor(u * (sb.x - sa.x)));
        int sy = sa.y + static_cast<int>(std::floor(v * (sb.y - sa.y)));
        if (sx < 0 || sy < 0 || sx >= src.width || sy >= src.height) continue;
        ds->Row(py)[px] = src.At(sx, sy);
      }
  ds->EndAccess();
  return TRUE;
}

HANDLE CopyImage(HANDLE image, UINT type, int cx, int cy, UINT) {
  if (type != IMAGE_BITMAP) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::shared_ptr<Surface> source;
  {
    GdiLock lock(GdiMutex());
    GdiObject* o = FindObject(image);
    if (o == nullptr || o->type != OBJ_BITMAP) {
      SetLastError(ERROR_INVALID_HANDLE);
      return nullptr;
    }
    // Sharing ownership keeps the surface alive after the lock is released, even if the bitmap is
    // deleted meanwhile.
    source = o->bitmap;
  }
  int w = cx > 0 ? cx : source->width, h = cy > 0 ? cy : source->height;
  HBITMAP copy = CreateBitmap(w, h, 1, source->mono ? 1 : 32, nullptr);
  GdiLock lock(GdiMutex());
  Surface& out = *FindObject(copy)->bitmap;
  source->BeginAccess();
  out.BeginAccess();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.Row(y)[x] = source->Row(y * source->height / h)[x * source->width / w];
  out.EndAccess();
  return copy;
}

namespace vx::win32 {

COLORREF BitmapPixel(HBITMAP bitmap, int x, int y) {
  GdiLock lock(GdiMutex());
  GdiObject* o = FindObject(bitmap);
  // An unknown handle or an object that is not a bitmap gives CLR_INVALID; the last error is not
  // set here.
  if (o == nullptr || o->type != OBJ_BITMAP) return CLR_INVALID;
  return o->bitmap->Get(x, y);
}

}  // namespace vx::win32
