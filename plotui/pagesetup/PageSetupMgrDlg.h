#pragma once
// CVxPlotPageSetupMgrDlg: the Page Setup Manager. It lists the layouts of the
// current space (each with the page setup it follows) and the named page
// setups of that space, shows the details of the selected entry, and makes
// one current, creates, modifies, imports, renames and deletes them. Every
// change goes to the drawing at once through the host's plot services; the
// list is rebuilt from the drawing after each one, so it always shows what
// the drawing holds. OK (or Close) only closes the dialog.
//
// In sheet-set mode (m_nSetupMode 1, set with m_pDatabase and
// m_strSheetSetName before DoModal) there is no current layout: only the
// named page setups that plot Extents or Layout are listed.
#include <cstdint>

#include "controls/UiCmdToolTipCtrl.h"
#include "host/ui/list_ctrl.h"
#include "host/ui/vx_dialog.h"
#include "sdk/DbObjectId.h"
#include "sdk/OdArray.h"
#include "sdk/OdResult.h"
#include "sdk/OdString.h"

class CVxPlotPageSetupDlg;
class OdDbDatabase;
struct PlotLayoutEx;

namespace pagesetupmgr {

constexpr UINT kTemplate = 590;
constexpr UINT kMenu = 716;

enum ControlId : int {
  kDescription = 627,
  kList = 700,
  kCurrentLayout = 701,
  kCurrentPageSetup = 702,
  kDeviceName = 703,
  kPlotter = 704,
  kPlotSize = 705,
  kWhere = 706,
  kSetCurrent = 707,
  kNew = 708,
  kModify = 709,
  kImport = 710,
  kShowOnNewLayout = 711,
  kClose = 712,
  kMenuSetCurrent = 713,
  kMenuRename = 714,
  kMenuDelete = 715,
  kSheetSetLabel = 788,
  kHidden = 789,
  kSheetSetIcon = 791,
};

// A list row's item data is the entry's object id (its stub, which lives as
// long as the drawing).
DWORD_PTR ItemValue(const OdDbObjectId& id);
OdDbObjectId ItemObject(DWORD_PTR value);

// A layout as both page-setup lists show it: "*name*", or "*name (page
// setup)*" when it follows one; model space by its UI name.
CString LayoutRowText(const PlotLayoutEx& record);
// Whether a record read for a layout is listed (read and plottable).
bool IsListedLayout(OdResult readResult, const PlotLayoutEx& record);

}  // namespace pagesetupmgr

class CVxPlotPageSetupMgrDlg : public CVxUiDialog {
  DECLARE_DYNAMIC(CVxPlotPageSetupMgrDlg)

 public:
  CVxPlotPageSetupMgrDlg();
  ~CVxPlotPageSetupMgrDlg() override;

  // m_pDatabase, or the current document's drawing when that is null.
  OdDbDatabase* GetDatabase() const;

  // Set by the creator before DoModal.
  OdDbDatabase* m_pDatabase = nullptr;
  uint32_t m_nSetupMode = 0;  // 0 normal, 1 sheet set
  CString m_strSheetSetName;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* message) override;

  // The list and the labels (PageSetupMgrDlg.cpp).
  void RefreshAll();
  int FillPageSetupList();
  void UpdateCurrentLayoutInfo();
  void ShowDetails(const OdDbObjectId& id);
  void ShowSelectedDetails();
  void AddDetailTooltips();
  void UpdateButtons();
  void SelectPageSetupById(const OdDbObjectId& id);
  void SelectRow(int row);
  int SelectedRow() const;
  // The selected row's id; null when none is selected or it is not valid.
  OdDbObjectId SelectedId() const;
  OdDbObjectId CurrentLayoutId() const;
  bool IsModelSpaceListed() const;
  afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
  afx_msg void OnListClick(NMHDR* header, LRESULT* result);
  afx_msg void OnListDblClk(NMHDR* header, LRESULT* result);
  afx_msg void OnListRightClick(NMHDR* header, LRESULT* result);
  afx_msg void OnShowManagerOptionClicked();

  // What the buttons and the menu do to the drawing (PageSetupMgrActions.cpp).
  afx_msg void OnSetCurrent();
  afx_msg void OnModify();
  afx_msg void OnNew();
  afx_msg void OnImport();
  afx_msg void OnRenameCommand();
  afx_msg void OnBeginLabelEdit(NMHDR* header, LRESULT* result);
  afx_msg void OnEndLabelEdit(NMHDR* header, LRESULT* result);
  afx_msg void OnDelete();
  // The layouts of the space that follow the page setup `name`; false when
  // one of them cannot be opened.
  bool CollectFollowers(const OdString& name, OdArray<OdDbObjectId>& layouts) const;
  // Asks whether those layouts take the edits; true for Yes.
  static bool AskUpdateFollowers();
  void PropagateToLayouts(const OdDbObjectId& pageSetupId, const OdString& name);
  void ApplyPageSetupToLayout(const OdDbObjectId& layoutId, const OdDbObjectId& pageSetupId, bool takeSettings);
  // Creates the named page setup `name` from the start the New Page Setup
  // dialog chose; false, with nothing left in the drawing, when it fails.
  bool CreatePageSetup(const OdString& name, uint32_t startKind, const OdDbObjectId& startId);
  // In sheet-set mode the Page Setup dialog works on the sheet set too.
  void OpenOnSheetSet(CVxPlotPageSetupDlg& dialog) const;
  // Tells the user that the drawing refused a change (its result code).
  void ReportFailedWrite(OdResult result);

  CJwUiListCtrl m_list;
  CString m_strCurrentLayout;
  CString m_strCurrentPageSetup;
  CString m_strPlotSize;
  CVxUiCmdToolTipCtrl m_toolTip;
  uint32_t m_bInitialShowPlotStyles = 0;
  uint32_t m_bShowPlotStyles = 0;

  DECLARE_MESSAGE_MAP()
};
