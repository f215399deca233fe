#include "RecordingPlotHost.h"

#include <gtest/gtest.h>

namespace vx::test {

OdSmartPtr<RecordingPlotHost> RecordingPlotHost::InstallNew() {
  OdSmartPtr<RecordingPlotHost> recorder(new RecordingPlotHost, kOdRxObjAttach);
  EXPECT_TRUE(recorder->Install());
  return recorder;
}

}  // namespace vx::test
