// Until the import dialogs are part of the module, the import is the UI
// service's page-setup import command, which tells the user when this build
// does not have it.
#include "pagesetup/PageSetupImportEntry.h"

#include "frame/HostServices.h"
#include "frame/UnavailableNotice.h"
#include "host/plot_ui_service.h"

int RunPageSetupImport(CWnd*, OdDbDatabase*) {
  constexpr int kPageSetupImportCommand = 15;
  auto* ui = FindRegisteredService<VxPlotUIService>();
  const int result = ui ? ui->Execute(kPageSetupImportCommand) : -1;
  if (result == -1) TellNotAvailable(207826, L"Importing page setups is not available in this build.");
  return result;
}
