#pragma once
// Conversions between the in-memory text (wchar_t, UTF-32 on this machine)
// and the encodings found at file and system boundaries. Invalid input never
// fails: a bad sequence becomes U+FFFD, so a damaged file still reads.
#include <string>
#include <string_view>

namespace vx {

std::string WideToUtf8(std::wstring_view text);
std::wstring Utf8ToWide(std::string_view text);
std::u16string WideToUtf16(std::wstring_view text);
std::wstring Utf16ToWide(std::u16string_view text);

}  // namespace vx
