#pragma once
// The plot file dialog's filter and proposed name, shared by the UI
// service's plot file browse and the Plot dialog's plot-to-file step.
#include "mfc/cstring.h"
#include "sdk/OdString.h"

// "*.<extension>"; "*.plt" for none, "*.jpg;*.jpeg" for "jpg" in any case.
CString PlotFilePattern(const OdString& extension);
// "<drawing name without its extension>-<layout>.<extension>", the layout
// "Model" (in any case) named by its UI text, the extension "plt" for none.
CString InitialPlotFileName(const OdString& layoutName, const OdString& extension);
