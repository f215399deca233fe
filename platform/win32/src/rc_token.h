#pragma once
// Tokens of the resource-script language and the scanner that makes them.
#include <string>
#include <string_view>
#include <vector>

#include "win32/resource_compiler.h"

namespace vx::win32::detail {

struct RcToken {
  enum Kind { kEnd, kName, kNumber, kString, kPunct };
  Kind kind = kEnd;
  std::wstring text;   // the name, the punctuation, or the number as written
  std::wstring value;  // a string literal's characters, escapes decoded
  long long number = 0;
  std::wstring file;
  int line = 0;

  bool Is(Kind k, std::wstring_view t) const { return kind == k && text == t; }
  bool IsPunct(std::wstring_view t) const { return Is(kPunct, t); }
};

// A position in one source text.
struct RcCursor {
  std::wstring_view text;
  size_t pos = 0;
  int line = 1;
  std::wstring file;

  bool AtEnd() const { return pos >= text.size(); }
  wchar_t Peek(size_t ahead = 0) const { return pos + ahead < text.size() ? text[pos + ahead] : L'\0'; }
};

// Skips blanks and comments. Stops before a newline when stopAtNewline.
// Returns false (with an error) for an unterminated block comment.
bool SkipSpace(RcCursor& cursor, bool stopAtNewline, std::vector<ResourceError>& errors);
// Scans one token at the cursor (after SkipSpace). Errors for an
// unterminated string or a stray character; the token is then kEnd.
RcToken ScanToken(RcCursor& cursor, std::vector<ResourceError>& errors);
// All tokens of one line of text (a directive's arguments).
std::vector<RcToken> ScanLine(std::wstring_view text, const std::wstring& file, int line,
                              std::vector<ResourceError>& errors);

void AddError(std::vector<ResourceError>& errors, const std::wstring& file, int line, std::wstring message);

}  // namespace vx::win32::detail
