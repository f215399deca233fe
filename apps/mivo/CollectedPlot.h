#pragma once
// What mivo does with a plot handed to it (the Plot dialog's OK, the
// command-line plot, Plot chosen in a preview, EXPORT): the record plotted
// with the plot engine, and the command line told what was written.
#include <string>

#include "sdk/OdResult.h"
#include "sdk/OdString.h"

class MivoPlotHost;
struct PlotLayoutEx;

// Plots the record through `engineHost` (the platform's plot object, which
// runs the plot engine): to `fileName` when `toFile` names one, else to the
// configuration's own output - for a file-port device a file
// "<drawing>-<layout>.<ext>" in the current folder. One file whatever the
// copies. Prints the file written, or that nothing was plotted; `written`
// gets the file.
OdResult PlotRecordWithEngine(MivoPlotHost& engineHost, const PlotLayoutEx& record, int copies, bool toFile,
                              const OdString& fileName, OdString* written = nullptr);

// The record collected from the UI service after a Plot dialog OK, plotted
// through mivo's plot object `host` with its copies, plot-to-file flag and
// file name. True when the plot was written.
bool PlotCollectedRecord(MivoPlotHost& host, const PlotLayoutEx& record);

// The file a device's own output goes to: "<folder>/<drawing>-<layout>.<ext>"
// with the drawing's name without its folder and extension ("Drawing" for a
// drawing without a name).
OdString DeviceOutputFileName(const std::wstring& folder, const OdString& drawingPath, const OdString& layoutName,
                              const OdString& extension);
