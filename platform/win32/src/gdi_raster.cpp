// Filling and stroking: cairo renders coverage masks, the pixels are then
// combined here with the raster operation and the clip.
#include <algorithm>
#include <cmath>

#include "gdi_internal.h"

namespace vx::win32::detail {

bool Paint::At(int x, int y, COLORREF& out) const {
  switch (kind) {
    case None: return false;
    case Solid: out = color; return true;
    case Hatch: {
      // C++ remainders take the sign of the dividend, so 8 is added and the remainder taken again:
      // an offset of -3 gives -3, then 5, then 5. The 8 by 8 tile therefore repeats without a seam
      // on both sides of the origin.
      int px = ((x - origin.x) % 8 + 8) % 8, py = ((y - origin.y) % 8 + 8) % 8;
      bool on = false;
      switch (hatch) {
        case HS_HORIZONTAL: on = py == 0; break;
        case HS_VERTICAL: on = px == 0; break;
        case HS_FDIAGONAL: on = px == py; break;
        case HS_BDIAGONAL: on = px + py == 7; break;
        case HS_CROSS: on = px == 0 || py == 0; break;
        case HS_DIAGCROSS: on = px == py || px + py == 7; break;
      }
      if (on) {
        out = color;
        return true;
      }
      // False tells Compose to skip the pixel, so the gaps of a transparent hatch keep the
      // destination.
      if (!opaqueBackground) return false;
      out = background;
      return true;
    }
    case Pattern: {
      if (!pattern || pattern->width <= 0 || pattern->height <= 0) return false;
      int px = ((x - origin.x) % pattern->width + pattern->width) % pattern->width;
      int py = ((y - origin.y) % pattern->height + pattern->height) % pattern->height;
      COLORREF c = ToColor(pattern->Row(py)[px]);
      // A monochrome pattern takes the DC's colours: black is the text
      // colour, white the background.
      if (pattern->mono) c = c == RGB(0, 0, 0) ? text : background;
      out = c;
      return true;
    }
  }
  return false;
}

Paint SolidPaint(COLORREF color) {
  Paint p;
  p.kind = Paint::Solid;
  p.color = color;
  return p;
}

Paint BrushPaint(const Dc& dc, const GdiObject* brush) {
  Paint p;
  if (brush == nullptr) return p;
  // The anchor is in surface coordinates, the DC's origin plus its brush origin, because Compose
  // calls At with surface positions.
  p.origin = POINT{dc.origin.x + dc.state.brushOrg.x, dc.origin.y + dc.state.brushOrg.y};
  p.background = dc.state.bk;
  p.text = dc.state.text;
  p.opaqueBackground = dc.state.bkMode == OPAQUE;
  COLORREF color = brush->dcBrush ? dc.state.dcBrushColor : brush->brushColor;
  switch (brush->brushStyle) {
    case BS_SOLID: p.kind = Paint::Solid; p.color = color; break;
    case BS_HATCHED: p.kind = Paint::Hatch; p.color = color; p.hatch = brush->hatch; break;
    case BS_PATTERN:
      p.kind = Paint::Pattern;
      p.pattern = brush->pattern;
      if (p.pattern) p.pattern->BeginAccess();
      break;
    default: p.kind = Paint::None; break;
  }
  return p;
}

// Draws into an 8-bit alpha surface just the size of box. The translation lets draw use surface
// coordinates while the box's corner lands at (0, 0). An empty box returns a mask of zero size,
// which Compose ignores.
Mask RenderMask(const RECT& box, const std::function<void(cairo_t*)>& draw, bool antialias) {
  Mask m;
  m.x = box.left;
  m.y = box.top;
  m.width = std::max(0, static_cast<int>(box.right - box.left));
  m.height = std::max(0, static_cast<int>(box.bottom - box.top));
  if (m.width == 0 || m.height == 0) return m;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, m.width, m.height);
  cairo_t* cr = cairo_create(s);
  cairo_set_antialias(cr, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  cairo_translate(cr, -m.x, -m.y);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  int stride = cairo_image_surface_get_stride(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  // Cairo may pad each row, so rows are copied one by one into a tight array: width 5 with a
  // stride of 8 copies 5 bytes and skips 3. Compose relies on this and steps by width alone.
  m.alpha.resize(static_cast<size_t>(m.width) * m.height);
  for (int y = 0; y < m.height; ++y)
    std::copy(data + static_cast<ptrdiff_t>(y) * stride, data + static_cast<ptrdiff_t>(y) * stride + m.width,
              m.alpha.begin() + static_cast<ptrdiff_t>(y) * m.width);
  cairo_surface_destroy(s);
  return m;
}

Mask FillMask(const RECT& box, const std::function<void(cairo_t*)>& path, bool winding) {
  return RenderMask(box, [&](cairo_t* cr) {
    cairo_set_fill_rule(cr, winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    path(cr);
    cairo_fill(cr);
  }, false);
}

Mask StrokeMask(const RECT& box, const std::function<void(cairo_t*)>& path, double width,
                const std::vector<double>& dashes, DWORD penStyle) {
  return RenderMask(box, [&](cairo_t* cr) {
    cairo_set_line_width(cr, width);
    DWORD cap = penStyle & PS_ENDCAP_MASK;
    // Lines of width 1 or less get butt caps whatever the pen says; wider ones take the pen's cap,
    // round unless it is flat or square.
    cairo_set_line_cap(cr, width <= 1 || cap == PS_ENDCAP_FLAT ? CAIRO_LINE_CAP_BUTT
                           : cap == PS_ENDCAP_SQUARE          ? CAIRO_LINE_CAP_SQUARE
                                                              : CAIRO_LINE_CAP_ROUND);
    DWORD join = penStyle & PS_JOIN_MASK;
    cairo_set_line_join(cr, join == PS_JOIN_BEVEL   ? CAIRO_LINE_JOIN_BEVEL
                            : join == PS_JOIN_MITER ? CAIRO_LINE_JOIN_MITER
                                                    : CAIRO_LINE_JOIN_ROUND);
    if (!dashes.empty()) cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
    path(cr);
    cairo_stroke(cr);
  }, false);
}

uint32_t ApplyRop2(int rop2, uint32_t pen, uint32_t destination) {
  // Codes start at 1, and the code minus 1 is the truth table. R2_COPYPEN is 13, so 12 sets bits 3
  // and 2 and the result is the pen; R2_XORPEN is 7, so 6 sets bits 2 and 1 and gives exclusive
  // or.
  unsigned table = static_cast<unsigned>(rop2 - 1) & 0xF;
  uint32_t result = 0;
  // Bit 3: pen and destination set, bit 2: pen only, bit 1: destination
  // only, bit 0: neither.
  if (table & 8) result |= pen & destination;
  if (table & 4) result |= pen & ~destination;
  if (table & 2) result |= ~pen & destination;
  if (table & 1) result |= ~pen & ~destination;
  return result & 0xFFFFFF;
}

uint32_t ApplyRop3(DWORD rop, uint32_t pattern, uint32_t source, uint32_t destination) {
  // Bits 16 to 23 hold a truth table indexed by pattern * 4 + source * 2 + destination. SRCCOPY
  // has 0xCC there, bits 2, 3, 6 and 7, which are the entries with the source bit set, so the
  // result is the source.
  unsigned table = (rop >> 16) & 0xFF;
  uint32_t result = 0;
  for (unsigned i = 0; i < 8; ++i) {
    if (!(table & (1u << i))) continue;
    uint32_t term = ((i & 4) ? pattern : ~pattern) & ((i & 2) ? source : ~source) & ((i & 1) ? destination : ~destination);
    result |= term;
  }
  return result & 0xFFFFFF;
}

// The pieces of clip must not overlap: a pixel visited twice would be combined twice, and an XOR
// would cancel itself. Region keeps its pieces disjoint.
void Compose(Surface& surface, const Region& clip, const Mask& mask, const Paint& paint, int rop2, bool blend) {
  if (mask.width == 0 || mask.height == 0 || paint.kind == Paint::None) return;
  surface.BeginAccess();
  RECT maskRect{mask.x, mask.y, mask.x + mask.width, mask.y + mask.height};
  for (const RECT& c : clip.Rects()) {
    RECT r{std::max(c.left, maskRect.left), std::max(c.top, maskRect.top), std::min(c.right, maskRect.right),
           std::min(c.bottom, maskRect.bottom)};
    r.left = std::max<LONG>(r.left, 0);
    r.top = std::max<LONG>(r.top, 0);
    r.right = std::min<LONG>(r.right, surface.width);
    r.bottom = std::min<LONG>(r.bottom, surface.height);
    for (int y = r.top; y < r.bottom; ++y) {
      uint32_t* row = surface.Row(y);
      // Shifted back by mask.x so that a[x] can be read with the surface's x.
      const uint8_t* a = mask.alpha.data() + static_cast<ptrdiff_t>(y - mask.y) * mask.width - mask.x;
      for (int x = r.left; x < r.right; ++x) {
        uint8_t coverage = a[x];
        if (coverage == 0 || (!blend && coverage < 128)) continue;
        COLORREF color;
        if (!paint.At(x, y, color)) continue;
        uint32_t pen = ToPixel(color);
        uint32_t out;
        // Partial coverage mixes pen and destination and leaves rop2 aside; full coverage goes
        // through rop2. With pen 200, destination 100 and coverage 51, a channel becomes (200 * 51
        // + 100 * 204) / 255 = 120.
        if (blend && coverage < 255) {
          uint32_t d = row[x];
          auto mix = [&](int shift) {
            uint32_t pc = (pen >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
            return ((pc * coverage + dc * (255u - coverage)) / 255u) << shift;
          };
          out = mix(16) | mix(8) | mix(0);
        } else {
          out = ApplyRop2(rop2, pen, row[x]);
        }
        if (surface.mono) out = ToPixel(MonoColor(ToColor(out)));
        row[x] = out;
      }
    }
  }
  surface.EndAccess();
}

Stroke PenStroke(const Dc& dc) {
  Stroke s;
  const GdiObject* pen = dc.state.pen.get();
  if (pen == nullptr) return s;
  DWORD style = pen->penStyle & PS_STYLE_MASK;
  if (style == PS_NULL) return s;
  s.none = false;
  s.style = pen->penStyle;
  s.color = pen->dcPen ? dc.state.dcPenColor : pen->penColor;
  double scale = ScaleX(dc.state);
  // The scale is applied before the dash test, so a pen of width 3 at scale 0.25 ends up 1 wide
  // and can be dashed, while at scale 2 it is 6 wide and solid.
  s.width = pen->penWidth <= 1 ? 1.0 : std::max(1.0, std::round(pen->penWidth * scale));
  // Styled lines are cosmetic: wider pens draw solid, as on Windows.
  if (s.width <= 1) {
    switch (style) {
      case PS_DASH: s.dashes = {18, 6}; break;
      case PS_DOT: s.dashes = {3, 3}; break;
      case PS_DASHDOT: s.dashes = {9, 6, 3, 6}; break;
      case PS_DASHDOTDOT: s.dashes = {9, 3, 3, 3, 3, 3}; break;
      case PS_ALTERNATE: s.dashes = {1, 1}; break;
    }
  }
  return s;
}

// Fills first and strokes second, so the outline lies over the edge of the fill. path runs once
// per mask, so it must draw the same shape each time, in surface coordinates.
void DrawShape(Dc& dc, const RECT& surfaceBox, const std::function<void(cairo_t*)>& path, bool fill, bool stroke) {
  Surface* target = TargetOf(dc);
  if (target == nullptr) return;
  Region clip = DrawableRegion(dc);
  Stroke pen = PenStroke(dc);
  // Leaves room for the stroke outside the shape: a 5 pixel pen adds 7 on each side. The box is
  // then cut to the clip, which keeps the mask small.
  int pad = static_cast<int>(std::ceil(pen.width)) + 2;
  RECT box{surfaceBox.left - pad, surfaceBox.top - pad, surfaceBox.right + pad, surfaceBox.bottom + pad};
  RECT clipBox = clip.Box();
  box = RECT{std::max(box.left, clipBox.left), std::max(box.top, clipBox.top), std::min(box.right, clipBox.right),
             std::min(box.bottom, clipBox.bottom)};
  if (box.right <= box.left || box.bottom <= box.top) return;
  if (fill) {
    Paint paint = BrushPaint(dc, dc.state.brush.get());
    if (paint.kind != Paint::None)
      Compose(*target, clip, FillMask(box, path, dc.state.fillMode == WINDING), paint, dc.state.rop2, false);
  }
  if (stroke && !pen.none) {
    // In OPAQUE mode the gaps of a dashed line show the background colour: an undashed stroke in
    // that colour goes down first, then the dashes over it.
    if (!pen.dashes.empty() && dc.state.bkMode == OPAQUE)
      Compose(*target, clip, StrokeMask(box, path, pen.width, {}, pen.style), SolidPaint(dc.state.bk), dc.state.rop2,
              false);
    Compose(*target, clip, StrokeMask(box, path, pen.width, pen.dashes, pen.style), SolidPaint(pen.color),
            dc.state.rop2, false);
  }
}

}  // namespace vx::win32::detail
