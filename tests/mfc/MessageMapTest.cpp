// Message maps: lookup through the chain of base maps, command and
// notification routing, reflection to controls, and the object's life
// with its window.
#include <string>
#include <vector>

#include "WindowFixture.h"

namespace {

std::vector<std::string> g_calls;
UINT g_registered = 0;

class CBaseWnd : public CWnd {
 public:
  CSize lastSize;

 protected:
  afx_msg void OnSize(UINT, int cx, int cy) {
    lastSize = CSize(cx, cy);
    g_calls.push_back("base size");
  }
  afx_msg LRESULT OnApp(WPARAM, LPARAM) {
    g_calls.push_back("base app");
    return 1;
  }
  afx_msg LRESULT OnApp1(WPARAM, LPARAM) {
    g_calls.push_back("base app1");
    return 11;
  }
  void OnCommand100() { g_calls.push_back("base 100"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
  ON_WM_SIZE()
  ON_MESSAGE(WM_APP, &CBaseWnd::OnApp)
  ON_MESSAGE(WM_APP + 1, &CBaseWnd::OnApp1)
  ON_COMMAND(100, &CBaseWnd::OnCommand100)
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
 public:
  int created = 0;
  bool failCreate = false;
  bool postNcDestroy = false;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs) {
    ++created;
    if (failCreate) return -1;
    return CBaseWnd::OnCreate(cs);
  }
  afx_msg LRESULT OnApp(WPARAM wParam, LPARAM) {
    g_calls.push_back("derived app");
    return static_cast<LRESULT>(wParam * 2);
  }
  afx_msg LRESULT OnRegistered(WPARAM, LPARAM) {
    g_calls.push_back("registered");
    return 5;
  }
  void OnRange(UINT id) { g_calls.push_back("range " + std::to_string(id)); }
  void OnClick(NMHDR* header, LRESULT* result) {
    g_calls.push_back("click " + std::to_string(header->idFrom));
    *result = 9;
  }
  BOOL OnAnyNotifyEx(UINT id, NMHDR*, LRESULT*) {
    g_calls.push_back("ex " + std::to_string(id));
    return FALSE;
  }
  void PostNcDestroy() override { postNcDestroy = true; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
  ON_WM_CREATE()
  ON_MESSAGE(WM_APP, &CDerivedWnd::OnApp)
  ON_REGISTERED_MESSAGE(g_registered, &CDerivedWnd::OnRegistered)
  ON_COMMAND_RANGE(200, 210, &CDerivedWnd::OnRange)
  ON_NOTIFY_EX_RANGE(NM_CLICK, 0, 0xFFFF, &CDerivedWnd::OnAnyNotifyEx)
  ON_NOTIFY(NM_CLICK, 300, &CDerivedWnd::OnClick)
END_MESSAGE_MAP()

// A button handling its own click; with `pass` the parent sees it too.
class CReflectButton : public CButton {
 public:
  bool pass = false;
  int drawn = 0;
  void DrawItem(LPDRAWITEMSTRUCT) override { ++drawn; }

 protected:
  BOOL OnReflectedClick() {
    g_calls.push_back("reflected");
    return pass ? FALSE : TRUE;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectButton, CButton)
  ON_CONTROL_REFLECT_EX(BN_CLICKED, &CReflectButton::OnReflectedClick)
END_MESSAGE_MAP()

class CParentWnd : public CWnd {
 protected:
  void OnButton() { g_calls.push_back("parent click"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CParentWnd, CWnd)
  ON_BN_CLICKED(400, &CParentWnd::OnButton)
END_MESSAGE_MAP()

class MessageMapTest : public vx::test::MfcWindowTest {
 protected:
  void SetUp() override {
    MfcWindowTest::SetUp();
    g_calls.clear();
    g_registered = RegisterWindowMessageW(L"MessageMapTest.Registered");
  }
};

TEST_F(MessageMapTest, DerivedEntriesWinAndBaseEntriesFillIn) {
  CDerivedWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"w", WS_POPUP, 0, 0, 100, 50, nullptr, nullptr));
  EXPECT_EQ(wnd.created, 1);
  EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
  g_calls.clear();

  struct Case {
    UINT message;
    WPARAM wParam;
    LRESULT result;
    const char* call;
  };
  const Case cases[] = {
      {WM_APP, 21, 42, "derived app"},      // both maps: the derived one wins
      {WM_APP + 1, 0, 11, "base app1"},     // only the base has it
      {g_registered, 0, 5, "registered"},
      {WM_COMMAND, 100, 1, "base 100"},     // a menu command found in the base
      {WM_COMMAND, 205, 1, "range 205"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    g_calls.clear();
    EXPECT_EQ(wnd.SendMessage(c.message, c.wParam, 0), c.result);
    EXPECT_EQ(g_calls, std::vector<std::string>{c.call});
  }
  g_calls.clear();
  EXPECT_EQ(wnd.SendMessage(WM_COMMAND, 211, 0), 0);
  EXPECT_TRUE(g_calls.empty());

  wnd.MoveWindow(0, 0, 120, 70);
  EXPECT_EQ(wnd.lastSize, CSize(120, 70));
}

TEST_F(MessageMapTest, NotificationsRouteByCodeAndId) {
  CDerivedWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"w", WS_POPUP, 0, 0, 100, 50, nullptr, nullptr));
  CWnd child;
  ASSERT_TRUE(child.Create(nullptr, L"c", WS_VISIBLE, CRect(0, 0, 10, 10), &wnd, 300));
  g_calls.clear();
  NMHDR header{child.m_hWnd, 300, NM_CLICK};
  // The _EX entry sees it first and lets the search go on.
  EXPECT_EQ(wnd.SendMessage(WM_NOTIFY, 300, reinterpret_cast<LPARAM>(&header)), 9);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"ex 300", "click 300"}));
  g_calls.clear();
  header.idFrom = 301;
  EXPECT_EQ(wnd.SendMessage(WM_NOTIFY, 301, reinterpret_cast<LPARAM>(&header)), 0);
  EXPECT_EQ(g_calls, std::vector<std::string>{"ex 301"});
}

TEST_F(MessageMapTest, ReflectionReachesTheControlFirst) {
  CParentWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, L"p", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
  CReflectButton button;
  ASSERT_TRUE(button.Create(L"b", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 50, 20), &parent, 400));
  struct Case {
    bool pass;
    std::vector<std::string> calls;
  };
  const Case cases[] = {{false, {"reflected"}}, {true, {"reflected", "parent click"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pass);
    g_calls.clear();
    button.pass = c.pass;
    button.Click();
    EXPECT_EQ(g_calls, c.calls);
  }
  // The parent has no WM_DRAWITEM entry of its own: the button draws.
  DRAWITEMSTRUCT draw{ODT_BUTTON, 400, 0, ODA_DRAWENTIRE, 0, button.m_hWnd, nullptr, {0, 0, 50, 20}, 0};
  EXPECT_EQ(parent.SendMessage(WM_DRAWITEM, 400, reinterpret_cast<LPARAM>(&draw)), TRUE);
  EXPECT_EQ(button.drawn, 1);
}

TEST_F(MessageMapTest, SubclassedControlKeepsItsOwnBehaviour) {
  CParentWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, L"p", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
  HWND raw = CreateWindowExW(0, L"Button", L"x", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 0, 0, 40, 20,
                             parent.m_hWnd, reinterpret_cast<HMENU>(401), nullptr, nullptr);
  CButton check;
  ASSERT_TRUE(check.SubclassDlgItem(401, &parent));
  EXPECT_EQ(CWnd::FromHandle(raw), &check);
  check.Click();
  EXPECT_EQ(check.GetCheck(), BST_CHECKED);
  check.SetWindowText(L"changed");
  EXPECT_EQ(check.GetWindowText(), CString(L"changed"));
  EXPECT_EQ(check.UnsubclassWindow(), raw);
  EXPECT_EQ(CWnd::FromHandlePermanent(raw), nullptr);
  // A temporary object stands for it now.
  CWnd* temporary = CWnd::FromHandle(raw);
  ASSERT_NE(temporary, nullptr);
  EXPECT_EQ(temporary->m_hWnd, raw);
  EXPECT_EQ(CWnd::FromHandle(raw), temporary);
}

TEST_F(MessageMapTest, CreateFailsWhenOnCreateRefuses) {
  CDerivedWnd wnd;
  wnd.failCreate = true;
  EXPECT_FALSE(wnd.CreateEx(0, nullptr, L"w", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  EXPECT_TRUE(wnd.postNcDestroy);
  EXPECT_EQ(vx::mfc::PermanentWindowCount(), 0);
}

TEST_F(MessageMapTest, DestroyDetachesThenCallsPostNcDestroy) {
  CDerivedWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"w", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  HWND window = wnd.m_hWnd;
  EXPECT_TRUE(wnd.DestroyWindow());
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  EXPECT_TRUE(wnd.postNcDestroy);
  EXPECT_EQ(CWnd::FromHandlePermanent(window), nullptr);
}

class CKindA : public CWnd {
  DECLARE_DYNCREATE(CKindA)
};
IMPLEMENT_DYNCREATE(CKindA, CWnd)

TEST_F(MessageMapTest, RuntimeClassesKnowTheirBases) {
  CKindA a;
  EXPECT_TRUE(a.IsKindOf(RUNTIME_CLASS(CWnd)));
  EXPECT_TRUE(a.IsKindOf(RUNTIME_CLASS(CCmdTarget)));
  EXPECT_FALSE(a.IsKindOf(RUNTIME_CLASS(CDialog)));
  EXPECT_EQ(DYNAMIC_DOWNCAST(CDialog, &a), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName("CKindA"), RUNTIME_CLASS(CKindA));
  CObject* made = RUNTIME_CLASS(CKindA)->CreateObject();
  ASSERT_NE(made, nullptr);
  EXPECT_STREQ(made->GetRuntimeClass()->m_lpszClassName, "CKindA");
  delete made;
  EXPECT_EQ(RUNTIME_CLASS(CDialog)->CreateObject(), nullptr);
}

}  // namespace
