/*
 * Gives new sheet and job records their default text, and resets a job to zero total sheets, where
 * a new record starts at one.
 */
#include "plot/PlotJobRecord.h"

#include "plot/JobReportTexts.h"

PlotSheetRecord::PlotSheetRecord() : sheetName(LoadModuleText(jobreport::kPlotted).GetString()) {}

PlotJobRecord::PlotJobRecord() : title(LoadModuleText(jobreport::kPlotted).GetString()) {}

void PlotJobRecord::clear() {
  *this = PlotJobRecord();
  totalSheets = 0;
}
