#pragma once
// "VxPlotPlotstyleService" (plot style names) and "MivoPlotDriverService"
// (driver property dialogs). The module only caches them so far; their
// operations come with their first callers.
#include "sdk/RxObject.h"

class VxPlotPlotstyleService : public OdRxObject {
 public:
  static constexpr const wchar_t* kName = L"VxPlotPlotstyleService";
};

class MivoPlotDriverService : public OdRxObject {
 public:
  static constexpr const wchar_t* kName = L"MivoPlotDriverService";
};
