#pragma once
// Factories of the host's plot objects, each returned with its one reference.
#include "sdk/RxObject.h"

namespace vx::host::detail {

OdRxObjectPtr CreatePlotHost();
OdRxObjectPtr CreateSystemService();
OdRxObjectPtr CreateMivoService();
OdRxObjectPtr CreatePaperService();
OdRxObjectPtr CreateScaleService();
OdRxObjectPtr CreatePlotstyleService();
OdRxObjectPtr CreateDriverService();

}  // namespace vx::host::detail
