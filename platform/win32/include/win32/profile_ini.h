#pragma once
// Initialisation files through the private-profile calls. Files are UTF-8
// (with or without BOM) or UTF-16LE with BOM and are written back in the
// encoding they had; new files are UTF-8. Each file is parsed once and kept,
// keyed by its full path, until its size or modification time changes or it
// is written through these functions. Windows looks a bare file name up in
// its own folder; here a relative name is taken relative to the current
// folder.
#include <string>

#include "win32/types.h"

// A null section lists the section names, a null key the section's keys,
// each terminated, the list ending with a second terminator. Returns the
// characters copied without the final terminator; when the buffer is short,
// size - 1 for a value and size - 2 for a list.
DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue, LPWSTR buffer, DWORD size,
                               LPCWSTR fileName);
UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT defaultValue, LPCWSTR fileName);
// The section's lines "key=value", each terminated, then a second terminator.
DWORD GetPrivateProfileSectionW(LPCWSTR section, LPWSTR buffer, DWORD size, LPCWSTR fileName);
DWORD GetPrivateProfileSectionNamesW(LPWSTR buffer, DWORD size, LPCWSTR fileName);
// A null key deletes the section, a null value the key. Creates the file.
BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR fileName);
// Replaces the section's lines with "key=value" lines (each terminated, the
// list ending with a second terminator). A null list deletes the section.
BOOL WritePrivateProfileSectionW(LPCWSTR section, LPCWSTR lines, LPCWSTR fileName);

namespace vx::win32 {

// Forgets every kept file.
void ResetProfileCache();
// How many times a file was read from disk since the last reset.
int ProfileFileReads();

}  // namespace vx::win32
