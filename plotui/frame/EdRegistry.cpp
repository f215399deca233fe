/*
 * Reads and writes values below one open registry key, addressed by paths whose last component is
 * the value name and whose earlier ones are sub-keys. Each access splits the path, opens or
 * creates the sub-key and then works on the value. Typed reads fall back to the caller's default,
 * while writes return a Win32 error code. The key itself is found through the host's current
 * profile or made below another object's key, and path keeps its text so that child paths can be
 * built from it.
 */
#include "frame/EdRegistry.h"

#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

#include "host/profiles.h"
#include "host/registry_access.h"
#include "win32/crt.h"
#include "win32/environment.h"
#include "win32/registry.h"

namespace {

// The copy comes from new[], and the owner must release it with delete[].
wchar_t* CopyText(const wchar_t* text, size_t length) {
  wchar_t* copy = new wchar_t[length + 1];
  std::wmemcpy(copy, text, length);
  copy[length] = L'\0';
  return copy;
}

// Frees the two outputs of SplitValuePath at the end of a read or write.
struct SplitPath {
  wchar_t* valueName = nullptr;
  wchar_t* subKeyPath = nullptr;
  // Must stay declared after the two pointers. Members are initialised in declaration order, so
  // with result first the null initialisers would run after SplitValuePath and wipe out the
  // pointers it had stored.
  int result = 3;

  explicit SplitPath(const wchar_t* valuePath)
      : result(CVxEdRegistry::SplitValuePath(valuePath, &valueName, &subKeyPath)) {}
  ~SplitPath() {
    delete[] valueName;
    delete[] subKeyPath;
  }
  bool ok() const { return result == 0; }
};

// The key text without its first component (the hive); false without one.
bool WithoutHive(const CString& key, CString& out) {
  // HKEY_CURRENT_USER\Software\Abc becomes Software\Abc.
  const int slash = key.Find(L'\\');
  if (slash < 0) return false;
  out = key.Mid(slash + 1);
  return true;
}

// The buffer must hold kTextChars characters. Longer text is cut, null gives an empty string, and
// the terminator is written in every case.
void CopyBounded(wchar_t* buffer, const wchar_t* text) {
  const size_t limit = CVxEdRegistry::kTextChars - 1;
  size_t n = 0;
  if (text)
    for (; n < limit && text[n]; ++n) buffer[n] = text[n];
  buffer[n] = L'\0';
}

// "%NAME%rest" becomes the variable's value followed by the rest when NAME is
// set. The name is the text up to the last '%' with a '%' taken off each end,
// so a text that does not start with '%' names no variable.
void ExpandLeadingVariable(wchar_t* buffer) {
  std::wstring text(buffer);
  const size_t first = text.find_first_not_of(L" \t\r\n");
  if (first == std::wstring::npos) return;
  // Blanks are trimmed from this working copy only, so a text in which nothing is expanded keeps
  // its own in the buffer.
  text = text.substr(first, text.find_last_not_of(L" \t\r\n") - first + 1);
  const size_t last = text.rfind(L'%');
  if (last == std::wstring::npos || text.find(L'%') == last) return;
  // For %TEMP%\plots the last percent sign is at index 5: the name becomes TEMP and the rest
  // \plots. With a single percent sign the text was left alone above.
  std::wstring name = text.substr(0, last + 1);
  if (!name.empty() && name.front() == L'%') name.erase(0, 1);
  if (!name.empty() && name.back() == L'%') name.pop_back();
  if (name.empty()) return;
  const DWORD needed = GetEnvironmentVariableW(name.c_str(), nullptr, 0);
  // Zero means the variable is not set, and the text then stays as it was, percent signs included.
  if (needed == 0) return;
  std::vector<wchar_t> value(needed + 1, L'\0');
  GetEnvironmentVariableW(name.c_str(), value.data(), needed + 1);
  const std::wstring expanded = std::wstring(value.data()) + text.substr(last + 1);
  CopyBounded(buffer, expanded.c_str());
}

}  // namespace

CVxEdRegistry::CVxEdRegistry() = default;

CVxEdRegistry::~CVxEdRegistry() {
  delete[] path;
  key.Close();
}

// The source's path is cleared so that only one of the two destructors frees it.
CVxEdRegistry::CVxEdRegistry(CVxEdRegistry&& other) noexcept
    : key(std::move(other.key)), root(other.root), path(other.path), locale(std::move(other.locale)) {
  other.root = nullptr;
  other.path = nullptr;
}

// Uses the first profile's key only to find the parent that all profile keys are taken to share.
// With A\Profiles\P1 the parent is A\Profiles; if its default value says P2, the key of P2 is
// returned. If the parent cannot be read, or names no profile with a key, the first profile's path
// stands.
bool CVxEdRegistry::GetCurrentProfileRegistryPath(CString& out) {
  VxProfileManager* profiles = vxProfileManagerPtr();
  if (!profiles) return false;
  CStringArray names;
  if (!profiles->getProfileNames(names) || names.GetSize() == 0) return false;
  CString firstKey;
  if (!profiles->getProfileRegistryKey(names.GetAt(0), firstKey) || firstKey.IsEmpty()) return false;
  if (!WithoutHive(firstKey, out)) return false;

  // The parent of a profile's key names the current profile in its default value.
  const int parentEnd = out.ReverseFind(L'\\');
  if (parentEnd < 0) return false;
  CJwUiRegistryAccess parent(HKEY_CURRENT_USER, out.Left(parentEnd));
  CString current;
  if (parent.isOpen() && parent.readString(nullptr, current) && !current.IsEmpty()) {
    CString currentKey;
    if (profiles->getProfileRegistryKey(current, currentKey) && !currentKey.IsEmpty()) {
      if (!WithoutHive(currentKey, out)) return false;
    }
  }
  return true;
}

// Create opens an existing key or makes a new one. root and path are replaced only after it
// succeeds, so a failure leaves both as they were.
LONG CVxEdRegistry::OpenBelowRoot(const CString& keyPath) {
  const LONG result = key.Create(HKEY_CURRENT_USER, keyPath, REG_NONE, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE);
  if (result != ERROR_SUCCESS) return result;
  root = HKEY_CURRENT_USER;
  delete[] path;
  path = CopyText(keyPath, keyPath.GetLength());
  return ERROR_SUCCESS;
}

LONG CVxEdRegistry::OpenProfileKey() {
  CString profile;
  if (!GetCurrentProfileRegistryPath(profile) || profile.IsEmpty()) return ERROR_PATH_NOT_FOUND;
  return OpenBelowRoot(profile);
}

// A failed open is not reported here; the caller finds out by asking the returned object whether
// it is open.
CVxEdRegistry CVxEdRegistry::OpenDialogsKey() {
  CVxEdRegistry dialogs;
  CString profile;
  // Without a known profile the object stays closed: settings must never land
  // in a stray "Dialogs" key at the root of the hive.
  if (GetCurrentProfileRegistryPath(profile) && !profile.IsEmpty()) dialogs.OpenBelowRoot(profile + L"\\Dialogs");
  return dialogs;
}

LONG CVxEdRegistry::CreateSubKey(const wchar_t* name, CVxEdRegistry& child) {
  if (!IsOpen()) return ERROR_INVALID_HANDLE;
  if (!name || !*name) return ERROR_INVALID_PARAMETER;
  // Opened in a local first, so that on failure the child keeps the key and path it had.
  CRegKey opened;
  const LONG result = opened.Create(key.m_hKey, name, REG_NONE, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE);
  if (result != ERROR_SUCCESS) return result;
  // Built in full before the child's old path is freed below.
  std::wstring childPath = path ? std::wstring(path) + L"\\" + name : std::wstring(name);
  child.key = std::move(opened);
  child.root = root;
  delete[] child.path;
  child.path = CopyText(childPath.c_str(), childPath.size());
  return ERROR_SUCCESS;
}

LONG CVxEdRegistry::CreateKey(const wchar_t* subKey, CRegKey& out) {
  if (!IsOpen()) return ERROR_INVALID_HANDLE;
  // The old key is closed first, so after a failure the output is closed and does not still refer
  // to the earlier key.
  out.Close();
  return out.Create(key.m_hKey, subKey, REG_NONE, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE);
}

// Returns 0 on success, 2 for an empty component before the value name and 3 for a missing path or
// output. Items\A gives the name A and the sub-key Items; A alone gives a null sub-key, meaning
// the open key itself. \A gives 2. A trailing backslash gives an empty value name, which is the
// sub-key's default value. On failure both outputs are null; otherwise the caller frees them with
// delete[].
int CVxEdRegistry::SplitValuePath(const wchar_t* valuePath, wchar_t** valueName, wchar_t** subKeyPath) {
  if (valueName) *valueName = nullptr;
  if (subKeyPath) *subKeyPath = nullptr;
  if (!valuePath || !*valuePath || !valueName || !subKeyPath) return 3;
  const size_t length = std::wcslen(valuePath);
  const wchar_t* lastSlash = std::wcsrchr(valuePath, L'\\');
  if (lastSlash) {
    // every component before the value name must have a name
    const wchar_t* start = valuePath;
    for (const wchar_t* p = valuePath; p <= lastSlash; ++p) {
      if (*p != L'\\') continue;
      if (p == start) return 2;
      start = p + 1;
    }
    *subKeyPath = CopyText(valuePath, static_cast<size_t>(lastSlash - valuePath));
    *valueName = CopyText(lastSlash + 1, length - static_cast<size_t>(lastSlash + 1 - valuePath));
  } else {
    *valueName = CopyText(valuePath, length);
  }
  return 0;
}

// Opens without creating, so reading a missing setting leaves no empty key behind. The caller
// supplies sub so that the opened key lives as long as the read needs it.
CRegKey* CVxEdRegistry::OpenForRead(const wchar_t* subKeyPath, CRegKey& sub) {
  if (!IsOpen()) return nullptr;
  if (!subKeyPath) return &key;
  return sub.Open(key.m_hKey, subKeyPath, KEY_READ) == ERROR_SUCCESS ? &sub : nullptr;
}

LONG CVxEdRegistry::OpenForWrite(const wchar_t* subKeyPath, CRegKey& sub, CRegKey*& target) {
  if (!IsOpen()) return ERROR_INVALID_HANDLE;
  // After a failed sub-key creation target still points to the object's own key, so callers must
  // check the result before they write.
  target = &key;
  if (!subKeyPath) return ERROR_SUCCESS;
  const LONG result = CreateKey(subKeyPath, sub);
  if (result == ERROR_SUCCESS) target = &sub;
  return result;
}

// The fallback covers every failure alike: a bad path, a closed object, a missing sub-key or
// value, or a value of another type.
DWORD CVxEdRegistry::ReadDword(const wchar_t* valuePath, DWORD fallback) {
  SplitPath split(valuePath);
  CRegKey sub;
  CRegKey* reader = split.ok() ? OpenForRead(split.subKeyPath, sub) : nullptr;
  DWORD value = 0;
  if (!reader || reader->QueryDWORDValue(split.valueName, value) != ERROR_SUCCESS) return fallback;
  return value;
}

// The buffer must have room for kTextChars characters and is filled on every path. The default
// text goes through the same variable expansion as a stored one.
wchar_t* CVxEdRegistry::ReadStringExpand(const wchar_t* valuePath, wchar_t* buffer, const wchar_t* defaultText) {
  if (!buffer) return buffer;
  SplitPath split(valuePath);
  CRegKey sub;
  CRegKey* reader = split.ok() ? OpenForRead(split.subKeyPath, sub) : nullptr;
  ULONG chars = kTextChars;
  const bool found = reader && reader->QueryStringValue(split.valueName, buffer, &chars) == ERROR_SUCCESS;
  if (found) buffer[kTextChars - 1] = L'\0';
  if (!found) CopyBounded(buffer, defaultText);
  ExpandLeadingVariable(buffer);
  return buffer;
}

// Asks for the size first, so it has no kTextChars limit, and unlike ReadStringExpand it expands
// nothing. When it returns false, out is unchanged.
bool CVxEdRegistry::ReadString(const wchar_t* valuePath, CString& out) {
  SplitPath split(valuePath);
  CRegKey sub;
  CRegKey* reader = split.ok() ? OpenForRead(split.subKeyPath, sub) : nullptr;
  if (!reader) return false;
  ULONG chars = 0;
  const LONG sized = reader->QueryStringValue(split.valueName, nullptr, &chars);
  if ((sized != ERROR_SUCCESS && sized != ERROR_MORE_DATA) || chars == 0) return false;
  std::vector<wchar_t> text(chars + 1, L'\0');
  ULONG size = chars + 1;
  if (reader->QueryStringValue(split.valueName, text.data(), &size) != ERROR_SUCCESS) return false;
  out = text.data();
  return true;
}

double CVxEdRegistry::ReadDouble(const wchar_t* valuePath, double fallback) {
  wchar_t text[kTextChars];
  // The marker stands for a value that could not be read. Stored text that is no number is not
  // caught by it: _wtof turns that into 0.
  ReadStringExpand(valuePath, text, L"*ERROR*");
  if (_wcsicmp(text, L"*ERROR*") == 0) return fallback;
  return _wtof(text);
}

// The fallback counts only when nothing can be read. Any stored text but True, in whatever case,
// is false, so a stored 1 reads as false.
bool CVxEdRegistry::ReadBool(const wchar_t* valuePath, bool fallback) {
  wchar_t text[kTextChars];
  ReadStringExpand(valuePath, text, fallback ? L"True" : L"False");
  return _wcsicmp(text, L"True") == 0;
}

LONG CVxEdRegistry::WriteDword(const wchar_t* valuePath, DWORD value) {
  SplitPath split(valuePath);
  if (!split.ok()) return ERROR_INVALID_PARAMETER;
  CRegKey sub;
  CRegKey* writer = nullptr;
  const LONG result = OpenForWrite(split.subKeyPath, sub, writer);
  // writer is used only after success, when it points either to the object's key or to the local
  // sub-key.
  return result != ERROR_SUCCESS ? result : writer->SetDWORDValue(split.valueName, value);
}

LONG CVxEdRegistry::WriteString(const wchar_t* valuePath, const wchar_t* text) {
  // Checked before the path is opened for writing, so a null text does not leave a newly created
  // sub-key behind.
  if (!text) return ERROR_INVALID_DATA;
  SplitPath split(valuePath);
  if (!split.ok()) return ERROR_INVALID_PARAMETER;
  CRegKey sub;
  CRegKey* writer = nullptr;
  const LONG result = OpenForWrite(split.subKeyPath, sub, writer);
  return result != ERROR_SUCCESS ? result : writer->SetStringValue(split.valueName, text);
}
