#pragma once
// The user-interface thread of one progress window: it makes and shows the
// window, runs its messages until the window's destroy posts WM_QUIT, and
// destroys and deletes the window on its way out (the thread object deletes
// itself then).
#include "mfc/sync.h"
#include "mfc/thread.h"

class VxPlPlotProgressImpDialog;

// What the creating thread waits for: owned by the creator, written by the
// new thread before it signals `ready`, never touched by it afterwards.
struct ProgressHandshake {
  CEvent ready;  // auto-reset, not signalled
  VxPlPlotProgressImpDialog* window = nullptr;
};

class CDlgProgressThread : public CWinThread {
 public:
  CDlgProgressThread(ProgressHandshake& handshake, HWND parent, bool flag, int sheetCount, bool showCancelSheet,
                     HINSTANCE resources);

  BOOL InitInstance() override;
  int ExitInstance() override;

 private:
  ProgressHandshake* m_pHandshake;
  HWND m_hParent;
  bool m_bFlag;
  int m_nSheetCount;
  bool m_bShowCancelSheet;
  HINSTANCE m_hResources;
  VxPlPlotProgressImpDialog* m_pWindow = nullptr;
};
