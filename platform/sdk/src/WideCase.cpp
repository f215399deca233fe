/*
 * Maps single characters between cases by fixed ranges, and compares names by folding both sides
 * to lower case. Each mapping gives one character for one, so a name keeps its length, and
 * characters outside the ranges come back unchanged.
 */
#include "WideCase.h"

namespace vx::sdk {

wchar_t toUpper(wchar_t ch) {
  if (ch >= L'a' && ch <= L'z') return ch - 32;
  if (ch < 0xE0) return ch;
  if ((ch >= 0xE0 && ch <= 0xFE && ch != 0xF7)) return ch - 32;  // Latin-1
  if (ch == 0xFF) return 0x178;
  if (ch >= 0x100 && ch <= 0x17F) {  // Latin Extended-A pairs
    // In most of this block the even code is the capital, as in 0x101 to 0x100; in these two runs
    // the odd one is, as in 0x13A to 0x139.
    bool oddIsLower = !(ch >= 0x139 && ch <= 0x148) && !(ch >= 0x179 && ch <= 0x17E);
    if (ch == 0x131 || ch == 0x138 || ch == 0x149 || ch == 0x17F) return ch;
    if (oddIsLower ? (ch & 1) : !(ch & 1)) return ch - 1;
    return ch;
  }
  // 0x3C2, the final sigma, is left alone because 32 below it lies 0x3A2, which is no letter.
  if (ch >= 0x3B1 && ch <= 0x3C9 && ch != 0x3C2) return ch - 32;  // Greek
  if (ch >= 0x430 && ch <= 0x44F) return ch - 32;                 // Cyrillic
  if (ch >= 0x450 && ch <= 0x45F) return ch - 80;
  return ch;
}

wchar_t toLower(wchar_t ch) {
  if (ch >= L'A' && ch <= L'Z') return ch + 32;
  if (ch < 0xC0) return ch;
  if (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) return ch + 32;
  // Must come before the block below, whose parity rule would turn 0x178 into 0x179.
  if (ch == 0x178) return 0xFF;
  if (ch >= 0x100 && ch <= 0x17F) {
    bool oddIsLower = !(ch >= 0x139 && ch <= 0x148) && !(ch >= 0x179 && ch <= 0x17E);
    if (ch == 0x130 || ch == 0x138 || ch == 0x149 || ch == 0x17F) return ch;
    if (oddIsLower ? !(ch & 1) : (ch & 1)) return ch + 1;
    return ch;
  }
  if (ch >= 0x391 && ch <= 0x3A9 && ch != 0x3A2) return ch + 32;
  if (ch >= 0x410 && ch <= 0x42F) return ch + 32;
  if (ch >= 0x400 && ch <= 0x40F) return ch + 80;
  return ch;
}

// Orders by folded character code, not by a language's alphabet; a name that is a prefix of the
// other comes first, so "ab" against "ABC" gives -1.
int compareNoCase(std::wstring_view a, std::wstring_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    wchar_t x = toLower(a[i]);
    wchar_t y = toLower(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool equalNoCase(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && compareNoCase(a, b) == 0;
}

}  // namespace vx::sdk
