// Code pages and string comparison over platform/base.
#include "win32/nls.h"

#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>

#include "base/CaseFold.h"
#include "base/CodePage.h"
#include "win32/error.h"

namespace {

// CP_OEMCP has no meaning here beyond the ANSI one.
unsigned Resolve(UINT codePage) { return codePage == CP_OEMCP ? vx::AnsiCodePage() : codePage; }

// The result's length, or 0 with the Windows error when it does not fit.
template <typename Char>
int Deliver(const std::basic_string<Char>& result, Char* out, int size) {
  // Size 0 only asks for the length, so `out` may be null.
  if (size == 0) return static_cast<int>(result.size());
  // All or nothing: a buffer that is too small is left untouched. No terminator is added; the
  // result has one only if the input text included it.
  if (!out || size < 0 || static_cast<std::size_t>(size) < result.size()) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(out, result.data(), result.size() * sizeof(Char));
  return static_cast<int>(result.size());
}

// A negative count means the text is terminated; the terminator itself is not part of the view.
std::wstring_view Counted(LPCWSTR text, int count) {
  return count < 0 ? std::wstring_view(text) : std::wstring_view(text, static_cast<std::size_t>(count));
}

int Order(int r) { return r < 0 ? CSTR_LESS_THAN : (r > 0 ? CSTR_GREATER_THAN : CSTR_EQUAL); }

}  // namespace

UINT GetACP() { return vx::AnsiCodePage(); }

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multiByte, int cbMultiByte, LPWSTR wideChar,
                        int cchWideChar) {
  const unsigned page = Resolve(codePage);
  if (!multiByte || cbMultiByte == 0 || cchWideChar < 0 || !vx::IsKnownCodePage(page)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // With a negative length the terminator is converted too and counts in the result: "ab" with -1
  // gives 3.
  const std::string_view bytes = cbMultiByte < 0 ? std::string_view(multiByte, std::strlen(multiByte) + 1)
                                                 : std::string_view(multiByte, static_cast<std::size_t>(cbMultiByte));
  bool invalid = false;
  const std::wstring text = vx::MultiByteToWide(bytes, page, &invalid);
  // Without the flag, invalid bytes are no error and the converted text is delivered as it is.
  if ((flags & MB_ERR_INVALID_CHARS) && invalid) {
    SetLastError(ERROR_NO_UNICODE_TRANSLATION);
    return 0;
  }
  return Deliver(text, wideChar, cchWideChar);
}

int WideCharToMultiByte(UINT codePage, DWORD /*flags*/, LPCWSTR wideChar, int cchWideChar, LPSTR multiByte,
                        int cbMultiByte, LPCSTR defaultChar, LPBOOL usedDefaultChar) {
  const unsigned page = Resolve(codePage);
  if (!wideChar || cchWideChar == 0 || cbMultiByte < 0 || !vx::IsKnownCodePage(page)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Counted would leave the terminator out for a negative length, but here it must be converted
  // and counted.
  const std::wstring_view text =
      cchWideChar < 0 ? std::wstring_view(wideChar, std::wcslen(wideChar) + 1) : Counted(wideChar, cchWideChar);
  std::string bytes;
  bool usedDefault = false;
  // Character by character, so that each one the code page lacks is known
  // and takes the caller's default.
  for (wchar_t ch : text) {
    const std::wstring_view one(&ch, 1);
    std::string converted = vx::WideToMultiByte(one, page);
    // A lone "?" marks a character the code page lacks, unless the character was a question mark
    // itself.
    if (converted == "?" && ch != L'?') {
      usedDefault = true;
      // Only the first byte of defaultChar is used, and UTF-8 ignores it.
      converted = defaultChar && page != CP_UTF8 ? std::string(1, defaultChar[0]) : std::string("?");
    }
    bytes += converted;
  }
  // Set before delivery, so the caller learns it even when only asking for the length or when the
  // buffer is too small.
  if (usedDefaultChar) *usedDefaultChar = usedDefault ? TRUE : FALSE;
  return Deliver(bytes, multiByte, cbMultiByte);
}

int lstrcmpW(LPCWSTR a, LPCWSTR b) {
  // Null compares as an empty string, and the result is reduced to -1, 0 or 1.
  const int r = std::wcscmp(a ? a : L"", b ? b : L"");
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int lstrcmpiW(LPCWSTR a, LPCWSTR b) {
  const int r = vx::CompareNoCase(a ? a : L"", b ? b : L"");
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CompareStringW(LCID /*locale*/, DWORD flags, LPCWSTR a, int countA, LPCWSTR b, int countB) {
  if (!a || !b) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const std::wstring_view x = Counted(a, countA);
  const std::wstring_view y = Counted(b, countB);
  // Order shifts the result to 1, 2 or 3, which keeps 0 free for failure. Without NORM_IGNORECASE
  // characters are compared by their code values, not by any locale's order.
  return Order((flags & NORM_IGNORECASE) ? vx::CompareNoCase(x, y) : x.compare(y));
}
