#pragma once
// The plot stamp on a sheet: built by the stamp service, placed at its corner
// of the printable area or the paper (the corner of the drawing as the sheet
// turns it), turned by its orientation, and logged.
#include "Canvas.h"
#include "SheetLayout.h"
#include "frame/PlotLayout.h"

struct PlotStampInfo;

namespace vx::vplt {

struct PlotStampPlacement {
  PagePoint baseline[2];  // start of each line drawn, top line first
  OdString lines[2];
  int lineCount = 0;
  double em = 0;     // page lengths
  double angle = 0;  // radians, counter-clockwise
  PageRect box;      // what the lines cover on the page
};

// Where the stamp's lines go on the sheet; devicePerPage: the stamp's device
// units per page length.
PlotStampPlacement placeStamp(const PlotStampInfo& info, const SheetLayout& sheet, double devicePerPage,
                              Canvas& canvas, const TextFace& face);

// Stamps the sheet when record.plotStampOn and a stamp service is found.
// `dpi` is the device's resolution. With `log` the stamp text then goes to
// the plot log. False when nothing was stamped.
bool stampSheet(const PlotLayoutEx& record, const SheetLayout& sheet, double dpi, Canvas& canvas, bool log);

}  // namespace vx::vplt
