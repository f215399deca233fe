// Compile-time checks of the record format shared with the host and the
// plot engine: sizes and the offsets of the fields around every gap.
#include <cstddef>

#include "frame/PlotLayout.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// Stops the build when a plot record's layout drifts from the fixed format. The first check pins
// the three building blocks at 8 bytes, since the offsets below are sums of these widths plus
// alignment gaps. The remaining checks walk each record from front to back, so the first one that
// fails points to the field that moved.
static_assert(sizeof(OdString) == 8 && sizeof(OdDbObjectId) == 8 && sizeof(OdArray<int>) == 8);
static_assert(sizeof(PlotLayout) == 448);
// The derived part adds 144 bytes to the 448 of the base.
static_assert(sizeof(PlotLayoutEx) == 592);

// The 4-byte status is followed by 4 bytes of padding. A virtual function would put a hidden
// pointer in front and shift everything.
static_assert(offsetof(PlotLayout, plotsettingName) == 8);
// Ninth string in a row: 8 + 8 * 8 = 72.
static_assert(offsetof(PlotLayout, plotDescription) == 72);
static_assert(offsetof(PlotLayout, plotViewportBorders) == 80);
static_assert(offsetof(PlotLayout, plotTransparency) == 86);
// Seven flags fill 80 to 86, and one padding byte aligns this integer.
static_assert(offsetof(PlotLayout, plotshadePlot) == 88);
static_assert(offsetof(PlotLayout, plotshadePlotResLevel) == 92);
static_assert(offsetof(PlotLayout, plotReservedFlag1) == 96);
static_assert(offsetof(PlotLayout, plotShadeDpi) == 98);
// The 16-bit value ends at 100, so 4 bytes of padding precede the 8-byte id.
static_assert(offsetof(PlotLayout, plotVisualStyleId) == 104);
static_assert(offsetof(PlotLayout, plotArea) == 112);
static_assert(offsetof(PlotLayout, plotWindowAreaxmin) == 120);
static_assert(offsetof(PlotLayout, plotWindowAreaLBX) == 152);
static_assert(offsetof(PlotLayout, plotWindowAreaRTZ) == 192);
static_assert(offsetof(PlotLayout, plotCentered) == 200);
static_assert(offsetof(PlotLayout, plotOrginX) == 208);
static_assert(offsetof(PlotLayout, plotPaperMarginsxmin) == 224);
static_assert(offsetof(PlotLayout, plotWindowOffsetX) == 256);
static_assert(offsetof(PlotLayout, plotpaperWidth) == 272);
static_assert(offsetof(PlotLayout, plotnumerator) == 288);
static_assert(offsetof(PlotLayout, plotPaperUnits) == 304);
static_assert(offsetof(PlotLayout, plotUseStandard) == 308);
static_assert(offsetof(PlotLayout, plotstdScaleType) == 312);
static_assert(offsetof(PlotLayout, plostdScale) == 320);
static_assert(offsetof(PlotLayout, plotRotation) == 328);
// The rotation ends at 332, and alignmentAfterRotation fills the 4 bytes up to here. Without that
// array the flags would move to 332 and 333, as a bool needs no alignment.
static_assert(offsetof(PlotLayout, plotprintLineweights) == 336);
static_assert(offsetof(PlotLayout, plotStyles) == 337);
static_assert(offsetof(PlotLayout, plotCurrentSheet) == 344);
static_assert(offsetof(PlotLayout, plotReservedValue) == 352);
static_assert(offsetof(PlotLayout, plotSourceName) == 360);
static_assert(offsetof(PlotLayout, plotInBackground) == 368);
static_assert(offsetof(PlotLayout, plotReservedInt) == 372);
static_assert(offsetof(PlotLayout, plotStampOn) == 376);
static_assert(offsetof(PlotLayout, plotReservedReal1) == 384);
static_assert(offsetof(PlotLayout, plotReservedFlag3) == 400);
static_assert(offsetof(PlotLayout, plotReservedFlag4) == 401);
static_assert(offsetof(PlotLayout, plotReservedReals) == 408);
// The last flag ends at 441; 7 bytes of tail padding round the size up to 448.
static_assert(offsetof(PlotLayout, plotReservedFlag5) == 440);

// An 8-byte aligned first member starts at 448 even where the ABI lets a derived struct use its
// base's tail padding. A bool put first could land at 441 there.
static_assert(offsetof(PlotLayoutEx, layoutId) == 448);
static_assert(offsetof(PlotLayoutEx, layoutName) == 456);
static_assert(offsetof(PlotLayoutEx, publishOrder) == 464);
static_assert(offsetof(PlotLayoutEx, layoutReservedFlag1) == 468);
static_assert(offsetof(PlotLayoutEx, layoutReservedArray1) == 472);
static_assert(offsetof(PlotLayoutEx, limitsMin) == 480);
static_assert(offsetof(PlotLayoutEx, limitsMax) == 496);
static_assert(offsetof(PlotLayoutEx, extentsMin) == 512);
static_assert(offsetof(PlotLayoutEx, extentsMax) == 536);
static_assert(offsetof(PlotLayoutEx, layoutReservedFlag2) == 560);
static_assert(offsetof(PlotLayoutEx, layoutReservedArray2) == 568);
static_assert(offsetof(PlotLayoutEx, copies) == 576);
static_assert(offsetof(PlotLayoutEx, plotToFile) == 580);
// The flag at 580 leaves 3 bytes of padding; this string ends the record at 592.
static_assert(offsetof(PlotLayoutEx, plotFileName) == 584);

#pragma GCC diagnostic pop
