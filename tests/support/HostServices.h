#pragma once
// The plot host object and its services as a test finds them: through the
// SDK's system registry, as the module does. Null when they are missing.
#include "host/plot_host.h"
#include "sdk/RxDictionary.h"

namespace vx::test {

inline MivoPlotHost* PlotHost() {
  return dynamic_cast<MivoPlotHost*>(odrxSysRegistry()->getAt(MivoPlotHost::kName).get());
}

// A service by the name its interface declares (Service::kName).
template <class Service>
Service* HostService() {
  MivoPlotHost* host = PlotHost();
  return host ? dynamic_cast<Service*>(host->getService(Service::kName)) : nullptr;
}

}  // namespace vx::test
