#pragma once
// -PLOT, the command-line plot: a chain of prompts that edits one plot-layout
// record for one layout, may write it back to the layout, and hands it to
// the host's "MivoPlotHost" to plot. The first prompt chooses the short chain
// (layout, page setup, device, plot file, save, proceed) or the detailed one
// (every setting of the record).
//
// Every step returns a host result code and ends by running the next step,
// so the chain's result is that of the step where it stopped: 5100 done,
// 5000 empty input at the proceed prompt (the plot went ahead), -5001 a host
// service missing, a space switch or a save failed, -5002 cancelled or an
// answer refused; 0 when the layout or page setup read at the page-setup
// prompt does not open.
//
// The steps live in files of their own:
//   SubPlotCmd.cpp        entry, first prompt, proceed prompt and hand-off
//   SubPlotPrompt.cpp     the prompt rules every step shares
//   SubPlotLayout.cpp     layout and page setup
//   SubPlotDevice.cpp     device and paper
//   SubPlotArea.cpp       units, orientation, plot area, scale, offset
//   SubPlotStyles.cpp     plot styles, lineweights, paper-space options, shade plot
//   SubPlotFile.cpp       plot file, saving the page setup, shade quality
#include "frame/PlotLayout.h"
#include "host/plot_scale_service.h"
#include "mfc/cstring.h"
#include "sdk/DbObjectId.h"
#include "sdk/OdArray.h"
#include "sdk/OdString.h"
#include "vplt/PC3File.h"
#include "vplt/Papersize.h"

// The command. Runs the unreconciled-layer check first (5100 when it opened
// the layer dialog), makes paper space active during the chain when a
// floating viewport is active, and prints that nothing was plotted when the
// chain ends without handing the record over (a host that cannot plot what
// it was handed says so itself).
int RunSubPlotCmd();
// The active view, or on a layout tab the first of its viewports whose visual
// style is not a wireframe, shows a shaded visual style.
bool IsShadedView();
// Formats with printf rules and prints it with vxedPrompt. The format is
// always one of the module's texts; names go in as arguments.
int PromptPrintf(const wchar_t* format, ...);

class CVxSubPlotCmd {
 public:
  CVxSubPlotCmd();
  virtual ~CVxSubPlotCmd();
  CVxSubPlotCmd(const CVxSubPlotCmd&) = delete;
  CVxSubPlotCmd& operator=(const CVxSubPlotCmd&) = delete;

  // Step 1 and the last step.
  int PromptDetailedConfiguration();
  int PromptProceed();

  // Layout and page setup.
  int PromptLayout(bool detailed);
  int PromptPageSetup();
  bool ReadLayoutSettings(OdDbObjectId id, const wchar_t* pageSetupName);

  // Device and paper.
  int PromptDevice();
  bool FindDevice(const wchar_t* name);
  bool LoadDevice(int index);
  int PromptPaper();
  OdString SelectRecordPaper();
  int MatchRecordPaper(OdArray<Papersize*>& papers);
  void ListPapers();
  bool SelectPaperByName(const wchar_t* displayName);

  // Units, orientation, plot area, scale and offset.
  int PromptPaperUnits();
  int PromptOrientation();
  int PromptUpsideDown();
  int PromptPlotArea();
  int PromptViewName();
  int PromptWindow();
  int PromptScale();
  int PromptOffset();
  bool ParseScale(const wchar_t* text, const OdArray<StandardPlotScale>& scales);
  bool ParseOffset(const wchar_t* text);

  // Plot styles, lineweights, paper-space options and shade plot.
  int PromptPlotWithStyles();
  int PromptStyleTable();
  int PromptLineweights();
  int PromptShadePlot();
  int PromptScaleLineweights();
  int PromptPaperSpaceFirst();
  int PromptHidePaperSpaceObjects();
  int PromptVisualStyle();
  int PromptOtherVisualStyle();
  CString GetVisualStyleText();
  void UseVisualStyle(const wchar_t* name);

  // Plot file, saving the page setup and shade quality.
  int PromptPlotToFile();
  int PromptPlotToFileText();
  bool PromptPlotFileName();
  bool BrowsePlotFileName();
  int PromptSaveChanges();
  int PromptSaveOrQuality();
  int PromptShadeQuality();
  int PromptCustomDpi();
  bool SaveToLayout();
  bool DiffersFromLayout(const PlotLayout& layoutSettings) const;

  // What the run left, for the entry and for tests: the record went to the
  // host (which reports its own failure), and the host plotted it.
  bool HandedOver() const { return m_bHandedOver; }
  bool Plotted() const { return m_bPlotted; }
  const PlotLayoutEx& Record() const { return m_record; }

  OdDbObjectId m_layoutId;
  OdDbObjectId m_pageSetupId;
  PlotLayoutEx m_record;
  bool m_bDetailed = false;
  int m_nDeviceIndex = 0;
  PC3File m_config;
  bool m_bPortrait = false;
  bool m_bLandscape = false;
  bool m_bUpsideDown = false;
  bool m_bShadedView = false;
  bool m_bPlotToFile = false;
  OdString m_strDeviceName;
  OdString m_strVisualStyle;
  OdString m_strPlotFileName;
  bool m_bTextAnswers = false;

 private:
  // Sets plotRotation from the orientation flags and the paper's shape.
  void ApplyOrientationFlags();
  // The plot file name proposed: "<drawing>-<layout>.<extension>".
  CString DefaultPlotFileName() const;
  CString PlotFileExtension() const;

  // A visual style chosen that the drawing lacks: it is added to the drawing
  // only when the record is handed over, so a declined plot changes nothing.
  void AddChosenVisualStyle();
  OdString m_strVisualStyleToAdd;
  bool m_bHandedOver = false;
  bool m_bPlotted = false;
};
