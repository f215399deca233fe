// The Page Setup Manager's start-up, list, labels, details, buttons,
// selection keeping, keys and closing. What its buttons do to the drawing is
// in PageSetupMgrActions.cpp.
#include "pagesetup/PageSetupMgrDlg.h"

#include "frame/HostServices.h"
#include "frame/PlotLayout.h"
#include "frame/PlotUiResource.h"
#include "frame/PlotUiString.h"
#include "host/documents.h"
#include "host/frame.h"
#include "host/plot_mivo_service.h"
#include "host/plot_paper_service.h"
#include "host/system.h"
#include "mfc/ddx.h"
#include "mfc/menu.h"
#include "pagesetup/PageSetupDlg.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbLayout.h"
#include "win32/cursors.h"
#include "win32/input.h"

IMPLEMENT_DYNAMIC(CVxPlotPageSetupMgrDlg, CVxUiDialog)

using namespace pagesetupmgr;

// Close is routed to OnOK, so the plot-style check there runs for it too. The context menu has its
// own ids, but its Set Current shares the button's handler.
BEGIN_MESSAGE_MAP(CVxPlotPageSetupMgrDlg, CVxUiDialog)
  ON_BN_CLICKED(kSetCurrent, &CVxPlotPageSetupMgrDlg::OnSetCurrent)
  ON_BN_CLICKED(kNew, &CVxPlotPageSetupMgrDlg::OnNew)
  ON_BN_CLICKED(kModify, &CVxPlotPageSetupMgrDlg::OnModify)
  ON_BN_CLICKED(kImport, &CVxPlotPageSetupMgrDlg::OnImport)
  ON_BN_CLICKED(kShowOnNewLayout, &CVxPlotPageSetupMgrDlg::OnShowManagerOptionClicked)
  ON_BN_CLICKED(kClose, &CVxPlotPageSetupMgrDlg::OnOK)
  ON_COMMAND(kMenuSetCurrent, &CVxPlotPageSetupMgrDlg::OnSetCurrent)
  ON_COMMAND(kMenuRename, &CVxPlotPageSetupMgrDlg::OnRenameCommand)
  ON_COMMAND(kMenuDelete, &CVxPlotPageSetupMgrDlg::OnDelete)
  ON_NOTIFY(LVN_ITEMCHANGED, kList, &CVxPlotPageSetupMgrDlg::OnItemChanged)
  ON_NOTIFY(NM_RCLICK, kList, &CVxPlotPageSetupMgrDlg::OnListRightClick)
  ON_NOTIFY(NM_RDBLCLK, kList, &CVxPlotPageSetupMgrDlg::OnListRightClick)
  ON_NOTIFY(NM_CLICK, kList, &CVxPlotPageSetupMgrDlg::OnListClick)
  ON_NOTIFY(NM_DBLCLK, kList, &CVxPlotPageSetupMgrDlg::OnListDblClk)
  ON_NOTIFY(LVN_ENDLABELEDIT, kList, &CVxPlotPageSetupMgrDlg::OnEndLabelEdit)
  ON_NOTIFY(LVN_BEGINLABELEDIT, kList, &CVxPlotPageSetupMgrDlg::OnBeginLabelEdit)
END_MESSAGE_MAP()

namespace pagesetupmgr {

// The id travels through the list as its stub pointer, and ItemObject reverses it exactly. The row
// owns nothing, so there is nothing to free when rows are deleted.
DWORD_PTR ItemValue(const OdDbObjectId& id) { return reinterpret_cast<DWORD_PTR>(static_cast<OdDbStub*>(id)); }
OdDbObjectId ItemObject(DWORD_PTR value) { return OdDbObjectId(reinterpret_cast<OdDbStub*>(value)); }

CString LayoutRowText(const PlotLayoutEx& record) {
  const CString shown = record.layoutName.iCompare(L"Model") == 0
                            ? CVxPlotPageSetupDlg::UiText(20597, L"模型")
                            : CString(record.layoutName.c_str());
  CString text;
  if (record.plotsettingName.isEmpty())
    text.Format(L"*%s*", static_cast<LPCWSTR>(shown));
  else
    text.Format(L"*%s (%s)*", static_cast<LPCWSTR>(shown), record.plotsettingName.c_str());
  return text;
}

bool IsListedLayout(OdResult readResult, const PlotLayoutEx& record) {
  return readResult == eOk && record.plotStatus == 0;
}

}  // namespace pagesetupmgr

namespace {

using pagesetup::ControlTip;

CString Text(uint32_t id, const wchar_t* defaultText) { return CVxPlotPageSetupDlg::UiText(id, defaultText); }

// These controls show a value of the selected entry, so AddDetailTooltips puts that value above
// the explanation. The description is kept apart because its value may be empty.
constexpr ControlTip kDetailTips[] = {
    {kDeviceName, 20728, L"显示当前所选页面设置中指定的打印设备的名称。"},
    {kPlotter, 20729, L"显示当前所选页面设置中指定的打印设备的类型。"},
    {kPlotSize, 20730, L"显示当前所选页面设置中指定的打印大小和方向。"},
    {kWhere, 20731, L"显示当前所选页面设置中指定的输出设备的物理位置。"},
};
constexpr ControlTip kDescriptionTip = {kDescription, 20732, L"显示当前所选页面设置中指定的输出设备的说明文字。"};
constexpr ControlTip kButtonTips[] = {
    {kList, 20727, L"列出可应用于当前布局的页面设置，或列出发布图纸集时可用的\n页面设置。"},
    {kImport, 20733,
     L"Displays the Select Page Setup From File dialog box (a standard file selection dialog box), in which you can "
     L"select a drawing format (DWG), DWT, or drawing interchange format (DXF)™ file from which to import one or more "
     L"page setups. If you select DWT as the file type, the Template folder opens automatically in the Select Page "
     L"Setup From File dialog box. When you click OK, the Import Page Setups dialog box is displayed."},
    {kModify, 20734, L"显示“页面设置”对话框，从中可以编辑所选页面设置的设置。"},
    {kNew, 20735, L"显示“新建页面设置”对话框，从中可以为新建页面设置输入名\n称，并指定要使用的基础页面设置。 "},
    {kSetCurrent, 20736,
     L"将所选页面设置设置为当前布局的当前页面设置。不能将当前布局\n设置为当前页面设置。“置为当前”对图纸集不可用。"},
};

bool ServicesPresent() { return GetPlotMivoService() && GetPlotSystemService() && GetPlotPaperService(); }

}  // namespace

CVxPlotPageSetupMgrDlg::CVxPlotPageSetupMgrDlg() : CVxUiDialog(kTemplate, nullptr, GetPlotUiResourceModule()) {}

CVxPlotPageSetupMgrDlg::~CVxPlotPageSetupMgrDlg() = default;

OdDbDatabase* CVxPlotPageSetupMgrDlg::GetDatabase() const { return m_pDatabase ? m_pDatabase : curDatabase(); }

// Null in sheet-set mode or without a drawing. Code that compares a selected id with it then
// simply finds no match, and callers that need a layout test for null first.
OdDbObjectId CVxPlotPageSetupMgrDlg::CurrentLayoutId() const {
  OdDbDatabase* db = GetDatabase();
  if (m_nSetupMode != 0 || !db) return OdDbObjectId();
  return db->currentLayoutId();
}

bool CVxPlotPageSetupMgrDlg::IsModelSpaceListed() const {
  VxPlotMivoService* mivo = GetPlotMivoService();
  return m_nSetupMode == 0 && mivo && mivo->isModelSpace();
}

// UpdateData(FALSE) rewrites all three texts at once, so each member must hold what its control
// should show, even when only one of them has changed.
void CVxPlotPageSetupMgrDlg::DoDataExchange(CDataExchange* dx) {
  CVxUiDialog::DoDataExchange(dx);
  DDX_Control(dx, kList, m_list);
  DDX_Text(dx, kCurrentLayout, m_strCurrentLayout);
  DDX_Text(dx, kCurrentPageSetup, m_strCurrentPageSetup);
  DDX_Text(dx, kPlotSize, m_strPlotSize);
}

BOOL CVxPlotPageSetupMgrDlg::OnInitDialog() {
  CVxUiDialog::OnInitDialog();
  if (!ServicesPresent()) return FALSE;
  if (CWnd* hidden = GetDlgItem(kHidden)) hidden->ShowWindow(SW_HIDE);
  // The tooltip window must exist before RefreshAll, because AddDetailTooltips returns early
  // without it. TTS_NOPREFIX keeps an ampersand in a device or layout name from being stripped.
  m_toolTip.Create(this, TTS_NOPREFIX);

  if (m_nSetupMode == 0) {
    OdDbLayoutPtr layout = OdDbLayout::cast(CurrentLayoutId().openObject().get());
    m_strCurrentLayout = layout.isNull() ? CString() : CString(layout->getLayoutName().c_str());
    if (CWnd* icon = GetDlgItem(kSheetSetIcon)) icon->ShowWindow(SW_HIDE);
  } else {
    if (CWnd* icon = GetDlgItem(kSheetSetIcon))
      icon->SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(GetPlotUiResourceModule(), MAKEINTRESOURCEW(2105))));
    CString label;
    label.Format(L"%s: ", static_cast<LPCWSTR>(Text(20867, L"Current sheet set")));
    SetDlgItemText(kSheetSetLabel, label);
    m_strCurrentLayout = m_strSheetSetName;
    m_strCurrentPageSetup = Text(20634, L"Not applicable");
  }
  // In sheet-set mode this is what puts the sheet-set name and "Not applicable" on screen, as
  // UpdateCurrentLayoutInfo returns early there.
  UpdateData(FALSE);

  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
  m_list.InsertColumn(0, L"", LVCFMT_LEFT, 300);
  RefreshAll();
  if (CQnSystem::instance()->layoutOptions()->getShowPageSetupManager() != 0) CheckDlgButton(kShowOnNewLayout, BST_CHECKED);
  // Taken after RefreshAll, so it holds the flag of the entry selected at start-up, or 0 when none
  // was shown. OnOK compares against it.
  m_bInitialShowPlotStyles = m_bShowPlotStyles;
  return TRUE;
}

// The order matters: the list is filled, its returned row selected, and only then do the buttons
// and details read the selection. The last two calls are explicit because no selection
// notification comes when there is no row to select.
void CVxPlotPageSetupMgrDlg::RefreshAll() {
  UpdateCurrentLayoutInfo();
  SelectRow(FillPageSetupList());
  UpdateButtons();
  ShowSelectedDetails();
}

// Rebuilds the rows, layouts first and named page setups after them, and returns the row to
// select. That is the current layout's row, -1 when it is not listed, and 0 in sheet-set mode.
// SelectRow tolerates each of these, even on an empty list.
int CVxPlotPageSetupMgrDlg::FillPageSetupList() {
  m_list.DeleteAllItems();
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (!mivo) return -1;
  OdDbDatabase* db = GetDatabase();
  const bool model = IsModelSpaceListed();
  const OdDbObjectId current = CurrentLayoutId();
  int result = m_nSetupMode == 0 ? -1 : 0;
  auto append = [&](const CString& text, const OdDbObjectId& id) {
    const int row = m_list.InsertItem(m_list.GetItemCount(), text);
    if (row >= 0) m_list.SetItemData(row, ItemValue(id));
    return row;
  };

  if (m_nSetupMode == 0) {
    OdArray<OdDbObjectId> layouts;
    mivo->getSpaceLayoutIds(db, model, layouts);
    for (const OdDbObjectId& id : layouts) {
      PlotLayoutEx record;
      // Skipped layouts take no row, so the row comes from the insertion and not from the loop: if
      // the first layout is skipped and the second is current, the result is 0.
      if (!IsListedLayout(mivo->getLayoutPlotLayout(id, record, false), record)) continue;
      const int row = append(LayoutRowText(record), id);
      if (id == current) result = row;
    }
  }

  OdArray<OdDbObjectId> pageSetups;
  mivo->getSpacePlotSettingsIds(db, model, pageSetups);
  for (const OdDbObjectId& id : pageSetups) {
    PlotLayout record;
    if (mivo->readPlotLayout(id, record, false) != eOk) continue;
    // A sheet set accepts only page setups that plot extents or layout; normal mode lists them
    // whatever their plot area.
    if (m_nSetupMode != 0 && record.plotArea != pagesetup::kAreaExtents && record.plotArea != pagesetup::kAreaLayout)
      continue;
    append(CString(record.plotsettingName.c_str()), id);
  }
  return result;
}

void CVxPlotPageSetupMgrDlg::UpdateCurrentLayoutInfo() {
  VxPlotMivoService* mivo = GetPlotMivoService();
  const OdDbObjectId current = CurrentLayoutId();
  if (m_nSetupMode != 0 || current.isNull() || !mivo) return;
  PlotLayoutEx record;
  if (mivo->getLayoutPlotLayout(current, record, false) != eOk) return;
  m_strCurrentLayout = record.layoutName == L"Model" ? Text(20597, L"模型") : CString(record.layoutName.c_str());
  m_strCurrentPageSetup =
      record.plotsettingName.isEmpty() ? Text(20594, L"<None>") : CString(record.plotsettingName.c_str());
  UpdateData(FALSE);
}

void CVxPlotPageSetupMgrDlg::ShowDetails(const OdDbObjectId& id) {
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (id.isNull() || !mivo) return;
  PlotLayout record;
  if (mivo->readPlotLayout(id, record, false) != eOk) return;
  SetDlgItemText(kDeviceName, record.plotPc3FileName.c_str());
  SetDlgItemText(kPlotter, record.plotDriverName.c_str());
  SetDlgItemText(kWhere, record.plotPortName.c_str());
  SetDlgItemText(kDescription, record.plotDescription.c_str());
  OdString size;
  if (VxPlotPaperService* paper = GetPlotPaperService())
    paper->formatPaperSize(size, record.plotpaperWidth, record.plotpaperHeight, record.plotPaperUnits);
  // The member is updated along with the control. Otherwise the next UpdateData(FALSE), for
  // example in UpdateCurrentLayoutInfo, would put the previous size back on screen.
  m_strPlotSize = size.c_str();
  SetDlgItemText(kPlotSize, m_strPlotSize);
  // Reduced to 0 or 1 so that OnOK can compare it directly with the initial flag.
  m_bShowPlotStyles = record.plotshowPlotStyles == 1 ? 1 : 0;
}

void CVxPlotPageSetupMgrDlg::ShowSelectedDetails() {
  ShowDetails(SelectedId());
  AddDetailTooltips();
}

// Reads the values back from the controls, so it must run after ShowDetails, and again whenever
// the selection changes. An empty description gets the explanation alone, without a blank first
// line.
void CVxPlotPageSetupMgrDlg::AddDetailTooltips() {
  if (!m_toolTip.GetSafeHwnd()) return;
  auto add = [&](int control, const CString& text) {
    if (CWnd* window = GetDlgItem(control)) m_toolTip.AddTool(window, text);
  };
  CString text;
  GetDlgItemText(kCurrentLayout, text);
  add(kCurrentLayout, text);
  for (const ControlTip& tip : kDetailTips) {
    GetDlgItemText(tip.control, text);
    add(tip.control, text + L"\n" + Text(tip.textId, tip.text));
  }
  GetDlgItemText(kDescription, text);
  const CString description = Text(kDescriptionTip.textId, kDescriptionTip.text);
  add(kDescription, text.IsEmpty() ? description : text + L"\n" + description);
  for (const ControlTip& tip : kButtonTips) add(tip.control, Text(tip.textId, tip.text));
}

// Sheet-set mode has no current layout, so Set Current stays off and Modify needs only a
// selection. In normal mode the current layout itself can be modified but not set current; for
// another entry Modify depends on canSetCurrent, and stays off when the service gives no answer.
void CVxPlotPageSetupMgrDlg::UpdateButtons() {
  const OdDbObjectId id = SelectedId();
  CWnd* setCurrent = GetDlgItem(kSetCurrent);
  CWnd* modify = GetDlgItem(kModify);
  auto enable = [](CWnd* button, bool on) {
    if (button) button->EnableWindow(on ? TRUE : FALSE);
  };
  if (m_nSetupMode != 0) {
    enable(setCurrent, false);
    enable(modify, !id.isNull());
    return;
  }
  if (id.isNull()) {
    enable(setCurrent, false);
    enable(modify, false);
    return;
  }
  const OdDbObjectId current = CurrentLayoutId();
  if (!current.isValid()) return;
  enable(setCurrent, id != current);
  bool answer = false;
  if (id != current)
    if (VxPlotMivoService* mivo = GetPlotMivoService()) mivo->canSetCurrent(id, answer);
  enable(modify, id == current || answer);
}

int CVxPlotPageSetupMgrDlg::SelectedRow() const {
  return m_list.GetSafeHwnd() ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
}

OdDbObjectId CVxPlotPageSetupMgrDlg::SelectedId() const {
  const int row = SelectedRow();
  if (row < 0) return OdDbObjectId();
  const OdDbObjectId id = ItemObject(m_list.GetItemData(row));
  return id.isValid() ? id : OdDbObjectId();
}

// An out-of-range row is ignored, so callers may pass -1. Selected and focused are set in one call
// because OnItemChanged reacts only when both arrive together. The selection mark is what the
// click handlers use to restore the row after a click beside the rows.
void CVxPlotPageSetupMgrDlg::SelectRow(int row) {
  if (row < 0 || row >= m_list.GetItemCount()) return;
  m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_list.SetSelectionMark(row);
}

// Shows the details itself because a row that is already selected and focused raises no change
// notification. An id that is invalid or not in the list leaves the selection alone.
void CVxPlotPageSetupMgrDlg::SelectPageSetupById(const OdDbObjectId& id) {
  if (!id.isValid()) return;
  for (int row = 0; row < m_list.GetItemCount(); ++row) {
    if (ItemObject(m_list.GetItemData(row)) != id) continue;
    SelectRow(row);
    ShowDetails(id);
    AddDetailTooltips();
    return;
  }
}

// The list also reports rows that lose their state. When the selection moves from row 1 to row 2,
// the notice for row 1 lacks the two bits and is ignored, so the details are refreshed for the
// newly selected row.
void CVxPlotPageSetupMgrDlg::OnItemChanged(NMHDR* header, LRESULT* result) {
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
  const UINT wanted = LVIS_SELECTED | LVIS_FOCUSED;
  if (SelectedRow() >= 0 && (change->uNewState & wanted) == wanted) {
    UpdateButtons();
    ShowSelectedDetails();
  }
  *result = 0;
}

void CVxPlotPageSetupMgrDlg::OnListClick(NMHDR* header, LRESULT* result) {
  // A click beside the rows keeps the selection.
  if (reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem == -1) SelectRow(m_list.GetSelectionMark());
  *result = 0;
}

void CVxPlotPageSetupMgrDlg::OnListDblClk(NMHDR* header, LRESULT* result) {
  if (reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem == -1) SelectRow(m_list.GetSelectionMark());
  else OnSetCurrent();
  *result = 0;
}

void CVxPlotPageSetupMgrDlg::OnListRightClick(NMHDR* header, LRESULT* result) {
  *result = 0;
  if (reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem == -1) {
    SelectRow(m_list.GetSelectionMark());
    return;
  }
  const OdDbObjectId id = SelectedId();
  if (id.isNull()) return;
  CMenu menu;
  if (!menu.LoadMenu(kMenu)) return;
  CMenu* popup = menu.GetSubMenu(0);
  if (!popup) return;
  const OdDbObjectId current = CurrentLayoutId();
  // The null id of sheet-set mode greys the item as well, as does selecting the current layout.
  if (!current.isValid() || current == id) popup->EnableMenuItem(kMenuSetCurrent, MF_BYCOMMAND | MF_GRAYED);
  // Starts as false, so without an answer Rename and Delete stay enabled. OnBeginLabelEdit asks
  // again, starting from true, before a label opens.
  bool inUse = false;
  if (VxPlotMivoService* mivo = GetPlotMivoService()) mivo->isPlotSettingsInUse(id, inUse);
  if (inUse) {
    popup->EnableMenuItem(kMenuRename, MF_BYCOMMAND | MF_GRAYED);
    popup->EnableMenuItem(kMenuDelete, MF_BYCOMMAND | MF_GRAYED);
  }
  // TrackPopupMenu takes screen coordinates, which GetCursorPos delivers. The choice comes back as
  // a command to this dialog.
  POINT at{};
  ::GetCursorPos(&at);
  popup->TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, this);
}

// Keys are caught here before the dialog's own handling. Delete must be addressed to the list
// itself: while a label is being edited the edit box receives it, and the key removes a character
// instead of a page setup.
BOOL CVxPlotPageSetupMgrDlg::PreTranslateMessage(MSG* message) {
  if (message->message == WM_KEYDOWN && m_list.GetSafeHwnd()) {
    if (message->wParam == VK_DELETE && message->hwnd == m_list.GetSafeHwnd()) {
      OnDelete();
      return TRUE;
    }
    // F2 is consumed even when no rename starts, as on row 0 in normal mode.
    if (message->wParam == VK_F2 && ::GetFocus() == m_list.GetSafeHwnd()) {
      // The first row is the current space's layout in normal mode.
      if (SelectedRow() >= (m_nSetupMode == 0 ? 1 : 0)) OnRenameCommand();
      return TRUE;
    }
  }
  // The tooltip control learns of mouse moves only through this relay. The message is not consumed
  // and goes on to the base class.
  if (message->message == WM_MOUSEMOVE && m_toolTip.GetSafeHwnd()) {
    m_toolTip.Activate(TRUE);
    m_toolTip.RelayEvent(message);
  }
  return CVxUiDialog::PreTranslateMessage(message);
}

void CVxPlotPageSetupMgrDlg::OnShowManagerOptionClicked() {
  CQnSystem::instance()->layoutOptions()->setShowPageSetupManager(IsDlgButtonChecked(kShowOnNewLayout) ? 1 : 0);
}

// Compares the flag of the entry shown last with the one at start-up: 0 then and 1 now posts a
// regeneration, equal values post none. The drawing changes themselves were made earlier, so
// nothing is saved here.
void CVxPlotPageSetupMgrDlg::OnOK() {
  if (m_bShowPlotStyles != m_bInitialShowPlotStyles) vxedPostRegenAll();
  CVxUiDialog::OnOK();
}
