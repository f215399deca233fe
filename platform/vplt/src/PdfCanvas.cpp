// Drawing a sheet into a PDF content stream.
#include "PdfCanvas.h"

#include <algorithm>
#include <cmath>

#include "TextFaces.h"

namespace vx::vplt {

namespace {

// Callers drop geometry that fails this test, since appendPdfNumber writes a non-number as 0 and
// would pull the shape to the page's origin.
bool finite(const PagePoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool same(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

// Round caps and joins are set before any q, so they survive the Q of each later clip.
PdfCanvas::PdfCanvas(PdfFonts& fonts, double scale) : m_fonts(fonts), m_scale(scale) { m_out = "1 J 1 j\n"; }

void PdfCanvas::number(double v, int decimals) {
  appendPdfNumber(m_out, v, decimals);
  m_out += ' ';
}

void PdfCanvas::point(double x, double y) {
  number(x * m_scale);
  number(y * m_scale);
}

// Needs at least one point, which both callers check first.
void PdfCanvas::path(const std::vector<PagePoint>& points) {
  point(points[0].x, points[0].y);
  m_out += "m\n";
  for (size_t i = 1; i < points.size(); ++i) {
    point(points[i].x, points[i].y);
    m_out += "l\n";
  }
}

void PdfCanvas::flush() {
  if (!m_gathered) return;
  m_gathered = false;
  m_out += "S\n";
}

// Called only before a path begins: PDF allows no colour or width operator between a path's
// construction and its painting.
void PdfCanvas::strokeState() {
  if (!same(m_stroke, m_pen)) {
    number(m_pen.r, 6), number(m_pen.g, 6), number(m_pen.b, 6);
    m_out += "RG\n";
    m_stroke = m_pen;
  }
  if (m_width != m_lineWidth) {
    number(m_lineWidth);
    m_out += "w\n";
    m_width = m_lineWidth;
  }
}

void PdfCanvas::fillState() {
  if (same(m_fill, m_pen)) return;
  number(m_pen.r, 6), number(m_pen.g, 6), number(m_pen.b, 6);
  m_out += "rg\n";
  m_fill = m_pen;
}

// The size is already in points, so the scale is not applied.
void PdfCanvas::clearPage(double width, double height) {
  flush();
  m_out += "1 1 1 rg 0 0 ";
  number(width), number(height);
  m_out += "re f\n";
  m_fill = Rgb{1, 1, 1};
}

// PDF has no way back to a wider clip but restoring the graphics state from
// before it: each clip is set in a state saved for it, and what the restore
// takes back is written again when next needed.
void PdfCanvas::setClip(const PageRect& rect) {
  // Gathered lines must be stroked under the old clip, and q or Q may not stand inside an open
  // path.
  flush();
  if (m_clipped) m_out += "Q ";
  m_out += "q ";
  point(rect.x0, rect.y0);
  number(rect.width() * m_scale), number(rect.height() * m_scale);
  m_out += "re W n\n";
  m_clipped = true;
  // Q brings back older colours and width; these impossible values match no pen, so the next
  // drawing writes its state again.
  m_stroke = m_fill = Rgb{-1, 0, 0};
  m_width = -1;
}

void PdfCanvas::setPen(const Rgb& colour, double width) {
  double lineWidth = std::max(width * m_scale, 0.0);
  if (same(colour, m_pen) && lineWidth == m_lineWidth) return;
  // Without this the next polyline would join the open path, skip strokeState and come out in the
  // old pen.
  flush();
  m_pen = colour;
  m_lineWidth = lineWidth;
}

void PdfCanvas::polyline(const std::vector<PagePoint>& points, bool closed) {
  // A lone point that is not closed covers nothing, as on cairo.
  if (points.empty() || (points.size() == 1 && !closed)) return;
  if (!std::all_of(points.begin(), points.end(), finite)) return;
  if (!m_gathered) strokeState();
  path(points);
  // For a single point this closes an empty subpath, which the round caps paint as a dot.
  if (closed) m_out += "h\n";
  m_gathered = true;
}

void PdfCanvas::fill(const std::vector<std::vector<PagePoint>>& rings) {
  flush();
  bool any = false;
  for (const auto& ring : rings) {
    if (ring.size() < 3 || !std::all_of(ring.begin(), ring.end(), finite)) continue;
    // Set only once a usable ring turns up, and before its first point; skipped rings leave no
    // trace.
    if (!any) fillState();
    any = true;
    path(ring);
    m_out += "h\n";
  }
  // All rings form one path filled by the even-odd rule, so a ring inside another becomes a hole.
  if (any) m_out += "f*\n";
}

void PdfCanvas::showText(const PdfFaceKey& face, const PagePoint& position, const double (&m)[4],
                         const OdString& text) {
  flush();
  if (!finite(position) || !std::all_of(std::begin(m), std::end(m), [](double v) { return std::isfinite(v); }))
    return;
  double advance = 0;
  if (!m_fonts.layout(face, text, m_runs, advance) || m_runs.empty()) return;
  fillState();
  m_out += "BT\n";
  // The matrix is set for the first run only; each Tj moves the text position on, so the next run
  // continues there in its own font. Font size is 1 because the matrix carries the scale.
  for (size_t i = 0; i < m_runs.size(); ++i) {
    m_out += "/F" + std::to_string(m_runs[i].font) + " 1 Tf\n";
    m_pageFonts.insert(m_runs[i].font);
    if (i == 0) {
      for (double v : m) number(v, 6);
      point(position.x, position.y);
      m_out += "Tm\n";
    }
    m_out += '<' + m_runs[i].codes + "> Tj\n";
  }
  m_out += "ET\n";
}

void PdfCanvas::text(const PagePoint& position, double height, double angle, const OdString& text) {
  styledText(position, height, angle, text, TextStyle{kPlotFontFace});
}

void PdfCanvas::styledText(const PagePoint& position, double height, double angle, const OdString& text,
                           const TextStyle& style) {
  // Written as !(height > 0) so that NaN is refused too.
  if (text.isEmpty() || !(height > 0) || !std::isfinite(height) || !std::isfinite(angle)) return;
  PdfFaceKey face{style.face.empty() ? std::string(kPlotFontFace) : style.face};
  // The height is that of capitals; dividing by their share of the em gives the em size in points.
  double size = height * m_scale / kCapHeightPerEm;
  double wf = style.widthFactor > 0 && std::isfinite(style.widthFactor) ? style.widthFactor : 1;
  // The clamp, about 80 degrees, keeps the tangent finite and below 6.
  double slant = std::isfinite(style.oblique) ? std::tan(std::clamp(style.oblique, -1.4, 1.4)) : 0;
  // Stretched by the width factor, slanted by the oblique angle, then turned.
  double c = std::cos(angle), s = std::sin(angle);
  // With size 10, width factor 2 and slant 0.5, angle 0 gives {20, 0, 5, 10}; a quarter turn gives
  // {0, 20, -10, 5}.
  const double m[4] = {c * size * wf, s * size * wf, (c * slant - s) * size, (s * slant + c) * size};
  showText(face, position, m, text);
}

void PdfCanvas::faceText(const PagePoint& position, const TextFace& face, double em, double angle,
                         const OdString& text) {
  if (text.isEmpty() || !(em > 0)) return;
  // Here the em is given directly, so there is no capital height to convert.
  double size = em * m_scale, c = std::cos(angle), s = std::sin(angle);
  const double m[4] = {c * size, s * size, -s * size, c * size};
  showText(PdfFaceKey{namedFaceFamily(face, text), face.bold, face.italic}, position, m, text);
}

double PdfCanvas::faceTextWidth(const TextFace& face, double em, const OdString& text) {
  if (text.isEmpty() || !(em > 0)) return 0;
  // Uses the same face key as faceText, so measure and drawing agree; the result is in page
  // lengths, not points.
  return m_fonts.advance(PdfFaceKey{namedFaceFamily(face, text), face.bold, face.italic}, text) * em;
}

const std::string& PdfCanvas::finish() {
  if (!m_finished) {
    // Must precede the closing Q, or the last strokes would lose their clip.
    flush();
    if (m_clipped) m_out += "Q\n";
    m_finished = true;
  }
  return m_out;
}

}  // namespace vx::vplt
