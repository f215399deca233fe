#pragma once
// The host's folders and its file search, and the host environment settings
// (kept in the registry below the current profile's "General" key).
//
// The folders sit below one root that the host sets up at start-up (the user's
// configuration folder; tests point it at a temporary folder):
//   <root>/AppData     application data (vxutGetAppDataDir)
//   <root>/Documents   the user's documents (vxutGetUserDocumentDir)
//   <root>/Plotters, <root>/Plotters/PMP Files, <root>/Plot Styles
//                      the plot search paths (VxPlotMivoService::getSearchPath)
#include <cstddef>
#include <string>
#include <vector>

#include "host/result_codes.h"

// The application-data folder, with a trailing '/'. With `create`, the folder
// is made when missing. False when the buffer is too small (or the folder is
// missing and not created).
bool vxutGetAppDataDir(wchar_t* buffer, bool create = false, std::size_t size = 260);
bool vxutGetUserDocumentDir(wchar_t* buffer, std::size_t size = 260);

// Finds a file: a path with a folder is taken as it is; a bare or relative
// name is looked for in the current folder, the current drawing's folder and
// the support folders, in that order. VXRT_NORM with the full path, or
// VXRT_ERROR when not found or the buffer is too small.
int vxedFindFile(const wchar_t* name, wchar_t* result, std::size_t size);

// VXRT_NORM with the value; VXRT_ERROR when the setting is missing or the
// buffer too small.
int vxedGetEnv(const wchar_t* name, wchar_t* value, std::size_t size);
// VXRT_NORM; VXRT_ERROR when the profile key cannot be written.
int vxedSetEnv(const wchar_t* name, const wchar_t* value);

template <std::size_t N>
int vxedFindFile(const wchar_t* name, wchar_t (&result)[N]) {
  return vxedFindFile(name, result, N);
}
template <std::size_t N>
int vxedGetEnv(const wchar_t* name, wchar_t (&value)[N]) {
  return vxedGetEnv(name, value, N);
}

namespace vx::host {

// Sets the root and creates the folders above; the plot folders are filled
// from `samples` (its "plotters" files go to Plotters, "plot styles" to Plot
// Styles) when they are empty. An empty `samples` copies nothing.
bool SetConfigurationRoot(const std::wstring& root, const std::wstring& samples = L"");
const std::wstring& ConfigurationRoot();
// The project's sample folder as built in (may not exist).
std::wstring DefaultSamplesFolder();

std::wstring AppDataFolder();    // with a trailing '/'
std::wstring DocumentsFolder();  // with a trailing '/'
std::wstring PlotterConfigFolder();
std::wstring PlotterDescFolder();
std::wstring PlotStyleFolder();

// The folders vxedFindFile searches after the current folder and the drawing's.
void SetSupportFolders(std::vector<std::wstring> folders);

// The registry key of the current profile below HKEY_CURRENT_USER, e.g.
// "Software\\Mivo\\Profiles\\<<Unnamed Profile>>"; empty without a profile.
std::wstring CurrentProfileKey();

}  // namespace vx::host
