#pragma once
// The job log entry of one plot: begun when the plot starts, its sheet added
// as plotted or failed, committed when the plot ends.
#include "frame/PlotLayout.h"
#include "sdk/OdString.h"
#include "sdk/RxObject.h"

class VxPlotTipService;

namespace vx::vplt {

class PlotJobLog {
 public:
  // Begins a one-sheet job when the job log is there.
  PlotJobLog();
  // The sheet as plotted: `record` with the file it went to (empty: none).
  void plotted(const PlotLayoutEx& record, const OdString& file);
  // The sheet as failed, with the reason the user is told.
  void failed(const PlotLayoutEx& record, const OdString& file, const OdString& reason);
  // Ends and commits the job.
  ~PlotJobLog();

  PlotJobLog(const PlotJobLog&) = delete;
  PlotJobLog& operator=(const PlotJobLog&) = delete;

 private:
  OdRxObjectPtr m_hold;  // the service stays while the job is open
  VxPlotTipService* m_service;
};

}  // namespace vx::vplt
