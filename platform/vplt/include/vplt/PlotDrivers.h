#pragma once
// The drivers built into the plot engine. A configuration names its driver
// by one of these names (compared without regard to case); a plot device
// name "$:" followed by a driver name plots through that driver with a
// configuration made on the spot (see PC3File::initBuiltIn).
#include "sdk/OdString.h"

enum class VxPlDriverKind {
  kPdf,
  kPng,
  kJpg,
  kBmp,
  kWmf,
  kEmf,
  kEps,
  kHpgl,
  kHpgl2,
  kDwf,
  kDwfx,
};

struct VxPlDriverInfo {
  VxPlDriverKind kind;
  const wchar_t* name;         // driver name, e.g. L"PDF 1.0"
  const wchar_t* altNames;     // other accepted spellings, ';'-separated, or empty
  const wchar_t* formatName;   // e.g. L"PDF", used in messages
  const wchar_t* extension;    // default plot file extension, without the dot
  const wchar_t* description;  // driver string of a configuration made on the spot
  bool canWrite;               // false: plotting fails with a message naming the format
  bool raster;                 // draws pixels at the configuration's resolution
  bool multiPage;              // one file holds several sheets
  bool hdi;                    // an engine driver (not a system printer driver)
};

// The driver of that name (or one of its other spellings), or null.
const VxPlDriverInfo* vxplFindDriver(const OdString& name);
const VxPlDriverInfo& vxplDriverInfo(VxPlDriverKind kind);

// For a device name of the form "$:<driver>", the driver; null for any other
// name or an unknown driver.
const VxPlDriverInfo* vxplDriverOfDeviceName(const OdString& deviceName);
bool vxplIsDriverDeviceName(const OdString& deviceName);

// "Cannot write <format> files: this plot engine has no <format> writer."
OdString vxplUnsupportedFormatMessage(const VxPlDriverInfo& driver);
