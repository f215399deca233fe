// Scanning resource-script text into tokens.
#include <cwctype>

#include "base/Utf.h"
#include "rc_token.h"

namespace vx::win32::detail {

// Errors are collected rather than thrown. Adding one does not stop anything, so callers also
// return a failure value.
void AddError(std::vector<ResourceError>& errors, const std::wstring& file, int line, std::wstring message) {
  errors.push_back(ResourceError{file, line, std::move(message)});
}

// Moves to the next character that can begin a token and keeps the line count right on the way.
// False is returned for a comment that is not closed; reaching the end of the text is a success.
bool SkipSpace(RcCursor& c, bool stopAtNewline, std::vector<ResourceError>& errors) {
  while (!c.AtEnd()) {
    const wchar_t ch = c.Peek();
    if (ch == L'\n') {
      // The newline is left unread, so the caller can see that the line has ended. A block comment
      // is still crossed with its newlines, as it counts as a space.
      if (stopAtNewline) return true;
      ++c.line;
      ++c.pos;
    } else if (ch == L' ' || ch == L'\t' || ch == L'\r' || ch == L'\f' || ch == L'\v' || ch == L'\uFEFF') {
      ++c.pos;
    } else if (ch == L'/' && c.Peek(1) == L'/') {
      while (!c.AtEnd() && c.Peek() != L'\n') ++c.pos;
    } else if (ch == L'/' && c.Peek(1) == L'*') {
      // Remembered because the loop advances the line, and the error is more useful where the
      // comment opened than at the end of the text.
      const int startLine = c.line;
      c.pos += 2;
      while (!c.AtEnd() && !(c.Peek() == L'*' && c.Peek(1) == L'/')) {
        if (c.Peek() == L'\n') ++c.line;
        ++c.pos;
      }
      if (c.AtEnd()) {
        AddError(errors, c.file, startLine, L"unterminated comment");
        return false;
      }
      c.pos += 2;
    } else {
      return true;
    }
  }
  return true;
}

namespace {

int HexDigit(wchar_t ch) {
  if (ch >= L'0' && ch <= L'9') return ch - L'0';
  if (ch >= L'a' && ch <= L'f') return ch - L'a' + 10;
  if (ch >= L'A' && ch <= L'F') return ch - L'A' + 10;
  return -1;
}

// Decodes the literal after its opening quote. Narrow literals gather bytes
// (escapes are bytes of the UTF-8 source) and decode them at the end; wide
// ones gather characters.
bool ScanString(RcCursor& c, bool wide, RcToken& token, std::vector<ResourceError>& errors) {
  std::string bytes;
  std::wstring chars;
  // Routes a character or an escape to the buffer in use. Narrow escapes have to stay raw bytes
  // until the end, as one character may be spread over several: \xE2\x82\xAC decodes to the single
  // U+20AC.
  const auto put = [&](unsigned value, bool isByte) {
    if (wide) {
      chars += static_cast<wchar_t>(value);
    } else if (isByte) {
      bytes += static_cast<char>(value & 0xFF);
    } else {
      bytes += WideToUtf8(std::wstring(1, static_cast<wchar_t>(value)));
    }
  };
  while (true) {
    // A literal may not run over the end of its line. The newline is not consumed.
    if (c.AtEnd() || c.Peek() == L'\n') {
      AddError(errors, c.file, c.line, L"unterminated string");
      return false;
    }
    const wchar_t ch = c.text[c.pos++];
    if (ch == L'"') {
      // A quote followed by another one stands for a quote, so "a""b" has the value a"b.
      if (c.Peek() != L'"') break;
      ++c.pos;  // "" is a quote
      put(L'"', false);
      continue;
    }
    if (ch != L'\\') {
      if (ch != L'\r') put(static_cast<unsigned>(ch), false);
      continue;
    }
    const wchar_t e = c.Peek();
    if (e == L'\n' || c.AtEnd()) {
      AddError(errors, c.file, c.line, L"unterminated string");
      return false;
    }
    ++c.pos;
    switch (e) {
      case L'n': put(L'\n', true); break;
      case L't': put(L'\t', true); break;
      case L'r': put(L'\r', true); break;
      case L'a': put(0x07, true); break;
      case L'b': put(0x08, true); break;
      case L'"': put(L'"', true); break;
      case L'\\': put(L'\\', true); break;
      case L'x':
      case L'X': {
        unsigned value = 0;
        int digits = 0;
        // The limit decides where the escape ends: narrow "\x41B" is A followed by B, while a wide
        // literal takes up to four digits for one character.
        const int most = wide ? 4 : 2;
        while (digits < most && HexDigit(c.Peek()) >= 0) {
          value = value * 16 + static_cast<unsigned>(HexDigit(c.text[c.pos++]));
          ++digits;
        }
        if (digits == 0) {
          AddError(errors, c.file, c.line, L"\\x without hexadecimal digits");
          return false;
        }
        put(value, true);
        break;
      }
      default:
        if (e >= L'0' && e <= L'7') {
          unsigned value = static_cast<unsigned>(e - L'0');
          // At most three octal digits, the first already taken: \101 goes 1, 8, 65, which is A.
          for (int digits = 1; digits < 3 && c.Peek() >= L'0' && c.Peek() <= L'7'; ++digits)
            value = value * 8 + static_cast<unsigned>(c.text[c.pos++] - L'0');
          put(value, true);
        } else {
          // an unknown escape stays as written
          put(L'\\', false);
          put(static_cast<unsigned>(e), false);
        }
        break;
    }
  }
  token.kind = RcToken::kString;
  token.value = wide ? std::move(chars) : Utf8ToWide(bytes);
  return true;
}

// Compares ASCII ranges, so what counts as a name does not depend on the locale.
bool IsNameStart(wchar_t ch) { return (ch >= L'A' && ch <= L'Z') || (ch >= L'a' && ch <= L'z') || ch == L'_'; }
bool IsNameChar(wchar_t ch) { return IsNameStart(ch) || (ch >= L'0' && ch <= L'9'); }

}  // namespace

// Expects the cursor on the first character of a token, with SkipSpace called before. After an
// error it returns a kEnd token, so a caller that needs to tell failure from the end of the text
// has to look at the errors.
RcToken ScanToken(RcCursor& c, std::vector<ResourceError>& errors) {
  RcToken token;
  token.file = c.file;
  token.line = c.line;
  if (c.AtEnd()) return token;
  const size_t start = c.pos;
  const wchar_t ch = c.Peek();
  // Comes before the test for names, or the L of a wide string would be scanned as a name by
  // itself.
  if (ch == L'"' || ((ch == L'L' || ch == L'l') && c.Peek(1) == L'"')) {
    const bool wide = ch != L'"';
    c.pos += wide ? 2 : 1;
    if (!ScanString(c, wide, token, errors)) return RcToken{RcToken::kEnd, {}, {}, 0, c.file, token.line};
    token.text = std::wstring(c.text.substr(start, c.pos - start));
    return token;
  }
  if (IsNameStart(ch)) {
    while (IsNameChar(c.Peek())) ++c.pos;
    token.kind = RcToken::kName;
    token.text = std::wstring(c.text.substr(start, c.pos - start));
    return token;
  }
  if (ch >= L'0' && ch <= L'9') {
    unsigned long long value = 0;
    bool overflow = false;
    const bool hex = ch == L'0' && (c.Peek(1) == L'x' || c.Peek(1) == L'X');
    if (hex) {
      c.pos += 2;
      while (HexDigit(c.Peek()) >= 0) {
        // Checked before the multiplication and kept once set, so a long run of digits cannot wrap
        // round to a value that looks valid. Hexadecimal numbers may fill 48 bits.
        overflow |= value > (0xFFFFFFFFFFFFull >> 4);
        value = value * 16 + static_cast<unsigned>(HexDigit(c.text[c.pos++]));
      }
    } else {
      while (c.Peek() >= L'0' && c.Peek() <= L'9') {
        overflow |= value > 0xFFFFFFFFFFFFull / 10;
        value = value * 10 + static_cast<unsigned>(c.text[c.pos++] - L'0');
      }
    }
    while (c.Peek() == L'L' || c.Peek() == L'l' || c.Peek() == L'U' || c.Peek() == L'u') ++c.pos;
    token.kind = RcToken::kNumber;
    token.text = std::wstring(c.text.substr(start, c.pos - start));
    // A letter or digit right after the number makes it bad, so 12ab is one error and not a number
    // followed by a name.
    if (overflow || IsNameChar(c.Peek()) || (hex && token.text.size() <= 2)) {
      AddError(errors, c.file, c.line, L"bad number '" + token.text + L"'");
      return RcToken{RcToken::kEnd, {}, {}, 0, c.file, token.line};
    }
    token.number = static_cast<long long>(value);
    return token;
  }
  // Tried before single characters, otherwise << would come out as two < tokens and the evaluator
  // would not find the shift.
  static const wchar_t* const kPairs[] = {L"<<", L">>", L"&&", L"||", L"==", L"!=", L"<=", L">="};
  for (const wchar_t* pair : kPairs) {
    if (ch == pair[0] && c.Peek(1) == pair[1]) {
      c.pos += 2;
      token.kind = RcToken::kPunct;
      token.text = pair;
      return token;
    }
  }
  if (std::wstring_view(L",{}()|&+-*/%~!<>^=#").find(ch) != std::wstring_view::npos) {
    ++c.pos;
    token.kind = RcToken::kPunct;
    token.text = std::wstring(1, ch);
    return token;
  }
  AddError(errors, c.file, c.line, L"unexpected character '" + std::wstring(1, ch) + L"'");
  // The bad character is stepped over, so that a caller that goes on scanning makes progress.
  ++c.pos;
  return RcToken{RcToken::kEnd, {}, {}, 0, c.file, token.line};
}

// Scans a piece of text that counts as one line of the script. It stops at the first error and
// returns the tokens before it, so a short result may go with a new entry in errors. Empty text
// gives an empty list.
std::vector<RcToken> ScanLine(std::wstring_view text, const std::wstring& file, int line,
                              std::vector<ResourceError>& errors) {
  RcCursor cursor{text, 0, line, file};
  std::vector<RcToken> tokens;
  while (SkipSpace(cursor, false, errors) && !cursor.AtEnd()) {
    RcToken token = ScanToken(cursor, errors);
    if (token.kind == RcToken::kEnd) break;
    // Replaces the cursor's own count, which moves on if the text has newlines in it, so that the
    // tokens are reported at the line the caller gave.
    token.line = line;
    tokens.push_back(std::move(token));
  }
  return tokens;
}

}  // namespace vx::win32::detail
