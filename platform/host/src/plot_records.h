#pragma once
// Plot-layout records read from and written to plot settings (layouts and
// named page setups), and the plotter configuration texts they carry.
#include "frame/PlotLayout.h"
#include "sdk/OdResult.h"

class OdDbPlotSettings;
class OdDbLayout;

namespace vx::host::detail {

void ReadRecord(const OdDbPlotSettings& settings, PlotLayout& record);
// The layout's own fields of an extended record.
void ReadLayoutFields(const OdDbLayout& layout, PlotLayoutEx& record);
// eOk, or the SDK's error (eNotOpenForWrite for settings opened for read).
OdResult WriteRecord(const PlotLayout& record, OdDbPlotSettings& settings);

// Fills plotPc3FileName, plotDriverName, plotPortName and plotDescription
// from the configuration plotCfgName names; empties them when it names none.
// False when the device is none of the configurations (or a built-in
// driver's "$:" name).
bool FillConfigTexts(PlotLayout& record);
// "None" as the device (the record's device could not be found).
void ClearDevice(PlotLayout& record);
// False for "None" (without regard to case) and an empty device name.
bool HasDevice(const PlotLayout& record);

}  // namespace vx::host::detail
