// Threads, events, waits and critical sections.
#include <atomic>
#include <chrono>

#include <thread>

#include "window_fixture.h"

namespace vx::test {
namespace {

// Exercises thread, event, wait, critical section and interlocked calls, mostly by starting a
// second thread and checking what the first observes. Waits on thread handles or joins order the
// two sides, so results are read only after the other thread has written them. Zero timeouts probe
// a state without blocking, while those of 5000 merely bound a wait expected to succeed. Thread
// procedures are lambdas without captures, so data reaches them through the LPVOID argument or
// static variables.
class ThreadsTest : public WindowTest {};

TEST_F(ThreadsTest, AThreadsHandleIsSignalledWhenItEndsAndKeepsItsExitCode) {
  DWORD id = 0;
  DWORD argument = 41;
  HANDLE thread = CreateThread(nullptr, 0, [](LPVOID p) -> DWORD { return *static_cast<DWORD*>(p) + 1; },
                               &argument, 0, &id);
  ASSERT_NE(thread, nullptr);
  EXPECT_NE(id, GetCurrentThreadId());
  EXPECT_EQ(GetThreadId(thread), id);
  // The thread reads argument from this stack frame, so the frame must not be left before the wait
  // ends.
  EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
  DWORD code = 0;
  // The open handle keeps the exit code readable after the thread is gone: 41 + 1 = 42.
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 42u);
  EXPECT_TRUE(CloseHandle(thread));
  EXPECT_FALSE(CloseHandle(thread));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(ThreadsTest, EventsResetAsTheirKindSays) {
  struct Case {
    const char* name;
    BOOL manual;
    DWORD secondWait;
  };
  const Case cases[] = {{"auto reset", FALSE, WAIT_TIMEOUT}, {"manual reset", TRUE, WAIT_OBJECT_0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HANDLE event = CreateEventW(nullptr, c.manual, FALSE, nullptr);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    SetEvent(event);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    // The wait before this one used up an auto-reset event's signal, so it times out here. A
    // manual-reset event stays signalled until ResetEvent.
    EXPECT_EQ(WaitForSingleObject(event, 10), c.secondWait);
    ResetEvent(event);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    CloseHandle(event);
  }
}

TEST_F(ThreadsTest, WaitingForSeveralObjects) {
  HANDLE a = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE b = CreateEventW(nullptr, TRUE, TRUE, nullptr);
  HANDLE both[] = {a, b};
  // Only b starts signalled, and the result carries its index, 1. Waiting for both then times out
  // because a is still unset.
  EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_OBJECT_0 + 1);
  EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 0), WAIT_TIMEOUT);
  HANDLE setter = CreateThread(nullptr, 0, [](LPVOID e) -> DWORD {
    Sleep(20);
    SetEvent(static_cast<HANDLE>(e));
    return 0;
  }, a, 0, nullptr);
  EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 5000), WAIT_OBJECT_0);
  HANDLE bad[] = {a, reinterpret_cast<HANDLE>(0x999)};
  // One invalid handle fails the whole wait, even though a is signalled by now.
  EXPECT_EQ(WaitForMultipleObjects(2, bad, FALSE, 0), WAIT_FAILED);
  // The setter uses a, so it has to finish before that handle is closed.
  WaitForSingleObject(setter, INFINITE);
  for (HANDLE h : {a, b, setter}) CloseHandle(h);
}

TEST_F(ThreadsTest, MessageWaitsReturnForMessagesAndHandleSentOnes) {
  HANDLE never = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  EXPECT_EQ(MsgWaitForMultipleObjects(1, &never, FALSE, 0, QS_ALLINPUT), WAIT_TIMEOUT);
  PostThreadMessageW(GetCurrentThreadId(), WM_USER, 0, 0);
  // One past the last handle index means a message arrived; with one handle that is WAIT_OBJECT_0
  // + 1.
  EXPECT_EQ(MsgWaitForMultipleObjects(1, &never, FALSE, 1000, QS_POSTMESSAGE), WAIT_OBJECT_0 + 1);
  MSG m;
  // Takes the posted message out so it does not linger in the queue for the steps below.
  PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE);
  HWND mine = Top(RECT{0, 0, 10, 10});
  vx::win32::PumpMessages();
  HANDLE sender = CreateThread(nullptr, 0, [](LPVOID w) -> DWORD {
    return static_cast<DWORD>(SendMessageW(static_cast<HWND>(w), WM_USER, 0, 0));
  }, mine, 0, nullptr);
  // Installing this after the sender starts is still in time: the sent message can run only on
  // this thread, once it waits below. The wake mask of 0 there means only the sender's end
  // finishes the wait.
  Handle(mine, [](HWND, UINT m, WPARAM, LPARAM, LRESULT* r) {
    if (m != WM_USER) return false;
    *r = 9;
    return true;
  });
  // The sender is answered while this thread waits for it.
  EXPECT_EQ(MsgWaitForMultipleObjects(1, &sender, FALSE, 5000, 0), WAIT_OBJECT_0);
  DWORD code = 0;
  GetExitCodeThread(sender, &code);
  // The sender returns the SendMessageW result as its exit code, which carries the handler's 9
  // back here.
  EXPECT_EQ(code, 9u);
  CloseHandle(sender);
  CloseHandle(never);
}

TEST_F(ThreadsTest, WindowsOfAnEndingThreadAreDestroyed) {
  static HWND made = nullptr;
  HANDLE thread = CreateThread(nullptr, 0, [](LPVOID) -> DWORD {
    made = CreateWindowExW(0, kClass, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    // Returns without destroying the window, so the WM_DESTROY found in the log comes from the
    // thread's end.
    return 0;
  }, nullptr, 0, nullptr);
  WaitForSingleObject(thread, 5000);
  CloseHandle(thread);
  EXPECT_NE(made, nullptr);
  EXPECT_FALSE(IsWindow(made));
  EXPECT_FALSE(Names(made, {WM_DESTROY}).empty());
}

TEST_F(ThreadsTest, CriticalSectionsAreRecursiveAndExclusive) {
  CRITICAL_SECTION cs;
  InitializeCriticalSection(&cs);
  EnterCriticalSection(&cs);
  EnterCriticalSection(&cs);
  EXPECT_EQ(cs.RecursionCount, 2);
  // Starts TRUE so that a FALSE afterwards proves the other thread tried and was refused.
  std::atomic<BOOL> otherGot{TRUE};
  std::thread([&] { otherGot = TryEnterCriticalSection(&cs); }).join();
  EXPECT_FALSE(otherGot.load());
  // Two enters need two leaves; after just one the section would still be owned and the next
  // attempt would fail.
  LeaveCriticalSection(&cs);
  LeaveCriticalSection(&cs);
  std::thread([&] {
    otherGot = TryEnterCriticalSection(&cs);
    // Ownership belongs to the thread that entered, so it must leave before ending and before the
    // section is deleted.
    if (otherGot) LeaveCriticalSection(&cs);
  }).join();
  EXPECT_TRUE(otherGot.load());
  DeleteCriticalSection(&cs);
  LONG volatile n = 0;
  EXPECT_EQ(InterlockedIncrement(&n), 1);
  EXPECT_EQ(InterlockedDecrement(&n), 0);
  // Returns the value held before the exchange, 0, which matched the comparand, so n becomes 5.
  EXPECT_EQ(InterlockedCompareExchange(&n, 5, 0), 0);
  EXPECT_EQ(n, 5);
}

TEST_F(ThreadsTest, SuspendedThreadsWaitForResume) {
  static std::atomic<bool> ran{false};
  ran = false;
  HANDLE thread = CreateThread(nullptr, 0, [](LPVOID) -> DWORD {
    ran = true;
    return 0;
  }, nullptr, CREATE_SUSPENDED, nullptr);
  // A timeout shows the thread has not ended, and ran shows its body has not even begun.
  EXPECT_EQ(WaitForSingleObject(thread, 30), WAIT_TIMEOUT);
  EXPECT_FALSE(ran.load());
  ResumeThread(thread);
  EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
  EXPECT_TRUE(ran.load());
  CloseHandle(thread);
}

}  // namespace
}  // namespace vx::test
