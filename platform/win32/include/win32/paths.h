#pragma once
// Path and file-system calls over this machine's paths. Both '/' and '\\'
// separate on input; paths built here use '/'. There are no drive letters:
// a path is absolute when it starts with a separator. Text reaches the
// system as UTF-8.
#include <string>

#include "win32/types.h"

#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)
#define FILE_ATTRIBUTE_READONLY 0x00000001ul
#define FILE_ATTRIBUTE_HIDDEN 0x00000002ul
#define FILE_ATTRIBUTE_SYSTEM 0x00000004ul
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010ul
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020ul
#define FILE_ATTRIBUTE_NORMAL 0x00000080ul

#define MOVEFILE_REPLACE_EXISTING 0x00000001ul
#define MOVEFILE_COPY_ALLOWED 0x00000002ul
#define MOVEFILE_WRITE_THROUGH 0x00000008ul

// Text-only functions (shell path API). Buffers are MAX_PATH characters
// where Windows assumes so: PathAppendW and PathCombineW fail rather than
// build a longer path.
BOOL PathFileExistsW(LPCWSTR path);
// FILE_ATTRIBUTE_DIRECTORY for a folder, FALSE otherwise.
BOOL PathIsDirectoryW(LPCWSTR path);
BOOL PathRemoveFileSpecW(LPWSTR path);
BOOL PathAppendW(LPWSTR path, LPCWSTR more);
LPWSTR PathCombineW(LPWSTR destination, LPCWSTR folder, LPCWSTR file);
LPWSTR PathFindFileNameW(LPCWSTR path);
// The last '.' of the file name, or the terminator when there is none.
LPWSTR PathFindExtensionW(LPCWSTR path);
BOOL PathRenameExtensionW(LPWSTR path, LPCWSTR extension);
void PathRemoveExtensionW(LPWSTR path);
void PathStripPathW(LPWSTR path);
BOOL PathIsRelativeW(LPCWSTR path);
// Adds '/' unless the path already ends with a separator.
LPWSTR PathAddBackslashW(LPWSTR path);
LPWSTR PathRemoveBackslashW(LPWSTR path);

// File-system functions. The DWORD-returning ones give the length without
// the terminator, or the size needed including it when the buffer is short.
DWORD GetCurrentDirectoryW(DWORD size, LPWSTR buffer);
BOOL SetCurrentDirectoryW(LPCWSTR path);
// FILE_ATTRIBUTE_READONLY comes from the owner's write permission.
DWORD GetFileAttributesW(LPCWSTR path);
BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES security);
BOOL RemoveDirectoryW(LPCWSTR path);
BOOL DeleteFileW(LPCWSTR path);
BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL failIfExists);
BOOL MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags);
// The temporary folder ($TMPDIR or /tmp), ending with '/'.
DWORD GetTempPathW(DWORD size, LPWSTR buffer);
DWORD GetFullPathNameW(LPCWSTR path, DWORD size, LPWSTR buffer, LPWSTR* filePart);

namespace vx::win32 {

// A Win32 path as the system takes it: UTF-8 with '\\' turned into '/'.
std::string ToSystemPath(const wchar_t* path);
std::string ToSystemPath(const std::wstring& path);
// And back: the system's UTF-8 path as wide text.
std::wstring FromSystemPath(const std::string& path);

}  // namespace vx::win32
