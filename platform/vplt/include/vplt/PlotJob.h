#pragma once
// One call that plots one record: what the host does for a plot handed to it.
#include <vector>

#include "frame/PlotLayout.h"
#include "sdk/OdResult.h"
#include "vplt/PlotEngine.h"
#include "sdk/OdString.h"

class OdDbDatabase;

struct VxPlPlotJobResult {
  OdResult status = eOk;
  OdString message;   // why it failed, for the command line
  OdString fileName;  // the file written
  std::vector<OdString> notes;  // what the sheet could not draw as the drawing says
};

// Plots the record's layout: its layoutId when set, else the layout of db
// named by layoutName (model space for "Model" or plotmodelType), else db's
// current layout. The device is the record's plotCfgName: a listed
// configuration, or "$:" + a built-in driver name ("$:PDF 1.0",
// "$:Mivo Raster PNG.1.0", ...). With toFile and a file name the output goes
// there; otherwise, for a file-port device, beside the drawing as
// "<drawing>-<layout>.<ext>".
//
// Who follows the job, when given: the progress window the engine reports
// to (and asks whether the user cancelled), and who is told of the sheet's
// status (VxPlPlotEngine::setSheetStatusHandler).
struct VxPlPlotJobProgress {
  VxPlPlotProgressDialog* window = nullptr;
  VxPlPlotEngine::SheetStatusHandler sheetStatus;
};
VxPlPlotJobResult vxplPlotLayout(const PlotLayoutEx& record, OdDbDatabase* db, int copies, bool toFile,
                                 const OdString& fileName, const VxPlPlotJobProgress* progress = nullptr);
