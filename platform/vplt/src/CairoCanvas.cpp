// Drawing a sheet through cairo.
#include "CairoCanvas.h"

#include <algorithm>
#include <cmath>

#include "base/Utf.h"
#include "win32/font_families.h"

namespace vx::vplt {


CairoCanvas::CairoCanvas(cairo_t* cr, double deviceScale, double pageHeight, double minLineWidth)
    : m_cr(cr), m_scale(deviceScale), m_pageHeight(pageHeight), m_minLineWidth(minLineWidth) {
  cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
  cairo_select_font_face(m_cr, kPlotFontFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  m_face = kPlotFontFace;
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
  styledText(position, height, angle, text, TextStyle{kPlotFontFace});
}

void CairoCanvas::styledText(const PagePoint& position, double height, double angle, const OdString& text,
                             const TextStyle& style) {
  if (text.isEmpty() || !(height > 0) || !std::isfinite(height) || !std::isfinite(angle)) return;
  std::string utf8 = vx::WideToUtf8(text.c_str());
  const std::string& face = style.face.empty() ? std::string(kPlotFontFace) : style.face;
  if (face != m_face) {
    cairo_select_font_face(m_cr, face.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    m_face = face;
  }
  double size = height * m_scale / kCapHeightPerEm;
  double wf = style.widthFactor > 0 && std::isfinite(style.widthFactor) ? style.widthFactor : 1;
  double slant = std::isfinite(style.oblique) ? std::tan(std::clamp(style.oblique, -1.4, 1.4)) : 0;
  cairo_save(m_cr);
  cairo_move_to(m_cr, dx(position.x), dy(position.y));
  cairo_rotate(m_cr, -angle);
  // Stretched by the width factor, slanted by the oblique angle (y runs down).
  cairo_matrix_t font;
  cairo_matrix_init(&font, size * wf, 0, -slant * size, size, 0, 0);
  cairo_set_font_matrix(m_cr, &font);
  cairo_show_text(m_cr, utf8.c_str());
  cairo_new_path(m_cr);
  cairo_restore(m_cr);
}

void CairoCanvas::fill(const std::vector<std::vector<PagePoint>>& rings) {
  for (const auto& ring : rings) {
    if (ring.size() < 3) continue;
    cairo_move_to(m_cr, dx(ring[0].x), dy(ring[0].y));
    for (size_t i = 1; i < ring.size(); ++i) cairo_line_to(m_cr, dx(ring[i].x), dy(ring[i].y));
    cairo_close_path(m_cr);
  }
  cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(m_cr);
}

bool CairoCanvas::selectFace(const TextFace& face, double em, const OdString& text) {
  if (text.isEmpty() || !(em > 0)) return false;
  // A face this machine lacks, or one without Chinese glyphs for a text
  // that needs them, gives way to the plot face.
  bool wide = false;
  for (int i = 0; i < text.getLength(); ++i) wide = wide || vx::win32::IsWideChar(text.getAt(i));
  const vx::win32::FontFamily* family = vx::win32::FindFontFamily(face.family.c_str());
  const std::string name = family && (family->chinese || !wide) ? vx::WideToUtf8(family->name) : kPlotFontFace;
  cairo_select_font_face(m_cr, name.c_str(), face.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         face.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(m_cr, em * m_scale);
  m_face.clear();  // styled text selects its own again
  return true;
}

void CairoCanvas::faceText(const PagePoint& position, const TextFace& face, double em, double angle,
                           const OdString& text) {
  cairo_save(m_cr);
  if (selectFace(face, em, text)) {
    cairo_move_to(m_cr, dx(position.x), dy(position.y));
    cairo_rotate(m_cr, -angle);
    cairo_show_text(m_cr, vx::WideToUtf8(text.c_str()).c_str());
    cairo_new_path(m_cr);
  }
  cairo_restore(m_cr);
}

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
