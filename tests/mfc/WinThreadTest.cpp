// User-interface threads: InitInstance makes a window, the thread's loop
// answers messages sent from another thread, thread messages reach the
// thread's map, and the thread ends with its main window.
#include <atomic>

#include "WindowFixture.h"

namespace {

std::atomic<HWND> g_window{nullptr};
std::atomic<DWORD> g_handledOn{0};
std::atomic<int> g_threadMessages{0};
CEvent* g_ready = nullptr;
CEvent* g_ticked = nullptr;

class CEchoWnd : public CWnd {
 protected:
  afx_msg LRESULT OnDouble(WPARAM wParam, LPARAM) {
    g_handledOn = GetCurrentThreadId();
    return static_cast<LRESULT>(wParam * 2);
  }
  void PostNcDestroy() override { delete this; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CEchoWnd, CWnd)
  ON_MESSAGE(WM_APP, &CEchoWnd::OnDouble)
END_MESSAGE_MAP()

class CUiThread : public CWinThread {
  DECLARE_DYNCREATE(CUiThread)

 public:
  BOOL InitInstance() override {
    auto* wnd = new CEchoWnd;
    if (!wnd->CreateEx(0, nullptr, L"echo", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr)) return FALSE;
    m_pMainWnd = wnd;
    g_window = wnd->m_hWnd;
    g_ready->SetEvent();
    return TRUE;
  }
  int ExitInstance() override { return 17; }

 protected:
  void OnTick(WPARAM, LPARAM) {
    ++g_threadMessages;
    g_ticked->SetEvent();
  }
  DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CUiThread, CWinThread)

BEGIN_MESSAGE_MAP(CUiThread, CWinThread)
  ON_THREAD_MESSAGE(WM_APP + 5, &CUiThread::OnTick)
END_MESSAGE_MAP()

using WinThreadTest = vx::test::MfcWindowTest;

TEST_F(WinThreadTest, UiThreadAnswersCrossThreadSendMessage) {
  CEvent ready;
  g_ready = &ready;
  g_window = nullptr;
  g_threadMessages = 0;
  CWinThread* thread = AfxBeginThread(RUNTIME_CLASS(CUiThread), 0, 0, CREATE_SUSPENDED);
  ASSERT_NE(thread, nullptr);
  thread->m_bAutoDelete = FALSE;
  thread->ResumeThread();
  ASSERT_TRUE(ready.Lock(10000));
  HWND window = g_window;
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(GetWindowThreadProcessId(window, nullptr), thread->m_nThreadID);
  EXPECT_EQ(SendMessageW(window, WM_APP, 21, 0), 42);
  EXPECT_EQ(g_handledOn.load(), thread->m_nThreadID);
  EXPECT_NE(g_handledOn.load(), GetCurrentThreadId());

  CEvent ticked;
  g_ticked = &ticked;
  EXPECT_TRUE(thread->PostThreadMessage(WM_APP + 5, 0, 0));
  ASSERT_TRUE(ticked.Lock(10000));
  EXPECT_EQ(g_threadMessages.load(), 1);

  // Closing the main window ends the thread's loop.
  PostMessageW(window, WM_CLOSE, 0, 0);
  ASSERT_EQ(WaitForSingleObject(thread->m_hThread, 10000), WAIT_OBJECT_0);
  DWORD code = 0;
  GetExitCodeThread(thread->m_hThread, &code);
  EXPECT_EQ(code, 17u);
  EXPECT_FALSE(IsWindow(window));
  delete thread;
  g_ready = nullptr;
}

TEST_F(WinThreadTest, WorkerThreadAndLocks) {
  static CCriticalSection section;
  static int counter = 0;
  counter = 0;
  CEvent done(FALSE, TRUE);
  static CEvent* s_done = nullptr;
  s_done = &done;
  CWinThread* worker = AfxBeginThread(
      [](LPVOID) -> UINT {
        for (int i = 0; i < 1000; ++i) {
          CSingleLock lock(&section, TRUE);
          ++counter;
        }
        s_done->SetEvent();
        return 3;
      },
      nullptr);
  ASSERT_NE(worker, nullptr);
  for (int i = 0; i < 1000; ++i) {
    CSingleLock lock(&section);
    EXPECT_TRUE(lock.Lock());
    EXPECT_TRUE(lock.IsLocked());
    ++counter;
  }
  ASSERT_TRUE(done.Lock(10000));
  // A manual-reset event stays signalled.
  EXPECT_TRUE(done.Lock(0));
  CSingleLock lock(&section, TRUE);
  EXPECT_EQ(counter, 2000);
  // The section is recursive on its own thread.
  EXPECT_TRUE(section.Lock(0));
  section.Unlock();
  // An auto-reset event lets one wait through.
  CEvent once;
  once.SetEvent();
  EXPECT_TRUE(once.Lock(0));
  EXPECT_FALSE(once.Lock(0));
}

}  // namespace
