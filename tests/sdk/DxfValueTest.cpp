// Real numbers of DXF text read bit for bit as std::from_chars reads them,
// including the 16-17 digit numbers other programs write, ties and the
// neighbours of powers of two.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "dxf/DxfValue.h"

namespace {

// What from_chars makes of the text once trimmed: false when it refuses it,
// or reads "inf" or "nan", which no drawing holds.
bool reference(std::string text, double& value) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  size_t first = text.find_first_not_of(" \t");
  text = first == std::string::npos ? "" : text.substr(first);
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(value);
}

void expectSameAsFromChars(const std::string& text) {
  double expected = 0, actual = 0;
  bool ok = reference(text, expected);
  ASSERT_EQ(vx::sdk::parseDouble(text, actual), ok) << '"' << text << '"';
  if (ok)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
        << '"' << text << "\": " << actual << " where from_chars reads " << expected;
}

TEST(DxfValue, HardCasesReadAsFromCharsReadsThem) {
  const char* cases[] = {
      // Short decimals and what other programs write at full precision.
      "0.1", "0.3", "-12.375", "4417.934871233232", "0.30000000000000004", "3.141592653589793", "-0.000123",
      "999999999999999.9", "6.283185307179586", "1234.5678901234567", "0.1000000000000000055511151231257827",
      // Integers around 2^53 and 2^54: ties go to the even neighbour.
      "9007199254740992", "9007199254740993", "9007199254740994", "9007199254740995", "9007199254740997",
      "18014398509481985", "18014398509481986", "18014398509481990", "123456789012345678", "1234567890123456789",
      "12345678901234567890", "18446744073709551615", "18446744073709551616",
      // Fractional ties and near-ties below 2^53, and at the power of two.
      "4503599627370496.5", "4503599627370497.5", "2251799813685248.25", "2251799813685248.75",
      "4503599627370496.49", "4503599627370496.51", "9007199254740991.5", "9007199254740991.4", "9007199254740991.6",
      "2251799813685247.875", "1125899906842623.9375", "0.99999999999999994", "0.999999999999999944",
      "0.99999999999999997", "0.99999999999999995", "0.99999999999999994448884876874217",
      "1.9999999999999998", "1.99999999999999989", "3.9999999999999996", "1.0000000000000002", "1.00000000000000011", "1.000000000000000111",
      // Exponents as shortest-form writers put them.
      "1e-05", "1E+20", "1e22", "1e23", "9.999999999999999e22", "123456789e-22", "1.7976931348623157e308",
      "2.2250738585072014e-308", "5e-324", "4.9406564584124654e-324", "1e-400", "1e400", "1.5e+003", "2.5E-3",
      "0e999", "0e99999", "8.98846567431158e307",
      // Zeros, signs, blanks and odd but valid forms.
      "0", "-0", "0.0", "-0.0", "+4", " 2.5 ", "\t7\t", "00012.5", ".5", "5.", "-.5", "0.000000000000000000000001",
      // Not numbers.
      "", " ", "-", "+", ".", "-.", "1e", "1e+", "e5", "abc", "1.5.3", "1e5x", "--1", "+-1", "1 2", "0x10", "1,5", "inf",
      "-inf", "nan", "infinity", "1e99999"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    expectSameAsFromChars(text);
  }
}

TEST(DxfValue, RandomNumbersReadAsFromCharsReadsThem) {
  std::mt19937_64 rng(16);
  char buffer[64];
  for (int i = 0; i < 200000; ++i) {
    // Doubles across the ranges of drawings, written shortest and at 17 digits.
    double magnitude = std::ldexp(1.0, static_cast<int>(rng() % 80) - 40);
    double value = std::uniform_real_distribution<double>(-magnitude, magnitude)(rng);
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    expectSameAsFromChars(std::string(buffer, end));
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    expectSameAsFromChars(buffer);
    std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(rng() % 20), value);
    expectSameAsFromChars(buffer);
    // Exact ties: an odd multiple of half a unit in the last place, written
    // in full (a 54-bit odd integer scaled by 2^-k for small k).
    std::uint64_t odd = (rng() >> 10) | (std::uint64_t(1) << 53) | 1;
    int k = static_cast<int>(rng() % 4);
    double whole = static_cast<double>(odd >> k);  // exact: below 2^54
    std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    std::string tie = buffer;
    std::uint64_t rest = odd & ((std::uint64_t(1) << k) - 1);
    if (k > 0) {
      // rest / 2^k in decimal has k digits after the point.
      std::uint64_t scaled = rest;
      for (int j = 0; j < k; ++j) scaled *= 5;
      std::snprintf(buffer, sizeof buffer, ".%0*llu", k, static_cast<unsigned long long>(scaled));
      tie += buffer;
    }
    expectSameAsFromChars(tie);
    if (HasFailure()) return;
  }
}

TEST(DxfValue, ArbitraryTextOfNumberCharactersReadsAsFromCharsReadsIt) {
  // Text of the characters numbers are made of, in any order and length:
  // the parser accepts and refuses exactly what from_chars does.
  std::mt19937_64 rng(1614);
  const char alphabet[] = "0000111123456789..eE+- \t";
  for (int i = 0; i < 300000; ++i) {
    std::string text(rng() % 26, ' ');
    for (char& c : text) c = alphabet[rng() % (sizeof alphabet - 1)];
    expectSameAsFromChars(text);
    if (HasFailure()) return;
  }
}

}  // namespace
