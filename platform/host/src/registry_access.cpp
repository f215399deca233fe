#include "host/registry_access.h"

#include <cwchar>
#include <vector>

#include "win32/registry.h"

CJwUiRegistryAccess::CJwUiRegistryAccess(HKEY root, const wchar_t* subKey, bool writable) {
  const REGSAM access = writable ? (KEY_READ | KEY_WRITE) : KEY_READ;
  LONG result = writable ? RegCreateKeyExW(root, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key,
                                           nullptr)
                         : RegOpenKeyExW(root, subKey, 0, access, &key);
  if (result != ERROR_SUCCESS) key = nullptr;
}

CJwUiRegistryAccess::~CJwUiRegistryAccess() {
  if (key) RegCloseKey(key);
}

bool CJwUiRegistryAccess::readString(const wchar_t* valueName, CString& out) const {
  if (!key) return false;
  DWORD type = 0;
  DWORD bytes = 0;
  if (RegQueryValueExW(key, valueName, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS) return false;
  if ((type != REG_SZ && type != REG_EXPAND_SZ) || bytes % sizeof(wchar_t) != 0) return false;
  std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1, L'\0');
  if (RegQueryValueExW(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &bytes) != ERROR_SUCCESS)
    return false;
  out = text.data();
  return true;
}

bool CJwUiRegistryAccess::writeString(const wchar_t* valueName, const wchar_t* text) {
  if (!key || !text) return false;
  const DWORD bytes = static_cast<DWORD>((std::wcslen(text) + 1) * sizeof(wchar_t));
  return RegSetValueExW(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), bytes) == ERROR_SUCCESS;
}
