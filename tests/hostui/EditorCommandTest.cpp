// A dialog stepping aside for an editor command: it and the dialogs that
// own it hide, the main frame takes input, and everything comes back.
#include "HostUiFixture.h"
#include "host/ui/vx_dialog.h"

namespace vx::test {
namespace {

class EditorCommandTest : public HostUiTest {
 protected:
  void SetUp() override {
    HostUiTest::SetUp();
    frame = MakeFrame();
    ASSERT_TRUE(outer.Create(kMainDialog, CWnd::FromHandle(frame)));
    ASSERT_TRUE(inner.Create(kFixedDialog, &outer));
    outer.ShowWindow(SW_SHOW);
    inner.ShowWindow(SW_SHOW);
    // As two nested modal dialogs leave them.
    EnableWindow(frame, FALSE);
    outer.EnableWindow(FALSE);
  }

  HWND frame = nullptr;
  CVxUiDialog outer{kMainDialog};
  CVxUiDialog inner{kFixedDialog};
};

TEST_F(EditorCommandTest, BeginHidesTheDialogsAndLetsTheFrameTakeInput) {
  ASSERT_EQ(::GetWindow(inner, GW_OWNER), outer.GetSafeHwnd());
  EXPECT_TRUE(inner.BeginEditorCommand());
  EXPECT_TRUE(inner.IsInEditorCommand());
  EXPECT_FALSE(inner.IsWindowVisible());
  EXPECT_FALSE(outer.IsWindowVisible());
  EXPECT_TRUE(IsWindowEnabled(frame));
  EXPECT_FALSE(inner.BeginEditorCommand());
}

TEST_F(EditorCommandTest, HowTheCommandEnds) {
  struct Case {
    const char* name;
    void (*end)(CVxUiDialog&);
    bool dialogShown;
  };
  const Case cases[] = {
      {"completed", [](CVxUiDialog& d) { d.CompleteEditorCommand(true); }, true},
      {"completed without showing", [](CVxUiDialog& d) { d.CompleteEditorCommand(false); }, false},
      {"cancelled", [](CVxUiDialog& d) { d.CancelEditorCommand(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    inner.ShowWindow(SW_SHOW);
    outer.ShowWindow(SW_SHOW);
    ASSERT_TRUE(inner.BeginEditorCommand());
    c.end(inner);
    EXPECT_FALSE(inner.IsInEditorCommand());
    EXPECT_EQ(inner.IsWindowVisible() != FALSE, c.dialogShown);
    EXPECT_TRUE(outer.IsWindowVisible());
    EXPECT_FALSE(IsWindowEnabled(frame));
  }
}

TEST_F(EditorCommandTest, AnOwnerThatWasHiddenStaysHidden) {
  outer.ShowWindow(SW_HIDE);
  ASSERT_TRUE(inner.BeginEditorCommand());
  inner.CompleteEditorCommand(true);
  EXPECT_FALSE(outer.IsWindowVisible());
  // Without a command running, ending one changes nothing.
  inner.ShowWindow(SW_HIDE);
  inner.CompleteEditorCommand(true);
  EXPECT_FALSE(inner.IsWindowVisible());
}

}  // namespace
}  // namespace vx::test
