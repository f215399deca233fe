#pragma once
// CVxPlotStampDlg: the items of the plot stamp, the two user-defined fields
// stamped, the settings file and the way to the advanced options and the
// fields list. It edits the caller's record; OK writes the settings file.
#include "host/ui/vx_dialog.h"
#include "mfc/controls_bar.h"
#include "mfc/controls_basic.h"
#include "mfc/controls_list.h"
#include "stamp/PreviewStampButton.h"
#include "stamp/StampEdits.h"

class VxPlotStampMark;

class CVxPlotStampDlg : public CVxUiDialog {
  DECLARE_DYNAMIC(CVxPlotStampDlg)

 public:
  explicit CVxPlotStampDlg(VxPlotStampMark* mark);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL PreTranslateMessage(MSG* message) override;

  // The controls from the record.
  void LoadControls();
  void FillUserFieldLists();
  // A settings file from the open or save dialog; empty when cancelled.
  CString AskSettingsFile(bool open);
  afx_msg void OnAdvanced();
  afx_msg void OnUserFields();
  afx_msg void OnLoad();
  afx_msg void OnSaveAs();
  afx_msg void OnRedrawPicture();

  VxPlotStampMark* m_mark;
  CButton m_items[9];
  CComboBox m_field1;
  CComboBox m_field2;
  VxPlotPathEdit m_pathEdit;
  CVxPlotPreviewStampButton m_picture;
  CToolTipCtrl m_tips;

  DECLARE_MESSAGE_MAP()
};
