/*
 * Matches a whole string against a wildcard pattern made of comma-separated alternatives.
 * Alternatives splits the pattern, Tokens turns each part into a list of single-character tests
 * and stars, and Match walks that list along the string. The first alternative that succeeds
 * decides the result, and a leading ~ reverses the outcome of its own alternative only.
 */
#include "host/wildcard.h"

#include <cwctype>
#include <string>
#include <vector>

#include "base/CaseFold.h"

namespace {

struct Token {
  enum Kind { Literal, Any, AnyOne, Digit, Letter, Other, Set } kind = Literal;
  wchar_t ch = 0;
  bool negated = false;
  std::vector<std::pair<wchar_t, wchar_t>> ranges;  // for Set
};

wchar_t Fold(wchar_t c, bool ignoreCase) { return ignoreCase ? vx::FoldCase(c) : c; }

// Reads a [...] set starting after '['; false when it is not closed.
bool ReadSet(const std::wstring& p, size_t& i, Token& t) {
  t.kind = Token::Set;
  size_t j = i;
  if (j < p.size() && p[j] == L'~') {
    t.negated = true;
    ++j;
  }
  bool first = true;
  // A ] in first place is an ordinary member, so []] matches a single ].
  while (j < p.size() && (p[j] != L']' || first)) {
    wchar_t low = p[j];
    if (low == L'`' && j + 1 < p.size()) low = p[++j];
    ++j;
    wchar_t high = low;
    // A - just before the closing ] is an ordinary character: [a-] holds a and -, while [a-c] is a
    // range.
    if (j + 1 < p.size() && p[j] == L'-' && p[j + 1] != L']') {
      high = p[j + 1];
      if (high == L'`' && j + 2 < p.size()) high = p[++j + 1];
      j += 2;
    }
    t.ranges.push_back({low, high});
    first = false;
  }
  if (j >= p.size()) return false;
  i = j + 1;
  return true;
}

std::vector<Token> Tokens(const std::wstring& p) {
  std::vector<Token> tokens;
  for (size_t i = 0; i < p.size();) {
    Token t;
    wchar_t c = p[i++];
    switch (c) {
      case L'*': t.kind = Token::Any; break;
      case L'?': t.kind = Token::AnyOne; break;
      case L'#': t.kind = Token::Digit; break;
      case L'@': t.kind = Token::Letter; break;
      case L'.': t.kind = Token::Other; break;
      case L'`':
        t.ch = i < p.size() ? p[i++] : L'`';
        break;
      case L'[': {
        size_t at = i;
        if (!ReadSet(p, at, t)) {
          // ReadSet may have filled t before it ran out of pattern, so t is reset and the [ stands
          // for itself.
          t = Token();
          t.ch = L'[';
        } else {
          i = at;
        }
        break;
      }
      default: t.ch = c;
    }
    tokens.push_back(t);
  }
  return tokens;
}

bool One(const Token& t, wchar_t c, bool ignoreCase) {
  switch (t.kind) {
    case Token::Literal: return Fold(t.ch, ignoreCase) == Fold(c, ignoreCase);
    case Token::AnyOne: return true;
    case Token::Digit: return std::iswdigit(c) != 0;
    case Token::Letter: return std::iswalpha(c) != 0;
    case Token::Other: return !std::iswalnum(c);
    case Token::Set: {
      bool in = false;
      for (auto [low, high] : t.ranges) {
        wchar_t f = Fold(c, ignoreCase);
        // The unfolded test is needed for ranges across cases: Z-a has its ends in the wrong order
        // once both are folded to one case, yet it still has to match Z and a.
        if ((f >= Fold(low, ignoreCase) && f <= Fold(high, ignoreCase)) || (c >= low && c <= high)) in = true;
      }
      return in != t.negated;
    }
    case Token::Any: return false;
  }
  return false;
}

// A star tries each possible length from empty upwards. For a*c and abc, the star first takes
// nothing and c fails against b; then it takes b and c matches at the end. The whole string must
// be used up.
bool Match(const std::vector<Token>& tokens, size_t ti, const std::wstring& s, size_t si, bool ignoreCase) {
  for (; ti < tokens.size(); ++ti) {
    if (tokens[ti].kind == Token::Any) {
      for (size_t k = si; k <= s.size(); ++k)
        if (Match(tokens, ti + 1, s, k, ignoreCase)) return true;
      return false;
    }
    if (si >= s.size() || !One(tokens[ti], s[si], ignoreCase)) return false;
    ++si;
  }
  return si == s.size();
}

// The alternatives of a pattern: split at commas outside sets and escapes.
std::vector<std::wstring> Alternatives(const std::wstring& p) {
  std::vector<std::wstring> parts(1);
  bool inSet = false;
  for (size_t i = 0; i < p.size(); ++i) {
    wchar_t c = p[i];
    if (c == L'`' && i + 1 < p.size()) {
      // The backquote is kept so that Tokens still sees the escape: a`,b,c splits into a`,b and c.
      parts.back() += c;
      parts.back() += p[++i];
      continue;
    }
    if (c == L'[') inSet = true;
    else if (c == L']') inSet = false;
    if (c == L',' && !inSet) parts.emplace_back();
    else parts.back() += c;
  }
  return parts;
}

}  // namespace

// An empty pattern yields one empty alternative, which matches only an empty string. For the
// pattern a,~b the string c fails the first part but passes the second, as it is not b.
bool vxutWcMatchEx(const wchar_t* string, const wchar_t* pattern, bool ignoreCase) {
  if (!string || !pattern) return false;
  const std::wstring s(string);
  for (const std::wstring& alternative : Alternatives(pattern)) {
    bool negated = !alternative.empty() && alternative[0] == L'~';
    bool matched = Match(Tokens(negated ? alternative.substr(1) : alternative), 0, s, 0, ignoreCase);
    if (matched != negated) return true;
  }
  return false;
}
