#pragma once
// The list of plotter configurations: every .pc3 file of the configuration
// folders that the host sets, sorted by device name without regard to case
// (the first folder wins for a name found twice). The list holds no "None"
// entry: callers add their own.
#include <cstdint>
#include <memory>

#include "sdk/OdArray.h"
#include "sdk/OdString.h"

class PC3File;

enum VxPlDeviceType : int32_t {
  kVxPlDeviceNotPc3 = 0,  // a system printer (none here)
  kVxPlDevicePc3 = 1      // a .pc3 file
};

struct VxPlPlotConfigInfo {
  OdString deviceName;  // the file name, ".pc3" included
  OdString fullPath;
  int32_t deviceType = kVxPlDevicePc3;
};

class VxPlPlotConfigManager {
 public:
  VxPlPlotConfigManager();
  ~VxPlPlotConfigManager();

  void setConfigFolders(const OdArray<OdString>& folders);  // refreshes
  const OdArray<OdString>& configFolders() const { return m_folders; }

  // Reads the folders again. A folder that does not exist adds nothing.
  void refresh();
  void reloadLists(int /*what*/) { refresh(); }
  const OdArray<VxPlPlotConfigInfo>& getDeviceList() const { return m_list; }
  // The entry of that device name (without regard to case, ".pc3" optional).
  const VxPlPlotConfigInfo* findDevice(const OdString& deviceName) const;

  // The current configuration of a publish run: loads the named device (a
  // listed name or "$:" + a driver name); false leaves no current one.
  bool setCurrentConfig(const OdString& deviceName);
  PC3File* currentConfig() const { return m_current.get(); }
  void releaseCurrentConfig();

  // Back to a fresh state: no folders, empty list, no current configuration.
  void reset();

 private:
  OdArray<OdString> m_folders;
  OdArray<VxPlPlotConfigInfo> m_list;
  std::unique_ptr<PC3File> m_current;
};

VxPlPlotConfigManager* vxplPlotConfigManagerPtr();
