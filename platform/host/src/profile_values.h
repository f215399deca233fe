#pragma once
// Text values below the current profile's key, one sub-key per section.
#include <string>

namespace vx::host::detail {

bool ReadProfileString(const wchar_t* section, const wchar_t* name, std::wstring& value);
bool WriteProfileString(const wchar_t* section, const wchar_t* name, const wchar_t* value);
// The section's key below HKEY_CURRENT_USER; empty without a profile.
std::wstring ProfileSectionKey(const wchar_t* section);

}  // namespace vx::host::detail
