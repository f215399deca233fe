#pragma once
// Stands in front of the host's "MivoPlotHost" while a test runs and keeps
// the records handed over for plotting.
#include <vector>

#include "ForwardingPlotHost.h"
#include "frame/PlotLayout.h"

namespace vx::test {

class RecordingPlotHost : public ForwardingPlotHost {
 public:
  // A new recorder, installed in the host's place.
  static OdSmartPtr<RecordingPlotHost> InstallNew();

  std::vector<PlotLayoutEx> plotted;  // plotPlotLayout records, in order

  OdResult plotPlotLayout(const PlotLayoutEx& record, int copies, bool toFile, const OdString& fileName) override {
    plotted.push_back(record);
    return ForwardingPlotHost::plotPlotLayout(record, copies, toFile, fileName);
  }
};

}  // namespace vx::test
