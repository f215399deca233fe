/*
 * Previews the current layout and plots it when the preview ends with a request to plot.
 * PreviewCurrentLayout checks the layout's device before it calls the preview service, and returns
 * 0 when there is nothing to preview. RunPreviewCommand acts on that result and reads the record
 * again before handing it to the host.
 */
#include "preview/PreviewCommand.h"

#include "base/CaseFold.h"
#include "frame/HostServices.h"
#include "frame/PlotConfigList.h"
#include "frame/PlotDialogOptions.h"
#include "frame/PlotLayout.h"
#include "frame/PlotUiString.h"
#include "host/documents.h"
#include "host/plot_preview_service.h"
#include "host/vxut.h"
#include "preview/PreviewView.h"
#include "sdk/DbDatabase.h"

namespace {

// The current layout's record with the plot options of the Plot dialog.
bool ReadCurrentRecord(PlotLayoutEx& record) {
  // Reads the layout only; callers add the Plot dialog's options with ApplyPlotOptions afterwards.
  OdDbDatabase* db = curDatabase();
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!db || !mivo) return false;
  if (mivo->getLayoutPlotLayout(db->currentLayoutId(), record, false) != eOk) return false;
  return true;
}

void ApplyPlotOptions(PlotLayoutEx& record) {
  bool background = false, stamp = false, saveToLayout = false;
  LoadPlotDialogOptions(&background, &stamp, &saveToLayout);
  record.plotInBackground = background;
  record.plotStampOn = stamp;
}

bool IsListedPlotter(const OdString& name) {
  OdArray<PlotConfigEntry*> list;
  GetPlotConfigList(list, true);
  bool found = false;
  for (PlotConfigEntry* entry : list) found = found || vx::EqualNoCase(entry->deviceName.c_str(), name.c_str());
  // The entries must be released through this call, so the search finishes with them first.
  FreePlotConfigList(list);
  return found;
}

void PrintText(uint32_t id, const wchar_t* defaultText) {
  PlotUiString text(id, defaultText);
  // Passing the text as an argument keeps a percent sign in it from being read as a format.
  vxutPrintf(L"%s", LoadPlotUiString(text));
}

}  // namespace

int PreviewCurrentLayout() {
  if (!curDatabase()) return 0;
  PlotLayoutEx record;
  if (!ReadCurrentRecord(record)) return 0;
  // No null test is needed: ReadCurrentRecord has just succeeded, which requires the service.
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!mivo->hasPlotDevice(record)) {
    PrintText(20125, L"未指定绘图仪。请用“页面设置”给当前图层指定绘图仪。");
    return 0;
  }
  if (!IsListedPlotter(record.plotCfgName)) {
    PrintText(20794, L"The selected layout has an invalid hardcopy configuration.");
    return 0;
  }
  ApplyPlotOptions(record);
  auto* preview = FindRegisteredService<MivoPlotPreviewService>();
  return preview ? preview->previewPlot(record, 1) : 0;
}

void RunPreviewCommand() {
  const int result = PreviewCurrentLayout();
  if (result != previewview::kPlot && result != previewview::kPlotCode) return;
  // The layout as it is now, plotted the way the host plots a record.
  PlotLayoutEx record;
  if (!ReadCurrentRecord(record)) return;
  ApplyPlotOptions(record);
  MivoPlotHost* host = FindPlotHost();
  if (!host) return;
  // A copy count of 0 in the record still plots once.
  host->plotPlotLayout(record, record.copies > 0 ? static_cast<int>(record.copies) : 1, record.plotToFile,
                       record.plotFileName);
  // The job is closed whatever became of the plot, as its result is not looked at.
  host->endPlotJob();
}
