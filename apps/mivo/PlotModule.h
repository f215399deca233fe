#pragma once
// The plot UI module, plotui.vrx, loaded from the program's own folder.
#include <string>

#include "win32/types.h"

class PlotModule {
 public:
  PlotModule() = default;
  ~PlotModule();
  PlotModule(const PlotModule&) = delete;
  PlotModule& operator=(const PlotModule&) = delete;

  // Loads the module beside `executable`, makes it known to the module
  // functions (GetModuleFileNameW finds it) and finds its entry points.
  bool Load(const std::string& executable, std::string& error);
  // The module's InitPlotUI and ExitPlotUI; 0 when not loaded.
  int Init();
  int Exit();
  // The module's Page Setup dialog on the current layout: 1 OK, 0 Cancel,
  // -1 not shown (also when the module has no such entry).
  int PageSetup();
  void Unload();

 private:
  void* m_handle = nullptr;
  HMODULE m_registered = nullptr;
  int (*m_init)() = nullptr;
  int (*m_exit)() = nullptr;
  int (*m_pageSetup)() = nullptr;
};
