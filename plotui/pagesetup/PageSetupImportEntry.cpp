// Until the import dialogs are part of the module, the import is the UI
// service's page-setup import command, which tells the user when this build
// does not have it.
#include "pagesetup/PageSetupImportEntry.h"

#include <cstdint>

#include "frame/HostServices.h"
#include "frame/UnavailableNotice.h"
#include "host/plot_system_service.h"
#include "host/plot_ui_service.h"

int RunPageSetupImport(CWnd*, OdDbDatabase*) {
  constexpr int kPageSetupImportCommand = 15;
  auto* ui = FindRegisteredService<VxPlotUIService>();
  const int result = ui ? ui->Execute(kPageSetupImportCommand) : -1;
  if (result == -1) TellNotAvailable(207826, L"Importing page setups is not available in this build.");
  return result;
}

int RunPageSetupImportWithFileDialog(CWnd* parent, OdDbDatabase* db) {
  VxPlotSystemService* system = GetPlotSystemService();
  int fileDialogs = 1;  // kept when FILEDIA cannot be read
  if (system) {
    if (system->getVarInt(L"FILEDIA", fileDialogs, true) != VXRT_NORM) fileDialogs = 1;
    system->setVarInt(L"FILEDIA", 1, true);
  }
  const int result = RunPageSetupImport(parent, db);
  if (system) system->setVarInt(L"FILEDIA", static_cast<int16_t>(fileDialogs), true);
  return result;
}
