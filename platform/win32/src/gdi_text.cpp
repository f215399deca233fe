// Text metrics and output. Metrics are fixed (see gdi_objects.h); glyphs
// come from WenQuanYi Micro Hei, centred in their cells.
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <mutex>

#include "base/Utf.h"
#include "gdi_internal.h"
#include "win32/error.h"
#include "win32/gdi.h"

using namespace vx::win32;
using namespace vx::win32::detail;

namespace vx::win32 {

// True for characters that take two cells. U+303F is cut out of the large CJK range, and the
// full-width forms stop at 0xFF60, so half-width katakana from 0xFF61 on keep a single cell.
bool IsWideChar(wchar_t c) {
  auto u = static_cast<unsigned long>(c);
  return (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF && u != 0x303F) || (u >= 0xAC00 && u <= 0xD7A3) ||
         (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) ||
         (u >= 0xFFE0 && u <= 0xFFE6) || (u >= 0x20000 && u <= 0x3FFFD);
}

// Without an explicit width a cell is half the height, rounded up: height 13 gives 7 for a Latin
// letter and 14 for a wide character. A width of 6 gives 6 and 12 whatever the height.
int CharAdvance(wchar_t c, int height, int width) {
  int base = width > 0 ? width : (height + 1) / 2;
  return IsWideChar(c) ? 2 * base : base;
}

}  // namespace vx::win32

namespace vx::win32::detail {

const char* const kFaceName = "WenQuanYi Micro Hei";

FontMetrics MetricsOf(const LOGFONTW& font) {
  FontMetrics m;
  // The sign of lfHeight is dropped, so 16 and -16 give the same font, and 0 falls back to 13.
  m.height = font.lfHeight == 0 ? 13 : std::abs(static_cast<int>(font.lfHeight));
  // Zero or negative becomes 0, which CharAdvance reads as "derive the width from the height".
  m.width = std::max(0, static_cast<int>(font.lfWidth));
  m.descent = m.height / 5;
  // Taken by subtraction, so ascent and descent add up to the height in spite of integer division:
  // height 16 gives descent 3 and ascent 13.
  m.ascent = m.height - m.descent;
  return m;
}

const LOGFONTW& SelectedFont(const Dc& dc) {
  // Static, so the returned reference stays valid for a DC without a font. Its zero height makes
  // MetricsOf use the default.
  static const LOGFONTW empty{};
  return dc.state.font ? dc.state.font->font : empty;
}

int TextWidth(const LOGFONTW& font, const wchar_t* text, int count, int extra) {
  FontMetrics m = MetricsOf(font);
  int width = 0;
  // The extra spacing follows each character, the last one included, as in Advances.
  for (int i = 0; i < count; ++i) width += CharAdvance(text[i], m.height, m.width) + extra;
  return width;
}

namespace {

// The font machinery keeps caches for the life of the process; they are
// given back at exit so that leak checks see only real leaks.
void ReleaseFontsAtExit() {
  static std::once_flag once;
  // DrawRun comes here for each run, but the exit handler must be registered only once.
  std::call_once(once, [] {
    std::atexit([] {
      // Cairo's cached fonts hold fontconfig objects, so cairo lets go of them before fontconfig
      // shuts down.
      cairo_debug_reset_static_data();
      FcFini();
    });
  });
}

// Draws a run of characters whose first cell's top-left corner is at the
// surface point `origin`, advancing by `advances` (logical units), along
// the font's escapement.
void DrawRun(Dc& dc, POINT origin, const std::wstring& text, const std::vector<int>& advances, int underline,
             const Region& clip) {
  Surface* s = TargetOf(dc);
  if (s == nullptr || text.empty()) return;
  ReleaseFontsAtExit();
  const LOGFONTW& lf = SelectedFont(dc);
  FontMetrics m = MetricsOf(lf);
  // Advances and metrics are in logical units; from here on all lengths are scaled to surface
  // pixels.
  double sx = ScaleX(dc.state), sy = ScaleY(dc.state);
  double total = 0;
  for (int a : advances) total += a * sx;
  double height = m.height * sy, ascent = m.ascent * sy;
  // Escapement is in tenths of a degree: 900 is 90 degrees, about 1.571 radians.
  double angle = lf.lfEscapement / 10.0 * 3.14159265358979323846 / 180.0;
  // The run's bounding box on the surface, rotated.
  double c = std::cos(angle), sn = std::sin(angle);
  double xs[4] = {0, total, 0, total}, ys[4] = {0, 0, height, height};
  double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
  for (int i = 0; i < 4; ++i) {
    // Surface y grows downwards, so a positive angle turns the run counterclockwise. At 900 the
    // cosine is 0 and the sine 1, and the end of the run lands `total` pixels above the origin.
    double px = origin.x + xs[i] * c + ys[i] * sn, py = origin.y - xs[i] * sn + ys[i] * c;
    minX = std::min(minX, px);
    maxX = std::max(maxX, px);
    minY = std::min(minY, py);
    maxY = std::max(maxY, py);
  }
  // The box is worked out from cells, not from ink, so two pixels are added on each side for
  // glyphs that reach a little beyond their cells.
  RECT box{static_cast<LONG>(std::floor(minX)) - 2, static_cast<LONG>(std::floor(minY)) - 2,
           static_cast<LONG>(std::ceil(maxX)) + 2, static_cast<LONG>(std::ceil(maxY)) + 2};
  RECT clipBox = clip.Box();
  // Cut to the clip region's bounds, so that no mask is rendered for pixels that could not be
  // drawn. A run wholly outside ends at the next test.
  box = RECT{std::max(box.left, clipBox.left), std::max(box.top, clipBox.top), std::min(box.right, clipBox.right),
             std::min(box.bottom, clipBox.bottom)};
  if (box.right <= box.left || box.bottom <= box.top) return;
  auto draw = [&](cairo_t* cr) {
    cairo_translate(cr, origin.x, origin.y);
    // Cairo turns clockwise on a surface whose y grows downwards, hence the minus sign; it must
    // agree with the corners computed for the box.
    cairo_rotate(cr, -angle);
    cairo_select_font_face(cr, kFaceName, lf.lfItalic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           lf.lfWeight >= FW_SEMIBOLD ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, height * 0.9);
    double x = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      double advance = advances[i] * sx;
      std::string utf8 = vx::WideToUtf8(std::wstring_view(&text[i], 1));
      // Blanks draw no glyph, yet they still advance and still take an underline or strikeout.
      if (text[i] != L' ' && text[i] != L'\t') {
        cairo_text_extents_t e;
        cairo_text_extents(cr, utf8.c_str(), &e);
        // Half of the spare room goes on each side: an advance of 14 with a glyph of 12 starts 1
        // pixel in. A glyph wider than its cell hangs over equally on both sides.
        cairo_move_to(cr, x + (advance - e.x_advance) / 2, ascent);
        cairo_show_text(cr, utf8.c_str());
        // Showing text leaves a current point behind; it is dropped so that the path filled below
        // holds only the line rectangles.
        cairo_new_path(cr);
      }
      // `underline` is the index of a single character to underline, on top of the font's own
      // setting; -1 matches none.
      bool line = lf.lfUnderline || static_cast<int>(i) == underline;
      // Lines are one logical unit thick, but never thinner than one surface pixel, so they
      // survive downscaling.
      if (line) cairo_rectangle(cr, x, ascent + 1, advance, std::max(1.0, sy));
      if (lf.lfStrikeOut) cairo_rectangle(cr, x, ascent * 2 / 3, advance, std::max(1.0, sy));
      if (line || lf.lfStrikeOut) cairo_fill(cr);
      x += advance;
    }
  };
  Mask mask = RenderMask(box, draw, true);
  // The mask carries only the shape of the run; the colour is the DC's text colour.
  Compose(*s, clip, mask, SolidPaint(dc.state.text), R2_COPYPEN, !s->mono);
}

// One advance for each character, in logical units. A caller's dx array replaces the computed
// width and the DC's extra spacing alike, and must hold `count` entries.
std::vector<int> Advances(const Dc& dc, const wchar_t* text, int count, const INT* dx) {
  FontMetrics m = MetricsOf(SelectedFont(dc));
  std::vector<int> out;
  for (int i = 0; i < count; ++i)
    out.push_back(dx != nullptr ? dx[i] : CharAdvance(text[i], m.height, m.width) + dc.state.charExtra);
  return out;
}

void FillBackground(Dc& dc, const RECT& surfaceRect, const Region& clip) {
  Surface* s = TargetOf(dc);
  if (s == nullptr) return;
  Mask m;
  m.x = surfaceRect.left;
  m.y = surfaceRect.top;
  m.width = std::max(0, static_cast<int>(surfaceRect.right - surfaceRect.left));
  m.height = std::max(0, static_cast<int>(surfaceRect.bottom - surfaceRect.top));
  // Full coverage over the whole rectangle. An inverted rectangle was clamped to zero size above
  // and gives an empty mask.
  m.alpha.assign(static_cast<size_t>(m.width) * m.height, 255);
  Compose(*s, clip, m, SolidPaint(dc.state.bk), R2_COPYPEN, false);
}

// Text output at a reference point with the DC's alignment.
BOOL Output(Dc& dc, int x, int y, UINT options, const RECT* rect, const wchar_t* text, int count, const INT* dx) {
  Region clip = DrawableRegion(dc);
  // The clip is narrowed before the background is filled, so ETO_CLIPPED limits the fill as well
  // as the text.
  if (rect != nullptr && (options & ETO_CLIPPED)) clip.Intersect(RectToSurface(dc, *rect));
  if (rect != nullptr && (options & ETO_OPAQUE)) FillBackground(dc, RectToSurface(dc, *rect), clip);
  // This test comes after the opaque fill, so a call with ETO_OPAQUE and no text still paints its
  // rectangle.
  if (text == nullptr || count <= 0) return TRUE;
  std::vector<int> advances = Advances(dc, text, count, dx);
  int width = 0;
  for (int a : advances) width += a;
  FontMetrics m = MetricsOf(SelectedFont(dc));
  UINT align = dc.state.align;
  // With TA_UPDATECP the DC's current position replaces the coordinates passed in.
  if (align & TA_UPDATECP) {
    x = dc.state.position.x;
    y = dc.state.position.y;
  }
  int left = x;
  // TA_CENTER (6) contains the bit of TA_RIGHT (2), so it is compared as a whole and tested first;
  // otherwise centred text would be taken for right-aligned. With x = 100 and width 40, left
  // becomes 80 when centred and 60 when right-aligned.
  if ((align & TA_CENTER) == TA_CENTER)
    left = x - width / 2;
  else if (align & TA_RIGHT)
    left = x - width;
  POINT ref = ToSurface(dc, left, y);
  double sy = ScaleY(dc.state);
  double top = ref.y;
  // TA_BASELINE (24) likewise contains TA_BOTTOM (8). The reference point is already in surface
  // pixels here, so ascent and height are scaled before they are subtracted.
  if ((align & TA_BASELINE) == TA_BASELINE)
    top = ref.y - m.ascent * sy;
  else if (align & TA_BOTTOM)
    top = ref.y - m.height * sy;
  POINT origin{ref.x, static_cast<LONG>(std::lround(top))};
  if (const int escapement = SelectedFont(dc).lfEscapement) {
    // A turned run is aligned in its own frame: along the baseline for the
    // horizontal alignment, across it for the vertical one.
    const double angle = escapement / 10.0 * 3.14159265358979323846 / 180.0;
    const double c = std::cos(angle), sn = std::sin(angle);
    const double sx = ScaleX(dc.state);
    double along = 0;
    if ((align & TA_CENTER) == TA_CENTER) along = -width * sx / 2;
    else if (align & TA_RIGHT) along = -width * sx;
    // Zero for top alignment, otherwise minus the scaled ascent or height.
    const double across = top - ref.y;
    // Starts from x, not from `left`, because `along` already holds the horizontal shift; using
    // `left` would apply it twice.
    const POINT anchor = ToSurface(dc, x, y);
    origin = POINT{static_cast<LONG>(std::lround(anchor.x + along * c + across * sn)),
                   static_cast<LONG>(std::lround(anchor.y - along * sn + across * c))};
  }
  // FillBackground paints upright rectangles only, which would not match the cells of a turned
  // run, so such a run gets no background.
  if (dc.state.bkMode == OPAQUE && SelectedFont(dc).lfEscapement == 0) {
    RECT cells{origin.x, origin.y, origin.x + static_cast<LONG>(std::lround(width * ScaleX(dc.state))),
               origin.y + static_cast<LONG>(std::lround(m.height * sy))};
    FillBackground(dc, cells, clip);
  }
  DrawRun(dc, origin, std::wstring(text, static_cast<size_t>(count)), advances, -1, clip);
  if (align & TA_UPDATECP) {
    // Centred text leaves the current position where it was. Right-aligned text moves it back by
    // the width and left-aligned text moves it forward, so that the next run joins on.
    if ((align & TA_CENTER) == TA_CENTER) {
    } else if (align & TA_RIGHT) {
      dc.state.position.x = x - width;
    } else {
      dc.state.position.x = x + width;
    }
  }
  return TRUE;
}

Dc* DcOrFail(HDC handle) {
  Dc* dc = FindDc(handle);
  if (dc == nullptr) SetLastError(ERROR_INVALID_HANDLE);
  return dc;
}

}  // namespace

// Draws one line with (x, y) as the top left corner of its first cell, whatever the DC's text
// alignment, and returns its width in logical units. A null clipRect leaves only the DC's own
// region as the limit.
int DrawTextLine(Dc& dc, int x, int y, const std::wstring& text, int underline, const RECT* clipRect) {
  Region clip = DrawableRegion(dc);
  if (clipRect != nullptr) clip.Intersect(RectToSurface(dc, *clipRect));
  std::vector<int> advances = Advances(dc, text.c_str(), static_cast<int>(text.size()), nullptr);
  int width = 0;
  for (int a : advances) width += a;
  POINT origin = ToSurface(dc, x, y);
  if (dc.state.bkMode == OPAQUE) {
    FontMetrics m = MetricsOf(SelectedFont(dc));
    RECT cells{origin.x, origin.y, origin.x + static_cast<LONG>(std::lround(width * ScaleX(dc.state))),
               origin.y + static_cast<LONG>(std::lround(m.height * ScaleY(dc.state)))};
    FillBackground(dc, cells, clip);
  }
  DrawRun(dc, origin, text, advances, underline, clip);
  return width;
}

}  // namespace vx::win32::detail

BOOL TextOutW(HDC handle, int x, int y, LPCWSTR text, int count) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr || (text == nullptr && count > 0)) return FALSE;
  std::wstring s = text != nullptr ? std::wstring(text, static_cast<size_t>(std::max(count, 0))) : std::wstring();
  // Recorded before drawing, so a call that ends up painting nothing is still in the record.
  Record(*dc, "TextOutW", {x, y}, s);
  return Output(*dc, x, y, 0, nullptr, text, count, nullptr);
}

BOOL ExtTextOutW(HDC handle, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count, const INT* dx) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr || (text == nullptr && count > 0)) return FALSE;
  std::wstring s = text != nullptr ? std::wstring(text, count) : std::wstring();
  std::vector<long long> args{x, y, options};
  // The record holds three numbers without a rectangle and seven with one.
  if (rect != nullptr) args.insert(args.end(), {rect->left, rect->top, rect->right, rect->bottom});
  Record(*dc, "ExtTextOutW", args, s);
  return Output(*dc, x, y, options, rect, text, static_cast<int>(count), dx);
}

BOOL GetTextExtentPoint32W(HDC handle, LPCWSTR text, int count, LPSIZE size) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr || size == nullptr || count < 0 || (text == nullptr && count > 0)) return FALSE;
  const LOGFONTW& lf = SelectedFont(*dc);
  // The DC's extra spacing is included, so the measured width equals what TextOutW advances by.
  size->cx = TextWidth(lf, text, count, dc->state.charExtra);
  size->cy = MetricsOf(lf).height;
  return TRUE;
}

BOOL GetTextExtentExPointW(HDC handle, LPCWSTR text, int count, int maxExtent, LPINT fit, LPINT dx, LPSIZE size) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr || count < 0 || (text == nullptr && count > 0)) return FALSE;
  const LOGFONTW& lf = SelectedFont(*dc);
  FontMetrics m = MetricsOf(lf);
  int width = 0, fitting = 0;
  for (int i = 0; i < count; ++i) {
    width += CharAdvance(text[i], m.height, m.width) + dc->state.charExtra;
    if (dx != nullptr) dx[i] = width;
    // dx is filled for the whole string, not just for the part that fits. With cells of 7 and
    // maxExtent 20, "abc" gives 7, 14 and 21, and fit is 2.
    if (width <= maxExtent) fitting = i + 1;
  }
  if (fit != nullptr) *fit = fitting;
  if (size != nullptr) *size = SIZE{width, m.height};
  return TRUE;
}

BOOL GetTextMetricsW(HDC handle, LPTEXTMETRICW metrics) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr || metrics == nullptr) return FALSE;
  const LOGFONTW& lf = SelectedFont(*dc);
  FontMetrics m = MetricsOf(lf);
  // Must follow the same rule as CharAdvance, or the reported average width would differ from the
  // width really used.
  int base = m.width > 0 ? m.width : (m.height + 1) / 2;
  *metrics = TEXTMETRICW{};
  metrics->tmHeight = m.height;
  metrics->tmAscent = m.ascent;
  metrics->tmDescent = m.descent;
  metrics->tmAveCharWidth = base;
  metrics->tmMaxCharWidth = 2 * base;
  metrics->tmWeight = lf.lfWeight == 0 ? FW_NORMAL : lf.lfWeight;
  metrics->tmDigitizedAspectX = 96;
  metrics->tmDigitizedAspectY = 96;
  metrics->tmFirstChar = 0x20;
  metrics->tmLastChar = 0xFFFC;
  metrics->tmDefaultChar = L'?';
  metrics->tmBreakChar = L' ';
  metrics->tmItalic = lf.lfItalic;
  metrics->tmUnderlined = lf.lfUnderline;
  metrics->tmStruckOut = lf.lfStrikeOut;
  // TrueType, vector, variable pitch (the bit is named the other way round).
  metrics->tmPitchAndFamily = static_cast<BYTE>(0x07 | (lf.lfPitchAndFamily & 0xF0));
  metrics->tmCharSet = lf.lfCharSet;
  return TRUE;
}

// Reports the name asked for in the LOGFONTW, not the face the glyphs are drawn with. Counts
// include the terminator, also when a null buffer is passed to ask for the size.
int GetTextFaceW(HDC handle, int count, LPWSTR faceName) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr) return 0;
  const wchar_t* face = SelectedFont(*dc).lfFaceName;
  int length = static_cast<int>(std::wcslen(face));
  if (faceName == nullptr) return length + 1;
  if (count <= 0) return 0;
  // One place is kept for the terminator: "Arial" with count 4 is stored as "Ari" and returns 4.
  int n = std::min(length, count - 1);
  std::wmemcpy(faceName, face, static_cast<size_t>(n));
  faceName[n] = L'\0';
  return n + 1;
}

BOOL GetCharWidth32W(HDC handle, UINT first, UINT last, LPINT widths) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr || widths == nullptr || last < first) return FALSE;
  FontMetrics m = MetricsOf(SelectedFont(*dc));
  // Both ends are included, so the caller's array needs last - first + 1 entries. The DC's extra
  // spacing is not added.
  for (UINT c = first; c <= last; ++c)
    widths[c - first] = vx::win32::CharAdvance(static_cast<wchar_t>(c), m.height, m.width);
  return TRUE;
}

// Answers only GGO_METRICS, with a box estimated from the cell; no glyph is rendered or measured.
DWORD GetGlyphOutlineW(HDC handle, UINT character, UINT format, GLYPHMETRICS* metrics, DWORD, LPVOID, const MAT2*) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr || format != GGO_METRICS || metrics == nullptr) return GDI_ERROR;
  FontMetrics m = MetricsOf(SelectedFont(*dc));
  auto c = static_cast<wchar_t>(character);
  int advance = vx::win32::CharAdvance(c, m.height, m.width);
  bool latin = (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9');
  // Capitals of the plotting face stand 0.72 em high (nine tenths of its ascent).
  int top = latin ? m.ascent * 9 / 10 : m.ascent;
  // One unit is left free on each side, and both sizes are kept at 1 or more so that the result
  // cannot be 0. For an "A" at height 16 the advance is 8, the box 6 by 11, and the result 4 * 11
  // = 44.
  metrics->gmBlackBoxX = static_cast<UINT>(std::max(1, advance - 2));
  metrics->gmBlackBoxY = static_cast<UINT>(std::max(1, top));
  metrics->gmptGlyphOrigin = POINT{1, top};
  metrics->gmCellIncX = static_cast<SHORT>(advance);
  metrics->gmCellIncY = 0;
  // The size a 1-bit glyph image would take: never 0 on success.
  return ((metrics->gmBlackBoxX + 31) / 32 * 4) * metrics->gmBlackBoxY;
}
