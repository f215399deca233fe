#pragma once
// Comparing text without regard to case, as Windows does: every character is
// taken through its simple uppercase mapping (one character to one, for all
// of Unicode, never into ASCII from outside it), whatever locale the process
// has set. Combo and list searches, the C run-time and API comparisons,
// CString, the drawing's names and the registry's keys all fold through here.
#include <string>
#include <string_view>

namespace vx {

// The character as case-insensitive comparisons see it: one value for all
// characters of one uppercase (the lowercase of that, so that the order is
// the C run-time's, '_' before the letters).
wchar_t FoldCase(wchar_t ch);
wchar_t ToUpperCase(wchar_t ch);
wchar_t ToLowerCase(wchar_t ch);

std::wstring FoldString(std::wstring_view text);
std::wstring ToUpperString(std::wstring_view text);
std::wstring ToLowerString(std::wstring_view text);

// <0, 0 or >0 as the folded texts order, character by character.
int CompareNoCase(std::wstring_view a, std::wstring_view b);
inline bool EqualNoCase(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && CompareNoCase(a, b) == 0;
}
bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix);

}  // namespace vx
