#pragma once
// The registry's tree and open handles, shared by the API, the .reg reader
// and writer, and the dump. Callers hold RegistryLock() while they touch it.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "win32/registry.h"

namespace vx::win32::detail {

struct RegValue {
  std::wstring name;  // as first written; "" is the default value
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

struct RegKey : std::enable_shared_from_this<RegKey> {
  RegKey() = default;
  RegKey(const RegKey&) = delete;
  RegKey& operator=(const RegKey&) = delete;
  ~RegKey();

  std::wstring name;  // as created
  RegKey* parent = nullptr;
  // Keyed by the folded name, so sub-keys enumerate in name order.
  std::map<std::wstring, std::shared_ptr<RegKey>> children;
  // In creation order, as Windows enumerates them.
  std::vector<RegValue> values;
  FILETIME lastWrite{};
  // Set when the key is deleted; handles that still hold it then fail.
  bool deleted = false;

  RegValue* FindValue(std::wstring_view valueName);
  RegKey* FindChild(std::wstring_view childName) const;
  // The full path from the root name, e.g. HKEY_CURRENT_USER\Software.
  std::wstring Path() const;
};

std::recursive_mutex& RegistryLock();

// Visits key and every key below it, each before its sub-keys and these in
// name order, with no stack frame a level: trees from files can be deep.
template <class Key, class Visit>
void ForEachKey(Key& key, Visit visit) {
  std::vector<Key*> pending{&key};
  while (!pending.empty()) {
    Key* next = pending.back();
    pending.pop_back();
    visit(*next);
    for (auto it = next->children.rbegin(); it != next->children.rend(); ++it) pending.push_back(it->second.get());
  }
}

// The four root keys in a fixed order, with their predefined handles.
struct RootKey {
  HKEY handle;
  const wchar_t* name;
  std::shared_ptr<RegKey> key;
};
std::vector<RootKey>& Roots();
// The root for a full name ("HKEY_CURRENT_USER") or its short form ("HKCU").
RegKey* RootByName(std::wstring_view name);
HKEY RootHandleByName(std::wstring_view name);

// Splits a sub-key path at backslashes. Fails on an empty component other
// than one trailing backslash.
bool SplitKeyPath(std::wstring_view path, std::vector<std::wstring>& components);
// Walks (and with create, builds) the path below key. Reports whether any key
// was created.
RegKey* FindKey(RegKey* key, const std::vector<std::wstring>& components);
RegKey* CreateKeyPath(RegKey* key, const std::vector<std::wstring>& components, bool& created);
// Detaches the key from its parent and marks it and its sub-keys deleted.
void DeleteKeyTree(RegKey* key);
void SetValue(RegKey* key, std::wstring_view valueName, DWORD type, const BYTE* data, size_t bytes);
bool DeleteValue(RegKey* key, std::wstring_view valueName);
void Touch(RegKey* key);

// The registry's type names (REG_SZ ...), "REG_0x..." for the others.
std::wstring TypeName(DWORD type);
// Text of a string-typed value when its bytes are whole characters ending
// in exactly one terminator with none inside.
bool AsPlainString(const RegValue& value, std::wstring& text);

}  // namespace vx::win32::detail

namespace vx::win32::detail {
inline constexpr wchar_t kRegFileHeader[] = L"Windows Registry Editor Version 5.00";
inline bool IsStringType(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }
// "01,02,ff" for data, as the .reg form writes bytes.
std::wstring HexBytes(const BYTE* data, size_t size, wchar_t separator);
}  // namespace vx::win32::detail
