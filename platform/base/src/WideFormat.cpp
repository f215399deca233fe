#include "base/WideFormat.h"

#include <cwchar>
#include <vector>

namespace vx {

std::wstring TranslateWideFormat(const wchar_t* format) {
  std::wstring out;
  if (!format) return out;
  for (const wchar_t* p = format; *p;) {
    if (*p != L'%') {
      out += *p++;
      continue;
    }
    out += *p++;
    if (*p == L'%') {
      out += *p++;
      continue;
    }
    // flags, width and precision pass through unchanged
    while (*p && std::wcschr(L"-+ #0", *p)) out += *p++;
    while (*p == L'*' || (*p >= L'0' && *p <= L'9')) out += *p++;
    if (*p == L'.') {
      out += *p++;
      while (*p == L'*' || (*p >= L'0' && *p <= L'9')) out += *p++;
    }
    // length modifiers: Windows spellings become glibc's
    std::wstring length;
    if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') { length = L"ll"; p += 3; }
    else if (p[0] == L'I' && p[1] == L'3' && p[2] == L'2') { p += 3; }
    else if (p[0] == L'I') { length = L"z"; p += 1; }
    else {
      while (*p && std::wcschr(L"hlLqjzt", *p)) length += *p++;
      if (*p == L'w') { length = L"l"; ++p; }
    }
    const wchar_t conv = *p;
    if (!conv) break;
    ++p;
    switch (conv) {
      case L's':
      case L'c':
        // plain and 'l' mean wide; 'h' means narrow
        out += (length == L"h") ? L"" : L"l";
        out += conv;
        break;
      case L'S':
        out += (length == L"l") ? L"ls" : L"s";
        break;
      case L'C':
        out += (length == L"l") ? L"lc" : L"c";
        break;
      default:
        out += length;
        out += conv;
        break;
    }
  }
  return out;
}

std::wstring FormatWideV(const wchar_t* format, va_list args) {
  if (!format) return {};
  const std::wstring fmt = TranslateWideFormat(format);
  std::vector<wchar_t> buffer(256);
  // vswprintf reports -1 both for a short buffer and for an encoding error;
  // grow a bounded number of times, then give what could be formatted.
  for (int attempt = 0; attempt < 16; ++attempt) {
    va_list copy;
    va_copy(copy, args);
    const int n = std::vswprintf(buffer.data(), buffer.size(), fmt.c_str(), copy);
    va_end(copy);
    if (n >= 0) return std::wstring(buffer.data(), static_cast<size_t>(n));
    buffer.assign(buffer.size() * 2, L'\0');
  }
  return {};
}

std::wstring FormatWide(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  std::wstring out = FormatWideV(format, args);
  va_end(args);
  return out;
}

}  // namespace vx
