#pragma once
// The user-defined fields of the plot stamp: VxPlotStampUserDefFieldDlg
// lists them as name and value rows (values edited in place), adds and
// deletes rows, and on OK makes the record's fields exactly the rows.
// VxPlotAddFieldsDlg asks for one new field and checks its name.
#include "host/ui/vx_dialog.h"
#include "mfc/controls_bar.h"
#include "mfc/controls_basic.h"
#include "mfc/menu.h"
#include "stamp/StampFieldList.h"

class VxPlotStampMark;

class VxPlotStampUserDefFieldDlg : public CVxUiDialog {
  DECLARE_DYNAMIC(VxPlotStampUserDefFieldDlg)

 public:
  VxPlotStampUserDefFieldDlg();

  // Whether a row has this name, without regard to case.
  bool HasFieldNamed(const CString& name) const;

  VxPlotStampMark* m_pMark = nullptr;  // set before the modal run

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* message) override;

  afx_msg void OnShowWindow(BOOL show, UINT status);
  afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
  afx_msg void OnBeginLabelEdit(NMHDR* header, LRESULT* result);
  afx_msg void OnEndLabelEdit(NMHDR* header, LRESULT* result);
  afx_msg void OnDelete();
  afx_msg void OnAdd();
  afx_msg void OnNothing() {}

  CToolTipCtrl m_tips;
  CString m_editBeginText;
  CMenu m_menu;
  CVxListCtrlEx m_list;
  CButton m_delete;
  CButton m_add;

  DECLARE_MESSAGE_MAP()
};

class VxPlotAddFieldsDlg : public CVxUiDialog {
  DECLARE_DYNAMIC(VxPlotAddFieldsDlg)

 public:
  explicit VxPlotAddFieldsDlg(VxPlotStampUserDefFieldDlg* owner);

  CString m_value;  // as typed
  CString m_name;   // as typed; checked without its surrounding blanks

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* message) override;
  afx_msg void OnValueFocus();
  afx_msg void OnClose();

  CEdit m_nameEdit;
  CToolTipCtrl m_tips;
  VxPlotStampUserDefFieldDlg* m_owner;

  DECLARE_MESSAGE_MAP()
};
