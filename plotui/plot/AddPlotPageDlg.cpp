/*
 * Proposes, checks and returns a name for a new page setup. When the dialog opens, the first free
 * numbered name is put into the edit, and each change there is copied back to m_strName. OK runs
 * the validation, which reads the edit again, may ask about an existing name and stores the
 * trimmed result. After IDOK the caller must look at m_bAdd as well as m_strName, because
 * declining a redefinition also ends the dialog with IDOK.
 */
#include "plot/AddPlotPageDlg.h"

#include <set>

#include "frame/HostServices.h"
#include "frame/PlotUiResource.h"
#include "frame/PlotUiString.h"
#include "host/documents.h"
#include "host/message_box.h"
#include "host/plot_mivo_service.h"
#include "mfc/controls_basic.h"
#include "mfc/ddx.h"
#include "user/message_box_flags.h"
#include "vplt/PlotUtility.h"
#include "win32/message_box.h"

IMPLEMENT_DYNAMIC(CVxAddPlotPageDlg, CVxUiDialog)

using namespace addpagesetup;

BEGIN_MESSAGE_MAP(CVxAddPlotPageDlg, CVxUiDialog)
  ON_EN_CHANGE(kName, &CVxAddPlotPageDlg::OnNameChanged)
END_MESSAGE_MAP()

namespace {

CString Text(uint32_t id, const wchar_t* defaultText) {
  PlotUiString text(id, defaultText);
  return CString(LoadPlotUiString(text));
}

// The drawing's named page setups, or false without a drawing or service.
bool PageSetupNames(OdArray<OdString>& names) {
  VxPlotMivoService* mivo = GetPlotMivoService();
  OdDbDatabase* db = curDatabase();
  if (!mivo || !db) return false;
  OdArray<OdDbObjectId> ids;
  if (mivo->getPlotSettingsIds(db, 2, ids) != eOk) return false;
  return mivo->getPlotSettingsNames(ids, names) == eOk;
}

}  // namespace

CVxAddPlotPageDlg::CVxAddPlotPageDlg() : CVxUiDialog(kTemplate, nullptr, GetPlotUiResourceModule()) {}

void CVxAddPlotPageDlg::DoDataExchange(CDataExchange* dx) {
  CVxUiDialog::DoDataExchange(dx);
  DDX_Text(dx, kName, m_strName);
}

BOOL CVxAddPlotPageDlg::OnInitDialog() {
  CVxUiDialog::OnInitDialog();
  // Set before UpdateData(FALSE) below, which copies it into the edit.
  m_strName = DefaultPageSetupName();
  m_toolTip.Create(this, TTS_NOPREFIX);
  if (CWnd* edit = GetDlgItem(kName))
    m_toolTip.AddTool(edit, Text(207805,
                                 L"Specifies the name of the new page Settings. You can change the newly named page "
                                 L"Settings later through the page Settings manager."));
  UpdateData(FALSE);
  return GetPlotMivoService() ? TRUE : FALSE;
}

BOOL CVxAddPlotPageDlg::PreTranslateMessage(MSG* message) {
  // The tooltip window sees only the messages relayed to it, and mouse moves are enough to start
  // its timing.
  if (message->message == WM_MOUSEMOVE && m_toolTip.GetSafeHwnd()) {
    m_toolTip.Activate(TRUE);
    m_toolTip.RelayEvent(message);
  }
  return CVxUiDialog::PreTranslateMessage(message);
}

void CVxAddPlotPageDlg::OnNameChanged() { UpdateData(TRUE); }

CString CVxAddPlotPageDlg::DefaultPageSetupName() const {
  OdArray<OdString> names;
  if (!curDatabase()) return CString();
  // A failed listing is not an error here: with no names taken, the proposal is number 1.
  PageSetupNames(names);
  std::set<std::wstring> taken;
  for (const OdString& name : names) taken.insert(name.c_str());
  const CString pattern = Text(20132, L"设置%d");
  CString candidate;
  // With numbers 1 and 3 taken, 1 is rejected and 2 is returned. The set is finite, so a free
  // number is reached.
  for (int n = 1;; ++n) {
    candidate.Format(pattern, n);
    if (!taken.count(candidate.GetString())) return candidate;
  }
}

bool CVxAddPlotPageDlg::ValidatePageSetupName() {
  CString name;
  GetDlgItemText(kName, name);
  // Only blanks at the ends are removed. The trimmed text is what is checked, compared, shown in
  // the messages and finally stored.
  name.Trim(L" ");
  // One rule for the characters a page setup name may not hold, shared with
  // the New Page Setup dialog and the manager's rename.
  if (!PlotUtility::isValidName(OdString(static_cast<LPCWSTR>(name)))) {
    CString message;
    message.Format(Text(20133,
                        L"页面设置名称中包含无效字符: %s。\n页面设置名称中不能包含下列字符:\n"
                        L"<>/\\\":;?*|,=`"),
                   static_cast<LPCWSTR>(name));
    VxUiMessageBox(message, nullptr, MB_ICONEXCLAMATION);
    return false;
  }
  OdArray<OdString> names;
  PageSetupNames(names);
  for (const OdString& existing : names) {
    // Compared without regard to case, so a name that differs from an existing one only in case
    // also raises the question.
    if (existing.iCompare(static_cast<LPCWSTR>(name)) != 0) continue;
    CString question;
    question.Format(Text(20137, L"已有一个模型页面设置的名称定义为 %s。是否要重定义？"), static_cast<LPCWSTR>(name));
    const int answer = VxUiMessageBox(question, Text(20138, L"问题"), MB_YESNOCANCEL | MB_ICONQUESTION);
    // Cancel keeps the dialog open for another name. Yes leaves m_bAdd at 1, and No clears it but
    // still accepts the name and ends the dialog.
    if (answer == IDCANCEL) return false;
    if (answer == IDNO) m_bAdd = 0;
    break;
  }
  m_strName = name;
  return true;
}

void CVxAddPlotPageDlg::OnOK() {
  if (ValidatePageSetupName()) {
    // Ends the dialog without the base OnOK: the MFC one calls UpdateData, which would overwrite
    // the trimmed m_strName with the raw edit text.
    EndDialog(IDOK);
    return;
  }
  if (CWnd* edit = GetDlgItem(kName)) {
    edit->SetFocus();
    // Selects the whole refused name, so that typing replaces it.
    edit->SendMessage(EM_SETSEL, 0, -1);
    edit->SendMessage(EM_SCROLLCARET);
  }
}

bool IsNameInList(const OdArray<OdString>& names, const OdString& name) {
  for (const OdString& element : names)
    if (element == name) return true;
  return false;
}
