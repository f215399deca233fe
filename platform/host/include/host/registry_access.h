#pragma once
// The host's registry access class: one key opened for reading (or writing),
// with text reads that report whether the value was there.
#include "mfc/cstring.h"
#include "win32/types.h"

class CJwUiRegistryAccess {
 public:
  CJwUiRegistryAccess(HKEY root, const wchar_t* subKey, bool writable = false);
  ~CJwUiRegistryAccess();
  CJwUiRegistryAccess(const CJwUiRegistryAccess&) = delete;
  CJwUiRegistryAccess& operator=(const CJwUiRegistryAccess&) = delete;

  bool isOpen() const { return key != nullptr; }
  // A null or empty name reads the key's default value.
  bool readString(const wchar_t* valueName, CString& out) const;
  bool writeString(const wchar_t* valueName, const wchar_t* text);

 private:
  HKEY key = nullptr;
};
