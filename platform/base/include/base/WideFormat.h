#pragma once
// Printf formatting with the Windows wide conventions: in a wide format "%s"
// and "%c" take wide arguments, "%S", "%hs" and "%hc" narrow ones (text in
// the ANSI code page, converted once), "%ls"/"%ws" wide ones, and "%I64d",
// "%I32d" and "%Id" name the integer size. Each conversion is formatted on
// its own with glibc, so narrow text never reaches glibc's locale-bound
// conversion.
#include <cstdarg>
#include <string>

namespace vx {

// Formats with Windows wide conventions. A null format gives an empty text.
std::wstring FormatWideV(const wchar_t* format, va_list args);
std::wstring FormatWide(const wchar_t* format, ...);

}  // namespace vx
