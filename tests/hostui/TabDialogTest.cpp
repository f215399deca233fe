// The host's tab dialog: pages made from their templates as children, one
// shown at a time, told when they become active and when not.
#include <string>
#include <vector>

#include "HostUiFixture.h"
#include "host/ui/tab_dialog.h"

namespace vx::test {
namespace {

std::vector<std::string> g_activations;

class Page : public CVxUiTabChildDialog {
 public:
  explicit Page(const char* name, CWnd* parent) : CVxUiTabChildDialog(0, parent), name(name) {}
  void OnTabActivation(bool active) override { g_activations.push_back(name + (active ? "+" : "-")); }
  std::string name;
};

class MainDialog : public CVxUiTabMainDialog {
 public:
  MainDialog() : CVxUiTabMainDialog(kMainDialog), general("general", this), ports("ports", this) {}
  CVxUiTab tab;
  Page general, ports;
  int added[2] = {-2, -2};

 protected:
  BOOL OnInitDialog() override {
    CVxUiTabMainDialog::OnInitDialog();
    tab.SubclassDlgItem(kTab, this);
    SetTabControl(&tab);
    added[0] = AddTab(L"常规", kPageOne, &general);
    added[1] = AddTab(L"端口", kPageTwo, &ports);
    return TRUE;
  }
};

class TabDialogTest : public HostUiTest {
 protected:
  void SetUp() override {
    HostUiTest::SetUp();
    g_activations.clear();
    ASSERT_TRUE(dialog.Create(kMainDialog));
    dialog.ShowWindow(SW_SHOW);
  }
  CRect DisplayArea() {
    CRect area = UiTest::ClientRectIn(dialog.tab, dialog);
    dialog.tab.AdjustRect(FALSE, &area);
    return area;
  }
  MainDialog dialog;
};

TEST_F(TabDialogTest, PagesAreChildrenOverTheTabsDisplayArea) {
  EXPECT_EQ(dialog.added[0], 0);
  EXPECT_EQ(dialog.added[1], 1);
  EXPECT_EQ(dialog.tab.GetItemCount(), 2);
  for (Page* page : {&dialog.general, &dialog.ports}) {
    SCOPED_TRACE(page->name);
    EXPECT_TRUE(page->GetStyle() & WS_CHILD);
    EXPECT_FALSE(page->GetStyle() & WS_CAPTION);
    EXPECT_EQ(::GetParent(*page), dialog.GetSafeHwnd());
    EXPECT_EQ(UiTest::ClientRectIn(*page, dialog), DisplayArea());
  }
  // The first tab is active; the second page stays hidden although its
  // template asks to be visible.
  EXPECT_EQ(dialog.GetActiveTab(), 0);
  EXPECT_TRUE(dialog.general.IsWindowVisible());
  EXPECT_FALSE(dialog.ports.IsWindowVisible());
  EXPECT_EQ(g_activations, std::vector<std::string>{"general+"});
  EXPECT_EQ(dialog.AddTab(L"无", 9999, nullptr), -1);
}

TEST_F(TabDialogTest, ChoosingATabSwitchesThePages) {
  g_activations.clear();
  ASSERT_TRUE(vx::win32::SelectTab(dialog.tab, 1));
  EXPECT_EQ(dialog.GetActiveTab(), 1);
  EXPECT_FALSE(dialog.general.IsWindowVisible());
  EXPECT_TRUE(dialog.ports.IsWindowVisible());
  EXPECT_TRUE(dialog.SetActiveTab(0));
  EXPECT_EQ(dialog.tab.GetCurSel(), 0);
  EXPECT_TRUE(dialog.SetActiveTab(0));
  EXPECT_FALSE(dialog.SetActiveTab(5));
  EXPECT_EQ(g_activations, (std::vector<std::string>{"general-", "ports+", "ports-", "general+"}));
}

TEST_F(TabDialogTest, PagesFollowTheTabWhenItIsResized) {
  dialog.MoveControlXY(kTab, 0, 0);
  dialog.StretchControlXY(kTab, 100, 100);
  CRect window;
  dialog.GetWindowRect(&window);
  dialog.SetWindowPos(nullptr, 0, 0, window.Width() + 60, window.Height() + 30, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(UiTest::ClientRectIn(dialog.general, dialog), DisplayArea());
  EXPECT_EQ(UiTest::ClientRectIn(dialog.ports, dialog), DisplayArea());
}

}  // namespace
}  // namespace vx::test
