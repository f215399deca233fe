#pragma once
// CVxPlotStampAdvanceDlg: where and how the stamp is placed (corner,
// orientation, offsets and their base, units), its font and height, one
// line or two, and the plot log. OK writes into the record; Cancel leaves it
// (but for a face name the host lacks, replaced as the dialog opens).
#include "host/ui/vx_dialog.h"
#include "mfc/controls_bar.h"
#include "mfc/controls_basic.h"
#include "mfc/controls_list.h"
#include "stamp/StampEdits.h"

class VxPlotStampMark;

class CVxPlotStampAdvanceDlg : public CVxUiDialog {
  DECLARE_DYNAMIC(CVxPlotStampAdvanceDlg)

 public:
  CVxPlotStampAdvanceDlg();

  VxPlotStampMark* m_pMark = nullptr;  // set before the modal run

 protected:
  // The X and Y offsets and the height of one unit system, in that order.
  struct ValueSet {
    double v[3] = {0, 0, 0};
  };

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL PreTranslateMessage(MSG* message) override;

  void FillFontList();
  ValueSet& WorkingSet(int units);
  void ShowSet(int units);
  afx_msg void OnUnitsChanged();
  afx_msg void OnBrowseLog();

  int m_units = 0;
  ValueSet m_mm, m_in, m_px;

  CComboBox m_orientation;
  CComboBox m_corner;
  CComboBox m_font;
  CButton m_upsideDown;
  VxPlotSkewingEdit m_offsetX;
  VxPlotSkewingEdit m_offsetY;
  CButton m_fromPrintableArea;
  CComboBox m_unitList;
  CButton m_singleLine;
  CButton m_createLog;
  VxPlotPathEdit m_logPath;
  VxPlotFontHeightEdit m_height;
  CButton m_browse;
  CButton m_fromPaperBorder;
  CToolTipCtrl m_tips;

  DECLARE_MESSAGE_MAP()
};
