/*
 * Runs the page-setup import command on a chosen drawing, and wraps it in a save, force to 1 and
 * restore of FILEDIA for callers that need the file dialog.
 */
#include "pagesetup/PageSetupImportEntry.h"

#include <cstdint>

#include "frame/HostServices.h"
#include "host/plot_system_service.h"
#include "host/result_codes.h"
#include "pagesetup/PsetupinCmd.h"

int RunPageSetupImport(CWnd* parent, OdDbDatabase* db) {
  CVxPsetupinCmd command;
  command.m_pParent = parent;
  // A null db leaves the command's own default target in place.
  if (db) command.m_pTargetDb = db;
  command.Execute();
  return VXRT_NORM;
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
