#pragma once
// What the sheet drawer draws on: polylines, filled areas and text in page
// lengths (SheetLayout.h), clipped to a page rectangle.
#include <string>
#include <vector>

#include "SheetLayout.h"
#include "sdk/OdString.h"

namespace vx::vplt {

struct Rgb {
  double r = 0, g = 0, b = 0;  // 0..1
};

// How a text line is drawn beyond its place and size.
struct TextStyle {
  std::string face;        // a fontconfig family name
  double widthFactor = 1;  // horizontal stretch
  double oblique = 0;      // radians, slant to the right
};

// A face asked for by name (a family of this machine's fonts).
struct TextFace {
  OdString family;
  bool bold = false;
  bool italic = false;
};

// A capital letter of the plot face is about this part of the em.
constexpr double kCapHeightPerEm = 0.72;

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void setClip(const PageRect& rect) = 0;  // replaces the clip
  virtual void setPen(const Rgb& colour, double width) = 0;  // width in page lengths
  virtual void polyline(const std::vector<PagePoint>& points, bool closed) = 0;
  // Text with its baseline starting at position; height is the height of a
  // capital letter; angle in radians, counter-clockwise.
  virtual void text(const PagePoint& position, double height, double angle, const OdString& text) = 0;
  // Text in a face of the drawing's text style; devices without faces draw
  // it as plain text.
  virtual void styledText(const PagePoint& position, double height, double angle, const OdString& string,
                          const TextStyle&) {
    text(position, height, angle, string);
  }
  // Fills the rings with the pen's colour by the even-odd rule.
  virtual void fill(const std::vector<std::vector<PagePoint>>& rings) = 0;

  // Text in a named face with its baseline starting at position; em is the
  // face's em size. Canvases without faces draw it as text() does.
  virtual void faceText(const PagePoint& position, const TextFace& face, double em, double angle,
                        const OdString& text) {
    this->text(position, em * kCapHeightPerEm, angle, text);
  }
  // How far the text advances in that face at em.
  virtual double faceTextWidth(const TextFace&, double em, const OdString& text) {
    return em * 0.5 * text.getLength();
  }
};

// The face plotted text uses: it has Chinese glyphs.
constexpr const char* kPlotFontFace = "WenQuanYi Micro Hei";

}  // namespace vx::vplt
