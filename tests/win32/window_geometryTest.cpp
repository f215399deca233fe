// Rectangles, coordinate mapping, visibility, positioning and hit testing.
#include "window_fixture.h"

namespace vx::test {
namespace {

using Strings = std::vector<std::string>;

// Places windows at known rectangles and checks what the geometry, visibility and hit-test calls
// report, along with the messages that moves and sizes cause. Most expectations are plain sums of
// a parent's origin, its frame and the child's offset. Tables of cases create a window per row and
// destroy it at the end of the row, so rows do not affect each other. Rectangles are compared
// through EqualRect because RECT has no equality operator.
bool Same(const RECT& a, const RECT& b) { return EqualRect(&a, &b); }

class WindowGeometryTest : public WindowTest {};

TEST_F(WindowGeometryTest, ClientAreaLeavesWhatTheStylesTakeOff) {
  struct Case {
    const char* name;
    DWORD style;
    DWORD exStyle;
    RECT client;  // in window coordinates
  };
  // 200 x 100 windows; caption 23, border 1, fixed frame 3, sizing frame 4,
  // client edge 2, scroll bars 17.
  const Case cases[] = {
      {"bare popup", WS_POPUP, 0, {0, 0, 200, 100}},
      {"border", WS_POPUP | WS_BORDER, 0, {1, 1, 199, 99}},
      {"caption", WS_POPUP | WS_CAPTION, 0, {3, 26, 197, 97}},
      {"sizing frame", WS_POPUP | WS_THICKFRAME, 0, {4, 4, 196, 96}},
      {"client edge", WS_POPUP, WS_EX_CLIENTEDGE, {2, 2, 198, 98}},
      {"scroll bars", WS_POPUP | WS_VSCROLL | WS_HSCROLL, 0, {0, 0, 183, 83}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND w = Top(RECT{100, 50, 300, 150}, c.style, c.exStyle);
    RECT window, client;
    GetWindowRect(w, &window);
    GetClientRect(w, &client);
    EXPECT_TRUE(Same(window, RECT{100, 50, 300, 150}));
    // GetClientRect starts at 0,0, so only the mapped origin shows how far the frame pushes the
    // client area in. For the caption case the origin is 3 across and 3 + 23 = 26 down, and the
    // client size of 194 x 71 puts the far corner at 197,97.
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    RECT got{origin.x - window.left, origin.y - window.top, origin.x - window.left + client.right,
             origin.y - window.top + client.bottom};
    EXPECT_TRUE(Same(got, c.client)) << got.left << "," << got.top << "," << got.right << "," << got.bottom;
    RECT adjusted = RECT{0, 0, 10, 10};
    // The scroll bar styles are masked out because AdjustWindowRectEx does not allow for scroll
    // bars. What remains on the left is the frame alone, such as 3 for the caption case.
    AdjustWindowRectEx(&adjusted, c.style & ~static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL), FALSE, c.exStyle);
    EXPECT_EQ(-adjusted.left, c.style & (WS_VSCROLL | WS_HSCROLL) ? 0 : c.client.left);
    DestroyWindow(w);
  }
}

TEST_F(WindowGeometryTest, ChildPositionsFollowTheParentsClientArea) {
  HWND top = Top(RECT{100, 100, 400, 300}, WS_POPUP | WS_BORDER | WS_VISIBLE);
  HWND child = Child(top, 1, RECT{10, 20, 60, 50});
  HWND grand = Child(child, 2, RECT{5, 5, 15, 15});
  RECT r;
  GetWindowRect(grand, &r);
  // The border puts the client area of top at 101,101. Adding the offsets 10,20 and 5,5 gives
  // 116,126.
  EXPECT_TRUE(Same(r, RECT{116, 126, 126, 136}));
  POINT p{0, 0};
  // The return value packs the shift that was applied, x in the low word and y in the high word:
  // 10 + 5 = 15 and 20 + 5 = 25.
  EXPECT_EQ(MapWindowPoints(grand, top, &p, 1), MAKELONG(15, 25));
  EXPECT_EQ(p.x, 15);
  EXPECT_EQ(p.y, 25);
  POINT s{120, 130};
  ScreenToClient(grand, &s);
  EXPECT_EQ(s.x, 4);
  EXPECT_EQ(s.y, 4);
  // Only top is moved, by -100 each way, yet the screen rectangle of the grandchild shifts by the
  // same amount.
  MoveWindow(top, 0, 0, 300, 200, TRUE);
  GetWindowRect(grand, &r);
  EXPECT_TRUE(Same(r, RECT{16, 26, 26, 36}));
}

TEST_F(WindowGeometryTest, VisibilityFollowsEveryAncestor) {
  struct Case {
    const char* name;
    bool topVisible, childVisible, grandVisible;
    bool expected;
  };
  const Case cases[] = {
      {"all shown", true, true, true, true},
      {"top hidden", false, true, true, false},
      {"middle hidden", true, false, true, false},
      {"itself hidden", true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND top = Top(RECT{0, 0, 100, 100}, WS_POPUP | (c.topVisible ? WS_VISIBLE : 0));
    HWND child = Child(top, 1, RECT{0, 0, 50, 50}, WS_CHILD | (c.childVisible ? WS_VISIBLE : 0));
    HWND grand = Child(child, 2, RECT{0, 0, 10, 10}, WS_CHILD | (c.grandVisible ? WS_VISIBLE : 0));
    EXPECT_EQ(IsWindowVisible(grand) != FALSE, c.expected);
    // The style bit keeps what the window itself was given, whatever its ancestors do. With top
    // hidden, a grandchild can have WS_VISIBLE set and still not be visible.
    EXPECT_EQ((GetWindowLongPtrW(grand, GWL_STYLE) & WS_VISIBLE) != 0, c.grandVisible);
    DestroyWindow(top);
  }
}

TEST_F(WindowGeometryTest, ShowWindowReportsThePreviousStateAndSendsOnlyOnChange) {
  HWND top = Top(RECT{0, 0, 100, 100});
  HWND child = Child(top, 1, RECT{0, 0, 10, 10}, WS_CHILD);
  Clear();
  // The result is the earlier visibility, not success: FALSE because the child was created without
  // WS_VISIBLE.
  EXPECT_FALSE(ShowWindow(child, SW_SHOW));
  EXPECT_EQ(Names(child), (Strings{"WM_SHOWWINDOW", "WM_WINDOWPOSCHANGING", "WM_WINDOWPOSCHANGED"}));
  Clear();
  EXPECT_TRUE(ShowWindow(child, SW_SHOWNA));
  EXPECT_TRUE(Names(child).empty());
  EXPECT_TRUE(ShowWindow(child, SW_HIDE));
  EXPECT_FALSE(IsWindowVisible(child));
  EXPECT_EQ(Messages(WM_SHOWWINDOW).back().wParam, static_cast<WPARAM>(FALSE));
}

TEST_F(WindowGeometryTest, SetWindowPosSendsMoveAndSizeOnlyForWhatChanged) {
  struct Case {
    const char* name;
    int x, y, cx, cy;
    // SWP_NOSIZE makes cx and cy meaningless and SWP_NOMOVE does the same for x and y, so the
    // zeros in those rows are not applied.
    UINT flags;
    Strings expected;
    RECT after;
  };
  const Case cases[] = {
      {"move", 20, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER,
       {"WM_WINDOWPOSCHANGING", "WM_WINDOWPOSCHANGED", "WM_MOVE"}, {20, 30, 70, 70}},
      {"size", 0, 0, 80, 60, SWP_NOMOVE | SWP_NOZORDER,
       {"WM_WINDOWPOSCHANGING", "WM_NCCALCSIZE", "WM_WINDOWPOSCHANGED", "WM_SIZE"}, {10, 10, 90, 70}},
      {"both", 1, 2, 3, 4, SWP_NOZORDER,
       {"WM_WINDOWPOSCHANGING", "WM_NCCALCSIZE", "WM_WINDOWPOSCHANGED", "WM_MOVE", "WM_SIZE"}, {1, 2, 4, 6}},
      {"nothing", 10, 10, 50, 40, SWP_NOZORDER, {"WM_WINDOWPOSCHANGING", "WM_WINDOWPOSCHANGED"}, {10, 10, 60, 50}},
      {"frame changed", 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED,
       {"WM_WINDOWPOSCHANGING", "WM_NCCALCSIZE", "WM_WINDOWPOSCHANGED"}, {10, 10, 60, 50}},
      {"no changing", 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOSENDCHANGING,
       {"WM_WINDOWPOSCHANGED", "WM_MOVE"}, {5, 5, 55, 45}},
  };
  // At 0,0 and without a frame, so positions within the parent equal screen positions and
  // GetWindowRect can be compared with the table directly.
  HWND top = Top(RECT{0, 0, 200, 200});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new child per row, since each row counts on starting from 10,10 with a size of 50 x 40.
    // The size row then ends at 10 + 80 = 90 and 10 + 60 = 70.
    HWND child = Child(top, 1, RECT{10, 10, 60, 50});
    Clear();
    SetWindowPos(child, nullptr, c.x, c.y, c.cx, c.cy, c.flags);
    EXPECT_EQ(Names(child, {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}), c.expected);
    RECT r;
    GetWindowRect(child, &r);
    EXPECT_TRUE(Same(r, c.after)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    DestroyWindow(child);
  }
}

TEST_F(WindowGeometryTest, WindowPosChangingMayAlterTheMove) {
  HWND top = Top(RECT{0, 0, 200, 200});
  HWND child = Child(top, 1, RECT{10, 10, 60, 50});
  Handle(child, [](HWND, UINT m, WPARAM, LPARAM l, LRESULT*) {
    // The handler edits the WINDOWPOS in place and still returns false, so default handling goes
    // on with the new width. The request for 100 x 100 ends as 33 x 100.
    if (m == WM_WINDOWPOSCHANGING) reinterpret_cast<WINDOWPOS*>(l)->cx = 33;
    return false;
  });
  SetWindowPos(child, nullptr, 0, 0, 100, 100, SWP_NOZORDER);
  RECT r;
  GetClientRect(child, &r);
  EXPECT_EQ(r.right, 33);
  EXPECT_EQ(r.bottom, 100);
}

TEST_F(WindowGeometryTest, DeferredPositioningMovesAllAtTheEnd) {
  HWND top = Top(RECT{0, 0, 200, 200});
  HWND a = Child(top, 1, RECT{0, 0, 10, 10});
  HWND b = Child(top, 2, RECT{0, 0, 10, 10});
  HDWP d = BeginDeferWindowPos(2);
  // DeferWindowPos may return a different handle, so each call must go on with the one returned
  // last.
  d = DeferWindowPos(d, a, nullptr, 5, 5, 20, 20, SWP_NOZORDER);
  d = DeferWindowPos(d, b, nullptr, 50, 5, 20, 20, SWP_NOZORDER);
  ASSERT_NE(d, nullptr);
  RECT r;
  GetWindowRect(a, &r);
  // Queuing a move changes nothing yet; a stays at 0 until EndDeferWindowPos.
  EXPECT_EQ(r.left, 0);
  Clear();
  EXPECT_TRUE(EndDeferWindowPos(d));
  GetWindowRect(b, &r);
  EXPECT_TRUE(Same(r, RECT{50, 5, 70, 25}));
  EXPECT_EQ((Sequence({WM_WINDOWPOSCHANGED})), (std::vector<std::pair<HWND, std::string>>{
                                                   {a, "WM_WINDOWPOSCHANGED"}, {b, "WM_WINDOWPOSCHANGED"}}));
  // The first EndDeferWindowPos used up the handle, so ending it again fails.
  EXPECT_FALSE(EndDeferWindowPos(d));
  HDWP bad = BeginDeferWindowPos(1);
  // A handle that names no window makes the call return null instead of a batch handle.
  EXPECT_EQ(DeferWindowPos(bad, reinterpret_cast<HWND>(0x1234), nullptr, 0, 0, 1, 1, 0), nullptr);
}

TEST_F(WindowGeometryTest, PointLookupsSkipHiddenAndDisabledChildren) {
  HWND top = Top(RECT{100, 100, 300, 300});
  HWND visible = Child(top, 1, RECT{0, 0, 50, 50});
  HWND hidden = Child(top, 2, RECT{60, 0, 110, 50}, WS_CHILD);
  HWND disabled = Child(top, 3, RECT{120, 0, 170, 50}, WS_CHILD | WS_VISIBLE | WS_DISABLED);
  HWND over = Child(top, 4, RECT{0, 0, 20, 20});  // later, so below `visible`
  struct Case {
    POINT screen;
    HWND expected;
  };
  // Client coordinates are these minus 100. 110,110 lies in both `visible` and `over`, and the one
  // higher in the z-order wins. 170,110 and 230,110 fall on the hidden and the disabled child, so
  // top answers. 50,50 is outside top altogether.
  const Case cases[] = {{{110, 110}, visible}, {{170, 110}, top}, {{230, 110}, top},
                        {{250, 250}, top},     {{50, 50}, GetDesktopWindow()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "," << c.screen.y);
    EXPECT_EQ(WindowFromPoint(c.screen), c.expected);
  }
  // Unlike WindowFromPoint, this call skips nothing unless a CWP_ flag asks for it, and it takes
  // client coordinates of the parent.
  EXPECT_EQ(ChildWindowFromPoint(top, POINT{70, 10}), hidden);
  EXPECT_EQ(ChildWindowFromPointEx(top, POINT{70, 10}, CWP_SKIPINVISIBLE), top);
  EXPECT_EQ(ChildWindowFromPointEx(top, POINT{130, 10}, CWP_SKIPDISABLED), top);
  EXPECT_EQ(ChildWindowFromPoint(top, POINT{130, 10}), disabled);
  // A point outside the parent gives null, while one inside it that hits no child gives the parent
  // itself.
  EXPECT_EQ(ChildWindowFromPoint(top, POINT{500, 10}), nullptr);
  (void)over;
}

TEST_F(WindowGeometryTest, DefaultHitTestNamesTheFrameParts) {
  HWND w = Top(RECT{0, 0, 200, 100}, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME | WS_VSCROLL);
  struct Case {
    POINT p;
    LRESULT hit;
  };
  // WM_NCHITTEST takes screen coordinates, which equal window coordinates here as the window sits
  // at 0,0. With a sizing frame of 4 and a scroll bar of 17, the bar runs from x = 179 to 196, so
  // 190 lands on it, while 198,98 is already in the corner of the frame.
  const Case cases[] = {{{100, 60}, HTCLIENT}, {{100, 10}, HTCAPTION},  {{1, 50}, HTLEFT},
                        {{1, 1}, HTTOPLEFT},   {{198, 98}, HTBOTTOMRIGHT}, {{190, 60}, HTVSCROLL},
                        {{300, 300}, HTNOWHERE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
    EXPECT_EQ(SendMessageW(w, WM_NCHITTEST, 0, MAKELPARAM(c.p.x, c.p.y)), c.hit);
  }
}

}  // namespace
}  // namespace vx::test
