// Frames, views and the modal loop: a window's modal loop ends with
// EndModalLoop's code and fails instead of hanging; a frame's preview mode
// hides its bars and pane and gives them back; commands reach the active
// view first, from a dialog bar too.
#include <functional>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "mfc/frame.h"
#include "mfc/print_preview.h"
#include "mfc/user_hooks.h"
#include "win32/controls/button.h"
#include "win32/message_queue.h"

namespace {

constexpr char kScript[] = R"(
300 DIALOGEX 0, 0, 200, 20
STYLE DS_SETFONT | DS_CONTROL | WS_CHILD
FONT 9, "宋体"
BEGIN
  PUSHBUTTON "Zoom", 401, 4, 3, 40, 13
END
)";

constexpr UINT kPoke = WM_USER + 7;

class CountingView : public CView {
 public:
  std::vector<std::string> heard;
  std::function<void()> onPoke;

 protected:
  void OnDraw(CDC*) override {}
  void OnActivateView(BOOL activate, CView*, CView*) override { heard.push_back(activate ? "active" : "inactive"); }
  void OnZoom() { heard.push_back("zoom"); }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kPoke && onPoke) {
      onPoke();
      return 0;
    }
    return CView::WindowProc(message, wParam, lParam);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingView, CView)
  ON_COMMAND(401, &CountingView::OnZoom)
END_MESSAGE_MAP()

class FrameTest : public vx::test::MfcWindowTest {
 protected:
  void SetUp() override {
    MfcWindowTest::SetUp();
    UseResources(kScript);
    ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), L"Frame", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr,
                               nullptr));
    ASSERT_TRUE(pane.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &frame, AFX_IDW_PANE_FIRST));
    frame.SetActiveView(&pane, FALSE);
  }
  void TearDown() override {
    frame.DestroyWindow();
    MfcWindowTest::TearDown();
  }

  CFrameWnd frame;
  CountingView pane;
};

TEST_F(FrameTest, TheModalLoopEndsWithItsCodeOrFailsWithoutHanging) {
  struct Case {
    const char* name;
    std::function<void(CountingView&)> start;  // what is queued before the loop runs
    int result;
  };
  const Case cases[] = {
      {"ended from a message", [this](CountingView& v) {
         v.onPoke = [this] { frame.EndModalLoop(58112); };
         v.PostMessage(kPoke);
       }, 58112},
      {"nothing left to handle", [](CountingView&) {}, -1},
      {"messages that never end it", [](CountingView& v) {
         v.onPoke = [&v] { v.PostMessage(kPoke); };
         v.PostMessage(kPoke);
       }, -1},
  };
  vx::mfc::SetModalRunner(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.start(pane);
    EXPECT_EQ(frame.RunModalLoop(MLF_SHOWONIDLE), c.result);
    EXPECT_FALSE(frame.ContinueModal());
    pane.onPoke = nullptr;
    vx::win32::PumpMessages();
  }
  EXPECT_TRUE(frame.IsWindowVisible());
}

TEST_F(FrameTest, TheModalRunnerEndsTheLoopOrGivesUp) {
  int asked = 0;
  vx::mfc::SetModalRunner([&](HWND window) -> INT_PTR {
    ++asked;
    EXPECT_EQ(window, frame.m_hWnd);
    INT_PTR ended = 0;
    EXPECT_FALSE(vx::mfc::IsModalLoopEnded(window, &ended));
    if (asked == 1) frame.EndModalLoop(58116);
    EXPECT_EQ(vx::mfc::IsModalLoopEnded(window, &ended), asked == 1);
    return IDCANCEL;
  });
  EXPECT_EQ(frame.RunModalLoop(), 58116);
  // A runner that returns with the loop still running has given up.
  EXPECT_EQ(frame.RunModalLoop(), -1);
  EXPECT_EQ(asked, 2);
}

TEST_F(FrameTest, PreviewModeHidesTheBarsAndThePaneAndGivesThemBack) {
  auto* bar = new CDialogBar;
  ASSERT_TRUE(bar->Create(&frame, 300, CBRS_TOP | WS_VISIBLE, 0xE801));
  bar->m_bAutoDelete = TRUE;
  frame.ShowWindow(SW_SHOW);
  frame.RecalcLayout();
  CRect barRect, paneRect;
  bar->GetWindowRect(&barRect);
  pane.GetWindowRect(&paneRect);
  EXPECT_EQ(paneRect.top, barRect.bottom);

  // A bar's button commands the frame, whose active view hears it first.
  ::SendMessageW(bar->m_hWnd, WM_COMMAND, MAKEWPARAM(401, BN_CLICKED),
                reinterpret_cast<LPARAM>(::GetDlgItem(bar->m_hWnd, 401)));
  EXPECT_EQ(pane.heard, (std::vector<std::string>{"zoom"}));

  CPrintPreviewState state;
  frame.OnSetPreviewMode(TRUE, &state);
  EXPECT_TRUE(frame.IsInPreviewMode());
  EXPECT_FALSE(bar->IsWindowVisible());
  EXPECT_FALSE(pane.IsWindowVisible());
  EXPECT_EQ(pane.GetDlgCtrlID(), AFX_IDW_PANE_SAVE);
  EXPECT_EQ(::GetDlgItem(frame.m_hWnd, AFX_IDW_PANE_FIRST), nullptr);

  frame.OnSetPreviewMode(FALSE, &state);
  EXPECT_FALSE(frame.IsInPreviewMode());
  EXPECT_TRUE(bar->IsWindowVisible());
  EXPECT_TRUE(pane.IsWindowVisible());
  EXPECT_EQ(pane.GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
  // The bar goes with its window.
  bar->DestroyWindow();
  frame.RecalcLayout();
  pane.GetWindowRect(&paneRect);
  CRect client;
  frame.GetClientRect(&client);
  frame.ClientToScreen(&client);
  EXPECT_EQ(paneRect.top, client.top);
}

}  // namespace
