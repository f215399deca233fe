/*
 * Maps single characters between cases and builds folding, comparison and prefix tests on that.
 * ASCII is answered by arithmetic, everything else by a binary search in the run tables.
 * FoldString and CompareNoCase both go through FoldCase, so texts that compare equal also fold to
 * the same string.
 */
#include "base/CaseFold.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace vx {
namespace {

// Characters from `first` to `last` inclusive, every `stride`-th of which moves by `offset`. With
// first 0x100, stride 2 and offset 1, 0x100 maps to 0x101 while 0x101 stays. The stride must not
// be 0, as Map divides by it.
struct CaseRun {
  uint32_t first;
  uint32_t last;
  int32_t offset;
  uint32_t stride;
};

#include "CaseTables.inc"

// The runs must be sorted by `first` and not overlap, since only one candidate run is looked at. A
// character outside it, or between its strides, comes back unchanged.
template <std::size_t N>
wchar_t Map(const CaseRun (&runs)[N], wchar_t ch) {
  const auto code = static_cast<uint32_t>(ch);
  // The last run that starts at or before the character.
  const CaseRun* run = std::upper_bound(std::begin(runs), std::end(runs), code,
                                        [](uint32_t c, const CaseRun& r) { return c < r.first; });
  if (run == std::begin(runs)) return ch;
  --run;
  if (code > run->last || (code - run->first) % run->stride != 0) return ch;
  // Added in 64 bits with sign, so a negative offset does not wrap.
  return static_cast<wchar_t>(static_cast<int64_t>(code) + run->offset);
}

}  // namespace

wchar_t ToUpperCase(wchar_t ch) {
  if (static_cast<uint32_t>(ch) < 0x80) return (ch >= L'a' && ch <= L'z') ? static_cast<wchar_t>(ch - 32) : ch;
  return Map(kToUpperRuns, ch);
}

wchar_t ToLowerCase(wchar_t ch) {
  if (static_cast<uint32_t>(ch) < 0x80) return (ch >= L'A' && ch <= L'Z') ? static_cast<wchar_t>(ch + 32) : ch;
  return Map(kToLowerRuns, ch);
}

// Characters are alike when their uppercase is; the lowercase of that stands
// for them so that the order is _wcsicmp's ('_' before the letters).
wchar_t FoldCase(wchar_t ch) { return ToLowerCase(ToUpperCase(ch)); }

std::wstring FoldString(std::wstring_view text) {
  std::wstring out(text);
  for (wchar_t& ch : out) ch = FoldCase(ch);
  return out;
}

std::wstring ToUpperString(std::wstring_view text) {
  std::wstring out(text);
  for (wchar_t& ch : out) ch = ToUpperCase(ch);
  return out;
}

std::wstring ToLowerString(std::wstring_view text) {
  std::wstring out(text);
  for (wchar_t& ch : out) ch = ToLowerCase(ch);
  return out;
}

// The first differing folded character decides; otherwise the shorter text comes first. "a_" sorts
// before "AB", as '_' (95) is below 'b' (98).
int CompareNoCase(std::wstring_view a, std::wstring_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const wchar_t x = FoldCase(a[i]);
    const wchar_t y = FoldCase(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix) {
  return prefix.size() <= text.size() && CompareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace vx
