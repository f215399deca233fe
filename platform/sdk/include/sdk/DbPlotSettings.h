/*
 * Keeps one page setup in members that mirror DXF groups and gives typed access to them.
 * Enumerated values are stored as 16-bit integers and cast back by their getters, while the yes/no
 * options share one flag word reached through flag() and setFlag(). The scale is spread over a
 * standard type, its value, a custom ratio and a flag bit, so code that changes one has to
 * consider the others. Reading and writing of the groups sit in protected helpers, which lets a
 * derived class carry the same settings in its own record.
 */
#pragma once
// OdDbPlotSettings: the plot settings of a layout or of a named page setup
// (the AcDbPlotSettings subclass of DXF). Named page setups live in the
// ACAD_PLOTSETTINGS dictionary. Paper measures are in millimetres whatever
// plotPaperUnits() says, as DXF stores them.
#include "sdk/DbObject.h"
#include "sdk/Ge2d.h"

class OdDbPlotSettings : public OdDbObject {
  ODRX_DECLARE_MEMBERS(OdDbPlotSettings)
  ODRX_DECLARE_CREATE(OdDbPlotSettings)

 public:
  // The numbers are spelled out because the members and the DXF groups hold them raw: a 1 in group
  // 72 is kMillimeters. Renumbering would change the meaning of existing drawings.
  enum PlotPaperUnits { kInches = 0, kMillimeters = 1, kPixels = 2 };
  // The value counts quarter turns, so k270degrees is 3 * 90.
  enum PlotRotation { k0degrees = 0, k90degrees = 1, k180degrees = 2, k270degrees = 3 };
  enum PlotType { kDisplay = 0, kExtents = 1, kLimits = 2, kView = 3, kWindow = 4, kLayout = 5 };
  enum ShadePlotType { kAsDisplayed = 0, kWireframe = 1, kHidden = 2, kRendered = 3, kVisualStyle = 4, kRenderPreset = 5 };
  enum ShadePlotResLevel { kDraft = 0, kPreview = 1, kNormal = 2, kPresentation = 3, kMaximum = 4, kCustom = 5 };
  // Names read paper first, then drawing: k1_4in_1ft is a quarter inch for 12 inches, 0.25 / 12 =
  // 1/48, and k1_50 is 1/50 = 0.02. Types 1 to 15 relate to one foot of drawing and 16 to 33 are
  // plain ratios, but 34 belongs with the first group again, so a range test on the numbers misses
  // it.
  enum StdScaleType {
    kScaleToFit = 0,
    k1_128in_1ft = 1, k1_64in_1ft = 2, k1_32in_1ft = 3, k1_16in_1ft = 4, k3_32in_1ft = 5, k1_8in_1ft = 6,
    k3_16in_1ft = 7, k1_4in_1ft = 8, k3_8in_1ft = 9, k1_2in_1ft = 10, k3_4in_1ft = 11, k1in_1ft = 12,
    k3in_1ft = 13, k6in_1ft = 14, k1ft_1ft = 15,
    k1_1 = 16, k1_2 = 17, k1_4 = 18, k1_5 = 19, k1_8 = 20, k1_10 = 21, k1_16 = 22, k1_20 = 23, k1_30 = 24,
    k1_40 = 25, k1_50 = 26, k1_100 = 27, k2_1 = 28, k4_1 = 29, k8_1 = 30, k10_1 = 31, k100_1 = 32,
    k1000_1 = 33, k1and1_2in_1ft = 34
  };
  // Bits of group 70.
  enum PlotLayoutFlags {
    // These are masks to be combined, not consecutive values. 0x100 has no name here, though
    // plotLayoutFlags() still returns it when it is set.
    kPlotViewportBorders = 0x1, kShowPlotStyles = 0x2, kPlotCentered = 0x4, kPlotHidden = 0x8,
    kUseStandardScale = 0x10, kPlotPlotStyles = 0x20, kScaleLineweights = 0x40, kPrintLineweights = 0x80,
    kDrawViewportsFirst = 0x200, kModelType = 0x400, kUpdatePaper = 0x800, kZoomToPaperOnUpdate = 0x1000,
    kInitializing = 0x2000, kPrevPlotInit = 0x4000, kPlotTransparency = 0x8000
  };

  // The scale a standard scale type stands for (paper units per drawing
  // unit); 0 for kScaleToFit and unknown types.
  static double stdScaleValue(StdScaleType type);

  // Names the page setup and adds it to the ACAD_PLOTSETTINGS dictionary of
  // db under getPlotSettingsName(), replacing a setup of that name.
  void addToPlotSettingsDict(OdDbDatabase* db);
  // Copies every plot setting of source (an OdDbPlotSettings); throws
  // OdError(eNotThatKindOfClass) for anything else.
  virtual void copyFrom(const OdRxObject* source);

  OdString getPlotSettingsName() const { return m_name; }
  void setPlotSettingsName(const OdString& name);
  OdString getPlotCfgName() const { return m_cfgName; }
  void setPlotCfgName(const OdString& name);
  OdString getCanonicalMediaName() const { return m_mediaName; }
  void setCanonicalMediaName(const OdString& name);
  OdString getPlotViewName() const { return m_viewName; }
  void setPlotViewName(const OdString& name);
  OdString getCurrentStyleSheet() const { return m_styleSheet; }
  void setCurrentStyleSheet(const OdString& name);

  // The order is left, bottom, right, top, as in m_margins. All four are doubles, so the compiler
  // does not notice swapped arguments.
  void getPlotPaperMargins(double& left, double& bottom, double& right, double& top) const;
  void setPlotPaperMargins(double left, double bottom, double right, double top);
  void getPlotPaperSize(double& width, double& height) const;
  void setPlotPaperSize(double width, double height);
  void getPlotOrigin(double& x, double& y) const;
  void setPlotOrigin(double x, double y);
  // The four values are two opposite corners, not a corner with a width and height.
  void getPlotWindowArea(double& xmin, double& ymin, double& xmax, double& ymax) const;
  void setPlotWindowArea(double xmin, double ymin, double xmax, double ymax);
  // The ratio is paper units over drawing units: 1 and 50 give a scale of 1/50 = 0.02.
  void getCustomPrintScale(double& numerator, double& denominator) const;
  void setCustomPrintScale(double numerator, double denominator);
  void getPaperImageOrigin(OdGePoint2d& origin) const;
  void setPaperImageOrigin(const OdGePoint2d& origin);

  StdScaleType stdScaleType() const { return static_cast<StdScaleType>(m_stdScaleType); }
  // Also sets the scale value (group 147) the type stands for.
  void setStdScaleType(StdScaleType type);
  // Returns the stored value without looking at the type or at kUseStandardScale. It is 0 after
  // setStdScaleType(kScaleToFit), so test it before dividing by it.
  void getStdScale(double& scale) const { scale = m_stdScale; }
  void setStdScale(double scale);
  bool useStandardScale() const { return flag(kUseStandardScale); }
  void setUseStandardScale(bool on) { setFlag(kUseStandardScale, on); }

  PlotPaperUnits plotPaperUnits() const { return static_cast<PlotPaperUnits>(m_paperUnits); }
  void setPlotPaperUnits(PlotPaperUnits units);
  PlotRotation plotRotation() const { return static_cast<PlotRotation>(m_rotation); }
  void setPlotRotation(PlotRotation rotation);
  PlotType plotType() const { return static_cast<PlotType>(m_plotType); }
  void setPlotType(PlotType type);

  bool plotCentered() const { return flag(kPlotCentered); }
  void setPlotCentered(bool on) { setFlag(kPlotCentered, on); }
  bool plotPlotStyles() const { return flag(kPlotPlotStyles); }
  void setPlotPlotStyles(bool on) { setFlag(kPlotPlotStyles, on); }
  bool showPlotStyles() const { return flag(kShowPlotStyles); }
  void setShowPlotStyles(bool on) { setFlag(kShowPlotStyles, on); }
  bool printLineweights() const { return flag(kPrintLineweights); }
  void setPrintLineweights(bool on) { setFlag(kPrintLineweights, on); }
  bool scaleLineweights() const { return flag(kScaleLineweights); }
  void setScaleLineweights(bool on) { setFlag(kScaleLineweights, on); }
  // Looks at bit 0x8 of the flag word and not at shadePlot(), whereas plotWireframe() below
  // compares the shade type and no flag.
  bool plotHidden() const { return flag(kPlotHidden); }
  void setPlotHidden(bool on) { setFlag(kPlotHidden, on); }
  bool drawViewportsFirst() const { return flag(kDrawViewportsFirst); }
  void setDrawViewportsFirst(bool on) { setFlag(kDrawViewportsFirst, on); }
  bool plotViewportBorders() const { return flag(kPlotViewportBorders); }
  void setPlotViewportBorders(bool on) { setFlag(kPlotViewportBorders, on); }
  bool plotTransparency() const { return flag(kPlotTransparency); }
  void setPlotTransparency(bool on) { setFlag(kPlotTransparency, on); }
  bool modelType() const { return flag(kModelType); }
  void setModelType(bool on) { setFlag(kModelType, on); }
  // Wireframe shading as plotWireframe() reports it.
  bool plotWireframe() const { return m_shadePlot == kWireframe; }
  // All of group 70 at once, for bits without their own accessor.
  int plotLayoutFlags() const { return m_flags; }
  // The argument stands for the whole word: start from plotLayoutFlags() and change the wanted
  // bits, or the other options are lost.
  void setPlotLayoutFlags(int flags);

  ShadePlotType shadePlot() const { return static_cast<ShadePlotType>(m_shadePlot); }
  void setShadePlot(ShadePlotType type);
  ShadePlotResLevel shadePlotResLevel() const { return static_cast<ShadePlotResLevel>(m_shadeResLevel); }
  void setShadePlotResLevel(ShadePlotResLevel level);
  std::int16_t shadePlotCustomDPI() const { return m_shadeDpi; }
  void setShadePlotCustomDPI(std::int16_t dpi);
  OdDbObjectId shadePlotId() const { return OdDbObjectId(m_shadePlotId); }
  void setShadePlotId(const OdDbObjectId& id);

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  void dxfInField(int subclass, vx::sdk::DxfIn& in) override;
  void dxfOutFields(int subclass, vx::sdk::DxfOut& out) const override;
  // Writes the AcDbPlotSettings groups; derived classes call it for their
  // subclass 0.
  void plotSettingsOut(vx::sdk::DxfOut& out) const;
  // Has to know the same group codes as plotSettingsOut(); a code handled on one side alone would
  // not survive reading and writing the model.
  void plotSettingsIn(vx::sdk::DxfIn& in);

 private:
  // True when at least one bit of the mask is set, so a mask of several bits does not test for all
  // of them.
  bool flag(int bit) const { return (m_flags & bit) != 0; }
  void setFlag(int bit, bool on);
  void copyPlotSettings(const OdDbPlotSettings& other);

  OdString m_name;        // 1
  OdString m_cfgName;     // 2
  OdString m_mediaName;   // 4
  OdString m_viewName;    // 6
  OdString m_styleSheet;  // 7
  double m_margins[4] = {0, 0, 0, 0};  // 40..43 left, bottom, right, top
  double m_paperSize[2] = {0, 0};      // 44, 45
  double m_origin[2] = {0, 0};         // 46, 47
  // The codes jump from 49 to 140, so the index is not simply the code minus 48: group 140 belongs
  // to m_window[2].
  double m_window[4] = {0, 0, 0, 0};   // 48, 49, 140, 141
  double m_numerator = 1.0;            // 142
  double m_denominator = 1.0;          // 143
  double m_stdScale = 1.0;             // 147
  double m_imageOrigin[2] = {0, 0};    // 148, 149
  // The default is 0x10 + 0x20 + 0x80 + 0x200 = 0x2B0. The member is 32 bits wide because
  // kPlotTransparency, 0x8000 = 32768, is beyond a signed 16-bit integer. It is distinct from the
  // private m_flags of OdDbObject, which records the object's modified state.
  std::int32_t m_flags = kUseStandardScale | kPlotPlotStyles | kPrintLineweights | kDrawViewportsFirst;  // 70
  std::int16_t m_paperUnits = kMillimeters;  // 72
  std::int16_t m_rotation = k0degrees;       // 73
  std::int16_t m_plotType = kLayout;         // 74
  // Agrees with the defaults of m_stdScale (1.0) and of the custom ratio (1.0 / 1.0), so a new
  // object describes one scale throughout.
  std::int16_t m_stdScaleType = k1_1;        // 75
  std::int16_t m_shadePlot = kAsDisplayed;   // 76
  std::int16_t m_shadeResLevel = kNormal;    // 77
  std::int16_t m_shadeDpi = 300;             // 78
  // Points to the id stub, which belongs to the database, so there is nothing to free here; null
  // makes shadePlotId() a null id.
  OdDbStub* m_shadePlotId = nullptr;         // 333
};

using OdDbPlotSettingsPtr = OdSmartPtr<OdDbPlotSettings>;
