#pragma once
// The drawable shape of an entity as seen in plan, in world coordinates:
// polylines (curves flattened to a chord tolerance), filled areas and text
// lines. The plot engine draws it; the database measures extents with it.
// Block references are no shape of their own: they are walked
// (sdk/DbBlockWalk.h).
#include <vector>

#include "sdk/DbEntity.h"
#include "sdk/Ge2d.h"

namespace vx::sdk {

struct ShapeLine {
  std::vector<OdGePoint2d> points;
  bool closed = false;
  bool plain = false;  // drawn continuous whatever the entity's linetype (hatch lines)
};

// An area filled by the even-odd rule over its rings; a mask is filled with
// the paper's colour.
struct ShapeFill {
  std::vector<std::vector<OdGePoint2d>> rings;
  bool mask = false;
};

struct ShapeText {
  OdGePoint2d position;  // baseline start
  double height = 0;     // of a capital letter
  double angle = 0;      // radians
  double widthFactor = 1;
  double oblique = 0;    // radians, slant to the right
  OdString text;
  OdString style;        // the text style's name
  int colorIndex = -1;   // a palette colour of its own (MTEXT \C), else -1
};

struct EntityShape {
  std::vector<ShapeLine> lines;
  std::vector<ShapeFill> fills;
  std::vector<ShapeText> texts;
  bool isEmpty() const { return lines.empty() && fills.empty() && texts.empty(); }
};

// How wide text is drawn. The base estimates from the characters; the plot
// engine measures with the faces it draws.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // The advance of text at that capital height and width factor 1.
  virtual double width(const OdString& text, const OdString& style, double height) const;
};

struct ShapeOptions {
  double tolerance = 1e-3;  // the largest gap between a curve and its chords, drawing units
  const TextMetrics* metrics = nullptr;  // null: the estimate
  int pointMode = 0;        // PDMODE
  double pointSize = 0;     // PDSIZE: >0 drawing units, <0 per cent of the view, 0 a default
};

EntityShape entityShape(const OdDbEntity& entity, const ShapeOptions& options);

// An arc, circle or ellipse seen in plan: center + u cos t + v sin t, t from
// start through sweep (>= 0), the curve entityShape flattens.
struct ShapeConic {
  OdGePoint2d center;
  OdGeVector2d u, v;
  double start = 0, sweep = 0;
};
// False for other entities and for those that draw no curve.
bool entityConic(const OdDbEntity& entity, ShapeConic& out);

// The corners of the box a text line covers.
void textCorners(const ShapeText& text, const TextMetrics& metrics, OdGePoint2d corners[4]);

// Cuts a polyline into the dashes of a pattern (>0 dash, <0 gap, 0 dot)
// repeating along it; dots are pieces of one point twice. A pattern too
// fine to see (more than maxPieces pieces) leaves the polyline whole.
void appendDashes(std::vector<ShapeLine>& out, const ShapeLine& line, const std::vector<double>& pattern,
                  size_t maxPieces = 100000);

}  // namespace vx::sdk
