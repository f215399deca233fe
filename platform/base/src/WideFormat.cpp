/*
 * Formats wide text from a printf-style format with Windows conventions, on top of glibc's
 * swprintf. FormatWideV copies plain text and hands each '%' to ParseSpec, which fills a Spec and
 * takes any '*' arguments; the conversion letter then selects how the value is read. Numbers and
 * pointers go through a rebuilt glibc format, while strings and characters are padded and cut
 * here. All the helpers draw on one shared argument list, so each conversion must take exactly the
 * arguments the format implies, in order: width, precision, value.
 */
#include "base/WideFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <string_view>
#include <vector>

#include "base/CodePage.h"

namespace vx {
namespace {

// One conversion of the format, as Windows spells it.
struct Spec {
  std::wstring flags;
  bool widthGiven = false;
  int width = 0;
  bool precisionGiven = false;
  // Meaningful only while precisionGiven is set; a negative '*' precision leaves its value here
  // but clears the flag.
  int precision = 0;
  std::wstring length;  // glibc's spelling: "", "hh", "h", "l", "ll", "L", "z", "j", "t"
  // This is the flag that decides how the argument of s, c, S or C is read; wide only helps
  // ParseSpec work it out.
  bool narrow = false;  // 'h' on s/c, or S/C without 'l'
  bool wide = false;    // 'l' or 'w' on s/c
  wchar_t conversion = 0;
};

int ReadNumber(const wchar_t*& p) {
  long long value = 0;
  while (*p >= L'0' && *p <= L'9') {
    // Stops accumulating at seven digits but still consumes the rest, so the int can't overflow
    // and no digit is left to be taken for a conversion: "12345678" gives 1234567.
    if (value < 1000000) value = value * 10 + (*p - L'0');
    ++p;
  }
  return static_cast<int>(value);
}

// The glibc format of the conversion with the given length modifier and
// conversion; width and precision are written out as numbers.
std::wstring GlibcFormat(const Spec& spec, std::wstring_view length, wchar_t conversion) {
  std::wstring out = L"%" + spec.flags;
  // A '*' must not reach swprintf, which would then expect an extra int that Append doesn't pass.
  // "%*I64d" with width 8 becomes "%8lld".
  if (spec.widthGiven) out += std::to_wstring(spec.width);
  if (spec.precisionGiven) out += L"." + std::to_wstring(spec.precision);
  out += length;
  out += conversion;
  return out;
}

// One value through swprintf; the buffer grows until the result fits (a wide
// result has no encoding errors, so -1 only means short).
template <typename T>
void Append(std::wstring& out, const std::wstring& format, T value) {
  std::vector<wchar_t> buffer(128);
  for (;;) {
    const int n = std::swprintf(buffer.data(), buffer.size(), format.c_str(), value);
    if (n >= 0 && static_cast<std::size_t>(n) < buffer.size()) {
      out.append(buffer.data(), static_cast<std::size_t>(n));
      return;
    }
    if (buffer.size() >= (std::size_t{1} << 24)) return;  // beyond any width the format can ask for
    buffer.resize(buffer.size() * 4);
  }
}

// A text with the conversion's width, precision and '-' flag.
void AppendText(std::wstring& out, const Spec& spec, std::wstring_view text) {
  if (spec.precisionGiven && spec.precision >= 0 && static_cast<std::size_t>(spec.precision) < text.size())
    text = text.substr(0, static_cast<std::size_t>(spec.precision));
  // Padding is measured after the cut and is made of blanks even under the '0' flag: width 5 and
  // precision 2 turn "abcd" into three blanks and "ab".
  const std::size_t width = spec.widthGiven && spec.width > 0 ? static_cast<std::size_t>(spec.width) : 0;
  const std::size_t pad = width > text.size() ? width - text.size() : 0;
  const bool left = spec.flags.find(L'-') != std::wstring::npos;
  if (!left) out.append(pad, L' ');
  out += text;
  if (left) out.append(pad, L' ');
}

// Reads the conversion after a '%'; false when the format ends inside it.
bool ParseSpec(const wchar_t*& p, Spec& spec, va_list& args) {
  while (*p && std::wcschr(L"-+ #0", *p)) spec.flags += *p++;
  if (*p == L'*') {
    ++p;
    spec.widthGiven = true;
    spec.width = va_arg(args, int);
    // A negative '*' width means left alignment, as in C: -8 becomes the '-' flag with width 8.
    if (spec.width < 0) {
      spec.flags += L'-';
      spec.width = -spec.width;
    }
  } else if (*p >= L'0' && *p <= L'9') {
    spec.widthGiven = true;
    spec.width = ReadNumber(p);
  }
  if (*p == L'.') {
    ++p;
    spec.precisionGiven = true;
    if (*p == L'*') {
      ++p;
      spec.precision = va_arg(args, int);
      // As in C, a negative '*' precision counts as none given.
      if (spec.precision < 0) spec.precisionGiven = false;
    } else {
      spec.precision = ReadNumber(p);
    }
  }
  // I64 and I32 have to be tried before the bare I, or "%I64d" would take '6' as its conversion.
  // I32 leaves length empty, so the value is read as a plain int.
  if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') {
    spec.length = L"ll";
    p += 3;
  } else if (p[0] == L'I' && p[1] == L'3' && p[2] == L'2') {
    p += 3;
  } else if (p[0] == L'I') {
    spec.length = L"z";
    ++p;
  } else if (*p == L'w') {
    spec.wide = true;
    ++p;
  } else {
    while (*p && std::wcschr(L"hlLqjzt", *p)) spec.length += *p++;
    if (spec.length == L"q") spec.length = L"ll";
  }
  spec.conversion = *p;
  if (!spec.conversion) return false;
  ++p;
  // In a Windows wide format, s and c take wide arguments and S and C narrow ones. So "%s" and
  // "%ls" are wide and "%hs" is narrow, while "%S" is narrow and "%lS" is wide.
  switch (spec.conversion) {
    case L's':
    case L'c':
      spec.narrow = spec.length == L"h";
      spec.wide = spec.wide || spec.length == L"l" || !spec.narrow;
      break;
    case L'S':
    case L'C':
      spec.wide = spec.wide || spec.length == L"l";
      spec.narrow = !spec.wide;
      break;
    default: break;
  }
  return true;
}

void AppendSigned(std::wstring& out, const Spec& spec, va_list& args) {
  // The value is widened to long long whatever its original size, so the rebuilt format must say
  // "ll" too.
  const std::wstring format = GlibcFormat(spec, L"ll", spec.conversion);
  long long value = 0;
  if (spec.length == L"ll") value = va_arg(args, long long);
  else if (spec.length == L"l") value = va_arg(args, long);
  else if (spec.length == L"z" || spec.length == L"t") value = va_arg(args, std::ptrdiff_t);
  else if (spec.length == L"j") value = va_arg(args, intmax_t);
  else value = va_arg(args, int);
  // Variadic calls promote char and short to int, so the value is read as int and narrowed
  // afterwards: 300 under "%hhd" prints 44.
  if (spec.length == L"hh") value = static_cast<signed char>(value);
  else if (spec.length == L"h") value = static_cast<short>(value);
  Append(out, format, value);
}

void AppendUnsigned(std::wstring& out, const Spec& spec, va_list& args) {
  const std::wstring format = GlibcFormat(spec, L"ll", spec.conversion);
  // Smaller arguments are read as unsigned before widening, so -1 under "%x" prints ffffffff
  // rather than sixteen digits.
  unsigned long long value = 0;
  if (spec.length == L"ll") value = va_arg(args, unsigned long long);
  else if (spec.length == L"l") value = va_arg(args, unsigned long);
  else if (spec.length == L"z" || spec.length == L"t") value = va_arg(args, std::size_t);
  else if (spec.length == L"j") value = va_arg(args, uintmax_t);
  else value = va_arg(args, unsigned);
  if (spec.length == L"hh") value = static_cast<unsigned char>(value);
  else if (spec.length == L"h") value = static_cast<unsigned short>(value);
  Append(out, format, value);
}

}  // namespace

std::wstring FormatWideV(const wchar_t* format, va_list args) {
  std::wstring out;
  if (!format) return out;
  va_list ap;
  // The helpers take va_list by reference and advance it. Where va_list is an array type, the
  // parameter has decayed to a pointer and can't bind to that reference, but this local copy can.
  va_copy(ap, args);
  for (const wchar_t* p = format; *p;) {
    if (*p != L'%') {
      out += *p++;
      continue;
    }
    const wchar_t* start = p++;
    if (*p == L'%') {
      out += *p++;
      continue;
    }
    Spec spec;
    if (!ParseSpec(p, spec, ap)) {
      // Appends everything from the '%' to the end of the format, so "50%-5" comes out unchanged.
      out += start;  // a format that ends inside a conversion keeps its text
      break;
    }
    switch (spec.conversion) {
      case L'd':
      case L'i': AppendSigned(out, spec, ap); break;
      case L'u':
      case L'o':
      case L'x':
      case L'X': AppendUnsigned(out, spec, ap); break;
      case L'e':
      case L'E':
      case L'f':
      case L'F':
      case L'g':
      case L'G':
      case L'a':
      case L'A':
        if (spec.length == L"L") Append(out, GlibcFormat(spec, L"L", spec.conversion), va_arg(ap, long double));
        else Append(out, GlibcFormat(spec, L"", spec.conversion), va_arg(ap, double));
        break;
      case L'p': Append(out, GlibcFormat(spec, L"", L'p'), va_arg(ap, void*)); break;
      case L's':
      case L'S':
        if (spec.narrow) {
          const char* text = va_arg(ap, const char*);
          // Precision applies after conversion, so it counts wide characters and not bytes.
          AppendText(out, spec, text ? MultiByteToWide(text) : std::wstring(L"(null)"));
        } else {
          const wchar_t* text = va_arg(ap, const wchar_t*);
          // The full length is measured before precision cuts it, so the argument must be
          // null-terminated even under "%.3s".
          AppendText(out, spec, text ? std::wstring_view(text) : std::wstring_view(L"(null)"));
        }
        break;
      case L'c':
      case L'C':
        spec.precisionGiven = false;  // a character is never cut
        if (spec.narrow) {
          const char byte = static_cast<char>(va_arg(ap, int));
          AppendText(out, spec, MultiByteToWide(std::string_view(&byte, 1)));
        } else {
          const wchar_t ch = static_cast<wchar_t>(va_arg(ap, wint_t));
          // The explicit length of 1 means a zero character is appended too, and doesn't end the
          // text.
          AppendText(out, spec, std::wstring_view(&ch, 1));
        }
        break;
      // The pointer is still taken from the list, or the next conversion would read it as its own
      // value.
      case L'n': va_arg(ap, void*); break;  // writes nothing, as with Windows' %n disabled
      // No value argument is taken here, since the type of an unknown conversion can't be known;
      // "%y" yields "%y".
      default: out.append(start, p); break;  // not a conversion: its text stands
    }
  }
  va_end(ap);
  return out;
}

std::wstring FormatWide(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  std::wstring out = FormatWideV(format, args);
  va_end(args);
  return out;
}

}  // namespace vx
