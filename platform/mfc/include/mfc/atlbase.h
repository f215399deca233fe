#pragma once
// The ATL registry key class over the registry API. Move-only: a move hands
// the key over, and the destructor closes what is held.
#include "win32/registry.h"
#include "win32/types.h"

class CAtlTransactionManager;

class CRegKey {
 public:
  CRegKey() noexcept = default;
  explicit CRegKey(HKEY key) noexcept : m_hKey(key) {}
  explicit CRegKey(CAtlTransactionManager* transactionManager) noexcept : m_pTM(transactionManager) {}
  CRegKey(CRegKey&& other) noexcept;
  CRegKey& operator=(CRegKey&& other) noexcept;
  CRegKey(const CRegKey&) = delete;
  CRegKey& operator=(const CRegKey&) = delete;
  ~CRegKey() noexcept;

  operator HKEY() const noexcept { return m_hKey; }  // NOLINT

  // Both close what the object held first.
  LONG Create(HKEY parent, LPCWSTR keyName, LPWSTR keyClass = nullptr, DWORD options = REG_OPTION_NON_VOLATILE,
              REGSAM access = KEY_READ | KEY_WRITE, LPSECURITY_ATTRIBUTES security = nullptr,
              LPDWORD disposition = nullptr) noexcept;
  LONG Open(HKEY parent, LPCWSTR keyName, REGSAM access = KEY_READ | KEY_WRITE) noexcept;
  LONG Close() noexcept;
  void Attach(HKEY key) noexcept;
  HKEY Detach() noexcept;

  // ERROR_INVALID_DATA when the value is not a 4-byte REG_DWORD (8-byte
  // REG_QWORD).
  LONG QueryDWORDValue(LPCWSTR valueName, DWORD& value) noexcept;
  LONG QueryQWORDValue(LPCWSTR valueName, ULONGLONG& value) noexcept;
  // chars: the buffer's size in characters on input, the characters stored
  // including the terminator on output, or the count needed with
  // ERROR_MORE_DATA. ERROR_INVALID_DATA unless the value is a string type
  // holding whole characters ending with a terminator.
  LONG QueryStringValue(LPCWSTR valueName, LPWSTR buffer, ULONG* chars) noexcept;
  LONG QueryBinaryValue(LPCWSTR valueName, void* data, ULONG* bytes) noexcept;
  LONG QueryValue(LPCWSTR valueName, DWORD* type, void* data, ULONG* bytes) noexcept;

  LONG SetDWORDValue(LPCWSTR valueName, DWORD value) noexcept;
  LONG SetQWORDValue(LPCWSTR valueName, ULONGLONG value) noexcept;
  // Stores the text with its terminator.
  LONG SetStringValue(LPCWSTR valueName, LPCWSTR value, DWORD type = REG_SZ) noexcept;
  LONG SetBinaryValue(LPCWSTR valueName, const void* data, ULONG bytes) noexcept;
  LONG SetValue(LPCWSTR valueName, DWORD type, const void* data, ULONG bytes) noexcept;

  LONG DeleteValue(LPCWSTR valueName) noexcept;
  // Fails when the sub-key has sub-keys of its own.
  LONG DeleteSubKey(LPCWSTR subKey) noexcept;
  // Deletes the sub-key with everything below it.
  LONG RecurseDeleteKey(LPCWSTR subKey) noexcept;

  HKEY m_hKey = nullptr;
  REGSAM m_samWOW64 = 0;
  CAtlTransactionManager* m_pTM = nullptr;
};
