// The configuration list over the host's configuration folders.
#include "vplt/PlotConfigManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/Utf.h"
#include "vplt/PC3File.h"

namespace fs = std::filesystem;

// Keeps a list of the .pc3 files found in the host's folders and at most one configuration in use.
// setConfigFolders() stores the folders and scans them; setCurrentConfig() then turns a device
// name into a loaded PC3File, trying the built-in drivers before the list.
// vxplPlotConfigManagerPtr() hands out one instance shared by its callers. A configuration's
// devmode is freed explicitly wherever the configuration is dropped.
VxPlPlotConfigManager::VxPlPlotConfigManager() = default;
VxPlPlotConfigManager::~VxPlPlotConfigManager() { releaseCurrentConfig(); }

void VxPlPlotConfigManager::setConfigFolders(const OdArray<OdString>& folders) {
  m_folders = folders;
  refresh();
}

namespace {

bool isPc3Name(const OdString& name) {
  return name.getLength() > 4 && name.right(4).iCompare(L".pc3") == 0;
}

}  // namespace

// Earlier folders win: a name already found, whatever its case, hides the same name in a later
// folder. A folder that cannot be opened sets ec and is skipped without an error.
void VxPlPlotConfigManager::refresh() {
  std::vector<VxPlPlotConfigInfo> found;
  for (unsigned i = 0; i < m_folders.size(); ++i) {
    OdString folder = m_folders[i];
    folder.replace(L'\\', L'/');
    std::error_code ec;
    fs::directory_iterator it(vx::WideToUtf8(folder.c_str()), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      OdString name(vx::Utf8ToWide(it->path().filename().string()).c_str());
      if (!isPc3Name(name)) continue;
      bool known = std::any_of(found.begin(), found.end(),
                               [&](const VxPlPlotConfigInfo& e) { return e.deviceName.iCompare(name) == 0; });
      if (known) continue;
      VxPlPlotConfigInfo info;
      info.deviceName = name;
      info.fullPath = vx::Utf8ToWide(it->path().string()).c_str();
      info.deviceType = kVxPlDevicePc3;
      found.push_back(info);
    }
  }
  std::stable_sort(found.begin(), found.end(), [](const VxPlPlotConfigInfo& a, const VxPlPlotConfigInfo& b) {
    return a.deviceName.iCompare(b.deviceName) < 0;
  });
  m_list.clear();
  for (const auto& e : found) m_list.append(e);
}

// Names may come without their extension: "Laser" is looked up again as "Laser.pc3". The result
// points into m_list, so hold it no longer than the next refresh() or reset().
const VxPlPlotConfigInfo* VxPlPlotConfigManager::findDevice(const OdString& deviceName) const {
  for (unsigned i = 0; i < m_list.size(); ++i)
    if (m_list[i].deviceName.iCompare(deviceName) == 0) return &m_list[i];
  if (!isPc3Name(deviceName)) return findDevice(deviceName + L".pc3");
  return nullptr;
}

// The old configuration is released first, so a failure leaves none current.
bool VxPlPlotConfigManager::setCurrentConfig(const OdString& deviceName) {
  releaseCurrentConfig();
  auto config = std::make_unique<PC3File>();
  bool ok = false;
  if (const VxPlDriverInfo* driver = vxplDriverOfDeviceName(deviceName))
    ok = config->initBuiltIn(*driver);
  else if (const VxPlPlotConfigInfo* entry = findDevice(deviceName))
    ok = config->initPC3(entry->fullPath, entry->deviceType != kVxPlDeviceNotPc3);
  if (!ok) {
    PC3File::freeDevmode(config->m_pDevmode);
    return false;
  }
  m_current = std::move(config);
  return true;
}

void VxPlPlotConfigManager::releaseCurrentConfig() {
  if (!m_current) return;
  PC3File::freeDevmode(m_current->m_pDevmode);
  m_current.reset();
}

void VxPlPlotConfigManager::reset() {
  releaseCurrentConfig();
  m_folders.clear();
  m_list.clear();
}

VxPlPlotConfigManager* vxplPlotConfigManagerPtr() {
  static VxPlPlotConfigManager manager;
  return &manager;
}
