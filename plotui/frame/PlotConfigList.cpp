/*
 * Copies the plot engine's device list into heap entries that the dialogs own, and frees them
 * again.
 */
#include "frame/PlotConfigList.h"

#include "vplt/PlotConfigManager.h"

void GetPlotConfigList(OdArray<PlotConfigEntry*>& out, bool refresh) {
  VxPlPlotConfigManager* manager = vxplPlotConfigManagerPtr();
  if (!manager) return;
  // Must come before getDeviceList, so that the loop copies the reread list.
  if (refresh) manager->refresh();
  const OdArray<VxPlPlotConfigInfo>& devices = manager->getDeviceList();
  for (unsigned i = 0; i < devices.size(); ++i) {
    const VxPlPlotConfigInfo& info = devices[i];
    // The strings are copied into the entry, which keeps no pointer to the engine's record.
    out.append(new PlotConfigEntry{info.deviceName, info.fullPath, info.deviceType});
  }
}

void FreePlotConfigList(OdArray<PlotConfigEntry*>& list) {
  for (unsigned i = 0; i < list.size(); ++i) delete list[i];
  list.clear();
}
