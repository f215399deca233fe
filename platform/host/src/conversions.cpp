/*
 * Turns numbers into text and distances typed as text into numbers, following the drawing's unit
 * settings. vxdbRToS formats the magnitude in one of five units and puts the sign back last, so
 * the helpers only ever see values of zero or more. A unit or precision of -1 stands for the
 * current LUNITS or LUPREC.
 */
#include "host/conversions.h"

#include <charconv>
#include <cmath>
#include <numeric>
#include <string>

#include "host/sysvars.h"
#include "number_text.h"

namespace {

constexpr int kSuppressLeadingZero = 4;
constexpr int kSuppressTrailingZeros = 8;

std::string Fixed(double value, int precision) {
  // Halves round away from zero, as a person reads them (to_chars alone would
  // round 2.5 to the even 2).
  const double steps = std::pow(10.0, precision);
  // At precision 1, 0.25 becomes 2.5 steps, rounds to 3 and prints as 0.3. Larger products skip
  // this, being near the limit of a double's digits.
  if (std::fabs(value) * steps < 1e15) value = std::round(value * steps) / steps;
  char text[400];
  auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, precision);
  return error == std::errc() ? std::string(text, end) : std::string();
}

// Applies DIMZIN to an unsigned decimal "12.3400".
std::string SuppressZeros(std::string digits, int dimzin) {
  size_t point = digits.find('.');
  // Without a point the zeros belong to the whole number, so "100" stays as it is.
  if ((dimzin & kSuppressTrailingZeros) && point != std::string::npos) {
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
  }
  // With both bits set "0.5000" becomes ".5", while "0.0000" has already shrunk to "0" and keeps
  // its digit.
  if ((dimzin & kSuppressLeadingZero) && digits.size() > 1 && digits[0] == '0' && digits[1] == '.')
    digits.erase(0, 1);
  return digits.empty() ? "0" : digits;
}

std::string Decimal(double magnitude, int precision, int dimzin) { return SuppressZeros(Fixed(magnitude, precision), dimzin); }

std::string Scientific(double magnitude, int precision, int dimzin) {
  char text[64];
  auto [end, error] = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, precision);
  if (error != std::errc()) return {};
  std::string s(text, end);
  size_t e = s.find('e');
  // Only the mantissa is trimmed, so the exponent keeps its zeros: 1500 at precision 4 gives
  // "1.5E+03".
  return SuppressZeros(s.substr(0, e), dimzin & kSuppressTrailingZeros) + "E" + s.substr(e + 1);
}

// Whole part and fraction n/d of a magnitude, d = 2^precision, reduced.
struct Fraction {
  double whole = 0;
  long numerator = 0;
  long denominator = 1;
};

Fraction Fractional(double magnitude, int precision) {
  long steps = 1L << std::min(precision, 8);
  Fraction f;
  f.whole = std::floor(magnitude);
  long n = std::lround((magnitude - f.whole) * static_cast<double>(steps));
  // Rounding can fill the fraction: 2.999 in sixteenths gives 16/16, which becomes 3 and no
  // fraction.
  if (n >= steps) {
    f.whole += 1;
    n = 0;
  }
  long g = n ? std::gcd(n, steps) : steps;
  f.numerator = n / g;
  f.denominator = steps / g;
  return f;
}

std::string FractionText(const Fraction& f, bool wholeAlways) {
  std::string whole = Fixed(f.whole, 0);
  if (!f.numerator) return whole;
  std::string part = std::to_string(f.numerator) + "/" + std::to_string(f.denominator);
  return (wholeAlways || f.whole != 0) ? whole + " " + part : part;
}

// Feet and inches: the inches part is formatted by `inches` and may carry
// into the next foot.
std::string FeetInches(double magnitude, int precision, int dimzin, bool architectural) {
  double feet = std::floor(magnitude / 12.0);
  double rest = magnitude - feet * 12.0;
  std::string inches;
  if (architectural) {
    Fraction f = Fractional(rest, precision);
    // Rounding may bring the inches to a full 12, which must become another foot.
    if (f.whole >= 12) {
      feet += 1;
      f.whole -= 12;
    }
    inches = FractionText(f, true);
  } else {
    inches = Fixed(rest, precision);
    // Tested on the rounded text: 11.99 at precision 1 reads "12.0" and so becomes 1'-0.0".
    if (std::stod(inches) >= 12.0) {
      feet += 1;
      inches = Fixed(0.0, precision);
    }
    inches = SuppressZeros(inches, dimzin & kSuppressTrailingZeros);
  }
  return Fixed(feet, 0) + "'-" + inches + "\"";
}

int Current(const wchar_t* name, int fallback) {
  int value = fallback;
  return vx::host::GetVarInt(name, value) == VXRT_NORM ? value : fallback;
}

}  // namespace

int vxdbRToS(double value, int unit, int precision, wchar_t* buffer, std::size_t size) {
  if (!buffer || size == 0) return VXRT_ERROR;
  buffer[0] = L'\0';
  if (unit == -1) unit = Current(L"LUNITS", 2);
  if (precision == -1) precision = Current(L"LUPREC", 4);
  if (unit < 1 || unit > 5 || precision < 0 || !std::isfinite(value)) return VXRT_ERROR;
  precision = std::min(precision, 16);
  const int dimzin = Current(L"DIMZIN", 0);
  const double magnitude = std::fabs(value);
  std::string text;
  switch (unit) {
    case 1: text = Scientific(magnitude, precision, dimzin); break;
    case 2: text = Decimal(magnitude, precision, dimzin); break;
    case 3: text = FeetInches(magnitude, precision, dimzin, false); break;
    case 4: text = FeetInches(magnitude, precision, dimzin, true); break;
    case 5: text = FractionText(Fractional(magnitude, precision), false); break;
  }
  // A value that shows as zero carries no sign.
  const std::string shown = unit == 1 ? text.substr(0, text.find('E')) : text;
  // So -0.00001 at four decimal places gives "0.0000" without a minus.
  const bool shownZero = shown.find_first_of("123456789") == std::string::npos;
  if (value < 0 && !shownZero) text.insert(0, "-");
  // Text that does not fit is not cut; the call fails and the buffer stays empty.
  if (text.size() + 1 > size) return VXRT_ERROR;
  for (size_t i = 0; i < text.size(); ++i) buffer[i] = static_cast<wchar_t>(text[i]);
  buffer[text.size()] = L'\0';
  return VXRT_NORM;
}

int vxdbDisToF(const wchar_t* text, int unit, double* result) {
  if (!text || !result) return VXRT_ERROR;
  if (unit == -1) unit = Current(L"LUNITS", 2);
  // The unit only decides whether feet are read, so numbers outside 1 to 5 are accepted here,
  // unlike in vxdbRToS.
  const bool feet = unit == 3 || unit == 4;
  double value = 0;
  if (!vx::host::detail::ParseDistance(text, feet, value)) return VXRT_ERROR;
  *result = value;
  return VXRT_NORM;
}
