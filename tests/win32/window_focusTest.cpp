// Focus, activation, enabling and capture.
#include <thread>

#include "window_fixture.h"

namespace vx::test {
namespace {

using Trace = std::vector<std::pair<HWND, std::string>>;

// Builds a small window tree, moves focus, activation, enabling and capture around it, and checks
// both the state calls and the message log. The tree is top with siblings a and b, and inner
// inside a, so a change to a also bears on a grandchild of top. SetUp runs the base fixture first
// and creates parents before children, since each Child call needs a live parent handle. Where a
// test counts messages from the first entry, it calls Clear() beforehand to drop those of
// creation.
class WindowFocusTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    top = Top(RECT{0, 0, 200, 200});
    a = Child(top, 1, RECT{0, 0, 50, 50});
    b = Child(top, 2, RECT{60, 0, 110, 50});
    inner = Child(a, 3, RECT{0, 0, 10, 10});
  }

 public:
  HWND top{}, a{}, b{}, inner{};
};

TEST_F(WindowFocusTest, KillFocusGoesFirstAndEachNamesTheOther) {
  SetFocus(a);
  Clear();
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_EQ(Sequence({WM_KILLFOCUS, WM_SETFOCUS}), (Trace{{a, "WM_KILLFOCUS"}, {b, "WM_SETFOCUS"}}));
  EXPECT_EQ(Messages(WM_KILLFOCUS)[0].wParam, reinterpret_cast<WPARAM>(b));
  EXPECT_EQ(Messages(WM_SETFOCUS)[0].wParam, reinterpret_cast<WPARAM>(a));
  EXPECT_EQ(GetFocus(), b);
  Clear();
  // Focusing the window that already has the focus returns that window and sends nothing.
  EXPECT_EQ(SetFocus(b), b);
  EXPECT_TRUE(Sequence({WM_KILLFOCUS, WM_SETFOCUS}).empty());
}

TEST_F(WindowFocusTest, FocusActivatesTheTopLevelWindow) {
  // Created last and visible, so it is the active window until inner, two levels below top, takes
  // the focus.
  HWND other = Top(RECT{300, 0, 400, 100});
  ASSERT_EQ(GetActiveWindow(), other);
  SetFocus(inner);
  EXPECT_EQ(GetActiveWindow(), top);
  EXPECT_EQ(GetForegroundWindow(), top);
  EXPECT_EQ(GetFocus(), inner);
  auto activate = Messages(WM_ACTIVATE);
  ASSERT_GE(activate.size(), 2u);
  // The log was not cleared, so it still holds activations from creation. Counting from the end
  // picks the last pair: the loser's WA_INACTIVE, then top.
  EXPECT_EQ(LOWORD(activate[activate.size() - 2].wParam), WA_INACTIVE);
  EXPECT_EQ(activate.back().hwnd, top);
}

TEST_F(WindowFocusTest, LosingTheFocusWindowMovesTheFocus) {
  struct Case {
    const char* name;
    std::function<void(WindowFocusTest&)> act;
    HWND WindowFocusTest::*expected;  // null member: no focus
  };
  const Case cases[] = {
      {"hiding it gives the focus to its parent", [](WindowFocusTest& t) { ShowWindow(t.inner, SW_HIDE); },
       &WindowFocusTest::a},
      {"hiding its parent", [](WindowFocusTest& t) { ShowWindow(t.a, SW_HIDE); }, &WindowFocusTest::top},
      {"destroying it", [](WindowFocusTest& t) { DestroyWindow(t.inner); }, &WindowFocusTest::a},
      {"disabling it clears the focus", [](WindowFocusTest& t) { EnableWindow(t.inner, FALSE); }, nullptr},
      {"disabling its parent", [](WindowFocusTest& t) { EnableWindow(t.a, FALSE); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case hides, disables or destroys part of the tree, so it is rebuilt. The handles change
    // with it, which is why the table holds member pointers and not handles.
    TearDown();
    SetUp();
    SetFocus(inner);
    Clear();
    c.act(*this);
    HWND expected = c.expected != nullptr ? this->*c.expected : nullptr;
    EXPECT_EQ(GetFocus(), expected);
    ASSERT_FALSE(Messages(WM_KILLFOCUS).empty());
    EXPECT_EQ(Messages(WM_KILLFOCUS)[0].hwnd, inner);
  }
}

TEST_F(WindowFocusTest, DisabledWindowsAndTheirChildrenRefuseTheFocus) {
  EnableWindow(a, FALSE);
  EXPECT_EQ(SetFocus(inner), nullptr);
  EXPECT_EQ(SetFocus(a), nullptr);
  EXPECT_NE(GetFocus(), inner);
  // IsWindowEnabled looks at the window's own style only; it is the disabled parent that keeps the
  // focus away from inner.
  EXPECT_TRUE(IsWindowEnabled(inner));
}

TEST_F(WindowFocusTest, EnableWindowSendsOnlyOnChange) {
  Clear();
  // The return value tells whether the window was disabled before the call, not whether the call
  // worked: FALSE here, then TRUE twice.
  EXPECT_FALSE(EnableWindow(a, FALSE));
  EXPECT_EQ(Names(a), (std::vector<std::string>{"WM_CANCELMODE", "WM_ENABLE"}));
  Clear();
  EXPECT_TRUE(EnableWindow(a, FALSE));
  EXPECT_TRUE(Names(a).empty());
  EXPECT_TRUE(EnableWindow(a, TRUE));
  EXPECT_EQ(Names(a), (std::vector<std::string>{"WM_ENABLE"}));
  EXPECT_EQ(Messages(WM_ENABLE).back().wParam, static_cast<WPARAM>(TRUE));
}

TEST_F(WindowFocusTest, CaptureChangesTellTheWindowLosingIt) {
  EXPECT_EQ(SetCapture(a), nullptr);
  EXPECT_EQ(GetCapture(), a);
  Clear();
  EXPECT_EQ(SetCapture(b), a);
  auto changed = Messages(WM_CAPTURECHANGED);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].hwnd, a);
  EXPECT_EQ(changed[0].lParam, reinterpret_cast<LPARAM>(b));
  Clear();
  ReleaseCapture();
  EXPECT_EQ(GetCapture(), nullptr);
  ASSERT_EQ(Messages(WM_CAPTURECHANGED).size(), 1u);
  EXPECT_EQ(Messages(WM_CAPTURECHANGED)[0].hwnd, b);
  SetCapture(inner);
  EnableWindow(a, FALSE);  // WM_CANCELMODE of a does not own it; destroying does
  // Destroying a takes inner with it, and a destroyed window cannot keep the capture.
  DestroyWindow(a);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(WindowFocusTest, FocusIsPerThread) {
  SetFocus(a);
  // Starts as a non-null value, so a null afterwards proves that the thread stored its result.
  HWND seen = reinterpret_cast<HWND>(1);
  HWND refused = reinterpret_cast<HWND>(1);
  std::thread([&] {
    seen = GetFocus();
    refused = SetFocus(b);
  }).join();
  EXPECT_EQ(seen, nullptr);
  EXPECT_EQ(refused, nullptr);
  EXPECT_EQ(GetFocus(), a);
}

}  // namespace
}  // namespace vx::test
