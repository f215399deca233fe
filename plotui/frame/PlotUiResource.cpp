/*
 * Finds and loads the libraries that hold the module's texts, dialogs and keywords, and makes one
 * of them current for a limited time. The two getters load on first use and keep the handle in a
 * global. PlotUiResourceScope switches MFC's resource handle on construction and puts the old one
 * back on destruction, so scopes can be nested.
 */
#include "frame/PlotUiResource.h"

#include <string>

#include "host/vxut.h"
#include "mfc/module_state.h"
#include "win32/modules.h"

namespace {

// Resource libraries are opened as data only, and only by full path: a
// same-named file on the search path (the folder of an opened drawing, say)
// must never be picked up in place of ours.
constexpr DWORD kDataOnly = LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE;

HMODULE g_resourceLibrary = nullptr;
HMODULE g_keywordLibrary = nullptr;

// Keeps the trailing separator, so a file name can be appended directly: "C:\App\plotui.vrx" gives
// "C:\App\". Empty on failure.
std::wstring FolderOf(HMODULE module) {
  wchar_t path[MAX_PATH] = {};
  const DWORD n = GetModuleFileNameW(module, path, MAX_PATH);
  // A path that does not fit is cut off and reported as MAX_PATH, so that value counts as failure
  // too.
  if (n == 0 || n >= MAX_PATH) return {};
  std::wstring full(path, n);
  const size_t cut = full.find_last_of(L"\\/");
  if (cut == std::wstring::npos) return {};
  return full.substr(0, cut + 1);
}

// The resource library's path: beside the module loaded as "plotui.vrx".
std::wstring ResourceLibraryPath() {
  HMODULE self = GetModuleHandleW(L"plotui.vrx");
  if (!self) return {};
  const std::wstring folder = FolderOf(self);
  return folder.empty() ? std::wstring() : folder + L"plotuires.dll";
}

// The comparison is exact, including case. A differently spelled path counts as another library,
// and the scope then loads its own.
bool SamePath(HMODULE module, const std::wstring& path) {
  wchar_t loaded[MAX_PATH] = {};
  const DWORD n = GetModuleFileNameW(module, loaded, MAX_PATH);
  return n > 0 && n < MAX_PATH && path == loaded;
}

}  // namespace

HMODULE GetPlotUiResourceModule() {
  if (g_resourceLibrary) return g_resourceLibrary;
  const std::wstring path = ResourceLibraryPath();
  // A failure is not remembered: the global stays null, and the next call tries again and prints
  // the message again.
  if (!path.empty()) g_resourceLibrary = LoadLibraryExW(path.c_str(), nullptr, kDataOnly);
  if (!g_resourceLibrary) vxutPrintf(L"Error: Cannot load plotuires.dll!\n");
  return g_resourceLibrary;
}

HMODULE GetPlotKeywordResourceModule() {
  if (g_keywordLibrary) return g_keywordLibrary;
  // A null module means the program's executable, so this library is looked for beside the host
  // program, not beside this module.
  const std::wstring folder = FolderOf(nullptr);
  if (!folder.empty()) g_keywordLibrary = LoadLibraryExW((folder + L"mivokwlres.dll").c_str(), nullptr, kDataOnly);
  return g_keywordLibrary;
}

// Clears the handles without FreeLibrary, so handles given out earlier stay valid and the next
// getter call loads again.
void ResetPlotUiResourceModules() {
  g_resourceLibrary = nullptr;
  g_keywordLibrary = nullptr;
}

PlotUiResourceScope::PlotUiResourceScope(Source source) {
  HMODULE library = nullptr;
  if (source == Source::KeptLibrary) {
    library = GetPlotUiResourceModule();
  } else {
    const std::wstring path = ResourceLibraryPath();
    if (!path.empty()) {
      // GetModuleHandleW adds no reference, so a library found this way must not be freed by the
      // scope. Only the load below sets `module` and `loadedHere`.
      library = GetModuleHandleW(L"plotuires.dll");
      if (library && !SamePath(library, path)) library = nullptr;  // someone else's library
      if (!library) {
        library = LoadLibraryExW(path.c_str(), nullptr, kDataOnly);
        if (library) {
          module = library;
          loadedHere = true;
        }
      }
    }
  }
  if (library) {
    // Saved before the switch. When no library was found, `active` stays unset and the current
    // handle is left alone at both ends.
    previous = AfxGetResourceHandle();
    AfxSetResourceHandle(library);
    active = true;
  }
}

PlotUiResourceScope::~PlotUiResourceScope() {
  // The old handle goes back before the library is freed, so MFC is not left with a handle to an
  // unloaded library.
  if (active) AfxSetResourceHandle(previous);
  if (module && loadedHere) FreeLibrary(module);
}
