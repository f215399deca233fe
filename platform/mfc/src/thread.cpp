/*
 * Starts threads, runs their message loops and finds the thread or application object for the
 * caller. AfxBeginThread makes a CWinThread and CreateThread launches ThreadEntry, which runs
 * either a plain procedure or InitInstance followed by Run. AfxEndThread leaves by throwing, so
 * ThreadEntry does the same cleanup as after a normal return. The first CWinApp constructed is the
 * global application, and AfxGetThread falls back to it on the thread that constructed it.
 */
#include "mfc/thread.h"

#include <atomic>

#include "mfc/module_state.h"
#include "temp_map.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {

// ThreadEntry sets this, so it stays null on the thread that constructed the CWinApp unless that
// thread was itself started here.
thread_local CWinThread* t_thread = nullptr;
std::atomic<CWinApp*> g_app{nullptr};

// Thrown to unwind the thread's stack, so that destructors run before the thread ends.
struct EndThread {
  UINT code;
  BOOL deleteThread;
};

DWORD WINAPI ThreadEntry(LPVOID param) {
  auto* thread = static_cast<CWinThread*>(param);
  t_thread = thread;
  UINT code = 0;
  BOOL deleteThread = TRUE;
  try {
    if (thread->m_pfnThreadProc) {
      code = thread->m_pfnThreadProc(thread->m_pThreadParams);
    } else if (!thread->InitInstance()) {
      // ExitInstance also runs when InitInstance refuses. After a normal start it is left to Run,
      // which calls it once the loop ends.
      code = static_cast<UINT>(thread->ExitInstance());
    } else {
      code = static_cast<UINT>(thread->Run());
    }
  } catch (const EndThread& end) {
    code = end.code;
    deleteThread = end.deleteThread;
  }
  // Cleared before the object may be deleted, so AfxGetThread cannot return a dead pointer during
  // the rest of the cleanup.
  t_thread = nullptr;
  vx::mfc::detail::ThreadTempMap().Clear();
  // The object goes only if both this flag and its own m_bAutoDelete, tested in Delete, allow it.
  if (deleteThread) thread->Delete();
  return code;
}

}  // namespace

CWinThread::~CWinThread() {
  if (m_hThread) ::CloseHandle(m_hThread);
}

BOOL CWinThread::CreateThread(DWORD createFlags, UINT stackSize, LPSECURITY_ATTRIBUTES security) {
  // Made suspended so that the handle and id are set before it runs.
  m_hThread = ::CreateThread(security, stackSize, &ThreadEntry, this, createFlags | CREATE_SUSPENDED, &m_nThreadID);
  if (!m_hThread) return FALSE;
  // A caller who asked for CREATE_SUSPENDED has to resume the thread itself.
  if (!(createFlags & CREATE_SUSPENDED)) ::ResumeThread(m_hThread);
  return TRUE;
}

int CWinThread::Run() {
  LONG idle = 0;
  while (true) {
    MSG peek{};
    // OnIdle gets 0, 1, 2 and so on until it returns FALSE or a message arrives. PumpMessage then
    // blocks for the next message, and the count starts again from 0.
    while (!::PeekMessageW(&peek, nullptr, 0, 0, PM_NOREMOVE) && OnIdle(idle++)) {
    }
    idle = 0;
    if (!PumpMessage()) return ExitInstance();
  }
}

BOOL CWinThread::PumpMessage() {
  if (!::GetMessageW(&m_msgCur, nullptr, 0, 0)) return FALSE;
  if (!AfxPreTranslateMessage(&m_msgCur)) {
    ::TranslateMessage(&m_msgCur);
    ::DispatchMessageW(&m_msgCur);
  }
  return TRUE;
}

BOOL CWinThread::DispatchThreadMessageEx(MSG* message) {
  LRESULT ignored = 0;
  return DispatchMapMessage(message->message, message->wParam, message->lParam, ignored, AfxSig_thread);
}

BOOL CWinThread::PreTranslateMessage(MSG* message) {
  // A message without a window was posted to the thread itself, so the thread's own message map
  // gets it.
  if (!message->hwnd && DispatchThreadMessageEx(message)) return TRUE;
  // The windows from the target up to its top-level window.
  for (HWND window = message->hwnd; window;
       window = (::GetWindowLongW(window, GWL_STYLE) & WS_CHILD) ? ::GetParent(window) : nullptr) {
    // Only permanent objects are asked; a window without one is passed over. The walk ends at the
    // first window that is not a child, because GetParent would give the owner of a popup.
    CWnd* wnd = CWnd::FromHandlePermanent(window);
    if (wnd && wnd->PreTranslateMessage(message)) return TRUE;
  }
  return FALSE;
}

void CWinThread::Delete() {
  if (m_bAutoDelete) delete this;
}

CWinApp::CWinApp(LPCWSTR appName) : m_pszAppName(appName), m_hInstance(AfxGetInstanceHandle()) {
  m_bAutoDelete = FALSE;
  m_nThreadID = ::GetCurrentThreadId();
  CWinApp* expected = nullptr;
  // A later CWinApp does not replace the first, and the destructor clears the pointer only for the
  // object that is registered.
  g_app.compare_exchange_strong(expected, this);
}

CWinApp::~CWinApp() {
  CWinApp* expected = this;
  g_app.compare_exchange_strong(expected, nullptr);
}

CWinThread* AFXAPI AfxBeginThread(AFX_THREADPROC procedure, LPVOID param, int, UINT stackSize, DWORD createFlags,
                                  LPSECURITY_ATTRIBUTES security) {
  auto* thread = new CWinThread(procedure, param);
  if (!thread->CreateThread(createFlags, stackSize, security)) {
    delete thread;
    return nullptr;
  }
  // With m_bAutoDelete set and no CREATE_SUSPENDED, the thread may have finished and deleted this
  // object before the caller uses the pointer.
  return thread;
}

CWinThread* AFXAPI AfxBeginThread(CRuntimeClass* threadClass, int, UINT stackSize, DWORD createFlags,
                                  LPSECURITY_ATTRIBUTES security) {
  // This check is what makes the static_cast below valid.
  if (!threadClass || !threadClass->IsDerivedFrom(RUNTIME_CLASS(CWinThread))) return nullptr;
  auto* thread = static_cast<CWinThread*>(threadClass->CreateObject());
  if (!thread) return nullptr;
  if (!thread->CreateThread(createFlags, stackSize, security)) {
    delete thread;
    return nullptr;
  }
  return thread;
}

void AFXAPI AfxEndThread(UINT exitCode, BOOL deleteThread) { throw EndThread{exitCode, deleteThread}; }

CWinThread* AFXAPI AfxGetThread() {
  if (t_thread) return t_thread;
  CWinApp* app = g_app.load();
  return app && app->m_nThreadID == ::GetCurrentThreadId() ? app : nullptr;
}

CWinApp* AFXAPI AfxGetApp() { return g_app.load(); }

CWnd* AFXAPI AfxGetMainWnd() {
  if (CWinThread* thread = AfxGetThread())
    if (CWnd* main = thread->GetMainWnd()) return main;
  CWinApp* app = g_app.load();
  return app ? app->m_pMainWnd : nullptr;
}
