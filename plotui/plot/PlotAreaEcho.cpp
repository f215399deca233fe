/*
 * Turns a plot window in drawing units into a size on paper and prints it with the current
 * viewport number. Both overloads find the window first and print nothing when there is none.
 */
#include "plot/PlotAreaEcho.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "frame/HostServices.h"
#include "host/vxut.h"
#include "plot/SubPlotPrompt.h"
#include "vplt/Papersize.h"
#include "vplt/PlotUtility.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;

void Echo(const PlotLayout& record, const OdGePoint2d& lowerLeft, const OdGePoint2d& upperRight) {
  const bool inches = record.plotPaperUnits == kPaperInches;
  // The factor gives millimetres. At 2 to 1, a window 100 wide becomes 200 mm; in inches at 1 to
  // 1, a width of 11 becomes 279.4 mm. A zero denominator gives a size of 0.
  double factor = record.plotdenominator != 0 ? record.plotnumerator / record.plotdenominator : 0.0;
  if (inches) factor *= kMillimetresPerInch;
  double width = std::fabs(upperRight.x - lowerLeft.x) * factor;
  double height = std::fabs(upperRight.y - lowerLeft.y) * factor;
  // Swapped before the limits are applied, because the paper sizes and margins below are not
  // turned.
  if (record.plotRotation == 1 || record.plotRotation == 3) std::swap(width, height);
  width = std::min(width, record.plotpaperWidth - record.plotPaperMarginsxmin - record.plotPaperMarginsxmax);
  height = std::min(height, record.plotpaperHeight - record.plotPaperMarginsymin - record.plotPaperMarginsymax);
  // Back to inches only after the comparison with the millimetre limits.
  if (inches) {
    width /= kMillimetresPerInch;
    height /= kMillimetresPerInch;
  }
  int viewport = 0;
  if (VxPlotSystemService* system = GetPlotSystemService()) system->getVarInt(L"CVPORT", viewport);
  vxutPrintf(L"\n");
  vxutPrintf(subplot::Text(subplot::kPlotAreaEcho), width, height);
  vxutPrintf(L"\n");
  vxutPrintf(subplot::Text(subplot::kPlottingViewport), viewport);
}

}  // namespace

void EchoPlotArea(const PlotLayout& record) {
  OdGePoint2d lowerLeft, upperRight;
  if (PlotUtility::GetPlotWindows(record, lowerLeft, upperRight)) Echo(record, lowerLeft, upperRight);
}

void EchoPlotArea(const PlotLayoutEx& record) {
  OdGePoint2d lowerLeft, upperRight;
  if (PlotUtility::GetPlotWindows(record, lowerLeft, upperRight)) Echo(record, lowerLeft, upperRight);
}
