#pragma once
// CSetupinDlg: the selection dialog of the page-setup import. It lists the
// page setups of the source drawing by name and space, shows the plotter
// and paper of the selected ones ("<Varies>" where they differ) and marks
// the chosen ones for import: OK takes every selected row, a double click
// the row clicked. The dialog can be made wider; its height is fixed.
#include "controls/UiCmdToolTipCtrl.h"
#include "host/ui/list_ctrl.h"
#include "host/ui/vx_dialog.h"
#include "sdk/DbObjectId.h"
#include "sdk/OdArray.h"
#include "sdk/OdString.h"

namespace setupin {

constexpr UINT kTemplate = 593;
enum ControlId : int {
  kList = 717,
  kSourcePath = 718,
  kPlotterName = 719,
  kPlotterType = 720,
  kPlotSize = 721,
  kWhere = 722,
  kDescription = 723,
  kDetailsFrame = 4719,
  kSourceFrame = 4728,
  kHelp = 9,
};

}  // namespace setupin

class CSetupinDlg : public CVxUiDialog {
  DECLARE_DYNAMIC(CSetupinDlg)

 public:
  explicit CSetupinDlg(CWnd* parent = nullptr);
  ~CSetupinDlg() override;

  // Set before DoModal: the source drawing's path and the page setups it
  // offers, with one selection flag (0) each. After IDOK a flag of 1 marks
  // a page setup to import.
  OdString m_strSourcePath;
  OdArray<int> m_selectionFlags;
  OdArray<OdDbObjectId> m_pageSetupIds;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* message) override;
  afx_msg int OnCreate(LPCREATESTRUCT create);
  void FillList();
  void UpdateDetails();
  void UpdateToolTips();
  // Marks the page setup a row holds.
  void MarkRow(int row);
  afx_msg void OnListItemChanged(NMHDR* header, LRESULT* result);
  afx_msg void OnListClick(NMHDR* header, LRESULT* result);
  afx_msg void OnListDblClk(NMHDR* header, LRESULT* result);
  afx_msg void OnBnClickedOk();
  afx_msg void OnHeaderClick(NMHDR* header, LRESULT* result);
  // The list's sort callback: the rows' ids, the column in the low bit and
  // the direction (ascending) in the next.
  static int CALLBACK ComparePageSetups(LPARAM first, LPARAM second, LPARAM sort);

  CVxUiCmdToolTipCtrl m_toolTip;
  CJwUiListCtrl m_list;
  bool m_bNameAscending = false;
  bool m_bLocationAscending = true;
  int m_nCurrentRow = 0;

  DECLARE_MESSAGE_MAP()
};
