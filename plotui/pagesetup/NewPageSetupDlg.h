#pragma once
// CVxPlotNewPageDlg: the New Page Setup dialog. It asks for the name of a new
// page setup and for the entry it starts from ("<None>", "<Default output
// device>", "<Last plot>", a layout of the current space or a named page
// setup), proposes a free name, checks the typed one and asks before an
// existing name is replaced. The Page Setup Manager creates the page setup
// from the answer.
#include <cstdint>

#include "controls/UiCmdToolTipCtrl.h"
#include "host/ui/list_ctrl.h"
#include "host/ui/vx_dialog.h"
#include "sdk/DbObjectId.h"

class OdDbDatabase;

namespace newpagesetup {

constexpr UINT kTemplate = 589;
enum ControlId : int { kList = 608, kOk = 609, kName = 610, kCancel = 613 };

// What the new page setup starts from (m_nStartKind).
enum StartKind : uint32_t { kFromEntry = 0, kFromLastPlot = 1, kFromDefaultDevice = 2, kFromNone = 3 };

}  // namespace newpagesetup

class CVxPlotNewPageDlg : public CVxUiDialog {
  DECLARE_DYNAMIC(CVxPlotNewPageDlg)

 public:
  CVxPlotNewPageDlg();
  ~CVxPlotNewPageDlg() override;

  // The first "设置%d" that no page setup of the drawing is named exactly;
  // empty when a page setup cannot be read.
  CString DefaultName() const;
  // Refuses, with its message, an empty name and one that the page-setup
  // name rule refuses or that starts or ends with blanks.
  bool ValidateName(const CString& name);
  // A page setup of that name exists (without regard to case).
  bool NameExists(const CString& name) const;

  // Set by the caller before DoModal.
  CString m_strPreselect;
  uint32_t m_nSetupMode = 0;
  OdDbDatabase* m_pDatabase = nullptr;
  // The answer after IDOK.
  CString m_strName;
  uint32_t m_nStartKind = newpagesetup::kFromEntry;
  OdDbObjectId m_startId;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* message) override;
  void FillStartList();
  OdDbDatabase* Database() const;
  // Puts the focus on the name with its text selected.
  void FocusName();
  afx_msg void OnOkButton();
  afx_msg void OnListItemChanged(NMHDR* header, LRESULT* result);
  afx_msg void OnListClick(NMHDR* header, LRESULT* result);

  CJwUiListCtrl m_list;
  int32_t m_nLastChangedItem = 0;
  CVxUiCmdToolTipCtrl m_toolTip;

  DECLARE_MESSAGE_MAP()
};
