/*
 * Holds the registry in memory as a tree of keys under four fixed roots, with functions to find,
 * create, change, delete and describe what is in it. Parents own their children through shared
 * pointers, and a child points back with a plain pointer that is null for a root. Paths are first
 * split into components, which FindKey and CreateKeyPath then follow level by level. Changes to a
 * key's values or sub-keys go through Touch to update its write time. The tree functions do not
 * lock, so callers hold RegistryLock for as long as they use the key pointers they get.
 */
#include "registry_tree.h"

#include <chrono>
#include <cstring>
#include <cwchar>

#include "text_util.h"

namespace vx::win32::detail {

// Ignores case and scans in order. The pointer leads into the values vector, so adding or deleting
// a value can invalidate it.
RegValue* RegKey::FindValue(std::wstring_view valueName) {
  for (RegValue& value : values)
    if (EqualNoCase(value.name, valueName)) return &value;
  return nullptr;
}

RegKey* RegKey::FindChild(std::wstring_view childName) const {
  // Children are filed under their folded name, while the name field keeps the spelling used at
  // creation. Lookup, insertion and removal must all fold the same way.
  const auto it = children.find(FoldString(childName));
  return it == children.end() ? nullptr : it->second.get();
}

RegKey::~RegKey() {
  // Sub-keys only this key holds come down here one by one: left to their
  // own destructors, a deep tree would take a stack frame a level.
  std::vector<std::shared_ptr<RegKey>> doomed;
  for (auto& [folded, child] : children) doomed.push_back(std::move(child));
  children.clear();
  while (!doomed.empty()) {
    std::shared_ptr<RegKey> key = std::move(doomed.back());
    doomed.pop_back();
    if (key.use_count() != 1) continue;  // an open handle keeps it
    // Moves the children out before key goes out of scope, so its own destructor finds nothing
    // left to descend into. For a chain A, B, C, destroying A frees B and then C in this one loop.
    for (auto& [folded, child] : key->children) doomed.push_back(std::move(child));
    key->children.clear();
  }
}

std::wstring RegKey::Path() const {
  // Collects the keys from this one up to the root, then joins them in reverse. A key cut off by
  // DeleteKeyTree has no parent, so its path starts at its own name.
  std::vector<const RegKey*> line;
  for (const RegKey* key = this; key; key = key->parent) line.push_back(key);
  std::wstring path;
  for (auto it = line.rbegin(); it != line.rend(); ++it) {
    if (it != line.rbegin()) path += L'\\';
    path += (*it)->name;
  }
  return path;
}

// Recursive, so a thread that already holds the lock may take it again.
std::recursive_mutex& RegistryLock() {
  static std::recursive_mutex mutex;
  return mutex;
}

// Built once, on first use. The root keys keep a null parent, which is how DeleteKeyTree tells
// them from other keys.
std::vector<RootKey>& Roots() {
  static std::vector<RootKey> roots = [] {
    std::vector<RootKey> r = {{HKEY_CLASSES_ROOT, L"HKEY_CLASSES_ROOT", nullptr},
                              {HKEY_CURRENT_USER, L"HKEY_CURRENT_USER", nullptr},
                              {HKEY_LOCAL_MACHINE, L"HKEY_LOCAL_MACHINE", nullptr},
                              {HKEY_USERS, L"HKEY_USERS", nullptr}};
    for (RootKey& root : r) {
      root.key = std::make_shared<RegKey>();
      root.key->name = root.name;
    }
    return r;
  }();
  return roots;
}

HKEY RootHandleByName(std::wstring_view name) {
  static const std::pair<const wchar_t*, const wchar_t*> kShort[] = {
      {L"HKCR", L"HKEY_CLASSES_ROOT"}, {L"HKCU", L"HKEY_CURRENT_USER"},
      {L"HKLM", L"HKEY_LOCAL_MACHINE"}, {L"HKU", L"HKEY_USERS"}};
  // A short name is replaced by its full form, so HKCU and HKEY_CURRENT_USER meet in the loop
  // below. An unknown name falls through both loops and gives null.
  for (const auto& [abbreviation, full] : kShort)
    if (EqualNoCase(name, abbreviation)) name = full;
  for (const RootKey& root : Roots())
    if (EqualNoCase(name, root.name)) return root.handle;
  return nullptr;
}

RegKey* RootByName(std::wstring_view name) {
  const HKEY handle = RootHandleByName(name);
  for (const RootKey& root : Roots())
    if (root.handle == handle) return root.key.get();
  return nullptr;
}

// One trailing backslash is tolerated, so "A\B\" gives {A, B}, and an empty path gives no
// components. An empty part, as in "\A", returns false, and components may then be partly filled.
bool SplitKeyPath(std::wstring_view path, std::vector<std::wstring>& components) {
  components.clear();
  if (!path.empty() && path.back() == L'\\') path.remove_suffix(1);
  if (path.empty()) return true;
  size_t start = 0;
  while (true) {
    const size_t end = path.find(L'\\', start);
    const std::wstring_view part = path.substr(start, end == std::wstring_view::npos ? end : end - start);
    if (part.empty()) return false;
    components.emplace_back(part);
    if (end == std::wstring_view::npos) return true;
    start = end + 1;
  }
}

// With no components the starting key itself is returned.
RegKey* FindKey(RegKey* key, const std::vector<std::wstring>& components) {
  for (const std::wstring& part : components) {
    key = key->FindChild(part);
    if (!key) return nullptr;
  }
  return key;
}

// Reuses the levels that exist and adds the rest. With A present, the path A\B\C adds B and C.
// Created is set if at least one level was new, and an empty path returns the starting key.
RegKey* CreateKeyPath(RegKey* key, const std::vector<std::wstring>& components, bool& created) {
  created = false;
  for (const std::wstring& part : components) {
    RegKey* child = key->FindChild(part);
    if (!child) {
      auto fresh = std::make_shared<RegKey>();
      fresh->name = part;
      fresh->parent = key;
      // The raw pointer is taken before fresh is moved into the map, since fresh is null
      // afterwards.
      child = fresh.get();
      key->children.emplace(FoldString(part), std::move(fresh));
      Touch(child);
      Touch(key);
      created = true;
    }
    key = child;
  }
  return key;
}

void DeleteKeyTree(RegKey* key) {
  // Marks the whole subtree while it is still linked. Handles to any key in it then resolve to
  // ERROR_KEY_DELETED, though the handle keeps that key in memory.
  ForEachKey(*key, [](RegKey& each) { each.deleted = true; });
  RegKey* parent = key->parent;
  if (!parent) {
    // a root stays, emptied
    key->deleted = false;
    key->children.clear();
    key->values.clear();
    return;
  }
  // A handle may keep this key alive longer than its parent, so the plain pointer is cut here.
  key->parent = nullptr;
  Touch(parent);
  // the last reference may be this map entry; key is invalid afterwards
  parent->children.erase(FoldString(key->name));
}

// Overwrites a value whose name matches without regard to case, keeping its position and original
// spelling; otherwise appends one. Data may be null when bytes is 0, but must not point into the
// value being replaced.
void SetValue(RegKey* key, std::wstring_view valueName, DWORD type, const BYTE* data, size_t bytes) {
  RegValue* value = key->FindValue(valueName);
  if (!value) {
    key->values.push_back(RegValue{std::wstring(valueName), type, {}});
    value = &key->values.back();
  }
  value->type = type;
  value->data.assign(data, data + bytes);
  Touch(key);
}

bool DeleteValue(RegKey* key, std::wstring_view valueName) {
  for (auto it = key->values.begin(); it != key->values.end(); ++it) {
    if (EqualNoCase(it->name, valueName)) {
      // The erase invalidates the iterator, so the function returns without resuming the loop.
      key->values.erase(it);
      Touch(key);
      return true;
    }
  }
  return false;
}

void Touch(RegKey* key) {
  // FILETIME counts 100 ns intervals from 1601-01-01
  using namespace std::chrono;
  // The 11644473600 seconds between 1601 and 1970, times 10,000,000 intervals a second.
  constexpr long long kEpochDifference = 116444736000000000LL;
  const long long ticks =
      duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100 + kEpochDifference;
  // FILETIME stores the 64-bit count as two 32-bit halves.
  key->lastWrite.dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFFFFFF);
  key->lastWrite.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
}

std::wstring TypeName(DWORD type) {
  switch (type) {
    case REG_NONE: return L"REG_NONE";
    case REG_SZ: return L"REG_SZ";
    case REG_EXPAND_SZ: return L"REG_EXPAND_SZ";
    case REG_BINARY: return L"REG_BINARY";
    case REG_DWORD: return L"REG_DWORD";
    case REG_DWORD_BIG_ENDIAN: return L"REG_DWORD_BIG_ENDIAN";
    case REG_LINK: return L"REG_LINK";
    case REG_MULTI_SZ: return L"REG_MULTI_SZ";
    case REG_QWORD: return L"REG_QWORD";
    // Other types are shown by number, so type 32 becomes REG_0x20.
    default: {
      wchar_t buffer[24];
      std::swprintf(buffer, 24, L"REG_0x%x", static_cast<unsigned>(type));
      return buffer;
    }
  }
}

// Succeeds only if the data is exactly a text and one terminator, so that writing the text loses
// nothing. Empty data, a partial character, a missing terminator or an inner null all return
// false, and text may have been changed by then.
bool AsPlainString(const RegValue& value, std::wstring& text) {
  if (value.type != REG_SZ && value.type != REG_EXPAND_SZ) return false;
  const size_t bytes = value.data.size();
  if (bytes == 0 || bytes % sizeof(wchar_t) != 0) return false;
  text.assign(bytes / sizeof(wchar_t), L'\0');
  std::memcpy(text.data(), value.data.data(), bytes);
  if (text.back() != L'\0') return false;
  text.pop_back();
  return text.find(L'\0') == std::wstring::npos;
}

}  // namespace vx::win32::detail

namespace vx::win32::detail {

// Writes two lower-case digits a byte with the separator only between bytes: 0x0A and 0xFF with
// ',' give "0a,ff". A size of 0 gives an empty string.
std::wstring HexBytes(const BYTE* data, size_t size, wchar_t separator) {
  static const wchar_t kDigits[] = L"0123456789abcdef";
  std::wstring out;
  out.reserve(size * 3);
  for (size_t i = 0; i < size; ++i) {
    if (i) out += separator;
    out += kDigits[data[i] >> 4];
    out += kDigits[data[i] & 0xF];
  }
  return out;
}

}  // namespace vx::win32::detail
