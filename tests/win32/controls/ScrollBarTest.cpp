// Scroll bars: the numbers kept, window bars showing and hiding with what
// there is to scroll, clicks on them, and the "ScrollBar" control.
#include "ControlFixture.h"

namespace vx::test {
namespace {

class ScrollBarTest : public ControlTest {
 protected:
  // The result of the registration is not checked, so a class left registered by an earlier call
  // does not stop the window from being created. DefWindowProcW leaves scrolling to the system's
  // default handling.
  HWND Plain(DWORD style = 0) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = L"VxScrolled";
    RegisterClassExW(&wc);
    return Create(L"VxScrolled", WS_VISIBLE | style, {10, 10, 210, 110}, 900);
  }
  static SCROLLINFO Info(HWND window, int bar) {
    // cbSize must be set before the call, and SIF_ALL asks for range, page, position and track
    // position together.
    SCROLLINFO si{sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    EXPECT_TRUE(GetScrollInfo(window, bar, &si));
    return si;
  }
};

TEST_F(ScrollBarTest, ThePositionStaysWithinRangeAndPage) {
  HWND window = Plain(WS_VSCROLL);
  struct Case {
    const char* name;
    SCROLLINFO set;
    int pos;
    UINT page;
  };
  // The cases run in order on one window, and each changes only the fields its mask names. With
  // range 0 to 99 and page 10 the last position is 99 - 10 + 1 = 90, so 95 becomes 90. A page of
  // 500 is cut to the 100 units of the range, which leaves 0 as the only position, so 20 becomes
  // 0.
  const Case cases[] = {
      {"range and page", {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 99, 10, 0, 0}, 0, 10},
      {"a position in range", {sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 50, 0}, 50, 10},
      {"past the last page", {sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 95, 0}, 90, 10},
      {"before the start", {sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, -5, 0}, 0, 10},
      {"a page larger than the range", {sizeof(SCROLLINFO), SIF_PAGE | SIF_POS, 0, 0, 500, 20, 0}, 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SetScrollInfo(window, SB_VERT, &c.set, TRUE), c.pos);
    SCROLLINFO si = Info(window, SB_VERT);
    EXPECT_EQ(si.nPos, c.pos);
    EXPECT_EQ(si.nPage, c.page);
  }
  // A smaller range cuts the page down with it.
  int low = -1, high = -1;
  // Range 5 to 20 has 16 units, so the page of 100 drops to 16. The last position is then 20 - 16
  // + 1 = 5, which lifts the position from 0 to 5.
  EXPECT_TRUE(SetScrollRange(window, SB_VERT, 5, 20, TRUE));
  EXPECT_TRUE(GetScrollRange(window, SB_VERT, &low, &high));
  EXPECT_EQ(low, 5);
  EXPECT_EQ(high, 20);
  EXPECT_EQ(Info(window, SB_VERT).nPage, 16u);
  EXPECT_EQ(GetScrollPos(window, SB_VERT), 5);
  // A page of 4 allows positions up to 20 - 4 + 1 = 17, so 7 is accepted below. SetScrollPos
  // returns the previous position, 5.
  SCROLLINFO page{sizeof(SCROLLINFO), SIF_PAGE, 0, 0, 4, 0, 0};
  SetScrollInfo(window, SB_VERT, &page, TRUE);
  EXPECT_EQ(SetScrollPos(window, SB_VERT, 7, TRUE), 5);
  EXPECT_EQ(GetScrollPos(window, SB_VERT), 7);
}

TEST_F(ScrollBarTest, AWindowBarShowsWhileThereIsSomethingToScroll) {
  HWND window = Plain();
  SCROLLINFO none{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
  // A window made without WS_VSCROLL has no vertical scroll data to read until some is set.
  EXPECT_FALSE(GetScrollInfo(window, SB_VERT, &none));
  RECT before{};
  GetClientRect(window, &before);
  // 50 units with a page of 10 leave something to scroll, so setting the numbers adds the style
  // and the bar takes its width from the client area.
  SCROLLINFO more{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 49, 10, 0, 0};
  SetScrollInfo(window, SB_VERT, &more, TRUE);
  EXPECT_TRUE(GetWindowLongPtrW(window, GWL_STYLE) & WS_VSCROLL);
  RECT narrower{};
  GetClientRect(window, &narrower);
  EXPECT_EQ(before.right - narrower.right, GetSystemMetrics(SM_CXVSCROLL));
  // A page of 50 covers all of 0 to 49, so the bar goes away; only the page is in the mask and the
  // range stays as set.
  SCROLLINFO fits{sizeof(SCROLLINFO), SIF_PAGE, 0, 0, 50, 0, 0};
  SetScrollInfo(window, SB_VERT, &fits, TRUE);
  EXPECT_FALSE(GetWindowLongPtrW(window, GWL_STYLE) & WS_VSCROLL);
  // With this flag the same numbers leave a disabled bar in place instead of removing it.
  fits.fMask |= SIF_DISABLENOSCROLL;
  SetScrollInfo(window, SB_VERT, &fits, TRUE);
  EXPECT_TRUE(GetWindowLongPtrW(window, GWL_STYLE) & WS_VSCROLL);
  EXPECT_TRUE(ShowScrollBar(window, SB_VERT, FALSE));
  EXPECT_FALSE(GetWindowLongPtrW(window, GWL_STYLE) & WS_VSCROLL);
}

TEST_F(ScrollBarTest, WhereAClickOnAWindowBarFalls) {
  HWND window = Plain(WS_VSCROLL);
  SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 25, 0, 0};
  SetScrollInfo(window, SB_VERT, &si, TRUE);
  // The click points are derived from this rectangle, so an empty one ends the test here.
  RECT bar = vx::win32::ScrollBarRect(window, SB_VERT);
  ASSERT_FALSE(IsRectEmpty(&bar));
  int x = (bar.left + bar.right) / 2;
  struct Case {
    int y;
    int code;
  };
  // The thumb starts right under the upper arrow and takes a quarter of the track, as the page is
  // 25 of 100 units. With arrows of 17 pixels in a bar 100 high, the track is 66 and the thumb
  // about 16, from 17 to 33: 20 is on it and 60 below it. A point outside the bar gives -1.
  const Case cases[] = {{bar.top + 2, SB_LINEUP},
                        {bar.top + 20, SB_THUMBTRACK},
                        {bar.top + 60, SB_PAGEDOWN},
                        {bar.bottom - 2, SB_LINEDOWN},
                        {bar.bottom + 5, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y - bar.top);
    EXPECT_EQ(vx::win32::ScrollBarHitCode(window, SB_VERT, POINT{x, c.y}), c.code);
  }
  // 75 is the last position, 99 - 25 + 1, so the thumb sits at the bottom and the point that was
  // on it now lies above it.
  SetScrollPos(window, SB_VERT, 75, TRUE);
  EXPECT_EQ(vx::win32::ScrollBarHitCode(window, SB_VERT, POINT{x, bar.top + 20}), SB_PAGEUP);
}

TEST_F(ScrollBarTest, TheScrollBarControlTellsItsParentAndIsMovedByIt) {
  HWND bar = Create(WC_SCROLLBARW, WS_VISIBLE | SBS_VERT, {300, 10, 317, 210}, 901);
  SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 10, 2, 3, 0};
  EXPECT_EQ(SetScrollInfo(bar, SB_CTL, &si, TRUE), 3);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 3);
  std::vector<WPARAM> scrolls;
  // A scroll bar control puts its own handle in lParam, where a window's bar passes null, so only
  // messages from this control are kept.
  AnswerWith([&](UINT m, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
    if (m == WM_VSCROLL && reinterpret_cast<HWND>(l) == bar) scrolls.push_back(w);
    return std::nullopt;
  });
  // The control spans y 10 to 210 in the parent, so 205 falls in its lower arrow. Click takes
  // screen coordinates, hence the conversion.
  POINT bottom{308, 205};
  ClientToScreen(parent_, &bottom);
  vx::win32::Click(vx::win32::MouseButton::Left, bottom);
  // One click gives two messages: the line step, then the end of scrolling when the button is let
  // go.
  ASSERT_EQ(scrolls.size(), 2u);
  EXPECT_EQ(LOWORD(scrolls[0]), SB_LINEDOWN);
  EXPECT_EQ(LOWORD(scrolls[1]), SB_ENDSCROLL);
  // The control does not move itself.
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 3);
  // Returns the old position, 3. The new one is held to the last position, 10 - 2 + 1 = 9.
  EXPECT_EQ(SendMessageW(bar, SBM_SETPOS, 20, TRUE), 3);
  EXPECT_EQ(SendMessageW(bar, SBM_GETPOS, 0, 0), 9);
}

TEST_F(ScrollBarTest, AnotherWindowsProcedureKeepsWorkingWithoutOne) {
  EXPECT_FALSE(GetScrollInfo(nullptr, SB_VERT, nullptr));
  SCROLLINFO si{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
  // A handle that is no window yields 0 instead of a failure the caller must handle.
  EXPECT_EQ(SetScrollInfo(reinterpret_cast<HWND>(0x1234), SB_VERT, &si, TRUE), 0);
  // A real window that is not a scroll bar control has nothing to keep for SB_CTL, so it also
  // answers 0.
  HWND button = Create(WC_BUTTONW, WS_VISIBLE, {10, 10, 50, 30}, 902);
  EXPECT_EQ(SetScrollInfo(button, SB_CTL, &si, TRUE), 0);
}

}  // namespace
}  // namespace vx::test
