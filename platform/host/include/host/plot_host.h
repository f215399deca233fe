#pragma once
// "MivoPlotHost": the host's plot object, found by name in the SDK's system
// registry (odrxSysRegistry()->getAt(L"MivoPlotHost")). It keeps the plot
// services by name (its own and the module's), prepares plot information from
// plot-layout records, runs plot jobs through the plot engine and plots a
// record of the current drawing to a device or file.
//
// Plot results are OdResult codes (eOk on success); a failure is also printed
// on the command line.
#include "sdk/OdResult.h"
#include "sdk/OdString.h"
#include "sdk/RxObject.h"

class OdRxDictionary;
class VxPlPlotInfo;
class VxPlPlotEngine;
struct PlotLayoutEx;

class MivoPlotHost : public OdRxObject {
 public:
  static constexpr const wchar_t* kName = L"MivoPlotHost";

  // Registers `service` under `name`, taking a reference; a service registered
  // under that name before is released. False for a null name or service.
  virtual bool addService(const OdString& name, OdRxObject* service) = 0;
  // Drops the name and its reference; false when nothing was registered.
  virtual bool removeService(const OdString& name) = 0;
  // The service, or null; no reference is taken for the caller.
  virtual OdRxObject* getService(const OdString& name) const = 0;
  // All services by name (the host owns the dictionary).
  virtual OdRxDictionary* serviceDictionary() const = 0;

  // Fills plot information for the record: its layout (the record's layoutId,
  // or the current drawing's layout of that name) and the record as the
  // settings to plot.
  virtual OdResult preparePlotInfo(VxPlPlotInfo& info, PlotLayoutEx& record) = 0;
  // A plot job brackets one or more runPlotJob calls; endPlotJob closes it.
  virtual OdResult beginPlotJob() = 0;
  // Plots the prepared information with `engine` (the engine set with
  // setPlotEngine when null).
  virtual OdResult runPlotJob(VxPlPlotEngine* engine) = 0;
  virtual OdResult endPlotJob() = 0;
  // The engine used by later jobs; not owned.
  virtual void setPlotEngine(VxPlPlotEngine* engine) = 0;
  // Plots the record's layout of the current drawing `copies` times, to
  // `fileName` when `toFile`. The device is the record's plotCfgName: a
  // configuration name, or "$:" followed by a driver name ("$:PDF 1.0",
  // "$:Mivo Raster PNG.1.0", ...) for the plot engine's built-in drivers.
  virtual OdResult plotPlotLayout(const PlotLayoutEx& record, int copies, bool toFile, const OdString& fileName) = 0;
  // Reads a plotter configuration again after it was edited; refreshes the
  // configuration list.
  virtual OdResult reloadPlotterConfig(const OdString& path) = 0;
};
