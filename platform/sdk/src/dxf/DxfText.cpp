/*
 * Converts DXF string values between file bytes and wide strings, both ways. Decoding first turns
 * bytes into characters, from UTF-8 or Windows-1252, and then resolves escapes on the wide text.
 * Encoding goes character by character and picks a caret code, a plain byte, UTF-8 or a four-digit
 * escape. Where the text is not UTF-8, a character past U+FFFF is written as two escaped
 * surrogates, which decoding joins again.
 */
#include "dxf/DxfText.h"

#include <algorithm>
#include <charconv>

#include "base/Utf.h"

namespace vx::sdk {

namespace {

// Windows-1252 bytes 0x80..0x9F; the rest of the page matches Latin-1.
constexpr wchar_t kCp1252High[32] = {
    0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D, 0x017D, 0x8F,
    0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D, 0x017E, 0x0178};

wchar_t fromCp1252(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kCp1252High[byte - 0x80];
  return byte;
}

// Returns the byte for ch, or -1 when the page has none. The ch > 0xFF test passes over the table
// slots that map to themselves, so U+0081 gives -1 and is written as an escape.
int toCp1252(wchar_t ch) {
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<int>(ch);
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == ch && ch > 0xFF) return 0x80 + i;
  return -1;
}

bool isHighSurrogate(wchar_t ch) { return ch >= 0xD800 && ch <= 0xDBFF; }
bool isLowSurrogate(wchar_t ch) { return ch >= 0xDC00 && ch <= 0xDFFF; }

int hexDigit(wchar_t ch) {
  if (ch >= L'0' && ch <= L'9') return ch - L'0';
  if (ch >= L'A' && ch <= L'F') return ch - L'A' + 10;
  if (ch >= L'a' && ch <= L'f') return ch - L'a' + 10;
  return -1;
}

// Resolves \U+XXXX escapes and caret-encoded control characters.
std::wstring unescape(std::wstring text) {
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    wchar_t ch = text[i];
    if (ch == L'\\' && i + 6 < text.size() && (text[i + 1] == L'U' || text[i + 1] == L'u') && text[i + 2] == L'+') {
      int value = 0, digits = 0;
      while (digits < 4 && i + 3 + digits < text.size()) {
        int d = hexDigit(text[i + 3 + digits]);
        if (d < 0) break;
        value = value * 16 + d;
        ++digits;
      }
      if (digits == 4) {
        out += static_cast<wchar_t>(value);
        // The escape is seven characters long; the loop's own ++i covers the seventh.
        i += 6;
        // Characters past U+FFFF come as a pair of escaped surrogates.
        if (out.size() >= 2 && isLowSurrogate(out.back()) && isHighSurrogate(out[out.size() - 2])) {
          wchar_t low = out.back();
          out.pop_back();
          out.back() = static_cast<wchar_t>(0x10000 + ((out.back() - 0xD800) << 10) + (low - 0xDC00));
        }
        continue;
      }
    }
    // ^J becomes 'J' - '@' = 10. A caret before anything else, such as a small letter, or at the
    // end of the text is kept as it stands.
    if (ch == L'^' && i + 1 < text.size()) {
      wchar_t next = text[i + 1];
      if (next == L' ') {
        out += L'^';
        ++i;
        continue;
      }
      if (next >= L'@' && next <= L'_') {
        out += static_cast<wchar_t>(next - L'@');
        ++i;
        continue;
      }
    }
    out += ch;
  }
  return out;
}

}  // namespace

OdString decodeDxfString(std::string_view raw, bool utf8) {
  bool plain = true;
  for (char c : raw) {
    // ASCII without a backslash or caret reads the same in both encodings and holds nothing to
    // unescape, so it is widened byte by byte.
    if (static_cast<unsigned char>(c) >= 0x80 || c == '\\' || c == '^') {
      plain = false;
      break;
    }
  }
  std::wstring wide;
  if (plain || !utf8) {
    wide.resize(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) wide[i] = fromCp1252(static_cast<unsigned char>(raw[i]));
  } else {
    wide = vx::Utf8ToWide(raw);
  }
  if (!plain) wide = unescape(std::move(wide));
  return OdString(wide);
}

namespace {

void escape(std::string& out, unsigned unit) {
  char hex[8];
  auto [end, ec] = std::to_chars(hex, hex + sizeof hex, unit, 16);
  std::string digits(hex, end);
  for (char& c : digits) c = (c >= 'a') ? static_cast<char>(c - 32) : c;
  out += "\\U+";
  // Pads to four digits, as unescape accepts no fewer: 0x416 becomes \U+0416.
  out += std::string(4 - std::min<size_t>(4, digits.size()), '0') + digits;
}

}  // namespace

void encodeDxfString(std::string& out, std::wstring_view text, bool utf8) {
  for (wchar_t ch : text) {
    if (ch < 0x20) {
      out += '^';
      out += static_cast<char>(ch + '@');
    } else if (ch == L'^') {
      out += "^ ";
    } else if (ch < 0x80) {
      out += static_cast<char>(ch);
    } else if (isHighSurrogate(ch) || isLowSurrogate(ch)) {
      escape(out, static_cast<unsigned>(ch));  // UTF-8 has no lone surrogate
    } else if (utf8) {
      out += vx::WideToUtf8(std::wstring_view(&ch, 1));
    } else if (int byte = toCp1252(ch); byte >= 0) {
      out += static_cast<char>(byte);
    } else if (ch > 0xFFFF) {
      // The escape has four digits: a pair of surrogates, as the reader joins them.
      unsigned above = static_cast<unsigned>(ch) - 0x10000;
      // U+1F600 gives above = 0xF600, hence D83D and DE00.
      escape(out, 0xD800 + (above >> 10));
      escape(out, 0xDC00 + (above & 0x3FF));
    } else {
      escape(out, static_cast<unsigned>(ch));
    }
  }
}

}  // namespace vx::sdk
