// Module loading: resource files found as Windows finds libraries.
#include <climits>
#include <cwchar>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

#include "module_table.h"
#include "path_util.h"
#include "text_file.h"
#include "text_util.h"
#include "win32/error.h"
#include "win32/paths.h"

namespace vx::win32::detail {
namespace {

// The classic image base; the executable's handle never changes.
const HMODULE kExecutableHandle = reinterpret_cast<HMODULE>(static_cast<ULONG_PTR>(0x400000));

std::wstring OwnExecutablePath() {
  std::vector<char> buffer(PATH_MAX);
  // readlink adds no terminator, so the string is built from the returned length. On failure the
  // path is "/".
  const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  return n > 0 ? FromSystemPath(std::string(buffer.data(), static_cast<size_t>(n))) : L"/";
}

struct ModuleState {
  LoadedModule executable;
  std::map<ULONG_PTR, std::unique_ptr<LoadedModule>> loaded;
  // Handles are never reused, so a freed handle cannot reach another module.
  ULONG_PTR next = 0x10000000;
  std::vector<std::wstring> searchPath;
  std::vector<ModuleLoadRecord> log;

  ModuleState() { Reset(); }
  // `next` is left alone on purpose of the rule above: a handle from before the reset then matches
  // no module loaded after it.
  void Reset() {
    executable = LoadedModule{kExecutableHandle, OwnExecutablePath(), 1, {}};
    loaded.clear();
    searchPath.clear();
    log.clear();
  }
};

// Built on first use. Callers hold ModuleLock() for as long as they use the reference.
ModuleState& State() {
  static ModuleState state;
  return state;
}

bool IsRegularFile(const std::wstring& path) {
  struct stat info {};
  // stat follows symbolic links, so a link to a file counts, while a folder of that name does not.
  return ::stat(ToSystemPath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::wstring BaseName(std::wstring_view path) { return std::wstring(path.substr(FileNameOffset(path))); }

// ".dll" unless the name has an extension; a trailing '.' means none.
std::wstring WithDefaultExtension(std::wstring name) {
  if (name.back() == L'.') {
    name.pop_back();
    return name;
  }
  // The dot is looked for only from the file name on, so "my.dir/res" still becomes
  // "my.dir/res.dll".
  return name.find(L'.', FileNameOffset(name)) == std::wstring::npos ? name + L".dll" : name;
}

// Compares exactly, case included, so the path must already be in the absolute form that AddModule
// stored. The executable is not searched.
LoadedModule* ByPath(const std::wstring& path) {
  for (auto& [id, module] : State().loaded)
    if (module->path == path) return module.get();
  return nullptr;
}

// Ignores case and tries the executable first. When several loaded modules share a name, the one
// loaded earliest wins, because the map is ordered by handle and handles only grow.
LoadedModule* ByBaseName(std::wstring_view name) {
  ModuleState& state = State();
  if (EqualNoCase(BaseName(state.executable.path), name)) return &state.executable;
  for (auto& [id, module] : state.loaded)
    if (EqualNoCase(BaseName(module->path), name)) return module.get();
  return nullptr;
}

HMODULE AddModule(const std::wstring& path, std::vector<ResourceEntry> resources) {
  ModuleState& state = State();
  auto module = std::make_unique<LoadedModule>();
  module->handle = reinterpret_cast<HMODULE>(state.next);
  // The first module gets 0x10000000, the next 0x10010000, and so on.
  state.next += 0x10000;
  module->path = path;
  module->loadCount = 1;
  module->resources = std::move(resources);
  // Read out before the module moves into the map, since `module` is null afterwards.
  const HMODULE handle = module->handle;
  state.loaded.emplace(reinterpret_cast<ULONG_PTR>(handle), std::move(module));
  return handle;
}

HMODULE AddReference(LoadedModule* module) {
  // The executable is not counted; its loadCount stays 1, and FreeLibrary skips it in the same
  // way.
  if (module != &State().executable) ++module->loadCount;
  return module->handle;
}

// The files a name may be, in the order they are tried.
std::vector<std::wstring> Candidates(const std::wstring& name, DWORD flags) {
  // A name with any folder part yields exactly one candidate; only bare names are searched for.
  if (IsAbsolutePath(name)) return {CanonicalizePath(name)};
  if (name.find_first_of(L"/\\") != std::wstring::npos) return {AbsolutePath(name)};
  constexpr DWORD kSearchFlags = LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_APPLICATION_DIR |
                                 LOAD_LIBRARY_SEARCH_USER_DIRS | LOAD_LIBRARY_SEARCH_SYSTEM32 |
                                 LOAD_LIBRARY_SEARCH_DEFAULT_DIRS;
  const ModuleState& state = State();
  std::vector<std::wstring> folders;
  const std::wstring executableFolder = FolderOf(state.executable.path);
  // Flags that name only folders without a counterpart here, such as LOAD_LIBRARY_SEARCH_SYSTEM32
  // alone, leave the list empty, and the load then fails with ERROR_MOD_NOT_FOUND.
  if (flags & kSearchFlags) {
    // Only the folders the flags name. There is no system folder and no
    // user folder (AddDllDirectory) here, and the load directory applies
    // only to full paths.
    if (flags & (LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS))
      folders.push_back(executableFolder);
  } else {
    // The order matters, as the first existing file decides: the executable's folder, the current
    // folder, then the configured search path.
    folders.push_back(executableFolder);
    folders.push_back(CurrentFolder());
    folders.insert(folders.end(), state.searchPath.begin(), state.searchPath.end());
  }
  std::vector<std::wstring> paths;
  for (const std::wstring& folder : folders) paths.push_back(AbsolutePath(folder + L"/" + name));
  return paths;
}

}  // namespace

std::recursive_mutex& ModuleLock() {
  // Recursive, so a thread that already holds the lock can call functions that take it again.
  static std::recursive_mutex mutex;
  return mutex;
}

// The pointer stays good only while the lock is held; a later FreeLibrary or ResetModules may
// destroy the module.
LoadedModule* FindModule(HMODULE handle) {
  ModuleState& state = State();
  if (!handle || handle == kExecutableHandle) return &state.executable;
  const auto it = state.loaded.find(reinterpret_cast<ULONG_PTR>(handle));
  return it == state.loaded.end() ? nullptr : it->second.get();
}

}  // namespace vx::win32::detail

using namespace vx::win32;
using namespace vx::win32::detail;

HMODULE LoadLibraryExW(LPCWSTR fileName, HANDLE file, DWORD flags) {
  if (!fileName || !*fileName || file) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::lock_guard lock(ModuleLock());
  ModuleState& state = State();
  // Logged before the search, so failed loads appear too. The last field is filled in only when a
  // file on disk is picked; it stays empty when a loaded module is reused.
  state.log.push_back({fileName, flags, {}});
  const std::wstring name = WithDefaultExtension(fileName);
  const bool bare = name.find_first_of(L"/\\") == std::wstring::npos;
  // a bare name already loaded is that module, wherever it came from
  if (bare) {
    if (LoadedModule* module = ByBaseName(name)) return AddReference(module);
  }
  for (const std::wstring& path : Candidates(name, flags)) {
    // Loaded modules are checked before the disk for each candidate, so a module is found again
    // even if its file has since gone.
    if (LoadedModule* module = ByPath(path)) return AddReference(module);
    if (!IsRegularFile(path)) continue;
    // the first file found decides, as on Windows
    state.log.back().opened = path;
    std::string bytes;
    std::vector<ResourceEntry> resources;
    if (!ReadFileBytes(ToSystemPath(path), bytes)) {
      SetLastError(ERROR_ACCESS_DENIED);
      return nullptr;
    }
    if (!ReadResourceFile(std::vector<BYTE>(bytes.begin(), bytes.end()), resources)) {
      SetLastError(ERROR_BAD_FORMAT);
      return nullptr;
    }
    return AddModule(path, std::move(resources));
  }
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

HMODULE LoadLibraryW(LPCWSTR fileName) { return LoadLibraryExW(fileName, nullptr, 0); }

BOOL FreeLibrary(HMODULE module) {
  std::lock_guard lock(ModuleLock());
  // Null is turned away here because FindModule would take it for the executable.
  LoadedModule* loaded = module ? FindModule(module) : nullptr;
  if (!loaded) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Freeing the executable succeeds and changes nothing. For other modules the last release erases
  // the entry, which destroys its resources along with it.
  if (loaded != &State().executable && --loaded->loadCount == 0)
    State().loaded.erase(reinterpret_cast<ULONG_PTR>(module));
  return TRUE;
}

// Adds no reference, so the handle lasts only as long as someone else's load does.
HMODULE GetModuleHandleW(LPCWSTR moduleName) {
  std::lock_guard lock(ModuleLock());
  if (!moduleName) return State().executable.handle;
  const std::wstring name = WithDefaultExtension(moduleName);
  LoadedModule* module = nullptr;
  if (name.find_first_of(L"/\\") == std::wstring::npos) {
    module = ByBaseName(name);
  } else {
    const std::wstring path = AbsolutePath(name);
    // ByPath does not cover the executable, so its path is compared separately.
    module = path == State().executable.path ? &State().executable : ByPath(path);
  }
  if (!module) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  return module->handle;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size) {
  std::wstring path;
  {
    std::lock_guard lock(ModuleLock());
    const LoadedModule* loaded = FindModule(module);
    if (!loaded) {
      SetLastError(ERROR_MOD_NOT_FOUND);
      return 0;
    }
    // Copied under the lock, since another thread may free the module once the lock is released.
    path = loaded->path;
  }
  if (!fileName || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  // The terminator must fit as well. A path of 10 characters needs size 11 and returns 10; with
  // size 10 it is cut to 9 characters plus the terminator and also returns 10, so the error code
  // tells the two apart.
  if (path.size() < size) {
    std::wmemcpy(fileName, path.c_str(), path.size() + 1);
    return static_cast<DWORD>(path.size());
  }
  std::wmemcpy(fileName, path.c_str(), size - 1);
  fileName[size - 1] = L'\0';
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return size;
}

namespace vx::win32 {

void ResetModules() {
  // Drops every loaded module whatever its load count, so no LoadedModule pointer may be kept
  // across this call.
  std::lock_guard lock(ModuleLock());
  State().Reset();
}

void SetExecutablePath(const std::wstring& path) {
  std::lock_guard lock(ModuleLock());
  State().executable.path = AbsolutePath(path);
}

// Unlike LoadLibraryExW this neither searches nor logs, and a file that cannot be read still gives
// a module, just one without resources.
HMODULE RegisterLoadedModule(const std::wstring& path) {
  std::lock_guard lock(ModuleLock());
  const std::wstring full = AbsolutePath(path);
  if (LoadedModule* module = ByPath(full)) return AddReference(module);
  std::string bytes;
  std::vector<ResourceEntry> resources;
  if (ReadFileBytes(ToSystemPath(full), bytes)) ReadResourceFile(std::vector<BYTE>(bytes.begin(), bytes.end()), resources);
  return AddModule(full, std::move(resources));
}

void SetModuleSearchPath(const std::vector<std::wstring>& folders) {
  std::lock_guard lock(ModuleLock());
  State().searchPath = folders;
}

int ModuleLoadCount(HMODULE module) {
  std::lock_guard lock(ModuleLock());
  // Null gives 0 here rather than the executable's count.
  const LoadedModule* loaded = module ? FindModule(module) : nullptr;
  return loaded ? loaded->loadCount : 0;
}

std::vector<ModuleLoadRecord> ModuleLoadLog() {
  std::lock_guard lock(ModuleLock());
  return State().log;
}

}  // namespace vx::win32
