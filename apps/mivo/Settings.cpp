/*
 * Finds the settings folder from the environment and moves the registry between memory and
 * registry.reg in it. Loading comes first in a session, since it also makes the folder that saving
 * writes into; saving works the path out again from the same variables.
 */
#include "Settings.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "base/Utf.h"
#include "host/folders.h"
#include "host/profiles.h"
#include "win32/registry.h"

namespace {

// A variable that is set but empty counts as unset. XDG_CONFIG_HOME=/a gives /a/mivo; with neither
// variable usable the settings go to the temporary folder.
std::filesystem::path ConfigurationFolder() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "mivo";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".config" / "mivo";
  return std::filesystem::temp_directory_path() / "mivo";
}

std::filesystem::path RegistryFile() { return ConfigurationFolder() / "registry.reg"; }

}  // namespace

bool LoadMivoSettings(std::string& error) {
  const std::filesystem::path folder = ConfigurationFolder();
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  // The error code decides, as create_directories also returns false for a folder that already
  // exists.
  if (failure || !vx::host::SetConfigurationRoot(vx::Utf8ToWide(folder.string()), vx::host::DefaultSamplesFolder())) {
    error = "cannot use the configuration folder " + folder.string();
    return false;
  }
  const std::filesystem::path registry = RegistryFile();
  if (std::filesystem::exists(registry)) vx::win32::LoadRegistryFile(vx::Utf8ToWide(registry.string()));
  // Tested after the registry is loaded, so a stored current profile is kept.
  if (vx::host::CurrentProfileKey().empty()) vx::host::ResetProfiles();
  return true;
}

// REGEDIT4 in UTF-8, so that the settings can be read and searched with
// the usual tools; it loads back as the Unicode form does.
bool SaveMivoSettings() {
  return vx::win32::SaveRegistryFile(vx::Utf8ToWide(RegistryFile().string()), vx::win32::RegFileForm::Regedit4);
}
