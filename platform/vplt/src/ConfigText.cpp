// The line syntax shared by the .pc3 and .pmp files.
#include "ConfigText.h"

#include <cerrno>
#include <cstdarg>
#include <cwchar>

#include "TextFile.h"
#include "base/Utf.h"
#include "base/WideFormat.h"

namespace vx::vplt {

namespace {

// Turns configuration text into key/value lines and paper records, and writes both back as text. A
// ConfigParser first splits the bytes, which checks the signature line, and the lines it yields
// can then go through the paper parsing. Bad input is not thrown: each refusal adds a message with
// its line number to the parser's errors, so one pass can report several mistakes. Papers are
// written with the same ten fields in the same order as they are read.
std::wstring trim(std::wstring_view text) {
  size_t b = text.find_first_not_of(L" \t\r");
  if (b == std::wstring_view::npos) return {};
  size_t e = text.find_last_not_of(L" \t\r");
  return std::wstring(text.substr(b, e - b + 1));
}

const wchar_t* unitsText(int32_t units) {
  return units == kPaperInches ? L"in" : units == kPaperPixels ? L"px" : L"mm";
}

}  // namespace

// The end pointer must reach the end of the text, so "12mm" is refused rather than read as 12.
// errno is cleared first because wcstoll sets it on overflow but never resets it. On failure out
// keeps its old value.
bool parseWholeNumber(const std::wstring& text, long long low, long long high, long long& out) {
  if (text.empty()) return false;
  wchar_t* end = nullptr;
  errno = 0;
  long long v = std::wcstoll(text.c_str(), &end, 10);
  if (errno != 0 || end != text.c_str() + text.size() || v < low || v > high) return false;
  out = v;
  return true;
}

void ConfigParser::refuse(int line, const wchar_t* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::wstring reason = vx::FormatWideV(fmt, args);
  va_end(args);
  // The finished reason goes in as an argument, so a percent sign quoted from the file is not read
  // as a format again.
  OdString text;
  text.format(L"line %d: %s", line, reason.c_str());
  errors.push_back(text);
}

// False means the whole text is unusable: binary, blank or with a wrong first line. A malformed
// later line is only recorded in errors and skipped, and the result is still true, so callers have
// to look at errors as well.
bool ConfigParser::split(const std::string& bytes, const wchar_t* signature, std::vector<ConfigLine>& lines) {
  if (bytes.find('\0') != std::string::npos) {
    errors.push_back(L"line 1: the file holds binary data, not a configuration text");
    return false;
  }
  std::wstring text = vx::Utf8ToWide(bytes);
  if (text.size() >= 1 && text[0] == 0xFEFF) text.erase(0, 1);
  if (text.find_first_not_of(L" \t\r\n") == std::wstring::npos) {
    errors.push_back(L"line 1: the file is empty");
    return false;
  }
  size_t pos = 0;
  int number = 0;
  bool first = true;
  // Blank lines and comments are counted too, so the numbers match what an editor shows. After a
  // final newline pos equals the size, and one more empty line is read and skipped.
  while (pos <= text.size()) {
    size_t end = text.find(L'\n', pos);
    if (end == std::wstring::npos) end = text.size();
    std::wstring raw = trim(std::wstring_view(text).substr(pos, end - pos));
    ++number;
    pos = end + 1;
    if (first) {
      first = false;
      if (raw != signature) {
        // Sharing the signature's first 8 characters marks the right kind of file in another
        // version, which gets its own message.
        if (raw.rfind(std::wstring(signature).substr(0, 8), 0) == 0)
          refuse(number, L"unsupported format version \"%s\" (expected \"%s\")", raw.c_str(), signature);
        else
          refuse(number, L"not a %s file (the first line must be \"%s\")",
                 std::wcscmp(signature, kPc3Signature) == 0 ? L"plotter configuration" : L"plot model parameter",
                 signature);
        return false;
      }
      continue;
    }
    if (raw.empty() || raw[0] == L'#') continue;
    // Only the first "=" separates: "a = b = c" gives key "a" and value "b = c".
    size_t eq = raw.find(L'=');
    if (eq == std::wstring::npos) {
      refuse(number, L"expected \"key = value\", found \"%s\"", raw.c_str());
      continue;
    }
    ConfigLine line{number, trim(std::wstring_view(raw).substr(0, eq)), trim(std::wstring_view(raw).substr(eq + 1))};
    if (line.key.empty()) {
      refuse(number, L"a setting without a key");
      continue;
    }
    lines.push_back(std::move(line));
  }
  return true;
}

// Fills out only after every check has passed, so a refused line leaves the caller's paper
// untouched.
bool ConfigParser::paper(const ConfigLine& line, bool custom, Papersize& out) {
  std::vector<std::wstring> fields;
  size_t start = 0;
  while (true) {
    size_t bar = line.value.find(L'|', start);
    // An empty field still counts, also after a trailing bar, so nine bars always make ten fields.
    fields.push_back(trim(std::wstring_view(line.value).substr(start, bar == std::wstring::npos ? bar : bar - start)));
    if (bar == std::wstring::npos) break;
    start = bar + 1;
  }
  if (fields.size() != 10) {
    refuse(line.number, L"a paper needs 10 fields separated by \"|\", found %d", int(fields.size()));
    return false;
  }
  static const wchar_t* kNames[] = {L"number", L"canonical name", L"local name", L"width", L"height",
                                    L"left margin", L"bottom margin", L"right margin", L"top margin", L"units"};
  long long number = 0;
  // The upper bound is the largest uint32_t, so the later cast to paperIndex loses nothing.
  if (!parseWholeNumber(fields[0], 0, 0xFFFFFFFFll, number)) {
    refuse(line.number, L"paper %s \"%s\" is not a whole number", kNames[0], fields[0].c_str());
    return false;
  }
  if (custom && number < kVxPlFirstCustomPaperNumber) {
    refuse(line.number, L"a custom paper number must be %u or more, found %lld", kVxPlFirstCustomPaperNumber,
           number);
    return false;
  }
  if (fields[1].empty()) {
    refuse(line.number, L"a paper needs a canonical name");
    return false;
  }
  if (fields[1].size() > 63) {
    refuse(line.number, L"paper name \"%s\" is longer than 63 characters", fields[1].c_str());
    return false;
  }
  long long values[6];
  for (int i = 0; i < 6; ++i) {
    // The range starts at -1 so that a margin of -1 reaches the negative-margin message below; its
    // top keeps the casts to int32_t exact.
    if (!parseWholeNumber(fields[3 + i], -1, 100000000, values[i])) {
      refuse(line.number, L"paper %s \"%s\" is not a whole number", kNames[3 + i], fields[3 + i].c_str());
      return false;
    }
  }
  int32_t units;
  if (fields[9] == L"in")
    units = kPaperInches;
  else if (fields[9] == L"mm")
    units = kPaperMillimeters;
  else if (fields[9] == L"px")
    units = kPaperPixels;
  else {
    refuse(line.number, L"paper units \"%s\" are not in, mm or px", fields[9].c_str());
    return false;
  }
  long long w = values[0], h = values[1], l = values[2], b = values[3], r = values[4], t = values[5];
  if (w <= 0 || h <= 0) {
    refuse(line.number, L"paper \"%s\" needs a width and a height above 0", fields[1].c_str());
    return false;
  }
  if (l < 0 || b < 0 || r < 0 || t < 0) {
    refuse(line.number, L"paper \"%s\" has a negative margin", fields[1].c_str());
    return false;
  }
  // Equality is refused too: width 210 with side margins 100 and 110 leaves nothing to print on.
  if (l + r >= w || b + t >= h) {
    refuse(line.number, L"the margins of paper \"%s\" leave no printable area", fields[1].c_str());
    return false;
  }
  out = Papersize();
  out.kind = custom ? kPaperCustom : kPaperStandard;
  out.canonicalName = fields[1].c_str();
  // An empty local name falls back to the canonical one.
  out.localName = (fields[2].empty() ? fields[1] : fields[2]).c_str();
  out.size.paperIndex = static_cast<uint32_t>(number);
  out.size.setInnerName(out.canonicalName.c_str());
  out.size.width = int32_t(w), out.size.height = int32_t(h);
  out.size.left = int32_t(l), out.size.bottom = int32_t(b);
  out.size.right = int32_t(r), out.size.top = int32_t(t);
  out.size.units = units;
  return true;
}

// Papers are compared by number alone, so two may share a name. The first with a number stays and
// later ones are refused.
void ConfigParser::addCustom(const ConfigLine& line, std::vector<Papersize>& customs) {
  Papersize p;
  if (!paper(line, true, p)) return;
  for (const auto& c : customs) {
    if (c.size.paperIndex == p.size.paperIndex) {
      refuse(line.number, L"custom paper number %u is used twice", p.size.paperIndex);
      return;
    }
  }
  customs.push_back(p);
}

std::wstring paperFields(const Papersize& p) {
  const PaperSizeInfo& s = p.size;
  return vx::FormatWide(L"%u | %s | %s | %d | %d | %d | %d | %d | %d | %s", s.paperIndex, p.canonicalName.c_str(),
                        p.localName.c_str(), s.width, s.height, s.left, s.bottom, s.right, s.top,
                        unitsText(s.units));
}

// The steps stop at the first failure, so text that was not fully written is never committed.
// error is set only when false is returned.
bool writeConfigText(const OdString& path, const std::wstring& text, OdString& error) {
  AtomicFile file(path);
  if (!file.open() || !file.write(vx::WideToUtf8(text)) || !file.commit()) {
    error = file.error();
    return false;
  }
  return true;
}

}  // namespace vx::vplt
