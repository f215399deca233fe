#pragma once
// The previous plot settings: the last plotted settings, one set for model
// space ("Previous plot settings\Model") and one for paper-space layouts
// ("Previous plot settings\layout") below the current profile's key. Texts
// are stored as REG_SZ, booleans as "True"/"False", reals as "%0.15f" texts
// and integers as DWORDs; fields of the record not listed are not kept.
#include "frame/EdRegistry.h"
#include "frame/PlotLayout.h"

// Opens (creates) the model or layout key into `key`.
bool OpenPreviousPlotSettingsKey(CVxEdRegistry& key, bool model);

// Reads the set that the record's plotmodelType names. False, the record
// untouched, when the key does not open or the stored paper width or height
// is missing or not positive. A plot window that no longer matches its picked
// corners in the current view is replaced by the corners' window.
bool LoadPreviousPlotSettings(PlotLayout& record);
// Writes every remembered value of the record to the set its plotmodelType
// names; false when the key does not open or a value cannot be written.
bool SavePreviousPlotSettings(PlotLayoutEx record);
