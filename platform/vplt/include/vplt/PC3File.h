#pragma once
// PC3File: one plotter configuration, read from and written to a .pc3 file
// in the engine's own text format (described at the top of PC3Format.cpp),
// with its .pmp companion for custom papers.
//
// A configuration owns a device-mode block (m_pDevmode). Its destructor does
// not free the block: the owner frees it first with PC3File::freeDevmode.
#include <cstdint>
#include <vector>

#include "sdk/OdResult.h"
#include "sdk/OdString.h"
#include "vplt/DevMode.h"
#include "vplt/Papersize.h"
#include "vplt/PlotDrivers.h"

class PC3File {
 public:
  PC3File();
  ~PC3File();
  PC3File(const PC3File&) = delete;
  PC3File& operator=(const PC3File&) = delete;

  // A deep copy of other, device-mode block included (this configuration's
  // old block is freed). A source that was never loaded, or whose last load
  // failed, gives eInvalidInput and leaves this configuration unchanged.
  OdResult copyFrom(const PC3File& other);

  // Device-mode blocks: allocated zeroed with dmSize = sizeof(DEVMODEW) and
  // dmDriverExtra = size - sizeof(DEVMODEW); freed and nulled.
  static DEVMODEW* allocDevmode(size_t size);
  static DEVMODEW* CopyDevmode(const DEVMODEW* source);
  static void freeDevmode(DEVMODEW*& devmode);

  // Reads a configuration. isPc3File false means path is a system printer
  // name; there are none here, so that fails. False for a missing or damaged
  // file: loadErrors() then lists every refused line with its reason, and the
  // configuration keeps nothing of the file.
  bool initPC3(const OdString& path, bool isPc3File);
  // A configuration made on the spot for a built-in driver: its name is
  // "$:" + the driver name, its papers the driver's stock papers, file port.
  bool initBuiltIn(const VxPlDriverInfo& driver);
  // Binds the driver manager to this configuration; false when the driver is
  // not one of the engine's.
  bool initDriverMrg();
  const std::vector<OdString>& loadErrors() const { return m_loadErrors; }
  bool isLoaded() const { return m_loaded; }

  // Writes the configuration (same format); false with lastError() when the
  // file cannot be written. exportPC3 is the same call.
  bool savePC3(const OdString& path);
  bool exportPC3(const OdString& path) { return savePC3(path); }
  const OdString& lastError() const { return m_lastError; }

  // The .pmp companion: its path, and its custom papers. importPMP replaces
  // the custom papers with those of the file (false for a damaged file, the
  // papers unchanged); exPortPMP writes them (an empty path does nothing and
  // gives false).
  bool importPMP(const OdString& path);
  bool exPortPMP(const OdString& path);
  void cleanUpPMPData();

  // Identity.
  OdString get_pc3_filename() const;  // file name with ".pc3"
  OdString get_pc3_path() const;      // full path of the file read or written
  OdString get_driverstring() const;
  OdString get_driverinner() const;   // the engine driver name, e.g. "PDF 1.0"
  OdString get_port() const;          // "FILE:" file port, "" AutoSpool, else a named port
  OdString get_description() const;
  OdString get_plot_name() const;     // device (model) name
  OdString get_pmpfile() const;
  OdString getDefaultExtName() const; // plot file extension, without the dot
  void set_port(const OdString& port);
  void set_description(const OdString& text);
  void set_pmpfile(const OdString& path);
  void setDefaultExtName(const OdString& ext);

  // Kinds.
  bool isFilePort() const;
  bool isPlotToFile() const { return m_plotToFile; }
  // The Plot dialog sets it from its plot-to-file box for the plot at hand.
  void setPlotToFile(bool toFile) { m_plotToFile = toFile; }
  bool isHdiDriver() const;
  bool isSystemDriver() const { return false; }  // no system printers here
  bool isDefaultSystemDriver() const { return false; }
  bool isPixelPaperDevice() const;  // every paper is a pixel paper
  const VxPlDriverInfo* driver() const;  // null when unknown

  // Raster output.
  int32_t get_dpi() const { return m_dpi; }
  int32_t get_colordepth() const { return m_colorDepth; }  // 8 grey, 24 colour
  int32_t get_quality() const { return m_quality; }       // 0..100
  void set_dpi(int32_t dpi) { m_dpi = dpi; }

  // Papers: the driver's papers then the custom papers, in that order.
  // Entries stay where they are until the list is changed.
  const std::vector<Papersize>& get_PaperList() const { return m_papers; }
  const std::vector<Papersize>& get_CustomPapersizeList() const { return m_customPapers; }
  std::vector<Papersize> get_AllPapers() const;
  int findPaper(const OdString& canonicalName) const;  // index in get_AllPapers, or -1

  // The current paper.
  int32_t get_paper_size() const;  // its number, 0 when none
  OdString getCur_Paper() const;   // its local name
  Papersize getCur_PapersizeOfIndex() const;  // an empty entry (width 0) when none
  bool getCur_PapersizeLocalAndGlobalName(OdString& localName, OdString& canonicalName) const;
  bool setCur_Paper(const OdString& canonicalName);
  // Makes the paper of that number current; a custom size (number 256 or a
  // number the device lacks) with width and height (tenths of a millimetre)
  // becomes the configuration's own custom entry.
  void set_paper_size(int32_t number, int32_t width, int32_t height);
  // The entry a caller may fill for a paper the device lacks.
  Papersize& customEntry() { return m_customEntry; }

  // Custom papers. createCustomPaper adds (or replaces, by canonical name) a
  // custom paper and returns its number, or -1 when its size is not usable or
  // exceeds the driver's largest custom paper.
  int createCustomPaper(const Papersize& paper);
  void addCustomPapersize(const Papersize& paper);  // replaces the paper of the same number
  void deleteCustomPapersizeOfId(uint32_t number);

  // The device-mode block, read and written directly by callers.
  DEVMODEW* m_pDevmode = nullptr;

 private:
  friend class PC3Reader;
  friend class PC3Writer;
  void clear();
  void resetDevmode();
  void syncDevmodeToPaper();
  uint32_t nextCustomNumber() const;

  bool m_loaded = false;
  std::vector<OdString> m_loadErrors;
  OdString m_lastError;

  OdString m_path;
  OdString m_plotName;
  OdString m_description;
  OdString m_driverInner;
  OdString m_driverString;
  OdString m_port;
  OdString m_extension;
  OdString m_pmpFile;
  bool m_plotToFile = false;
  int32_t m_dpi = 0;
  int32_t m_colorDepth = 24;
  int32_t m_quality = 90;
  std::vector<Papersize> m_papers;
  std::vector<Papersize> m_customPapers;
  OdString m_currentPaper;  // canonical name
  Papersize m_customEntry;
};
