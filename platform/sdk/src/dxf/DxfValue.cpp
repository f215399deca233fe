/*
 * Turns the text of DXF groups into numbers and handles, and back, on top of std::from_chars and
 * std::to_chars. Parsing trims first; integers fall back to the real parser, which itself tries a
 * quick decimal path before from_chars. The append functions add to the caller's string and keep
 * what it already holds.
 */
#include "dxf/DxfValue.h"

#include <charconv>
#include <cmath>

namespace vx::sdk {

namespace {

std::string_view trim(std::string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && (text[first] == ' ' || text[first] == '\t')) ++first;
  while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t')) --last;
  text = text.substr(first, last - first);
  // from_chars takes no leading plus sign, so one is dropped here.
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  return text;
}

}  // namespace

namespace {

// Plain decimals ("-12.375") with at most 15 digits: the digits as an
// integer divided by a power of ten are both exact, so the quotient is the
// correctly rounded value. Anything else goes to from_chars.
bool parseSimpleDecimal(std::string_view text, double& value) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const char* p = text.data();
  const char* end = p + text.size();
  // Reads the first character unchecked: text must not be empty, which parseDouble sees to.
  bool negative = *p == '-';
  if (negative) ++p;
  std::uint64_t digits = 0;
  int count = 0, fraction = -1;
  for (; p < end; ++p) {
    unsigned d = static_cast<unsigned>(*p - '0');
    if (d < 10) {
      digits = digits * 10 + d;
      if (++count > 15) return false;
      if (fraction >= 0) ++fraction;
    } else if (*p == '.' && fraction < 0) {
      fraction = 0;
    } else {
      return false;
    }
  }
  if (count == 0) return false;
  double result = static_cast<double>(digits);
  // -12.375 arrives as digits 12375 with fraction 3, so 12375 / 1000; the sign goes on last.
  if (fraction > 0) result /= kPowers[fraction];
  value = negative ? -result : result;
  return true;
}

}  // namespace

// Only a true result vouches for value: for "12abc" from_chars stores 12 before the end check
// fails.
bool parseDouble(std::string_view text, double& value) {
  text = trim(text);
  if (text.empty()) return false;
  if (parseSimpleDecimal(text, value)) return true;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "inf" and "nan" parse, but no drawing holds them.
  return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(value);
}

bool parseInt(std::string_view text, long long& value) {
  text = trim(text);
  if (text.empty()) return false;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc() && ptr == text.data() + text.size()) return true;
  // Some writers put a real where an integer belongs ("1.0").
  double real;
  // The bound lies below 2^63, about 9.22e18, so the cast cannot overflow. "1.5" is refused.
  if (!parseDouble(text, real) || real != std::floor(real) || std::fabs(real) > 9.2e18) return false;
  value = static_cast<long long>(real);
  return true;
}

bool parseHandle(std::string_view text, std::uint64_t& value) {
  text = trim(text);
  // Sixteen hex digits fill 64 bits; a longer text would shift the top ones out.
  if (text.empty() || text.size() > 16) return false;
  std::uint64_t result = 0;
  for (char c : text) {
    unsigned d = static_cast<unsigned>(c - '0');
    if (d >= 10) {
      // Setting bit 0x20 folds capitals onto small letters; what lies below 'a' wraps to a large
      // unsigned and fails the next test.
      d = static_cast<unsigned>((c | 0x20) - 'a');
      if (d >= 6) return false;
      d += 10;
    }
    result = result << 4 | d;
  }
  value = result;
  return true;
}

void appendDouble(std::string& out, double value) {
  char buffer[32];
  if (value == 0) value = 0;  // no "-0.0"
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string_view text(buffer, static_cast<size_t>(end - buffer));
  out.append(text);
  // 5 becomes "5.0", while 1e+20 has its exponent and stays as it is.
  if (std::isfinite(value) && text.find_first_of(".e") == std::string_view::npos) out.append(".0");
}

void appendHandle(std::string& out, std::uint64_t value) {
  char buffer[20];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
  for (char* p = buffer; p != end; ++p) out.push_back(*p >= 'a' ? static_cast<char>(*p - 32) : *p);
}

}  // namespace vx::sdk
