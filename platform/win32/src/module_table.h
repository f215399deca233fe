#pragma once
// The loaded modules, shared by the loader and the resource functions.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "win32/modules.h"
#include "win32/resource_file.h"

namespace vx::win32::detail {

struct LoadedModule {
  HMODULE handle = nullptr;
  std::wstring path;  // absolute, '/' separated
  int loadCount = 0;
  std::vector<ResourceEntry> resources;
};

std::recursive_mutex& ModuleLock();
// The module for a handle (null names the executable), or null when the
// handle is not loaded. Callers hold ModuleLock().
LoadedModule* FindModule(HMODULE handle);

}  // namespace vx::win32::detail
