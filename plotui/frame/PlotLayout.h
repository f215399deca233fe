#pragma once
// The plot-layout records: one plot setting (PlotLayout) and what one plot of
// one layout adds to it (PlotLayoutEx). They are shared by value with the
// host's plot services and the plot engine, which read and write them in
// place, so the offsets, widths and order of the fields are a fixed format:
// fields this module never touches are still carried and copied.
#include <cstdint>

#include "sdk/OdaCommon.h"
#include "sdk/DbObjectId.h"

struct PlotLayout {
  int32_t plotStatus = 0;                 // status for the code that fills the record
  OdString plotsettingName;               // named page setup; empty for the layout's own
  OdString plotCfgName;                   // plotter configuration (device) name
  OdString plotpaperDesc;                 // paper (media) name
  OdString plotViewName;                  // named view plotted when plotArea is 3
  OdString plotPc3FileName;
  OdString plotDriverName;
  OdString plotReservedString;
  OdString plotPortName;
  OdString plotDescription;
  bool plotViewportBorders = false;
  bool plotshowPlotStyles = false;
  bool plotHidden = false;
  bool plotscaleLineweights = false;
  bool plotdrawViewportsFirst = false;
  bool plotmodelType = false;             // the settings belong to model space
  bool plotTransparency = false;
  int32_t plotshadePlot = 0;
  int32_t plotshadePlotResLevel = 5;
  bool plotReservedFlag1 = false;
  bool plotReservedFlag2 = false;
  int16_t plotShadeDpi = 100;
  OdDbObjectId plotVisualStyleId;
  int32_t plotArea = 3;                   // 0 display, 1 extents, 2 limits, 3 view, 4 window, 5 layout
  double plotWindowAreaxmin = 0, plotWindowAreaymin = 0;
  double plotWindowAreaxmax = 0, plotWindowAreaymax = 0;
  double plotWindowAreaLBX = 0, plotWindowAreaLBY = 0, plotWindowAreaLBZ = 0;
  double plotWindowAreaRTX = 0, plotWindowAreaRTY = 0, plotWindowAreaRTZ = 0;
  bool plotCentered = false;
  double plotOrginX = 0;                  // millimetres, whatever the paper units
  double plotOrginY = 0;
  double plotPaperMarginsxmin = 6.5, plotPaperMarginsymin = 6.5;
  double plotPaperMarginsxmax = 6.5, plotPaperMarginsymax = 6.5;
  double plotWindowOffsetX = 0;
  double plotWindowOffsetY = 0;
  double plotpaperWidth = 210.0;          // millimetres
  double plotpaperHeight = 297.0;
  double plotnumerator = 1.0;             // custom scale, paper units
  double plotdenominator = 1.0;           // custom scale, drawing units
  int32_t plotPaperUnits = 1;             // 0 inches, 1 millimetres, 2 pixels
  bool plotUseStandard = false;
  int32_t plotstdScaleType = 16;          // OdDbPlotSettings::StdScaleType; 16 is 1:1
  double plostdScale = 1.0;
  int32_t plotRotation = 0;               // quarter turns 0..3
  uint8_t alignmentAfterRotation[4] = {}; // the format keeps the flags below at 336
  bool plotprintLineweights = false;
  bool plotStyles = false;
  OdString plotCurrentSheet;              // plot style table name
  int64_t plotReservedValue = 0;
  OdString plotSourceName;                // drawing the named page setup comes from
  bool plotInBackground = false;
  int32_t plotReservedInt = 1;
  bool plotStampOn = false;
  double plotReservedReal1 = 0.12;
  double plotReservedReal2 = 10.0;
  bool plotReservedFlag3 = true;
  bool plotReservedFlag4 = false;
  double plotReservedReals[4] = {0, 0, 0, 0};
  bool plotReservedFlag5 = false;

  // Member-wise copies: the strings share their buffers until one side writes.
  PlotLayout() = default;
  PlotLayout(const PlotLayout&) = default;
  PlotLayout& operator=(const PlotLayout&) = default;
  ~PlotLayout() = default;
};

struct PlotLayoutEx : PlotLayout {
  OdDbObjectId layoutId;                  // the drawing is taken from it
  OdString layoutName;                    // "Model" for model space
  int32_t publishOrder = 0;
  bool layoutReservedFlag1 = false;
  OdArray<int> layoutReservedArray1;
  OdGePoint2d limitsMin{0, 0};
  OdGePoint2d limitsMax{0, 0};
  OdGePoint3d extentsMin{0, 0, 0};
  OdGePoint3d extentsMax{0, 0, 0};
  bool layoutReservedFlag2 = false;
  OdArray<int> layoutReservedArray2;
  uint32_t copies = 1;                    // set by the code that prepares a plot
  bool plotToFile = false;
  OdString plotFileName;

  PlotLayoutEx() = default;
  PlotLayoutEx(const PlotLayoutEx&) = default;
  PlotLayoutEx& operator=(const PlotLayoutEx&) = default;
  ~PlotLayoutEx() = default;
};
