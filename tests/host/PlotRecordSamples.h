#pragma once
// Plot-layout records the host tests write and read back.
#include "frame/PlotLayout.h"

namespace vx::test {

// A record with a value in every field the plot settings keep, none of them
// the defaults.
inline PlotLayout DistinctPlotLayout() {
  PlotLayout r;
  r.plotsettingName = L"A3 横向";
  r.plotCfgName = L"DWG To PDF.pc3";
  r.plotpaperDesc = L"ISO_A3_(420.00_x_297.00_MM)";
  r.plotViewName = L"前视";
  r.plotCurrentSheet = L"monochrome.ctb";
  r.plotPaperMarginsxmin = 1;
  r.plotPaperMarginsymin = 2;
  r.plotPaperMarginsxmax = 3;
  r.plotPaperMarginsymax = 4;
  r.plotpaperWidth = 420;
  r.plotpaperHeight = 297;
  r.plotOrginX = 11;
  r.plotOrginY = 12;
  r.plotWindowAreaxmin = -5;
  r.plotWindowAreaymin = -6;
  r.plotWindowAreaxmax = 500;
  r.plotWindowAreaymax = 300;
  r.plotnumerator = 2;
  r.plotdenominator = 3;
  r.plotUseStandard = true;
  r.plotstdScaleType = 27;
  r.plostdScale = 0.01;
  r.plotPaperUnits = 0;
  r.plotRotation = 1;
  r.plotArea = 4;
  r.plotCentered = true;
  r.plotStyles = true;
  r.plotshowPlotStyles = true;
  r.plotprintLineweights = true;
  r.plotscaleLineweights = true;
  r.plotHidden = true;
  r.plotdrawViewportsFirst = true;
  r.plotViewportBorders = true;
  r.plotTransparency = true;
  r.plotmodelType = false;
  r.plotshadePlot = 2;
  r.plotshadePlotResLevel = 3;
  r.plotShadeDpi = 150;
  return r;
}

}  // namespace vx::test
