#pragma once
// Small text helpers of the window system.
#include <string_view>

#include "text_util.h"

namespace vx::win32::detail {

// Copies text into a caller's buffer of maxCount characters (terminator
// included), cutting as Windows does; returns the characters copied.
inline int CopyOut(std::wstring_view text, wchar_t* buffer, int maxCount) {
  if (buffer == nullptr || maxCount <= 0) return 0;
  int n = static_cast<int>(text.size());
  if (n > maxCount - 1) n = maxCount - 1;
  text.copy(buffer, static_cast<size_t>(n));
  buffer[n] = L'\0';
  return n;
}

}  // namespace vx::win32::detail
