#pragma once
// The plotter texts of a page setup in another drawing, as the page-setup
// import list shows them. The drawing that wrote the page setup keeps them in
// the setup's "ACAD_PSEXT" extended data: device name, type, location and
// description, then a 16-bit 0.
#include "mfc/cstring.h"

class OdDbPlotSettings;

// The outputs start as "no plotter" texts. True when the extended data has
// the expected form; the four texts replace those presets unless the second
// one is "None". False, with the presets, for any other form or none.
bool GetLayoutPlotterDisplayText(OdDbPlotSettings* settings, CString& name, CString& type, CString& location,
                                 CString& description);
