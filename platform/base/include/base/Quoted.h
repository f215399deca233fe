#pragma once
// Outside text (a drawing's bytes, a file name, what was typed) quoted for a
// message: in double quotes, with control characters, quotes, backslashes
// and bytes that are not UTF-8 escaped (\n, \t, \", \\, \x1b, \u0085), and
// cut after `limit` characters with "..." after the closing quote. A binary
// file's bytes so never reach the terminal as they are.
#include <cstddef>
#include <string>
#include <string_view>

namespace vx {

constexpr std::size_t kQuotedTextLimit = 40;

// `bytes` as UTF-8.
std::wstring QuotedText(std::string_view bytes, std::size_t limit = kQuotedTextLimit);
std::wstring QuotedText(std::wstring_view text, std::size_t limit = kQuotedTextLimit);

}  // namespace vx
