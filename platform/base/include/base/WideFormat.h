#pragma once
// Printf formatting with the Windows wide conventions: in a wide format "%s"
// and "%c" take wide arguments, "%S"/"%hs" narrow ones, and "%I64d" is a
// 64-bit integer. glibc reads "%s" as narrow even in a wide format, so every
// format is translated before it reaches vswprintf.
#include <cstdarg>
#include <string>

namespace vx {

// The format rewritten for glibc's vswprintf.
std::wstring TranslateWideFormat(const wchar_t* format);

// Formats with Windows wide conventions. A null format gives an empty text.
std::wstring FormatWideV(const wchar_t* format, va_list args);
std::wstring FormatWide(const wchar_t* format, ...);

}  // namespace vx
