#pragma once
// CVxPlotPageSetupDlg: the Page Setup dialog. It edits the plot settings of
// one plot-settings object of a drawing (a layout or a named page setup)
// through a working record and writes the record back to that object on OK;
// Cancel writes nothing to the drawing. It is also the base of the Plot
// dialog and of the page-setup override dialog.
//
// Every edit handler changes the working record, lets RecalcPlotLayout
// recompute the fit scale and the centred origin, refreshes the controls
// with UpdateControls and ends with the change checks (CheckPageSetupModified
// then CheckLayoutModified) with the plotmask bits of what it changed.
//
// The control groups live in files of their own:
//   PageSetupDlg.cpp          data, start-up, OK/Cancel, comparison, title, tooltips
//   PageSetupScale.cpp        scale, fit, centring, offsets, orientation, control refresh
//   PageSetupPlotArea.cpp     what to plot, named views, the window pick
//   PageSetupPaper.cpp        paper list and units
//   PageSetupDevice.cpp       plotter list and device actions
//   PageSetupStyles.cpp       plot style tables, plot options, shade plot and quality
#include <cstdint>

#include "controls/UiCmdToolTipCtrl.h"
#include "frame/PlotConfigList.h"
#include "frame/PlotLayout.h"
#include "host/plot_scale_service.h"
#include "host/ui/combo_box.h"
#include "host/ui/vx_dialog.h"
#include "mfc/controls_basic.h"
#include "pagesetup/PaperPreviewControl.h"
#include "pagesetup/PlotChangeMask.h"
#include "pagesetup/TableStyleCombo.h"
#include "sdk/DbObjectId.h"
#include "sdk/OdArray.h"
#include "sdk/OdString.h"
#include "vplt/PC3File.h"
#include "vplt/Papersize.h"

namespace pagesetup {
class SaveRollback;
}

class OdDbDatabase;

// Template ids and control ids of the page setup templates.
namespace pagesetup {

constexpr UINT kPageSetupTemplate = 592;
constexpr UINT kPlotTemplate = 597;

enum ControlId : int {
  kHelp = 9,
  kOk = 609,
  kCancel = 613,
  kQuality = 614,
  kStdScale = 615,
  kUnits = 616,
  kPlotArea = 617,
  kDevice = 618,
  kPlotStyleTable = 619,
  kView = 620,
  kPaper = 621,
  kPreviewPicture = 622,
  kOffsetX = 623,
  kOffsetY = 624,
  kDeviceName = 625,
  kDeviceWhere = 626,
  kDeviceDescription = 627,
  kDpi = 628,
  kEditStyleTable = 629,
  kProperties = 630,
  kPortrait = 631,
  kLandscape = 632,
  kUpsideDown = 633,
  kWindowButton = 634,
  kCenterPlot = 635,
  kFitToPaper = 636,
  kPrintLineweights = 638,
  kPlotWithStyles = 639,
  kPaperspaceLast = 640,
  kHidePaperspace = 641,
  kPageSetupName = 642,
  kPaperUnitsEdit = 643,
  kDrawingUnitsEdit = 644,
  kScaleLineweights = 645,
  kShowPlotStyles = 646,
  kShadePlot = 647,
  kOffsetXUnits = 648,
  kOffsetYUnits = 649,
  kScaleLabel = 650,
  kOrientationIcon = 660,
  kShadePlotLabel = 697,
  kQualityLabel = 698,
  kDpiLabel = 699,
  kTransparency = 945,
  kPreviewButton = 1075,
  kScaleUnitsTip = 2103,
  kSheetSetIcon = 35126,
  kPlotOffsetLabel = 65536,
};

// What a record plots (its plot area), also the item data of the plot area
// list.
enum PlotAreaCode : int32_t {
  kAreaDisplay = 0,
  kAreaExtents = 1,
  kAreaLimits = 2,
  kAreaView = 3,
  kAreaWindow = 4,
  kAreaLayout = 5,
};

// Item data of the device list's entries besides the configurations.
constexpr DWORD_PTR kDeviceNone = 0;
constexpr DWORD_PTR kDeviceAddPlotter = static_cast<DWORD_PTR>(-1);
constexpr DWORD_PTR kDeviceManagePlotters = static_cast<DWORD_PTR>(-2);

// Item data of the plot style table list besides the tables (k + 1).
constexpr DWORD_PTR kStyleNone = 0;
constexpr DWORD_PTR kStyleNew = static_cast<DWORD_PTR>(-1);
constexpr DWORD_PTR kStyleMissing = static_cast<DWORD_PTR>(-2);
constexpr DWORD_PTR kStyleOpen = static_cast<DWORD_PTR>(-3);

// A control's tooltip: the UI text id and its built-in default.
struct ControlTip {
  int control;
  uint32_t textId;
  const wchar_t* text;
};

// Results of the window pick.
constexpr int kPickDone = 5100;
constexpr int kPickTooSmall = -5001;
constexpr int kPickCancelled = -5002;

}  // namespace pagesetup

class CVxPlotPageSetupDlg : public CVxUiDialog {
  DECLARE_DYNAMIC(CVxPlotPageSetupDlg)

 public:
  CVxPlotPageSetupDlg(UINT templateId, CWnd* parent);
  ~CVxPlotPageSetupDlg() override;
  CVxPlotPageSetupDlg(const CVxPlotPageSetupDlg&) = delete;
  CVxPlotPageSetupDlg& operator=(const CVxPlotPageSetupDlg&) = delete;

  // The object OK writes and the name of the page setup edited; reads the
  // three records. False, reading nothing, without "VxPlotMivoService".
  bool SetPlotSettings(const OdDbObjectId* id, const wchar_t* pageSetupName);
  // m_pDatabase, or the current document's drawing when that is null.
  OdDbDatabase* GetDatabase() const;

  // Own virtual operations (the Plot dialog replaces several).
  virtual bool ShouldValidateEdit();
  virtual void UpdatePlotStampButton() {}
  virtual void UpdatePlotToFile(bool /*reset*/) {}
  virtual bool UpdateTitle();
  virtual bool SelectPageSetup(const wchar_t* name, bool skipLookup);
  virtual bool ReloadPlotSettings();
  virtual bool SavePlotSettings();
  virtual bool IsPlotDialog() { return false; }
  virtual void UpdateDeviceInfo(bool reset);
  virtual void ClearPageSetupName() {}
  virtual bool CheckPageSetupModified(UINT mask);
  virtual bool CheckLayoutModified(UINT /*mask*/) { return false; }
  virtual void InitBitmapButtons();

  // 1 when any group of the mask differs between the working record and
  // `other`.
  int ComparePlotSettings(UINT mask, const PlotLayout& other) const;
  // Fills every control again from the working record (the Plot dialog, after
  // loading other settings into it).
  void RefreshAllControls();
  void ValidatePlotArea();

  // The records (read by the creators after DoModal, and by tests).
  const PlotLayoutEx& WorkingRecord() const { return m_plotLayout; }
  const OdDbObjectId& EditedId() const { return m_editedId; }
  const CString& PageSetupName() const { return m_strPageSetupName; }

  // Set by the creator before DoModal.
  uint32_t m_bNewPageSetup = 0;
  uint32_t m_nSetupMode = 0;  // 0 normal, 1 sheet set
  OdDbDatabase* m_pDatabase = nullptr;
  CString m_strSheetSetName;

  // Shared with the Plot dialog.
  static void SetButtonBitmap(CButton& button, const CString& resourceName);
  // A text of the resource library, else its built-in default.
  static CString UiText(uint32_t id, const wchar_t* defaultText);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  BOOL PreTranslateMessage(MSG* message) override;

  // Start-up, OK, Cancel, Preview, tooltips (PageSetupDlg.cpp).
  bool ValidateEditFields();
  afx_msg void OnOkButton();
  afx_msg void OnCancelButton();
  afx_msg void OnPreview();
  void AddControlTooltips();
  // Puts the focus back on an edit whose value was refused and selects its
  // text; `message` shown first (no caption, exclamation).
  void RefuseEdit(int editId, const CString& message);
  // Parses an edit's text with the host's distance parser; false for text
  // that is not a number.
  bool ParseEditNumber(int editId, int unitMode, double& value) const;
  CString GetItemText(int id) const;
  bool IsCurrentLayoutEdited() const;
  OdDbObjectId CurrentLayoutId() const;
  // The change checks every handler ends with.
  void CheckModified(UINT mask);

  // Scale, fit, centring, offsets, orientation (PageSetupScale.cpp).
  void UpdateControls(UINT mask);
  void UpdateOffsetTexts();
  void UpdateControlStates();
  void FillStdScaleList();
  bool PaperListHasSelection() const;
  // What the kill-focus handlers of the scale edits (643, 644) and of the
  // offset edits (623, 624) share: check, refuse or take the typed value.
  void TakeScaleEdit(int editId);
  void TakeOffsetEdit(int editId);
  afx_msg void OnPaperUnitsKillFocus();
  afx_msg void OnDrawingUnitsKillFocus();
  afx_msg void OnStdScaleChanged();
  afx_msg void OnFitToPaper();
  afx_msg void OnCenterPlot();
  afx_msg void OnScaleLineweights();
  afx_msg void OnOrientationChanged();
  afx_msg void OnOffsetXKillFocus();
  afx_msg void OnOffsetYKillFocus();

  // What to plot (PageSetupPlotArea.cpp).
  void FillPlotAreaList();
  void FillViewList();
  void ApplyPlotAreaSelection();
  int PickPlotWindow();
  bool IsModelSpaceEdited() const;  // sheet-set mode counts as paper space
  afx_msg void OnPlotAreaChanged();
  afx_msg void OnViewChanged();
  afx_msg void OnWindowButton();

  // Paper and units (PageSetupPaper.cpp).
  bool LoadDevicePapers(bool refresh);
  void FillPaperList(bool refresh, bool keepUnits);
  int FindRecordPaper(int& firstMatch);
  void ApplyPaperSelection(bool keepUnits);
  void FillUnitsList();
  afx_msg void OnPaperChanged();
  afx_msg void OnUnitsChanged();

  // Plotter (PageSetupDevice.cpp).
  int FillDeviceList(bool refresh);
  void ApplyDeviceSelection(bool keepPaper);
  void RefreshDeviceSelection(bool refresh, bool keepPaper);
  void SelectNoneDevice();
  void CheckCurrentDevice();
  // The plotter configurations behind the device list (GetPlotConfigList),
  // and the kind of the selected one: 0 none, 1 system printer driver, 2 HDI
  // driver. Virtual so that a derived dialog can offer configurations and
  // drivers that this engine does not know (system printers).
  virtual void LoadPlotConfigs(OdArray<PlotConfigEntry*>& out, bool refresh);
  virtual int GetDeviceKind() const;
  int GetDeviceMaxDpi() const;
  static bool IsNoneDevice(const PlotLayout& record);
  // The configuration's current paper becomes the record's paper.
  void TakeDevicePaper(bool completeSystemPaper);
  afx_msg void OnDeviceChanged();
  afx_msg void OnDeviceProperties();

  // Plot style tables, options, shade plot and quality (PageSetupStyles.cpp).
  void FillPlotStyleTableList();
  bool ApplyPlotStyleTableSelection();
  int OpenPcpFile(CString& name);
  // With `rollback`, a file the copy replaces is kept aside until the save
  // is decided, and the copy can be taken back.
  BOOL CopyPcpToStyleFolder(const CString& sourcePath, pagesetup::SaveRollback* rollback = nullptr);
  bool ApplyPcpSettings(PlotLayout& record);
  bool AssignPlotStyleTableToAllLayouts(const OdString& name, pagesetup::SaveRollback* rollback = nullptr);
  OdString PlotStyleFolder() const;
  void FillPlotOptions();
  void FillShadePlotList();
  void FillQualityList();
  void InitShadePlotControls();
  bool ApplyShadePlotSelection();
  void UpdateQualityControls();
  void SelectQualityEntry(int level);
  void SelectShadePlotEntry(int mode);
  OdDbObjectId FindOrCreateRenderPreset(const OdString& name, pagesetup::SaveRollback* rollback = nullptr);
  // Enabling of the shade plot, quality, DPI and option controls by space.
  void UpdateStyleControlStates();
  // Writes what the style group keeps pending until OK (tables assigned to
  // all layouts, visual styles, render presets, copied .pcp files), each
  // change with its undo in `rollback`; the visual style id goes into
  // `record`. False at the first change that fails.
  bool ApplyPendingStyleChanges(PlotLayout& record, pagesetup::SaveRollback& rollback);
  afx_msg void OnPlotStyleTableChanged();
  afx_msg void OnEditPlotStyleTable();
  afx_msg void OnPlotOptionClicked();
  afx_msg void OnShadePlotChanged();
  afx_msg void OnQualityChanged();
  afx_msg void OnDpiKillFocus();

  // Data, in the order of the original layout.
  bool m_bPageSetupMode = false;
  Papersize m_lastPaper;
  OdString m_strMissingStyleTable;
  OdArray<PlotConfigEntry*> m_plotConfigs;
  CVxUiComboBox m_cbStdScale;
  CPaperPreviewControl m_paperPreview;
  CVxUiComboBox m_cbDevice;
  CVxTableStyleDDYCombox m_cbShadePlot;
  CVxUiComboBox m_cbQuality;
  CVxUiComboBox m_cbUnits;
  CVxUiComboBox m_cbPlotArea;
  CVxUiComboBox m_cbView;
  CVxUiComboBox m_cbPaper;
  CVxUiPlotStyleTablesComboBox m_cbPlotStyleTable;
  CEdit m_editDevice;
  CEdit m_editWhere;
  CEdit m_editDescription;
  CEdit m_editDpi;
  CVxUiCmdToolTipCtrl m_toolTip;
  CButton m_btnEditStyleTable;
  uint32_t m_nDisplayedDpi = 0;
  CString m_strOffsetX;
  CString m_strOffsetY;
  CString m_strPaperUnits;
  CString m_strDrawingUnits;
  CString m_strPageSetupName;
  OdDbObjectId m_editedId;
  PlotLayoutEx m_plotLayout;
  PlotLayoutEx m_pageSetupLayout;
  PlotLayoutEx m_layoutLayout;
  PC3File m_pc3File;
  bool m_bDeviceFilePort = false;
  bool m_bDevicePlotToFile = false;
  uint32_t m_nDevicePaperSize = 0;
  OdString m_strVisualStyleName;
  int32_t m_nLastAreaIndex = 0;
  bool m_bCancelled = false;
  OdArray<StandardPlotScale> m_stdScales;
  bool m_bBusy = false;
  OdString m_strPrevStyleTable;
  OdArray<Papersize*> m_papers;

  // Writes the style group keeps until OK (see ApplyPendingStyleChanges).
  struct PendingStyleChanges {
    bool assignToAllLayouts = false;
    OdString assignedTable;           // the table to give every layout
    OdArray<OdString> pcpCopies;      // source paths to copy into the style folder
    bool visualStyleChosen = false;   // create m_strVisualStyleName when missing
    bool renderPresetChosen = false;
    OdString renderPreset;            // preset name to find or create
  } m_pending;

  DECLARE_MESSAGE_MAP()
};
