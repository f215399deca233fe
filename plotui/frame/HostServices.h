#pragma once
// The host's plot object and the six plot services the host registers with
// it. The UI service caches the services when the host reports them
// (OnServiceRegistered); every caller then uses them through these accessors
// and treats a null answer as the failure of the operation at hand.
#include "host/plot_host.h"
#include "host/plot_mivo_service.h"
#include "host/plot_paper_service.h"
#include "host/plot_scale_service.h"
#include "host/plot_style_driver_services.h"
#include "host/plot_system_service.h"

// "MivoPlotHost" from the SDK's system registry, or null. The registry holds
// the reference; none is taken for the caller.
MivoPlotHost* FindPlotHost();

// A service registered with "MivoPlotHost" under its type's kName (the
// module's own services too), or null when the host or the service is
// missing.
template <class Service>
Service* FindRegisteredService() {
  MivoPlotHost* host = FindPlotHost();
  return host ? dynamic_cast<Service*>(host->getService(Service::kName)) : nullptr;
}

// "ALL" fetches all six services from the host object again, each one that
// the host lacks becoming null; one service's name fetches that one; any other
// name changes nothing.
void CacheHostServices(const wchar_t* name);
// Drops every cached service (the module is shutting down).
void ReleaseHostServices();

VxPlotSystemService* GetPlotSystemService();
VxPlotMivoService* GetPlotMivoService();
VxPlotPaperService* GetPlotPaperService();
MivoPlotScaleService* GetPlotScaleService();
VxPlotPlotstyleService* GetPlotPlotstyleService();
MivoPlotDriverService* GetPlotDriverService();
