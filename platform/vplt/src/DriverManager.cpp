// The driver manager: what the driver of the last bound configuration offers.
#include "vplt/DriverManager.h"

#include "DriverPapers.h"
#include "vplt/PC3File.h"

CVxDriverManager* CVxDriverManager::getInstancePtr() {
  static CVxDriverManager instance;
  return &instance;
}

// Only the address is kept, so the configuration has to stay alive while bound; PC3File's
// destructor calls forget for that.
void CVxDriverManager::bind(const PC3File& config) { m_config = &config; }
void CVxDriverManager::unbind() { m_config = nullptr; }
// Destroying some other configuration leaves the current binding in place.
void CVxDriverManager::forget(const PC3File* config) {
  if (m_config == config) m_config = nullptr;
}

// Looked up afresh on each call. A bound configuration whose driver isn't found therefore behaves
// like no binding at all in the queries below.
const VxPlDriverInfo* CVxDriverManager::driver() const { return m_config ? m_config->driver() : nullptr; }

bool CVxDriverManager::get_MaxCustomPaperSize(int32_t& width, int32_t& height) const {
  if (!driver()) return false;
  width = height = vx::vplt::kMaxCustomPaper;
  return true;
}

std::vector<Papersize> CVxDriverManager::get_Papersize(const OdString& source, const OdString& width) const {
  // The engine's drivers have one paper source and no roll widths: every
  // selection gives the whole list.
  return get_StandardPapers();
}

std::vector<Papersize> CVxDriverManager::get_StandardPapers() const {
  return driver() ? m_config->get_PaperList() : std::vector<Papersize>();
}

std::vector<Papersize> CVxDriverManager::get_CustomPapers() const {
  return driver() ? m_config->get_CustomPapersizeList() : std::vector<Papersize>();
}

// devmode isn't consulted; the count is that of the bound configuration, 0 without one.
int CVxDriverManager::getCustomDeviceCapabilities_PAPERSIZES(const DEVMODEW* devmode) {
  return static_cast<int>(get_CustomPapers().size());
}

// 0 without a driver, 2 when the configuration's standard papers are all in pixels, else 1.
int CVxDriverManager::getCompatibilityOfUnits() const {
  if (!driver()) return 0;
  return m_config->isPixelPaperDevice() ? 2 : 1;
}

bool CVxDriverManager::isMultiPageSupported() const { return driver() && driver()->multiPage; }

// Works on an upper-cased copy, so "hp plotter" matches by its start and "My hpgl2" by its middle.
bool CVxDriverManager::isHPDriver(const OdString& driverName) {
  OdString upper = driverName;
  upper.makeUpper();
  return upper.left(2) == OdString(L"HP") || upper.find(L"HPGL") >= 0;
}
