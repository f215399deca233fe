// CVxUiCmdToolTipCtrl: what its creation sets, a failing host base, and the
// way the dialogs use it (whole-window tools, mouse moves relayed).
#include <vector>

#include "CmdDialogFixture.h"
#include "controls/UiCmdToolTipCtrl.h"
#include "host/ui/global_data.h"
#include "win32/timers.h"

namespace vx::test {
namespace {

// Notes the tooltip messages its window receives.
class RecordingTip : public CVxUiCmdToolTipCtrl {
 public:
  std::vector<UINT> received;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The TTM_ messages are numbered from WM_USER up, so ordinary window messages such as painting
    // and timers stay out. Noting comes before handling, so a message sent while another is
    // handled is listed after it.
    if (message >= WM_USER) received.push_back(message);
    return CVxUiCmdToolTipCtrl::WindowProc(message, wParam, lParam);
  }
};

// A dialog with help texts, as the page-setup and publish dialogs have them.
class HelpDialog : public CVxUiDialog {
 public:
  static constexpr const wchar_t* kHelp = L"将图形打印到文件而不是打印机。";
  HelpDialog() : CVxUiDialog(kCmdDialogTemplate) {}
  RecordingTip tips;

 protected:
  BOOL OnInitDialog() override {
    CVxUiDialog::OnInitDialog();
    // The tip's window must exist before AddTool, which sends it a message.
    tips.Create(this, TTS_NOPREFIX);
    tips.AddTool(GetDlgItem(kCheckId), kHelp);
    // A control the template lacks: the tool gets no window.
    tips.AddTool(GetDlgItem(998), L"没有这个控件");
    return TRUE;
  }
  // The message loop calls this before dispatch, also for moves over child controls. The tip is
  // activated before the move is relayed because an inactive tip ignores it.
  BOOL PreTranslateMessage(MSG* message) override {
    if (message->message == WM_MOUSEMOVE) {
      tips.SendMessage(TTM_ACTIVATE, TRUE);
      tips.SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(message));
    }
    return CVxUiDialog::PreTranslateMessage(message);
  }
};

class ToolTipTest : public CmdDialogTest {
 protected:
  // The pump must follow the clock, since the tip's timers act only when their messages are
  // dispatched.
  void Wait(ULONGLONG ms) {
    vx::win32::AdvanceClock(ms);
    vx::win32::PumpMessages();
  }
  void RestOver(POINT screen) {
    vx::win32::MouseMove(screen);
    vx::win32::PumpMessages();
  }
};

TEST_F(ToolTipTest, CreationSetsColoursMarginsAndTheInitialDelay) {
  HWND frame = MakeFrame();
  RecordingTip tip;
  ASSERT_TRUE(tip.Create(CWnd::FromHandle(frame), TTS_NOPREFIX));
  // An extra, missing or reordered message fails here. The comparison comes before the queries
  // below, which would be noted as well.
  EXPECT_EQ(tip.received, (std::vector<UINT>{TTM_SETMAXTIPWIDTH, TTM_SETTIPBKCOLOR, TTM_SETTIPTEXTCOLOR,
                                             TTM_SETMARGIN, TTM_SETDELAYTIME}));
  const AFX_GLOBAL_DATA* colours = GetGlobalData();
  EXPECT_EQ(static_cast<COLORREF>(tip.SendMessage(TTM_GETTIPBKCOLOR)), colours->clrBtnFace);
  EXPECT_EQ(static_cast<COLORREF>(tip.SendMessage(TTM_GETTIPTEXTCOLOR)), colours->clrBtnText);
  RECT margin{};
  tip.SendMessage(TTM_GETMARGIN, 0, reinterpret_cast<LPARAM>(&margin));
  EXPECT_EQ(CRect(margin), CRect(5, 5, 5, 5));
  EXPECT_EQ(tip.GetDelayTime(TTDT_INITIAL), 300);
  // The other delays keep their defaults.
  EXPECT_EQ(tip.GetDelayTime(TTDT_AUTOPOP), static_cast<int>(GetDoubleClickTime() * 10));
  // With a double-click time of 500 ms autopop is 5000 and reshow 100. Setting 300 through
  // TTDT_AUTOMATIC would give 3000 and 60 instead.
  EXPECT_EQ(tip.GetDelayTime(TTDT_RESHOW), static_cast<int>(GetDoubleClickTime() / 5));
  EXPECT_TRUE(tip.GetStyle() & TTS_NOPREFIX);
  EXPECT_EQ(::GetWindow(tip, GW_OWNER), frame);
}

TEST_F(ToolTipTest, AFailingHostBaseMakesNoWindowAndSetsNothing) {
  HWND frame = MakeFrame();
  // Counted after the frame is made, so that only a window left by the tip would change the
  // number.
  const int windows = vx::win32::WindowCount();
  vx::host::FailToolTipCreation(true);
  RecordingTip tip;
  EXPECT_FALSE(tip.Create(CWnd::FromHandle(frame), TTS_NOPREFIX));
  EXPECT_EQ(tip.GetSafeHwnd(), nullptr);
  EXPECT_TRUE(tip.received.empty());
  EXPECT_EQ(vx::win32::WindowCount(), windows);
}

TEST_F(ToolTipTest, ToolsAreWholeControlWindows) {
  HelpDialog dialog;
  ASSERT_TRUE(dialog.Create(kCmdDialogTemplate));
  TTTOOLINFOW info{};
  info.cbSize = sizeof(info);
  info.hwnd = dialog.GetSafeHwnd();
  // A tool is looked up by hwnd and uId together; for a whole-window tool uId is the control's
  // handle. uFlags goes in as zero, so TTF_IDISHWND below comes from the stored tool.
  info.uId = reinterpret_cast<UINT_PTR>(::GetDlgItem(dialog, kCheckId));
  wchar_t text[256] = {};
  info.lpszText = text;
  ASSERT_TRUE(dialog.tips.SendMessage(TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info)));
  EXPECT_TRUE(info.uFlags & TTF_IDISHWND);
  EXPECT_EQ(std::wstring(text), HelpDialog::kHelp);
}

TEST_F(ToolTipTest, RelayedMouseMovesShowTheTipAfter300Milliseconds) {
  HelpDialog dialog;
  ASSERT_TRUE(dialog.Create(kCmdDialogTemplate));
  dialog.ShowWindow(SW_SHOW);
  dialog.SetActiveWindow();
  // Drops what Create and AddTool sent, leaving just the pair from one mouse move.
  dialog.tips.received.clear();
  RestOver(vx::win32::ClientCenter(::GetDlgItem(dialog, kCheckId)));
  EXPECT_EQ(dialog.tips.received, (std::vector<UINT>{TTM_ACTIVATE, TTM_RELAYEVENT}));
  // 299 ms is the last millisecond without a tip, and one more reaches the 300 set at creation.
  Wait(299);
  EXPECT_EQ(vx::win32::ShownTipText(dialog.tips), L"");
  Wait(1);
  EXPECT_EQ(vx::win32::ShownTipText(dialog.tips), HelpDialog::kHelp);
  EXPECT_TRUE(vx::win32::WriteWindowPng(dialog.tips, SnapshotPath("cmd_tooltip").wstring()));
}

TEST_F(ToolTipTest, ATipForAMissingControlNeverShows) {
  HelpDialog dialog;
  ASSERT_TRUE(dialog.Create(kCmdDialogTemplate));
  dialog.ShowWindow(SW_SHOW);
  dialog.SetActiveWindow();
  // Empty space of the dialog, below the list.
  POINT empty{5, 180};
  dialog.ClientToScreen(&empty);
  RestOver(empty);
  // More than three times the initial delay, so an empty text cannot mean a tip still waiting.
  Wait(1000);
  EXPECT_EQ(vx::win32::ShownTipText(dialog.tips), L"");
}

}  // namespace
}  // namespace vx::test
