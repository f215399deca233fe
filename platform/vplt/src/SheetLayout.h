#pragma once
// Where a plot window lands on the sheet. Page lengths are millimetres from
// the paper's lower-left corner, y up (pixels for pixel papers).
#include "frame/PlotLayout.h"
#include "sdk/OdString.h"

namespace vx::vplt {

struct PagePoint {
  double x = 0, y = 0;
};

struct PageRect {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool isEmpty() const { return !(x1 > x0 && y1 > y0); }
  double width() const { return x1 - x0; }
  double height() const { return y1 - y0; }
  PageRect intersect(const PageRect& o) const;
  bool contains(const PagePoint& p, double tolerance = 1e-6) const;
};

struct SheetLayout {
  double paperWidth = 0, paperHeight = 0;  // page lengths
  bool pixelPaper = false;
  double mmToPage = 1;     // page lengths per millimetre (lineweights)
  PageRect printable;      // the paper less its margins
  PageRect plotRect;       // the window, scaled, turned and placed
  PageRect clip;           // what is drawn: plotRect within printable
  double scale = 1;        // page lengths per drawing unit
  int rotation = 0;        // quarter turns, counter-clockwise
  double windowCenterX = 0, windowCenterY = 0;

  PagePoint toPage(double x, double y) const;
};

// The placement of window (lowerLeft, upperRight in drawing units) for the
// record: paper and margins, scale (standard, custom or fit to the
// printable area), rotation, origin (from the printable area's corner as the
// paper preview shows it) or centring. False with a reason for a record that
// cannot be placed (no paper, margins that leave nothing, a zero scale).
bool computeSheetLayout(const PlotLayout& record, const OdGePoint2d& lowerLeft, const OdGePoint2d& upperRight,
                        double dpi, SheetLayout& out, OdString& error);

}  // namespace vx::vplt
