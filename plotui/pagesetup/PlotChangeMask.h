#pragma once
// The groups of plot settings that an edit in the page setup dialogs changes.
// Each edit handler raises the bits of what it changed; RecalcPlotLayout
// answers with the bits whose controls must be shown again; the record
// comparison looks only at the groups a mask names.
#include <cstdint>

namespace plotmask {

constexpr uint32_t kDevice = 0x1;          // plotter
constexpr uint32_t kPaper = 0x2;           // paper size, margins and name
constexpr uint32_t kPlotArea = 0x4;        // what to plot (window, view)
constexpr uint32_t kCentring = 0x8;        // centred flag
constexpr uint32_t kOrigin = 0x10;         // plot offset
constexpr uint32_t kRotation = 0x20;       // orientation
constexpr uint32_t kUnits = 0x40;          // paper units
constexpr uint32_t kStandardScale = 0x80;  // fit / standard scale flag
constexpr uint32_t kScale = 0x100;         // numerator, denominator, lineweight scaling
constexpr uint32_t kPaperRecalc = 0x200;   // recomputed after a paper change
constexpr uint32_t kStyles = 0x400;        // plot style table, options, shade plot
constexpr uint32_t kPageSetupName = 0x800; // named page setup followed
constexpr uint32_t kAll = 0xFFF;

}  // namespace plotmask
