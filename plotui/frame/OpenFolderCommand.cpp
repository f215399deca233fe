/*
 * Asks the host for the search path behind the chosen folder kind and hands its first entry to the
 * shell.
 */
#include "frame/OpenFolderCommand.h"

#include "frame/HostServices.h"
#include "win32/shell.h"

void OpenPlotFolder(PlotFolder folder) {
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!mivo) return;
  const wchar_t* key = folder == PlotFolder::PlotStyles ? L"PrinterStyleSheetDir" : L"PrinterConfigDir";
  OdArray<OdString> folders;
  OdString first;
  // Success alone is not enough: folders[0] needs at least one entry.
  if (mivo->getSearchPath(key, folders) == VXRT_NORM && !folders.isEmpty()) first = folders[0];
  ShellExecuteW(nullptr, L"open", first.c_str(), nullptr, first.c_str(), SW_SHOWNORMAL);
}
