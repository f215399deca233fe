#pragma once
// "VxPlotPaperService": paper units and names for the plot code.
#include "sdk/OdString.h"
#include "sdk/RxObject.h"

struct Papersize;

class VxPlotPaperService : public OdRxObject {
 public:
  static constexpr const wchar_t* kName = L"VxPlotPaperService";

  // Media units (the plot engine's paper entries) per record length for a
  // record in these units (0 inches, 1 millimetres, 2 pixels); 0 for others.
  virtual double getPaperUnitFactor(int units) = 0;
  // Media units per record length for a paper entry in these units.
  virtual double getMediaUnitFactor(int units) = 0;
  // "210.00 x 297.00 毫米": width and height in millimetres shown in the
  // units (inches divide by 25.4) with the units' name; empty for unknown
  // units or negative sizes. False when the text is empty.
  virtual bool formatPaperSize(OdString& out, double width, double height, int units) = 0;
  // The engine's stock paper with that canonical or local name (without
  // regard to case); false, and `paper` untouched, when there is none.
  virtual bool findPaperByName(const OdString& name, Papersize& paper) = 0;
};
