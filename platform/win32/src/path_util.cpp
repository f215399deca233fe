/*
 * Splits, folds and completes paths as plain text, and turns errno values into Windows error
 * codes. AbsolutePath puts the current folder before a relative path and hands the result to
 * CanonicalizePath, which does not touch the disk and so does not resolve links. Only
 * CurrentFolder and the ENOENT case of SetLastErrorFromErrno ask the system.
 */
#include "path_util.h"

#include <cerrno>
#include <climits>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "base/Utf.h"
#include "text_util.h"
#include "win32/error.h"

namespace vx::win32::detail {

// For "a/b/" this is 4, an empty name, where PathFindFileNameW would give "b/".
size_t FileNameOffset(std::wstring_view path) {
  size_t start = 0;
  for (size_t i = 0; i < path.size(); ++i)
    if (IsPathSeparator(path[i])) start = i + 1;
  return start;
}

// A run of separators before the name is dropped whole: "a//b" starts its name at 3, and the cut
// moves back to 1, giving "a".
std::wstring FolderOf(std::wstring_view path) {
  size_t cut = FileNameOffset(path);
  if (cut == 0) return {};
  while (cut > 0 && IsPathSeparator(path[cut - 1])) --cut;
  if (cut == 0) return L"/";
  return std::wstring(path.substr(0, cut));
}

std::wstring CanonicalizePath(std::wstring_view path) {
  const bool absolute = IsAbsolutePath(path);
  const bool trailing = path.size() > 1 && IsPathSeparator(path.back());
  // The parts are views into path, which must stay alive until out is built.
  std::vector<std::wstring_view> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = start;
    while (end < path.size() && !IsPathSeparator(path[end])) ++end;
    const std::wstring_view part = path.substr(start, end - start);
    if (part == L"..") {
      // A ".." removes the part before it unless that is itself a kept "..": "a/../../b" becomes
      // "../b", and "/../b" becomes "/b".
      if (!parts.empty() && parts.back() != L"..")
        parts.pop_back();
      else if (!absolute)
        parts.push_back(part);
    } else if (!part.empty() && part != L".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::wstring out = absolute ? L"/" : L"";
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += L'/';
    out += parts[i];
  }
  // Without parts there is nothing to end with a separator: "//" stays "/", and "a/../" becomes an
  // empty text.
  if (trailing && !parts.empty()) out += L'/';
  return out;
}

std::wstring CurrentFolder() {
  std::vector<char> buffer(PATH_MAX);
  while (!::getcwd(buffer.data(), buffer.size())) {
    // ERANGE means the buffer is too small and is tried again at twice the size; other failures
    // fall back to the root.
    if (errno != ERANGE) return L"/";
    buffer.resize(buffer.size() * 2);
  }
  return Utf8ToWide(buffer.data());
}

std::wstring AbsolutePath(std::wstring_view path) {
  if (IsAbsolutePath(path)) return CanonicalizePath(path);
  return CanonicalizePath(CurrentFolder() + L"/" + std::wstring(path));
}

void SetLastErrorFromErrno(int error, const std::string& systemPath) {
  switch (error) {
    case ENOENT: {
      // Windows tells a missing file from a missing folder
      const size_t cut = systemPath.find_last_of('/');
      struct stat info {};
      // For "/data/none/a.ini" the folder looked up is "/data/none"; if that is missing too, the
      // error is ERROR_PATH_NOT_FOUND.
      const std::string folder = cut == std::string::npos ? "." : (cut == 0 ? "/" : systemPath.substr(0, cut));
      SetLastError(::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? ERROR_FILE_NOT_FOUND
                                                                               : ERROR_PATH_NOT_FOUND);
      break;
    }
    case ENOTDIR: SetLastError(ERROR_PATH_NOT_FOUND); break;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: SetLastError(ERROR_ACCESS_DENIED); break;
    case EEXIST: SetLastError(ERROR_ALREADY_EXISTS); break;
    case ENOTEMPTY: SetLastError(ERROR_DIR_NOT_EMPTY); break;
    case ENAMETOOLONG: SetLastError(ERROR_FILENAME_EXCED_RANGE); break;
    case EXDEV: SetLastError(ERROR_NOT_SAME_DEVICE); break;
    case ENOMEM: SetLastError(ERROR_NOT_ENOUGH_MEMORY); break;
    case EINVAL: SetLastError(ERROR_INVALID_PARAMETER); break;
    default: SetLastError(ERROR_ACCESS_DENIED); break;
  }
}

}  // namespace vx::win32::detail
