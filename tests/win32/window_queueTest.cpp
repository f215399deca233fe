// Message queues: order, filters, painting, timers and other threads.
#include <atomic>
#include <thread>

#include "window_fixture.h"

namespace vx::test {
namespace {

using Strings = std::vector<std::string>;

// Drives a message queue through the Win32 calls and the vx::win32 helpers, then compares what
// came out with what went in. Windows made by Top and Child feed a message log that Names and
// Messages read and Clear empties, so setup traffic is pumped or validated away before a count
// matters. Handlers installed with Handle or creating_ replace the default answer for chosen
// messages. Timers run on a clock the code advances itself, while the cross-thread cases use a
// helper window whose own thread runs a GetMessage loop.
class WindowQueueTest : public WindowTest {};

TEST_F(WindowQueueTest, SentMessagesRunAtOncePostedOnesWaitForThePump) {
  HWND w = Top(RECT{0, 0, 10, 10});
  // Drops the paint still owed to the new window; otherwise the pump below would count it besides
  // the two posted messages.
  ValidateRect(w, nullptr);
  Clear();
  PostMessageW(w, WM_USER, 1, 0);
  SendMessageW(w, WM_USER + 1, 0, 0);
  PostMessageW(w, WM_USER + 2, 0, 0);
  EXPECT_EQ(Names(w), (Strings{"WM_USER+1"}));
  EXPECT_EQ(vx::win32::PeekPostedMessages().size(), 2u);
  // Only WM_USER and WM_USER+2 are left to pump, as the sent message bypassed the queue.
  EXPECT_EQ(vx::win32::PumpMessages(), 2);
  EXPECT_EQ(Names(w), (Strings{"WM_USER+1", "WM_USER", "WM_USER+2"}));
}

TEST_F(WindowQueueTest, PeekFiltersByWindowAndRange) {
  HWND a = Top(RECT{0, 0, 10, 10});
  HWND b = Top(RECT{0, 0, 10, 10});
  vx::win32::PumpMessages();
  PostMessageW(a, WM_USER, 0, 0);
  PostMessageW(b, WM_USER + 1, 0, 0);
  PostThreadMessageW(GetCurrentThreadId(), WM_USER + 2, 0, 0);
  MSG m;
  // PM_NOREMOVE leaves b's message queued, which is why one message remains at the end.
  EXPECT_TRUE(PeekMessageW(&m, b, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_USER + 1));
  // A window filter of -1 matches only messages without a window, so it skips the two older
  // entries and takes the thread message.
  EXPECT_TRUE(PeekMessageW(&m, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_USER + 2));
  EXPECT_EQ(m.hwnd, nullptr);
  // The thread message was the only one in this range and is already gone; WM_USER and WM_USER+1
  // lie below it.
  EXPECT_FALSE(PeekMessageW(&m, nullptr, WM_USER + 2, WM_USER + 5, PM_REMOVE));
  EXPECT_TRUE(PeekMessageW(&m, nullptr, WM_USER, WM_USER, PM_REMOVE));
  EXPECT_EQ(m.hwnd, a);
  EXPECT_EQ(vx::win32::PeekPostedMessages().size(), 1u);
}

TEST_F(WindowQueueTest, PaintComesOnlyWhenNothingElseWaitsAndOncePerWindow) {
  HWND w = Top(RECT{0, 0, 50, 50});
  vx::win32::PumpMessages();
  Clear();
  InvalidateRect(w, nullptr, TRUE);
  RECT part{0, 0, 5, 5};
  // Merges into the region already invalid, so one WM_PAINT covers both calls. Passing FALSE here
  // does not cancel the erase asked for by the first call, hence WM_ERASEBKGND in the log.
  InvalidateRect(w, &part, FALSE);
  PostMessageW(w, WM_USER, 0, 0);
  MSG m;
  ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_USER));
  ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_PAINT));
  // Default handling validates the window during this dispatch. Without that, the next peek would
  // produce WM_PAINT again.
  DispatchMessageW(&m);
  EXPECT_EQ(Names(w), (Strings{"WM_PAINT", "WM_ERASEBKGND"}));
  EXPECT_FALSE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
  RECT box;
  EXPECT_FALSE(GetUpdateRect(w, &box, FALSE));
}

TEST_F(WindowQueueTest, InvalidationOfHiddenWindowsAndRedrawOffIsDropped) {
  HWND w = Top(RECT{0, 0, 50, 50});
  vx::win32::PumpMessages();
  SendMessageW(w, WM_SETREDRAW, FALSE, 0);
  InvalidateRect(w, nullptr, TRUE);
  // Turning redraw back on does not bring back the invalidation made while it was off; a caller
  // has to invalidate again.
  SendMessageW(w, WM_SETREDRAW, TRUE, 0);
  RECT box;
  EXPECT_FALSE(GetUpdateRect(w, &box, FALSE));
  EXPECT_TRUE(IsWindowVisible(w));
  ShowWindow(w, SW_HIDE);
  InvalidateRect(w, nullptr, TRUE);
  EXPECT_FALSE(GetUpdateRect(w, &box, FALSE));
}

// Invalidates 0..20 of the parent while the child starts at 10, so the overlap is 10..20 in the
// parent, or 0..10 in the child's own coordinates. The parent's style decides whether the child
// shares the damage, unless an RDW flag overrides it.
TEST_F(WindowQueueTest, ChildInvalidationFollowsClipChildren) {
  struct Case {
    const char* name;
    DWORD parentStyle;
    UINT flags;
    bool childInvalid;
  };
  const Case cases[] = {
      {"without WS_CLIPCHILDREN", WS_POPUP | WS_VISIBLE, RDW_INVALIDATE, true},
      {"with WS_CLIPCHILDREN", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, RDW_INVALIDATE, false},
      {"RDW_ALLCHILDREN", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, RDW_INVALIDATE | RDW_ALLCHILDREN, true},
      {"RDW_NOCHILDREN", WS_POPUP | WS_VISIBLE, RDW_INVALIDATE | RDW_NOCHILDREN, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND top = Top(RECT{0, 0, 100, 100}, c.parentStyle);
    HWND child = Child(top, 1, RECT{10, 10, 30, 30});
    // Clears the paints owed from creation, so an update region found later can only come from
    // RedrawWindow.
    vx::win32::PumpMessages();
    RECT area{0, 0, 20, 20};
    RedrawWindow(top, &area, nullptr, c.flags);
    RECT box;
    EXPECT_EQ(GetUpdateRect(child, &box, FALSE) != FALSE, c.childInvalid);
    if (c.childInvalid) {
      RECT expected{0, 0, 10, 10};
      EXPECT_TRUE(EqualRect(&box, &expected));
    }
    DestroyWindow(top);
  }
}

TEST_F(WindowQueueTest, UpdateWindowPaintsNowAndBeginPaintValidates) {
  HWND w = Top(RECT{0, 0, 50, 50});
  PAINTSTRUCT seen{};
  Handle(w, [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT* r) {
    if (m != WM_PAINT) return false;
    // BeginPaint fills seen with the update rectangle and validates the window, which is what
    // makes the second UpdateWindow below send nothing.
    BeginPaint(h, &seen);
    EndPaint(h, &seen);
    *r = 0;
    return true;
  });
  vx::win32::PumpMessages();
  RECT part{5, 6, 15, 16};
  InvalidateRect(w, &part, FALSE);
  Clear();
  UpdateWindow(w);
  EXPECT_EQ(Names(w), (Strings{"WM_PAINT"}));
  EXPECT_TRUE(EqualRect(&seen.rcPaint, &part));
  // The partial invalidation passed FALSE for erasing, so no background erase was due.
  EXPECT_FALSE(seen.fErase);
  Clear();
  UpdateWindow(w);
  EXPECT_TRUE(Names(w).empty());
  // WM_ERASEBKGND answered FALSE leaves the erasing to the painter.
  Handle(w, [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT* r) {
    if (m == WM_ERASEBKGND) {
      *r = 0;
      return true;
    }
    if (m != WM_PAINT) return false;
    BeginPaint(h, &seen);
    EndPaint(h, &seen);
    return true;
  });
  // RDW_UPDATENOW runs the handler before the call returns, so seen can be read straight away.
  // BeginPaint sends WM_ERASEBKGND, gets 0 back and therefore leaves fErase set.
  RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  EXPECT_TRUE(seen.fErase);
}

TEST_F(WindowQueueTest, TimersFireOnTheTestClockOncePerDuePeriod) {
  HWND w = Top(RECT{0, 0, 10, 10});
  vx::win32::PumpMessages();
  EXPECT_EQ(SetTimer(w, 7, 100, nullptr), 7u);
  Clear();
  // One millisecond short of the period of 100, so nothing is due yet.
  vx::win32::AdvanceClock(99);
  vx::win32::PumpMessages();
  EXPECT_TRUE(Messages(WM_TIMER).empty());
  vx::win32::AdvanceClock(1);
  vx::win32::PumpMessages();
  ASSERT_EQ(Messages(WM_TIMER).size(), 1u);
  EXPECT_EQ(Messages(WM_TIMER)[0].wParam, 7u);
  // Many periods passed make one message, and the next period starts then.
  vx::win32::AdvanceClock(1000);
  vx::win32::PumpMessages();
  EXPECT_EQ(Messages(WM_TIMER).size(), 2u);
  // The late message at 1100 restarted the period, making the next one due at 1200; the clock now
  // stands at 1150.
  vx::win32::AdvanceClock(50);
  vx::win32::PumpMessages();
  EXPECT_EQ(Messages(WM_TIMER).size(), 2u);
  EXPECT_TRUE(KillTimer(w, 7));
  vx::win32::AdvanceClock(500);
  vx::win32::PumpMessages();
  EXPECT_EQ(Messages(WM_TIMER).size(), 2u);
  // The timer is already gone, so a second kill reports failure.
  EXPECT_FALSE(KillTimer(w, 7));
  // The sum of the advances, 99 + 1 + 1000 + 50 + 500, which holds only if the clock starts at
  // zero.
  EXPECT_EQ(GetTickCount(), 1650u);
}

TEST_F(WindowQueueTest, TimerProceduresAreCalledByDispatch) {
  // Static because a lambda passed as a timer procedure cannot capture; cleared since it outlives
  // a single run.
  static std::vector<UINT_PTR> fired;
  fired.clear();
  // With no window the requested id is ignored and a new one is returned, so that value is needed
  // for the comparison and for KillTimer.
  UINT_PTR id = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR idEvent, DWORD) { fired.push_back(idEvent); });
  ASSERT_NE(id, 0u);
  vx::win32::AdvanceClock(20);
  vx::win32::PumpMessages();
  EXPECT_EQ(fired, std::vector<UINT_PTR>{id});
  KillTimer(nullptr, id);
}

TEST_F(WindowQueueTest, QuitEndsGetMessageAfterThePostedMessages) {
  HWND w = Top(RECT{0, 0, 10, 10});
  vx::win32::PumpMessages();
  // Quit is requested before the post, yet GetMessageW must deliver WM_USER first and report
  // WM_QUIT only once the queue is empty.
  PostQuitMessage(3);
  PostMessageW(w, WM_USER, 0, 0);
  MSG m;
  EXPECT_TRUE(GetMessageW(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_USER));
  EXPECT_FALSE(GetMessageW(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(m.wParam, 3u);
  // An invalid window gives -1, which counts as true, so a loop has to test for a result greater
  // than zero.
  EXPECT_EQ(GetMessageW(&m, reinterpret_cast<HWND>(0x777), 0, 0), -1);
}

TEST_F(WindowQueueTest, TranslateTurnsKeysIntoCharacters) {
  struct Case {
    const char* name;
    std::vector<int> held;
    UINT key;
    UINT message;
    wchar_t expected;  // 0: no character
  };
  const Case cases[] = {
      {"letter", {}, 'A', WM_KEYDOWN, L'a'},
      {"shifted letter", {VK_SHIFT}, 'A', WM_KEYDOWN, L'A'},
      {"shifted digit", {VK_SHIFT}, '1', WM_KEYDOWN, L'!'},
      {"control letter", {VK_CONTROL}, 'C', WM_KEYDOWN, 3},
      {"return", {}, VK_RETURN, WM_KEYDOWN, L'\r'},
      {"alt shift period", {VK_MENU, VK_SHIFT}, VK_OEM_PERIOD, WM_SYSKEYDOWN, L'>'},
      {"arrow", {}, VK_LEFT, WM_KEYDOWN, 0},
      {"key up", {}, 'A', WM_KEYUP, 0},
  };
  HWND w = Top(RECT{0, 0, 10, 10});
  vx::win32::PumpMessages();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Releases modifiers held by the previous case, which would otherwise change this one's
    // character.
    vx::win32::ResetInput();
    // The simulated keyboard holds the modifiers without a focus window to
    // receive them.
    SetFocus(nullptr);
    SetActiveWindow(nullptr);
    for (int k : c.held) vx::win32::KeyDown(k);
    // Built by hand and never queued: the modifiers come from the simulated keyboard state, and
    // TranslateMessage posts the character to w. Control with C, the third letter, gives 3.
    MSG key{w, c.message, c.key, 1, 0, {0, 0}};
    EXPECT_EQ(TranslateMessage(&key) != FALSE, c.expected != 0);
    MSG m{};
    // This range also spans WM_SYSKEYDOWN, so an Alt press queued for w would be mistaken for the
    // character. Clearing focus and activation above prevents that.
    bool got = PeekMessageW(&m, w, WM_CHAR, WM_SYSCHAR, PM_REMOVE);
    EXPECT_EQ(got, c.expected != 0);
    if (got) {
      EXPECT_EQ(m.wParam, static_cast<WPARAM>(c.expected));
      EXPECT_EQ(m.message, c.message == WM_SYSKEYDOWN ? static_cast<UINT>(WM_SYSCHAR) : static_cast<UINT>(WM_CHAR));
    }
  }
}

TEST_F(WindowQueueTest, RegisteredMessagesShareNumbersByName) {
  UINT a = RegisterWindowMessageW(L"VxPlot.Changed");
  EXPECT_GE(a, 0xC000u);
  EXPECT_LE(a, 0xFFFFu);
  // Names are compared without regard to case, so this spelling yields the same number.
  EXPECT_EQ(RegisterWindowMessageW(L"vxplot.changed"), a);
  EXPECT_NE(RegisterWindowMessageW(L"VxPlot.Other"), a);
  EXPECT_EQ(RegisterWindowMessageW(L""), 0u);
}

// A window on its own thread, pumped by GetMessage until WM_QUIT.
class WorkerWindow {
 public:
  // Returns only once the window and thread id can be read. The thread starts in the body, after
  // the members declared below thread_ have been initialised. It stores ready_ last, so the atomic
  // write publishes the two plain fields to the thread that spins on it.
  explicit WorkerWindow(const wchar_t* className) {
    thread_ = std::thread([this, className] {
      window_ = CreateWindowExW(0, className, L"worker", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
      threadId_ = GetCurrentThreadId();
      ready_ = true;
      MSG m;
      while (GetMessageW(&m, nullptr, 0, 0) > 0) DispatchMessageW(&m);
    });
    while (!ready_) std::this_thread::yield();
  }
  ~WorkerWindow() {
    // Must come before the join, since the loop ends only on WM_QUIT and join would otherwise wait
    // forever.
    PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    thread_.join();
  }
  HWND window() const { return window_; }
  DWORD thread() const { return threadId_; }

 private:
  std::thread thread_;
  std::atomic<bool> ready_{false};
  HWND window_ = nullptr;
  DWORD threadId_ = 0;
};

TEST_F(WindowQueueTest, SendingToAnotherThreadRunsThereAndReturnsItsResult) {
  std::atomic<DWORD> ranOn{0};
  std::atomic<HWND> worker{nullptr};
  // Set before the worker starts, so its thread never sees the handler half assigned.
  creating_ = [&](HWND h, UINT m, WPARAM w, LPARAM, LRESULT* r) {
    if (m != WM_USER) return false;
    ranOn = GetCurrentThreadId();
    *r = static_cast<LRESULT>(w * 2);
    return true;
  };
  // Declared after the variables the handler captures, so its destructor joins the thread before
  // they disappear.
  WorkerWindow other(kClass);
  EXPECT_EQ(SendMessageW(other.window(), WM_USER, 21, 0), 42);
  EXPECT_EQ(ranOn.load(), other.thread());
  EXPECT_NE(ranOn.load(), GetCurrentThreadId());
  EXPECT_EQ(GetWindowThreadProcessId(other.window(), nullptr), other.thread());
  (void)worker;
}

TEST_F(WindowQueueTest, ASenderHandlesMessagesSentBackWhileItWaits) {
  HWND mine = Top(RECT{0, 0, 10, 10});
  vx::win32::PumpMessages();
  std::atomic<bool> inSend{false};
  creating_ = [&](HWND h, UINT m, WPARAM, LPARAM l, LRESULT* r) {
    // The handler serves both threads and tells them apart by window. The worker gets 10 from
    // mine, adds 1 and returns 11 to the original sender.
    if (m == WM_USER && h != mine) {
      // On the worker: ask the sender's window, which must answer although
      // its thread is blocked in SendMessageW.
      *r = SendMessageW(reinterpret_cast<HWND>(l), WM_USER + 1, 0, 0) + 1;
      return true;
    }
    if (m == WM_USER + 1 && h == mine) {
      // True only while handling a message sent from another thread, so it is sampled here and
      // expected false after the send returns.
      inSend = InSendMessage() != FALSE;
      *r = 10;
      return true;
    }
    return false;
  };
  WorkerWindow other(kClass);
  EXPECT_EQ(SendMessageW(other.window(), WM_USER, 0, reinterpret_cast<LPARAM>(mine)), 11);
  EXPECT_TRUE(inSend.load());
  EXPECT_FALSE(InSendMessage());
}

TEST_F(WindowQueueTest, PostedMessagesReachAnotherThreadsLoop) {
  std::atomic<int> got{0};
  creating_ = [&](HWND, UINT m, WPARAM w, LPARAM, LRESULT*) {
    if (m == WM_USER) got += static_cast<int>(w);
    return false;
  };
  {
    WorkerWindow other(kClass);
    PostMessageW(other.window(), WM_USER, 5, 0);
    // Posting does not wait for the receiver, so got may be read only after this reports that the
    // other thread's messages were handled.
    ASSERT_TRUE(vx::win32::PumpThreadMessages(other.thread(), 5000));
    EXPECT_EQ(got.load(), 5);
  }
  EXPECT_FALSE(PostThreadMessageW(0xFFFFFF, WM_USER, 0, 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_THREAD_ID));
}

}  // namespace
}  // namespace vx::test
