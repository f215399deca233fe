#pragma once
// The plotter configurations the plot engine offers, as the dialogs and the
// command-line plot list them.
#include <cstdint>

#include "sdk/OdArray.h"
#include "sdk/OdString.h"

struct PlotConfigEntry {
  OdString deviceName;  // configuration (device) name
  OdString fullPath;    // its file
  int32_t deviceType = 0;  // the plot engine's device type
};

// Appends one new entry per configuration of the engine's list, in the list's
// order, to what `out` already holds; with `refresh` the engine reads its
// configuration folders again first. The caller deletes the entries.
void GetPlotConfigList(OdArray<PlotConfigEntry*>& out, bool refresh);
// Deletes every entry and empties the array.
void FreePlotConfigList(OdArray<PlotConfigEntry*>& list);
