/*
 * Loads the stamp settings into a record, runs the dialog on it and, after OK, stores the settings
 * path in the host variable PSSFilename.
 */
#include "stamp/PlotStampCmd.h"

#include <memory>
#include <new>

#include "host/folders.h"
#include "host/result_codes.h"
#include "stamp/PlotStampDlg.h"
#include "stamp/PlotStampMark.h"

int RunPlotStampSettings(VxPlotStampMark& mark, bool quiet, bool create) {
  const int loaded = mark.LoadSettings(quiet, create);
  if (loaded != VXRT_NORM) return loaded;
  CVxPlotStampDlg dialog(&mark);
  if (dialog.DoModal() == IDOK) {
    const int stored = vxedSetEnv(L"PSSFilename", mark.settingsPath);
    if (stored != VXRT_NORM) return stored;
  }
  return VXRT_CANCEL;
}

int VxPlotStampCmd::Execute(bool quiet, bool create) {
  // The nothrow form turns a failed allocation into VXRT_ERROR instead of an exception.
  std::unique_ptr<VxPlotStampMark> mark(new (std::nothrow) VxPlotStampMark);
  if (!mark) return VXRT_ERROR;
  return RunPlotStampSettings(*mark, quiet, create);
}
