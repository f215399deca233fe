#pragma once
// Case mapping for names (layouts, dictionary keys, page setups). The C
// locale's towupper only knows ASCII; names in drawings use Latin, Greek and
// Cyrillic letters, which are mapped here without depending on the locale.
#include <string_view>

namespace vx::sdk {

wchar_t toUpper(wchar_t ch);
wchar_t toLower(wchar_t ch);
int compareNoCase(std::wstring_view a, std::wstring_view b);
bool equalNoCase(std::wstring_view a, std::wstring_view b);

}  // namespace vx::sdk
