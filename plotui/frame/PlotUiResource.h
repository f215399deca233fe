#pragma once
// The module's resource library (texts, dialog templates, bitmaps) and the
// scope that makes it the current resource module while a command runs.
#include "win32/types.h"

// The resource library beside the module, loaded on first use and kept for the
// life of the process; null (after a message on the command line) when it
// cannot be loaded, and the next call tries again.
HMODULE GetPlotUiResourceModule();

// The host's keyword library, from the host's own folder, loaded once and kept;
// null when it is missing.
HMODULE GetPlotKeywordResourceModule();

// Forgets the kept handles (tests load modules afresh for each case).
void ResetPlotUiResourceModules();

class PlotUiResourceScope {
 public:
  enum class Source { KeptLibrary, ByName };

  explicit PlotUiResourceScope(Source source = Source::KeptLibrary);
  ~PlotUiResourceScope();
  PlotUiResourceScope(const PlotUiResourceScope&) = delete;
  PlotUiResourceScope& operator=(const PlotUiResourceScope&) = delete;

 private:
  HMODULE module = nullptr;    // the library when this scope loaded it itself
  HMODULE previous = nullptr;  // the resource handle in force before the scope
  bool loadedHere = false;
  bool active = false;         // the scope changed the resource handle
};
