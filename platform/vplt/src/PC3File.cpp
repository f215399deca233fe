// PC3File: the configuration object, its device-mode block and its papers.
// Reading and writing the file are in PC3Format.cpp.
#include "vplt/PC3File.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "DriverPapers.h"
#include "vplt/DriverManager.h"

PC3File::PC3File() = default;
// The device-mode block is left to its owner, who frees it first.
PC3File::~PC3File() { CVxDriverManager::getInstancePtr()->forget(this); }

// Gives a zeroed block of at least the plain structure, with the surplus recorded as driver data:
// sizeof(DEVMODEW) + 100 yields dmDriverExtra 100. Release it with freeDevmode.
DEVMODEW* PC3File::allocDevmode(size_t size) {
  size = std::max(size, sizeof(DEVMODEW));
  auto* block = static_cast<DEVMODEW*>(std::calloc(1, size));
  if (!block) return nullptr;
  block->dmSize = static_cast<WORD>(sizeof(DEVMODEW));
  block->dmDriverExtra = static_cast<WORD>(size - sizeof(DEVMODEW));
  return block;
}

// Trusts the sizes stored in source, which must really have dmSize + dmDriverExtra bytes. A
// shorter source is padded with zeros up to the full structure. Null means either no source or no
// memory.
DEVMODEW* PC3File::CopyDevmode(const DEVMODEW* source) {
  if (!source) return nullptr;
  size_t size = size_t(source->dmSize) + source->dmDriverExtra;
  if (size < sizeof(DEVMODEW)) size = sizeof(DEVMODEW);
  auto* block = static_cast<DEVMODEW*>(std::calloc(1, size));
  if (!block) return nullptr;
  std::memcpy(block, source, size_t(source->dmSize) + source->dmDriverExtra);
  return block;
}

// Takes the pointer by reference and nulls it, so a second call does nothing.
void PC3File::freeDevmode(DEVMODEW*& devmode) {
  std::free(devmode);
  devmode = nullptr;
}

// Resets the settings and papers but leaves the device-mode block and m_lastError alone;
// initBuiltIn replaces the block afterwards through resetDevmode.
void PC3File::clear() {
  m_loaded = false;
  m_loadErrors.clear();
  m_path = m_plotName = m_description = m_driverInner = m_driverString = OdString();
  m_port = m_extension = m_pmpFile = m_currentPaper = OdString();
  m_plotToFile = false;
  m_dpi = 0;
  m_colorDepth = 24;
  m_quality = 90;
  m_papers.clear();
  m_customPapers.clear();
  m_customEntry = Papersize();
}

OdResult PC3File::copyFrom(const PC3File& other) {
  if (&other == this) return eOk;
  if (!other.m_loaded || other.driver() == nullptr) return eInvalidInput;
  // The block is copied before the old one is freed, so a failed allocation leaves this object as
  // it was. Null is a failure only if the other object has a block.
  DEVMODEW* devmode = CopyDevmode(other.m_pDevmode);
  if (other.m_pDevmode && !devmode) return eInvalidInput;
  freeDevmode(m_pDevmode);
  m_pDevmode = devmode;
  m_loaded = other.m_loaded;
  m_loadErrors = other.m_loadErrors;
  m_lastError = other.m_lastError;
  m_path = other.m_path;
  m_plotName = other.m_plotName;
  m_description = other.m_description;
  m_driverInner = other.m_driverInner;
  m_driverString = other.m_driverString;
  m_port = other.m_port;
  m_extension = other.m_extension;
  m_pmpFile = other.m_pmpFile;
  m_plotToFile = other.m_plotToFile;
  m_dpi = other.m_dpi;
  m_colorDepth = other.m_colorDepth;
  m_quality = other.m_quality;
  m_papers = other.m_papers;
  m_customPapers = other.m_customPapers;
  m_currentPaper = other.m_currentPaper;
  m_customEntry = other.m_customEntry;
  return eOk;
}

bool PC3File::initBuiltIn(const VxPlDriverInfo& driver) {
  clear();
  m_plotName = OdString(L"$:") + driver.name;
  m_description = driver.description;
  m_driverInner = driver.name;
  m_driverString = driver.description;
  m_port = L"FILE:";
  m_plotToFile = true;
  m_extension = driver.extension;
  // Zero for vector drivers makes resetDevmode leave the resolution fields unset.
  m_dpi = driver.raster ? vx::vplt::kDefaultRasterDpi : 0;
  m_papers = vx::vplt::driverPapers(driver);
  m_currentPaper = vx::vplt::defaultPaperName(driver);
  m_loaded = true;
  // Comes last because the block is filled from the plot name, the resolution and the current
  // paper set above.
  resetDevmode();
  return true;
}

// The manager keeps a pointer to this object, not a copy, so later changes to the papers show
// through it.
bool PC3File::initDriverMrg() {
  if (!m_loaded || driver() == nullptr) return false;
  CVxDriverManager::getInstancePtr()->bind(*this);
  return true;
}

// Found by name on each call, so changing m_driverInner changes the driver with no pointer to
// refresh.
const VxPlDriverInfo* PC3File::driver() const { return vxplFindDriver(m_driverInner); }

OdString PC3File::get_pc3_filename() const {
  if (m_path.isEmpty()) return m_plotName.isEmpty() ? OdString() : m_plotName + L".pc3";
  // The later of the two separators wins: in "C:\plot\a.pc3" cut is 7 and the name starts at 8.
  // Without a separator cut is -1 and the whole path is the name.
  int cut = std::max(m_path.reverseFind(L'/'), m_path.reverseFind(L'\\'));
  return m_path.mid(cut + 1);
}
OdString PC3File::get_pc3_path() const { return m_path; }
OdString PC3File::get_driverstring() const { return m_driverString; }
OdString PC3File::get_driverinner() const { return m_driverInner; }
OdString PC3File::get_port() const { return m_port; }
OdString PC3File::get_description() const { return m_description; }
OdString PC3File::get_plot_name() const { return m_plotName; }
OdString PC3File::get_pmpfile() const { return m_pmpFile; }
OdString PC3File::getDefaultExtName() const { return m_extension; }
void PC3File::set_port(const OdString& port) { m_port = port; }
void PC3File::set_description(const OdString& text) { m_description = text; }
void PC3File::set_pmpfile(const OdString& path) { m_pmpFile = path; }
void PC3File::setDefaultExtName(const OdString& ext) { m_extension = ext; }

bool PC3File::isFilePort() const { return m_port.iCompare(L"FILE:") == 0 || m_port.iCompare(L"FILE") == 0; }

bool PC3File::isHdiDriver() const {
  const VxPlDriverInfo* d = driver();
  return d && d->hdi;
}

// A single length paper in the standard list makes this false, and custom papers aren't looked at.
// The empty list needs its own test, since all_of is true for it.
bool PC3File::isPixelPaperDevice() const {
  if (m_papers.empty()) return false;
  return std::all_of(m_papers.begin(), m_papers.end(), [](const Papersize& p) { return p.isPixelPaper(); });
}

std::vector<Papersize> PC3File::get_AllPapers() const {
  std::vector<Papersize> all = m_papers;
  all.insert(all.end(), m_customPapers.begin(), m_customPapers.end());
  return all;
}

// The index counts through the standard papers and then the custom ones, the order of
// get_AllPapers: with 30 standard papers the second custom one is 31. The match is exact, and a
// standard paper wins over a custom one of the same name.
int PC3File::findPaper(const OdString& canonicalName) const {
  for (size_t i = 0; i < m_papers.size(); ++i)
    if (m_papers[i].canonicalName == canonicalName) return static_cast<int>(i);
  for (size_t i = 0; i < m_customPapers.size(); ++i)
    if (m_customPapers[i].canonicalName == canonicalName) return static_cast<int>(m_papers.size() + i);
  return -1;
}

// The paper made by set_paper_size is in neither list, so it is checked first. A name found
// nowhere gives a default Papersize.
Papersize PC3File::getCur_PapersizeOfIndex() const {
  if (!m_customEntry.canonicalName.isEmpty() && m_customEntry.canonicalName == m_currentPaper)
    return m_customEntry;
  int index = findPaper(m_currentPaper);
  if (index < 0) return Papersize();
  return index < static_cast<int>(m_papers.size()) ? m_papers[index] : m_customPapers[index - m_papers.size()];
}

int32_t PC3File::get_paper_size() const {
  return static_cast<int32_t>(getCur_PapersizeOfIndex().size.paperIndex);
}

OdString PC3File::getCur_Paper() const { return getCur_PapersizeOfIndex().localName; }

bool PC3File::getCur_PapersizeLocalAndGlobalName(OdString& localName, OdString& canonicalName) const {
  Papersize current = getCur_PapersizeOfIndex();
  // An empty canonical name means there is no current paper; both outputs then stay untouched.
  if (current.canonicalName.isEmpty()) return false;
  localName = current.localName;
  canonicalName = current.canonicalName;
  return true;
}

// An unknown name is refused and the current paper kept. The test for emptiness stops an empty
// name from matching an unset m_customEntry.
bool PC3File::setCur_Paper(const OdString& canonicalName) {
  if (findPaper(canonicalName) < 0 && !(canonicalName == m_customEntry.canonicalName && !canonicalName.isEmpty()))
    return false;
  m_currentPaper = canonicalName;
  syncDevmodeToPaper();
  return true;
}

// A number that belongs to a listed paper selects it and ignores the given size. The user paper
// number, or one not listed, builds a paper from width and height instead.
void PC3File::set_paper_size(int32_t number, int32_t width, int32_t height) {
  for (const Papersize& p : get_AllPapers()) {
    if (static_cast<int32_t>(p.size.paperIndex) == number && number != int32_t(kVxPlUserPaperNumber)) {
      setCur_Paper(p.canonicalName);
      return;
    }
  }
  // The sizes come in tenths of a millimetre: 2100 becomes 210.0 mm.
  Papersize custom = vxplMakePaper(L"User", width / 10.0, height / 10.0, kPaperMillimeters, 0,
                                   static_cast<uint32_t>(number));
  custom.kind = kPaperCustom;
  m_customEntry = custom;
  // Set directly rather than through setCur_Paper; getCur_PapersizeOfIndex finds the entry by this
  // name.
  m_currentPaper = custom.canonicalName;
  syncDevmodeToPaper();
}

// Returns the lowest free number, so one released by a deletion is given out again. Only custom
// papers are compared.
uint32_t PC3File::nextCustomNumber() const {
  uint32_t number = kVxPlFirstCustomPaperNumber;
  while (std::any_of(m_customPapers.begin(), m_customPapers.end(),
                     [&](const Papersize& p) { return p.size.paperIndex == number; }))
    ++number;
  return number;
}

// Returns the paper's number, or -1 when it is refused. Papers are told apart by canonical name
// here, and any number the caller put in is replaced.
int PC3File::createCustomPaper(const Papersize& paper) {
  const PaperSizeInfo& s = paper.size;
  if (s.width <= 0 || s.height <= 0 || vxplMediaUnitFactor(s.units) == 0.0 || paper.canonicalName.isEmpty())
    return -1;
  // The limit is in tenths of a millimetre, so it can't apply to pixel papers.
  if (s.units != kPaperPixels && (s.width > vx::vplt::kMaxCustomPaper || s.height > vx::vplt::kMaxCustomPaper))
    return -1;
  Papersize copy = paper;
  copy.kind = kPaperCustom;
  auto same = std::find_if(m_customPapers.begin(), m_customPapers.end(),
                           [&](const Papersize& p) { return p.canonicalName == paper.canonicalName; });
  if (same != m_customPapers.end()) {
    // Replacing a paper of the same name keeps its number, so that number still leads to it.
    copy.size.paperIndex = same->size.paperIndex;
    *same = copy;
  } else {
    copy.size.paperIndex = nextCustomNumber();
    m_customPapers.push_back(copy);
  }
  return static_cast<int>(copy.size.paperIndex);
}

// Goes by number, unlike createCustomPaper: a paper with the same number is replaced whatever its
// name, and the size isn't checked.
void PC3File::addCustomPapersize(const Papersize& paper) {
  Papersize copy = paper;
  copy.kind = kPaperCustom;
  for (auto& p : m_customPapers) {
    if (p.size.paperIndex == paper.size.paperIndex) {
      p = copy;
      return;
    }
  }
  m_customPapers.push_back(copy);
}

void PC3File::deleteCustomPapersizeOfId(uint32_t number) {
  std::erase_if(m_customPapers, [&](const Papersize& p) { return p.size.paperIndex == number; });
}

void PC3File::cleanUpPMPData() { m_customPapers.clear(); }

// Builds a fresh block, so earlier driver data and edits in the old one are lost. Without memory
// the object is left with no block, which syncDevmodeToPaper accepts.
void PC3File::resetDevmode() {
  freeDevmode(m_pDevmode);
  m_pDevmode = allocDevmode(sizeof(DEVMODEW));
  if (!m_pDevmode) return;
  // One character less than the field holds is copied; the block is zeroed, so the name stays
  // terminated even when cut.
  std::wcsncpy(m_pDevmode->dmDeviceName, m_plotName.c_str(), CCHDEVICENAME - 1);
  m_pDevmode->dmSpecVersion = 0x0401;
  m_pDevmode->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_COLOR;
  m_pDevmode->dmCopies = 1;
  // Any depth below 24 bits, such as 8, counts as monochrome.
  m_pDevmode->dmColor = m_colorDepth >= 24 ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME;
  if (m_dpi > 0) {
    m_pDevmode->dmFields |= DM_PRINTQUALITY | DM_YRESOLUTION;
    m_pDevmode->dmPrintQuality = static_cast<short>(m_dpi);
    m_pDevmode->dmYResolution = static_cast<short>(m_dpi);
  }
  syncDevmodeToPaper();
}

// Has to run after each change of the current paper, or the block goes on describing the previous
// one.
void PC3File::syncDevmodeToPaper() {
  if (!m_pDevmode) return;
  Papersize current = getCur_PapersizeOfIndex();
  m_pDevmode->dmPaperSize = static_cast<short>(current.size.paperIndex);
  // Orientation comes from the paper's shape alone; a square one counts as portrait.
  m_pDevmode->dmOrientation = current.size.width > current.size.height ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  if (current.size.units != kPaperPixels) {
    // The fields are 16-bit, in tenths of a millimetre, so a 5 m paper (50000) is held at 32767,
    // about 3.28 m. Pixel papers skip this, as their sizes aren't lengths.
    m_pDevmode->dmPaperWidth = static_cast<short>(std::clamp(current.size.width, 0, 32767));
    m_pDevmode->dmPaperLength = static_cast<short>(std::clamp(current.size.height, 0, 32767));
  }
  // wcsncpy fills the rest with zeros, so a short name leaves nothing of a longer earlier one.
  std::wcsncpy(m_pDevmode->dmFormName, current.localName.c_str(), CCHFORMNAME - 1);
}
