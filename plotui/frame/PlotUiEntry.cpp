/*
 * Connects the module to the host and takes it out again. One table of names and factories drives
 * both directions, so a service added there is registered by InitPlotUI and removed by ExitPlotUI.
 * The remote plot server goes through a separate registry, and a global pointer records whether
 * this module put one there.
 */
#include "frame/PlotUiEntry.h"

#include "frame/ErrorHandlerService.h"
#include "frame/HostServices.h"
#include "frame/ModuleData.h"
#include "frame/PlotUIService.h"
#include "preview/PlotProgressService.h"
#include "preview/PreviewService.h"
#include "host/plot_server.h"
#include "plot/PlotTipService.h"
#include "host/system.h"
#include "stamp/PlotStampService.h"

namespace {

template <class Service>
OdRxObjectPtr NewService() {
  // Attaching takes over the reference the new object starts with; adding another would keep the
  // object from being destroyed.
  return OdRxObjectPtr(new Service, kOdRxObjAttach);
}

// Pairs a registry name with a factory, so that creation can wait until InitPlotUI has found a
// host.
struct ModuleService {
  const wchar_t* name;
  OdRxObjectPtr (*create)();
};

// Registration order; removal follows the same order.
const ModuleService kServices[] = {
    {VxPlotUIService::kName, NewService<VxPlotUIServiceImp>},
    {VxPlotErrorHandlerService::kName, NewService<VxPlotErrorHandlerServiceImpl>},
    {VxPlotStampService::kName, CreatePlotStampService},
    {MivoPlotPreviewService::kName, NewService<VxPlotPreviewServiceImp>},
    {VxPlotTipService::kName, NewService<VxPlotTipServiceImp>},
    {VxPlotProgressDialogService::kName, NewService<VxPlotProgressDialogServiceImpl>},
};

// The remote plot server joins with publishing: its factory goes here.
using RemotePlotServerFactory = CQnPlotSvr* (*)();
// While this is null, RegisterRemotePlotServer returns before it touches the registry.
constexpr RemotePlotServerFactory kCreateRemotePlotServer = nullptr;

// The server this module created and registered; the only one it may take
// back and delete.
CQnPlotSvr* g_remotePlotServer = nullptr;

void RegisterRemotePlotServer() {
  if (!kCreateRemotePlotServer || g_remotePlotServer) return;
  CQnPlotSvr* server = kCreateRemotePlotServer();
  if (!server) return;
  // The global is set only after the registry accepts the server. A refused one is deleted here
  // and never reaches the removal code.
  if (!CQnSystem::instance()->serviceRegistry()->addObject(CQnPlotSvr::kRegistryName, server)) {
    delete server;
    return;
  }
  g_remotePlotServer = server;
}

// Another module's object under the name stays where it is.
void RemoveRemotePlotServer() {
  if (!g_remotePlotServer) return;
  CQnServiceRegistry* registry = CQnSystem::instance()->serviceRegistry();
  // Compared by address, since the name alone does not show whose object is registered. Our own
  // server is deleted below either way.
  if (registry->getObject(CQnPlotSvr::kRegistryName) == g_remotePlotServer)
    registry->removeObject(CQnPlotSvr::kRegistryName);
  delete g_remotePlotServer;
  g_remotePlotServer = nullptr;
}

}  // namespace

extern "C" int InitPlotUI() {
  MivoPlotHost* host = FindPlotHost();
  if (!host) return 0;
  for (const ModuleService& service : kServices) {
    // This reference ends with each pass, so the loop itself keeps no service alive.
    OdRxObjectPtr object = service.create();
    host->addService(service.name, object.get());
  }
  RegisterRemotePlotServer();
  return 1;
}

extern "C" int ExitPlotUI() {
  // This and the next call come before the host lookup, so they also run when there is no host and
  // the function returns 0.
  LastPublishPassword::Wipe();
  ReleaseHostServices();
  MivoPlotHost* host = FindPlotHost();
  if (!host) return 0;
  for (const ModuleService& service : kServices) host->removeService(service.name);
  RemoveRemotePlotServer();
  return 1;
}
