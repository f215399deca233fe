#pragma once
// The drawable shape of an entity in its own 2D coordinates: polylines (arcs
// and bulges flattened to the given chord tolerance) and text lines. Used to
// draw entities and to measure the extents of a drawing.
#include <vector>

#include "sdk/DbEntity.h"
#include "sdk/Ge2d.h"

namespace vx::vplt {

struct ShapeLine {
  std::vector<OdGePoint2d> points;
  bool closed = false;
};

struct ShapeText {
  OdGePoint2d position;  // baseline start
  double height = 0;
  double angle = 0;      // radians
  OdString text;
};

struct EntityShape {
  std::vector<ShapeLine> lines;
  std::vector<ShapeText> texts;
  bool isEmpty() const { return lines.empty() && texts.empty(); }
};

// Line, arc, circle, lightweight polyline and text; other kinds give an
// empty shape. tolerance is the largest gap between an arc and its chords,
// in drawing units.
EntityShape entityShape(const OdDbEntity& entity, double tolerance);

// Points along an arc from start to end angle (counter-clockwise, radians).
void appendArc(std::vector<OdGePoint2d>& out, const OdGePoint2d& center, double radius, double start, double end,
               double tolerance);

// The corners of the box a text line covers (an estimate from its height).
void textCorners(const ShapeText& text, OdGePoint2d corners[4]);

}  // namespace vx::vplt
