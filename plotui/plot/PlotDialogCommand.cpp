/*
 * Runs the Plot dialog modally on the current drawing's layout and returns its result. After OK,
 * and only when the caller wants the plot kept, the record is copied and handed to the service.
 */
#include "plot/PlotDialogCommand.h"

#include "frame/HostServices.h"
#include "frame/PlotUIService.h"
#include "host/documents.h"
#include "host/plot_mivo_service.h"
#include "plot/PlotDlg.h"
#include "sdk/DbDatabase.h"

int RunPlotDialogCommand(VxPlotUIServiceImp& service, bool settingsOnly) {
  // Without a drawing there is no layout to plot: the dialog does not open.
  VxDocument* document = vxDocManagerPtr()->curDocument();
  OdDbDatabase* db = document ? document->database() : nullptr;
  if (!db) return -1;
  CVxPlotDlg dialog(nullptr);
  const bool keepsPlot = !settingsOnly;
  // Either the caller or the service's own mode can restrict the dialog to settings; only the
  // caller's flag decides whether the record is kept.
  dialog.m_nMode = settingsOnly || service.DialogMode() == plotdlg::kModeSettingsOnly ? plotdlg::kModeSettingsOnly
                                                                                     : plotdlg::kModePlot;
  const OdDbObjectId layoutId = db->currentLayoutId();
  dialog.SetPlotSettings(&layoutId, nullptr);
  const INT_PTR result = dialog.DoModal();
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (result == IDOK && keepsPlot && mivo) {
    PlotLayoutEx held;
    mivo->copyPlotLayoutForHost(&dialog.WorkingRecord(), &held, true);
    // Set after the copy, which would otherwise overwrite these values from the working record.
    held.copies = static_cast<uint32_t>(dialog.m_nCopies);
    held.plotToFile = dialog.m_bPlotToFile != 0;
    held.plotFileName = OdString(static_cast<LPCWSTR>(dialog.m_strPlotFileName));
    service.KeepLastPlot(held);
  }
  return static_cast<int>(result);
}
