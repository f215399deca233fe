/*
 * Ties the progress window of a plot job to the progress service registered with the plot host.
 * The constructor makes the window, finds the service and installs a callback that passes on sheet
 * names and states; the destructor removes the window. The object must therefore live as long as
 * the job that uses the pointer from job().
 */
#include "plot_job_progress.h"

#include <algorithm>

#include "host/plot_host.h"
#include "host/plot_progress_service.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbLayout.h"
#include "sdk/RxDictionary.h"
#include "vplt/PlotInfo.h"
#include "vplt/PlotProgress.h"

namespace vx::host::detail {

namespace {

// Kinds of job and message slots of the progress service.
constexpr int kPlotJob = 1;
constexpr int kCaption = 0;
constexpr int kSheetLine = 1;
constexpr int kStatusLine = 3;
constexpr int kProgressLabel = 4;

// Null when no plot host is registered or it has no such service. The lookup uses getService, so
// it shows up in the host's call log and obeys its failure switch.
VxPlotProgressDialogService* ProgressService() {
  auto* host = dynamic_cast<MivoPlotHost*>(odrxSysRegistry()->getAt(MivoPlotHost::kName).get());
  return host ? dynamic_cast<VxPlotProgressDialogService*>(host->getService(VxPlotProgressDialogService::kName))
              : nullptr;
}

// "<layout> (<drawing file name>)", as the sheet line names a sheet.
OdString SheetName(const VxPlPlotInfo& sheet) {
  OdString layoutName;
  if (OdDbLayoutPtr layout = OdDbLayout::cast(sheet.layout().openObject().get())) layoutName = layout->getLayoutName();
  OdString file = sheet.layout().database() ? sheet.layout().database()->getFilename() : OdString();
  // reverseFind gives -1 when nothing is found, so the larger result is the last separator of
  // either kind. "C:\d\a.dwg" with layout "Layout1" gives "Layout1 (a.dwg)".
  const int cut = std::max(file.reverseFind(L'\\'), file.reverseFind(L'/'));
  if (cut >= 0) file = file.mid(cut + 1);
  return layoutName + L" (" + file + L")";
}

}  // namespace

PlotJobProgress::PlotJobProgress(int sheetCount) {
  m_job.window = vxplCreatePlotProgressDialog(nullptr, false, sheetCount, nullptr, false);
  // Both early returns leave the sheetStatus callback unset; the job can still be handed on.
  if (!m_job.window) return;
  m_service = ProgressService();
  if (!m_service) return;
  m_service->setJobType(kPlotJob);
  m_service->setSheetStatus(0);
  for (int index : {kCaption, kStatusLine, kProgressLabel}) m_service->setMessageByIndex(index, nullptr);
  // A local copy lets the callback capture the service pointer itself and not this object.
  VxPlotProgressDialogService* service = m_service;
  m_job.sheetStatus = [service](int status, const VxPlPlotInfo& sheet) {
    service->setSheetStatus(status);
    // The sheet line changes only with status 0; the status line is set on each call.
    if (status == 0) service->setMessageByIndex(kSheetLine, SheetName(sheet).c_str());
    service->setMessageByIndex(kStatusLine, nullptr);
  };
}

PlotJobProgress::~PlotJobProgress() {
  // The window may never have been made, so it is tested first.
  if (m_job.window) m_job.window->destroy();
}

}  // namespace vx::host::detail
