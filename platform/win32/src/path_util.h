#pragma once
// Path text helpers shared by the path, file, module and profile code.
#include <string>
#include <string_view>

#include "win32/types.h"

namespace vx::win32::detail {

inline bool IsAbsolutePath(std::wstring_view path) {
  return !path.empty() && (path[0] == L'/' || path[0] == L'\\');
}
// Offset of the file name (after the last separator).
size_t FileNameOffset(std::wstring_view path);
// The folder part without the last separator ("/" for a file at the root,
// "" for a bare name).
std::wstring FolderOf(std::wstring_view path);
// Joins with '/', folding "." and ".." and repeated separators, all of them
// written as '/'. A trailing separator stays; ".." above the root is dropped,
// leading ".." of a relative path stay.
std::wstring CanonicalizePath(std::wstring_view path);
// The absolute form: relative paths are taken from the current folder.
std::wstring AbsolutePath(std::wstring_view path);
std::wstring CurrentFolder();

// Sets the last error from errno after a failed system call on path.
void SetLastErrorFromErrno(int error, const std::string& systemPath);

}  // namespace vx::win32::detail
