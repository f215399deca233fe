#include "text_util.h"

#include <clocale>
#include <cwctype>
#include <locale.h>

namespace vx::win32::detail {
namespace {

locale_t UnicodeLocale() {
  static const locale_t locale = [] {
    locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    if (!l) l = newlocale(LC_CTYPE_MASK, "C.utf8", static_cast<locale_t>(0));
    return l;
  }();
  return locale;
}

}  // namespace

wchar_t FoldCase(wchar_t ch) {
  if (ch < 0x80) return (ch >= L'A' && ch <= L'Z') ? static_cast<wchar_t>(ch + 32) : ch;
  const locale_t locale = UnicodeLocale();
  return static_cast<wchar_t>(locale ? towlower_l(static_cast<wint_t>(ch), locale) : towlower(static_cast<wint_t>(ch)));
}

wchar_t ToUpperInvariant(wchar_t ch) {
  if (ch < 0x80) return (ch >= L'a' && ch <= L'z') ? static_cast<wchar_t>(ch - 32) : ch;
  const locale_t locale = UnicodeLocale();
  return static_cast<wchar_t>(locale ? towupper_l(static_cast<wint_t>(ch), locale) : towupper(static_cast<wint_t>(ch)));
}

std::wstring FoldString(std::wstring_view text) {
  std::wstring out(text);
  for (wchar_t& ch : out) ch = FoldCase(ch);
  return out;
}

int CompareNoCase(std::wstring_view a, std::wstring_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    const wchar_t x = FoldCase(a[i]);
    const wchar_t y = FoldCase(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

DWORD CopyOrReportSize(std::wstring_view text, LPWSTR buffer, DWORD size) {
  if (!buffer || size <= text.size()) return static_cast<DWORD>(text.size() + 1);
  text.copy(buffer, text.size());
  buffer[text.size()] = L'\0';
  return static_cast<DWORD>(text.size());
}

std::wstring_view TrimBlanks(std::wstring_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace vx::win32::detail
