#pragma once
// The one class through which the module's settings are read and written:
// an open key below the current profile, with typed reads that fall back to a
// default and writes that create missing sub-keys. Value paths are sub-key
// names and a value name separated by backslashes; an empty last component
// names the key's default value.
#include "frame/AutoSetLocale.h"
#include "mfc/atlbase.h"
#include "mfc/cstring.h"
#include "win32/types.h"

class CVxEdRegistry {
 public:
  // Characters of a text read through ReadStringExpand, terminator included.
  static constexpr int kTextChars = 260;

  CVxEdRegistry();
  virtual ~CVxEdRegistry();
  CVxEdRegistry(CVxEdRegistry&& other) noexcept;
  CVxEdRegistry& operator=(CVxEdRegistry&&) = delete;
  CVxEdRegistry(const CVxEdRegistry&) = delete;
  CVxEdRegistry& operator=(const CVxEdRegistry&) = delete;

  // The current profile's key path below HKEY_CURRENT_USER.
  static bool GetCurrentProfileRegistryPath(CString& out);
  // A registry object open on <profile>\Dialogs; with no known profile it has
  // no key open, so reads give their defaults and writes fail.
  static CVxEdRegistry OpenDialogsKey();
  // 0 done, 3 empty path, 2 an empty component before the last. Both outputs
  // are new[] copies for the caller; subKeyPath stays null for one component.
  static int SplitValuePath(const wchar_t* valuePath, wchar_t** valueName, wchar_t** subKeyPath);

  LONG OpenProfileKey();
  LONG CreateSubKey(const wchar_t* name, CVxEdRegistry& child);
  LONG CreateKey(const wchar_t* subKey, CRegKey& out);

  DWORD ReadDword(const wchar_t* valuePath, DWORD fallback);
  // `buffer` holds at least kTextChars characters and is never written past.
  wchar_t* ReadStringExpand(const wchar_t* valuePath, wchar_t* buffer, const wchar_t* defaultText);
  bool ReadString(const wchar_t* valuePath, CString& out);
  double ReadDouble(const wchar_t* valuePath, double fallback);
  bool ReadBool(const wchar_t* valuePath, bool fallback);

  LONG WriteDword(const wchar_t* valuePath, DWORD value);
  LONG WriteString(const wchar_t* valuePath, const wchar_t* text);

  bool IsOpen() const { return key.m_hKey != nullptr; }
  const wchar_t* Path() const { return path; }

 private:
  LONG OpenBelowRoot(const CString& keyPath);
  // The key that holds a value: this key, or the sub-key part of the value
  // path opened into `sub`. Reads give null when it is missing; writes create it.
  CRegKey* OpenForRead(const wchar_t* subKeyPath, CRegKey& sub);
  LONG OpenForWrite(const wchar_t* subKeyPath, CRegKey& sub, CRegKey*& target);

  CRegKey key;
  HKEY root = nullptr;
  wchar_t* path = nullptr;
  CVxAutoSetLocale locale;
};
