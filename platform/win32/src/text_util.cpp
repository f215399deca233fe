/*
 * Copies text out by the Win32 length-or-needed-size rule and trims blanks.
 */
#include "text_util.h"

#include <clocale>

namespace vx::win32::detail {

DWORD CopyOrReportSize(std::wstring_view text, LPWSTR buffer, DWORD size) {
  // For "abc", size 3 returns 4 and stores nothing; size 4 returns 3.
  if (!buffer || size <= text.size()) return static_cast<DWORD>(text.size() + 1);
  text.copy(buffer, text.size());
  buffer[text.size()] = L'\0';
  return static_cast<DWORD>(text.size());
}

std::wstring_view TrimBlanks(std::wstring_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace vx::win32::detail
