// Drawing a sheet through cairo.
#include "CairoCanvas.h"

#include <algorithm>

#include "base/Utf.h"

namespace vx::vplt {


// A capital letter of the plot face is about this part of the em.
constexpr double kCapHeightPerEm = 0.72;

CairoCanvas::CairoCanvas(cairo_t* cr, double deviceScale, double pageHeight, double minLineWidth)
    : m_cr(cr), m_scale(deviceScale), m_pageHeight(pageHeight), m_minLineWidth(minLineWidth) {
  cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
  cairo_select_font_face(m_cr, kPlotFontFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
}

void CairoCanvas::clearPage() {
  // Painting covers every pixel, also the last row and column that the
  // page's size in millimetres covers only in part.
  cairo_save(m_cr);
  cairo_reset_clip(m_cr);
  cairo_set_source_rgb(m_cr, 1, 1, 1);
  cairo_paint(m_cr);
  cairo_restore(m_cr);
}

void CairoCanvas::setClip(const PageRect& rect) {
  cairo_reset_clip(m_cr);
  cairo_rectangle(m_cr, dx(rect.x0), dy(rect.y1), rect.width() * m_scale, rect.height() * m_scale);
  cairo_clip(m_cr);
}

void CairoCanvas::setPen(const Rgb& colour, double width) {
  cairo_set_source_rgb(m_cr, colour.r, colour.g, colour.b);
  cairo_set_line_width(m_cr, std::max(width * m_scale, m_minLineWidth));
}

void CairoCanvas::polyline(const std::vector<PagePoint>& points, bool closed) {
  if (points.empty()) return;
  cairo_move_to(m_cr, dx(points[0].x), dy(points[0].y));
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(m_cr, dx(points[i].x), dy(points[i].y));
  if (closed) cairo_close_path(m_cr);
  cairo_stroke(m_cr);
}

void CairoCanvas::text(const PagePoint& position, double height, double angle, const OdString& text) {
  if (text.isEmpty() || !(height > 0)) return;
  std::string utf8 = vx::WideToUtf8(text.c_str());
  cairo_save(m_cr);
  cairo_move_to(m_cr, dx(position.x), dy(position.y));
  cairo_rotate(m_cr, -angle);
  cairo_set_font_size(m_cr, height * m_scale / kCapHeightPerEm);
  cairo_show_text(m_cr, utf8.c_str());
  cairo_new_path(m_cr);
  cairo_restore(m_cr);
}

CairoCanvas* CairoPage::open(cairo_surface_t* surface, double deviceScale, double pageHeight, double minLineWidth) {
  close();
  m_surface = surface;
  m_cr = cairo_create(surface);
  return newCanvas(deviceScale, pageHeight, minLineWidth);
}

CairoCanvas* CairoPage::newCanvas(double deviceScale, double pageHeight, double minLineWidth) {
  m_canvas = std::make_unique<CairoCanvas>(m_cr, deviceScale, pageHeight, minLineWidth);
  return m_canvas.get();
}

void CairoPage::close() {
  m_canvas.reset();
  if (m_cr) cairo_destroy(m_cr);
  if (m_surface) cairo_surface_destroy(m_surface);
  m_cr = nullptr;
  m_surface = nullptr;
}

}  // namespace vx::vplt
