#include "host/startup.h"

#include "host/jig.h"
#include "host/layout_manager.h"
#include "host/spaces.h"
#include "host/status_bar.h"
#include "host/help.h"

#include "host/command_line.h"
#include "host/colors.h"
#include "host/documents.h"
#include "host/main_frame.h"
#include "host/folders.h"
#include "host/plot_host.h"
#include "host/plot_mivo_service.h"
#include "host/plot_paper_service.h"
#include "host/plot_preview_service.h"
#include "host/plot_scale_service.h"
#include "host/plot_style_driver_services.h"
#include "host/plot_system_service.h"
#include "host/profiles.h"
#include "host/sysvars.h"
#include "host/ui/ui_colors.h"
#include "host/system.h"
#include "host/vxut.h"
#include "host_services.h"
#include "plot_host_calls.h"
#include "sdk/DbHostAppServices.h"
#include "sdk/RxDictionary.h"
#include "vplt/PlotConfigManager.h"
#include "vplt/PlotEngine.h"
#include "vplt/PlotStampService.h"
#include "vplt/PlotTipService.h"
#include "vplt/PlotUtility.h"
#include "win32/controls/common.h"
#include "win32/registry.h"

namespace vx::host {

const std::vector<std::wstring>& HostPlotServiceNames() {
  static const std::vector<std::wstring> names = {
      VxPlotSystemService::kName,  VxPlotMivoService::kName,      VxPlotPaperService::kName,
      MivoPlotScaleService::kName, VxPlotPlotstyleService::kName, MivoPlotDriverService::kName};
  return names;
}

void StartHost() {
  StopHost();
  OdArray<OdString> folders;
  folders.append(OdString(PlotterConfigFolder().c_str()));
  vxplPlotConfigManagerPtr()->setConfigFolders(folders);
  PlotUtility::setCurrentDatabaseProvider([] { return curDatabase(); });
  // The preview engine shows its page through the module's preview service,
  // which runs the preview window modally and leaves its exit code in the
  // engine; without the service the preview counts as closed.
  VxPlPlotEngine::setPreviewHandler([](VxPlPlotEngine& engine) {
    auto* host = dynamic_cast<MivoPlotHost*>(odrxSysRegistry()->getAt(MivoPlotHost::kName).get());
    auto* preview =
        host ? dynamic_cast<MivoPlotPreviewService*>(host->getService(MivoPlotPreviewService::kName)) : nullptr;
    if (!preview) return VxPlPlotEngine::kPreviewClosed;
    preview->showPreviewWindow(&engine, nullptr, &engine.printDC, nullptr);
    return engine.result;
  });
  SetLayoutManagerPresent(true);
  // The engines stamp through the service the module registered with the plot host.
  vx::vplt::SetStampServiceLookup([]() -> VxPlotStampService* {
    auto* host = dynamic_cast<MivoPlotHost*>(odrxSysRegistry()->getAt(MivoPlotHost::kName).get());
    return host ? dynamic_cast<VxPlotStampService*>(host->getService(VxPlotStampService::kName)) : nullptr;
  });
  // ... and describe each plot to the job log the module registered there.
  vx::vplt::SetTipServiceLookup([]() -> VxPlotTipService* {
    auto* host = dynamic_cast<MivoPlotHost*>(odrxSysRegistry()->getAt(MivoPlotHost::kName).get());
    return host ? dynamic_cast<VxPlotTipService*>(host->getService(VxPlotTipService::kName)) : nullptr;
  });

  OdRxObjectPtr host = detail::CreatePlotHost();
  odrxSysRegistry()->putAt(MivoPlotHost::kName, host.get());
  OdRxObjectPtr services[] = {detail::CreateSystemService(), detail::CreateMivoService(),
                              detail::CreatePaperService(),  detail::CreateScaleService(),
                              detail::CreatePlotstyleService(), detail::CreateDriverService()};
  MivoPlotHost* plotHost = static_cast<MivoPlotHost*>(host.get());
  for (size_t i = 0; i < HostPlotServiceNames().size(); ++i)
    plotHost->addService(HostPlotServiceNames()[i].c_str(), services[i].get());
  // Tests read the calls the module makes, not those of the start-up.
  ClearPlotHostCalls();
}

void StopHost() {
  odrxSysRegistry()->remove(MivoPlotHost::kName);
  SetLayoutManagerPresent(false);
}

void ResetHost() {
  StopHost();
  DestroyMainFrame();
  ResetCurrentColors();
  vx::win32::ResetRegistry();
  ResetProfiles();
  ResetSystemVariables();
  ResetDocuments();
  ClearTranscript();
  ResetCommandLine();
  ResetSystem();
  detail::ResetPlotHostCalls();
  ClearFilesInUse();
  SetPromptingModes(false, false);
  SetSupportFolders({});
  oddbHostApplicationServices()->reset();
  vxplPlotConfigManagerPtr()->reset();
  vx::win32::ResetControls();
  ResetUi();
  ResetJigs();
  ResetSpaces();
  ResetStatusBar();
  ClearHelpRequests();
  ClearLayoutManagerCalls();
  StartHost();
}

}  // namespace vx::host
