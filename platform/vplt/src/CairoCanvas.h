#pragma once
// A canvas over a cairo context, for the PDF, PostScript and image surfaces.
#include <cairo.h>

#include <memory>

#include "Canvas.h"

namespace vx::vplt {

class CairoCanvas : public Canvas {
 public:
  // deviceScale: device units per page length; pageHeight: page lengths
  // (cairo's y runs down from the top); lines are drawn at least
  // minLineWidth device units wide (a pixel on images, so thin lines stay).
  CairoCanvas(cairo_t* cr, double deviceScale, double pageHeight, double minLineWidth = 0);

  // White paper.
  void clearPage();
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

 private:
  double dx(double x) const { return x * m_scale; }
  double dy(double y) const { return (m_pageHeight - y) * m_scale; }
  // Selects the face (or the plot face) at em; false for nothing to draw.
  bool selectFace(const TextFace& face, double em, const OdString& text);

  cairo_t* m_cr;
  double m_scale;
  double m_pageHeight;
  double m_minLineWidth;
  std::string m_face;
};

// A surface, its context and the canvas over them, released together.
class CairoPage {
 public:
  CairoPage() = default;
  ~CairoPage() { close(); }
  CairoPage(const CairoPage&) = delete;
  CairoPage& operator=(const CairoPage&) = delete;

  // Takes over surface (closing what was open) and draws on it through a new
  // canvas; see CairoCanvas for the other arguments.
  CairoCanvas* open(cairo_surface_t* surface, double deviceScale, double pageHeight, double minLineWidth = 0);
  // A new canvas on the open surface, for its next page.
  CairoCanvas* newCanvas(double deviceScale, double pageHeight, double minLineWidth = 0);
  void close();
  cairo_surface_t* surface() const { return m_surface; }
  cairo_t* context() const { return m_cr; }

 private:
  cairo_surface_t* m_surface = nullptr;
  cairo_t* m_cr = nullptr;
  std::unique_ptr<CairoCanvas> m_canvas;
};

}  // namespace vx::vplt
