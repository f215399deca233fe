#include "plot_records.h"

#include "sdk/DbLayout.h"
#include "sdk/DbPlotSettings.h"
#include "vplt/PC3File.h"
#include "vplt/PlotConfigManager.h"
#include "vplt/PlotDrivers.h"

namespace vx::host::detail {

void ReadRecord(const OdDbPlotSettings& s, PlotLayout& r) {
  r.plotsettingName = s.getPlotSettingsName();
  r.plotCfgName = s.getPlotCfgName();
  r.plotpaperDesc = s.getCanonicalMediaName();
  r.plotViewName = s.getPlotViewName();
  r.plotCurrentSheet = s.getCurrentStyleSheet();
  s.getPlotPaperMargins(r.plotPaperMarginsxmin, r.plotPaperMarginsymin, r.plotPaperMarginsxmax, r.plotPaperMarginsymax);
  s.getPlotPaperSize(r.plotpaperWidth, r.plotpaperHeight);
  s.getPlotOrigin(r.plotOrginX, r.plotOrginY);
  s.getPlotWindowArea(r.plotWindowAreaxmin, r.plotWindowAreaymin, r.plotWindowAreaxmax, r.plotWindowAreaymax);
  // The picked corners are the window itself: there is no user coordinate
  // system between world and display here.
  r.plotWindowAreaLBX = r.plotWindowAreaxmin;
  r.plotWindowAreaLBY = r.plotWindowAreaymin;
  r.plotWindowAreaLBZ = 0;
  r.plotWindowAreaRTX = r.plotWindowAreaxmax;
  r.plotWindowAreaRTY = r.plotWindowAreaymax;
  r.plotWindowAreaRTZ = 0;
  s.getCustomPrintScale(r.plotnumerator, r.plotdenominator);
  r.plotUseStandard = s.useStandardScale();
  r.plotstdScaleType = s.stdScaleType();
  s.getStdScale(r.plostdScale);
  r.plotPaperUnits = s.plotPaperUnits();
  r.plotRotation = s.plotRotation();
  r.plotArea = s.plotType();
  r.plotCentered = s.plotCentered();
  r.plotStyles = s.plotPlotStyles();
  r.plotshowPlotStyles = s.showPlotStyles();
  r.plotprintLineweights = s.printLineweights();
  r.plotscaleLineweights = s.scaleLineweights();
  r.plotHidden = s.plotHidden();
  r.plotdrawViewportsFirst = s.drawViewportsFirst();
  r.plotViewportBorders = s.plotViewportBorders();
  r.plotTransparency = s.plotTransparency();
  r.plotmodelType = s.modelType();
  r.plotshadePlot = s.shadePlot();
  r.plotshadePlotResLevel = s.shadePlotResLevel();
  r.plotShadeDpi = s.shadePlotCustomDPI();
  r.plotVisualStyleId = s.shadePlotId();
}

void ReadLayoutFields(const OdDbLayout& layout, PlotLayoutEx& r) {
  r.layoutId = layout.objectId();
  r.layoutName = layout.getLayoutName();
  layout.getLimits(r.limitsMin, r.limitsMax);
  layout.getExtents(r.extentsMin, r.extentsMax);
}

OdResult WriteRecord(const PlotLayout& r, OdDbPlotSettings& s) {
  if (!s.isWriteEnabled()) return eNotOpenForWrite;
  try {
    s.setPlotSettingsName(r.plotsettingName);
    s.setPlotCfgName(r.plotCfgName);
    s.setCanonicalMediaName(r.plotpaperDesc);
    s.setPlotViewName(r.plotViewName);
    s.setCurrentStyleSheet(r.plotCurrentSheet);
    s.setPlotPaperMargins(r.plotPaperMarginsxmin, r.plotPaperMarginsymin, r.plotPaperMarginsxmax, r.plotPaperMarginsymax);
    s.setPlotPaperSize(r.plotpaperWidth, r.plotpaperHeight);
    s.setPlotOrigin(r.plotOrginX, r.plotOrginY);
    s.setPlotWindowArea(r.plotWindowAreaxmin, r.plotWindowAreaymin, r.plotWindowAreaxmax, r.plotWindowAreaymax);
    s.setCustomPrintScale(r.plotnumerator, r.plotdenominator);
    s.setUseStandardScale(r.plotUseStandard);
    s.setStdScaleType(static_cast<OdDbPlotSettings::StdScaleType>(r.plotstdScaleType));
    s.setStdScale(r.plostdScale);
    s.setPlotPaperUnits(static_cast<OdDbPlotSettings::PlotPaperUnits>(r.plotPaperUnits));
    s.setPlotRotation(static_cast<OdDbPlotSettings::PlotRotation>(r.plotRotation));
    s.setPlotType(static_cast<OdDbPlotSettings::PlotType>(r.plotArea));
    s.setPlotCentered(r.plotCentered);
    s.setPlotPlotStyles(r.plotStyles);
    s.setShowPlotStyles(r.plotshowPlotStyles);
    s.setPrintLineweights(r.plotprintLineweights);
    s.setScaleLineweights(r.plotscaleLineweights);
    s.setPlotHidden(r.plotHidden);
    s.setDrawViewportsFirst(r.plotdrawViewportsFirst);
    s.setPlotViewportBorders(r.plotViewportBorders);
    s.setPlotTransparency(r.plotTransparency);
    s.setModelType(r.plotmodelType);
    s.setShadePlot(static_cast<OdDbPlotSettings::ShadePlotType>(r.plotshadePlot));
    s.setShadePlotResLevel(static_cast<OdDbPlotSettings::ShadePlotResLevel>(r.plotshadePlotResLevel));
    s.setShadePlotCustomDPI(r.plotShadeDpi);
    s.setShadePlotId(r.plotVisualStyleId);
  } catch (const OdError& error) {
    return error.code();
  }
  return eOk;
}

bool HasDevice(const PlotLayout& record) {
  return !record.plotCfgName.isEmpty() && record.plotCfgName.iCompare(L"None") != 0;
}

void ClearDevice(PlotLayout& record) {
  record.plotCfgName = L"None";
  record.plotPc3FileName = OdString();
  record.plotDriverName = OdString();
  record.plotPortName = OdString();
  record.plotDescription = OdString();
}

bool FillConfigTexts(PlotLayout& record) {
  record.plotPc3FileName = OdString();
  record.plotDriverName = OdString();
  record.plotPortName = OdString();
  record.plotDescription = OdString();
  if (!HasDevice(record)) return false;
  PC3File config;
  bool loaded = false;
  if (const VxPlDriverInfo* driver = vxplDriverOfDeviceName(record.plotCfgName)) {
    loaded = config.initBuiltIn(*driver);
  } else if (const VxPlPlotConfigInfo* info = vxplPlotConfigManagerPtr()->findDevice(record.plotCfgName)) {
    loaded = config.initPC3(info->fullPath, true);
    if (loaded) record.plotPc3FileName = config.get_pc3_filename();
  }
  if (loaded) {
    record.plotDriverName = config.get_driverstring();
    record.plotPortName = config.get_port();
    record.plotDescription = config.get_description();
  }
  // The configuration's destructor leaves its device mode to its owner.
  PC3File::freeDevmode(config.m_pDevmode);
  return loaded;
}

}  // namespace vx::host::detail
