/*
 * Loads the plot UI library, looks up its entry points by name and calls through them. Load fills
 * the pointers, the calls return a fixed value while their pointer is null, and Unload puts
 * everything back to the unloaded state, so a second Unload does nothing.
 */
#include "PlotModule.h"

#include <dlfcn.h>

#include <filesystem>

#include "base/Utf.h"
#include "win32/modules.h"

PlotModule::~PlotModule() { Unload(); }

bool PlotModule::Load(const std::string& executable, std::string& error) {
  const std::filesystem::path path = std::filesystem::path(executable).parent_path() / "plotui.vrx";
  m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!m_handle) {
    // dlerror forgets its message once read, so the one result is kept and tested.
    const char* reason = dlerror();
    error = "cannot load " + path.string() + ": " + (reason ? reason : "unknown error");
    return false;
  }
  m_init = reinterpret_cast<int (*)()>(dlsym(m_handle, "InitPlotUI"));
  m_exit = reinterpret_cast<int (*)()>(dlsym(m_handle, "ExitPlotUI"));
  if (!m_init || !m_exit) {
    error = path.string() + " has no InitPlotUI or ExitPlotUI";
    Unload();
    return false;
  }
  // This entry is optional: without it Load still succeeds and PageSetup returns -1.
  m_pageSetup = reinterpret_cast<int (*)()>(dlsym(m_handle, "OpenCurrentLayoutPageSetup"));
  m_registered = vx::win32::RegisterLoadedModule(vx::Utf8ToWide(path.string()));
  return true;
}

int PlotModule::Init() { return m_init ? m_init() : 0; }

int PlotModule::Exit() { return m_exit ? m_exit() : 0; }

int PlotModule::PageSetup() { return m_pageSetup ? m_pageSetup() : -1; }

void PlotModule::Unload() {
  // The registration is given up first, while the library is still loaded.
  if (m_registered) FreeLibrary(m_registered);
  m_registered = nullptr;
  if (m_handle) dlclose(m_handle);
  m_handle = nullptr;
  m_init = nullptr;
  m_exit = nullptr;
  m_pageSetup = nullptr;
}
