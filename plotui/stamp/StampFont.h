#pragma once
// The stamp's font: a TrueType face the host lists (else the icon-title
// font), and how tall its em must be for capitals of a given height.
#include "win32/gdi_objects.h"

// The record's font when the host lists its face as TrueType, else the
// system's icon-title font.
LOGFONTW StampFontFor(const LOGFONTW& font);

struct StampFontMeasure {
  double emPerCapital = 1.0;  // em size / height of a capital A
  int cellHeight = 0;         // of the measured em-sized font; 0 when none was measured
};
// Measures the face on `dc` through the font enumeration.
StampFontMeasure MeasureStampFont(HDC dc, const LOGFONTW& font);
