#pragma once
// The file-dialog pattern of a plot file with the driver's default extension.
#include "mfc/cstring.h"
#include "sdk/OdString.h"

// "*.plt" without an extension, "*.jpg;*.jpeg" for jpg (any case), else
// "*." and the extension.
CString PlotFilePattern(const OdString& extension);
