#pragma once
// A real number as the dialogs show it, through the host's conversions.
#include "mfc/cstring.h"

// Decimal with `precision` places, trailing zeros suppressed when asked.
// With `allowScientific`, a value whose magnitude is at least
// 10^limitExponent, or below 10^-limitExponent but not zero, is shown in
// scientific form instead; zero and ordinary negative values stay decimal.
// Empty when the conversion fails or, for decimals, the host's system service
// is missing (it sets DIMZIN for the conversion and restores it).
CString FormatRealText(double value, int precision, bool suppressZeros, bool allowScientific, double limitExponent);
