// The user-defined fields dialog and the add-field dialog.
#include "stamp/UserFieldsDlg.h"

#include "frame/PlotUiResource.h"
#include "host/message_box.h"
#include "mfc/ddx.h"
#include "stamp/PlotStampMark.h"
#include "stamp/StampControlIds.h"
#include "stamp/StampTexts.h"
#include "user/message_box_flags.h"
#include "win32/crt.h"

IMPLEMENT_DYNAMIC(VxPlotStampUserDefFieldDlg, CVxUiDialog)
IMPLEMENT_DYNAMIC(VxPlotAddFieldsDlg, CVxUiDialog)

using namespace stampui;

BEGIN_MESSAGE_MAP(VxPlotStampUserDefFieldDlg, CVxUiDialog)
  ON_BN_CLICKED(kAddField, &VxPlotStampUserDefFieldDlg::OnAdd)
  ON_BN_CLICKED(kDeleteField, &VxPlotStampUserDefFieldDlg::OnDelete)
  ON_COMMAND(kMenuDelete, &VxPlotStampUserDefFieldDlg::OnDelete)
  ON_COMMAND(kMenuUnused1, &VxPlotStampUserDefFieldDlg::OnNothing)
  ON_COMMAND(kMenuUnused2, &VxPlotStampUserDefFieldDlg::OnNothing)
  ON_NOTIFY(LVN_BEGINLABELEDITW, kFieldList, &VxPlotStampUserDefFieldDlg::OnBeginLabelEdit)
  ON_NOTIFY(LVN_ENDLABELEDITW, kFieldList, &VxPlotStampUserDefFieldDlg::OnEndLabelEdit)
  ON_NOTIFY(LVN_ITEMCHANGED, kFieldList, &VxPlotStampUserDefFieldDlg::OnItemChanged)
  ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(VxPlotAddFieldsDlg, CVxUiDialog)
  ON_EN_SETFOCUS(kFieldValue, &VxPlotAddFieldsDlg::OnValueFocus)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

constexpr int kLongestName = 256;
constexpr wchar_t kForbidden[] = L"\\<>/?\":;*|,=`";

void Warn(const StampText& text) { VxUiMessageBox(LoadModuleText(text), nullptr, MB_OK | MB_ICONWARNING); }

}  // namespace

VxPlotStampUserDefFieldDlg::VxPlotStampUserDefFieldDlg()
    : CVxUiDialog(kUserFieldsTemplate, nullptr, GetPlotUiResourceModule()) {}

void VxPlotStampUserDefFieldDlg::DoDataExchange(CDataExchange* dx) {
  CVxUiDialog::DoDataExchange(dx);
  DDX_Control(dx, kFieldList, m_list);
  DDX_Control(dx, kDeleteField, m_delete);
  DDX_Control(dx, kAddField, m_add);
}

BOOL VxPlotStampUserDefFieldDlg::OnInitDialog() {
  CVxUiDialog::OnInitDialog();
  {
    PlotUiResourceScope resources;
    m_menu.LoadMenu(kFieldsMenu);
  }
  CRect client;
  m_list.GetClientRect(&client);
  m_list.InsertColumn(0, LoadModuleText(stamptext::kNameColumn), LVCFMT_LEFT, client.Width() / 2);
  m_list.InsertColumn(1, LoadModuleText(stamptext::kValueColumn), LVCFMT_LEFT, client.Width() / 2);
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP);
  m_tips.Create(this, TTS_ALWAYSTIP);
  m_tips.AddTool(&m_add, LoadModuleText(stamptext::kAddTip));
  m_tips.AddTool(&m_delete, LoadModuleText(stamptext::kDeleteTip));
  m_tips.AddTool(&m_list, LoadModuleText(stamptext::kListTip));
  m_tips.Activate(TRUE);
  m_delete.EnableWindow(FALSE);
  if (m_pMark) {
    int row = 0;
    for (const auto& [name, value] : m_pMark->userFields) {
      m_list.InsertItem(row, name);
      m_list.SetItemText(row, 1, value);
      ++row;
    }
  }
  return TRUE;
}

void VxPlotStampUserDefFieldDlg::OnShowWindow(BOOL show, UINT status) {
  CVxUiDialog::OnShowWindow(show, status);
  m_list.SetFocus();
  m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void VxPlotStampUserDefFieldDlg::OnItemChanged(NMHDR*, LRESULT* result) {
  m_delete.EnableWindow(m_list.GetSelectedCount() > 0);
  *result = 0;
}

void VxPlotStampUserDefFieldDlg::OnBeginLabelEdit(NMHDR* header, LRESULT* result) {
  const auto* info = reinterpret_cast<NMLVDISPINFOW*>(header);
  m_editBeginText = m_list.GetItemText(info->item.iItem, 0);
  // Names are not edited in place; values have the cell editor.
  *result = TRUE;
}

void VxPlotStampUserDefFieldDlg::OnEndLabelEdit(NMHDR*, LRESULT* result) { *result = 0; }

bool VxPlotStampUserDefFieldDlg::HasFieldNamed(const CString& name) const {
  auto& list = const_cast<CVxListCtrlEx&>(m_list);
  for (int row = 0; row < list.GetItemCount(); ++row)
    if (list.GetItemText(row, 0).CompareNoCase(name) == 0) return true;
  return false;
}

void VxPlotStampUserDefFieldDlg::OnDelete() {
  POSITION position = m_list.GetFirstSelectedItemPosition();
  if (!position) return;
  const int row = m_list.GetNextSelectedItem(position);
  m_list.CloseCellEditor();
  m_list.DeleteItem(row);
  const int count = m_list.GetItemCount();
  if (count == 0) return;
  const int next = row < count ? row : count - 1;
  m_list.SetItemState(next, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void VxPlotStampUserDefFieldDlg::OnAdd() {
  VxPlotAddFieldsDlg add(this);
  if (add.DoModal() != IDOK) return;
  int row = 0;
  while (row < m_list.GetItemCount() && m_list.GetItemText(row, 0).CompareNoCase(add.m_name) <= 0) ++row;
  m_list.InsertItem(row, add.m_name);
  m_list.SetItemText(row, 1, add.m_value);
}

void VxPlotStampUserDefFieldDlg::OnOK() {
  if (!m_pMark) return;
  m_pMark->userFields.clear();
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    m_pMark->userFields[m_list.GetItemText(row, 0)] = m_list.GetItemText(row, 1);
  EndDialog(IDOK);
}

BOOL VxPlotStampUserDefFieldDlg::PreTranslateMessage(MSG* message) {
  if (m_tips.GetSafeHwnd()) m_tips.RelayEvent(message);
  if (message->message == WM_KEYDOWN && message->wParam == VK_DELETE) {
    OnDelete();
    return TRUE;
  }
  return CVxUiDialog::PreTranslateMessage(message);
}

VxPlotAddFieldsDlg::VxPlotAddFieldsDlg(VxPlotStampUserDefFieldDlg* owner)
    : CVxUiDialog(kAddFieldTemplate, owner, GetPlotUiResourceModule()), m_owner(owner) {}

void VxPlotAddFieldsDlg::DoDataExchange(CDataExchange* dx) {
  CVxUiDialog::DoDataExchange(dx);
  DDX_Control(dx, kFieldName, m_nameEdit);
  DDX_Text(dx, kFieldValue, m_value);
  DDX_Text(dx, kFieldName, m_name);
}

BOOL VxPlotAddFieldsDlg::OnInitDialog() {
  CVxUiDialog::OnInitDialog();
  m_nameEdit.SetFocus();
  m_tips.Create(this, TTS_ALWAYSTIP);
  return FALSE;  // the focus is set
}

void VxPlotAddFieldsDlg::OnValueFocus() {
  if (::GetFocus() == m_nameEdit.GetSafeHwnd()) return;
  CString name = m_nameEdit.GetWindowText();
  name.Trim();
  if (name.IsEmpty()) return;
  // Characters a field name cannot hold send the user back without a word.
  if (name.FindOneOf(kForbidden) >= 0) {
    m_nameEdit.SetFocus();
    return;
  }
  if (m_owner && m_owner->HasFieldNamed(name)) {
    m_nameEdit.SetFocus();
    Warn(stamptext::kNameExists);
  }
}

void VxPlotAddFieldsDlg::OnOK() {
  CString name = m_nameEdit.GetWindowText();
  name.Trim();
  const StampText* refusal = nullptr;
  if (name.IsEmpty()) refusal = &stamptext::kEmptyName;
  else if (name.GetLength() > kLongestName) refusal = &stamptext::kLongName;
  else if (m_owner && m_owner->HasFieldNamed(name)) refusal = &stamptext::kDuplicateName;
  if (refusal) {
    Warn(*refusal);
    m_nameEdit.SetFocus();
    return;
  }
  CVxUiDialog::OnOK();
}

void VxPlotAddFieldsDlg::OnClose() {
  UpdateData(FALSE);
  CVxUiDialog::OnClose();
}

BOOL VxPlotAddFieldsDlg::PreTranslateMessage(MSG* message) {
  if (message->message == WM_MOUSEMOVE && m_tips.GetSafeHwnd()) {
    m_tips.Activate(TRUE);
    m_tips.RelayEvent(message);
  }
  return CVxUiDialog::PreTranslateMessage(message);
}
