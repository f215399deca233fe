#pragma once
// CVxAddPlotPageDlg: asks for the name under which the Plot dialog's Add...
// button saves the current settings as a named page setup. It proposes a
// free name, refuses empty names and names with characters a page setup name
// may not hold, and asks before an existing name is redefined. The Plot
// dialog creates or redefines the page setup after the dialog ends.
#include "controls/UiCmdToolTipCtrl.h"
#include "host/ui/vx_dialog.h"
#include "sdk/OdArray.h"
#include "sdk/OdString.h"

namespace addpagesetup {
constexpr UINT kTemplate = 587;
constexpr int kName = 600;
}  // namespace addpagesetup

class CVxAddPlotPageDlg : public CVxUiDialog {
  DECLARE_DYNAMIC(CVxAddPlotPageDlg)

 public:
  CVxAddPlotPageDlg();

  // The smallest free "设置%d" among the drawing's named page setups
  // (compared with case); empty without a drawing.
  CString DefaultPageSetupName() const;
  // The trimmed name of the edit, refused with a message when empty or
  // holding a refused character; an existing name (without regard to case)
  // asks whether to redefine it. True when the dialog may end.
  bool ValidatePageSetupName();

  // 0 when the user chose not to redefine an existing name: add nothing.
  uint8_t m_bAdd = 1;
  CString m_strName;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* message) override;
  afx_msg void OnNameChanged();

  CVxUiCmdToolTipCtrl m_toolTip;

  DECLARE_MESSAGE_MAP()
};

// True when an element equals `name` exactly (case and length); false for an
// empty list.
bool IsNameInList(const OdArray<OdString>& names, const OdString& name);
