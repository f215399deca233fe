// Drawing a sheet through cairo.
#include "CairoCanvas.h"

#include <algorithm>
#include <cmath>

#include "base/Utf.h"
#include "TextFaces.h"

namespace vx::vplt {


CairoCanvas::CairoCanvas(cairo_t* cr, double deviceScale, double pageHeight, double minLineWidth)
    : m_cr(cr), m_scale(deviceScale), m_pageHeight(pageHeight), m_minLineWidth(minLineWidth) {
  cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
  cairo_select_font_face(m_cr, kPlotFontFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  m_face = kPlotFontFace;
  // Text advances as the face says at any size: rounded to whole pixels (a
  // raster's default) each glyph grows, and words placed one after the
  // other by their measured widths run into the spaces between them.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(m_cr, options);
  cairo_font_options_destroy(options);
}

// Gathered polylines are stroked here, and only here. Every operation that
// is not a gathered stroke (paint, clip, text, and any fill or image added
// later) reaches the context through drawing(), which calls this first, and
// so does the document through CairoPage at the page's end: the strokes keep
// their place in the drawing order. Within one path, strokes that overlap
// are covered once, so only the anti-aliasing where they cross differs from
// stroking them one by one.
void CairoCanvas::flush() {
  if (!m_gathered) return;
  m_gathered = false;
  cairo_stroke(m_cr);
}

void CairoCanvas::clearPage() {
  cairo_t* cr = drawing();
  // Painting covers every pixel, also the last row and column that the
  // page's size in millimetres covers only in part.
  cairo_save(cr);
  cairo_reset_clip(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_restore(cr);
}

void CairoCanvas::setClip(const PageRect& rect) {
  cairo_t* cr = drawing();
  cairo_reset_clip(cr);
  cairo_rectangle(cr, dx(rect.x0), dy(rect.y1), rect.width() * m_scale, rect.height() * m_scale);
  cairo_clip(cr);
}

void CairoCanvas::setPen(const Rgb& colour, double width) {
  double lineWidth = std::max(width * m_scale, m_minLineWidth);
  if (colour.r == m_pen.r && colour.g == m_pen.g && colour.b == m_pen.b && lineWidth == m_lineWidth) return;
  cairo_t* cr = drawing();
  m_pen = colour;
  m_lineWidth = lineWidth;
  cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
  cairo_set_line_width(cr, lineWidth);
}

void CairoCanvas::polyline(const std::vector<PagePoint>& points, bool closed) {
  if (points.empty()) return;
  cairo_move_to(m_cr, dx(points[0].x), dy(points[0].y));
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(m_cr, dx(points[i].x), dy(points[i].y));
  if (closed) cairo_close_path(m_cr);
  m_gathered = true;
}

void CairoCanvas::text(const PagePoint& position, double height, double angle, const OdString& text) {
  styledText(position, height, angle, text, TextStyle{kPlotFontFace});
}

void CairoCanvas::styledText(const PagePoint& position, double height, double angle, const OdString& text,
                             const TextStyle& style) {
  if (text.isEmpty() || !(height > 0) || !std::isfinite(height) || !std::isfinite(angle)) return;
  std::string utf8 = vx::WideToUtf8(text.c_str());
  cairo_t* cr = drawing();
  const std::string& face = style.face.empty() ? std::string(kPlotFontFace) : style.face;
  if (face != m_face) {
    cairo_select_font_face(cr, face.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    m_face = face;
  }
  double size = height * m_scale / kCapHeightPerEm;
  double wf = style.widthFactor > 0 && std::isfinite(style.widthFactor) ? style.widthFactor : 1;
  double slant = std::isfinite(style.oblique) ? std::tan(std::clamp(style.oblique, -1.4, 1.4)) : 0;
  cairo_save(cr);
  cairo_move_to(cr, dx(position.x), dy(position.y));
  cairo_rotate(cr, -angle);
  // Stretched by the width factor, slanted by the oblique angle (y runs down).
  cairo_matrix_t font;
  cairo_matrix_init(&font, size * wf, 0, -slant * size, size, 0, 0);
  cairo_set_font_matrix(cr, &font);
  cairo_show_text(cr, utf8.c_str());
  cairo_new_path(cr);
  cairo_restore(cr);
}

void CairoCanvas::fill(const std::vector<std::vector<PagePoint>>& rings) {
  cairo_t* cr = drawing();
  for (const auto& ring : rings) {
    if (ring.size() < 3) continue;
    cairo_move_to(cr, dx(ring[0].x), dy(ring[0].y));
    for (size_t i = 1; i < ring.size(); ++i) cairo_line_to(cr, dx(ring[i].x), dy(ring[i].y));
    cairo_close_path(cr);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
}

bool CairoCanvas::selectFace(const TextFace& face, double em, const OdString& text) {
  if (text.isEmpty() || !(em > 0)) return false;
  cairo_select_font_face(m_cr, namedFaceFamily(face, text).c_str(), face.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         face.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(m_cr, em * m_scale);
  m_face.clear();  // styled text selects its own again
  return true;
}

void CairoCanvas::faceText(const PagePoint& position, const TextFace& face, double em, double angle,
                           const OdString& text) {
  cairo_t* cr = drawing();
  cairo_save(cr);
  if (selectFace(face, em, text)) {
    cairo_move_to(cr, dx(position.x), dy(position.y));
    cairo_rotate(cr, -angle);
    cairo_show_text(cr, vx::WideToUtf8(text.c_str()).c_str());
    cairo_new_path(cr);
  }
  cairo_restore(cr);
}

// A measure draws nothing and leaves the gathered path as it is.
double CairoCanvas::faceTextWidth(const TextFace& face, double em, const OdString& text) {
  cairo_save(m_cr);
  double width = 0;
  if (selectFace(face, em, text)) {
    cairo_text_extents_t extents;
    cairo_text_extents(m_cr, vx::WideToUtf8(text.c_str()).c_str(), &extents);
    width = extents.x_advance / m_scale;
  }
  cairo_restore(m_cr);
  return width;
}

CairoCanvas* CairoPage::open(cairo_surface_t* surface, double deviceScale, double pageHeight, double minLineWidth) {
  close();
  m_surface = surface;
  m_cr = cairo_create(surface);
  return newCanvas(deviceScale, pageHeight, minLineWidth);
}

CairoCanvas* CairoPage::newCanvas(double deviceScale, double pageHeight, double minLineWidth) {
  if (m_canvas) m_canvas->flush();
  m_canvas = std::make_unique<CairoCanvas>(m_cr, deviceScale, pageHeight, minLineWidth);
  return m_canvas.get();
}

cairo_surface_t* CairoPage::surface() const {
  if (m_canvas) m_canvas->flush();
  return m_surface;
}

cairo_t* CairoPage::context() const {
  if (m_canvas) m_canvas->flush();
  return m_cr;
}

void CairoPage::close() {
  m_canvas.reset();
  if (m_cr) cairo_destroy(m_cr);
  if (m_surface) cairo_surface_destroy(m_surface);
  m_cr = nullptr;
  m_surface = nullptr;
}

}  // namespace vx::vplt
