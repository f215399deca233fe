#pragma once
// A canvas that writes a PDF page's content stream. As on the cairo canvas,
// the polylines of one pen are gathered into one path and stroked together
// when the pen changes or anything else is drawn; numbers are printed with
// the precision cairo's PDF surface gives them.
#include <set>
#include <string>
#include <vector>

#include "Canvas.h"
#include "PdfFonts.h"

namespace vx::vplt {

class PdfCanvas : public Canvas {
 public:
  // scale: points per page length.
  PdfCanvas(PdfFonts& fonts, double scale);

  // White paper of that size, in points.
  void clearPage(double width, double height);
  void setClip(const PageRect& rect) override;
  void setPen(const Rgb& colour, double width) override;
  void polyline(const std::vector<PagePoint>& points, bool closed) override;
  void text(const PagePoint& position, double height, double angle, const OdString& text) override;
  void styledText(const PagePoint& position, double height, double angle, const OdString& text,
                  const TextStyle& style) override;
  void fill(const std::vector<std::vector<PagePoint>>& rings) override;
  void faceText(const PagePoint& position, const TextFace& face, double em, double angle,
                const OdString& text) override;
  double faceTextWidth(const TextFace& face, double em, const OdString& text) override;

  // The page's content, every stroke drawn; the canvas is done with.
  const std::string& finish();
  // The object numbers of the fonts the page shows text in.
  const std::set<int>& pageFonts() const { return m_pageFonts; }

 private:
  // Strokes the gathered polylines.
  void flush();
  void point(double x, double y);
  // The points as one open subpath.
  void path(const std::vector<PagePoint>& points);
  void number(double v, int decimals = 3);
  // Brings the page's colour (fill or stroke) and line width to the pen's.
  void strokeState();
  void fillState();
  // Text with its baseline at (x, y) in points and the text matrix's other
  // entries a, b, c, d: glyph space to points.
  void showText(const PdfFaceKey& face, const PagePoint& position, const double (&m)[4], const OdString& text);

  PdfFonts& m_fonts;
  double m_scale;
  std::string m_out;
  std::set<int> m_pageFonts;
  Rgb m_pen{0, 0, 0};
  double m_lineWidth = 2;  // cairo's, before any pen
  // What the page's graphics state holds; a negative red for not known.
  Rgb m_stroke{-1, 0, 0}, m_fill{-1, 0, 0};
  double m_width = -1;
  bool m_gathered = false;
  bool m_clipped = false;  // a state saved for the clip is open
  bool m_finished = false;
  std::vector<PdfFonts::Run> m_runs;
};

}  // namespace vx::vplt
