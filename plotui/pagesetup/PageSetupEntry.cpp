/*
 * Each entry point runs one modal dialog on the stack and reduces its DoModal result to 1 for
 * IDOK, 0 otherwise, with -1 for refused starts.
 */
#include "pagesetup/PageSetupEntry.h"

#include "frame/HostServices.h"
#include "frame/PlotUiResource.h"
#include "host/documents.h"
#include "host/frame.h"
#include "pagesetup/PageSetupDlg.h"
#include "pagesetup/PageSetupMgrDlg.h"
#include "plot/PlotDlg.h"
#include "sdk/DbDatabase.h"

extern "C" int OpenCurrentLayoutPageSetup() {
  OdDbDatabase* db = curDatabase();
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!db || !mivo) return -1;
  // Declared before the dialog, so it is destroyed only after the dialog is.
  PlotUiResourceScope resources;
  const OdDbObjectId layoutId = db->currentLayoutId();
  PlotLayoutEx stored;
  // Only the page setup name is used from this record; SetPlotSettings reads the dialog's own
  // records.
  mivo->getLayoutPlotLayout(layoutId, stored, false);
  CVxPlotPageSetupDlg dialog(pagesetup::kPageSetupTemplate, vxedGetMivoFrame());
  if (!dialog.SetPlotSettings(&layoutId, stored.plotsettingName.c_str())) return -1;
  const INT_PTR result = dialog.DoModal();
  if (result == -1) return -1;
  return result == IDOK ? 1 : 0;
}

extern "C" int pageSetupDialog(OdDbObjectId layoutId, CWnd* parent, int manager) {
  if (manager != 0) {
    CVxPlotPageSetupMgrDlg dialog;
    return dialog.DoModal() == IDOK ? 1 : 0;
  }
  // Tested after the manager branch, which therefore accepts a null id.
  if (layoutId.isNull()) return -1;
  CVxPlotDlg dialog(parent);
  dialog.m_nMode = plotdlg::kModeSettingsOnly;
  dialog.SetPlotSettings(&layoutId, nullptr);
  return dialog.DoModal() == IDOK ? 1 : 0;
}
