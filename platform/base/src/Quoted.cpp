/*
 * Renders text for display in double quotes, escaping control characters, quotes and backslashes
 * so the result stays on one line. The narrow overload decodes its bytes as UTF-8 one character at
 * a time and shows a byte that fails to decode as a hex escape; the wide overload escapes each
 * wchar_t directly. Both stop after a limited number of characters and mark a cut.
 */
#include "base/Quoted.h"

#include <cstdio>

namespace vx {

namespace {

std::wstring Hex(const wchar_t* format, unsigned value) {
  wchar_t text[16];
  std::swprintf(text, 16, format, value);
  return text;
}

// One character as it is shown between the quotes.
std::wstring Shown(char32_t c) {
  switch (c) {
    case U'\n': return L"\\n";
    case U'\r': return L"\\r";
    case U'\t': return L"\\t";
    case U'"': return L"\\\"";
    case U'\\': return L"\\\\";
    default: break;
  }
  if (c < 0x20 || c == 0x7f) return Hex(L"\\x%02x", static_cast<unsigned>(c));
  if ((c >= 0x80 && c <= 0x9f) || c == 0x2028 || c == 0x2029) return Hex(L"\\u%04x", static_cast<unsigned>(c));
  return std::wstring(1, static_cast<wchar_t>(c));
}

// The UTF-8 sequence at `at`: its character and length, or length 0 when
// the byte there starts no valid sequence.
std::size_t Decode(std::string_view bytes, std::size_t at, char32_t& c) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned lead = byte(at);
  if (lead < 0x80) {
    c = lead;
    return 1;
  }
  std::size_t length = lead >= 0xf0 && lead <= 0xf4 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 && lead < 0xe0 ? 2 : 0;
  if (length == 0 || at + length > bytes.size()) return 0;
  // The mask keeps the lead byte's payload bits, and each later byte adds six: C3 A9 gives 3, then
  // (3 << 6) | 0x29 = 0xE9.
  c = lead & (0x7f >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xc0) != 0x80) return 0;
    c = (c << 6) | (byte(at + i) & 0x3f);
  }
  // Rejects overlong forms: E0 80 AF decodes to 0x2F, below the 0x800 that three bytes must reach.
  const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (c < least || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) return 0;
  return length;
}

}  // namespace

std::wstring QuotedText(std::string_view bytes, std::size_t limit) {
  std::wstring quoted = L"\"";
  std::size_t shown = 0;
  std::size_t at = 0;
  for (; at < bytes.size() && shown < limit; ++shown) {
    char32_t c = 0;
    const std::size_t length = Decode(bytes, at, c);
    if (length == 0) {
      quoted += Hex(L"\\x%02x", static_cast<unsigned char>(bytes[at]));
      // Only the one bad byte is skipped, so decoding resumes at the very next byte.
      ++at;
    } else {
      quoted += Shown(c);
      at += length;
    }
  }
  // The dots stand outside the closing quote, so they can't be mistaken for part of the text.
  return quoted + (at < bytes.size() ? L"\"..." : L"\"");
}

std::wstring QuotedText(std::wstring_view text, std::size_t limit) {
  std::wstring quoted = L"\"";
  std::size_t at = 0;
  for (; at < text.size() && at < limit; ++at) quoted += Shown(static_cast<char32_t>(text[at]));
  return quoted + (at < text.size() ? L"\"..." : L"\"");
}

}  // namespace vx
