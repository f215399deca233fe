// The Win32 file-system calls over POSIX, with UTF-8 at the boundary.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "base/Utf.h"
#include "path_util.h"
#include "text_util.h"
#include "win32/crt.h"
#include "win32/error.h"
#include "win32/paths.h"

using namespace vx::win32::detail;
using vx::win32::ToSystemPath;

namespace vx::win32 {

// Swapping bytes after the conversion is sound because UTF-8 uses only bytes from 0x80 up inside
// multi-byte characters, so a '\\' byte is a real backslash. Null gives an empty string, and drive
// letters are left alone.
std::string ToSystemPath(const wchar_t* path) {
  if (!path) return {};
  std::string out = WideToUtf8(path);
  for (char& ch : out)
    if (ch == '\\') ch = '/';
  return out;
}

// Goes through c_str, so the path ends at the first embedded null.
std::string ToSystemPath(const std::wstring& path) { return ToSystemPath(path.c_str()); }

std::wstring FromSystemPath(const std::string& path) { return Utf8ToWide(path); }

}  // namespace vx::win32

namespace {

// Callers can return straight after a false result, because the last error is already set. stat
// follows symbolic links, so info describes the link's target.
bool StatPath(LPCWSTR path, struct stat& info) {
  if (!path || !*path) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return false;
  }
  const std::string system = ToSystemPath(path);
  if (::stat(system.c_str(), &info) != 0) {
    SetLastErrorFromErrno(errno, system);
    return false;
  }
  return true;
}

// Reads errno, so it must run directly after the failing call, before anything else can overwrite
// it.
BOOL Fail(const std::string& systemPath) {
  SetLastErrorFromErrno(errno, systemPath);
  return FALSE;
}

// Looks at the owner's write bit alone, not at whether this process could really write.
bool IsReadOnly(const struct stat& info) { return !(info.st_mode & S_IWUSR); }

}  // namespace

BOOL PathFileExistsW(LPCWSTR path) {
  struct stat info {};
  return StatPath(path, info) ? TRUE : FALSE;
}

BOOL PathIsDirectoryW(LPCWSTR path) {
  struct stat info {};
  // Success is the directory attribute bit rather than TRUE, so callers must test for nonzero.
  return StatPath(path, info) && S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FALSE;
}

DWORD GetFileAttributesW(LPCWSTR path) {
  struct stat info {};
  if (!StatPath(path, info)) return INVALID_FILE_ATTRIBUTES;
  // A folder is reported as a folder even when its write bit is clear, since this test comes
  // before the read-only one.
  if (S_ISDIR(info.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
  return IsReadOnly(info) ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL;
}

// Reports through errno, not the last error. Only the write bit of mode leads to a permission
// test: mode 4 asks no more than mode 0, which is existence, and mode 6 behaves like mode 2.
// Folders count as writable.
int _waccess(const wchar_t* path, int mode) {
  if (mode != 0 && mode != 2 && mode != 4 && mode != 6) {
    errno = EINVAL;
    return -1;
  }
  struct stat info {};
  if (!path || ::stat(ToSystemPath(path).c_str(), &info) != 0) {
    errno = ENOENT;
    return -1;
  }
  if ((mode & 2) && !S_ISDIR(info.st_mode) && IsReadOnly(info)) {
    errno = EACCES;
    return -1;
  }
  return 0;
}

DWORD GetCurrentDirectoryW(DWORD size, LPWSTR buffer) {
  return CopyOrReportSize(CurrentFolder(), buffer, size);
}

BOOL SetCurrentDirectoryW(LPCWSTR path) {
  if (!path || !*path) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // The working directory belongs to the whole process, so this changes how relative paths resolve
  // on every thread.
  const std::string system = ToSystemPath(path);
  return ::chdir(system.c_str()) == 0 ? TRUE : Fail(system);
}

BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES) {
  if (!path || !*path) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  const std::string system = ToSystemPath(path);
  // The mode is narrowed by the process umask; the security attributes are ignored.
  if (::mkdir(system.c_str(), 0777) == 0) return TRUE;
  // a missing parent folder is a missing path, not a missing file
  if (errno == ENOENT) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  return Fail(system);
}

BOOL RemoveDirectoryW(LPCWSTR path) {
  if (!path || !*path) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  const std::string system = ToSystemPath(path);
  // rmdir removes only an empty folder; otherwise Fail translates its errno.
  return ::rmdir(system.c_str()) == 0 ? TRUE : Fail(system);
}

BOOL DeleteFileW(LPCWSTR path) {
  struct stat info {};
  if (!StatPath(path, info)) return FALSE;
  // Windows refuses folders and read-only files
  if (S_ISDIR(info.st_mode) || IsReadOnly(info)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  // unlink asks for write permission on the containing folder, not on the file, so without the
  // check above a read-only file would be deleted.
  const std::string system = ToSystemPath(path);
  return ::unlink(system.c_str()) == 0 ? TRUE : Fail(system);
}

BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL failIfExists) {
  struct stat source {};
  if (!StatPath(from, source)) return FALSE;
  if (S_ISDIR(source.st_mode) || !to || !*to) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  const std::string target = ToSystemPath(to);
  struct stat existing {};
  // These checks must precede the copy, which is told to overwrite. A read-only target is refused
  // even when replacing is allowed.
  if (::stat(target.c_str(), &existing) == 0) {
    if (failIfExists) {
      SetLastError(ERROR_FILE_EXISTS);
      return FALSE;
    }
    if (S_ISDIR(existing.st_mode) || IsReadOnly(existing)) {
      SetLastError(ERROR_ACCESS_DENIED);
      return FALSE;
    }
  }
  std::error_code error;
  std::filesystem::copy_file(ToSystemPath(from), target, std::filesystem::copy_options::overwrite_existing, error);
  if (error) {
    // On POSIX the error code from copy_file carries an errno value, so it can go through the same
    // translation.
    SetLastErrorFromErrno(error.value(), target);
    return FALSE;
  }
  return TRUE;
}

BOOL MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags) {
  struct stat source {};
  if (!StatPath(from, source)) return FALSE;
  if (!to || !*to) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const std::string origin = ToSystemPath(from);
  const std::string target = ToSystemPath(to);
  struct stat existing {};
  // rename silently replaces an existing file, so this check is what makes the replace flag
  // matter. An existing folder is refused even with the flag.
  if (::stat(target.c_str(), &existing) == 0) {
    if (!(flags & MOVEFILE_REPLACE_EXISTING)) {
      SetLastError(ERROR_ALREADY_EXISTS);
      return FALSE;
    }
    if (S_ISDIR(existing.st_mode)) {
      SetLastError(ERROR_ACCESS_DENIED);
      return FALSE;
    }
  }
  if (std::rename(origin.c_str(), target.c_str()) == 0) return TRUE;
  // rename can't cross file systems and fails with EXDEV. A file is then copied and its source
  // deleted only if the copy succeeded; folders are not moved this way. CopyFileW gets FALSE
  // because replacement was already settled above.
  if (errno == EXDEV && (flags & MOVEFILE_COPY_ALLOWED) && !S_ISDIR(source.st_mode)) {
    return CopyFileW(from, to, FALSE) && DeleteFileW(from) ? TRUE : FALSE;
  }
  return Fail(target);
}

DWORD GetTempPathW(DWORD size, LPWSTR buffer) {
  std::wstring folder = L"/tmp/";
  // The first variable that is set and not empty wins, which also keeps folder non-empty for
  // back() below.
  for (const char* name : {"TMP", "TEMP", "TMPDIR"}) {
    if (const char* value = std::getenv(name); value && *value) {
      folder = vx::Utf8ToWide(value);
      break;
    }
  }
  // Callers append a file name directly, so "/var/tmp" becomes "/var/tmp/".
  if (!IsPathSeparator(folder.back())) folder += L'/';
  return CopyOrReportSize(folder, buffer, size);
}

DWORD GetFullPathNameW(LPCWSTR path, DWORD size, LPWSTR buffer, LPWSTR* filePart) {
  if (!path || !*path) {
    SetLastError(ERROR_INVALID_NAME);
    return 0;
  }
  const std::wstring full = AbsolutePath(path);
  const DWORD result = CopyOrReportSize(full, buffer, size);
  // A result below size means the path and its terminator fitted: 10 characters need a size of 11.
  // Only then can filePart point into buffer; otherwise it is left untouched. A path ending in a
  // separator has no file part and gives null.
  if (filePart && result < size) {
    const size_t name = FileNameOffset(full);
    *filePart = name < full.size() ? buffer + name : nullptr;
  }
  return result;
}
