#pragma once
// One finished plot or publish job and its sheets, as the job report keeps
// them. Records are values: the job store holds its own copies.
#include <cstdint>
#include <vector>

#include "sdk/OdString.h"

struct PlotSheetRecord {
  PlotSheetRecord();

  OdString sheetName;
  OdString drawingFile;
  OdString categoryName;
  OdString pageSetup;
  OdString deviceName;
  OdString plotFilePath;
  OdString paperSize;
  // Shown below the sheet when not empty: why the sheet was not plotted.
  OdString spare;
};

struct PlotJobRecord {
  PlotJobRecord();
  // Back to the state of a job just begun.
  void clear();

  OdString title;
  OdString jobNumber;
  OdString sheetSetName;
  OdString startTime;
  OdString endTime;
  OdString user;
  OdString profile;
  uint32_t totalSheets = 1;
  uint32_t sheetsPlotted = 0;
  uint32_t errors = 0;
  uint32_t warnings = 0;
  std::vector<PlotSheetRecord> sheets;
};
