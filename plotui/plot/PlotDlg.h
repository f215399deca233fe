#pragma once
// CVxPlotDlg: the Plot dialog. It is the Page Setup dialog with the controls
// that turn a page setup into one plot: the page setup to start from, the
// number of copies, plot to file, plot in the background, the plot stamp,
// saving the settings to the layout, and a button that folds the options
// panel away. It plots nothing itself: on OK its working record, the copies,
// the plot-to-file flag and the file name are what the UI service hands to
// the host, which plots them.
//
//   PlotDlg.cpp              data, start-up, the base operations it replaces,
//                            copies, plot to file, stamp button, folding
//   PlotDlgPageSetupList.cpp the page setup list and the Add... button
//   PlotDlgOk.cpp            OK, the plot file, Apply to Layout, Preview
#include <cstdint>

#include "host/ui/combo_box.h"
#include "mfc/controls_basic.h"
#include "pagesetup/PageSetupDlg.h"

namespace plotdlg {

enum ControlId : int {
  kOk = IDOK,
  kPageSetupList = 759,
  kCopies = 760,
  kMoreLess = 761,
  kCopiesSpin = 765,
  kStampSettings = 766,
  kBackground = 767,
  kPlotToFile = 768,
  kStampOn = 769,
  kApplyToLayout = 770,
  kPanelLeftFrame = 771,
  kPanelRightFrame = 772,
  kPanel2 = 776,
  kPanel3 = 777,
  kPanel4 = 778,
  kAddPageSetup = 786,
  kSaveToLayout = 1324,
};

// Dialog modes.
constexpr int kModePlot = 0;
constexpr int kModeSettingsOnly = 1;

// What the preview's modal loop ends with when the user chose Plot there.
constexpr int kPreviewPlotCommand = 937;
constexpr int kPreviewPlotCode = 58116;

}  // namespace plotdlg

class CVxPlotDlg : public CVxPlotPageSetupDlg {
  DECLARE_DYNAMIC(CVxPlotDlg)

 public:
  explicit CVxPlotDlg(CWnd* parent = nullptr);

  // Replaced operations of the Page Setup dialog.
  bool IsPlotDialog() override { return true; }
  void UpdatePlotStampButton() override;
  void UpdatePlotToFile(bool reset) override;
  bool UpdateTitle() override;
  void ClearPageSetupName() override;
  bool CheckPageSetupModified(UINT mask) override;
  bool CheckLayoutModified(UINT mask) override;
  void InitBitmapButtons() override;

  // Set by the creator before DoModal.
  int m_nMode = plotdlg::kModePlot;
  // Read by the creator after an OK.
  int m_nCopies = 1;
  uint8_t m_bPlotToFile = 0;
  CString m_strPlotFileName;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* message) override;
  void OnOK() override;

  // Start-up and caption (PlotDlg.cpp).
  void UpdateCaption();
  void InitToolTips();
  void ApplyCollapsedState();
  // Moves the buttons below the panel and the window's right edge by `dx`.
  void ShiftForPanel(int dx);
  int PanelWidth() const;
  void SetMoreLessTip();
  bool IsSettingsOnly() const { return m_nMode == plotdlg::kModeSettingsOnly; }
  void EnableItem(int id, bool enable);
  void CheckItem(int id, bool checked);
  bool IsItemChecked(int id) const;
  afx_msg void OnCopiesKillFocus();
  afx_msg void OnCopiesSpin(NMHDR* header, LRESULT* result);
  afx_msg void OnMoreLess();
  afx_msg void OnStampSettings();
  afx_msg void OnPlotToFile();
  afx_msg void OnStampOnClicked();
  afx_msg void OnBackgroundClicked() {}

  // The page setup list (PlotDlgPageSetupList.cpp).
  void FillPageSetupList(bool selectLastNamed);
  void SelectCurrentPageSetup();
  // The first entry whose text begins with `name` (ignoring case); -1.
  int FindPageSetupEntry(const CString& name) const;
  void RunPageSetupImport();
  afx_msg void OnPageSetupChanged();
  afx_msg void OnAddPageSetup();

  // OK, the plot file, Apply to Layout, Preview (PlotDlgOk.cpp).
  bool ConfirmAnnotationScale();
  // False when the user stopped it or the file cannot be used.
  bool ChoosePlotFile();
  bool WriteLayoutSettings();
  void StorePlotOptions();
  void EchoPlotArea(const PlotLayout& record);
  // Shows the dialog again when OK stops or ends after a preview hid it.
  void ReshowAfterPreview();
  void StoreDialogState();
  afx_msg void OnApplyToLayout();
  afx_msg void OnPreview();

  // Data, in the order of the original layout.
  CButton m_btnMoreLess;
  CButton m_btnStampSettings;
  CVxUiComboBox m_cbPageSetup;
  uint8_t m_bCollapsed = 1;
  uint8_t m_bOkStopped = 0;
  uint8_t m_bLastPlotListed = 0;
  uint8_t m_bReshowPending = 0;
  uint8_t m_bFromPreview = 0;

  DECLARE_MESSAGE_MAP()
};

// The first plot-file dialog of the process starts in the profile's plot file
// folder; it is cleared when a plot-file dialog ends with OK.
extern bool g_bFirstPlotFileDialog;
