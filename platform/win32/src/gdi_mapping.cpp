// Mapping modes, coordinate conversion and clipping.
#include <cmath>

#include "gdi_internal.h"
#include "win32/error.h"

namespace vx::win32::detail {
namespace {

// Converts between logical, device and surface coordinates, and keeps the mapping and clip state
// of a DC. Logical points are scaled by the ratio of viewport to window extents and shifted by the
// two origins to give device points; adding the DC's origin gives surface points. The public calls
// reach that state through WithState, which takes the lock and checks the handle. The
// application's clip is stored in device units, while visibility queries work on the drawable
// region in surface coordinates. A zero denominator in a ratio counts as 1, so a conversion does
// not divide by zero.
double Ratio(LONG num, LONG den) { return static_cast<double>(num) / (den == 0 ? 1 : den); }

}  // namespace

// The window origin is subtracted before scaling and the viewport origin added after it, so the
// first is in logical and the second in device units. Under MM_LOENGLISH with zero origins, (100,
// 50) becomes (96, -48).
POINT LogicalToDevice(const DcState& s, int x, int y) {
  return POINT{static_cast<LONG>(std::lround((x - s.windowOrg.x) * Ratio(s.viewportExt.cx, s.windowExt.cx))) +
                   s.viewportOrg.x,
               static_cast<LONG>(std::lround((y - s.windowOrg.y) * Ratio(s.viewportExt.cy, s.windowExt.cy))) +
                   s.viewportOrg.y};
}

// Undoes LogicalToDevice up to rounding. Under MM_HIMETRIC, logical 10 maps to device 0 and comes
// back as 0, so a round trip may lose small distances.
POINT DeviceToLogical(const DcState& s, int x, int y) {
  return POINT{static_cast<LONG>(std::lround((x - s.viewportOrg.x) * Ratio(s.windowExt.cx, s.viewportExt.cx))) +
                   s.windowOrg.x,
               static_cast<LONG>(std::lround((y - s.viewportOrg.y) * Ratio(s.windowExt.cy, s.viewportExt.cy))) +
                   s.windowOrg.y};
}

// The sign is dropped because an axis may be flipped; callers of the scales want a size, not a
// direction.
double ScaleX(const DcState& s) { return std::fabs(Ratio(s.viewportExt.cx, s.windowExt.cx)); }
double ScaleY(const DcState& s) { return std::fabs(Ratio(s.viewportExt.cy, s.windowExt.cy)); }

// Device (0, 0) lies at dc.origin on the surface, so a window DC can draw into part of a larger
// raster.
POINT ToSurface(const Dc& dc, int x, int y) {
  POINT p = LogicalToDevice(dc.state, x, y);
  return POINT{p.x + dc.origin.x, p.y + dc.origin.y};
}

POINT FromSurface(const Dc& dc, int x, int y) { return DeviceToLogical(dc.state, x - dc.origin.x, y - dc.origin.y); }

// A negative extent swaps the order of the mapped corners, so they are sorted again to keep left
// <= right and top <= bottom.
RECT RectToSurface(const Dc& dc, const RECT& rect) {
  POINT a = ToSurface(dc, rect.left, rect.top);
  POINT b = ToSurface(dc, rect.right, rect.bottom);
  return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace vx::win32::detail

using namespace vx::win32::detail;

namespace {

// Runs f on the DC with the lock held through both lookup and use, so the pointer stays valid. For
// a handle that is not live, f does not run; callers that return something other than BOOL must
// therefore preset their failure value.
template <typename F>
BOOL WithState(HDC handle, F&& f) {
  GdiLock lock(GdiMutex());
  Dc* dc = FindDc(handle);
  if (dc == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return f(*dc);
}

// Maps the given number of logical units to 96 device pixels. The negative vertical extent makes
// logical y grow upwards.
void MetricExtents(DcState& s, LONG units) {
  s.windowExt = SIZE{units, units};
  s.viewportExt = SIZE{96, -96};
}

// Like RectToSurface but without the DC's origin, because DcState::clip is kept in device units.
RECT DeviceRect(const DcState& s, int left, int top, int right, int bottom) {
  POINT a = LogicalToDevice(s, left, top);
  POINT b = LogicalToDevice(s, right, bottom);
  return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Sets (or with `offset` moves) an origin, giving back the old one.
BOOL MovePoint(HDC handle, POINT DcState::*field, int x, int y, LPPOINT previous, bool offset) {
  return WithState(handle, [&](Dc& dc) {
    // The member pointer selects which origin to change. The old value is copied out before the
    // write, so a move by (0, 0) serves as a plain read.
    POINT& p = dc.state.*field;
    if (previous != nullptr) *previous = p;
    p = offset ? POINT{p.x + x, p.y + y} : POINT{x, y};
    return TRUE;
  });
}

// Stands in for a missing clip when a region has to be combined with one. Its sides are 0x8000000
// long, which still fits a 32-bit int.
const RECT kEverywhere{-0x4000000, -0x4000000, 0x4000000, 0x4000000};

// Reports on the region the DC may actually touch, not on the stored clip alone, so the result can
// differ from the kind of region just selected.
int ClipKind(Dc& dc) { return DrawableRegion(dc).Kind(); }

}  // namespace

int SetMapMode(HDC handle, int mode) {
  // The range test relies on the mode constants being consecutive. A bad mode returns 0, as does a
  // dead handle, but sets no last error.
  if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  int old = 0;
  WithState(handle, [&](Dc& dc) {
    DcState& s = dc.state;
    old = s.mapMode;
    s.mapMode = mode;
    switch (mode) {
      case MM_TEXT:
        s.windowExt = SIZE{1, 1};
        s.viewportExt = SIZE{1, 1};
        break;
      case MM_LOMETRIC: MetricExtents(s, 254); break;
      case MM_HIMETRIC: MetricExtents(s, 2540); break;
      case MM_LOENGLISH: MetricExtents(s, 100); break;
      case MM_HIENGLISH: MetricExtents(s, 1000); break;
      case MM_TWIPS: MetricExtents(s, 1440); break;
      // Going from MM_LOENGLISH to MM_ANISOTROPIC thus leaves the 100 to 96 scale and the flipped
      // y axis in force until new extents are set.
      default: break;  // MM_ISOTROPIC / MM_ANISOTROPIC keep the extents
    }
    return TRUE;
  });
  return old;
}

int GetMapMode(HDC handle) {
  int mode = 0;
  WithState(handle, [&](Dc& dc) {
    mode = dc.state.mapMode;
    return TRUE;
  });
  return mode;
}

// Under MM_ISOTROPIC the two scales are evened out in SetViewportExtEx and not here, so set the
// window extents first.
BOOL SetWindowExtEx(HDC handle, int x, int y, LPSIZE previous) {
  return WithState(handle, [&](Dc& dc) {
    DcState& s = dc.state;
    if (previous != nullptr) *previous = s.windowExt;
    // The fixed modes ignore new extents yet report success, and this comes before the zero test,
    // so zeros fail just in the two free modes.
    if (s.mapMode != MM_ISOTROPIC && s.mapMode != MM_ANISOTROPIC) return TRUE;
    if (x == 0 || y == 0) return FALSE;
    s.windowExt = SIZE{x, y};
    return TRUE;
  });
}

BOOL GetWindowExtEx(HDC handle, LPSIZE size) {
  return WithState(handle, [&](Dc& dc) {
    if (size != nullptr) *size = dc.state.windowExt;
    return TRUE;
  });
}

BOOL SetViewportExtEx(HDC handle, int x, int y, LPSIZE previous) {
  return WithState(handle, [&](Dc& dc) {
    DcState& s = dc.state;
    if (previous != nullptr) *previous = s.viewportExt;
    if (s.mapMode != MM_ISOTROPIC && s.mapMode != MM_ANISOTROPIC) return TRUE;
    if (x == 0 || y == 0) return FALSE;
    s.viewportExt = SIZE{x, y};
    // Shrinks the axis with the larger scale to match the other, keeping its sign. A window of 100
    // by 100 with a viewport of 200 by 100 has scales 2 and 1, so cx becomes 100.
    if (s.mapMode == MM_ISOTROPIC) {
      double sx = ScaleX(s), sy = ScaleY(s);
      if (sx > sy)
        s.viewportExt.cx = static_cast<LONG>((x < 0 ? -1 : 1) * std::lround(std::abs(s.windowExt.cx) * sy));
      else if (sy > sx)
        s.viewportExt.cy = static_cast<LONG>((y < 0 ? -1 : 1) * std::lround(std::abs(s.windowExt.cy) * sx));
    }
    return TRUE;
  });
}

BOOL GetViewportExtEx(HDC handle, LPSIZE size) {
  return WithState(handle, [&](Dc& dc) {
    if (size != nullptr) *size = dc.state.viewportExt;
    return TRUE;
  });
}

BOOL SetWindowOrgEx(HDC handle, int x, int y, LPPOINT previous) {
  return MovePoint(handle, &DcState::windowOrg, x, y, previous, false);
}

BOOL GetWindowOrgEx(HDC handle, LPPOINT point) {
  // Reads the origin by moving it by nothing; a null point is accepted.
  return MovePoint(handle, &DcState::windowOrg, 0, 0, point, true);
}

BOOL SetViewportOrgEx(HDC handle, int x, int y, LPPOINT previous) {
  return MovePoint(handle, &DcState::viewportOrg, x, y, previous, false);
}

BOOL GetViewportOrgEx(HDC handle, LPPOINT point) {
  return MovePoint(handle, &DcState::viewportOrg, 0, 0, point, true);
}

BOOL OffsetViewportOrgEx(HDC handle, int x, int y, LPPOINT previous) {
  return MovePoint(handle, &DcState::viewportOrg, x, y, previous, true);
}

BOOL OffsetWindowOrgEx(HDC handle, int x, int y, LPPOINT previous) {
  return MovePoint(handle, &DcState::windowOrg, x, y, previous, true);
}

BOOL LPtoDP(HDC handle, LPPOINT points, int count) {
  return WithState(handle, [&](Dc& dc) {
    // Converts in place to device units, without the DC's surface origin. A null array is skipped
    // and still counts as success.
    for (int i = 0; points != nullptr && i < count; ++i) points[i] = LogicalToDevice(dc.state, points[i].x, points[i].y);
    return TRUE;
  });
}

BOOL DPtoLP(HDC handle, LPPOINT points, int count) {
  return WithState(handle, [&](Dc& dc) {
    for (int i = 0; points != nullptr && i < count; ++i) points[i] = DeviceToLogical(dc.state, points[i].x, points[i].y);
    return TRUE;
  });
}

int ExtSelectClipRgn(HDC handle, HRGN region, int mode) {
  // Stays ERROR on each early exit below, and when the handle is not live.
  int result = ERROR;
  WithState(handle, [&](Dc& dc) {
    DcState& s = dc.state;
    if (region == nullptr) {
      // A null region means "no clip", which makes sense for RGN_COPY alone.
      if (mode != RGN_COPY) return FALSE;
      s.clip.reset();
      result = ClipKind(dc);
      return TRUE;
    }
    GdiObject* o = FindObject(region);
    if (o == nullptr || o->type != OBJ_REGION) return FALSE;
    // Works on a copy, so an unknown mode returns with the old clip intact. Starting from
    // everywhere lets RGN_DIFF on an unclipped DC give all but the region.
    Region current = s.clip ? *s.clip : Region(kEverywhere);
    switch (mode) {
      case RGN_COPY: current = o->region; break;
      case RGN_AND: current.Intersect(o->region); break;
      case RGN_OR: current.Add(o->region); break;
      case RGN_XOR: current.Xor(o->region); break;
      case RGN_DIFF: current.Subtract(o->region); break;
      default: return FALSE;
    }
    // The DC stores its own copy in device units; later changes to the region object do not affect
    // the clip.
    s.clip = current;
    result = ClipKind(dc);
    return TRUE;
  });
  return result;
}

int SelectClipRgn(HDC handle, HRGN region) { return ExtSelectClipRgn(handle, region, RGN_COPY); }

// Takes logical coordinates and maps them with the current mapping mode. The result is stored in
// device units, so a later change of mode does not move the clip.
int IntersectClipRect(HDC handle, int left, int top, int right, int bottom) {
  int result = ERROR;
  WithState(handle, [&](Dc& dc) {
    Region current = dc.state.clip ? *dc.state.clip : Region(kEverywhere);
    current.Intersect(DeviceRect(dc.state, left, top, right, bottom));
    dc.state.clip = current;
    result = ClipKind(dc);
    return TRUE;
  });
  return result;
}

int ExcludeClipRect(HDC handle, int left, int top, int right, int bottom) {
  int result = ERROR;
  WithState(handle, [&](Dc& dc) {
    // On an unclipped DC this leaves everything with a hole in it.
    Region current = dc.state.clip ? *dc.state.clip : Region(kEverywhere);
    current.Subtract(DeviceRect(dc.state, left, top, right, bottom));
    dc.state.clip = current;
    result = ClipKind(dc);
    return TRUE;
  });
  return result;
}

int OffsetClipRgn(HDC handle, int x, int y) {
  int result = ERROR;
  WithState(handle, [&](Dc& dc) {
    if (dc.state.clip) {
      // The shift is the difference of two mapped points, so the origins cancel out. Under
      // MM_LOENGLISH, (100, 50) moves the clip by (96, -48). Without a clip there is nothing to
      // move, and the kind is still returned.
      POINT a = LogicalToDevice(dc.state, 0, 0);
      POINT b = LogicalToDevice(dc.state, x, y);
      dc.state.clip->Offset(b.x - a.x, b.y - a.y);
    }
    result = ClipKind(dc);
    return TRUE;
  });
  return result;
}

int GetClipBox(HDC handle, LPRECT rect) {
  int result = ERROR;
  WithState(handle, [&](Dc& dc) {
    Region r = DrawableRegion(dc);
    RECT box = r.Box();
    // The box is in surface coordinates and goes back to logical ones, where a flipped axis again
    // requires sorting the corners.
    POINT a = FromSurface(dc, box.left, box.top);
    POINT b = FromSurface(dc, box.right, box.bottom);
    if (rect != nullptr)
      *rect = RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    result = r.Kind();
    return TRUE;
  });
  return result;
}

int GetClipRgn(HDC handle, HRGN region) {
  // The result is -1 for a failure, 0 when no clip is set, leaving the region object untouched,
  // and 1 when the clip was copied into it.
  int result = -1;
  WithState(handle, [&](Dc& dc) {
    GdiObject* o = FindObject(region);
    if (o == nullptr || o->type != OBJ_REGION) return FALSE;
    if (!dc.state.clip) {
      result = 0;
      return TRUE;
    }
    o->region = *dc.state.clip;
    result = 1;
    return TRUE;
  });
  return result;
}

BOOL PtVisible(HDC handle, int x, int y) {
  return WithState(handle, [&](Dc& dc) {
    // The drawable region is in surface coordinates, so the point must be mapped all the way there
    // and not just to device units.
    POINT p = ToSurface(dc, x, y);
    return DrawableRegion(dc).Contains(p.x, p.y) ? TRUE : FALSE;
  });
}

BOOL RectVisible(HDC handle, const RECT* rect) {
  if (rect == nullptr) return FALSE;
  // Any overlap is enough; the rectangle need not be wholly visible.
  return WithState(handle, [&](Dc& dc) { return DrawableRegion(dc).Overlaps(RectToSurface(dc, *rect)) ? TRUE : FALSE; });
}
