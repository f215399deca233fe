// The progress window on its own thread, driven from the test's thread as
// the plotting code drives it; the window's buttons are clicked on the
// window's thread.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ModuleFixture.h"
#include "preview/PlotProgressDlg.h"
#include "preview/PlotProgressService.h"
#include "vplt/PlotProgress.h"
#include "win32/controls/button.h"
#include "win32/threads.h"
#include "win32/window.h"

namespace vx::test {
namespace {

using namespace progresswindow;

// The window's top-level handle: the one window of the progress thread
// holding the sheet bar.
HWND FindProgressWindow(DWORD notThread) {
  // The window procedure's callback has no captures, so this struct carries the thread to skip in
  // and the found window out, passed through LPARAM.
  struct Search {
    DWORD notThread;
    HWND found = nullptr;
  } search{notThread};
  // Thread ids 1 to 255 are tried in turn until a window matches. An id that belongs to no thread
  // enumerates nothing, so gaps between ids do no harm.
  for (DWORD thread = 1; thread < 256 && !search.found; ++thread) {
    // The caller's own windows are left out, so the result always belongs to another thread.
    if (thread == notThread) continue;
    ::EnumThreadWindows(
        thread,
        [](HWND window, LPARAM param) -> BOOL {
          auto* s = reinterpret_cast<Search*>(param);
          // TRUE goes on to the thread's next window and FALSE ends the enumeration; a window
          // without the sheet bar as a child is passed over.
          if (!::GetDlgItem(window, kSheetBar)) return TRUE;
          s->found = window;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
  }
  // Null when no thread tried has such a window, so tests assert the handle before using it.
  return search.found;
}

// A click as the button sends it; handled on the window's thread while
// this thread waits.
void Click(HWND window, int id) {
  HWND button = ::GetDlgItem(window, id);
  // A fatal assertion in a helper returns from the helper only: the calling test goes on and its
  // next expectations fail as well.
  ASSERT_NE(button, nullptr) << id;
  ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// Text beyond 255 characters is cut. The zeroed buffer gives an empty string when the window has
// no text or the call fails.
std::wstring Text(HWND window) {
  wchar_t text[256] = {};
  ::GetWindowTextW(window, text, 256);
  return text;
}

// The outer height, caption and borders included, so two layouts can be compared by the difference
// alone.
int Height(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return rect.bottom - rect.top;
}

// Holds one service and at most one window that TearDown still has to destroy. A test that
// destroys the window itself and opens no other sets the pointer to null, or TearDown would
// destroy it a second time.
class PlotProgressTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    // Attaching takes over the reference the new object starts with, without adding one, so
    // setting the pointer to null lets the service go.
    progress = OdSmartPtr<VxPlotProgressDialogServiceImpl>(new VxPlotProgressDialogServiceImpl, kOdRxObjAttach);
    // Counted after the service exists and before any window opens, so a later surplus comes from
    // the windows and their threads.
    baselineHandles = vx::win32::KernelHandleCount();
  }
  void TearDown() override {
    // A window left by a test, or by an assertion that ended it early, is destroyed while the
    // service still lives; the module goes last.
    if (window) window->destroy();
    progress = nullptr;
    ModuleTest::TearDown();
  }

  // Sets both the window pointer and its handle; the handle is null when no window was made. With
  // an earlier window still open, the search may return that one's handle, as it stops at the
  // first match.
  VxPlPlotProgressDialog* Open(int sheets, bool showCancelSheet) {
    window = progress->createProgressDialog(nullptr, false, sheets, nullptr, showCancelSheet);
    hwnd = window ? FindProgressWindow(::GetCurrentThreadId()) : nullptr;
    return window;
  }

  // The thread's handle goes when the thread has ended; a bounded wait, so
  // that a thread left running fails the test instead of hanging it.
  bool ThreadsGone() const {
    // 500 rounds of 10 ms wait about five seconds at most. The count must return exactly to the
    // baseline, so a leaked handle fails as a running thread does.
    for (int i = 0; i < 500; ++i) {
      if (vx::win32::KernelHandleCount() == baselineHandles) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  OdSmartPtr<VxPlotProgressDialogServiceImpl> progress;
  VxPlPlotProgressDialog* window = nullptr;
  HWND hwnd = nullptr;
  int baselineHandles = 0;
};

TEST_F(PlotProgressTest, TheLayoutFollowsTheSheetCount) {
  struct Case {
    int sheets;
    bool showCancelSheet;
    bool jobBar;
    bool cancelSheet;
    bool singleSheet;
  };
  const Case cases[] = {
      // The three-sheet layouts first: their height is the one-sheet
      // layout's measure.
      {3, true, true, true, false},
      {3, false, true, false, false},
      {1, true, false, false, true},
      {0, false, false, false, false},
  };
  // Filled by the rows with three sheets and read by the rows with one and none; with the order
  // reversed, those would be measured against 0.
  int fullHeight = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sheets << " sheets, show " << c.showCancelSheet);
    ASSERT_NE(Open(c.sheets, c.showCancelSheet), nullptr);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_NE(::GetWindowThreadProcessId(hwnd, nullptr), ::GetCurrentThreadId());
    EXPECT_TRUE(window->isVisible());
    // A child counts as visible only while its parents are shown too, so this relies on the window
    // being visible already. Comparing with FALSE turns the BOOL into a bool that can be compared
    // with the table.
    EXPECT_EQ(::IsWindowVisible(::GetDlgItem(hwnd, kJobBar)) != FALSE, c.jobBar);
    EXPECT_EQ(::IsWindowVisible(::GetDlgItem(hwnd, kJobLine)) != FALSE, c.jobBar);
    EXPECT_EQ(::IsWindowVisible(::GetDlgItem(hwnd, kCancelSheet)) != FALSE, c.cancelSheet);
    EXPECT_EQ(window->isSingleSheet(), c.singleSheet);
    // Starting from -1 shows that the call really writes both ends, as 0 is an expected value.
    int low = -1, high = -1;
    window->getPlotProgressRange(low, high);
    EXPECT_EQ(low, 0);
    // The job range ends at the sheet count, so with no sheets it is 0 to 0, while the sheet range
    // ends at 100 whatever the count.
    EXPECT_EQ(high, c.sheets);
    window->getSheetProgressRange(low, high);
    EXPECT_EQ(high, 100);
    if (c.sheets >= 2) {
      fullHeight = Height(hwnd);
    } else {
      EXPECT_EQ(Text(::GetDlgItem(hwnd, IDCANCEL)), L"&Cancel");
    }
    if (c.sheets < 2) {
      EXPECT_EQ(Height(hwnd), fullHeight - kOneSheetShrink);
    }
    window->destroy();
    // After the last row no Open replaces this pointer, and TearDown would otherwise use it again.
    window = nullptr;
  }
}

TEST_F(PlotProgressTest, ACancelOnTheWindowThreadReachesThePlottingThread) {
  ASSERT_NE(Open(1, false), nullptr);
  EXPECT_FALSE(window->isPlotCancelled());
  Click(hwnd, IDCANCEL);
  EXPECT_TRUE(window->isPlotCancelled());
  // With one sheet and no sheet button, the click is recorded as plot status 2 and the sheet
  // status stays 0.
  EXPECT_EQ(window->getPlotCancelStatus(), 2);
  EXPECT_EQ(window->getSheetCancelStatus(), 0);
  window->destroy();

  // The plotting thread polls while the click is handled on the window's
  // thread at its own time.
  ASSERT_NE(Open(1, false), nullptr);
  HWND cancel = ::GetDlgItem(hwnd, IDCANCEL);
  ::PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
  bool seen = false;
  // A posted message returns at once, so the first polls may still see no cancel; the loop gives
  // up after about five seconds.
  for (int i = 0; i < 500 && !seen; ++i) {
    seen = window->isPlotCancelled();
    if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(seen);
  window->destroy();

  ASSERT_NE(Open(3, true), nullptr);
  Click(hwnd, kCancelSheet);
  EXPECT_TRUE(window->isSheetCancelled());
  // Cancelling the sheet must not end the job: only the second click, on the other button, makes
  // the plot count as cancelled.
  EXPECT_FALSE(window->isPlotCancelled());
  Click(hwnd, IDCANCEL);
  EXPECT_TRUE(window->isPlotCancelled());
  // After both clicks the plot is cancelled although its status still reads 0; the 2 is held in
  // the sheet status.
  EXPECT_EQ(window->getPlotCancelStatus(), 0);
  EXPECT_EQ(window->getSheetCancelStatus(), 2);
  // Marking the sheet as ended keeps its cancel readable; only the reset clears it, ready for the
  // next sheet.
  EXPECT_TRUE(window->markSheetEnded());
  EXPECT_TRUE(window->isSheetCancelled());
  EXPECT_TRUE(window->resetSheetStatus());
  EXPECT_FALSE(window->isSheetCancelled());
}

TEST_F(PlotProgressTest, ThePlottingThreadDrivesTheBarsAndTexts) {
  ASSERT_NE(Open(4, false), nullptr);
  // A plotting loop on a thread of its own while the window's thread runs.
  std::thread plotting([&] {
    // Positions count from 0 while the job line counts from 1, so the last round sets position 3
    // and the text reads sheet 4 of 4.
    for (int sheet = 0; sheet < 4; ++sheet) {
      window->setPlotProgressPos(sheet);
      for (int pos = 0; pos <= 100; pos += 20) window->setSheetProgressPos(pos);
      progress->setMessageByIndex(5, nullptr);
    }
  });
  // The join makes sure every position has been set before the bars are read.
  plotting.join();
  EXPECT_EQ(::SendMessageW(::GetDlgItem(hwnd, kJobBar), PBM_GETPOS, 0, 0), 3);
  EXPECT_EQ(::SendMessageW(::GetDlgItem(hwnd, kSheetBar), PBM_GETPOS, 0, 0), 100);
  EXPECT_EQ(Text(::GetDlgItem(hwnd, kJobLine)), L"Job Progress : (Sheet 4 Of 4 total)");

  // The job type chooses the caption shown for message 0, and the text passed with that message is
  // not used: type 2 gives the preview caption and type 7 the publish one.
  progress->setJobType(2);
  EXPECT_TRUE(progress->setMessageByIndex(0, L"ignored"));
  EXPECT_EQ(Text(hwnd), L"Preview Job Progress");
  progress->setJobType(7);
  progress->setMessageByIndex(0, nullptr);
  EXPECT_EQ(Text(hwnd), L"Publish Job Progress");
  // Sheet status 5 lets the caller's own text through to the status line; with status 0 the same
  // call shows a fixed text instead.
  progress->setSheetStatus(5);
  progress->setMessageByIndex(3, L"Status: own");
  EXPECT_EQ(Text(::GetDlgItem(hwnd, kStatusLine)), L"Status: own");
  progress->setSheetStatus(0);
  progress->setMessageByIndex(3, L"Status: own");
  EXPECT_EQ(Text(::GetDlgItem(hwnd, kStatusLine)), L"Status: <Regenerating sheet>");
  // Message 1 keeps the caller's text and puts a fixed prefix before it.
  progress->setMessageByIndex(1, L"Layout1 (a.dwg)");
  EXPECT_EQ(Text(::GetDlgItem(hwnd, kSheetLine)), L"Now Processing Sheet: Layout1 (a.dwg)");
  progress->setMessageByIndex(4, nullptr);
  EXPECT_EQ(Text(::GetDlgItem(hwnd, kSheetBarLabel)), L"Sheet Progress:");

  wchar_t* status = nullptr;
  ASSERT_TRUE(window->getStatusText(status));
  EXPECT_STREQ(status, L"Status: <Regenerating sheet>");
  // The text is returned in an array of its own, which the caller must free with delete[].
  delete[] status;
  // These indexes name no message: setting and getting both report success, yet no text is handed
  // out and the pointer stays null.
  for (int index : {7, -1, 10}) {
    SCOPED_TRACE(index);
    wchar_t* none = nullptr;
    EXPECT_TRUE(window->setMessageString(index, L"x"));
    EXPECT_TRUE(window->getMessageString(index, none));
    EXPECT_EQ(none, nullptr);
  }
}

TEST_F(PlotProgressTest, DestroyEndsTheThreadAndLaterCallsDoNothing) {
  ASSERT_NE(Open(1, false), nullptr);
  // Counted while the window is open, so the count after destroy must be lower.
  const int windows = vx::win32::WindowCount();
  window->destroy();
  window = nullptr;
  EXPECT_FALSE(::IsWindow(hwnd));
  EXPECT_LT(vx::win32::WindowCount(), windows);
  EXPECT_TRUE(ThreadsGone());
  // With the current window destroyed the service has nowhere to send a message and returns false;
  // the two status calls return nothing and must simply come back.
  EXPECT_FALSE(progress->setMessageByIndex(0, L"late"));
  progress->setPlotCancelStatus(1);
  progress->setSheetCancelStatus(1);
}

TEST_F(PlotProgressTest, ASecondWindowBecomesCurrentAndTheFirstKeepsRunning) {
  VxPlPlotProgressDialog* first = Open(1, false);
  HWND firstWindow = hwnd;
  // Made through the service and not through Open, which would replace the pointer to the first
  // window that TearDown still has to destroy.
  VxPlPlotProgressDialog* second = progress->createProgressDialog(nullptr, false, 1, nullptr, false);
  ASSERT_NE(second, nullptr);
  // The service passes its calls to the window created last, so only the second sees this cancel.
  progress->setPlotCancelStatus(1);
  EXPECT_TRUE(second->isPlotCancelled());
  EXPECT_FALSE(first->isPlotCancelled());
  EXPECT_TRUE(::IsWindow(firstWindow));
  second->destroy();
  // The first is no longer current: destroying the second left none.
  EXPECT_FALSE(progress->setMessageByIndex(0, nullptr));
}

// Without the resource library the window cannot be made: no window, and
// the thread that tried has ended.
class PlotProgressWithoutResourcesTest : public FrameTest {};

TEST_F(PlotProgressWithoutResourcesTest, AFailedWindowLeavesNoThreadBehind) {
  FreshPlatform platform;
  // Both counts are taken after the platform is set up, so they leave out what the platform itself
  // holds.
  const int handles = vx::win32::KernelHandleCount();
  const int windows = vx::win32::WindowCount();
  OdSmartPtr<VxPlotProgressDialogServiceImpl> progress(new VxPlotProgressDialogServiceImpl, kOdRxObjAttach);
  EXPECT_EQ(progress->createProgressDialog(nullptr, false, 1, nullptr, false), nullptr);
  EXPECT_FALSE(progress->setMessageByIndex(0, nullptr));
  bool gone = false;
  // The failed call may return before its thread has fully ended, so the handle count is polled
  // and not read once.
  for (int i = 0; i < 500 && !gone; ++i) {
    gone = vx::win32::KernelHandleCount() == handles;
    if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(gone);
  EXPECT_EQ(vx::win32::WindowCount(), windows);
}

}  // namespace
}  // namespace vx::test
