// The stock paper lists and their names.
#include <cmath>
#include <cwchar>

#include "base/WideFormat.h"
#include "vplt/Papersize.h"

namespace {

// The label follows the series in the paper's name. The sides carry no unit here: vxplStockPapers
// picks it by family, millimetres for the ISO tables, inches for ANSI and ARCH, pixels for the
// screen sizes.
struct StockSize {
  const wchar_t* label;
  double width;
  double height;
};

const StockSize kIsoA[] = {{L"A0", 841, 1189}, {L"A1", 594, 841}, {L"A2", 420, 594},
                           {L"A3", 297, 420},  {L"A4", 210, 297}};
const StockSize kIsoB[] = {{L"B0", 1000, 1414}, {L"B1", 707, 1000}, {L"B2", 500, 707},
                           {L"B3", 353, 500},   {L"B4", 250, 353},  {L"B5", 176, 250}};
const StockSize kAnsi[] = {{L"A", 8.5, 11}, {L"B", 11, 17}, {L"C", 17, 22}, {L"D", 22, 34}, {L"E", 34, 44}};
const StockSize kArch[] = {{L"A", 9, 12}, {L"B", 12, 18}, {L"C", 18, 24}, {L"D", 24, 36}, {L"E", 36, 48}};
const StockSize kPixels[] = {{L"VGA", 640, 480},    {L"SVGA", 800, 600},   {L"XGA", 1024, 768},
                             {L"SXGA", 1280, 1024}, {L"UXGA", 1600, 1200}};

// The stock sizes offered turned as well, as devices offer them.
bool hasLandscape(VxPlPaperFamily family, const wchar_t* label) {
  if (family == VxPlPaperFamily::kIsoA) return !std::wcscmp(label, L"A4") || !std::wcscmp(label, L"A3");
  if (family == VxPlPaperFamily::kAnsi) return !std::wcscmp(label, L"A") || !std::wcscmp(label, L"B");
  return false;
}

// An empty series makes vxplStockPapers leave out the joining space too, so a pixel size is named
// plain VGA.
const wchar_t* seriesOf(VxPlPaperFamily family) {
  switch (family) {
    case VxPlPaperFamily::kIsoA:
    case VxPlPaperFamily::kIsoB:
      return L"ISO";
    case VxPlPaperFamily::kAnsi:
      return L"ANSI";
    case VxPlPaperFamily::kArch:
      return L"ARCH";
    case VxPlPaperFamily::kPixels:
      return L"";
  }
  return L"";
}

int32_t toMedia(double value, int32_t units) {
  // Inches and millimetres both end as tenths of a millimetre: 8.5 in gives 2159 and 210 mm gives
  // 2100. Pixels pass unscaled, and units other than inches and pixels count as millimetres.
  double tenths = units == kPaperInches ? value * 254.0 : units == kPaperPixels ? value : value * 10.0;
  return static_cast<int32_t>(std::lround(tenths));
}

}  // namespace

Papersize vxplMakePaper(const wchar_t* series, double width, double height, int32_t units, int32_t margin,
                        uint32_t number) {
  const wchar_t* canonicalUnit = units == kPaperInches ? L"Inches" : units == kPaperPixels ? L"Pixels" : L"MM";
  const wchar_t* localUnit = units == kPaperInches ? L"英寸" : units == kPaperPixels ? L"像素" : L"毫米";
  // Only the canonical name has its spaces replaced: ISO A4 becomes ISO_A4_(210.00_x_297.00_MM),
  // while the local name keeps the series as given.
  std::wstring under(series);
  for (auto& c : under)
    if (c == L' ') c = L'_';
  Papersize p;
  p.kind = kPaperStandard;
  p.canonicalName = vx::FormatWide(L"%s_(%.2f_x_%.2f_%s)", under.c_str(), width, height, canonicalUnit).c_str();
  p.localName = vx::FormatWide(L"%s (%.2f x %.2f %s)", series, width, height, localUnit).c_str();
  p.size.paperIndex = number;
  p.size.setInnerName(p.canonicalName.c_str());
  p.size.width = toMedia(width, units);
  p.size.height = toMedia(height, units);
  // Unlike the sides, the margin is not converted, so the caller gives it in the stored unit:
  // tenths of a millimetre, or pixels for a pixel paper.
  p.size.left = p.size.right = p.size.top = p.size.bottom = margin;
  p.size.units = units;
  return p;
}

std::vector<Papersize> vxplStockPapers(VxPlPaperFamily family, int32_t margin, uint32_t firstNumber) {
  // A family without a case keeps the null table and zero count, which gives an empty list.
  const StockSize* begin = nullptr;
  size_t count = 0;
  int32_t units = kPaperMillimeters;
  switch (family) {
    case VxPlPaperFamily::kIsoA:
      begin = kIsoA, count = std::size(kIsoA);
      break;
    case VxPlPaperFamily::kIsoB:
      begin = kIsoB, count = std::size(kIsoB);
      break;
    case VxPlPaperFamily::kAnsi:
      begin = kAnsi, count = std::size(kAnsi), units = kPaperInches;
      break;
    case VxPlPaperFamily::kArch:
      begin = kArch, count = std::size(kArch), units = kPaperInches;
      break;
    case VxPlPaperFamily::kPixels:
      begin = kPixels, count = std::size(kPixels), units = kPaperPixels;
      break;
  }
  std::vector<Papersize> out;
  uint32_t number = firstNumber;
  for (size_t i = 0; i < count; ++i) {
    const StockSize& s = begin[i];
    std::wstring series = seriesOf(family);
    if (!series.empty()) series += L' ';
    series += s.label;
    out.push_back(vxplMakePaper(series.c_str(), s.width, s.height, units, margin, number++));
    // The turned twin keeps the label and takes the next number. From firstNumber 1, ISO A runs A0
    // 1, A1 2, A2 3, A3 4, turned A3 5, A4 6, turned A4 7.
    if (hasLandscape(family, s.label))
      out.push_back(vxplMakePaper(series.c_str(), s.height, s.width, units, margin, number++));
  }
  return out;
}

std::vector<Papersize> vxplStandardLengthPapers(int32_t margin) {
  std::vector<Papersize> all;
  for (auto family : {VxPlPaperFamily::kIsoA, VxPlPaperFamily::kIsoB, VxPlPaperFamily::kAnsi,
                      VxPlPaperFamily::kArch}) {
    // Numbering continues from the papers gathered so far, so numbers stay unique across the
    // families: ISO A takes 1 to 7 and ISO B starts at 8.
    auto list = vxplStockPapers(family, margin, static_cast<uint32_t>(all.size() + 1));
    all.insert(all.end(), list.begin(), list.end());
  }
  return all;
}
