#include "mfc/atlbase.h"

#include <cstring>
#include <cwchar>
#include <vector>

namespace {

constexpr REGSAM kWow64Bits = KEY_WOW64_32KEY | KEY_WOW64_64KEY;

// The value's type and exact bytes in one read.
LONG ReadValue(HKEY key, LPCWSTR name, DWORD& type, std::vector<BYTE>& data) {
  DWORD size = 0;
  LONG status = RegQueryValueExW(key, name, nullptr, &type, nullptr, &size);
  if (status != ERROR_SUCCESS) return status;
  data.resize(size);
  status = RegQueryValueExW(key, name, nullptr, &type, size ? data.data() : nullptr, &size);
  data.resize(size);
  return status;
}

// A fixed-size value of one type (REG_DWORD, REG_QWORD).
template <typename T>
LONG QueryFixed(HKEY key, LPCWSTR name, DWORD expectedType, T& value) {
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
  const LONG status = ReadValue(key, name, type, data);
  if (status != ERROR_SUCCESS) return status;
  if (type != expectedType || data.size() != sizeof(T)) return ERROR_INVALID_DATA;
  std::memcpy(&value, data.data(), sizeof(T));
  return ERROR_SUCCESS;
}

}  // namespace

CRegKey::CRegKey(CRegKey&& other) noexcept
    : m_hKey(other.m_hKey), m_samWOW64(other.m_samWOW64), m_pTM(other.m_pTM) {
  other.m_hKey = nullptr;
  other.m_samWOW64 = 0;
}

CRegKey& CRegKey::operator=(CRegKey&& other) noexcept {
  if (this != &other) {
    Close();
    m_hKey = other.m_hKey;
    m_samWOW64 = other.m_samWOW64;
    m_pTM = other.m_pTM;
    other.m_hKey = nullptr;
    other.m_samWOW64 = 0;
  }
  return *this;
}

CRegKey::~CRegKey() noexcept { Close(); }

LONG CRegKey::Create(HKEY parent, LPCWSTR keyName, LPWSTR keyClass, DWORD options, REGSAM access,
                     LPSECURITY_ATTRIBUTES security, LPDWORD disposition) noexcept {
  HKEY key = nullptr;
  const LONG status = RegCreateKeyExW(parent, keyName, 0, keyClass, options, access, security, &key, disposition);
  if (status != ERROR_SUCCESS) return status;
  // the parent may be the key held: close it only once the new one is open
  Close();
  m_hKey = key;
  m_samWOW64 = access & kWow64Bits;
  return ERROR_SUCCESS;
}

LONG CRegKey::Open(HKEY parent, LPCWSTR keyName, REGSAM access) noexcept {
  HKEY key = nullptr;
  const LONG status = RegOpenKeyExW(parent, keyName, 0, access, &key);
  if (status != ERROR_SUCCESS) return status;
  Close();
  m_hKey = key;
  m_samWOW64 = access & kWow64Bits;
  return ERROR_SUCCESS;
}

LONG CRegKey::Close() noexcept {
  if (!m_hKey) return ERROR_SUCCESS;
  const LONG status = RegCloseKey(m_hKey);
  m_hKey = nullptr;
  m_samWOW64 = 0;
  return status;
}

void CRegKey::Attach(HKEY key) noexcept {
  if (key != m_hKey) Close();
  m_hKey = key;
}

HKEY CRegKey::Detach() noexcept {
  const HKEY key = m_hKey;
  m_hKey = nullptr;
  m_samWOW64 = 0;
  return key;
}

LONG CRegKey::QueryDWORDValue(LPCWSTR valueName, DWORD& value) noexcept {
  return QueryFixed(m_hKey, valueName, REG_DWORD, value);
}

LONG CRegKey::QueryQWORDValue(LPCWSTR valueName, ULONGLONG& value) noexcept {
  return QueryFixed(m_hKey, valueName, REG_QWORD, value);
}

LONG CRegKey::QueryStringValue(LPCWSTR valueName, LPWSTR buffer, ULONG* chars) noexcept {
  if (!chars) return ERROR_INVALID_PARAMETER;
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
  const LONG status = ReadValue(m_hKey, valueName, type, data);
  if (status != ERROR_SUCCESS) return status;
  if (type != REG_SZ && type != REG_EXPAND_SZ && type != REG_MULTI_SZ) return ERROR_INVALID_DATA;
  if (data.size() % sizeof(wchar_t) != 0) return ERROR_INVALID_DATA;
  const ULONG needed = static_cast<ULONG>(data.size() / sizeof(wchar_t));
  if (needed == 0) {
    // no bytes at all reads as an empty text
    if (buffer && *chars > 0) buffer[0] = L'\0';
    *chars = 0;
    return ERROR_SUCCESS;
  }
  wchar_t last;
  std::memcpy(&last, data.data() + data.size() - sizeof(wchar_t), sizeof(wchar_t));
  if (last != L'\0') return ERROR_INVALID_DATA;
  if (!buffer) {
    *chars = needed;
    return ERROR_SUCCESS;
  }
  if (*chars < needed) {
    *chars = needed;
    return ERROR_MORE_DATA;
  }
  std::memcpy(buffer, data.data(), data.size());
  *chars = needed;
  return ERROR_SUCCESS;
}

LONG CRegKey::QueryBinaryValue(LPCWSTR valueName, void* data, ULONG* bytes) noexcept {
  if (!bytes) return ERROR_INVALID_PARAMETER;
  DWORD type = REG_NONE;
  std::vector<BYTE> value;
  const LONG status = ReadValue(m_hKey, valueName, type, value);
  if (status != ERROR_SUCCESS) return status;
  if (type != REG_BINARY) return ERROR_INVALID_DATA;
  if (data && *bytes < value.size()) {
    *bytes = static_cast<ULONG>(value.size());
    return ERROR_MORE_DATA;
  }
  if (data && !value.empty()) std::memcpy(data, value.data(), value.size());
  *bytes = static_cast<ULONG>(value.size());
  return ERROR_SUCCESS;
}

LONG CRegKey::QueryValue(LPCWSTR valueName, DWORD* type, void* data, ULONG* bytes) noexcept {
  return RegQueryValueExW(m_hKey, valueName, nullptr, type, static_cast<LPBYTE>(data), bytes);
}

LONG CRegKey::SetValue(LPCWSTR valueName, DWORD type, const void* data, ULONG bytes) noexcept {
  return RegSetValueExW(m_hKey, valueName, 0, type, static_cast<const BYTE*>(data), bytes);
}

LONG CRegKey::SetDWORDValue(LPCWSTR valueName, DWORD value) noexcept {
  return SetValue(valueName, REG_DWORD, &value, sizeof value);
}

LONG CRegKey::SetQWORDValue(LPCWSTR valueName, ULONGLONG value) noexcept {
  return SetValue(valueName, REG_QWORD, &value, sizeof value);
}

LONG CRegKey::SetStringValue(LPCWSTR valueName, LPCWSTR value, DWORD type) noexcept {
  if (!value || (type != REG_SZ && type != REG_EXPAND_SZ)) return ERROR_INVALID_PARAMETER;
  return SetValue(valueName, type, value, static_cast<ULONG>((std::wcslen(value) + 1) * sizeof(wchar_t)));
}

LONG CRegKey::SetBinaryValue(LPCWSTR valueName, const void* data, ULONG bytes) noexcept {
  return SetValue(valueName, REG_BINARY, data, bytes);
}

LONG CRegKey::DeleteValue(LPCWSTR valueName) noexcept { return RegDeleteValueW(m_hKey, valueName); }

LONG CRegKey::DeleteSubKey(LPCWSTR subKey) noexcept { return RegDeleteKeyExW(m_hKey, subKey, m_samWOW64, 0); }

LONG CRegKey::RecurseDeleteKey(LPCWSTR subKey) noexcept {
  CRegKey key;
  LONG status = key.Open(m_hKey, subKey, KEY_READ | KEY_WRITE | m_samWOW64);
  if (status != ERROR_SUCCESS) return status;
  // delete the first child until none is left: indexes shift as keys go
  wchar_t name[256];
  while (true) {
    DWORD chars = 256;
    status = RegEnumKeyExW(key.m_hKey, 0, name, &chars, nullptr, nullptr, nullptr, nullptr);
    if (status == ERROR_NO_MORE_ITEMS) break;
    if (status != ERROR_SUCCESS) return status;
    status = key.RecurseDeleteKey(name);
    if (status != ERROR_SUCCESS) return status;
  }
  key.Close();
  return DeleteSubKey(subKey);
}
