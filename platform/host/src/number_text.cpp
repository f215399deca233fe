/*
 * Reads numbers and distances from typed text by trying stricter forms before looser ones.
 * ParseDistance tries a plain number, then takes off one sign and tries fractions and mixed
 * numbers, and last, if allowed, feet and inches. The helpers below it work on unsigned text, so a
 * sign applies to the whole distance. The output value is written only on success.
 */
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cwctype>
#include <string>

namespace vx::host::detail {

std::wstring_view TrimBlanks(std::wstring_view text) {
  while (!text.empty() && std::iswspace(text.front())) text.remove_prefix(1);
  while (!text.empty() && std::iswspace(text.back())) text.remove_suffix(1);
  return text;
}

bool ParseNumber(std::wstring_view text, double& value) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text[0] == L'+' || text[0] == L'-')) {
    negative = text[0] == L'-';
    text.remove_prefix(1);
  }
  // Refuses blanks and a lone sign, which also makes sure that narrow[0] exists below.
  if (text.empty()) return false;
  std::string narrow;
  for (wchar_t c : text) {
    // Checked before the cast to char, which then loses nothing. It also keeps out "inf" and
    // "nan", which from_chars would accept.
    bool allowed = (c >= L'0' && c <= L'9') || c == L'.' || c == L'e' || c == L'E' || c == L'+' || c == L'-';
    if (!allowed) return false;
    narrow += static_cast<char>(c);
  }
  // from_chars takes no sign after ours; the exponent keeps its own.
  if (narrow[0] == '+' || narrow[0] == '-') return false;
  double parsed = 0;
  auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), parsed);
  // The end test refuses text that is only partly a number, such as "1-2" or "3e"; "1e999" fails
  // as out of range.
  if (error != std::errc() || end != narrow.data() + narrow.size() || !std::isfinite(parsed)) return false;
  value = negative ? -parsed : parsed;
  return true;
}

namespace {

bool Digits(std::wstring_view text) {
  if (text.empty()) return false;
  for (wchar_t c : text)
    if (c < L'0' || c > L'9') return false;
  return true;
}

// "n/d" with whole numbers and d > 0.
bool ParseFraction(std::wstring_view text, double& value) {
  size_t slash = text.find(L'/');
  if (slash == std::wstring_view::npos) return false;
  std::wstring_view n = text.substr(0, slash);
  std::wstring_view d = text.substr(slash + 1);
  // Digits rules out signs, points and exponents, so "1.5/2" and "1/-2" are refused.
  if (!Digits(n) || !Digits(d)) return false;
  double numerator = 0, denominator = 0;
  if (!ParseNumber(n, numerator) || !ParseNumber(d, denominator) || denominator == 0) return false;
  value = numerator / denominator;
  return true;
}

// An unsigned length without feet: "3.5", "1e3", "1/2", "3 1/2", "3-1/2".
bool ParseUnsignedLength(std::wstring_view text, double& value) {
  text = TrimBlanks(text);
  // The caller has already taken the sign, so a second one, as in "--3", is an error.
  if (text.empty() || text[0] == L'+' || text[0] == L'-') return false;
  // Must come before the split at a hyphen, or "1e-3" would be cut in two.
  if (ParseNumber(text, value)) return true;
  if (ParseFraction(text, value)) return true;
  // "3-1/2" splits at index 1 into whole "3" and fraction "1/2", giving 3 + 0.5 = 3.5.
  size_t split = text.find_first_of(L" -");
  if (split == std::wstring_view::npos) return false;
  std::wstring_view whole = text.substr(0, split);
  double w = 0, f = 0;
  if (!Digits(whole) || !ParseNumber(whole, w) || !ParseFraction(TrimBlanks(text.substr(split + 1)), f)) return false;
  value = w + f;
  return true;
}

// Feet and inches: "1'", "1'2", "1'2\"", "1'-2 1/2\"", "2\"".
bool ParseFeetInches(std::wstring_view text, double& inches) {
  size_t foot = text.find(L'\'');
  double feet = 0;
  std::wstring_view rest = text;
  if (foot != std::wstring_view::npos) {
    if (!ParseUnsignedLength(text.substr(0, foot), feet)) return false;
    rest = TrimBlanks(text.substr(foot + 1));
    // A hyphen after the foot mark is a separator, not a minus: "1'-2 1/2"" gives 1 * 12 + 2.5 =
    // 14.5.
    if (!rest.empty() && rest[0] == L'-') rest = TrimBlanks(rest.substr(1));
  }
  bool quoted = !rest.empty() && rest.back() == L'"';
  if (quoted) rest.remove_suffix(1);
  else if (foot == std::wstring_view::npos) return false;  // neither ' nor "
  double extra = 0;
  if (!rest.empty() && !ParseUnsignedLength(rest, extra)) return false;
  // A quote mark needs a number before it; "1'" alone is fine and gives 12.
  if (rest.empty() && quoted) return false;
  inches = feet * 12.0 + extra;
  return true;
}

}  // namespace

bool ParseDistance(std::wstring_view text, bool feet, double& value) {
  text = TrimBlanks(text);
  if (ParseNumber(text, value)) return true;
  bool negative = !text.empty() && text[0] == L'-';
  if (!text.empty() && (text[0] == L'-' || text[0] == L'+')) text.remove_prefix(1);
  double length = 0;
  bool ok = ParseUnsignedLength(text, length) || (feet && ParseFeetInches(text, length));
  if (!ok) return false;
  // The sign covers feet and inches together, so "-1'6" is -18, not -6.
  value = negative ? -length : length;
  return true;
}

}  // namespace vx::host::detail
