#pragma once
// The progress window the host shows while it plots a record in the
// foreground: made through the plot library (so the UI module's progress
// service knows it), captioned and labelled for a plot, told each sheet's
// name and status, and destroyed when the job ends. Without the service or
// a window the plot runs without one.
#include "vplt/PlotJob.h"

class VxPlotProgressDialogService;

namespace vx::host::detail {

class PlotJobProgress {
 public:
  explicit PlotJobProgress(int sheetCount);
  ~PlotJobProgress();
  PlotJobProgress(const PlotJobProgress&) = delete;
  PlotJobProgress& operator=(const PlotJobProgress&) = delete;

  // What to hand vxplPlotLayout.
  const VxPlPlotJobProgress* job() const { return &m_job; }

 private:
  VxPlotProgressDialogService* m_service = nullptr;
  VxPlPlotJobProgress m_job;
};

}  // namespace vx::host::detail
