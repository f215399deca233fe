#include "dxf/DxfValue.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vx::sdk {

namespace {

std::string_view trim(std::string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && (text[first] == ' ' || text[first] == '\t')) ++first;
  while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t')) --last;
  text = text.substr(first, last - first);
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  return text;
}

}  // namespace

namespace {

using u128 = unsigned __int128;

constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxPower = 22;  // the largest power of ten a double holds exactly

constexpr std::uint64_t power5(int n) {
  std::uint64_t p = 1;
  while (n-- > 0) p *= 5;
  return p;
}

// Compares a * 2^ea with b * 2^eb exactly, for a and b above zero.
int compareScaled(u128 a, int ea, u128 b, int eb) {
  // x * 2^d with x > 0 is at least 2^128, beyond any other side, when the
  // shift would push bits out.
  auto overflows = [](u128 x, int d) { return d >= 128 || (d > 0 && (x >> (128 - d)) != 0); };
  if (ea >= eb) {
    if (overflows(a, ea - eb)) return 1;
    a <<= ea - eb;
  } else {
    if (overflows(b, eb - ea)) return -1;
    b <<= eb - ea;
  }
  return a < b ? -1 : a > b ? 1 : 0;
}

// The exact value digits * 10^exp10 against c * 2^e2, for c < 2^56.
int compareDecimal(std::uint64_t digits, int exp10, std::uint64_t c, int e2) {
  // 10^n = 5^n * 2^n; the fives go to the side they multiply.
  if (exp10 >= 0) return compareScaled(u128(digits) * power5(exp10), exp10, c, e2);
  return compareScaled(digits, 0, u128(c) * power5(-exp10), e2 - exp10);
}

// Confirms or moves a guess at digits * 10^exp10 that is a unit or two in
// the last place off, by exact comparisons with the points halfway to its
// neighbours.
double settle(std::uint64_t digits, int exp10, double guess) {
  // The guess is positive and normal (at least 1e-22, below 1e42): its bits
  // are the exponent and the 52 bits after the leading one, and the next
  // double either way is the bits plus or minus one.
  std::uint64_t bits = std::bit_cast<std::uint64_t>(guess);
  for (int step = 0; step < 8; ++step) {
    const std::uint64_t m = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    const int e2 = static_cast<int>(bits >> 52) - 1075;  // guess = m * 2^e2
    // Halfway to the next double up is (2m + 1) * 2^(e2 - 1); down, it is
    // (2m - 1) * 2^(e2 - 1), or (4m - 1) * 2^(e2 - 2) at a power of two.
    const int up = compareDecimal(digits, exp10, 2 * m + 1, e2 - 1);
    const int down = m == (std::uint64_t(1) << 52) ? compareDecimal(digits, exp10, 4 * m - 1, e2 - 2)
                                                    : compareDecimal(digits, exp10, 2 * m - 1, e2 - 1);
    const bool even = (m & 1) == 0;
    if (up > 0 || (up == 0 && !even)) {
      ++bits;
    } else if (down < 0 || (down == 0 && !even)) {
      --bits;
    } else {
      break;
    }
  }
  return std::bit_cast<double>(bits);
}

// digits * 10^exp10 rounded to the nearest double (ties to even), as
// from_chars gives it, for digits < 10^19 and |exp10| <= 22.
[[gnu::always_inline]] inline double nearestDouble(std::uint64_t digits, int exp10) {
  if (digits == 0) return 0;
  const double hi = static_cast<double>(digits);
  const double power = kPowers[exp10 >= 0 ? exp10 : -exp10];
  // Both exact up to 2^53: one rounding, so the quotient or product is it.
  if (digits <= (std::uint64_t(1) << 53)) return exp10 >= 0 ? hi * power : hi / power;
  if (exp10 >= 0) return settle(digits, exp10, hi * power);
  // digits = hi + lo exactly; the quotient q leaves hi - q * power exactly
  // (fma), so the distance d from q to the true value is known to a few
  // units in its last place. Only when it lies near half a unit of q is the
  // exact comparison needed.
  const double q = hi / power;
  const double lo = static_cast<double>(static_cast<std::int64_t>(digits - static_cast<std::uint64_t>(hi)));
  const double d = (std::fma(-q, power, hi) + lo) / power;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(q);
  const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
  const double half = std::bit_cast<double>(((bits >> 52) - 53) << 52);  // half a unit in the last place of q
  const double margin = half * 0x1p-20, distance = std::fabs(d);
  // Below a power of two the units are half as large: settle those.
  if (fraction == 0) return settle(digits, exp10, q);
  if (distance < half - margin) return q;
  // One unit off, and the neighbour and its own halfway points within the
  // binade: the neighbour is the answer.
  if (distance > half + margin && distance < 3 * half - margin && fraction > 1 &&
      fraction < (std::uint64_t(1) << 52) - 1)
    return std::bit_cast<double>(d > 0 ? bits + 1 : bits - 1);
  return settle(digits, exp10, q);
}

// Eight digit characters at p as their number; false when one is not a
// digit. The digits are combined in pairs, fours, then eights by multiplying
// the lanes of one word.
[[gnu::always_inline]] inline bool eightDigits(const char* p, std::uint64_t& value) {
  std::uint64_t word;
  std::memcpy(&word, p, 8);
  const std::uint64_t d = word - 0x3030303030303030u;
  if (((word + 0x4646464646464646u) | d) & 0x8080808080808080u) return false;
  const std::uint64_t pairs = d * 10 + (d >> 8);
  value = ((pairs & 0x000000FF000000FFu) * (100 + (1000000ull << 32)) +
           ((pairs >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32))) >>
          32;
  return true;
}

// Digits from p on into digits, which has `significant` of them already;
// false with more than 19 in all.
[[gnu::always_inline]] inline bool readDigits(const char*& p, const char* end, std::uint64_t& digits, int& significant) {
  std::uint64_t eight;
  while (end - p >= 8 && significant <= 11 && eightDigits(p, eight)) {
    digits = digits * 100000000u + eight;
    significant += 8;
    p += 8;
  }
  for (; p < end && static_cast<unsigned>(*p - '0') < 10; ++p) {
    if (++significant > 19) return false;
    digits = digits * 10 + static_cast<unsigned>(*p - '0');
  }
  return true;
}

// Decimals with an optional exponent ("-12.375", "4417.934871233232",
// "1e-05") of up to 19 significant digits and a scale within 10^+-22 are
// read here in one pass; false hands anything else to from_chars.
bool parseDecimal(std::string_view text, double& value) {
  const char* p = text.data();
  const char* end = p + text.size();
  bool negative = *p == '-';
  if (negative) ++p;
  const char* first = p;
  while (p < end && *p == '0') ++p;  // leading zeros are not significant
  std::uint64_t digits = 0;
  int significant = 0, scale = 0;
  if (!readDigits(p, end, digits, significant)) return false;
  bool any = p > first;
  if (p < end && *p == '.') {
    const char* fraction = ++p;
    if (significant == 0)
      while (p < end && *p == '0') ++p;
    scale = -static_cast<int>(p - fraction);
    const char* more = p;
    if (!readDigits(p, end, digits, significant)) return false;
    scale -= static_cast<int>(p - more);
    any |= p > fraction;
  }
  if (!any) return false;
  if (p < end) {
    if ((*p | 0x20) != 'e' || ++p == end) return false;
    bool minus = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    if (p == end) return false;
    int exponent = 0;
    for (; p < end; ++p) {
      unsigned d = static_cast<unsigned>(*p - '0');
      if (d >= 10 || exponent > 1000) return false;
      exponent = exponent * 10 + static_cast<int>(d);
    }
    scale += minus ? -exponent : exponent;
  }
  if (digits != 0 && (scale < -kMaxPower || scale > kMaxPower)) return false;
  double result = nearestDouble(digits, scale);
  value = negative ? -result : result;
  return true;
}

}  // namespace

bool parseDouble(std::string_view text, double& value) {
  text = trim(text);
  if (text.empty()) return false;
  if (parseDecimal(text, value)) return true;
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
  if (!parseDouble(text, real) || real != std::floor(real) || std::fabs(real) > 9.2e18) return false;
  value = static_cast<long long>(real);
  return true;
}

bool parseHandle(std::string_view text, std::uint64_t& value) {
  text = trim(text);
  if (text.empty() || text.size() > 16) return false;
  std::uint64_t result = 0;
  for (char c : text) {
    unsigned d = static_cast<unsigned>(c - '0');
    if (d >= 10) {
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
  if (std::isfinite(value) && text.find_first_of(".e") == std::string_view::npos) out.append(".0");
}

void appendHandle(std::string& out, std::uint64_t value) {
  char buffer[20];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
  for (char* p = buffer; p != end; ++p) out.push_back(*p >= 'a' ? static_cast<char>(*p - 32) : *p);
}

}  // namespace vx::sdk
