/*
 * Fills a list with the offered page setups and turns the user's selection into flags for the
 * caller. Each row carries its page setup's id as item data, and the details, the sort and the
 * marking all work from that id, not from the row number. A selection change or a click on a row
 * refreshes the detail texts first and then the tool tips, which are built from those texts. The
 * flags are written only when the dialog is accepted, by OK or by a double click.
 */
#include "pagesetup/SetupinDlg.h"

#include "frame/HostServices.h"
#include "frame/LayoutPlotterText.h"
#include "frame/PaperSizeText.h"
#include "frame/PlotLayout.h"
#include "frame/PlotUiResource.h"
#include "mfc/ddx.h"
#include "pagesetup/PageSetupMgrDlg.h"
#include "pagesetup/PsetupinTexts.h"
#include "sdk/DbPlotSettings.h"
#include "win32/nls.h"

IMPLEMENT_DYNAMIC(CSetupinDlg, CVxUiDialog)

using namespace setupin;
using namespace psetupin;
using pagesetupmgr::ItemObject;
using pagesetupmgr::ItemValue;

// Right clicks and right double clicks share the plain click handler, so they too keep a row
// selected. The header is a child of the list view with control id 0, hence the 0 for its clicks.
BEGIN_MESSAGE_MAP(CSetupinDlg, CVxUiDialog)
  ON_WM_CREATE()
  ON_NOTIFY(NM_CLICK, kList, &CSetupinDlg::OnListClick)
  ON_NOTIFY(NM_RCLICK, kList, &CSetupinDlg::OnListClick)
  ON_NOTIFY(NM_RDBLCLK, kList, &CSetupinDlg::OnListClick)
  ON_NOTIFY(NM_DBLCLK, kList, &CSetupinDlg::OnListDblClk)
  ON_NOTIFY(LVN_ITEMCHANGED, kList, &CSetupinDlg::OnListItemChanged)
  ON_NOTIFY(HDN_ITEMCLICK, 0, &CSetupinDlg::OnHeaderClick)
  ON_BN_CLICKED(IDOK, &CSetupinDlg::OnBnClickedOk)
END_MESSAGE_MAP()

namespace {

constexpr int kColumnWidth = 160;
// Bits of the sort argument: sorting by location, ascending, passes 3; by name, descending, passes
// 0.
constexpr LPARAM kSortByLocation = 1;
constexpr LPARAM kSortAscending = 2;

// The five detail texts of one page setup, in control order.
struct Details {
  CString texts[5];
};

// Gives false when the page setup cannot be opened; UpdateDetails then leaves the shown texts as
// they were.
bool ReadDetails(const OdDbObjectId& id, Details& out) {
  OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(id.openObject().get());
  if (settings.isNull()) return false;
  CString& name = out.texts[0];
  CString& type = out.texts[1];
  CString& paper = out.texts[2];
  CString& where = out.texts[3];
  CString& description = out.texts[4];
  GetLayoutPlotterDisplayText(settings.get(), name, type, where, description);
  double width = 0, height = 0;
  settings->getPlotPaperSize(width, height);
  paper = FormatPaperSizeText(width, height, settings->plotPaperUnits(), settings->plotRotation());
  return true;
}

// Must keep the order of Details::texts, because UpdateDetails and UpdateToolTips use one index
// for both.
constexpr int kDetailControls[] = {kPlotterName, kPlotterType, kPlotSize, kWhere, kDescription};

}  // namespace

CSetupinDlg::CSetupinDlg(CWnd* parent) : CVxUiDialog(kTemplate, parent, GetPlotUiResourceModule()) {}

CSetupinDlg::~CSetupinDlg() = default;

void CSetupinDlg::DoDataExchange(CDataExchange* dx) {
  CVxUiDialog::DoDataExchange(dx);
  DDX_Control(dx, kList, m_list);
}

int CSetupinDlg::OnCreate(LPCREATESTRUCT create) {
  if (CVxUiDialog::OnCreate(create) == -1) return -1;
  // Wider for long names and paths; the height stays (OnInitDialog).
  ModifyStyle(DS_MODALFRAME, WS_THICKFRAME);
  return 0;
}

// The base call comes first because the data exchange attaches m_list to its control, which
// FillList needs. The tool tip window is also created before FillList, since UpdateToolTips does
// nothing without it.
BOOL CSetupinDlg::OnInitDialog() {
  CVxUiDialog::OnInitDialog();
  LockHeight();
  for (int id : {kSourcePath, kSourceFrame, kList, kDetailsFrame, kPlotterName, kPlotterType, kPlotSize, kWhere,
                 kDescription})
    StretchControlX(id, 100);
  for (int id : {IDOK, IDCANCEL, static_cast<int>(kHelp)}) MoveControlX(id, 100);
  m_toolTip.Create(this, TTS_NOPREFIX);
  if (!m_pageSetupIds.isEmpty()) EnableToolTips(TRUE);
  FillList();
  SetDlgItemText(kSourcePath, m_strSourcePath.c_str());
  return TRUE;
}

// The columns are added before the test for an empty offer, so an empty list still shows its
// headings.
void CSetupinDlg::FillList() {
  m_list.InsertColumn(0, LoadModuleText(kNameColumn), LVCFMT_LEFT, kColumnWidth);
  m_list.InsertColumn(1, LoadModuleText(kLocationColumn), LVCFMT_LEFT, kColumnWidth);
  VxPlotMivoService* mivo = GetPlotMivoService();
  if (m_pageSetupIds.isEmpty() || !mivo) return;
  for (const OdDbObjectId& id : m_pageSetupIds) {
    PlotLayout record;
    if (mivo->readPlotLayout(id, record, false) != eOk) return;
    const int row = m_list.InsertItem(m_list.GetItemCount(), record.plotsettingName.c_str());
    // The id goes with the row because a header click reorders the rows, after which a row number
    // no longer matches an index in m_pageSetupIds.
    m_list.SetItemData(row, ItemValue(id));
    m_list.SetItemText(row, 1, LoadModuleText(record.plotmodelType ? kModelLocation : kLayoutLocation));
  }
  m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
  // Selecting the first row gives the details something to show from the start.
  m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  UpdateDetails();
  UpdateToolTips();
}

// The first selected row supplies the starting texts and each further row is compared with them
// field by field. With nothing selected the previous texts stay.
void CSetupinDlg::UpdateDetails() {
  if (m_pageSetupIds.isEmpty()) return;
  POSITION position = m_list.GetFirstSelectedItemPosition();
  if (!position) return;
  Details shown;
  if (!ReadDetails(ItemObject(m_list.GetItemData(m_list.GetNextSelectedItem(position))), shown)) return;
  while (position) {
    Details other;
    if (!ReadDetails(ItemObject(m_list.GetItemData(m_list.GetNextSelectedItem(position))), other)) return;
    // A field that has differed once stays "<Varies>": for plotters A, B, A the second row sets
    // it, and the third differs from that text and sets it again.
    for (int i = 0; i < 5; ++i)
      if (shown.texts[i].CompareNoCase(other.texts[i]) != 0) shown.texts[i] = LoadModuleText(kVaries);
  }
  for (int i = 0; i < 5; ++i) SetDlgItemText(kDetailControls[i], shown.texts[i]);
}

// Reads the texts back from the controls, so it has to run after UpdateDetails or the tips would
// describe the previous selection.
void CSetupinDlg::UpdateToolTips() {
  if (!m_toolTip.GetSafeHwnd()) return;
  auto add = [&](int control, const CString& text) {
    if (CWnd* window = GetDlgItem(control)) m_toolTip.AddTool(window, text);
  };
  add(kSourcePath, m_strSourcePath.c_str());
  const ModuleText* tips[] = {&kPlotterNameTip, &kPlotterTypeTip, &kPlotSizeTip, &kWhereTip};
  for (int i = 0; i < 4; ++i) {
    CString text;
    GetDlgItemText(kDetailControls[i], text);
    add(kDetailControls[i], text + L"\n" + LoadModuleText(*tips[i]));
  }
  CString description;
  GetDlgItemText(kDescription, description);
  const CString help = LoadModuleText(kDescriptionTip);
  // An empty description shows the help text alone, without a blank first line.
  add(kDescription, description.IsEmpty() ? help : description + L"\n" + help);
}

// Finds the flag by id, as the rows may have been sorted. The caller must supply as many flags as
// ids; a flag is only ever set here, never cleared.
void CSetupinDlg::MarkRow(int row) {
  const OdDbObjectId id = ItemObject(m_list.GetItemData(row));
  for (unsigned i = 0; i < m_pageSetupIds.size(); ++i)
    if (m_pageSetupIds[i] == id) m_selectionFlags[i] = 1;
}

void CSetupinDlg::OnListItemChanged(NMHDR* header, LRESULT* result) {
  // Remembered so that a click beside the rows can select this row again.
  m_nCurrentRow = reinterpret_cast<const NMLISTVIEW*>(header)->iItem;
  UpdateDetails();
  UpdateToolTips();
  *result = 0;
}

void CSetupinDlg::OnListClick(NMHDR* header, LRESULT* result) {
  // A negative item index means the click hit no row.
  if (reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem >= 0) {
    UpdateDetails();
    UpdateToolTips();
  } else {
    // A click beside the rows keeps a row selected.
    m_list.SetItemState(m_nCurrentRow, LVIS_SELECTED, LVIS_SELECTED);
  }
  *result = 0;
}

void CSetupinDlg::OnListDblClk(NMHDR* header, LRESULT* result) {
  *result = 0;
  const int row = reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem;
  if (row < 0) {
    m_list.SetItemState(m_nCurrentRow, LVIS_SELECTED, LVIS_SELECTED);
    return;
  }
  // Only the clicked row is marked, even if others are selected. The base OnOK is called directly
  // because OnBnClickedOk would mark the whole selection.
  MarkRow(row);
  CVxUiDialog::OnOK();
}

// The rows are marked before the dialog closes, while the list can still be read. With nothing
// selected the dialog still ends with OK and no flag is set here.
void CSetupinDlg::OnBnClickedOk() {
  POSITION position = m_list.GetFirstSelectedItemPosition();
  while (position) MarkRow(m_list.GetNextSelectedItem(position));
  CVxUiDialog::OnOK();
}

void CSetupinDlg::OnHeaderClick(NMHDR* header, LRESULT* result) {
  *result = 0;
  const int column = reinterpret_cast<const NMHEADERW*>(header)->iItem;
  if (column != 0 && column != 1) return;
  // Each column keeps its own direction, which flips after each sort. From the starting values,
  // the first click on the name column sorts descending and the first on the location column
  // ascending.
  bool& ascending = column == 0 ? m_bNameAscending : m_bLocationAscending;
  m_list.SortItems(&CSetupinDlg::ComparePageSetups,
                   (column == 1 ? kSortByLocation : 0) | (ascending ? kSortAscending : 0));
  ascending = !ascending;
}

// Reads both records again for each comparison, as the rows hold ids only. If either cannot be
// read the two count as equal.
int CALLBACK CSetupinDlg::ComparePageSetups(LPARAM first, LPARAM second, LPARAM sort) {
  VxPlotMivoService* mivo = GetPlotMivoService();
  PlotLayout a, b;
  if (!mivo || mivo->readPlotLayout(ItemObject(first), a, false) != eOk ||
      mivo->readPlotLayout(ItemObject(second), b, false) != eOk)
    return 0;
  int order = 0;
  if (sort & kSortByLocation) {
    // Ascending: layout page setups before model ones.
    order = static_cast<int>(a.plotmodelType) - static_cast<int>(b.plotmodelType);
  } else {
    // CompareStringW answers 1, 2 or 3 for less, equal and greater; taking away CSTR_EQUAL, which
    // is 2, gives the -1, 0 or 1 that a sort callback returns.
    order = CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.plotsettingName.c_str(), -1,
                           b.plotsettingName.c_str(), -1) -
            CSTR_EQUAL;
  }
  return (sort & kSortAscending) ? order : -order;
}

// Mouse moves over the child controls pass through here before they are dispatched, which lets the
// tool tip window see them.
BOOL CSetupinDlg::PreTranslateMessage(MSG* message) {
  if (message->message == WM_MOUSEMOVE && m_toolTip.GetSafeHwnd()) m_toolTip.RelayEvent(message);
  return CVxUiDialog::PreTranslateMessage(message);
}
