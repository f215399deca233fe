/*
 * Implements small MFC dialogs whose controls are filled in code and whose values move between
 * controls and members through DoDataExchange. The handlers of the plot-like dialog read the
 * controls directly, because its members change only when an exchange saves them. The wizard uses
 * one page class for two templates, and each page sets the sheet's buttons as it becomes active.
 */
#include "RobotDialogs.h"

#include "base/Utf.h"

namespace vx::test {

namespace {

// Items go in by message, as the controls' owners fill them.
void AddItem(HWND dialog, int id, UINT message, const wchar_t* text) {
  ::SendDlgItemMessageW(dialog, id, message, 0, reinterpret_cast<LPARAM>(text));
}

}  // namespace

IMPLEMENT_DYNAMIC(CRobotTestDialog, CDialog)
IMPLEMENT_DYNAMIC(CRobotDetailsDialog, CDialog)
IMPLEMENT_DYNAMIC(CRobotListsDialog, CDialog)
IMPLEMENT_DYNAMIC(CRobotWizardPage, CPropertyPage)
IMPLEMENT_DYNAMIC(CRobotWizard, CPropertySheet)

std::wstring RobotResourceModulePath() { return vx::Utf8ToWide(VX_RUNTIME_DIR) + L"/robottestres.dll"; }

BEGIN_MESSAGE_MAP(CRobotTestDialog, CDialog)
  ON_CBN_SELCHANGE(IDC_ROBOT_DEVICE, &CRobotTestDialog::OnDeviceChanged)
  ON_BN_CLICKED(IDC_ROBOT_TOFILE, &CRobotTestDialog::OnToFileClicked)
  ON_EN_KILLFOCUS(IDC_ROBOT_NAME, &CRobotTestDialog::OnNameLeft)
  ON_BN_CLICKED(IDC_ROBOT_MORE, &CRobotTestDialog::OnMore)
END_MESSAGE_MAP()

BOOL CRobotTestDialog::OnInitDialog() {
  // The lists are filled before CDialog::OnInitDialog, which runs the data exchange: DDX_CBString
  // looks for m_device and m_scale among the items, so they must be there by then.
  for (const wchar_t* name : kRobotDevices) AddItem(m_hWnd, IDC_ROBOT_DEVICE, CB_ADDSTRING, name);
  for (const wchar_t* name : kRobotScales) AddItem(m_hWnd, IDC_ROBOT_SCALE, CB_ADDSTRING, name);
  CDialog::OnInitDialog();
  // Setting the check box by data exchange sends no BN_CLICKED, so OnToFileClicked does not run
  // for the first state and it is set here.
  GetDlgItem(IDC_ROBOT_FILE)->EnableWindow(m_toFile);
  return TRUE;
}

void CRobotTestDialog::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_ROBOT_NAME, m_name);
  DDX_CBString(dx, IDC_ROBOT_DEVICE, m_device);
  DDX_Check(dx, IDC_ROBOT_TOFILE, m_toFile);
  DDX_Text(dx, IDC_ROBOT_FILE, m_file);
  // m_orientation is an index into the radio group that starts at this control, so 0 is portrait.
  DDX_Radio(dx, IDC_ROBOT_PORTRAIT, m_orientation);
  DDX_CBString(dx, IDC_ROBOT_SCALE, m_scale);
}

void CRobotTestDialog::OnDeviceChanged() {
  CString device;
  GetDlgItem(IDC_ROBOT_DEVICE)->GetWindowText(device);
  SetDlgItemText(IDC_ROBOT_STATUS, CString(L"Device: ") + device);
}

void CRobotTestDialog::OnToFileClicked() {
  GetDlgItem(IDC_ROBOT_FILE)->EnableWindow(IsDlgButtonChecked(IDC_ROBOT_TOFILE) == BST_CHECKED);
}

void CRobotTestDialog::OnNameLeft() {
  CString name;
  GetDlgItemText(IDC_ROBOT_NAME, name);
  SetDlgItemText(IDC_ROBOT_STATUS, CString(L"Name: ") + name);
}

void CRobotTestDialog::OnMore() {
  CRobotDetailsDialog details(this);
  details.m_copies = m_copies;
  // Leaving by Cancel keeps both m_copies and the text shown; a changed value comes back only with
  // IDOK.
  if (details.DoModal() != IDOK) return;
  m_copies = details.m_copies;
  CString text;
  text.Format(L"Copies: %d", m_copies);
  SetDlgItemText(IDC_ROBOT_COPIES, text);
}

void CRobotDetailsDialog::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_DETAILS_COPIES, m_copies);
  // The check follows the DDX_Text of the same control, as it tests the value just read. It acts
  // on saving: 0 or 100 keeps the dialog open on OK, 1 and 99 pass.
  DDV_MinMaxInt(dx, m_copies, 1, 99);
}

BEGIN_MESSAGE_MAP(CRobotListsDialog, CDialog)
  ON_NOTIFY(LVN_ENDLABELEDIT, IDC_LISTS_LAYOUTS, &CRobotListsDialog::OnEndLabelEdit)
END_MESSAGE_MAP()

BOOL CRobotListsDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  HWND layouts = ::GetDlgItem(m_hWnd, IDC_LISTS_LAYOUTS);
  ListView_SetExtendedListViewStyle(layouts, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.pszText = const_cast<LPWSTR>(L"Layout");
  column.cx = 120;
  ListView_InsertColumn(layouts, 0, &column);
  const wchar_t* names[] = {L"Model", L"Layout1", L"Layout2"};
  for (int i = 0; i < 3; ++i) {
    AddItem(m_hWnd, IDC_LISTS_SHEETS, LB_ADDSTRING, names[i]);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    // Inserting at i keeps the rows in the order of names.
    item.iItem = i;
    item.pszText = const_cast<LPWSTR>(names[i]);
    ListView_InsertItem(layouts, &item);
  }
  HWND pages = ::GetDlgItem(m_hWnd, IDC_LISTS_PAGES);
  const wchar_t* tabs[] = {L"General", L"Advanced"};
  for (int i = 0; i < 2; ++i) {
    TCITEMW tab{};
    tab.mask = TCIF_TEXT;
    tab.pszText = const_cast<LPWSTR>(tabs[i]);
    TabCtrl_InsertItem(pages, i, &tab);
  }
  return TRUE;
}

void CRobotListsDialog::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
  // pszText is null when the edit was cancelled, so it is tested before its first character. TRUE
  // makes the list view take the new label, FALSE leaves the old one.
  const auto* info = reinterpret_cast<const NMLVDISPINFOW*>(header);
  *result = info->item.pszText && info->item.pszText[0] ? TRUE : FALSE;
}

BOOL CRobotWizardPage::OnSetActive() {
  // The buttons belong to the sheet, not the page, so they are set at each activation; otherwise
  // those of the page just left would stay.
  if (CPropertySheet* sheet = GetSheet()) sheet->SetWizardButtons(m_buttons);
  return CPropertyPage::OnSetActive();
}

void CRobotWizardPage::DoDataExchange(CDataExchange* dx) {
  // DDX fails on a control the dialog lacks, so each one is looked up first; a member without a
  // control keeps its value.
  if (GetDlgItem(IDC_WIZARD_NAME)) DDX_Text(dx, IDC_WIZARD_NAME, m_name);
  if (GetDlgItem(IDC_WIZARD_COLOR)) DDX_Check(dx, IDC_WIZARD_COLOR, m_color);
}

CRobotWizard::CRobotWizard() : CPropertySheet(L"Sheet Set Wizard") {
  // The order of the calls is the order of the pages. The sheet keeps pointers, so the pages are
  // members and live as long as it does.
  AddPage(&m_namePage);
  AddPage(&m_optionsPage);
  SetWizardMode();
}

}  // namespace vx::test
