// The dialog library's notification message: the list base's route to
// DoJwUiMessage, and how the host's edit and combo box take part in tips.
#include <vector>

#include "HostUiFixture.h"
#include "host/ui/combo_box.h"
#include "host/ui/edit.h"
#include "host/ui/list_box.h"
#include "host/ui/notify.h"

namespace vx::test {
namespace {

struct Heard {
  JWUI_NOTIFY code;
  UINT id;
  LPARAM data;
};

class ListenerList : public CJwUiListBox {
 public:
  std::vector<Heard> heard;
  LRESULT DoJwUiMessage(JWUI_NOTIFY code, UINT id, LPARAM lParam) override {
    heard.push_back({code, id, lParam});
    return 40 + static_cast<LRESULT>(code);
  }
};

class NotifyTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    frame = MakeFrame();
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(10, 10, 300, 200), CWnd::FromHandle(frame), 1));
  }
  CJwUiEdit& MakeEdit(const wchar_t* text) {
    EXPECT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(0, 0, 80, 20), &list, 1024));
    edit.SetFont(CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
    edit.SetWindowText(text);
    return edit;
  }
  static LRESULT Ask(CWnd& control, JWUI_NOTIFY code, LPARAM data) {
    return JwUiNotify(&control, static_cast<UINT>(control.GetDlgCtrlID()), code, data);
  }

  HWND frame = nullptr;
  ListenerList list;
  CJwUiEdit edit;
};

TEST_F(NotifyTest, TheListHearsCodeIdAndDataAndItsReplyComesBack) {
  const UINT message = JwUiMessage();
  EXPECT_GE(message, 0xC000u);
  EXPECT_EQ(JwUiMessage(), message);
  EXPECT_EQ(JwUiNotifyId(JwUiNotifyParam(1030, JWUI_NOTIFY_TIPTEXT)), 1030u);
  EXPECT_EQ(JwUiNotification(JwUiNotifyParam(1030, JWUI_NOTIFY_TIPTEXT)), JWUI_NOTIFY_TIPTEXT);
  EXPECT_EQ(JwUiNotify(&list, 1030, JWUI_NOTIFY_MOUSEHOVER, 77), 52);
  ASSERT_EQ(list.heard.size(), 1u);
  EXPECT_EQ(list.heard[0].code, JWUI_NOTIFY_MOUSEHOVER);
  EXPECT_EQ(list.heard[0].id, 1030u);
  EXPECT_EQ(list.heard[0].data, 77);
  EXPECT_EQ(JwUiNotify(nullptr, 1, JWUI_NOTIFY_TIPKIND, 0), 0);
  // The base list answers nothing.
  CJwUiListBox plain;
  ASSERT_TRUE(plain.Create(WS_CHILD, CRect(0, 0, 50, 50), CWnd::FromHandle(frame), 2));
  EXPECT_EQ(JwUiNotify(&plain, 2, JWUI_NOTIFY_MOUSEHOVER, 0), 0);
}

TEST_F(NotifyTest, TheMessageKeepsWorkingAfterTheWindowSystemIsReset) {
  list.DestroyWindow();
  vx::win32::ResetWindowSystem();
  vx::mfc::ResetWindowMaps();
  frame = MakeFrame();
  ::RegisterWindowMessageW(L"SomethingElseFirst");
  ListenerList fresh;
  ASSERT_TRUE(fresh.Create(WS_CHILD, CRect(0, 0, 50, 50), CWnd::FromHandle(frame), 3));
  EXPECT_EQ(JwUiNotify(&fresh, 3, JWUI_NOTIFY_TIPKIND, 0), 46);
}

TEST_F(NotifyTest, MovingOverAnEditTellsItsParent) {
  MakeEdit(L"A4");
  list.heard.clear();
  vx::win32::MouseMove(vx::win32::ClientCenter(edit));
  vx::win32::PumpMessages();
  ASSERT_FALSE(list.heard.empty());
  EXPECT_EQ(list.heard.back().code, JWUI_NOTIFY_MOUSEHOVER);
  EXPECT_EQ(list.heard.back().id, 1024u);
  EXPECT_EQ(list.heard.back().data, reinterpret_cast<LPARAM>(&edit));
}

TEST_F(NotifyTest, AnEditOffersATextTipOnlyWhenItsTextDoesNotFit) {
  struct Case {
    const wchar_t* text;
    POINT point;
    LRESULT kind;
  };
  const Case cases[] = {
      {L"A4", {10, 10}, JWUI_TIP_NONE},
      {L"ISO 全尺寸 A0 (841.00 x 1189.00 毫米)", {10, 10}, JWUI_TIP_TEXT},
      {L"ISO 全尺寸 A0 (841.00 x 1189.00 毫米)", {200, 10}, JWUI_TIP_NONE},
      {L"", {10, 10}, JWUI_TIP_NONE},
  };
  MakeEdit(L"");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x);
    edit.SetWindowText(c.text);
    EXPECT_EQ(Ask(edit, JWUI_NOTIFY_TIPKIND, MAKELPARAM(c.point.x, c.point.y)), c.kind);
  }
  CString text;
  EXPECT_TRUE(Ask(edit, JWUI_NOTIFY_TIPTEXT, reinterpret_cast<LPARAM>(&text)));
  EXPECT_EQ(text, L"");
  edit.SetWindowText(L"长文本");
  Ask(edit, JWUI_NOTIFY_TIPTEXT, reinterpret_cast<LPARAM>(&text));
  EXPECT_EQ(text, L"长文本");
  RECT area{};
  EXPECT_TRUE(Ask(edit, JWUI_NOTIFY_TIPRECT, reinterpret_cast<LPARAM>(&area)));
  CRect client;
  edit.GetClientRect(&client);
  EXPECT_EQ(CRect(area), client);
  EXPECT_TRUE(Ask(edit, JWUI_NOTIFY_TIPALLOWED, 0));
  edit.EnableWindow(FALSE);
  EXPECT_FALSE(Ask(edit, JWUI_NOTIFY_TIPALLOWED, 0));
}

TEST_F(NotifyTest, AComboTipsItsSelectedItemButNotWhileDroppedDown) {
  CVxUiComboBox combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 30, 100, 200), &list, 1025));
  combo.SetFont(CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
  combo.AddString(L"A4");
  combo.AddString(L"ISO 扩展 A3 (297.00 x 420.00 毫米)");
  combo.SetCurSel(1);
  const CRect field = combo.GetSelectionFieldRect();
  EXPECT_EQ(field.right, 100 - GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(Ask(combo, JWUI_NOTIFY_TIPKIND, MAKELPARAM(5, 5)), JWUI_TIP_TEXT);
  // Over the drop button there is no tip.
  EXPECT_EQ(Ask(combo, JWUI_NOTIFY_TIPKIND, MAKELPARAM(95, 5)), JWUI_TIP_NONE);
  CString text;
  Ask(combo, JWUI_NOTIFY_TIPTEXT, reinterpret_cast<LPARAM>(&text));
  EXPECT_EQ(text, L"ISO 扩展 A3 (297.00 x 420.00 毫米)");
  combo.SetCurSel(0);
  EXPECT_EQ(Ask(combo, JWUI_NOTIFY_TIPKIND, MAKELPARAM(5, 5)), JWUI_TIP_NONE);
  EXPECT_TRUE(Ask(combo, JWUI_NOTIFY_TIPALLOWED, 0));
  combo.ShowDropDown(TRUE);
  EXPECT_FALSE(Ask(combo, JWUI_NOTIFY_TIPALLOWED, 0));
  combo.ShowDropDown(FALSE);

  EXPECT_NE(combo.SetSelectionFieldHeight(24), CB_ERR);
  EXPECT_EQ(combo.GetSelectionFieldHeight(), 24);
}

}  // namespace
}  // namespace vx::test
