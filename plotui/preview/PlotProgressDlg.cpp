/*
 * Shows plot progress in a modeless window that the plotting thread drives while the window's own
 * thread runs its messages. Positions and ranges are stored in members first and then passed to
 * the bars, so the getters answer without asking a control. The cancel buttons stop nothing
 * themselves: they store status codes, which the plotting side has to poll through isPlotCancelled
 * and isSheetCancelled. The life of the window ends in destroy, which detaches it from the
 * service, posts WM_QUIT to its thread and waits for that thread to finish.
 */
#include "preview/PlotProgressDlg.h"

#include <cstring>

#include "frame/PlotUiString.h"
#include "mfc/controls_basic.h"
#include "mfc/ddx.h"
#include "preview/PlotProgressService.h"
#include "preview/PlotProgressThread.h"
#include "win32/threads.h"
#include "win32/window.h"

IMPLEMENT_DYNAMIC(VxPlPlotProgressImpDialog, CVxUiDialog)

using namespace progresswindow;

BEGIN_MESSAGE_MAP(VxPlPlotProgressImpDialog, CVxUiDialog)
  ON_BN_CLICKED(kCancelSheet, &VxPlPlotProgressImpDialog::OnCancelSheet)
  ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

// The caller owns the returned array and must release it with delete[]. The length excludes the
// terminator, so a text of 5 characters gets an array of 6.
wchar_t* NewCopy(HWND window) {
  const int length = ::GetWindowTextLengthW(window);
  auto* copy = new wchar_t[static_cast<size_t>(length) + 1];
  ::GetWindowTextW(window, copy, length + 1);
  return copy;
}

}  // namespace

// m_bSingleSheet is true for exactly one sheet, while the layout code tests for fewer than two. A
// count of 0 thus gets the small layout, but isSingleSheet() answers false.
VxPlPlotProgressImpDialog::VxPlPlotProgressImpDialog(CWnd* parent, HINSTANCE resources, bool flag, int sheetCount,
                                                     bool showCancelSheet)
    : CVxUiDialog(kTemplate, parent, resources),
      m_bFlag(flag),
      m_nSheetCount(sheetCount),
      m_bShowCancelSheet(showCancelSheet),
      m_nPlotHigh(sheetCount),
      m_bSingleSheet(sheetCount == 1) {}

VxPlPlotProgressImpDialog::~VxPlPlotProgressImpDialog() = default;

void VxPlPlotProgressImpDialog::DoDataExchange(CDataExchange* dx) {
  CVxUiDialog::DoDataExchange(dx);
  DDX_Control(dx, kSheetBar, m_sheetBar);
  DDX_Control(dx, kJobBar, m_jobBar);
}

BOOL VxPlPlotProgressImpDialog::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the two bar members to their controls. It
  // must come before the first SetRange.
  CDialog::OnInitDialog();
  CenterWindow();
  m_sheetBar.SetRange(0, 100);
  m_sheetBar.SetPos(0);
  m_jobBar.SetRange(0, static_cast<short>(m_nSheetCount));
  m_jobBar.SetPos(0);
  // The one-sheet layout has no use for a job bar: the bar and its text are hidden, Cancel moves
  // up over the gap, and the window loses the same height at its bottom edge.
  if (m_nSheetCount < 2) {
    if (HWND cancel = ::GetDlgItem(m_hWnd, IDCANCEL)) {
      PlotUiString text(20872, L"&Cancel");
      ::SetWindowTextW(cancel, LoadPlotUiString(text));
      RECT rect{};
      ::GetWindowRect(cancel, &rect);
      // GetWindowRect gives screen coordinates, but a child is placed in its parent's client
      // coordinates, hence the conversion. A button at client y 200 ends up at 145.
      POINT topLeft{rect.left, rect.top};
      ::ScreenToClient(m_hWnd, &topLeft);
      ::SetWindowPos(cancel, nullptr, topLeft.x, topLeft.y - kOneSheetShrink, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RECT window{};
    ::GetWindowRect(m_hWnd, &window);
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, window.right - window.left, window.bottom - window.top - kOneSheetShrink,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (int id : {kJobBar, kJobLine})
      if (HWND control = ::GetDlgItem(m_hWnd, id)) ::ShowWindow(control, SW_HIDE);
  }
  // Cancelling one sheet makes sense only when others remain, so the button needs both the
  // caller's wish and at least two sheets.
  if (HWND cancelSheet = ::GetDlgItem(m_hWnd, kCancelSheet))
    ::ShowWindow(cancelSheet, m_bShowCancelSheet && m_nSheetCount >= 2 ? SW_SHOW : SW_HIDE);
  return TRUE;
}

void VxPlPlotProgressImpDialog::OnCancel() {
  // Both branches make isPlotCancelled() true, since it looks for 2 in either status. The window
  // object and its thread remain until destroy().
  if (m_nSheetCount < 2) m_nPlotCancelStatus = 2;
  else m_nSheetCancelStatus = 2;
  CDialog::OnCancel();
}

// Status 1 drops the current sheet only: isSheetCancelled() turns true, while isPlotCancelled()
// does not react to it.
void VxPlPlotProgressImpDialog::OnCancelSheet() { m_nSheetCancelStatus = 1; }

void VxPlPlotProgressImpDialog::OnTimer(UINT_PTR) {
  // The position is read once, so the end test and the step use the same value even if the
  // plotting thread moves it in between.
  const int position = m_nSheetPos;
  if (position == m_nSheetHigh) ::KillTimer(m_hWnd, 1);
  setSheetProgressPos(position + 1);
  Default();
}

bool VxPlPlotProgressImpDialog::isPlotCancelled() const {
  // Status 1 comes from markPlotEnded, so an ended plot also reads as cancelled. A 2 in the sheet
  // status is the Cancel button of a window with several sheets.
  const int plot = m_nPlotCancelStatus;
  return plot == 1 || plot == 2 || m_nSheetCancelStatus == 2;
}

bool VxPlPlotProgressImpDialog::isSheetCancelled() const {
  // 1 is the sheet's cancel button and 3 is markSheetEnded. 2 is left out because it stands for
  // the whole plot.
  const int sheet = m_nSheetCancelStatus;
  return sheet == 1 || sheet == 3;
}

void VxPlPlotProgressImpDialog::setPlotProgressRange(int low, int high) {
  m_nPlotLow = low;
  m_nPlotHigh = high;
  // The bar takes 16-bit bounds, as the real control's PBM_SETRANGE does.
  if (m_jobBar.m_hWnd) m_jobBar.SetRange(static_cast<short>(low), static_cast<short>(high));
}

void VxPlPlotProgressImpDialog::getPlotProgressRange(int& low, int& high) const {
  low = m_nPlotLow;
  high = m_nPlotHigh;
}

void VxPlPlotProgressImpDialog::setPlotProgressPos(int position) {
  m_nPlotPos = position;
  // The bar has no window until DoDataExchange attaches it; before that only the member changes.
  if (m_jobBar.m_hWnd) m_jobBar.SetPos(position);
}

void VxPlPlotProgressImpDialog::setSheetProgressRange(int low, int high) {
  m_nSheetLow = low;
  m_nSheetHigh = high;
  if (m_sheetBar.m_hWnd) m_sheetBar.SetRange(static_cast<short>(low), static_cast<short>(high));
}

void VxPlPlotProgressImpDialog::getSheetProgressRange(int& low, int& high) const {
  low = m_nSheetLow;
  high = m_nSheetHigh;
}

void VxPlPlotProgressImpDialog::setSheetProgressPos(int position) {
  // Written from both threads, by the plotting side and by OnTimer, which is why this position is
  // atomic and the job position is not.
  m_nSheetPos = position;
  if (m_sheetBar.m_hWnd) m_sheetBar.SetPos(position);
}

bool VxPlPlotProgressImpDialog::setVisible(bool show) {
  ::ShowWindow(m_hWnd, show ? SW_SHOW : SW_HIDE);
  return true;
}

bool VxPlPlotProgressImpDialog::isVisible() const { return ::IsWindowVisible(m_hWnd) != FALSE; }

bool VxPlPlotProgressImpDialog::setStatusText(const wchar_t* text) {
  HWND status = ::GetDlgItem(m_hWnd, kStatusLine);
  if (!status) return false;
  ::SetWindowTextW(status, text ? text : L"");
  return true;
}

bool VxPlPlotProgressImpDialog::getStatusText(wchar_t*& text) const {
  HWND status = ::GetDlgItem(m_hWnd, kStatusLine);
  // On failure text is left untouched; on success it points to a new array that the caller must
  // delete[].
  if (!status) return false;
  text = NewCopy(status);
  return true;
}

// Nothing reads these results; they say the status was set.
bool VxPlPlotProgressImpDialog::resetPlotStatus() {
  // This leaves the sheet status alone. After Cancel with several sheets, isPlotCancelled() stays
  // true until that status changes too.
  m_nPlotCancelStatus = 0;
  return true;
}

bool VxPlPlotProgressImpDialog::markPlotEnded() {
  m_nPlotCancelStatus = 1;
  return true;
}

bool VxPlPlotProgressImpDialog::resetSheetStatus() {
  // This also wipes a 2 left by Cancel with several sheets, as markSheetEnded does, so
  // isPlotCancelled() has to be read before either call.
  m_nSheetCancelStatus = 0;
  return true;
}

bool VxPlPlotProgressImpDialog::markSheetEnded() {
  m_nSheetCancelStatus = 3;
  return true;
}

HWND VxPlPlotProgressImpDialog::MessageTarget(int index) const {
  switch (index) {
    case 0: return m_hWnd;
    case 1: return ::GetDlgItem(m_hWnd, kSheetLine);
    case 3: return ::GetDlgItem(m_hWnd, kStatusLine);
    case 4: return ::GetDlgItem(m_hWnd, kSheetBarLabel);
    case 5: return ::GetDlgItem(m_hWnd, kJobLine);
    case 6:
    case 9: return ::GetDlgItem(m_hWnd, IDCANCEL);
    case 8: return ::GetDlgItem(m_hWnd, kCancelSheet);
    default: return nullptr;
  }
}

bool VxPlPlotProgressImpDialog::setMessageString(int index, const wchar_t* text) {
  if (HWND target = MessageTarget(index)) ::SetWindowTextW(target, text ? text : L"");
  return true;
}

bool VxPlPlotProgressImpDialog::getMessageString(int index, wchar_t*& text) const {
  // For a slot without a control, such as 2 or 7, text is not assigned and the result is still
  // true. Callers should set their pointer to null first.
  if (HWND target = MessageTarget(index)) text = NewCopy(target);
  return true;
}

void VxPlPlotProgressImpDialog::destroy() {
  // The service stops calling this window before it goes.
  if (VxPlotProgressDialogServiceImpl* service = VxPlotProgressDialogServiceImpl::Running()) service->ForgetWindow(this);
  // The thread is known only once InitInstance has created the window and called SetOwningThread.
  CDlgProgressThread* thread = m_pThread;
  if (!thread) return;
  // The thread deletes itself, this window and its own handle on the way
  // out; the wait rests on a handle of our own.
  HANDLE handle = nullptr;
  ::DuplicateHandle(::GetCurrentProcess(), thread->m_hThread, ::GetCurrentProcess(), &handle, 0, FALSE,
                    DUPLICATE_SAME_ACCESS);
  // WM_QUIT ends the message loop, and ExitInstance then deletes this object, so no member may be
  // touched from here on. Call destroy from another thread only: the window's own thread would
  // wait for itself forever.
  thread->PostThreadMessage(WM_QUIT, 0, 0);
  if (handle) {
    ::WaitForSingleObject(handle, INFINITE);
    ::CloseHandle(handle);
  }
}
