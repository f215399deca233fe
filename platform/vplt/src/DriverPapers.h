#pragma once
// The papers each built-in driver offers, and the values a configuration
// made on the spot starts with.
#include <vector>

#include "vplt/Papersize.h"
#include "vplt/PlotDrivers.h"

namespace vx::vplt {

// Printable margin of the vector drivers' papers, tenths of a millimetre.
constexpr int32_t kVectorPaperMargin = 50;
// Resolution of a raster configuration made on the spot.
constexpr int32_t kDefaultRasterDpi = 96;
// Largest custom paper of every driver: 5 m square, tenths of a millimetre.
constexpr int32_t kMaxCustomPaper = 50000;

// Vector drivers: the ISO, ANSI and ARCH papers with a small margin. Raster
// drivers: the pixel papers, then the same length papers without margins.
std::vector<Papersize> driverPapers(const VxPlDriverInfo& driver);

// The paper a configuration made on the spot starts with: ANSI A for the
// HPGL drivers, as plotters ship, ISO A4 for the others.
OdString defaultPaperName(const VxPlDriverInfo& driver);

}  // namespace vx::vplt
