#include "host/plot_style_driver_services.h"

#include "host_services.h"

namespace vx::host::detail {

OdRxObjectPtr CreatePlotstyleService() { return OdRxObjectPtr(new VxPlotPlotstyleService, kOdRxObjAttach); }
OdRxObjectPtr CreateDriverService() { return OdRxObjectPtr(new MivoPlotDriverService, kOdRxObjAttach); }

}  // namespace vx::host::detail
