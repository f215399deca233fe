#include "preview/PlotProgressThread.h"

#include "preview/PlotProgressDlg.h"
#include "win32/window.h"

CDlgProgressThread::CDlgProgressThread(ProgressHandshake& handshake, HWND parent, bool flag, int sheetCount,
                                       bool showCancelSheet, HINSTANCE resources)
    : m_pHandshake(&handshake),
      m_hParent(parent),
      m_bFlag(flag),
      m_nSheetCount(sheetCount),
      m_bShowCancelSheet(showCancelSheet),
      m_hResources(resources) {}

BOOL CDlgProgressThread::InitInstance() {
  auto* window = new VxPlPlotProgressImpDialog(CWnd::FromHandle(m_hParent), m_hResources, m_bFlag, m_nSheetCount,
                                               m_bShowCancelSheet);
  if (window->Create(progresswindow::kTemplate, CWnd::FromHandle(::GetDesktopWindow()))) {
    window->ShowWindow(SW_SHOW);
    m_pMainWnd = window;
    window->SetOwningThread(this);
    m_pWindow = window;
  } else {
    delete window;
  }
  // The creator reads the window as soon as it is signalled, and may then
  // leave: the handshake is not ours after this.
  ProgressHandshake* handshake = m_pHandshake;
  m_pHandshake = nullptr;
  handshake->window = m_pWindow;
  handshake->ready.SetEvent();
  // Without a window the thread has nothing to run and ends.
  return m_pWindow != nullptr;
}

int CDlgProgressThread::ExitInstance() {
  if (m_pWindow) {
    m_pWindow->DestroyWindow();
    delete m_pWindow;
    m_pWindow = nullptr;
    m_pMainWnd = nullptr;
  }
  return CWinThread::ExitInstance();
}
