// The Microsoft C run-time string names over glibc.
#include <climits>
#include <limits>
#include <cstdlib>
#include <cwchar>
#include <string_view>

#include "base/CaseFold.h"
#include "win32/crt.h"

using vx::CompareNoCase;

namespace {

// Null gives 0 with EINVAL. Otherwise parsing stops at the first character that cannot continue
// the number, so L"12ab" gives 12 and text with no number gives 0.
long long ParseInteger(const wchar_t* text) {
  if (!text) {
    errno = EINVAL;
    return 0;
  }
  return std::wcstoll(text, nullptr, 10);
}

// Clamps instead of wrapping: for a 32-bit T, 3000000000 becomes 2147483647 and errno becomes
// ERANGE. A value in range leaves errno alone, so an error set by ParseInteger stays visible.
template <typename T>
T Saturate(long long value) {
  if (value > static_cast<long long>(std::numeric_limits<T>::max())) {
    errno = ERANGE;
    return std::numeric_limits<T>::max();
  }
  if (value < static_cast<long long>(std::numeric_limits<T>::min())) {
    errno = ERANGE;
    return std::numeric_limits<T>::min();
  }
  return static_cast<T>(value);
}

// The length of a terminated text within size, or size when unterminated.
size_t BoundedLength(const wchar_t* text, size_t size) {
  size_t n = 0;
  while (n < size && text[n]) ++n;
  return n;
}

template <typename Convert>
errno_t ConvertInPlace(wchar_t* text, size_t size, Convert convert) {
  if (!text || size == 0) return EINVAL;
  const size_t length = BoundedLength(text, size);
  // No terminator was found inside the buffer, so the text is emptied rather than converted.
  if (length == size) {
    text[0] = L'\0';
    return EINVAL;
  }
  for (size_t i = 0; i < length; ++i) text[i] = convert(text[i]);
  return 0;
}

}  // namespace

double _wtof(const wchar_t* text) {
  if (!text) {
    errno = EINVAL;
    return 0.0;
  }
  return std::wcstod(text, nullptr);
}

int _wtoi(const wchar_t* text) { return Saturate<std::int32_t>(ParseInteger(text)); }
// Clamped to 32 bits because long has 64 on 64-bit Linux, while the Windows function has a 32-bit
// range.
long _wtol(const wchar_t* text) { return Saturate<std::int32_t>(ParseInteger(text)); }
long long _wtoi64(const wchar_t* text) { return ParseInteger(text); }

int _wcsicmp(const wchar_t* a, const wchar_t* b) {
  if (!a || !b) {
    errno = EINVAL;
    return INT_MAX;
  }
  return CompareNoCase(a, b);
}

int _wcsnicmp(const wchar_t* a, const wchar_t* b, size_t count) {
  // Tested before the pointers, so a zero count compares equal even for null arguments.
  if (count == 0) return 0;
  if (!a || !b) {
    errno = EINVAL;
    return INT_MAX;
  }
  std::wstring_view x(a), y(b);
  return CompareNoCase(x.substr(0, count), y.substr(0, count));
}

wchar_t* _wcsdup(const wchar_t* text) {
  if (!text) return nullptr;
  // The count includes the terminator. The copy comes from malloc, so the caller must release it
  // with free.
  const size_t bytes = (std::wcslen(text) + 1) * sizeof(wchar_t);
  auto* copy = static_cast<wchar_t*>(std::malloc(bytes));
  if (copy) std::wmemcpy(copy, text, bytes / sizeof(wchar_t));
  return copy;
}

errno_t wcscpy_s(wchar_t* dest, size_t destSize, const wchar_t* src) {
  if (!dest || destSize == 0) return EINVAL;
  if (!src) {
    dest[0] = L'\0';
    return EINVAL;
  }
  const size_t length = std::wcslen(src);
  if (length >= destSize) {
    dest[0] = L'\0';
    return ERANGE;
  }
  std::wmemcpy(dest, src, length + 1);
  return 0;
}

errno_t wcsncpy_s(wchar_t* dest, size_t destSize, const wchar_t* src, size_t count) {
  if (count == 0 && !dest && destSize == 0) return 0;
  if (!dest || destSize == 0) return EINVAL;
  if (!src) {
    dest[0] = L'\0';
    // With a zero count nothing is wanted from src, so a null one still succeeds and leaves dest
    // empty.
    return count == 0 ? 0 : EINVAL;
  }
  // Stops at count, so src needs no terminator when it holds at least that many characters.
  size_t length = 0;
  while (length < count && src[length]) ++length;
  if (length >= destSize) {
    if (count != _TRUNCATE) {
      dest[0] = L'\0';
      return ERANGE;
    }
    // Truncation keeps what fits: L"abcdef" into a destSize of 4 leaves L"abc" and returns
    // STRUNCATE.
    std::wmemcpy(dest, src, destSize - 1);
    dest[destSize - 1] = L'\0';
    return STRUNCATE;
  }
  std::wmemcpy(dest, src, length);
  dest[length] = L'\0';
  return 0;
}

errno_t wcscat_s(wchar_t* dest, size_t destSize, const wchar_t* src) {
  if (!dest || destSize == 0) return EINVAL;
  const size_t used = BoundedLength(dest, destSize);
  if (used == destSize || !src) {
    dest[0] = L'\0';
    return EINVAL;
  }
  const size_t length = std::wcslen(src);
  // Three characters in use plus two more need a destSize of at least 6, counting the terminator.
  if (used + length >= destSize) {
    dest[0] = L'\0';
    return ERANGE;
  }
  std::wmemcpy(dest + used, src, length + 1);
  return 0;
}

errno_t _wcsupr_s(wchar_t* text, size_t size) { return ConvertInPlace(text, size, vx::ToUpperCase); }
errno_t _wcslwr_s(wchar_t* text, size_t size) { return ConvertInPlace(text, size, vx::ToLowerCase); }
