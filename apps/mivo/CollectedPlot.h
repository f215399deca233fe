#pragma once
// What the host does with a plot the module hands over to it (the Plot
// dialog's OK, the command-line plot, Plot chosen in a preview): one record
// plotted with the plot engine, and the command line told what was written.
#include <string>

#include "sdk/OdString.h"

class MivoPlotHost;
struct PlotLayoutEx;

// Plots the record through the host's plot object: to the record's plot file
// when it plots to a file, else to its configuration's own output, a file
// "<drawing>-<layout>.<ext>" in the current folder for a file-port device.
// One file whatever the copies. True when the plot was written.
bool PlotCollectedRecord(MivoPlotHost& host, const PlotLayoutEx& record);

// The file a device's own output goes to: "<folder>/<drawing>-<layout>.<ext>"
// with the drawing's name without its folder and extension ("Drawing" for a
// drawing without a name).
OdString DeviceOutputFileName(const std::wstring& folder, const OdString& drawingPath, const OdString& layoutName,
                              const OdString& extension);
