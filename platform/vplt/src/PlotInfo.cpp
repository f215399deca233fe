// VxPlPlotInfo: the sheet to plot and the configuration that plots it.
#include "vplt/PlotInfo.h"

#include "LayoutLookup.h"
#include "vplt/PC3File.h"
#include "vplt/PlotConfigManager.h"

namespace {

// Answers whether a sheet can be plotted and with which configuration, working it out lazily. The
// setters store the layout, the record or an override and call invalidate(), which discards the
// last answer; the next isValidated(), validationError() or config() call runs validate() once and
// keeps its result. A PC3File here is paired with a devmode that is released by a separate call,
// so dropConfig frees that first and then the object, and it accepts an empty pointer.
void dropConfig(std::unique_ptr<PC3File>& config) {
  if (!config) return;
  PC3File::freeDevmode(config->m_pDevmode);
  config.reset();
}

}  // namespace

VxPlPlotInfo::VxPlPlotInfo() = default;

VxPlPlotInfo::~VxPlPlotInfo() {
  dropConfig(m_override);
  dropConfig(m_config);
}

// Drops the derived configuration but leaves m_override alone, since that is an input. A pointer
// obtained earlier from config() dangles after this.
void VxPlPlotInfo::invalidate() {
  m_checked = false;
  m_valid = false;
  m_error = OdString();
  dropConfig(m_config);
}

void VxPlPlotInfo::setLayout(const OdDbObjectId& layoutId) {
  m_layoutId = layoutId;
  invalidate();
}

// Null clears the record; m_hasRecord keeps "no record" apart from a record with default values.
void VxPlPlotInfo::setPlotLayout(const PlotLayoutEx* record) {
  m_hasRecord = record != nullptr;
  m_record = record ? *record : PlotLayoutEx();
  invalidate();
}

void VxPlPlotInfo::setOverrideConfig(const PC3File* config) {
  dropConfig(m_override);
  if (config) {
    m_override = std::make_unique<PC3File>();
    // The object keeps its own copy, so the caller's configuration may go away afterwards. A
    // failed copy leaves no override, and validate() then goes by the record's device name.
    if (m_override->copyFrom(*config) != eOk) dropConfig(m_override);
  }
  invalidate();
}

bool VxPlPlotInfo::isValidated() const {
  if (!m_checked) validate();
  return m_valid;
}

const OdString& VxPlPlotInfo::validationError() const {
  // Called for its side effect: it fills m_error if the check has not run yet. The text is empty
  // when the sheet is valid.
  isValidated();
  return m_error;
}

const PC3File* VxPlPlotInfo::config() const { return isValidated() ? m_config.get() : nullptr; }

// Runs while m_checked is false, when m_config is already empty, so assigning it at the end loses
// no devmode. Each early return leaves m_valid false with m_error set.
void VxPlPlotInfo::validate() const {
  m_checked = true;
  m_valid = false;
  vx::vplt::ResolvedLayout resolved;
  if (!vx::vplt::resolveLayout(layout(), resolved)) {
    m_error = L"The sheet has no layout that can be opened.";
    return;
  }
  if (!m_hasRecord) {
    m_error = L"The sheet has no plot settings.";
    return;
  }
  const OdString& device = m_record.plotCfgName;
  auto config = std::make_unique<PC3File>();
  bool loaded = false;
  // The override comes first, so a record whose device is "None" still validates when an override
  // is set.
  if (m_override) {
    loaded = config->copyFrom(*m_override) == eOk;
  } else if (device.isEmpty() || device.iCompare(L"None") == 0) {
    m_error = L"The layout has no plot device.";
    return;
  } else if (vxplIsDriverDeviceName(device)) {
    const VxPlDriverInfo* driver = vxplDriverOfDeviceName(device);
    if (!driver) {
      m_error.format(L"The plot device \"%s\" names no driver of this plot engine.", device.c_str());
      return;
    }
    loaded = config->initBuiltIn(*driver);
  } else {
    const VxPlPlotConfigInfo* entry = vxplPlotConfigManagerPtr()->findDevice(device);
    if (!entry) {
      m_error.format(L"The plot device \"%s\" is not one of the plotter configurations.", device.c_str());
      return;
    }
    loaded = config->initPC3(entry->fullPath, entry->deviceType != kVxPlDeviceNotPc3);
    // A failed load may have left a devmode behind, so it is released by hand before the local
    // pointer goes out of scope.
    if (!loaded) {
      m_error.format(L"The plotter configuration \"%s\" cannot be used: %s.", device.c_str(),
                     config->loadErrors().empty() ? L"it cannot be read" : config->loadErrors().front().c_str());
      PC3File::freeDevmode(config->m_pDevmode);
      return;
    }
  }
  if (!loaded || !config->driver()) {
    m_error.format(L"The plot device \"%s\" cannot be used.", device.c_str());
    PC3File::freeDevmode(config->m_pDevmode);
    return;
  }
  m_config = std::move(config);
  m_valid = true;
  m_error = OdString();
}
