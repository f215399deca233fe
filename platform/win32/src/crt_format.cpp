// The bounded printf forms with the Windows wide conventions.
#include <cwchar>

#include "base/WideFormat.h"
#include "win32/crt.h"

// Stores at most count characters plus a terminator and returns -1 when the text was cut. With a
// buffer of 8, "abcdefghij" becomes "abcdefg" under _TRUNCATE and "abc" for a count of 3. Such a
// cut leaves errno alone.
int _vsnwprintf_s(wchar_t* buffer, size_t bufferSize, size_t count, const wchar_t* format, va_list args) {
  if (!buffer || bufferSize == 0) {
    errno = EINVAL;
    return -1;
  }
  if (!format) {
    buffer[0] = L'\0';
    errno = EINVAL;
    return -1;
  }
  const std::wstring text = vx::FormatWideV(format, args);
  size_t limit;  // the most characters that may be stored
  if (count == _TRUNCATE) {
    limit = bufferSize - 1;
  } else if (count < bufferSize) {
    limit = count;
  } else if (text.size() < bufferSize) {
    // A count too large for the buffer is accepted as long as the text itself fits with its
    // terminator.
    limit = text.size();
  } else {
    // count allows more than the buffer holds: a caller error, not a cut
    buffer[0] = L'\0';
    errno = ERANGE;
    return -1;
  }
  const size_t stored = text.size() < limit ? text.size() : limit;
  std::wmemcpy(buffer, text.data(), stored);
  buffer[stored] = L'\0';
  return stored == text.size() ? static_cast<int>(stored) : -1;
}

int _snwprintf_s(wchar_t* buffer, size_t bufferSize, size_t count, const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = _vsnwprintf_s(buffer, bufferSize, count, format, args);
  va_end(args);
  return n;
}

// Never cuts: text that does not fit leaves an empty string, ERANGE and -1. A buffer of 8 takes at
// most 7 characters.
int vswprintf_s(wchar_t* buffer, size_t bufferSize, const wchar_t* format, va_list args) {
  if (!buffer || bufferSize == 0 || !format) {
    if (buffer && bufferSize) buffer[0] = L'\0';
    errno = EINVAL;
    return -1;
  }
  const std::wstring text = vx::FormatWideV(format, args);
  if (text.size() >= bufferSize) {
    buffer[0] = L'\0';
    errno = ERANGE;
    return -1;
  }
  // The extra character is the terminator, for which the size test left room.
  std::wmemcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<int>(text.size());
}

int swprintf_s(wchar_t* buffer, size_t bufferSize, const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  // The result is held so that va_end runs before the return.
  const int n = vswprintf_s(buffer, bufferSize, format, args);
  va_end(args);
  return n;
}
