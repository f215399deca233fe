#pragma once
// Modules are resource files, never code: LoadLibraryW maps a file carrying
// the resource-file signature and hands out a handle to its resources. A
// full path loads only that file. A bare name is searched as Windows does:
// the executable's folder, then the current folder, then the folders of the
// search path (vx::win32::SetModuleSearchPath); LOAD_LIBRARY_SEARCH_* flags
// restrict the search as documented. A name without an extension gets
// ".dll"; a trailing '.' means no extension.
#include <string>
#include <vector>

#include "win32/resources.h"
#include "win32/types.h"

#define DONT_RESOLVE_DLL_REFERENCES 0x00000001ul
#define LOAD_LIBRARY_AS_DATAFILE 0x00000002ul
#define LOAD_WITH_ALTERED_SEARCH_PATH 0x00000008ul
#define LOAD_IGNORE_CODE_AUTHZ_LEVEL 0x00000010ul
#define LOAD_LIBRARY_AS_IMAGE_RESOURCE 0x00000020ul
#define LOAD_LIBRARY_AS_DATAFILE_EXCLUSIVE 0x00000040ul
#define LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR 0x00000100ul
#define LOAD_LIBRARY_SEARCH_APPLICATION_DIR 0x00000200ul
#define LOAD_LIBRARY_SEARCH_USER_DIRS 0x00000400ul
#define LOAD_LIBRARY_SEARCH_SYSTEM32 0x00000800ul
#define LOAD_LIBRARY_SEARCH_DEFAULT_DIRS 0x00001000ul

HMODULE LoadLibraryW(LPCWSTR fileName);
HMODULE LoadLibraryExW(LPCWSTR fileName, HANDLE file, DWORD flags);
// Each load counts; the module unloads when FreeLibrary brings it to zero.
BOOL FreeLibrary(HMODULE module);
// A loaded module by file name (without regard to case; a name with a folder
// compares the full path); null gives the executable.
HMODULE GetModuleHandleW(LPCWSTR moduleName);
// Returns the characters copied without the terminator; when the buffer is
// short the path is cut to size - 1 characters plus the terminator, the
// return value is size and the last error ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);

namespace vx::win32 {

// Unloads every module, clears the search path and the load log, and makes
// the executable this process's own file again.
void ResetModules();
// The path GetModuleFileNameW(nullptr) reports; its folder is searched first.
void SetExecutablePath(const std::wstring& path);
// A module loaded by other means (the plug-in the host loads with dlopen),
// so that GetModuleHandleW and GetModuleFileNameW find it. Counts as one load.
// Its resources are available when the file is a resource file.
HMODULE RegisterLoadedModule(const std::wstring& path);
// The folders searched after the executable's and the current folder.
void SetModuleSearchPath(const std::vector<std::wstring>& folders);
// 0 when the handle is not a loaded module.
int ModuleLoadCount(HMODULE module);

// One entry per LoadLibrary call: what was asked for and the file it opened
// (empty when it opened none: not found, or already loaded).
struct ModuleLoadRecord {
  std::wstring request;
  DWORD flags = 0;
  std::wstring opened;
};
std::vector<ModuleLoadRecord> ModuleLoadLog();

}  // namespace vx::win32
