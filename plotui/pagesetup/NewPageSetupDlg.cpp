#include "pagesetup/NewPageSetupDlg.h"

#include <algorithm>
#include <cwchar>
#include <set>
#include <string>
#include <vector>

#include "frame/HostServices.h"
#include "frame/PlotLayout.h"
#include "frame/PlotUiResource.h"
#include "frame/PreviousPlotSettings.h"
#include "host/documents.h"
#include "host/message_box.h"
#include "host/plot_mivo_service.h"
#include "mfc/ddx.h"
#include "pagesetup/PageSetupDlg.h"
#include "pagesetup/PageSetupMgrDlg.h"
#include "sdk/DbPlotSettings.h"
#include "user/message_box_flags.h"
#include "vplt/PlotUtility.h"

IMPLEMENT_DYNAMIC(CVxPlotNewPageDlg, CVxUiDialog)

using namespace newpagesetup;

BEGIN_MESSAGE_MAP(CVxPlotNewPageDlg, CVxUiDialog)
  ON_BN_CLICKED(kOk, &CVxPlotNewPageDlg::OnOkButton)
  ON_BN_CLICKED(kCancel, &CVxPlotNewPageDlg::OnCancel)
  ON_NOTIFY(NM_CLICK, kList, &CVxPlotNewPageDlg::OnListClick)
  ON_NOTIFY(NM_DBLCLK, kList, &CVxPlotNewPageDlg::OnListClick)
  ON_NOTIFY(NM_RCLICK, kList, &CVxPlotNewPageDlg::OnListClick)
  ON_NOTIFY(NM_RDBLCLK, kList, &CVxPlotNewPageDlg::OnListClick)
  ON_NOTIFY(LVN_ITEMCHANGED, kList, &CVxPlotNewPageDlg::OnListItemChanged)
END_MESSAGE_MAP()

namespace {

CString Text(uint32_t id, const wchar_t* defaultText) { return CVxPlotPageSetupDlg::UiText(id, defaultText); }

CString NoneText() { return Text(20594, L"<None>"); }
CString DefaultDeviceText() { return Text(20595, L"<Default output device>"); }
CString LastPlotText() { return Text(20596, L"<Last plot>"); }

bool PlotsExtentsOrLayout(const PlotLayout& record) {
  return record.plotArea == pagesetup::kAreaExtents || record.plotArea == pagesetup::kAreaLayout;
}

}  // namespace

CVxPlotNewPageDlg::CVxPlotNewPageDlg() : CVxUiDialog(kTemplate, nullptr, GetPlotUiResourceModule()) {}

CVxPlotNewPageDlg::~CVxPlotNewPageDlg() = default;

OdDbDatabase* CVxPlotNewPageDlg::Database() const { return m_pDatabase ? m_pDatabase : curDatabase(); }

void CVxPlotNewPageDlg::DoDataExchange(CDataExchange* dx) {
  CVxUiDialog::DoDataExchange(dx);
  DDX_Control(dx, kList, m_list);
}

BOOL CVxPlotNewPageDlg::OnInitDialog() {
  CVxUiDialog::OnInitDialog();
  if (!GetPlotMivoService()) return FALSE;
  m_list.InsertColumn(0, L"", LVCFMT_LEFT, 276);
  m_list.ModifyStyle(0, LVS_SHOWSELALWAYS);
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
  FillStartList();
  LVFINDINFOW find{};
  find.flags = LVFI_STRING;
  find.psz = m_strPreselect;
  int row = m_list.FindItem(&find, -1);
  if (row < 0) row = 0;
  m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_list.SetSelectionMark(row);

  m_toolTip.Create(this, TTS_NOPREFIX);
  if (CWnd* edit = GetDlgItem(kName))
    m_toolTip.AddTool(edit, Text(206876, L"Specifies the name for the new page setup."));
  m_toolTip.AddTool(&m_list, Text(206877,
                                  L"Specifies a page setup to use as a starting point for the new page setup. When "
                                  L"you click OK, the Page Setup dialog box is displayed with the the settings of the "
                                  L"selected page setup, which you can modify as necessary."));
  SetDlgItemText(kName, DefaultName());
  return TRUE;
}

void CVxPlotNewPageDlg::FillStartList() {
  using pagesetupmgr::ItemValue;
  VxPlotMivoService* mivo = GetPlotMivoService();
  OdDbDatabase* db = Database();
  const bool model = m_nSetupMode == 0 && mivo->isModelSpace();
  auto append = [&](const CString& text, const OdDbObjectId& id) {
    const int row = m_list.InsertItem(m_list.GetItemCount(), text);
    if (row >= 0) m_list.SetItemData(row, ItemValue(id));
  };
  append(NoneText(), OdDbObjectId());
  append(DefaultDeviceText(), OdDbObjectId());
  PlotLayoutEx previous;
  previous.plotmodelType = model;
  if (LoadPreviousPlotSettings(previous) && (m_nSetupMode == 0 || PlotsExtentsOrLayout(previous)))
    append(LastPlotText(), OdDbObjectId());

  if (m_nSetupMode == 0) {
    OdArray<OdDbObjectId> layouts;
    mivo->getSpaceLayoutIds(db, model, layouts);
    for (const OdDbObjectId& id : layouts) {
      PlotLayoutEx record;
      if (pagesetupmgr::IsListedLayout(mivo->getLayoutPlotLayout(id, record, false), record))
        append(pagesetupmgr::LayoutRowText(record), id);
    }
  }

  OdArray<OdDbObjectId> ids;
  OdArray<OdString> names;
  mivo->getSpacePlotSettingsIds(db, model, ids);
  if (mivo->getPlotSettingsNames(ids, names) != eOk) return;
  // Ordered by the number the names start with ("9" before "10"; a name
  // without leading digits counts as 0).
  std::vector<OdString> sorted(names.begin(), names.end());
  std::stable_sort(sorted.begin(), sorted.end(), [](const OdString& a, const OdString& b) {
    return std::wcstol(a.c_str(), nullptr, 10) < std::wcstol(b.c_str(), nullptr, 10);
  });
  for (const OdString& name : sorted) {
    OdDbObjectId id;
    for (unsigned i = 0; i < names.size(); ++i) {
      if (names[i].iCompare(name) == 0) {
        id = ids[i];
        break;
      }
    }
    if (m_nSetupMode != 0) {
      PlotLayout record;
      if (mivo->readPlotLayout(id, record, false) != eOk || !PlotsExtentsOrLayout(record)) continue;
    }
    append(CString(name.c_str()), id);
  }
}

CString CVxPlotNewPageDlg::DefaultName() const {
  const CString prefix = Text(20682, L"设置");
  VxPlotMivoService* mivo = GetPlotMivoService();
  OdArray<OdDbObjectId> ids;
  OdArray<OdString> names;
  if (!mivo || mivo->getPlotSettingsIds(Database(), 2, ids) != eOk || mivo->getPlotSettingsNames(ids, names) != eOk)
    return CString();
  std::set<std::wstring> taken;
  for (const OdString& name : names) taken.insert(name.c_str());
  CString candidate;
  for (int n = 1; n <= 10000; ++n) {
    candidate.Format(L"%s%d", static_cast<LPCWSTR>(prefix), n);
    if (!taken.count(candidate.GetString())) return candidate;
  }
  return candidate;
}

void CVxPlotNewPageDlg::FocusName() {
  CWnd* edit = GetDlgItem(kName);
  if (!edit) return;
  edit->SetFocus();
  edit->SendMessage(EM_SETSEL, 0, -1);
  edit->SendMessage(EM_SCROLLCARET);
}

bool CVxPlotNewPageDlg::ValidateName(const CString& typed) {
  CString name = typed;
  if (name.IsEmpty()) {
    VxUiMessageBox(Text(20598, L"名称 必须至少有一个字符长."), Text(206874, L"Page Setup - Text Length"), 0);
    FocusName();
    return false;
  }
  CString trimmed = name;
  trimmed.Trim();
  // One rule for the characters a page setup name may not hold, shared with
  // the manager's rename.
  if (trimmed.GetLength() != name.GetLength() || !PlotUtility::isValidName(OdString(static_cast<LPCWSTR>(name)))) {
    VxUiMessageBox(Text(20600, L"名称包含不支持的字符.\n不支持以下字符:\n\\<>/?”;*|,=’"),
                   Text(20599, L"页面设置 - 不支持的字符"), 0);
    FocusName();
    return false;
  }
  return true;
}

bool CVxPlotNewPageDlg::NameExists(const CString& name) const {
  VxPlotMivoService* mivo = GetPlotMivoService();
  OdArray<OdDbObjectId> ids;
  OdArray<OdString> names;
  if (!mivo || mivo->getPlotSettingsIds(Database(), 2, ids) != eOk || mivo->getPlotSettingsNames(ids, names) != eOk)
    return false;
  for (const OdString& existing : names)
    if (existing.iCompare(static_cast<LPCWSTR>(name)) == 0) return true;
  return false;
}

void CVxPlotNewPageDlg::OnOkButton() {
  CString name;
  GetDlgItemText(kName, name);
  if (!ValidateName(name)) return;
  m_nStartKind = kFromEntry;
  if (NameExists(name)) {
    CString question;
    question.Format(Text(20686, L"%s already exists. Replace it?"), static_cast<LPCWSTR>(name));
    if (VxUiMessageBox(question, Text(20685, L"Page Setup - Already exists"), MB_YESNO) != IDYES) return;
  }
  m_strName = name;
  const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
  if (row < 0) return;
  const CString text = m_list.GetItemText(row, 0);
  m_startId = OdDbObjectId();
  if (text.CompareNoCase(NoneText()) == 0) m_nStartKind = kFromNone;
  else if (text.CompareNoCase(DefaultDeviceText()) == 0) m_nStartKind = kFromDefaultDevice;
  else if (text.CompareNoCase(LastPlotText()) == 0) m_nStartKind = kFromLastPlot;
  else m_startId = pagesetupmgr::ItemObject(m_list.GetItemData(row));
  OnOK();
}

void CVxPlotNewPageDlg::OnListItemChanged(NMHDR* header, LRESULT* result) {
  m_nLastChangedItem = reinterpret_cast<const NMLISTVIEW*>(header)->iItem;
  *result = 0;
}

void CVxPlotNewPageDlg::OnListClick(NMHDR* header, LRESULT* result) {
  // A click beside the rows keeps the last selection.
  if (reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem == -1)
    m_list.SetItemState(m_nLastChangedItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  *result = 0;
}

BOOL CVxPlotNewPageDlg::PreTranslateMessage(MSG* message) {
  if (message->message == WM_MOUSEMOVE && m_toolTip.GetSafeHwnd()) {
    m_toolTip.Activate(TRUE);
    m_toolTip.RelayEvent(message);
  }
  return CVxUiDialog::PreTranslateMessage(message);
}
