#pragma once
// The dialog classes of the robot's test resource module (robottestres.dll):
// ordinary MFC dialogs with message maps and data exchange, as the module's
// dialogs are, so that tests drive them only as a person would.
#include <string>

#include "mfc/afx.h"
#include "robot_resource.h"

namespace vx::test {

// The file name of the module, beside the test programs.
std::wstring RobotResourceModulePath();

// Device and scale choices of the plot-like dialog.
inline constexpr const wchar_t* kRobotDevices[] = {L"None", L"DWG To PDF.pc3", L"PublishToWeb PNG.pc3"};
inline constexpr const wchar_t* kRobotScales[] = {L"1:1", L"1:2", L"1:10"};

// A plot-like dialog. Picking a device shows it in the status line,
// "Plot to file" enables the file name, leaving the name shows it in the
// status line, "More..." opens the details dialog for the copies.
class CRobotTestDialog : public CDialog {
  DECLARE_DYNAMIC(CRobotTestDialog)

 public:
  explicit CRobotTestDialog(CWnd* parent = nullptr) : CDialog(IDD_ROBOT_TEST, parent) {}

  CString m_name;
  CString m_device = L"None";
  int m_toFile = 0;
  CString m_file;
  int m_orientation = 0;
  CString m_scale = L"1:1";
  int m_copies = 1;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  afx_msg void OnDeviceChanged();
  afx_msg void OnToFileClicked();
  afx_msg void OnNameLeft();
  afx_msg void OnMore();
  DECLARE_MESSAGE_MAP()
};

// The copies, 1 to 99.
class CRobotDetailsDialog : public CDialog {
  DECLARE_DYNAMIC(CRobotDetailsDialog)

 public:
  explicit CRobotDetailsDialog(CWnd* parent = nullptr) : CDialog(IDD_ROBOT_DETAILS, parent) {}
  int m_copies = 1;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};

// A list box of sheets, a list view of layouts with check boxes and
// editable labels (an empty label is refused), tabs, and a hidden edit.
class CRobotListsDialog : public CDialog {
  DECLARE_DYNAMIC(CRobotListsDialog)

 public:
  explicit CRobotListsDialog(CWnd* parent = nullptr) : CDialog(IDD_ROBOT_LISTS, parent) {}

 protected:
  BOOL OnInitDialog() override;
  afx_msg void OnEndLabelEdit(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()
};

class CRobotWizardPage : public CPropertyPage {
  DECLARE_DYNAMIC(CRobotWizardPage)

 public:
  explicit CRobotWizardPage(UINT templateId, DWORD buttons) : CPropertyPage(templateId), m_buttons(buttons) {}
  CString m_name;
  int m_color = 0;

 protected:
  BOOL OnSetActive() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  DWORD m_buttons;
};

// Two pages: the name (Next), the options (Back, Finish).
class CRobotWizard : public CPropertySheet {
  DECLARE_DYNAMIC(CRobotWizard)

 public:
  CRobotWizard();
  CRobotWizardPage m_namePage{IDD_ROBOT_WIZARD_NAME, PSWIZB_NEXT};
  CRobotWizardPage m_optionsPage{IDD_ROBOT_WIZARD_OPTIONS, PSWIZB_BACK | PSWIZB_FINISH};
};

}  // namespace vx::test
