// The papers of the built-in drivers.
#include "DriverPapers.h"

namespace vx::vplt {

std::vector<Papersize> driverPapers(const VxPlDriverInfo& driver) {
  if (!driver.raster) return vxplStandardLengthPapers(kVectorPaperMargin);
  std::vector<Papersize> papers = vxplStockPapers(VxPlPaperFamily::kPixels, 0, 1);
  auto lengths = vxplStandardLengthPapers(0);
  // The length papers are renumbered to follow the pixel ones, since set_paper_size in PC3File
  // picks the first paper with a given number. After 10 pixel papers they start at 11.
  uint32_t number = static_cast<uint32_t>(papers.size() + 1);
  for (auto& p : lengths) {
    p.size.paperIndex = number++;
    papers.push_back(p);
  }
  return papers;
}

OdString defaultPaperName(const VxPlDriverInfo& driver) {
  if (driver.kind == VxPlDriverKind::kHpgl || driver.kind == VxPlDriverKind::kHpgl2)
    return L"ANSI_A_(8.50_x_11.00_Inches)";
  return L"ISO_A4_(210.00_x_297.00_MM)";
}

}  // namespace vx::vplt
