// Length conversions between named units.
#include <cwchar>

#include "host/conversions.h"
#include "win32/crt.h"

namespace {

// Millimetres per unit; 0 for a name the host does not know.
double MillimetresPer(const wchar_t* unit) {
  static const struct {
    const wchar_t* name;
    double mm;
  } kUnits[] = {{L"Inches", 25.4}, {L"Millimeters", 1.0}, {L"Centimeters", 10.0}, {L"Meters", 1000.0},
                {L"Feet", 304.8}};
  for (const auto& u : kUnits)
    if (unit && _wcsicmp(unit, u.name) == 0) return u.mm;
  return 0;
}

}  // namespace

int vxutCvUnit(double value, const wchar_t* from, const wchar_t* to, double* result) {
  const double a = MillimetresPer(from), b = MillimetresPer(to);
  if (a == 0 || b == 0 || !result) return VXRT_ERROR;
  *result = a == b ? value : value * a / b;
  return VXRT_NORM;
}
