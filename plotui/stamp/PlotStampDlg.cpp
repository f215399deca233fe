// The plot stamp dialog.
#include "stamp/PlotStampDlg.h"

#include "frame/FileProbe.h"
#include "frame/PlotUiResource.h"
#include "host/message_box.h"
#include "mfc/ddx.h"
#include "mfc/file_dialog.h"
#include "stamp/PlotStampAdvanceDlg.h"
#include "stamp/PlotStampMark.h"
#include "stamp/StampControlIds.h"
#include "stamp/StampTexts.h"
#include "stamp/StampTips.h"
#include "stamp/UserFieldsDlg.h"
#include "user/message_box_flags.h"
#include "win32/crt.h"
#include "win32/paths.h"

IMPLEMENT_DYNAMIC(CVxPlotStampDlg, CVxUiDialog)

using namespace stampui;

BEGIN_MESSAGE_MAP(CVxPlotStampDlg, CVxUiDialog)
  ON_BN_CLICKED(kAdvancedButton, &CVxPlotStampDlg::OnAdvanced)
  ON_BN_CLICKED(kUserFieldsButton, &CVxPlotStampDlg::OnUserFields)
  ON_BN_CLICKED(kLoadButton, &CVxPlotStampDlg::OnLoad)
  ON_BN_CLICKED(kSaveAsButton, &CVxPlotStampDlg::OnSaveAs)
  ON_BN_CLICKED(kPositionPicture, &CVxPlotStampDlg::OnRedrawPicture)
END_MESSAGE_MAP()

namespace {

// The item check boxes and the record's flags, in the dialog's order.
constexpr int kItemIds[9] = {kDrawingName, kDeviceName, kLayoutName, kPaperSize, kPlotScale,
                             kDateTime,    kLoginName,  kExtraFlag1, kExtraFlag2};

// Gives access to a flag by its check box index, so that LoadControls and OnOK can loop over the
// items. The order must match kItemIds: index 4 is kPlotScale there and plotScaleOn here. The
// index is not checked and must be 0 to 8.
int* ItemFlag(VxPlotStampMark& m, int index) {
  int* flags[9] = {&m.drawingNameOn, &m.deviceNameOn, &m.layoutNameOn, &m.paperSizeOn, &m.plotScaleOn,
                   &m.dateTimeOn,    &m.loginNameOn,  &m.extraFlag1,   &m.extraFlag2};
  return flags[index];
}

// In the order of the first seven entries of kItemIds, since OnInitDialog pairs tip and check box
// by index. The two extra flags have no tip.
constexpr StampText kTips[] = {
    {20464, L"Includes the drawing name and path in the plot stamp information."},
    {20466, L"在打印戳记信息中包括当前打印设备名称。"},
    {20467, L"在打印戳记信息中包括布局名称。"},
    {20468, L"在打印戳记信息中包括当前配置的打印设备的图纸尺寸。"},
    {20470, L"在打印戳记信息中包括打印比例。"},
    {20469, L"在打印戳记信息中包含日期和时间。"},
    {20471, L"在打印戳记信息中包括 Windows 登录名。"},
};
constexpr StampText kFieldTip{20472,
                              L"Provides text that can optionally be plotted, logged, or both plotted and logged at "
                              L"plot time. The selected value in each user-defined list will be plotted."};
constexpr StampText kFieldsButtonTip{20474, L"显示“用户定义的字段”对话框，从中可以添加、编辑或删除用\n户定义的字段。"};
constexpr StampText kPictureTip{
    20473,
    L"Provides a visual display of the plot stamp location based on the location and rotation valuse you have "
    L"specified in the Advanced Options dialog box. You cannot preview the plot stamp any other way. This is not a "
    L"preview of the plot stamp contents."};
constexpr StampText kAdvancedTip{20477,
                                 L"显示“高级选项”对话框，从中可以设置打印戳记的位置，文字\n特征和单位。也可以创建日志"
                                 L"文件并指定它的位置。"};
constexpr StampText kPathTip{20465, L"指定打印戳记参数文件的位置。"};
constexpr StampText kLoadTip{20475,
                             L"显示“打印戳记参数文件名”对话框（标准文件选择对话框），\n从中可以指定要使用的参数文件"
                             L"的位置。"};
constexpr StampText kSaveAsTip{20476, L"在新参数文件中保存当前打印戳记设置。"};

constexpr int kPathChars = 260;

// The name after the path's last separator.
CString FileNamePart(const CString& path) {
  // Either kind of slash may come last, and a missing one counts as -1. In C:\a/b.pss the
  // positions are 2 and 4, so the name starts at 5 and is b.pss. A path without a separator is
  // returned whole.
  const int cut = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
  return cut < 0 ? path : path.Mid(cut + 1);
}

}  // namespace

CVxPlotStampDlg::CVxPlotStampDlg(VxPlotStampMark* mark)
    : CVxUiDialog(kStampTemplate, nullptr, GetPlotUiResourceModule()), m_mark(mark) {}

void CVxPlotStampDlg::DoDataExchange(CDataExchange* dx) {
  CVxUiDialog::DoDataExchange(dx);
  for (int i = 0; i < 9; ++i) DDX_Control(dx, kItemIds[i], m_items[i]);
  DDX_Control(dx, kUserField1, m_field1);
  DDX_Control(dx, kUserField2, m_field2);
  DDX_Control(dx, kPathEdit, m_pathEdit);
  DDX_Control(dx, kPositionPicture, m_picture);
}

// Hands the record to the picture before LoadControls shows it, then attaches the tips.
BOOL CVxPlotStampDlg::OnInitDialog() {
  CVxUiDialog::OnInitDialog();
  m_picture.SetRecord(m_mark);
  LoadControls();
  m_tips.Create(this, TTS_ALWAYSTIP);
  m_tips.SetMaxTipWidth(350);
  for (int i = 0; i < 7; ++i) m_tips.AddTool(&m_items[i], LoadModuleText(kTips[i]));
  m_tips.AddTool(&m_field1, LoadModuleText(kFieldTip));
  m_tips.AddTool(&m_field2, LoadModuleText(kFieldTip));
  const struct {
    int id;
    const StampText& tip;
  } buttons[] = {{kUserFieldsButton, kFieldsButtonTip}, {kPositionPicture, kPictureTip}, {kAdvancedButton, kAdvancedTip},
                 {kPathEdit, kPathTip},                {kLoadButton, kLoadTip},        {kSaveAsButton, kSaveAsTip}};
  for (const auto& b : buttons)
    if (CWnd* control = GetDlgItem(b.id)) m_tips.AddTool(control, LoadModuleText(b.tip));
  m_tips.Activate(TRUE);
  return TRUE;
}

// Brings the controls in line with the record, both when the dialog opens and after OnLoad has
// replaced the record's contents.
void CVxPlotStampDlg::LoadControls() {
  if (!m_mark) return;
  // Hiding and showing the picture makes it paint again with the current record.
  m_picture.ShowWindow(SW_HIDE);
  m_picture.ShowWindow(SW_SHOW);
  for (int i = 0; i < 9; ++i) m_items[i].SetCheck(*ItemFlag(*m_mark, i) ? BST_CHECKED : BST_UNCHECKED);
  m_pathEdit.SetRememberedText(m_mark->settingsPath);
  FillUserFieldLists();
}

// Rebuilds both field lists from the record's user fields and selects the names the record holds.
// Current choices in the lists are lost unless they were stored in the record beforehand, as
// OnUserFields does.
void CVxPlotStampDlg::FillUserFieldLists() {
  const CString none = LoadModuleText(stamptext::kNone);
  const CString* names[2] = {&m_mark->userField1Name, &m_mark->userField2Name};
  CComboBox* lists[2] = {&m_field1, &m_field2};
  for (int i = 0; i < 2; ++i) {
    CComboBox& list = *lists[i];
    list.ResetContent();
    for (const auto& field : m_mark->userFields) list.AddString(field.first);
    // InsertString puts the entry at the top even in a sorted list, so index 0 can serve as the
    // fallback below.
    list.InsertString(0, none);
    const int found = list.FindStringExact(-1, *names[i]);
    // A name that is no longer among the fields, for instance after it was deleted, falls back to
    // the first entry.
    list.SetCurSel(found == CB_ERR ? 0 : found);
  }
}

void CVxPlotStampDlg::OnAdvanced() {
  CVxPlotStampAdvanceDlg advanced;
  advanced.m_pMark = m_mark;
  // The advanced dialog writes into the same record, so after OK nothing has to be copied; the
  // picture is just redrawn for the new placement.
  if (advanced.DoModal() == IDOK) m_picture.Invalidate();
}

void CVxPlotStampDlg::OnUserFields() {
  // The choices are stored first, because FillUserFieldLists empties the lists and finds the
  // selection again by the names in the record.
  m_mark->userField1Name = m_field1.GetWindowText();
  m_mark->userField2Name = m_field2.GetWindowText();
  VxPlotStampUserDefFieldDlg fields;
  fields.m_pMark = m_mark;
  if (fields.DoModal() == IDOK) FillUserFieldLists();
}

void CVxPlotStampDlg::OnLoad() {
  const CString chosen = AskSettingsFile(true);
  if (chosen.IsEmpty()) return;
  // A file that cannot be read leaves the dialog as it was, so that OK does
  // not write defaults over the settings shown.
  VxPlotStampMark loaded;
  // The whole record is replaced further down, so this text has to be carried over or it would be
  // lost.
  loaded.legacyPendingText = m_mark->legacyPendingText;
  // ReadPssFile takes no argument; the path must be in the record before the call.
  loaded.settingsPath = chosen;
  if (!loaded.ReadPssFile()) {
    VxUiMessageBox(LoadModuleText(stamptext::kFileError), LoadModuleText(stamptext::kFileErrorCaption),
                   MB_OK | MB_ICONERROR);
    return;
  }
  *m_mark = loaded;
  LoadControls();
}

// Serves both OnLoad and OnSaveAs. Opening demands an existing file, while saving asks before an
// existing one is chosen. The dialog is offered the bare file name, without the folder from the
// path edit.
CString CVxPlotStampDlg::AskSettingsFile(bool open) {
  const CString filter = LoadModuleText(stamptext::kPssFilter);
  const CString title = LoadModuleText(stamptext::kPssTitle);
  const DWORD flags = OFN_HIDEREADONLY | (open ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
  CFileDialog dialog(open, nullptr, FileNamePart(m_pathEdit.GetWindowText()), flags, filter, this);
  // Only the pointer is kept, so the title must outlive DoModal.
  dialog.m_ofn.lpstrTitle = title;
  return dialog.DoModal() == IDOK ? dialog.GetPathName() : CString();
}

void CVxPlotStampDlg::OnSaveAs() {
  const CString chosen = AskSettingsFile(false);
  if (chosen.IsEmpty()) return;
  // Nothing is written to disk yet. The new path is recorded and shown, and OnOK writes the file.
  m_mark->settingsPath = chosen;
  m_pathEdit.SetRememberedText(m_mark->settingsPath);
}

void CVxPlotStampDlg::OnRedrawPicture() { m_picture.Invalidate(); }

// Moves the controls into the record and writes the settings file. The dialog closes only if the
// write succeeds; otherwise it stays open with the path selected for correction.
void CVxPlotStampDlg::OnOK() {
  if (!m_pathEdit.ValidateNow()) return;
  for (int i = 0; i < 9; ++i) *ItemFlag(*m_mark, i) = m_items[i].GetCheck() == BST_CHECKED ? 1 : 0;
  m_mark->userField1Name = m_field1.GetWindowText();
  m_mark->userField2Name = m_field2.GetWindowText();
  // The values are looked up by name, so both names have to be stored first.
  m_mark->userField1Value = m_mark->FindUserFieldValue(m_mark->userField1Name);
  m_mark->userField2Value = m_mark->FindUserFieldValue(m_mark->userField2Name);

  // The copy is cut to 259 characters plus the terminator. The 8 extra places leave room for the
  // four characters of the extension, which can bring the text to 263.
  wchar_t path[kPathChars + 8] = {};
  wcsncpy_s(path, kPathChars, m_pathEdit.GetWindowText(), _TRUNCATE);
  // PathFindExtensionW points at the terminating null when there is no extension. So stamp becomes
  // stamp.pss, while stamp.txt keeps its own ending.
  if (*PathFindExtensionW(path) == L'\0') wcscat_s(path, L".pss");
  const CString previous = m_mark->settingsPath;
  // WritePssFile takes its target from the record, so the new path is set before the attempt and
  // the previous one is put back if it fails.
  m_mark->settingsPath = path;
  // The file is written only when it can be, so a refused path leaves the old one whole.
  if (!CanOpenOrCreateFile(path) || !m_mark->WritePssFile()) {
    m_mark->settingsPath = previous;
    VxUiMessageBox(LoadModuleText(stamptext::kInvalidPath), nullptr, MB_OK);
    m_pathEdit.SetFocus();
    m_pathEdit.SetSel(0, -1);
    return;
  }
  EndDialog(IDOK);
}

void CVxPlotStampDlg::OnCancel() {
  // Cancel has to work with an invalid path in the edit too, so its check is switched off before
  // closing.
  m_pathEdit.SetValidation(false);
  CVxUiDialog::OnCancel();
}

BOOL CVxPlotStampDlg::PreTranslateMessage(MSG* message) {
  // Relayed first, since the base class may consume the message and the tips would then miss the
  // mouse.
  RelayMouseToTips(m_tips, message);
  return CVxUiDialog::PreTranslateMessage(message);
}
