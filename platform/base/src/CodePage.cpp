/*
 * Converts between narrow and wide text, with UTF-8 handed to the Utf.h functions and other code
 * pages going through iconv with UTF-32LE as the wide side. Both directions share Run, which
 * replaces what cannot be converted and carries on. Code page 0 is first resolved to the
 * process-wide ANSI setting. A page iconv does not know falls back to plain ASCII.
 */
#include "base/CodePage.h"

#include <iconv.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/Utf.h"

namespace vx {
namespace {

// Atomic because conversions on any thread may read it while it is being set.
std::atomic<unsigned> g_ansiCodePage{936};

unsigned Resolve(unsigned codePage) { return codePage == kCodePageAnsi ? AnsiCodePage() : codePage; }

// glibc's name of a Windows code page.
std::string IconvName(unsigned codePage) {
  // These three do not follow glibc's "CP" plus number pattern, which turns 936 into "CP936".
  switch (codePage) {
    case 20127: return "ASCII";
    case 28591: return "ISO-8859-1";
    case 54936: return "GB18030";
    default: return "CP" + std::to_string(codePage);
  }
}

// One iconv conversion; the descriptor is closed however the call ends.
class Converter {
 public:
  Converter(const std::string& to, const std::string& from) : cd(iconv_open(to.c_str(), from.c_str())) {}
  ~Converter() {
    if (ok()) iconv_close(cd);
  }
  // A copy would close the same descriptor twice.
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd; }

 private:
  iconv_t cd;
};

// Feeds `in` through the converter; at each sequence it cannot convert,
// `skip` bytes are dropped and `replacement` is written in their place.
std::string Run(const Converter& converter, std::string_view in, std::size_t skip, std::string_view replacement,
                bool* replaced = nullptr) {
  std::string out;
  char* source = const_cast<char*>(in.data());
  std::size_t left = in.size();
  std::vector<char> chunk(4096);
  while (left > 0) {
    char* target = chunk.data();
    std::size_t room = chunk.size();
    const std::size_t result = iconv(converter.get(), &source, &left, &target, &room);
    // Kept before the result is examined: iconv may have converted part of the input before it
    // stopped with an error.
    out.append(chunk.data(), chunk.size() - room);
    if (result != static_cast<std::size_t>(-1)) continue;
    // The chunk is full; the next pass goes on from `source` with the chunk emptied.
    if (errno == E2BIG) continue;
    // EILSEQ, or EINVAL for a sequence the input cuts short.
    const std::size_t dropped = left < skip ? left : skip;
    // `skip` is one input unit: 1 for narrow bytes, so the byte after a bad one gets its own try,
    // and 4 for UTF-32, so the rest stays aligned.
    source += dropped;
    left -= dropped;
    out += replacement;
    if (replaced) *replaced = true;
    // Returns the converter to its initial state, so that nothing of the bad sequence affects what
    // follows.
    iconv(converter.get(), nullptr, nullptr, nullptr, nullptr);
  }
  char* target = chunk.data();
  std::size_t room = chunk.size();
  // A null input flushes what the converter still holds; some code pages keep back a character in
  // case a combining mark follows, and it would be lost at the end of the text.
  iconv(converter.get(), nullptr, nullptr, &target, &room);
  out.append(chunk.data(), chunk.size() - room);
  return out;
}

}  // namespace

unsigned AnsiCodePage() { return g_ansiCodePage.load(); }

void SetAnsiCodePage(unsigned codePage) {
  // 0 stands for the ANSI page itself, so storing it would leave Resolve with no real page.
  if (codePage != kCodePageAnsi) g_ansiCodePage.store(codePage);
}

bool IsKnownCodePage(unsigned codePage) {
  codePage = Resolve(codePage);
  if (codePage == kCodePageUtf8) return true;
  return Converter("UTF-32LE", IconvName(codePage)).ok();
}

std::wstring MultiByteToWide(std::string_view bytes, unsigned codePage, bool* invalid) {
  codePage = Resolve(codePage);
  bool replaced = false;
  if (invalid) *invalid = false;
  if (codePage == kCodePageUtf8) {
    std::wstring text = Utf8ToWide(bytes);
    // A replaced sequence encodes back to EF BF BD instead of its original bytes, so the round
    // trip differs. A U+FFFD properly present in the input survives it and is not reported.
    if (invalid) *invalid = WideToUtf8(text) != bytes;
    return text;
  }
  const Converter converter("UTF-32LE", IconvName(codePage));
  if (!converter.ok()) {
    // An unknown code page: ASCII stands, every other byte is unreadable.
    std::wstring out;
    for (unsigned char byte : bytes) {
      out += byte < 0x80 ? static_cast<wchar_t>(byte) : L'\xFFFD';
      replaced = replaced || byte >= 0x80;
    }
    if (invalid) *invalid = replaced;
    return out;
  }
  static constexpr char kReplacement[] = {'\xFD', '\xFF', '\0', '\0'};  // U+FFFD in UTF-32LE
  const std::string units = Run(converter, bytes, 1, std::string_view(kReplacement, 4), &replaced);
  if (invalid) *invalid = replaced;
  std::wstring out(units.size() / 4, L'\0');
  for (std::size_t i = 0; i < out.size(); ++i) {
    uint32_t unit = 0;
    // Copied rather than cast, because the string's bytes need not be aligned for a 32-bit read.
    std::memcpy(&unit, units.data() + 4 * i, 4);
    out[i] = static_cast<wchar_t>(unit);
  }
  return out;
}

std::string WideToMultiByte(std::wstring_view text, unsigned codePage) {
  codePage = Resolve(codePage);
  if (codePage == kCodePageUtf8) return WideToUtf8(text);
  std::string units;
  units.reserve(text.size() * 4);
  for (wchar_t ch : text) {
    uint32_t unit = static_cast<uint32_t>(ch);
    // Surrogates and values past 0x10FFFF are not valid UTF-32, so they become '?' before iconv
    // sees them.
    if (unit > 0x10FFFF || (unit >= 0xD800 && unit <= 0xDFFF)) unit = '?';
    char bytes[4];
    std::memcpy(bytes, &unit, 4);
    units.append(bytes, 4);
  }
  const Converter converter(IconvName(codePage), "UTF-32LE");
  if (!converter.ok()) {
    std::string out;
    for (wchar_t ch : text) out += static_cast<uint32_t>(ch) < 0x80 ? static_cast<char>(ch) : '?';
    return out;
  }
  return Run(converter, units, 4, "?");
}

}  // namespace vx
