#pragma once
// An in-memory registry behind the documented Win32 API. Keys and value
// names compare without regard to case and keep their spelling. Data are
// kept as the bytes given: a REG_SZ written from wide text takes
// (chars + 1) * sizeof(wchar_t) bytes, and wchar_t is 4 bytes on this
// machine, so string sizes are twice what Windows reports.
#include <string>

#include "win32/types.h"

#define HKEY_CLASSES_ROOT ((HKEY)(ULONG_PTR)((LONG)0x80000000))
#define HKEY_CURRENT_USER ((HKEY)(ULONG_PTR)((LONG)0x80000001))
#define HKEY_LOCAL_MACHINE ((HKEY)(ULONG_PTR)((LONG)0x80000002))
#define HKEY_USERS ((HKEY)(ULONG_PTR)((LONG)0x80000003))

#define REG_NONE 0ul
#define REG_SZ 1ul
#define REG_EXPAND_SZ 2ul
#define REG_BINARY 3ul
#define REG_DWORD 4ul
#define REG_DWORD_LITTLE_ENDIAN 4ul
#define REG_DWORD_BIG_ENDIAN 5ul
#define REG_LINK 6ul
#define REG_MULTI_SZ 7ul
#define REG_QWORD 11ul
#define REG_QWORD_LITTLE_ENDIAN 11ul

#define REG_OPTION_RESERVED 0x0ul
#define REG_OPTION_NON_VOLATILE 0x0ul
#define REG_OPTION_VOLATILE 0x1ul
#define REG_CREATED_NEW_KEY 0x1ul
#define REG_OPENED_EXISTING_KEY 0x2ul

#define DELETE 0x00010000ul
#define READ_CONTROL 0x00020000ul
#define WRITE_DAC 0x00040000ul
#define WRITE_OWNER 0x00080000ul
#define SYNCHRONIZE 0x00100000ul
#define STANDARD_RIGHTS_REQUIRED 0x000F0000ul
#define STANDARD_RIGHTS_READ READ_CONTROL
#define STANDARD_RIGHTS_WRITE READ_CONTROL
#define STANDARD_RIGHTS_ALL 0x001F0000ul

#define KEY_QUERY_VALUE 0x0001ul
#define KEY_SET_VALUE 0x0002ul
#define KEY_CREATE_SUB_KEY 0x0004ul
#define KEY_ENUMERATE_SUB_KEYS 0x0008ul
#define KEY_NOTIFY 0x0010ul
#define KEY_CREATE_LINK 0x0020ul
#define KEY_WOW64_64KEY 0x0100ul
#define KEY_WOW64_32KEY 0x0200ul
#define KEY_WOW64_RES 0x0300ul
#define KEY_READ ((STANDARD_RIGHTS_READ | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY) & ~SYNCHRONIZE)
#define KEY_WRITE ((STANDARD_RIGHTS_WRITE | KEY_SET_VALUE | KEY_CREATE_SUB_KEY) & ~SYNCHRONIZE)
#define KEY_EXECUTE (KEY_READ & ~SYNCHRONIZE)
#define KEY_ALL_ACCESS                                                                                     \
  ((STANDARD_RIGHTS_ALL | KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_ENUMERATE_SUB_KEYS | \
    KEY_NOTIFY | KEY_CREATE_LINK) &                                                                        \
   ~SYNCHRONIZE)

LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options, REGSAM access,
                        const LPSECURITY_ATTRIBUTES security, PHKEY result, LPDWORD disposition);
LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, PHKEY result);
LSTATUS RegCloseKey(HKEY key);
LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataBytes);
LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD dataBytes);
LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName);
// Refuses a key that has sub-keys (ERROR_ACCESS_DENIED), as Windows does.
LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR subKey);
LSTATUS RegDeleteKeyExW(HKEY key, LPCWSTR subKey, REGSAM access, DWORD reserved);
// A null sub-key deletes the key's values and sub-keys but keeps the key.
LSTATUS RegDeleteTreeW(HKEY key, LPCWSTR subKey);
// Sub-keys enumerate in name order, values in the order they were created.
LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameChars, LPDWORD reserved, LPWSTR keyClass,
                      LPDWORD classChars, PFILETIME lastWriteTime);
LSTATUS RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, LPDWORD valueNameChars, LPDWORD reserved,
                      LPDWORD type, LPBYTE data, LPDWORD dataBytes);
LSTATUS RegQueryInfoKeyW(HKEY key, LPWSTR keyClass, LPDWORD classChars, LPDWORD reserved, LPDWORD subKeys,
                         LPDWORD maxSubKeyChars, LPDWORD maxClassChars, LPDWORD values, LPDWORD maxValueNameChars,
                         LPDWORD maxValueBytes, LPDWORD securityDescriptorBytes, PFILETIME lastWriteTime);

namespace vx::win32 {

// Empties every root key and invalidates every open handle.
void ResetRegistry();

// The .reg text forms the registry editor exports. Loading merges into the
// tree, as an import does; a damaged file gives false and changes nothing.
// Files are read as UTF-16LE with BOM or UTF-8, in either form.
enum class RegFileForm {
  Unicode,   // "Windows Registry Editor Version 5.00", UTF-16LE with BOM
  Regedit4,  // "REGEDIT4" in this machine's narrow encoding, UTF-8
};
bool LoadRegistryFile(const std::wstring& path);
bool SaveRegistryFile(const std::wstring& path, RegFileForm form = RegFileForm::Unicode);
// The same over text in memory.
bool LoadRegistryText(const std::wstring& text);
std::wstring SaveRegistryText(RegFileForm form = RegFileForm::Unicode);

// Every key under the roots (or under root\subKey) with its values, types and
// exact data, one per line, in a stable order: tests compare trees with it.
std::wstring DumpRegistry();
std::wstring DumpRegistry(HKEY root, const wchar_t* subKey);

}  // namespace vx::win32
