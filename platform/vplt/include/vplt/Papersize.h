#pragma once
// Paper entries of the plot engine and the stock paper lists.
//
// Lengths of an entry are integers in media units: tenths of a millimetre for
// inch and millimetre papers (one inch is 254, one millimetre 10) and pixels
// for pixel papers. Plot-layout records carry their paper in millimetres
// (pixels for pixel papers): divide an entry's lengths by
// vxplMediaUnitFactor(units) to get record lengths.
#include <cstdint>
#include <vector>

#include "sdk/OdString.h"

enum VxPlPaperUnits : int32_t { kPaperInches = 0, kPaperMillimeters = 1, kPaperPixels = 2 };

// Device paper numbers: standard papers are numbered by the driver from 1;
// 256 is the user-defined paper of a device mode; custom papers of a
// configuration are numbered from 4097.
constexpr uint32_t kVxPlUserPaperNumber = 256;
constexpr uint32_t kVxPlFirstCustomPaperNumber = 4097;

// The size part of a paper entry.
struct PaperSizeInfo {
  uint32_t paperIndex = 0;   // device paper number
  wchar_t innerName[64] = {};  // at most 63 characters
  int32_t width = 0;
  int32_t height = 0;
  int32_t bottom = 0;        // printable margins
  int32_t top = 0;
  int32_t left = 0;
  int32_t right = 0;
  int32_t reserved = 0;
  int32_t units = kPaperMillimeters;

  void setInnerName(const wchar_t* name);  // cut to 63 characters
  OdString getInnerName() const { return OdString(innerName); }
};

enum VxPlPaperKind : int32_t {
  kPaperStandard = 0,   // one of the driver's papers
  kPaperCustom = 1,     // defined by the configuration or its PMP file
  kPaperLastUsed = 256  // the entry a caller builds for a paper the device lacks
};

struct Papersize {
  int32_t kind = kPaperStandard;
  OdString canonicalName;  // e.g. "ISO_A4_(210.00_x_297.00_MM)"
  OdString localName;      // the text shown to the user
  PaperSizeInfo size;

  // Lengths in millimetres (pixels for pixel papers).
  double widthMm() const;
  double heightMm() const;
  // The printable area, in the same lengths: paper minus both margins.
  double printableWidthMm() const;
  double printableHeightMm() const;
  bool isPixelPaper() const { return size.units == kPaperPixels; }
};

// Media units per record length: 10 for inches and millimetres (tenths of a
// millimetre per millimetre), 1 for pixels, 0 for unknown units.
double vxplMediaUnitFactor(int32_t units);

// Compares an entry (media units) with a target in record lengths (sizes and
// margins truncated to whole millimetres or pixels by the caller): an entry
// length matches the target length it truncates to.
//   loose false: 1 same size, 2 same size turned by 90 degrees, 0 otherwise;
//                with exact true the four margins must match as well (turned
//                with the paper for result 2);
//   loose true:  3 when the entry is an acceptable stand-in (each side within
//                2 mm or 1 %, whichever is more, of the target, not turned),
//                0 otherwise; exact is ignored.
// Pixel and length papers never match each other.
int isSameSize(const PaperSizeInfo& entry, const PaperSizeInfo& target, bool loose, bool exact);
int isSameSize(const Papersize& entry, const PaperSizeInfo& target, bool loose, bool exact);

// The stock lists. Canonical names follow the pattern
// "<series>_<size>_(<w>_x_<h>_MM|Inches|Pixels)" with two decimals.
enum class VxPlPaperFamily { kIsoA, kIsoB, kAnsi, kArch, kPixels };

// Papers of one family in its size order, portrait first, with the given
// printable margin on every side (media units) and numbers from firstNumber.
std::vector<Papersize> vxplStockPapers(VxPlPaperFamily family, int32_t margin, uint32_t firstNumber);

// Every length paper a vector device offers (ISO A, ISO B, ANSI, ARCH), numbered
// from 1, with the given margin on every side.
std::vector<Papersize> vxplStandardLengthPapers(int32_t margin);

// Builds an entry. Sizes are in the paper's own unit (millimetres, inches or
// pixels); the names are made from the series label and the size.
Papersize vxplMakePaper(const wchar_t* series, double width, double height, int32_t units,
                        int32_t margin, uint32_t number);
