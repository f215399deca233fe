#pragma once
// An answer line without the blanks around it.
#include <cwctype>
#include <string>

namespace vx::user::detail {

inline std::wstring Trimmed(const std::wstring& text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && std::iswspace(text[first])) ++first;
  while (last > first && std::iswspace(text[last - 1])) --last;
  return text.substr(first, last - first);
}

}  // namespace vx::user::detail
