#include "host/folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "base/Utf.h"
#include "host/profiles.h"
#include "host/registry_access.h"
#include "profile_values.h"
#include "var_value.h"
#include "win32/paths.h"
#include "win32/registry.h"

#ifndef VX_SAMPLES_DIR
#define VX_SAMPLES_DIR ""
#endif

namespace fs = std::filesystem;

namespace {

std::wstring& Root() {
  static std::wstring root;
  return root;
}

std::vector<std::wstring>& SupportFolders() {
  static std::vector<std::wstring> folders;
  return folders;
}

fs::path SystemPath(const std::wstring& path) { return fs::path(vx::win32::ToSystemPath(path)); }

std::wstring WithSlash(std::wstring folder) {
  if (!folder.empty() && folder.back() != L'/' && folder.back() != L'\\') folder += L'/';
  return folder;
}

std::wstring DefaultRoot() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  std::string base = config && *config ? config : std::string(home && *home ? home : "/tmp") + "/.config";
  return vx::Utf8ToWide(base + "/mivo");
}

// Copies the files of `from` into `to` when `to` holds no file (folders
// below it do not count).
void FillWhenEmpty(const fs::path& from, const fs::path& to) {
  std::error_code error;
  if (!fs::is_directory(from, error)) return;
  for (const auto& entry : fs::directory_iterator(to, error))
    if (entry.is_regular_file()) return;
  for (const auto& entry : fs::directory_iterator(from, error))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), to / entry.path().filename(), error);
}

int CopyOut(const std::wstring& text, wchar_t* buffer, std::size_t size) {
  if (!buffer || size == 0 || text.size() + 1 > size) {
    if (buffer && size) buffer[0] = L'\0';
    return VXRT_ERROR;
  }
  text.copy(buffer, text.size());
  buffer[text.size()] = L'\0';
  return VXRT_NORM;
}

std::wstring Below(const wchar_t* name) { return WithSlash(vx::host::ConfigurationRoot()) + name; }

}  // namespace

namespace vx::host {

bool SetConfigurationRoot(const std::wstring& root, const std::wstring& samples) {
  Root() = root;
  std::error_code error;
  for (const std::wstring& folder :
       {AppDataFolder(), DocumentsFolder(), PlotterConfigFolder(), PlotterDescFolder(), PlotStyleFolder()})
    fs::create_directories(SystemPath(folder), error);
  if (error) return false;
  if (!samples.empty()) {
    FillWhenEmpty(SystemPath(samples) / "plotters", SystemPath(PlotterConfigFolder()));
    FillWhenEmpty(SystemPath(samples) / "plotstyles", SystemPath(PlotStyleFolder()));
  }
  return true;
}

const std::wstring& ConfigurationRoot() {
  if (Root().empty()) SetConfigurationRoot(DefaultRoot(), DefaultSamplesFolder());
  return Root();
}

std::wstring DefaultSamplesFolder() { return vx::Utf8ToWide(VX_SAMPLES_DIR); }

std::wstring AppDataFolder() { return Below(L"AppData/"); }
std::wstring DocumentsFolder() { return Below(L"Documents/"); }
std::wstring PlotterConfigFolder() { return Below(L"Plotters"); }
std::wstring PlotterDescFolder() { return Below(L"Plotters/PMP Files"); }
std::wstring PlotStyleFolder() { return Below(L"Plot Styles"); }

void SetSupportFolders(std::vector<std::wstring> folders) { SupportFolders() = std::move(folders); }

std::wstring CurrentProfileKey() {
  CString name;
  CJwUiRegistryAccess profiles(HKEY_CURRENT_USER, kProfilesKey);
  if (!profiles.readString(nullptr, name) || name.IsEmpty()) return {};
  CString key;
  if (!vxProfileManagerPtr()->getProfileRegistryKey(name, key)) return {};
  std::wstring text = key.GetString();
  const std::wstring hive = L"HKEY_CURRENT_USER\\";
  if (text.compare(0, hive.size(), hive) != 0) return {};
  return text.substr(hive.size());
}

}  // namespace vx::host

bool vxutGetAppDataDir(wchar_t* buffer, bool create, std::size_t size) {
  const std::wstring folder = vx::host::AppDataFolder();
  std::error_code error;
  if (create) fs::create_directories(SystemPath(folder), error);
  if (!fs::is_directory(SystemPath(folder), error)) {
    if (buffer && size) buffer[0] = L'\0';
    return false;
  }
  return CopyOut(folder, buffer, size) == VXRT_NORM;
}

bool vxutGetUserDocumentDir(wchar_t* buffer, std::size_t size) {
  return CopyOut(vx::host::DocumentsFolder(), buffer, size) == VXRT_NORM;
}

int vxedFindFile(const wchar_t* name, wchar_t* result, std::size_t size) {
  // The name may be the result buffer itself.
  const std::wstring wanted = name ? name : L"";
  if (result && size) result[0] = L'\0';
  if (wanted.empty()) return VXRT_ERROR;
  auto found = [&](const std::wstring& path) {
    std::error_code error;
    return fs::is_regular_file(SystemPath(path), error);
  };
  if (wanted[0] == L'/' || wanted[0] == L'\\')
    return found(wanted) ? CopyOut(wanted, result, size) : VXRT_ERROR;
  std::vector<std::wstring> folders;
  wchar_t current[1024];
  if (DWORD n = GetCurrentDirectoryW(1024, current); n > 0 && n < 1024) folders.push_back(current);
  bool saved = false;
  std::wstring drawing = vx::host::detail::CurrentDrawingPath(saved);
  if (saved) {
    size_t cut = drawing.find_last_of(L"/\\");
    if (cut != std::wstring::npos) folders.push_back(drawing.substr(0, cut));
  }
  for (const auto& folder : SupportFolders()) folders.push_back(folder);
  for (const auto& folder : folders) {
    std::wstring path = WithSlash(folder) + wanted;
    if (found(path)) return CopyOut(path, result, size);
  }
  return VXRT_ERROR;
}

int vxedGetEnv(const wchar_t* name, wchar_t* value, std::size_t size) {
  if (value && size) value[0] = L'\0';
  std::wstring text;
  if (!vx::host::detail::ReadProfileString(L"General", name, text)) return VXRT_ERROR;
  return CopyOut(text, value, size);
}

int vxedSetEnv(const wchar_t* name, const wchar_t* value) {
  return vx::host::detail::WriteProfileString(L"General", name, value) ? VXRT_NORM : VXRT_ERROR;
}
