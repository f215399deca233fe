#pragma once
// The Microsoft C run-time names the module uses, over glibc. The bounded
// functions never write past the size they are given; where the Microsoft
// run-time would call the invalid-parameter handler they empty the
// destination and return the error code instead.
#include <cerrno>
#include <clocale>
#include <cstdarg>
#include <cstddef>
#include <cwchar>

#include "win32/types.h"

typedef int errno_t;

#ifndef STRUNCATE
#define STRUNCATE 80
#endif
#define _TRUNCATE ((size_t)-1)

// The element count of an array; a pointer does not compile.
template <typename T, size_t N>
char (*VxCountofHelper(T (&)[N]))[N];
#define _countof(array) (sizeof(*VxCountofHelper(array)))

// Sets or queries the locale. Returns the name in force afterwards, or null
// when the locale cannot be set. A null locale only queries. The Windows
// names "chs"/"cht" map to an installed Chinese locale when there is one.
// The text stays valid until the calling thread's next call.
wchar_t* _wsetlocale(int category, const wchar_t* locale);

// 0 when path can be used that way, else -1 with errno: mode 0 existence,
// 2 writing, 4 reading, 6 both. As on Windows, folders and files are always
// readable and a file is writable unless it is read-only (no owner write
// permission here); other modes give EINVAL.
int _waccess(const wchar_t* path, int mode);

double _wtof(const wchar_t* text);
// Out-of-range values saturate at the limits of the Windows widths.
int _wtoi(const wchar_t* text);
long _wtol(const wchar_t* text);
long long _wtoi64(const wchar_t* text);

// Case folds with the full Unicode tables, independent of the locale.
int _wcsicmp(const wchar_t* a, const wchar_t* b);
int _wcsnicmp(const wchar_t* a, const wchar_t* b, size_t count);
// Allocated with malloc; release with free.
wchar_t* _wcsdup(const wchar_t* text);

errno_t wcscpy_s(wchar_t* dest, size_t destSize, const wchar_t* src);
errno_t wcsncpy_s(wchar_t* dest, size_t destSize, const wchar_t* src, size_t count);
errno_t wcscat_s(wchar_t* dest, size_t destSize, const wchar_t* src);
errno_t _wcsupr_s(wchar_t* text, size_t size);
errno_t _wcslwr_s(wchar_t* text, size_t size);

// Windows wide printf conventions ("%s" is wide, "%S" narrow). Return the
// number of characters written, or -1 when the text did not fit (with
// _TRUNCATE the fitting part is kept, otherwise the buffer is emptied).
int _vsnwprintf_s(wchar_t* buffer, size_t bufferSize, size_t count, const wchar_t* format, va_list args);
int _snwprintf_s(wchar_t* buffer, size_t bufferSize, size_t count, const wchar_t* format, ...);
int vswprintf_s(wchar_t* buffer, size_t bufferSize, const wchar_t* format, va_list args);
int swprintf_s(wchar_t* buffer, size_t bufferSize, const wchar_t* format, ...);

// The array forms the Microsoft C++ headers add.
template <size_t N>
errno_t wcscpy_s(wchar_t (&dest)[N], const wchar_t* src) {
  return wcscpy_s(dest, N, src);
}
template <size_t N>
errno_t wcsncpy_s(wchar_t (&dest)[N], const wchar_t* src, size_t count) {
  return wcsncpy_s(dest, N, src, count);
}
template <size_t N>
errno_t wcscat_s(wchar_t (&dest)[N], const wchar_t* src) {
  return wcscat_s(dest, N, src);
}
template <size_t N>
int _snwprintf_s(wchar_t (&buffer)[N], size_t count, const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = _vsnwprintf_s(buffer, N, count, format, args);
  va_end(args);
  return n;
}
template <size_t N>
int swprintf_s(wchar_t (&buffer)[N], const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = vswprintf_s(buffer, N, format, args);
  va_end(args);
  return n;
}
