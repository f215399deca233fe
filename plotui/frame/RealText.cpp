#include "frame/RealText.h"

#include <cmath>

#include "frame/HostServices.h"
#include "host/conversions.h"

namespace {

constexpr int kScientific = 1;
constexpr int kDecimal = 2;
constexpr int kTextChars = 256;

bool UsesScientific(double value, bool allowScientific, double limitExponent) {
  if (!allowScientific || value == 0.0 || !std::isfinite(value)) return false;
  const double magnitude = std::fabs(value);
  return magnitude >= std::pow(10.0, limitExponent) || magnitude < std::pow(10.0, -limitExponent);
}

CString Convert(double value, int unit, int precision) {
  wchar_t buffer[kTextChars] = {};
  if (vxdbRToS(value, unit, precision, buffer) != VXRT_NORM) return CString();
  return CString(buffer);
}

}  // namespace

CString FormatRealText(double value, int precision, bool suppressZeros, bool allowScientific, double limitExponent) {
  if (UsesScientific(value, allowScientific, limitExponent)) return Convert(value, kScientific, precision);

  VxPlotSystemService* system = GetPlotSystemService();
  if (!system) return CString();
  int savedDimzin = 0;
  const bool saved = system->getVarInt(L"DIMZIN", savedDimzin) == VXRT_NORM;
  system->setVarInt(L"DIMZIN", suppressZeros ? 8 : 1);
  CString text = Convert(value, kDecimal, precision);
  if (saved) system->setVarInt(L"DIMZIN", savedDimzin);
  return text;
}
