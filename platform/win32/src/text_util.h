#pragma once
// Text helpers shared inside the Win32 stand-in.
#include <string>
#include <string_view>

#include "win32/types.h"

namespace vx::win32::detail {

// Case folding with the full Unicode tables, whatever locale the process set:
// registry names, profile keys and _wcsicmp must not change meaning when the
// module calls _wsetlocale.
wchar_t FoldCase(wchar_t ch);
wchar_t ToUpperInvariant(wchar_t ch);
std::wstring FoldString(std::wstring_view text);
int CompareNoCase(std::wstring_view a, std::wstring_view b);
inline bool EqualNoCase(std::wstring_view a, std::wstring_view b) { return CompareNoCase(a, b) == 0; }

inline bool IsPathSeparator(wchar_t ch) { return ch == L'/' || ch == L'\\'; }

// For the calls that return the length without the terminator on success and
// the size needed including it when the buffer is short (nothing is stored
// then).
DWORD CopyOrReportSize(std::wstring_view text, LPWSTR buffer, DWORD size);

// Blanks as the Windows parsers see them.
inline bool IsBlank(wchar_t ch) { return ch == L' ' || ch == L'\t'; }
std::wstring_view TrimBlanks(std::wstring_view text);

}  // namespace vx::win32::detail
