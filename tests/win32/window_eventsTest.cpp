// Window events for observers: what the window system raises, on which
// thread an in-context or out-of-context hook hears it, and unhooking.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "window_fixture.h"
#include "win32/controls/progress.h"
#include "win32/win_events.h"

namespace {

// One event together with what the window looked like at that moment. The text and position are
// read inside the hook procedure because the window may be gone by the time a test looks at the
// list.
struct Heard {
  DWORD event;
  HWND window;
  LONG object;
  DWORD raiser;    // the thread the event says raised it
  DWORD listener;  // the thread the procedure ran on
  std::wstring text;  // the window's text as the procedure read it
  int position;       // a progress bar's position as the procedure read it
};

// Guards g_heard, since an in-context hook fills it on the window's thread while the test runs on
// another.
std::mutex g_lock;
std::vector<Heard> g_heard;

void CALLBACK Record(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD raiser, DWORD) {
  // The window is as the event says while the procedure runs: read it.
  wchar_t text[64] = {};
  // A window being destroyed is not asked for its text, so destroy events carry an empty string.
  if (event != EVENT_OBJECT_DESTROY) GetWindowTextW(window, text, 64);
  // Value changes are taken to come from a progress bar; other events get -1. Both reads send
  // messages to the window, so they are done before the lock is taken, and no window procedure
  // runs while it is held.
  const int position = event == EVENT_OBJECT_VALUECHANGE ? static_cast<int>(SendMessageW(window, PBM_GETPOS, 0, 0)) : -1;
  std::lock_guard<std::mutex> guard(g_lock);
  g_heard.push_back({event, window, object, raiser, GetCurrentThreadId(), text, position});
}

// Hands over the list and leaves it empty, so a call also serves to reset between cases.
std::vector<Heard> Take() {
  std::lock_guard<std::mutex> guard(g_lock);
  return std::exchange(g_heard, {});
}

class WinEventsTest : public vx::test::WindowTest {
 protected:
  void TearDown() override {
    // Unhooking comes first so that nothing is added after the list is emptied. Tests that unhook
    // by themselves set the member to null to skip this.
    if (hook) UnhookWinEvent(hook);
    Take();
    WindowTest::TearDown();
  }
  HWINEVENTHOOK hook = nullptr;
};

// A window with a label and a bar, made, changed and destroyed on a thread
// of its own, as a progress window is.
void RunWindowThread(DWORD& thread, HWND& top, HWND& label, HWND& bar) {
  // Joining before the return means the output arguments are filled in and every in-context call
  // has finished when the caller goes on. The handles then name destroyed windows and are good
  // only for comparing.
  std::thread([&] {
    thread = GetCurrentThreadId();
    top = CreateWindowExW(0, L"VxTestWindow", L"Job", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    label = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, top,
                            reinterpret_cast<HMENU>(7), nullptr, nullptr);
    bar = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE, 0, 30, 100, 10, top,
                          reinterpret_cast<HMENU>(8), nullptr, nullptr);
    ShowWindow(top, SW_SHOW);
    SetWindowTextW(label, L"Sheet 1");
    SendMessageW(bar, PBM_SETPOS, 40, 0);
    SendMessageW(bar, PBM_SETPOS, 40, 0);  // no change: no event
    // The position stays at 40, yet a new range raises a value change of its own.
    SendMessageW(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 200));
    ShowWindow(top, SW_HIDE);
    // The children go with their parent, which accounts for three destroy events.
    DestroyWindow(top);
  }).join();
}

TEST_F(WinEventsTest, AnInContextHookHearsAnotherThreadsWindowOnThatThreadAsTheWindowIs) {
  hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, &Record, 0, 0, WINEVENT_INCONTEXT);
  ASSERT_NE(hook, nullptr);
  DWORD thread = 0;
  HWND top = nullptr, label = nullptr, bar = nullptr;
  RunWindowThread(thread, top, label, bar);

  std::vector<Heard> heard = Take();
  for (const Heard& h : heard) {
    EXPECT_EQ(h.raiser, thread);
    EXPECT_EQ(h.listener, thread);
  }
  struct Expected {
    DWORD event;
    HWND window;
    std::wstring text;
    int position;
  };
  // The children are created visible, so their show event follows directly, while the top window
  // waits for ShowWindow. The two value changes come from the first PBM_SETPOS and from
  // PBM_SETRANGE. On destruction the parent is reported before its children.
  const Expected expected[] = {
      {EVENT_OBJECT_CREATE, top, L"Job", -1},         {EVENT_OBJECT_CREATE, label, L"", -1},
      {EVENT_OBJECT_SHOW, label, L"", -1},            {EVENT_OBJECT_CREATE, bar, L"", -1},
      {EVENT_OBJECT_SHOW, bar, L"", -1},              {EVENT_OBJECT_SHOW, top, L"Job", -1},
      {EVENT_OBJECT_NAMECHANGE, label, L"Sheet 1", -1}, {EVENT_OBJECT_VALUECHANGE, bar, L"", 40},
      {EVENT_OBJECT_VALUECHANGE, bar, L"", 40},       {EVENT_OBJECT_HIDE, top, L"Job", -1},
      {EVENT_OBJECT_DESTROY, top, L"", -1},           {EVENT_OBJECT_DESTROY, label, L"", -1},
      {EVENT_OBJECT_DESTROY, bar, L"", -1},
  };
  // This has to stop the test on failure, because the loop below indexes both lists by the same
  // number.
  ASSERT_EQ(heard.size(), std::size(expected));
  for (size_t i = 0; i < heard.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(heard[i].event, expected[i].event);
    EXPECT_EQ(heard[i].window, expected[i].window);
    EXPECT_EQ(heard[i].text, expected[i].text);
    EXPECT_EQ(heard[i].position, expected[i].position);
    // A value change concerns the client area of the control; the other events here concern the
    // window itself.
    EXPECT_EQ(heard[i].object, heard[i].event == EVENT_OBJECT_VALUECHANGE ? OBJID_CLIENT : OBJID_WINDOW);
  }
}

TEST_F(WinEventsTest, HooksHearOnlyTheirEventsAndThreads) {
  struct Case {
    const char* name;
    DWORD min, max, thread, flags;
    size_t heard;  // of the 13 events the window thread raises
  };
  // The test's own thread raises nothing during a run, so a hook limited to it hears no events.
  const DWORD other = GetCurrentThreadId();
  // Showing label, bar and top plus one hide makes 4. Skipping the own thread means the one that
  // set the hook, not the one owning the windows, so all 13 still arrive.
  const Case cases[] = {
      {"names only", EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, 0, WINEVENT_INCONTEXT, 1},
      {"show and hide", EVENT_OBJECT_SHOW, EVENT_OBJECT_HIDE, 0, WINEVENT_INCONTEXT, 4},
      {"another thread's", EVENT_MIN, EVENT_MAX, other, WINEVENT_INCONTEXT, 0},
      {"own process skipped", EVENT_MIN, EVENT_MAX, 0, WINEVENT_INCONTEXT | WINEVENT_SKIPOWNPROCESS, 0},
      {"own thread skipped", EVENT_MIN, EVENT_MAX, 0, WINEVENT_INCONTEXT | WINEVENT_SKIPOWNTHREAD, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hook = SetWinEventHook(c.min, c.max, nullptr, &Record, 0, c.thread, c.flags);
    ASSERT_NE(hook, nullptr);
    DWORD thread = 0;
    HWND top = nullptr, label = nullptr, bar = nullptr;
    RunWindowThread(thread, top, label, bar);
    EXPECT_EQ(Take().size(), c.heard);
    EXPECT_TRUE(UnhookWinEvent(hook));
    hook = nullptr;
  }
  // A reversed range, a missing procedure and the id of another process are each refused with a
  // null hook.
  EXPECT_EQ(SetWinEventHook(EVENT_MAX, EVENT_MIN, nullptr, &Record, 0, 0, 0), nullptr);
  EXPECT_EQ(SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, nullptr, 0, 0, 0), nullptr);
  EXPECT_EQ(SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, &Record, GetCurrentProcessId() + 1, 0, 0), nullptr);
}

TEST_F(WinEventsTest, AnOutOfContextHookHearsOnItsOwnThreadWhenItTakesMessages) {
  hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, &Record, 0, 0,
                         WINEVENT_OUTOFCONTEXT);
  DWORD thread = 0;
  HWND top = nullptr, label = nullptr, bar = nullptr;
  RunWindowThread(thread, top, label, bar);
  EXPECT_TRUE(Take().empty());  // queued until this thread takes messages
  MSG message;
  // Taking messages is what runs the queued calls, so the result of PeekMessageW does not matter.
  // The label is already destroyed by then, so only its handle and the threads are checked.
  PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
  const std::vector<Heard> heard = Take();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].window, label);
  EXPECT_EQ(heard[0].raiser, thread);
  EXPECT_EQ(heard[0].listener, GetCurrentThreadId());
}

TEST_F(WinEventsTest, UnhookingEndsTheCallsAndDropsQueuedEvents) {
  hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, &Record, 0, 0, WINEVENT_OUTOFCONTEXT);
  DWORD thread = 0;
  HWND top = nullptr, label = nullptr, bar = nullptr;
  RunWindowThread(thread, top, label, bar);
  // The events are already queued at this point, and pumping afterwards must not deliver them.
  EXPECT_TRUE(UnhookWinEvent(hook));
  EXPECT_FALSE(UnhookWinEvent(hook));
  hook = nullptr;
  vx::win32::PumpMessages();
  EXPECT_TRUE(Take().empty());
}

}  // namespace

namespace {

std::atomic<bool> g_entered{false};
std::atomic<bool> g_finished{false};

// The finished flag is set only after the pause, so an unhook that returned without waiting would
// find it still false.
void CALLBACK Slow(HWINEVENTHOOK, DWORD event, HWND, LONG, LONG, DWORD, DWORD) {
  if (event != EVENT_OBJECT_NAMECHANGE) return;
  g_entered = true;
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  g_finished = true;
}

TEST_F(WinEventsTest, UnhookingWaitsForACallRunningOnAnotherThread) {
  hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, &Slow, 0, 0, WINEVENT_INCONTEXT);
  std::thread window([] {
    HWND top = CreateWindowExW(0, L"VxTestWindow", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // The rename raises the event on this thread, which stays inside Slow while the test unhooks.
    SetWindowTextW(top, L"busy");
    DestroyWindow(top);
  });
  while (!g_entered) std::this_thread::yield();
  // The loop above has seen the procedure start, so this call meets it while it is running.
  EXPECT_TRUE(UnhookWinEvent(hook));
  hook = nullptr;
  EXPECT_TRUE(g_finished);  // the procedure's object may go once unhooked
  window.join();
}

}  // namespace
