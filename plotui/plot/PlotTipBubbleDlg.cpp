/*
 * Keeps finished plot jobs in two lists and shows them as two trees, one with every stored job and
 * one with the jobs that had errors. AddJob fills the lists at any time, with or without a window;
 * OnInitDialog then builds both trees from them. The filter box afterwards just swaps which tree
 * is visible, so changing it rebuilds nothing. Copy walks the visible tree rather than the lists,
 * so the clipboard text matches the rows on screen.
 */
#include "plot/PlotTipBubbleDlg.h"

#include <algorithm>

#include "frame/PlotUiResource.h"
#include "host/help.h"
#include "mfc/ddx.h"
#include "plot/JobReportTexts.h"
#include "win32/controls/clipboard.h"
#include "win32/controls/global_memory.h"
#include "win32/cursors.h"

IMPLEMENT_DYNAMIC(VxPlotTipBubbleDlg, CVxUiDialog)

using namespace jobreport;

BEGIN_MESSAGE_MAP(VxPlotTipBubbleDlg, CVxUiDialog)
  ON_BN_CLICKED(kHelp, &VxPlotTipBubbleDlg::OnHelp)
  ON_BN_CLICKED(kCopy, &VxPlotTipBubbleDlg::OnCopyReport)
  ON_CBN_SELCHANGE(kFilter, &VxPlotTipBubbleDlg::OnFilterChanged)
END_MESSAGE_MAP()

namespace {

CString Text(const ModuleText& text) { return LoadModuleText(text); }

// A label followed directly by its value.
CString Line(const ModuleText& label, const OdString& value) { return Text(label) + value.c_str(); }

CString Count(const ModuleText& label, uint32_t value) {
  CString number;
  number.Format(L"%u", value);
  return Text(label) + number;
}

// The selected filter entry's text.
CString SelectedText(CComboBox& combo) {
  // With nothing selected the text stays empty, which the callers treat as naming neither tree.
  CString text;
  const int selected = combo.GetCurSel();
  if (selected >= 0) combo.GetLBText(selected, text);
  return text;
}

// Puts the text on the clipboard as Unicode text; nothing when the clipboard
// cannot be opened.
void CopyToClipboard(HWND owner, const CString& text) {
  if (!OpenClipboard(owner)) return;
  // Emptying also makes the owner window the clipboard's owner, which placing new data requires.
  EmptyClipboard();
  const size_t length = static_cast<size_t>(text.GetLength());
  // The clipboard takes movable memory, and the size is in bytes with room for the terminator:
  // "abc" needs 4 characters, 8 bytes.
  if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (length + 1) * sizeof(wchar_t))) {
    if (auto* chars = static_cast<wchar_t*>(GlobalLock(block))) {
      std::copy(text.GetString(), text.GetString() + length, chars);
      chars[length] = L'\0';
      GlobalUnlock(block);
      // Once SetClipboardData succeeds the system owns the block and it must not be freed here;
      // after a failure it is still ours.
      if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
    } else {
      GlobalFree(block);
    }
  }
  // Reached on every path after a successful open, since other programs cannot use the clipboard
  // while it stays open.
  CloseClipboard();
}

}  // namespace

VxPlotTipBubbleDlg::VxPlotTipBubbleDlg() : CVxUiDialog(kTemplate, nullptr, GetPlotUiResourceModule()) {}

void VxPlotTipBubbleDlg::AddJob(const PlotJobRecord& job) {
  m_allJobs.push_back(job);
  // The two lists hold separate copies, so a job changed or removed in one must be handled in the
  // other too.
  if (job.errors > 0) m_errorJobs.push_back(job);
}

void VxPlotTipBubbleDlg::ClearJobs() {
  m_allJobs.clear();
  m_errorJobs.clear();
}

void VxPlotTipBubbleDlg::DoDataExchange(CDataExchange* dx) {
  CVxUiDialog::DoDataExchange(dx);
  DDX_Control(dx, kFilter, m_filter);
  DDX_Control(dx, kCopy, m_copy);
  DDX_Control(dx, kAllTree, m_allTree);
  DDX_Control(dx, kErrorTree, m_errorTree);
}

BOOL VxPlotTipBubbleDlg::OnInitDialog() {
  // The base call comes first because the controls are attached through DoDataExchange during it;
  // filling the filter earlier would act on controls without windows.
  CVxUiDialog::OnInitDialog();
  m_filter.AddString(Text(kFilterAll));
  m_filter.AddString(Text(kFilterErrors));
  m_filter.SetCurSel(0);
  ShowTreeFor(SelectedText(m_filter));
  // LoadIconW returns a shared icon, so nothing has to destroy it when the dialog closes.
  if (HICON copy = LoadIconW(GetPlotUiResourceModule(), MAKEINTRESOURCEW(kCopyIcon)))
    m_copy.SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(copy));
  m_allFill = {};
  m_errorFill = {};
  FillJobTree(m_allTree, m_allJobs, m_allFill);
  FillJobTree(m_errorTree, m_errorJobs, m_errorFill);
  // The root item is the first top-level row, the newest job, so that job opens fully and older
  // ones start collapsed.
  ExpandBranch(m_allTree, m_allTree.GetRootItem());
  ExpandBranch(m_errorTree, m_errorTree.GetRootItem());
  return TRUE;
}

void VxPlotTipBubbleDlg::FillJobTree(CTreeCtrl& tree, const std::vector<PlotJobRecord>& jobs, FillState& state) {
  tree.DeleteAllItems();
  state = {};
  if (jobs.empty()) {
    tree.InsertItem(Text(kNoDetails));
  } else {
    // Walking backwards while inserting each job after the previous one puts the newest on top:
    // jobs stored as 1, 2, 3 appear as 3, 2, 1.
    for (auto job = jobs.rbegin(); job != jobs.rend(); ++job) {
      const CString title = Line(kJob, job->title);
      state.lastJob = tree.InsertItem(TVIF_TEXT | TVIF_STATE, title, 0, 0, TVIS_BOLD, TVIS_BOLD, 0, TVI_ROOT,
                                      state.lastJob ? state.lastJob : TVI_LAST);
      AddJobDetails(tree, state.lastJob, *job);
    }
  }
  state.filled = true;
}

// Adds the job's summary rows and then one branch per sheet. The empty strings become blank rows
// that space out the tree and also the copied text.
void VxPlotTipBubbleDlg::AddJobDetails(CTreeCtrl& tree, HTREEITEM job, const PlotJobRecord& record) {
  const CString lines[] = {
      CString(),
      Line(kJobId, record.jobNumber),
      Line(kSheetSetName, record.sheetSetName),
      Line(kStarted, record.startTime),
      Line(kCompleted, record.endTime),
      Line(kUserId, record.user),
      Line(kProfileId, record.profile),
      Count(kTotalSheets, record.totalSheets),
      Count(kSheetsPlotted, record.sheetsPlotted),
      Count(kErrors, record.errors),
      Count(kWarnings, record.warnings),
      CString(),
  };
  for (const CString& line : lines) tree.InsertItem(line, job);
  for (const PlotSheetRecord& sheet : record.sheets) {
    HTREEITEM item = tree.InsertItem(Line(kSheet, sheet.sheetName), job);
    const CString details[] = {
        CString(),
        Line(kFile, sheet.drawingFile),
        Line(kCategory, sheet.categoryName),
        Line(kPageSetup, sheet.pageSetup),
        Line(kDevice, sheet.deviceName),
        Line(kPlotFilePath, sheet.plotFilePath),
        Line(kPaperSize, sheet.paperSize),
        CString(),
    };
    for (const CString& line : details) tree.InsertItem(line, item);
    // The spare text is filled for a sheet that failed, so its error shows as an extra row under
    // that sheet.
    if (!sheet.spare.isEmpty()) {
      tree.InsertItem(sheet.spare.c_str(), item);
      tree.InsertItem(L"", item);
    }
  }
}

// Opens the children before their parent; a null item or one without children ends the recursion.
void VxPlotTipBubbleDlg::ExpandBranch(CTreeCtrl& tree, HTREEITEM item) {
  if (!item || !tree.ItemHasChildren(item)) return;
  for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
    ExpandBranch(tree, child);
  tree.Expand(item, TVE_EXPAND);
}

CTreeCtrl* VxPlotTipBubbleDlg::ShownTree() {
  const CString filter = SelectedText(m_filter);
  if (filter == Text(kFilterAll)) return &m_allTree;
  if (filter == Text(kFilterErrors)) return &m_errorTree;
  return nullptr;
}

void VxPlotTipBubbleDlg::ShowTreeFor(const CString& filter) {
  const bool all = filter == Text(kFilterAll);
  // A text that names neither filter leaves both trees as they are.
  if (!all && filter != Text(kFilterErrors)) return;
  m_allTree.ShowWindow(all ? SW_SHOW : SW_HIDE);
  m_errorTree.ShowWindow(all ? SW_HIDE : SW_SHOW);
}

void VxPlotTipBubbleDlg::OnFilterChanged() { ShowTreeFor(SelectedText(m_filter)); }

// Appends the item's row, then its children depth first, so the report reads in the order of a
// fully expanded tree, collapsed branches included.
void VxPlotTipBubbleDlg::CollectItemText(CTreeCtrl& tree, HTREEITEM item) {
  m_report += tree.GetItemText(item) + L"\n";
  for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
    CollectItemText(tree, child);
}

void VxPlotTipBubbleDlg::OnCopyReport() {
  // CollectItemText appends to this member throughout its recursion, so it has to start empty.
  m_report.Empty();
  if (CTreeCtrl* tree = ShownTree()) {
    const bool all = tree == &m_allTree;
    for (HTREEITEM item = tree->GetRootItem(); item; item = tree->GetNextSiblingItem(item)) {
      CollectItemText(*tree, item);
      // In the full list a blank line follows each job; the errors list gets none.
      if (all) m_report += L"\n";
    }
  }
  CopyToClipboard(GetSafeHwnd(), m_report);
  m_report.Empty();
}

void VxPlotTipBubbleDlg::OnHelp() {
  CString topic;
  topic.Format(L"%s %s", L"PLOT", Text(kHelpCommand).GetString());
  vxedHelp(nullptr, topic, 0);
}
