#pragma once
// CWinThread: worker threads (a function) and user-interface threads (a
// class with InitInstance, a message loop in Run, and ExitInstance), made by
// AfxBeginThread; CWinApp, the application object, is the main thread's.
//
// A user-interface thread runs InitInstance (FALSE ends the thread with
// ExitInstance's code), then Run: messages go through PreTranslateMessage
// (ON_THREAD_MESSAGE entries for thread messages, then the windows from the
// target up, then the dialog manager) and are dispatched until WM_QUIT;
// ExitInstance's value (by default the WM_QUIT code) is the thread's exit
// code. With m_bAutoDelete (the default) the object deletes itself when the
// thread ends; its m_hThread is closed with it.
#include "mfc/message_map.h"
#include "mfc/wnd.h"
#include "win32/threads.h"

typedef UINT(AFXAPI* AFX_THREADPROC)(LPVOID);

#define THREAD_PRIORITY_NORMAL 0

class CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)

 public:
  CWinThread() = default;
  CWinThread(AFX_THREADPROC procedure, LPVOID param) : m_pfnThreadProc(procedure), m_pThreadParams(param) {}
  ~CWinThread() override;

  // Starts the thread (suspended with CREATE_SUSPENDED).
  BOOL CreateThread(DWORD createFlags = 0, UINT stackSize = 0, LPSECURITY_ATTRIBUTES security = nullptr);
  DWORD ResumeThread() { return ::ResumeThread(m_hThread); }
  BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostThreadMessageW(m_nThreadID, message, wParam, lParam);
  }
  operator HANDLE() const { return m_hThread; }  // NOLINT

  virtual BOOL InitInstance() { return FALSE; }
  virtual int Run();
  virtual int ExitInstance() { return static_cast<int>(m_msgCur.wParam); }
  virtual BOOL PreTranslateMessage(MSG* message);
  // Takes and handles one message; FALSE on WM_QUIT.
  virtual BOOL PumpMessage();
  // Called while no message waits; TRUE asks for more idle time.
  virtual BOOL OnIdle(LONG) { return FALSE; }
  virtual CWnd* GetMainWnd() { return m_pMainWnd; }
  // Deletes the object when m_bAutoDelete.
  virtual void Delete();

  CWnd* m_pMainWnd = nullptr;
  CWnd* m_pActiveWnd = nullptr;
  BOOL m_bAutoDelete = TRUE;
  HANDLE m_hThread = nullptr;
  DWORD m_nThreadID = 0;
  MSG m_msgCur{};
  AFX_THREADPROC m_pfnThreadProc = nullptr;
  LPVOID m_pThreadParams = nullptr;

 protected:
  // The thread message map entries (ON_THREAD_MESSAGE) for a message sent
  // to no window.
  BOOL DispatchThreadMessageEx(MSG* message);
};

class CWinApp : public CWinThread {
  DECLARE_DYNAMIC(CWinApp)

 public:
  explicit CWinApp(LPCWSTR appName = nullptr);
  ~CWinApp() override;
  BOOL InitInstance() override { return TRUE; }

  LPCWSTR m_pszAppName = nullptr;
  HINSTANCE m_hInstance = nullptr;
};

CWinThread* AFXAPI AfxBeginThread(AFX_THREADPROC procedure, LPVOID param, int priority = THREAD_PRIORITY_NORMAL,
                                  UINT stackSize = 0, DWORD createFlags = 0, LPSECURITY_ATTRIBUTES security = nullptr);
// The class must have DECLARE_DYNCREATE.
CWinThread* AFXAPI AfxBeginThread(CRuntimeClass* threadClass, int priority = THREAD_PRIORITY_NORMAL,
                                  UINT stackSize = 0, DWORD createFlags = 0, LPSECURITY_ATTRIBUTES security = nullptr);
// Ends the calling MFC thread with the code (unwinding its stack).
[[noreturn]] void AFXAPI AfxEndThread(UINT exitCode, BOOL deleteThread = TRUE);
// The calling thread's CWinThread (the application's on its own thread).
CWinThread* AFXAPI AfxGetThread();
CWinApp* AFXAPI AfxGetApp();
// What the message pumps do with a message before dispatching it: the
// thread's PreTranslateMessage, or the walk from the target window up; then
// IsDialogMessageW of the outermost dialog holding the window. TRUE when
// the message was handled.
BOOL AFXAPI AfxPreTranslateMessage(MSG* message);
