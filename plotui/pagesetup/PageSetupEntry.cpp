#include "pagesetup/PageSetupEntry.h"

#include "frame/HostServices.h"
#include "frame/PlotUiResource.h"
#include "host/documents.h"
#include "host/frame.h"
#include "pagesetup/PageSetupDlg.h"
#include "sdk/DbDatabase.h"

extern "C" int OpenCurrentLayoutPageSetup() {
  OdDbDatabase* db = curDatabase();
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!db || !mivo) return -1;
  PlotUiResourceScope resources;
  const OdDbObjectId layoutId = db->currentLayoutId();
  PlotLayoutEx stored;
  mivo->getLayoutPlotLayout(layoutId, stored, false);
  CVxPlotPageSetupDlg dialog(pagesetup::kPageSetupTemplate, vxedGetMivoFrame());
  if (!dialog.SetPlotSettings(&layoutId, stored.plotsettingName.c_str())) return -1;
  const INT_PTR result = dialog.DoModal();
  if (result == -1) return -1;
  return result == IDOK ? 1 : 0;
}
