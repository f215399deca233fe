// The shell path functions: text only, over MAX_PATH buffers.
#include <cwchar>
#include <string>

#include "path_util.h"
#include "text_util.h"
#include "win32/paths.h"

using namespace vx::win32::detail;

namespace {

// Stores text in a MAX_PATH buffer; false (buffer emptied) when it is longer.
bool StorePath(LPWSTR buffer, const std::wstring& text) {
  // The longest text that fits has 259 characters, since the terminator takes the last of the 260
  // places.
  if (text.size() >= MAX_PATH) {
    buffer[0] = L'\0';
    return false;
  }
  std::wmemcpy(buffer, text.c_str(), text.size() + 1);
  return true;
}

}  // namespace

LPWSTR PathFindFileNameW(LPCWSTR path) {
  if (!path) return nullptr;
  // a trailing separator belongs to the last name ("a/dir/" gives "dir/")
  const wchar_t* name = path;
  // The name moves on only where a separator is followed by some other character, so "a//b" gives
  // "b" and "/" alone gives "/".
  for (const wchar_t* p = path; *p; ++p)
    if (IsPathSeparator(*p) && p[1] && !IsPathSeparator(p[1])) name = p + 1;
  return const_cast<LPWSTR>(name);
}

LPWSTR PathFindExtensionW(LPCWSTR path) {
  if (!path) return nullptr;
  // A separator or a space cancels a dot seen earlier: "a.d/file" and "a.b c" have no extension,
  // while "x.tar.gz" gives ".gz". With none, the result points at the terminator, so
  // PathRemoveExtensionW can write through it without a check.
  const wchar_t* extension = nullptr;
  const wchar_t* p = path;
  for (; *p; ++p) {
    if (*p == L'.')
      extension = p;
    else if (IsPathSeparator(*p) || *p == L' ')
      extension = nullptr;
  }
  return const_cast<LPWSTR>(extension ? extension : p);
}

void PathRemoveExtensionW(LPWSTR path) {
  if (path) *PathFindExtensionW(path) = L'\0';
}

BOOL PathRenameExtensionW(LPWSTR path, LPCWSTR extension) {
  if (!path || !extension) return FALSE;
  // Built apart from path, so a result that is too long leaves path as it was.
  const std::wstring renamed = std::wstring(path, PathFindExtensionW(path)) + extension;
  if (renamed.size() >= MAX_PATH) return FALSE;
  std::wmemcpy(path, renamed.c_str(), renamed.size() + 1);
  return TRUE;
}

void PathStripPathW(LPWSTR path) {
  if (!path) return;
  const LPWSTR name = PathFindFileNameW(path);
  // The two ranges can overlap, hence wmemmove; the count includes the terminator.
  if (name != path) std::wmemmove(path, name, std::wcslen(name) + 1);
}

BOOL PathIsRelativeW(LPCWSTR path) { return path && IsAbsolutePath(path) ? FALSE : TRUE; }

LPWSTR PathAddBackslashW(LPWSTR path) {
  if (!path) return nullptr;
  const size_t length = std::wcslen(path);
  if (length == 0 || IsPathSeparator(path[length - 1])) return path + length;
  // The separator and the terminator both need room: a path of 258 characters can still grow, one
  // of 259 cannot.
  if (length + 1 >= MAX_PATH) return nullptr;
  path[length] = L'/';
  path[length + 1] = L'\0';
  return path + length + 1;
}

LPWSTR PathRemoveBackslashW(LPWSTR path) {
  if (!path) return nullptr;
  const size_t length = std::wcslen(path);
  if (length == 0) return path;
  // the root keeps its separator
  if (length > 1 && IsPathSeparator(path[length - 1])) {
    path[length - 1] = L'\0';
    return path + length - 1;
  }
  return path + length - 1;
}

BOOL PathRemoveFileSpecW(LPWSTR path) {
  if (!path || !*path) return FALSE;
  const size_t length = std::wcslen(path);
  size_t last = length;
  for (size_t i = 0; i < length; ++i)
    if (IsPathSeparator(path[i])) last = i;
  if (last == length) {
    path[0] = L'\0';
    return TRUE;
  }
  // "/file" becomes "/", because a cut at offset 0 would leave an empty text instead of the root.
  if (last == 0) {
    if (path[1] == L'\0') return FALSE;  // the root
    path[1] = L'\0';
    return TRUE;
  }
  path[last] = L'\0';
  return TRUE;
}

LPWSTR PathCombineW(LPWSTR destination, LPCWSTR folder, LPCWSTR file) {
  if (!destination) return nullptr;
  if ((!folder || !*folder) && (!file || !*file)) {
    if (!folder && !file) {
      destination[0] = L'\0';
      return nullptr;
    }
    destination[0] = L'\0';
    return destination;
  }
  std::wstring joined;
  // With an empty folder, file cannot be null here: the check at the top has returned already when
  // both are null or empty.
  if (!folder || !*folder || (file && IsAbsolutePath(file))) {
    joined = file;
  } else if (!file || !*file) {
    joined = folder;
  } else {
    joined = folder;
    if (!IsPathSeparator(joined.back())) joined += L'/';
    joined += file;
  }
  // The text is joined in its own string, so destination may be the same buffer as folder or file.
  // "a/b" with "../c" gives "a/c".
  return StorePath(destination, CanonicalizePath(joined)) ? destination : nullptr;
}

BOOL PathAppendW(LPWSTR path, LPCWSTR more) {
  if (!path || !more) return FALSE;
  // a leading separator of the appended part does not make it absolute here
  while (IsPathSeparator(*more)) ++more;
  const std::wstring base(path);
  // When the result does not fit, path ends up empty, not with its former text.
  return PathCombineW(path, base.c_str(), more) ? TRUE : FALSE;
}
