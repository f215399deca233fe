#pragma once
// CVxDriverManager: one instance describing the driver of the configuration
// last bound to it (PC3File::initDriverMrg). Its answers follow that
// configuration as it changes; queries without a bound configuration (none
// yet, or it was destroyed) answer for no driver: empty lists and false.
#include <cstdint>
#include <vector>

#include "sdk/OdString.h"
#include "vplt/DevMode.h"
#include "vplt/Papersize.h"
#include "vplt/PlotDrivers.h"

class PC3File;

class CVxDriverManager {
 public:
  static CVxDriverManager* getInstancePtr();

  // Bound by PC3File::initDriverMrg; a destroyed configuration unbinds
  // itself; unbind() returns to no driver (tests).
  void bind(const PC3File& config);
  void unbind();
  void forget(const PC3File* config);
  const PC3File* boundConfig() const { return m_config; }
  const VxPlDriverInfo* driver() const;

  // The largest custom paper, tenths of a millimetre; false without a driver.
  bool get_MaxCustomPaperSize(int32_t& width, int32_t& height) const;
  // The driver's stock papers (empty source and width: all of them).
  std::vector<Papersize> get_Papersize(const OdString& source, const OdString& width) const;
  std::vector<Papersize> get_StandardPapers() const;
  std::vector<Papersize> get_CustomPapers() const;
  // The custom papers of the bound configuration after its device mode
  // changed: their number.
  int getCustomDeviceCapabilities_PAPERSIZES(const DEVMODEW* devmode);
  // 2 when the driver offers pixel papers only, else 1; 0 without a driver.
  int getCompatibilityOfUnits() const;
  bool isMultiPageSupported() const;

  // An HP driver: its name starts with "HP" or names HPGL (any case).
  static bool isHPDriver(const OdString& driverName);

 private:
  CVxDriverManager() = default;
  const PC3File* m_config = nullptr;
};
