#pragma once
// The host's number conversions in the drawing's linear units.
//
// Units: 1 scientific ("1.5000E+01"), 2 decimal ("15.0000"), 3 engineering
// (feet and decimal inches, "1'-3.0000\""), 4 architectural (feet and
// fractional inches, "1'-3 1/2\""), 5 fractional ("15 1/2"); -1 takes LUNITS.
// Precision: decimal places, or the fraction's denominator as a power of two
// (4 -> 1/16); -1 takes LUPREC. Values are in drawing units (inches for 3
// and 4). DIMZIN bit 8 suppresses trailing zeros of decimals (and the point
// itself when nothing is left after it), bit 4 a leading zero before the point.
#include <cstddef>

#include "host/result_codes.h"

// VXRT_NORM; VXRT_ERROR for a unit outside -1..5, a negative precision other
// than -1, or a buffer too small for the text (the buffer then holds "").
int vxdbRToS(double value, int unit, int precision, wchar_t* buffer, std::size_t size);
// Parses a distance typed in any of the forms above ("3.0", "-0", "1e3",
// "3 1/2", "3-1/2", "1'2\"", "1'-2 1/2\""). Feet forms are taken in units 3
// and 4 (and -1 when LUNITS is 3 or 4). VXRT_NORM, or VXRT_ERROR for text that
// is no number (leading and trailing blanks are allowed).
int vxdbDisToF(const wchar_t* text, int unit, double* result);

template <std::size_t N>
int vxdbRToS(double value, int unit, int precision, wchar_t (&buffer)[N]) {
  return vxdbRToS(value, unit, precision, buffer, N);
}

// Converts a length between the units the host names ("Inches",
// "Millimeters", "Centimeters", "Meters", "Feet"; without regard to case).
// VXRT_NORM, or VXRT_ERROR for a unit it does not know.
int vxutCvUnit(double value, const wchar_t* from, const wchar_t* to, double* result);
