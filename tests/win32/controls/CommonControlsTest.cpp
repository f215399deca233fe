// Tabs, up-down controls, trackbars, progress bars and statics.
#include "ControlFixture.h"

namespace vx::test {
namespace {

using Strings = std::vector<std::string>;

// Checks five kinds of common control by acting as the user or sending messages, then comparing
// the notifications the parent got with the state the control reports. Shared rules run through
// the tests: a change by message is silent where that is checked, a position outside the range is
// brought back into it, and the parent can refuse a tab change or an up-down step by answering
// TRUE. Most tests reuse one control throughout, so their steps and table rows build on one
// another and cannot be reordered freely.
class CommonControlsTest : public ControlTest {
 protected:
  // Each tab carries 10 plus its index as its own value, so tab 1 holds 11, which a test later
  // reads back. The cast is needed because the same structure also serves for reading, where the
  // text pointer is a buffer; inserting only reads from it.
  HWND Tabs(std::initializer_list<const wchar_t*> names) {
    HWND tab = Create(WC_TABCONTROLW, WS_VISIBLE, {10, 10, 400, 300}, 500);
    int i = 0;
    for (const wchar_t* name : names) {
      TCITEMW item{};
      item.mask = TCIF_TEXT | TCIF_PARAM;
      item.pszText = const_cast<LPWSTR>(name);
      item.lParam = 10 + i;
      TabCtrl_InsertItem(tab, i++, &item);
    }
    return tab;
  }
};

TEST_F(CommonControlsTest, ATabChangesOnAClickUnlessTheParentRefuses) {
  HWND tab = Tabs({L"Plot", L"Layout", L"Options"});
  EXPECT_EQ(TabCtrl_GetCurSel(tab), 0);
  // The rows share one tab control: tab 2 stays current after the refusal in the second row, and
  // the third row therefore clicks the tab that is current already.
  struct Case {
    const char* name;
    bool refuse;
    int target;
    Strings expected;
    int current;
  };
  const Case cases[] = {
      {"accepted", false, 2, {"TCN_SELCHANGING", "TCN_SELCHANGE", "NM_CLICK"}, 2},
      {"refused", true, 1, {"TCN_SELCHANGING", "NM_CLICK"}, 2},
      {"the current tab", false, 2, {"NM_CLICK"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnswerWith([&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
      // TRUE keeps the old tab and suppresses TCN_SELCHANGE; NM_CLICK is sent either way.
      if (m == WM_NOTIFY && reinterpret_cast<NMHDR*>(l)->code == TCN_SELCHANGING) return c.refuse ? TRUE : FALSE;
      return std::nullopt;
    });
    ClearNotes();
    ASSERT_TRUE(vx::win32::SelectTab(tab, c.target));
    EXPECT_EQ(Codes(tab), c.expected);
    EXPECT_EQ(TabCtrl_GetCurSel(tab), c.current);
  }
  ClearNotes();
  // Returns the tab that was current before, and asks and tells the parent nothing.
  EXPECT_EQ(TabCtrl_SetCurSel(tab, 0), 2);
  EXPECT_TRUE(Codes(tab).empty());
  TCITEMW item{};
  wchar_t text[16] = {};
  item.mask = TCIF_TEXT | TCIF_PARAM;
  item.pszText = text;
  item.cchTextMax = 16;
  ASSERT_TRUE(TabCtrl_GetItem(tab, 1, &item));
  EXPECT_EQ(std::wstring(text), L"Layout");
  EXPECT_EQ(item.lParam, 11);
}

TEST_F(CommonControlsTest, TabLayoutAndDeletion) {
  HWND tab = Tabs({L"One", L"Two", L"Three"});
  RECT first{}, second{};
  TabCtrl_GetItemRect(tab, 0, &first);
  TabCtrl_GetItemRect(tab, 1, &second);
  EXPECT_EQ(first.right, second.left);
  TCHITTESTINFO hit{{second.left + 2, second.top + 2}, 0};
  EXPECT_EQ(TabCtrl_HitTest(tab, &hit), 1);
  // TCHT_ONITEM covers both the icon and the label bit, so the comparison shows that the label was
  // hit and not an icon.
  EXPECT_EQ(hit.flags & TCHT_ONITEM, static_cast<UINT>(TCHT_ONITEMLABEL));
  RECT area{0, 0, 390, 290};
  // FALSE turns the control's rectangle into the area below the tabs, and TRUE does the reverse,
  // so the round trip must give 0 and 390 again.
  TabCtrl_AdjustRect(tab, FALSE, &area);
  EXPECT_GE(area.top, first.bottom);
  RECT back = area;
  TabCtrl_AdjustRect(tab, TRUE, &back);
  EXPECT_EQ(back.top, 0);
  EXPECT_EQ(back.right, 390);
  TabCtrl_SetCurSel(tab, 2);
  TabCtrl_DeleteItem(tab, 0);
  // Removing a tab in front of the current one moves its index from 2 to 1; removing the current
  // tab leaves none selected.
  EXPECT_EQ(TabCtrl_GetCurSel(tab), 1);
  TabCtrl_DeleteItem(tab, 1);
  EXPECT_EQ(TabCtrl_GetCurSel(tab), -1);
  EXPECT_EQ(TabCtrl_GetItemCount(tab), 1);
}

TEST_F(CommonControlsTest, AnUpDownAsksThenMovesAndWritesItsBuddy) {
  // Has to be created before the up-down control, since UDS_AUTOBUDDY takes the window that
  // precedes it.
  HWND buddy = Create(WC_EDITW, WS_VISIBLE, {10, 10, 110, 32}, 600, L"", WS_EX_CLIENTEDGE);
  HWND spin = Create(UPDOWN_CLASSW, WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS,
                     {0, 0, 16, 22}, 601);
  EXPECT_EQ(SendMessageW(spin, UDM_GETBUDDY, 0, 0), reinterpret_cast<LRESULT>(buddy));
  RECT b{}, s{};
  GetWindowRect(buddy, &b);
  GetWindowRect(spin, &s);
  // The buddy gives up the 16 of the up-down control but is overlapped by 2: 100 - 16 + 2 = 86.
  EXPECT_EQ(b.right - b.left, 100 - 16 + 2);
  EXPECT_EQ(s.left, b.right - 2);
  EXPECT_EQ(s.bottom - s.top, b.bottom - b.top);

  SendMessageW(spin, UDM_SETRANGE32, 1, 99);
  // One below the upper limit, so the first of two clicks moves to 99 and the second finds no
  // room.
  SendMessageW(spin, UDM_SETPOS32, 0, 98);
  wchar_t text[16] = {};
  GetWindowTextW(buddy, text, 16);
  EXPECT_EQ(std::wstring(text), L"98");

  std::vector<NMUPDOWN> asked;
  bool refuse = false;
  AnswerWith([&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    if (m == WM_NOTIFY && reinterpret_cast<NMHDR*>(l)->code == UDN_DELTAPOS) {
      asked.push_back(*reinterpret_cast<NMUPDOWN*>(l));
      return refuse ? TRUE : FALSE;
    }
    return std::nullopt;
  });
  ClearNotes();
  ASSERT_TRUE(vx::win32::ClickUpDown(spin, true, 2));
  // The buddy shows the new position before the parent hears of it; the
  // second click would pass the end, so the position stays.
  EXPECT_EQ(Codes(), (Strings{"UDN_DELTAPOS", "EN_UPDATE", "EN_CHANGE", "WM_VSCROLL", "WM_VSCROLL", "UDN_DELTAPOS",
                              "WM_VSCROLL"}));
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].iPos, 98);
  EXPECT_EQ(asked[0].iDelta, 1);
  EXPECT_EQ(SendMessageW(spin, UDM_GETPOS32, 0, 0), 99);
  // Without the refusal this downward click would lead to 98.
  refuse = true;
  ASSERT_TRUE(vx::win32::ClickUpDown(spin, false));
  EXPECT_EQ(SendMessageW(spin, UDM_GETPOS32, 0, 0), 99);
  refuse = false;
  // Up and Down in the buddy step too.
  SetFocus(buddy);
  vx::win32::KeyPress(VK_DOWN);
  GetWindowTextW(buddy, text, 16);
  EXPECT_EQ(std::wstring(text), L"98");
  // Text typed into the buddy is the position when asked for.
  SetWindowTextW(buddy, L"42");
  // Starts as TRUE so that the check proves the call wrote FALSE.
  BOOL error = TRUE;
  EXPECT_EQ(SendMessageW(spin, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)), 42);
  EXPECT_FALSE(error);
  SetWindowTextW(buddy, L"400");
  SendMessageW(spin, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error));
  // 400 lies outside 1 to 99, so the buddy's text does not count as a position.
  EXPECT_TRUE(error);
  SendMessageW(spin, UDM_SETPOS32, 0, 5000);
  EXPECT_EQ(SendMessageW(spin, UDM_GETPOS32, 0, 0), 99);
}

TEST_F(CommonControlsTest, UpDownRangesAndWrapping) {
  HWND spin = Create(UPDOWN_CLASSW, WS_VISIBLE | UDS_WRAP, {10, 10, 26, 32}, 602);
  int low = 0, high = 0;
  SendMessageW(spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
  // The default range is upside down, 100 to 0, so the up arrow lowers the value until a range is
  // set.
  EXPECT_EQ(low, 100);
  EXPECT_EQ(high, 0);
  // The upper limit is in the low word, so this means 1 to 5; the result of UDM_GETRANGE is packed
  // the same way.
  SendMessageW(spin, UDM_SETRANGE, 0, MAKELPARAM(5, 1));
  EXPECT_EQ(SendMessageW(spin, UDM_GETRANGE, 0, 0), MAKELRESULT(5, 1));
  SendMessageW(spin, UDM_SETPOS32, 0, 5);
  ASSERT_TRUE(vx::win32::ClickUpDown(spin, true));
  // A step up from the limit of 5 wraps to 1.
  EXPECT_EQ(SendMessageW(spin, UDM_GETPOS32, 0, 0), 1);
}

TEST_F(CommonControlsTest, ATrackbarTellsItsParentWhatTheUserDoes) {
  HWND bar = Create(TRACKBAR_CLASSW, WS_VISIBLE | TBS_AUTOTICKS, {10, 10, 210, 40}, 700);
  SendMessageW(bar, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
  SendMessageW(bar, TBM_SETTICFREQ, 5, 0);
  // Ticks stand at 0, 5 and 10.
  EXPECT_EQ(SendMessageW(bar, TBM_GETNUMTICS, 0, 0), 3);
  ClearNotes();
  SendMessageW(bar, TBM_SETPOS, TRUE, 4);
  EXPECT_TRUE(Codes().empty());
  std::vector<WPARAM> scrolls;
  AnswerWith([&](UINT m, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
    if (m == WM_HSCROLL && reinterpret_cast<HWND>(l) == bar) scrolls.push_back(w);
    // Only listens: the scroll is recorded but not answered.
    return std::nullopt;
  });
  ASSERT_TRUE(vx::win32::MoveTrackbar(bar, 6));
  EXPECT_EQ(SendMessageW(bar, TBM_GETPOS, 0, 0), 6);
  // Going from 4 to 6 takes two steps, and each sends TB_LINEDOWN and then TB_ENDTRACK.
  ASSERT_EQ(scrolls.size(), 4u);
  EXPECT_EQ(LOWORD(scrolls[0]), TB_LINEDOWN);
  EXPECT_EQ(LOWORD(scrolls[1]), TB_ENDTRACK);
  SetFocus(bar);
  vx::win32::KeyPress(VK_END);
  EXPECT_EQ(SendMessageW(bar, TBM_GETPOS, 0, 0), 10);
  SendMessageW(bar, TBM_SETPOS, TRUE, 99);
  EXPECT_EQ(SendMessageW(bar, TBM_GETPOS, 0, 0), 10);
}

TEST_F(CommonControlsTest, ProgressBarPositions) {
  HWND bar = Create(PROGRESS_CLASSW, WS_VISIBLE, {10, 10, 210, 30}, 800);
  // The result is what the message returns, mostly the former value, and pos is the position
  // afterwards. Setting 80 returns the old 20 and stops at 50. A step of 10 from 45 would reach
  // 55, past the limit of 50, and goes on from the start at 5. The last row lifts position 5 to
  // the new lower limit of 10.
  struct Case {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result;
    int pos;
  };
  const Case cases[] = {
      {"default range", PBM_SETRANGE, 0, MAKELPARAM(0, 50), MAKELRESULT(0, 100), 0},
      {"set", PBM_SETPOS, 20, 0, 0, 20},
      {"kept in range", PBM_SETPOS, 80, 0, 20, 50},
      {"delta", PBM_DELTAPOS, static_cast<WPARAM>(-15), 0, 50, 35},
      {"step", PBM_STEPIT, 0, 0, 35, 45},
      {"step past the end starts over", PBM_STEPIT, 0, 0, 45, 5},
      {"set step", PBM_SETSTEP, 3, 0, 10, 5},
      {"32-bit range", PBM_SETRANGE32, 10, 1000, MAKELRESULT(0, 50), 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SendMessageW(bar, c.message, c.wParam, c.lParam), c.result);
    EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), c.pos);
  }
  PBRANGE range{};
  // TRUE asks for the lower limit as the result; the structure receives both.
  EXPECT_EQ(SendMessageW(bar, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range)), 10);
  EXPECT_EQ(range.iHigh, 1000);
}

TEST_F(CommonControlsTest, StaticsNotifyOnlyWithSsNotifyAndAskForColours) {
  HWND quiet = Create(WC_STATICW, WS_VISIBLE | SS_LEFT, {10, 10, 110, 30}, 900, L"&Name");
  HWND notifying = Create(WC_STATICW, WS_VISIBLE | SS_NOTIFY, {10, 40, 110, 60}, 901, L"Click");
  // Without SS_NOTIFY the mouse passes through to the window beneath, so the static never sees a
  // click.
  EXPECT_EQ(SendMessageW(quiet, WM_NCHITTEST, 0, MAKELPARAM(120, 120)), HTTRANSPARENT);
  EXPECT_EQ(SendMessageW(quiet, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
  ASSERT_TRUE(vx::win32::ClickStatic(notifying));
  // Lets the double-click time run out, or the click before could join with the next one and
  // change the sequence.
  vx::win32::AdvanceClock(GetDoubleClickTime() + 1);
  vx::win32::DoubleClick(vx::win32::MouseButton::Left, vx::win32::ClientCenter(notifying));
  EXPECT_EQ(Codes(notifying), (Strings{"STN_CLICKED", "STN_CLICKED", "STN_DBLCLK"}));
  EXPECT_TRUE(Codes(quiet).empty());

  std::vector<HWND> asked;
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  AnswerWith([&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    if (m != WM_CTLCOLORSTATIC) return std::nullopt;
    asked.push_back(reinterpret_cast<HWND>(l));
    return reinterpret_cast<LRESULT>(brush);
  });
  InvalidateRect(quiet, nullptr, TRUE);
  UpdateWindow(quiet);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], quiet);
  // A point just inside the static, taken through screen coordinates into the parent's, because
  // the pixel is read from the parent's DC.
  POINT corner{1, 1};
  ClientToScreen(quiet, &corner);
  HDC screen = GetDC(parent_);
  POINT inParent = corner;
  ScreenToClient(parent_, &inParent);
  EXPECT_EQ(GetPixel(screen, inParent.x, inParent.y), RGB(1, 2, 3));
  ReleaseDC(parent_, screen);
  // Stops handing out the brush before it is deleted.
  AnswerWith(nullptr);
  DeleteObject(brush);

  HWND image = Create(WC_STATICW, WS_VISIBLE | SS_ICON, {10, 70, 42, 102}, 902);
  HICON icon = LoadIconW(nullptr, IDI_WARNING);
  EXPECT_EQ(SendMessageW(image, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0), 0);
  EXPECT_EQ(SendMessageW(image, STM_GETIMAGE, IMAGE_ICON, 0), reinterpret_cast<LRESULT>(icon));
  // Setting no image returns the icon held until now. It comes from LoadIconW and is shared, so it
  // is not destroyed here.
  EXPECT_EQ(SendMessageW(image, STM_SETIMAGE, IMAGE_ICON, 0), reinterpret_cast<LRESULT>(icon));
}

}  // namespace
}  // namespace vx::test
