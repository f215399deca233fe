// Resource lookup in loaded modules, and the string tables.
#include <cwchar>

#include "module_table.h"
#include "win32/error.h"
#include "win32/resources.h"

using namespace vx::win32;
using namespace vx::win32::detail;

namespace {

HRSRC ToHandle(const ResourceEntry& entry) { return reinterpret_cast<HRSRC>(const_cast<ResourceEntry*>(&entry)); }

// The entry for a handle when it belongs to the module (or, for a null
// module, to any loaded one).
const ResourceEntry* FromHandle(HMODULE module, HRSRC resource) {
  if (!resource) return nullptr;
  const auto* entry = reinterpret_cast<const ResourceEntry*>(resource);
  const auto owns = [entry](const LoadedModule& m) {
    return !m.resources.empty() && entry >= m.resources.data() && entry < m.resources.data() + m.resources.size();
  };
  if (module) {
    const LoadedModule* loaded = FindModule(module);
    return loaded && owns(*loaded) ? entry : nullptr;
  }
  // LoadResource(nullptr, ...) means the executable on Windows; accept any
  // loaded module's entry, as a handle cannot name another's
  return entry;
}

// Languages tried for a request: the language, its primary language, then
// neutral; a neutral request then takes any.
const ResourceEntry* Find(const LoadedModule& module, const ResourceId& type, const ResourceId& name, WORD language,
                          bool anyLanguage) {
  bool typeSeen = false, nameSeen = false;
  const ResourceEntry* candidates[3] = {nullptr, nullptr, nullptr};
  const ResourceEntry* first = nullptr;
  const WORD primary = static_cast<WORD>(MAKELANGID(PRIMARYLANGID(language), SUBLANG_NEUTRAL));
  for (const ResourceEntry& entry : module.resources) {
    if (!entry.type.Matches(type)) continue;
    typeSeen = true;
    if (!entry.name.Matches(name)) continue;
    nameSeen = true;
    if (!first) first = &entry;
    if (entry.language == language && !candidates[0]) candidates[0] = &entry;
    if (entry.language == primary && !candidates[1]) candidates[1] = &entry;
    if (entry.language == 0 && !candidates[2]) candidates[2] = &entry;
  }
  for (const ResourceEntry* entry : candidates)
    if (entry) return entry;
  if (anyLanguage && first) return first;
  SetLastError(!typeSeen ? ERROR_RESOURCE_TYPE_NOT_FOUND
                         : !nameSeen ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_LANG_NOT_FOUND);
  return nullptr;
}

HRSRC FindIn(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language, bool anyLanguage) {
  if (!type || !name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::lock_guard lock(ModuleLock());
  const LoadedModule* loaded = FindModule(module);
  if (!loaded) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  const ResourceEntry* entry =
      Find(*loaded, ResourceId::FromApi(type), ResourceId::FromApi(name), language, anyLanguage);
  return entry ? ToHandle(*entry) : nullptr;
}

}  // namespace

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) { return FindIn(module, type, name, 0, true); }

HRSRC FindResourceExW(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language) {
  return FindIn(module, type, name, language, language == 0);
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
  std::lock_guard lock(ModuleLock());
  const ResourceEntry* entry = FromHandle(module, resource);
  if (!entry) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return nullptr;
  }
  return const_cast<BYTE*>(entry->data.data());
}

LPVOID LockResource(HGLOBAL data) { return data; }

DWORD SizeofResource(HMODULE module, HRSRC resource) {
  std::lock_guard lock(ModuleLock());
  const ResourceEntry* entry = FromHandle(module, resource);
  if (!entry) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return 0;
  }
  return static_cast<DWORD>(entry->data.size());
}

int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int size) {
  if (!buffer || size < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const auto missing = [&] {
    if (size > 0) buffer[0] = L'\0';
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  };
  // string ids are 16-bit: a larger id must not alias id & 0xFFFF
  if (id > 0xFFFF) return missing();
  std::lock_guard lock(ModuleLock());
  const HRSRC block = FindResourceW(instance, MAKEINTRESOURCEW(id / 16 + 1), RT_STRING);
  if (!block) return missing();
  const auto& data = reinterpret_cast<const ResourceEntry*>(block)->data;
  const auto* units = reinterpret_cast<const wchar_t*>(data.data());
  const size_t count = data.size() / sizeof(wchar_t);
  size_t pos = 0;
  for (UINT skip = id % 16; skip > 0 && pos < count; --skip)
    pos += 1 + static_cast<size_t>(static_cast<unsigned>(units[pos]));
  if (pos >= count) return missing();
  const size_t length = static_cast<unsigned>(units[pos]);
  if (length == 0 || pos + 1 + length > count) return missing();
  const wchar_t* text = units + pos + 1;
  if (size == 0) {
    // the caller gets a read-only pointer into the resource
    *reinterpret_cast<const wchar_t**>(buffer) = text;
    return static_cast<int>(length);
  }
  const size_t copied = length < static_cast<size_t>(size) ? length : static_cast<size_t>(size) - 1;
  std::wmemcpy(buffer, text, copied);
  buffer[copied] = L'\0';
  return static_cast<int>(copied);
}
