#include "host/plot_host.h"
#include "host/plot_progress_service.h"
#include "sdk/RxDictionary.h"

VxPlPlotProgressDialog* vxplCreatePlotProgressDialog(HWND parent, bool flag, int sheetCount, void* callback,
                                                     bool showCancelSheet) {
  auto* host = dynamic_cast<MivoPlotHost*>(odrxSysRegistry()->getAt(MivoPlotHost::kName).get());
  if (!host) return nullptr;
  auto* service = dynamic_cast<VxPlotProgressDialogService*>(host->getService(VxPlotProgressDialogService::kName));
  return service ? service->createProgressDialog(parent, flag, sheetCount, callback, showCancelSheet) : nullptr;
}
