/*
 * Holds the state that plotting commands hand to each other through the service: the last plot
 * record, one plotter configuration and the layout names for publishing. The service owns copies
 * of these, so callers keep their own objects. The configuration pointer and its kept flag change
 * together.
 */
#include "frame/PlotUIService.h"

#include "frame/HostServices.h"
#include "frame/PlotConfigRelease.h"
#include "frame/PlotDialogOptions.h"
#include "host/frame.h"
#include "mfc/wnd.h"
#include "vplt/PC3File.h"

VxPlotUIServiceImp::~VxPlotUIServiceImp() {
  ReleaseHeldConfig();
  delete m_pLastPlot;
}

void VxPlotUIServiceImp::ReleaseHeldConfig() {
  ReleasePlotConfig(m_pPC3File);
  m_bPC3FileKept = false;
}

void VxPlotUIServiceImp::GetLastPlotSettings(PlotLayoutEx* out) {
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!m_pLastPlot || !out || !mivo) return;
  // The host service does the copying; when any of the three pointers is null, `out` stays as it
  // was.
  mivo->copyPlotLayoutForHost(m_pLastPlot, out, true);
}

bool VxPlotUIServiceImp::GetPC3File(PC3File* out, bool keep) {
  if (!out || !m_pPC3File) return false;
  if (out->copyFrom(*m_pPC3File) != eOk) return false;
  if (!keep) ReleaseHeldConfig();
  return true;
}

bool VxPlotUIServiceImp::SetPC3File(const PC3File* config) {
  if (!config) return false;
  PC3File* copy = new PC3File;
  const bool copied = copy->copyFrom(*config) == eOk;
  // Released only after the copy was attempted, so `config` may be the held configuration itself.
  ReleaseHeldConfig();
  if (!copied) {
    // Goes through ReleasePlotConfig because a plain delete would leave a device-mode block
    // behind.
    ReleasePlotConfig(copy);
    return false;
  }
  m_pPC3File = copy;
  m_bPC3FileKept = true;
  return true;
}

void VxPlotUIServiceImp::OnServiceRegistered(const wchar_t* name) { CacheHostServices(name); }

void VxPlotUIServiceImp::SetOwnerWindow(VxOwnerWindowTarget* target) {
  CWnd* frame = vxedGetMivoFrame();
  if (frame && target) target->setOwnerWindow(frame->GetSafeHwnd());
}

bool VxPlotUIServiceImp::GetBackgroundPlotOptions(bool* background, bool* stamp, bool* saveToLayout) {
  return LoadPlotDialogOptions(background, stamp, saveToLayout);
}

void VxPlotUIServiceImp::KeepLastPlot(const PlotLayoutEx& record) {
  delete m_pLastPlot;
  m_pLastPlot = new PlotLayoutEx(record);
}

OdArray<OdString> VxPlotUIServiceImp::TakeLayoutNames() {
  OdArray<OdString> names = m_layoutNames;
  // The names are handed over once: a second call without SetLayoutNames in between returns an
  // empty array.
  m_layoutNames = OdArray<OdString>();
  return names;
}
