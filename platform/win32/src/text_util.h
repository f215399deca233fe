#pragma once
// Text helpers shared inside the Win32 stand-in.
#include <string>
#include <string_view>

#include "base/CaseFold.h"
#include "win32/types.h"

namespace vx::win32::detail {

// Registry names, profile keys, class and module names and _wcsicmp fold
// case the one way the whole platform does (base/CaseFold.h), whatever
// locale the module sets with _wsetlocale.
using vx::CompareNoCase;
using vx::EqualNoCase;
using vx::FoldString;
using vx::StartsWithNoCase;

inline bool IsPathSeparator(wchar_t ch) { return ch == L'/' || ch == L'\\'; }

// For the calls that return the length without the terminator on success and
// the size needed including it when the buffer is short (nothing is stored
// then).
DWORD CopyOrReportSize(std::wstring_view text, LPWSTR buffer, DWORD size);

// Blanks as the Windows parsers see them.
inline bool IsBlank(wchar_t ch) { return ch == L' ' || ch == L'\t'; }
std::wstring_view TrimBlanks(std::wstring_view text);

}  // namespace vx::win32::detail
