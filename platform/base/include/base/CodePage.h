#pragma once
// Narrow text in a Windows code page. The ANSI code page is the one of the
// system locale the program runs under: the product's Chinese locale, 936
// (GBK), unless a test sets another. Conversions never fail: a byte sequence
// the code page does not define becomes U+FFFD, a character it cannot
// represent becomes '?', as Windows does without its strict flags.
#include <string>
#include <string_view>

namespace vx {

constexpr unsigned kCodePageAnsi = 0;  // CP_ACP
constexpr unsigned kCodePageUtf8 = 65001;

unsigned AnsiCodePage();
// The system locale's code page for the rest of the process (tests).
void SetAnsiCodePage(unsigned codePage);
// Whether the code page can be converted here (CP_ACP counts as the ANSI
// one).
bool IsKnownCodePage(unsigned codePage);

// `invalid`, when given, tells whether any byte sequence was replaced.
std::wstring MultiByteToWide(std::string_view bytes, unsigned codePage = kCodePageAnsi, bool* invalid = nullptr);
std::string WideToMultiByte(std::wstring_view text, unsigned codePage = kCodePageAnsi);

}  // namespace vx
