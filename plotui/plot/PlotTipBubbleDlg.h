#pragma once
// VxPlotTipBubbleDlg: the finished plot and publish jobs of this process as
// a tree, all of them or only those with errors, newest first; Copy puts the
// shown report on the clipboard as text. The same object is the job store
// the job log appends to; each showing builds both trees afresh from it.
#include <vector>

#include "host/ui/vx_dialog.h"
#include "mfc/controls_basic.h"
#include "mfc/controls_common.h"
#include "mfc/controls_list.h"
#include "plot/PlotJobRecord.h"

namespace jobreport {
constexpr UINT kTemplate = 21300;
constexpr int kFilter = 21301;
constexpr int kCopy = 21302;
constexpr int kAllTree = 21303;
constexpr int kErrorTree = 21304;
constexpr int kHelp = 9;
constexpr int kCopyIcon = 824;
}  // namespace jobreport

class VxPlotTipBubbleDlg : public CVxUiDialog {
  DECLARE_DYNAMIC(VxPlotTipBubbleDlg)

 public:
  VxPlotTipBubbleDlg();

  const std::vector<PlotJobRecord>& AllJobs() const { return m_allJobs; }
  const std::vector<PlotJobRecord>& ErrorJobs() const { return m_errorJobs; }
  // Appends a copy of the job; one with errors goes to the errors-only list
  // too.
  void AddJob(const PlotJobRecord& job);
  void ClearJobs();
  bool LastJobHasErrors() const { return !m_allJobs.empty() && m_allJobs.back().errors > 0; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  afx_msg void OnFilterChanged();
  afx_msg void OnCopyReport();
  afx_msg void OnHelp();

  DECLARE_MESSAGE_MAP()

 private:
  struct FillState {
    bool filled = false;
    HTREEITEM lastJob = nullptr;
  };

  void FillJobTree(CTreeCtrl& tree, const std::vector<PlotJobRecord>& jobs, FillState& state);
  void AddJobDetails(CTreeCtrl& tree, HTREEITEM job, const PlotJobRecord& record);
  void ExpandBranch(CTreeCtrl& tree, HTREEITEM item);
  void CollectItemText(CTreeCtrl& tree, HTREEITEM item);
  // The tree the filter's selected text names, or null.
  CTreeCtrl* ShownTree();
  void ShowTreeFor(const CString& filter);

  CComboBox m_filter;
  CButton m_copy;
  CTreeCtrl m_allTree;
  CTreeCtrl m_errorTree;
  std::vector<PlotJobRecord> m_allJobs;
  std::vector<PlotJobRecord> m_errorJobs;
  FillState m_errorFill;
  FillState m_allFill;
  CString m_report;
};
