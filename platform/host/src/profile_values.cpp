#include "profile_values.h"

#include "host/folders.h"
#include "host/registry_access.h"
#include "win32/registry.h"

namespace vx::host::detail {

std::wstring ProfileSectionKey(const wchar_t* section) {
  std::wstring profile = CurrentProfileKey();
  if (profile.empty() || !section || !*section) return {};
  return profile + L"\\" + section;
}

bool ReadProfileString(const wchar_t* section, const wchar_t* name, std::wstring& value) {
  std::wstring key = ProfileSectionKey(section);
  if (key.empty() || !name) return false;
  CJwUiRegistryAccess access(HKEY_CURRENT_USER, key.c_str());
  CString text;
  if (!access.readString(name, text)) return false;
  value = text.GetString();
  return true;
}

bool WriteProfileString(const wchar_t* section, const wchar_t* name, const wchar_t* value) {
  std::wstring key = ProfileSectionKey(section);
  if (key.empty() || !name || !value) return false;
  CJwUiRegistryAccess access(HKEY_CURRENT_USER, key.c_str(), true);
  return access.writeString(name, value);
}

}  // namespace vx::host::detail
