// The registry API over the in-memory tree.
#include <algorithm>
#include <cstring>

#include "registry_tree.h"
#include "text_util.h"

using namespace vx::win32::detail;

namespace {

// The shared pointer keeps a deleted key in memory while a handle to it is open, so that later
// calls can still find its deleted mark. The access field holds the rights after MapAccess, with
// no generic bits left in it.
struct OpenHandle {
  std::shared_ptr<RegKey> key;
  REGSAM access;
};

struct HandleTable {
  std::map<ULONG_PTR, OpenHandle> open;
  // Never reused, so a stale handle cannot reach another key.
  ULONG_PTR next = 0x1000;
};

// The table is shared by all handles of the process and has no lock of its own. The functions
// below reach it only while they hold RegistryLock.
HandleTable& Handles() {
  static HandleTable table;
  return table;
}

// Turns a requested mask into plain key rights, because ResolveFor compares bits directly.
// Specific rights such as KEY_QUERY_VALUE pass through, and the generic ones are cleared and
// replaced: GENERIC_READ alone becomes KEY_READ. The WOW64 view bits are dropped, as there is only
// one tree. MAXIMUM_ALLOWED yields KEY_ALL_ACCESS.
REGSAM MapAccess(REGSAM access) {
  REGSAM mapped = access & ~(KEY_WOW64_RES | GENERIC_READ | GENERIC_WRITE | GENERIC_EXECUTE | GENERIC_ALL |
                             MAXIMUM_ALLOWED);
  if (access & (GENERIC_READ | GENERIC_EXECUTE)) mapped |= KEY_READ;
  if (access & GENERIC_WRITE) mapped |= KEY_WRITE;
  if (access & (GENERIC_ALL | MAXIMUM_ALLOWED)) mapped |= KEY_ALL_ACCESS;
  return mapped;
}

// The default state is the failure result, which is why Resolve can return {} for an unknown
// handle. The key pointer is borrowed, so use it only under the lock that was held when it was
// resolved.
struct Resolved {
  RegKey* key = nullptr;
  REGSAM access = 0;
  LSTATUS status = ERROR_INVALID_HANDLE;
};

Resolved Resolve(HKEY handle) {
  // The predefined roots are not in the handle table. They match first and carry full access.
  for (const RootKey& root : Roots())
    if (root.handle == handle) return {root.key.get(), KEY_ALL_ACCESS, ERROR_SUCCESS};
  const auto it = Handles().open.find(reinterpret_cast<ULONG_PTR>(handle));
  if (it == Handles().open.end()) return {};
  // The entry stays in the table after its key is deleted, so the caller gets ERROR_KEY_DELETED
  // until it closes the handle.
  if (it->second.key->deleted) return {nullptr, 0, ERROR_KEY_DELETED};
  return {it->second.key.get(), it->second.access, ERROR_SUCCESS};
}

// Resolves and checks that every right in needed was granted.
Resolved ResolveFor(HKEY handle, REGSAM needed) {
  Resolved r = Resolve(handle);
  // All needed bits must be present, not just one of them. With needed equal to 0 the test passes
  // for every live handle, which is how Walk callers defer or skip the rights check.
  if (r.status == ERROR_SUCCESS && (r.access & needed) != needed) return {nullptr, 0, ERROR_ACCESS_DENIED};
  return r;
}

// Takes a further reference on the key and hands out ids in steps of 4: 0x1000, then 0x1004.
// Opening one key twice gives two independent handles, each with its own rights.
HKEY NewHandle(RegKey* key, REGSAM access) {
  HandleTable& table = Handles();
  const ULONG_PTR id = table.next;
  table.next += 4;
  table.open.emplace(id, OpenHandle{key->shared_from_this(), MapAccess(access)});
  return reinterpret_cast<HKEY>(id);
}

// Resolves key (with the rights needed) and walks subKey below it; target
// is null when the sub-key does not exist.
struct Walked {
  Resolved parent;
  std::vector<std::wstring> components;
  RegKey* target = nullptr;
};
// A null or empty subKey gives no components, so target becomes the parent key itself. A missing
// sub-key still returns ERROR_SUCCESS, and each caller must test target. The handle is checked
// before the path, so a bad handle is reported ahead of a malformed path.
LSTATUS Walk(HKEY key, LPCWSTR subKey, REGSAM needed, Walked& walked) {
  walked.parent = ResolveFor(key, needed);
  if (walked.parent.status != ERROR_SUCCESS) return walked.parent.status;
  if (!SplitKeyPath(subKey ? subKey : L"", walked.components)) return ERROR_BAD_PATHNAME;
  walked.target = FindKey(walked.parent.key, walked.components);
  return ERROR_SUCCESS;
}

// Copies a value's data as RegQueryValueExW and RegEnumValueW do.
LSTATUS CopyData(const RegValue& value, LPDWORD type, LPBYTE data, LPDWORD dataBytes) {
  if (data && !dataBytes) return ERROR_INVALID_PARAMETER;
  // The type is written before the size check, so a caller whose buffer is too small still learns
  // it.
  if (type) *type = value.type;
  const DWORD size = static_cast<DWORD>(value.data.size());
  if (data) {
    // For a 10-byte value and a 4-byte buffer, *dataBytes becomes 10 and nothing is copied. With a
    // null data pointer this block is skipped and the call succeeds as a size query.
    if (*dataBytes < size) {
      *dataBytes = size;
      return ERROR_MORE_DATA;
    }
    if (size) std::memcpy(data, value.data.data(), size);
  }
  if (dataBytes) *dataBytes = size;
  return ERROR_SUCCESS;
}

// Copies a name into a buffer of *chars characters (terminator included).
LSTATUS CopyName(const std::wstring& name, LPWSTR buffer, LPDWORD chars) {
  if (!buffer || !chars) return ERROR_INVALID_PARAMETER;
  // The comparison leaves room for the terminator: "abc" needs *chars to be at least 4. On failure
  // the count is left as it was, while on success it becomes 3, without the terminator.
  if (*chars <= name.size()) return ERROR_MORE_DATA;
  std::wmemcpy(buffer, name.c_str(), name.size() + 1);
  *chars = static_cast<DWORD>(name.size());
  return ERROR_SUCCESS;
}

}  // namespace

LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM access, const LPSECURITY_ATTRIBUTES,
                        PHKEY result, LPDWORD disposition) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  std::lock_guard lock(RegistryLock());
  Walked walked;
  // No rights are demanded here, since opening a key that already exists does not need
  // KEY_CREATE_SUB_KEY on the parent handle.
  if (const LSTATUS status = Walk(key, subKey, 0, walked); status != ERROR_SUCCESS) return status;
  bool created = false;
  if (!walked.target) {
    if (!(walked.parent.access & KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
    // Creates every missing level of the path, not just the last one.
    walked.target = CreateKeyPath(walked.parent.key, walked.components, created);
  }
  *result = NewHandle(walked.target, access);
  if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  return ERROR_SUCCESS;
}

LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM access, PHKEY result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  std::lock_guard lock(RegistryLock());
  Walked walked;
  if (const LSTATUS status = Walk(key, subKey, 0, walked); status != ERROR_SUCCESS) return status;
  if (!walked.target) return ERROR_FILE_NOT_FOUND;
  *result = NewHandle(walked.target, access);
  return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key) {
  std::lock_guard lock(RegistryLock());
  // Closing a root succeeds and does nothing, so a root handle stays usable.
  for (const RootKey& root : Roots())
    if (root.handle == key) return ERROR_SUCCESS;
  // Does not go through Resolve, so the handle of a deleted key can still be closed. The erase may
  // drop the last reference and destroy the key.
  return Handles().open.erase(reinterpret_cast<ULONG_PTR>(key)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD dataBytes) {
  std::lock_guard lock(RegistryLock());
  Resolved r = ResolveFor(key, KEY_QUERY_VALUE);
  if (r.status != ERROR_SUCCESS) return r.status;
  if (data && !dataBytes) return ERROR_INVALID_PARAMETER;
  // A null name and an empty name both mean the key's default value.
  const RegValue* value = r.key->FindValue(valueName ? valueName : L"");
  if (!value) return ERROR_FILE_NOT_FOUND;
  return CopyData(*value, type, data, dataBytes);
}

LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataBytes) {
  std::lock_guard lock(RegistryLock());
  Resolved r = ResolveFor(key, KEY_SET_VALUE);
  if (r.status != ERROR_SUCCESS) return r.status;
  // Null data is accepted only with a size of 0, which stores an empty value.
  if (!data && dataBytes) return ERROR_INVALID_PARAMETER;
  SetValue(r.key, valueName ? valueName : L"", type, data, data ? dataBytes : 0);
  return ERROR_SUCCESS;
}

LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName) {
  std::lock_guard lock(RegistryLock());
  Resolved r = ResolveFor(key, KEY_SET_VALUE);
  if (r.status != ERROR_SUCCESS) return r.status;
  return DeleteValue(r.key, valueName ? valueName : L"") ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

LSTATUS RegDeleteKeyExW(HKEY key, LPCWSTR subKey, REGSAM, DWORD) {
  if (!subKey) return ERROR_INVALID_PARAMETER;
  std::lock_guard lock(RegistryLock());
  // the rights of the parent handle do not matter, as documented
  Walked walked;
  if (const LSTATUS status = Walk(key, subKey, 0, walked); status != ERROR_SUCCESS) return status;
  RegKey* target = walked.target;
  if (!target) return ERROR_FILE_NOT_FOUND;
  // A root has no parent and cannot be deleted. A key with sub-keys is refused too; RegDeleteTreeW
  // is the call that removes those. An empty subKey makes the handle's own key the target.
  if (!target->parent || !target->children.empty()) return ERROR_ACCESS_DENIED;
  DeleteKeyTree(target);
  return ERROR_SUCCESS;
}

LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR subKey) { return RegDeleteKeyExW(key, subKey, 0, 0); }

LSTATUS RegDeleteTreeW(HKEY key, LPCWSTR subKey) {
  std::lock_guard lock(RegistryLock());
  Walked walked;
  // Unlike RegDeleteKeyExW, this checks the rights of the handle passed in, and it needs all
  // three.
  const LSTATUS status = Walk(key, subKey, DELETE | KEY_ENUMERATE_SUB_KEYS | KEY_QUERY_VALUE, walked);
  if (status != ERROR_SUCCESS) return status;
  RegKey* target = walked.target;
  if (!target) return ERROR_FILE_NOT_FOUND;
  if (walked.components.empty()) {
    // the key itself stays, emptied
    while (!target->children.empty()) DeleteKeyTree(target->children.begin()->second.get());
    target->values.clear();
    // Clearing the vector directly does not update the write time, as DeleteValue would.
    Touch(target);
  } else {
    DeleteKeyTree(target);
  }
  return ERROR_SUCCESS;
}

LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameChars, LPDWORD, LPWSTR keyClass,
                      LPDWORD classChars, PFILETIME lastWriteTime) {
  std::lock_guard lock(RegistryLock());
  Resolved r = ResolveFor(key, KEY_ENUMERATE_SUB_KEYS);
  if (r.status != ERROR_SUCCESS) return r.status;
  if (!name || !nameChars) return ERROR_INVALID_PARAMETER;
  if (index >= r.key->children.size()) return ERROR_NO_MORE_ITEMS;
  // The index counts in the order of the children container, so deleting a sub-key moves the later
  // ones down by one. A caller that deletes while enumerating should keep asking for index 0.
  const RegKey& child = *std::next(r.key->children.begin(), index)->second;
  // The name is copied first, so a short buffer leaves the class and time outputs untouched.
  if (const LSTATUS status = CopyName(child.name, name, nameChars); status != ERROR_SUCCESS) return status;
  // Keys store no class, so it is reported as an empty string of length 0.
  if (keyClass && classChars && *classChars) keyClass[0] = L'\0';
  if (classChars) *classChars = 0;
  if (lastWriteTime) *lastWriteTime = child.lastWrite;
  return ERROR_SUCCESS;
}

LSTATUS RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, LPDWORD valueNameChars, LPDWORD, LPDWORD type,
                      LPBYTE data, LPDWORD dataBytes) {
  std::lock_guard lock(RegistryLock());
  Resolved r = ResolveFor(key, KEY_QUERY_VALUE);
  if (r.status != ERROR_SUCCESS) return r.status;
  if (!valueName || !valueNameChars || (data && !dataBytes)) return ERROR_INVALID_PARAMETER;
  if (index >= r.key->values.size()) return ERROR_NO_MORE_ITEMS;
  // Values come in the order in which they were first set. Deleting one shifts the later indexes
  // down.
  const RegValue& value = r.key->values[index];
  // When the name fits but the data does not, *valueNameChars has already been overwritten. For
  // "abc" with room for 10 it is now 3, so the caller must restore the capacity before trying
  // again.
  if (const LSTATUS status = CopyName(value.name, valueName, valueNameChars); status != ERROR_SUCCESS) return status;
  return CopyData(value, type, data, dataBytes);
}

LSTATUS RegQueryInfoKeyW(HKEY key, LPWSTR keyClass, LPDWORD classChars, LPDWORD, LPDWORD subKeys,
                         LPDWORD maxSubKeyChars, LPDWORD maxClassChars, LPDWORD values, LPDWORD maxValueNameChars,
                         LPDWORD maxValueBytes, LPDWORD securityDescriptorBytes, PFILETIME lastWriteTime) {
  std::lock_guard lock(RegistryLock());
  Resolved r = ResolveFor(key, KEY_QUERY_VALUE);
  if (r.status != ERROR_SUCCESS) return r.status;
  if (keyClass && classChars && *classChars) keyClass[0] = L'\0';
  if (classChars) *classChars = 0;
  // The name lengths are in characters without the terminator, so a caller adds 1 when sizing
  // buffers. The data size is in bytes. All three stay 0 for an empty key.
  DWORD longestKey = 0, longestName = 0, largestData = 0;
  for (const auto& [folded, child] : r.key->children)
    longestKey = std::max(longestKey, static_cast<DWORD>(child->name.size()));
  for (const RegValue& value : r.key->values) {
    longestName = std::max(longestName, static_cast<DWORD>(value.name.size()));
    largestData = std::max(largestData, static_cast<DWORD>(value.data.size()));
  }
  if (subKeys) *subKeys = static_cast<DWORD>(r.key->children.size());
  if (maxSubKeyChars) *maxSubKeyChars = longestKey;
  if (maxClassChars) *maxClassChars = 0;
  if (values) *values = static_cast<DWORD>(r.key->values.size());
  if (maxValueNameChars) *maxValueNameChars = longestName;
  if (maxValueBytes) *maxValueBytes = largestData;
  if (securityDescriptorBytes) *securityDescriptorBytes = 0;
  if (lastWriteTime) *lastWriteTime = r.key->lastWrite;
  return ERROR_SUCCESS;
}

namespace vx::win32 {

// Handles go first, so their references do not keep keys alive once the trees are emptied. The id
// counter is not reset, so an old handle gives ERROR_INVALID_HANDLE even after new keys are
// opened. The four roots themselves remain.
void ResetRegistry() {
  std::lock_guard lock(RegistryLock());
  Handles().open.clear();
  for (RootKey& root : Roots()) DeleteKeyTree(root.key.get());
}

}  // namespace vx::win32
