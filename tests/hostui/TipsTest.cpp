// The host's tooltip base (its own creation handler, failing on request)
// and the text tip that shows what does not fit a control.
#include "HostUiFixture.h"
#include "host/ui/dpi.h"
#include "host/ui/edit.h"
#include "host/ui/notify.h"
#include "host/ui/text_tip.h"
#include "host/ui/tool_tip.h"
#include "win32/timers.h"

namespace vx::test {
namespace {

class TipsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    frame = MakeFrame();
    owner.SubclassWindow(frame);
  }
  void TearDown() override {
    owner.UnsubclassWindow();
    UiTest::TearDown();
  }
  HWND frame = nullptr;
  CWnd owner;
};

TEST_F(TipsTest, TheToolTipsCreationHandlerLimitsTheTipWidth) {
  CJwToolTipCtrl tip;
  ASSERT_TRUE(tip.Create(&owner, TTS_NOPREFIX));
  EXPECT_EQ(tip.SendMessage(TTM_GETMAXTIPWIDTH), CJwToolTipCtrl::kMaxTipWidth);
  // Still a working tooltip.
  EXPECT_TRUE(tip.AddTool(&owner, L"主窗口"));
  EXPECT_EQ(tip.GetToolCount(), 1);
  vx::host::SetControlDpi(144);
  CJwToolTipCtrl scaled;
  ASSERT_TRUE(scaled.Create(&owner));
  EXPECT_EQ(scaled.SendMessage(TTM_GETMAXTIPWIDTH), 450);
}

TEST_F(TipsTest, ACreationMadeToFailLeavesNoWindow) {
  const int windows = vx::win32::WindowCount();
  vx::host::FailToolTipCreation(true);
  CJwToolTipCtrl tip;
  EXPECT_FALSE(tip.Create(&owner));
  EXPECT_EQ(vx::win32::WindowCount(), windows);
  vx::host::FailToolTipCreation(false);
  EXPECT_TRUE(tip.Create(&owner));
}

class DrawingEdit : public CJwUiEdit {
 public:
  int drawn = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == JwUiMessage() && JwUiNotification(wParam) == JWUI_NOTIFY_DRAWTIP) ++drawn;
    return CJwUiEdit::WindowProc(message, wParam, lParam);
  }
};

TEST_F(TipsTest, ATextTipPaintsItsTextOrLetsTheControlDraw) {
  DrawingEdit edit;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 90, 30), &owner, 1024));
  edit.SetWindowText(L"C:/图纸/很长的路径/plot.plt");
  CJwUiTextTip tip;
  ASSERT_TRUE(tip.Create(&owner));
  EXPECT_EQ(::GetWindow(tip, GW_OWNER), frame);
  EXPECT_FALSE(tip.IsVisible());
  tip.UseText(TRUE);
  tip.SetText(L"C:/图纸/很长的路径/plot.plt");
  tip.AttachControl(&edit);
  tip.MoveToScreenRect(CRect(200, 100, 400, 120));
  tip.Show();
  EXPECT_TRUE(tip.IsVisible());
  EXPECT_NE(GetActiveWindow(), tip.GetSafeHwnd());
  EXPECT_EQ(UiTest::ClientRectIn(tip, nullptr), CRect(200, 100, 400, 120));
  const auto texts = Only(PaintRecords(tip), "DrawTextW");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"C:/图纸/很长的路径/plot.plt");
  EXPECT_EQ(edit.drawn, 0);

  tip.UseText(FALSE);
  EXPECT_TRUE(Only(PaintRecords(tip), "DrawTextW").size() == 1u);
  EXPECT_EQ(edit.drawn, 1);
  tip.Hide();
  EXPECT_FALSE(tip.IsVisible());
}

TEST_F(TipsTest, ATextTipHidesOnceTheCursorLeavesTheControl) {
  CJwUiEdit edit;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 90, 30), &owner, 1024));
  CJwUiTextTip tip;
  ASSERT_TRUE(tip.Create(&owner));
  tip.AttachControl(&edit);
  tip.SetText(L"提示");
  tip.MoveToScreenRect(CRect(200, 100, 300, 120));
  const POINT over = vx::win32::ClientCenter(edit);
  SetCursorPos(over.x, over.y);
  tip.Show();
  vx::win32::AdvanceClock(CJwUiTextTip::kCheckInterval);
  vx::win32::PumpMessages();
  EXPECT_TRUE(tip.IsVisible());
  SetCursorPos(500, 400);
  vx::win32::AdvanceClock(CJwUiTextTip::kCheckInterval);
  vx::win32::PumpMessages();
  EXPECT_FALSE(tip.IsVisible());
}

}  // namespace
}  // namespace vx::test
