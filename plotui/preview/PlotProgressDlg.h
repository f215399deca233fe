#pragma once
// The modeless plot progress window: a sheet bar, a job bar over the sheets,
// the job's texts and the two cancel buttons. It lives on a thread of its
// own (PlotProgressThread) and is driven from the plotting thread only
// through the progress interface; the controls are changed by messages that
// the window's thread carries out.
#include <atomic>

#include "host/ui/vx_dialog.h"
#include "mfc/controls_bar.h"
#include "vplt/PlotProgress.h"

class CDlgProgressThread;

namespace progresswindow {
constexpr UINT kTemplate = 2102;
constexpr int kSheetLine = 2108;
constexpr int kStatusLine = 2106;
constexpr int kSheetBarLabel = 2107;
constexpr int kSheetBar = 2031;
constexpr int kJobLine = 1607;
constexpr int kJobBar = 1608;
constexpr int kCancelSheet = 1609;
// How much shorter the one-sheet layout is, in pixels.
constexpr int kOneSheetShrink = 55;
}  // namespace progresswindow

class VxPlPlotProgressImpDialog : public CVxUiDialog, public VxPlPlotProgressDialog {
  DECLARE_DYNAMIC(VxPlPlotProgressImpDialog)

 public:
  VxPlPlotProgressImpDialog(CWnd* parent, HINSTANCE resources, bool flag, int sheetCount, bool showCancelSheet);
  ~VxPlPlotProgressImpDialog() override;

  void SetOwningThread(CDlgProgressThread* thread) { m_pThread = thread; }

  bool isPlotCancelled() const override;
  void setPlotCancelStatus(int status) override { m_nPlotCancelStatus = status; }
  int getPlotCancelStatus() const override { return m_nPlotCancelStatus; }
  void setPlotProgressRange(int low, int high) override;
  void getPlotProgressRange(int& low, int& high) const override;
  void setPlotProgressPos(int position) override;
  int getPlotProgressPos() const override { return m_nPlotPos; }
  bool isSheetCancelled() const override;
  void setSheetCancelStatus(int status) override { m_nSheetCancelStatus = status; }
  int getSheetCancelStatus() const override { return m_nSheetCancelStatus; }
  void setSheetProgressRange(int low, int high) override;
  void getSheetProgressRange(int& low, int& high) const override;
  void setSheetProgressPos(int position) override;
  int getSheetProgressPos() const override { return m_nSheetPos; }
  bool setVisible(bool show) override;
  bool isVisible() const override;
  bool setStatusText(const wchar_t* text) override;
  bool getStatusText(wchar_t*& text) const override;
  void reservedHook() override {}
  bool resetPlotStatus() override;
  bool markPlotEnded() override;
  bool resetSheetStatus() override;
  bool markSheetEnded() override;
  bool setMessageString(int index, const wchar_t* text) override;
  bool getMessageString(int index, wchar_t*& text) const override;
  bool isSingleSheet() const override { return m_bSingleSheet; }
  void destroy() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  afx_msg void OnCancelSheet();
  afx_msg void OnTimer(UINT_PTR id);

  // The window that shows the text of a message slot (this window for the
  // caption), or null for a slot without one or a missing control.
  HWND MessageTarget(int index) const;

  bool m_bFlag;
  int m_nSheetCount;
  bool m_bShowCancelSheet;
  // Positions and ranges are written on the plotting thread; the window's
  // thread reads the sheet position in its timer.
  std::atomic<int> m_nSheetPos{0};
  int m_nPlotPos = 0;
  int m_nSheetLow = 0;
  int m_nSheetHigh = 100;
  int m_nPlotLow = 0;
  int m_nPlotHigh;
  bool m_bSingleSheet;
  CProgressCtrl m_sheetBar;
  CProgressCtrl m_jobBar;
  // Set by the buttons on the window's thread, read on the plotting thread.
  std::atomic<int> m_nPlotCancelStatus{0};
  std::atomic<int> m_nSheetCancelStatus{0};
  CDlgProgressThread* m_pThread = nullptr;

  DECLARE_MESSAGE_MAP()
};
