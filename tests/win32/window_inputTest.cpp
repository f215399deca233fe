// A person's mouse and keyboard: routing, key state, double clicks,
// hover and leave tracking, and keyboard navigation in dialogs.
#include "window_fixture.h"

namespace vx::test {
namespace {

using Strings = std::vector<std::string>;
using vx::win32::MouseButton;

// Feeds simulated mouse and keyboard input through vx::win32 and checks which window gets which
// message, with which coordinates and flags. Time moves through AdvanceClock, so hover and
// double-click limits can be tested to the millisecond without waiting. The first fixture has one
// child in a popup, and its SetUp pumps and then clears the log so that creation leaves nothing
// behind. The second fixture builds a dialog and sends its keys through IsDialogMessageW by way of
// a message filter.
class WindowInputTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    top = Top(RECT{100, 100, 300, 300});
    child = Child(top, 1, RECT{10, 10, 60, 60});
    vx::win32::PumpMessages();
    Clear();
  }

 public:
  HWND top{}, child{};
};

TEST_F(WindowInputTest, AClickReachesTheWindowUnderThePointInClientCoordinates) {
  vx::win32::Click(MouseButton::Left, POINT{120, 130});
  // The click arrives as a move, a press and a release, and each of the three is preceded by its
  // own hit test and cursor request.
  EXPECT_EQ(Names(child, {WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}),
            (Strings{"WM_NCHITTEST", "WM_SETCURSOR", "WM_MOUSEMOVE", "WM_NCHITTEST", "WM_SETCURSOR", "WM_LBUTTONDOWN",
                     "WM_NCHITTEST", "WM_SETCURSOR", "WM_LBUTTONUP"}));
  auto down = Messages(WM_LBUTTONDOWN);
  ASSERT_EQ(down.size(), 1u);
  // The client area of the child starts at 100 + 10 = 110 both ways, so 120,130 becomes 10,20.
  EXPECT_EQ(GET_X_LPARAM(down[0].lParam), 10);
  EXPECT_EQ(GET_Y_LPARAM(down[0].lParam), 20);
  // The flags describe the state after the event: a press includes its own button, while the
  // release reports none.
  EXPECT_EQ(down[0].wParam, static_cast<WPARAM>(MK_LBUTTON));
  EXPECT_EQ(Messages(WM_LBUTTONUP)[0].wParam, 0u);
  // WM_SETCURSOR goes to the parent first, as DefWindowProcW asks it.
  EXPECT_FALSE(Names(top, {WM_SETCURSOR}).empty());
}

TEST_F(WindowInputTest, RoutingChoosesTheTarget) {
  struct Case {
    const char* name;
    std::function<void(WindowInputTest&)> prepare;
    HWND WindowInputTest::*target;
  };
  const Case cases[] = {
      {"a disabled child passes the click to its parent", [](WindowInputTest& t) { EnableWindow(t.child, FALSE); },
       &WindowInputTest::top},
      {"a transparent hit passes it to the parent",
       [](WindowInputTest& t) {
         Handle(t.child, [](HWND, UINT m, WPARAM, LPARAM, LRESULT* r) {
           // Only the hit test is answered. For other messages false lets default handling run.
           if (m != WM_NCHITTEST) return false;
           *r = HTTRANSPARENT;
           return true;
         });
       },
       &WindowInputTest::top},
      {"the capture takes it wherever the point is", [](WindowInputTest& t) { SetCapture(t.child); },
       &WindowInputTest::child},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Preparing a case disables the child, gives it a handler or sets the capture, so each case
    // starts from new windows.
    TearDown();
    SetUp();
    c.prepare(*this);
    Clear();
    // The child covers 110 to 160 on the screen. The capture case clicks at x = 250, outside it,
    // to prove that the point does not matter; the other cases click inside it at 120.
    vx::win32::Click(MouseButton::Right, POINT{c.target == &WindowInputTest::child ? 250 : 120, 130});
    auto down = Messages(WM_RBUTTONDOWN);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].hwnd, this->*c.target);
  }
}

TEST_F(WindowInputTest, CapturedMessagesUseClientCoordinatesOutsideTheWindow) {
  SetCapture(child);
  Clear();
  vx::win32::MouseMove(POINT{50, 60});
  auto move = Messages(WM_MOUSEMOVE);
  ASSERT_EQ(move.size(), 1u);
  EXPECT_EQ(move[0].hwnd, child);
  // Expected is -60, so the coordinate has to be read as signed. LOWORD would give 65476 for the
  // same bits.
  EXPECT_EQ(GET_X_LPARAM(move[0].lParam), 50 - 110);
  EXPECT_EQ(GET_Y_LPARAM(move[0].lParam), 60 - 110);
  // While the mouse is captured, the target is not looked up by point, so neither a hit test nor a
  // cursor request is sent.
  EXPECT_TRUE(Names(child, {WM_NCHITTEST, WM_SETCURSOR}).empty());
}

TEST_F(WindowInputTest, DoubleClicksNeedTheClassStyleTimeAndPlace) {
  struct Case {
    const char* name;
    const wchar_t* className;
    ULONGLONG pause;
    int dx;
    Strings expected;
  };
  // Each failing row breaks a single condition of the first: the class style, the time between the
  // clicks, or the distance between them.
  const Case cases[] = {
      {"CS_DBLCLKS", kDoubleClickClass, 0, 0, {"WM_LBUTTONDOWN", "WM_LBUTTONDBLCLK"}},
      {"no CS_DBLCLKS", kClass, 0, 0, {"WM_LBUTTONDOWN", "WM_LBUTTONDOWN"}},
      {"too slow", kDoubleClickClass, 501, 0, {"WM_LBUTTONDOWN", "WM_LBUTTONDOWN"}},
      {"too far", kDoubleClickClass, 0, 3, {"WM_LBUTTONDOWN", "WM_LBUTTONDOWN"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // On the screen this spans 200 to 250, so both 220 and 220 + 3 hit it. In the row that is too
    // far, the distance alone prevents the double click.
    HWND w = Child(top, 9, RECT{100, 100, 150, 150}, WS_CHILD | WS_VISIBLE, 0, c.className);
    // Each row starts from fresh input state, so its first click cannot pair with the last click
    // of the row before.
    vx::win32::ResetInput();
    Clear();
    vx::win32::Click(MouseButton::Left, POINT{220, 220});
    vx::win32::AdvanceClock(c.pause);
    vx::win32::Click(MouseButton::Left, POINT{220 + c.dx, 220});
    EXPECT_EQ(Names(w, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}), c.expected);
    DestroyWindow(w);
  }
}

TEST_F(WindowInputTest, KeyStateFollowsTheSimulatedKeyboard) {
  EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
  vx::win32::KeyDown(VK_LCONTROL);
  // The down state is the top bit of a SHORT, so a key held down reads as negative. Pressing the
  // left Ctrl key also sets the general VK_CONTROL.
  EXPECT_LT(GetKeyState(VK_CONTROL), 0);
  EXPECT_LT(GetAsyncKeyState(VK_LCONTROL), 0);
  vx::win32::MouseDown(MouseButton::Left, POINT{250, 250});
  // A mouse message carries held modifier keys together with the buttons.
  EXPECT_EQ(Messages(WM_LBUTTONDOWN).back().wParam, static_cast<WPARAM>(MK_LBUTTON | MK_CONTROL));
  vx::win32::MouseUp(MouseButton::Left, POINT{250, 250});
  vx::win32::KeyUp(VK_LCONTROL);
  // Only the down bit is tested, because the low bit is a toggle that a press flips and that may
  // still be set after the release.
  EXPECT_EQ(GetKeyState(VK_CONTROL) & 0x8000, 0);
  vx::win32::KeyPress(VK_CAPITAL);
  // One press switches the toggle bit on, which for Caps Lock means that the lock is active.
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
}

TEST_F(WindowInputTest, KeysGoToTheFocusWindowAndAreTranslated) {
  SetFocus(child);
  Clear();
  // The second character is on no ordinary key, yet it must produce the same down, character and
  // up sequence as the first.
  vx::win32::TypeText(L"a图");
  EXPECT_EQ(Names(child, {WM_KEYDOWN, WM_CHAR, WM_KEYUP}),
            (Strings{"WM_KEYDOWN", "WM_CHAR", "WM_KEYUP", "WM_KEYDOWN", "WM_CHAR", "WM_KEYUP"}));
  auto chars = Messages(WM_CHAR);
  ASSERT_EQ(chars.size(), 2u);
  EXPECT_EQ(chars[0].wParam, static_cast<WPARAM>(L'a'));
  EXPECT_EQ(chars[1].wParam, static_cast<WPARAM>(L'图'));
  Clear();
  // Shift turns the period into '>', and holding Alt makes it arrive as WM_SYSCHAR instead of
  // WM_CHAR.
  vx::win32::KeyPress(VK_OEM_PERIOD, true, false, true);
  auto sys = Messages(WM_SYSCHAR);
  ASSERT_EQ(sys.size(), 1u);
  EXPECT_EQ(sys[0].wParam, static_cast<WPARAM>(L'>'));
}

TEST_F(WindowInputTest, TheWheelGoesToTheFocusWindowAndOnToItsParent) {
  SetFocus(child);
  Clear();
  // The point lies inside top but outside the child, so the child can only get the message through
  // the focus. It does not handle the wheel, and default handling passes the message on to the
  // parent, which accounts for two entries.
  vx::win32::MouseWheel(-WHEEL_DELTA, POINT{280, 280});
  auto wheel = Messages(WM_MOUSEWHEEL);
  ASSERT_EQ(wheel.size(), 2u);
  EXPECT_EQ(wheel[0].hwnd, child);
  EXPECT_EQ(wheel[1].hwnd, top);
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheel[0].wParam), -WHEEL_DELTA);
}

TEST_F(WindowInputTest, HoverAfterTheHoverTimeAndLeaveWhenTheCursorGoes) {
  vx::win32::MouseMove(POINT{120, 120});
  TRACKMOUSEEVENT tme{sizeof(tme), TME_HOVER | TME_LEAVE, child, HOVER_DEFAULT};
  ASSERT_TRUE(TrackMouseEvent(&tme));
  Clear();
  // HOVER_DEFAULT stands for 400 ms here: nothing after 399, and the message after 1 more.
  vx::win32::AdvanceClock(399);
  vx::win32::PumpMessages();
  EXPECT_TRUE(Messages(WM_MOUSEHOVER).empty());
  vx::win32::MouseMove(POINT{121, 121});  // within the hover area: time goes on
  vx::win32::AdvanceClock(1);
  vx::win32::PumpMessages();
  auto hover = Messages(WM_MOUSEHOVER);
  ASSERT_EQ(hover.size(), 1u);
  EXPECT_EQ(GET_X_LPARAM(hover[0].lParam), 11);
  // A hover request is used up once it fires, so a further second brings no second message. The
  // leave request made in the same call stays pending.
  vx::win32::AdvanceClock(1000);
  vx::win32::PumpMessages();
  EXPECT_EQ(Messages(WM_MOUSEHOVER).size(), 1u);
  EXPECT_TRUE(Messages(WM_MOUSELEAVE).empty());
  vx::win32::MouseMove(POINT{250, 250});
  ASSERT_EQ(Messages(WM_MOUSELEAVE).size(), 1u);
  EXPECT_EQ(Messages(WM_MOUSELEAVE)[0].hwnd, child);
  // The leave request is used up too: going in and out again reports nothing without another
  // TrackMouseEvent.
  vx::win32::MouseMove(POINT{120, 120});
  vx::win32::MouseMove(POINT{250, 250});
  EXPECT_EQ(Messages(WM_MOUSELEAVE).size(), 1u);
}

TEST_F(WindowInputTest, HoverTimeRestartsWhenTheCursorLeavesTheHoverArea) {
  vx::win32::MouseMove(POINT{120, 120});
  TRACKMOUSEEVENT tme{sizeof(tme), TME_HOVER, child, 100};
  TrackMouseEvent(&tme);
  vx::win32::AdvanceClock(90);
  // A step of 10 pixels leaves the hover area and restarts the count. After the second 90 ms, 180
  // have passed in all but only 90 since the restart, so it takes 10 more to reach 100.
  vx::win32::MouseMove(POINT{130, 120});
  vx::win32::AdvanceClock(90);
  vx::win32::PumpMessages();
  EXPECT_TRUE(Messages(WM_MOUSEHOVER).empty());
  vx::win32::AdvanceClock(10);
  vx::win32::PumpMessages();
  EXPECT_EQ(Messages(WM_MOUSEHOVER).size(), 1u);
}

TEST_F(WindowInputTest, LeaveIsAtOnceWhenTheCursorIsNotThere) {
  vx::win32::MouseMove(POINT{250, 250});
  Clear();
  TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, child, 0};
  TrackMouseEvent(&tme);
  // No move and no pumping is needed: the cursor is already outside the child when tracking is
  // asked for.
  EXPECT_EQ(Messages(WM_MOUSELEAVE).size(), 1u);
}

// A dialog's keys go through IsDialogMessageW, as the message loop of a
// modeless dialog (or the MFC layer's filter) does; its controls answer
// WM_GETDLGCODE.
class DialogNavigationTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    dialog = CreateWindowExW(WS_EX_CONTROLPARENT, kClass, L"dlg", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                             nullptr, nullptr, nullptr);
    // The filter holds `this` and reads `dialog` at each message, so it must not outlive the
    // fixture; TearDown removes it before the windows go.
    vx::win32::SetMessageFilter([this](MSG& m) { return IsDialogMessageW(dialog, &m); });
    // Creation order is tab order, and each WS_GROUP starts a new group: the edit, the two radios,
    // then the two buttons. radio2 has no WS_TABSTOP, so Tab passes it by and an arrow key reaches
    // it.
    edit = Control(10, WS_TABSTOP | WS_GROUP, DLGC_HASSETSEL | DLGC_WANTCHARS);
    radio1 = Control(11, WS_TABSTOP | WS_GROUP, DLGC_RADIOBUTTON);
    radio2 = Control(12, 0, DLGC_RADIOBUTTON);
    ok = Control(IDOK, WS_TABSTOP | WS_GROUP, DLGC_DEFPUSHBUTTON);
    cancel = Control(IDCANCEL, WS_TABSTOP, DLGC_UNDEFPUSHBUTTON);
    vx::win32::PumpMessages();
  }
  void TearDown() override {
    vx::win32::SetMessageFilter(nullptr);
    WindowTest::TearDown();
  }
  // Creates a control that answers WM_GETDLGCODE with a fixed code, which is how IsDialogMessageW
  // learns what kind of control it deals with and which keys that control wants.
  HWND Control(int id, DWORD style, LRESULT code) {
    HWND h = Child(dialog, id, RECT{0, 0, 10, 10}, WS_CHILD | WS_VISIBLE | style);
    Handle(h, [code](HWND, UINT m, WPARAM, LPARAM, LRESULT* r) {
      if (m != WM_GETDLGCODE) return false;
      *r = code;
      return true;
    });
    return h;
  }
  // Collects the control ids, from the low word of wParam, of the commands that reached the dialog
  // itself, in order.
  std::vector<int> Commands() {
    std::vector<int> ids;
    for (auto& m : Messages(WM_COMMAND))
      if (m.hwnd == dialog) ids.push_back(LOWORD(m.wParam));
    return ids;
  }

 public:
  HWND dialog{}, edit{}, radio1{}, radio2{}, ok{}, cancel{};
};

TEST_F(DialogNavigationTest, TabOrderSkipsDisabledHiddenAndNonTabStops) {
  EXPECT_EQ(GetNextDlgTabItem(dialog, nullptr, FALSE), edit);
  EXPECT_EQ(GetNextDlgTabItem(dialog, edit, FALSE), radio1);
  EXPECT_EQ(GetNextDlgTabItem(dialog, radio1, FALSE), ok);
  // The search wraps at both ends: forward from the last stop to the first, and backward from the
  // first to the last.
  EXPECT_EQ(GetNextDlgTabItem(dialog, cancel, FALSE), edit);
  EXPECT_EQ(GetNextDlgTabItem(dialog, edit, TRUE), cancel);
  EnableWindow(radio1, FALSE);
  ShowWindow(ok, SW_HIDE);
  // Leaves out the disabled radio1, radio2 which is no tab stop, and the hidden button.
  EXPECT_EQ(GetNextDlgTabItem(dialog, edit, FALSE), cancel);
  EXPECT_EQ(GetNextDlgGroupItem(dialog, radio1, FALSE), radio2);
  // With radio1 disabled, radio2 is the only usable member of its group, so the search comes back
  // to where it began.
  EXPECT_EQ(GetNextDlgGroupItem(dialog, radio2, FALSE), radio2);
}

TEST_F(DialogNavigationTest, KeysMoveTheFocusAndPressButtons) {
  struct Case {
    const char* name;
    HWND DialogNavigationTest::*focus;
    int key;
    bool shift;
    HWND DialogNavigationTest::*focusAfter;
    std::vector<int> commands;
  };
  const Case cases[] = {
      {"Tab", &DialogNavigationTest::edit, VK_TAB, false, &DialogNavigationTest::radio1, {}},
      {"Shift+Tab wraps", &DialogNavigationTest::edit, VK_TAB, true, &DialogNavigationTest::cancel, {}},
      {"Down within the group clicks the radio", &DialogNavigationTest::radio1, VK_DOWN, false,
       &DialogNavigationTest::radio2, {}},
      {"Enter in an edit presses the default", &DialogNavigationTest::edit, VK_RETURN, false,
       &DialogNavigationTest::edit, {IDOK}},
      {"Enter on a push button presses it", &DialogNavigationTest::cancel, VK_RETURN, false,
       &DialogNavigationTest::cancel, {IDCANCEL}},
      {"Esc cancels", &DialogNavigationTest::edit, VK_ESCAPE, false, &DialogNavigationTest::edit, {IDCANCEL}},
  };
  // The rows share one dialog, as they change nothing but the focus, which is set again at the
  // start of each row.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetFocus(this->*c.focus);
    Clear();
    vx::win32::KeyPress(c.key, c.shift);
    EXPECT_EQ(GetFocus(), this->*c.focusAfter);
    EXPECT_EQ(Commands(), c.commands);
    // The dialog consumes these keys, so none of them is translated into a character for the
    // control.
    EXPECT_TRUE(Messages(WM_CHAR).empty());
  }
  // Reaching an edit with Tab selects all of it; a radio reached with an
  // arrow is clicked.
  SetFocus(cancel);
  Clear();
  // cancel is the last tab stop, so Tab wraps round to the edit.
  vx::win32::KeyPress(VK_TAB);
  auto select = Messages(0x00B1);
  ASSERT_EQ(select.size(), 1u);
  EXPECT_EQ(select[0].lParam, -1);
  SetFocus(radio1);
  Clear();
  vx::win32::KeyPress(VK_DOWN);
  EXPECT_EQ(Messages(0x00F5).size(), 1u);
}

TEST_F(DialogNavigationTest, EnterUsesTheDefaultIdAndSkipsADisabledButton) {
  Handle(dialog, [](HWND, UINT m, WPARAM, LPARAM, LRESULT* r) {
    if (m != DM_GETDEFID) return false;
    *r = MAKELONG(IDCANCEL, DC_HASDEFID);
    return true;
  });
  SetFocus(edit);
  Clear();
  vx::win32::KeyPress(VK_RETURN);
  EXPECT_EQ(Commands(), std::vector<int>{IDCANCEL});
  EnableWindow(cancel, FALSE);
  Clear();
  vx::win32::KeyPress(VK_RETURN);
  // A disabled default button swallows Enter; no other button is pressed in its place.
  EXPECT_TRUE(Commands().empty());
}

TEST_F(DialogNavigationTest, AControlThatWantsAllKeysGetsThem) {
  // Takes the place of the answer that Control() gave for the edit.
  Handle(edit, [](HWND, UINT m, WPARAM, LPARAM, LRESULT* r) {
    if (m != WM_GETDLGCODE) return false;
    *r = DLGC_WANTALLKEYS;
    return true;
  });
  SetFocus(edit);
  Clear();
  vx::win32::KeyPress(VK_RETURN);
  EXPECT_TRUE(Commands().empty());
  // The key goes through normal dispatch, so unlike in the dialog cases above a WM_CHAR follows
  // it.
  EXPECT_EQ(Names(edit, {WM_KEYDOWN, WM_CHAR}), (Strings{"WM_KEYDOWN", "WM_CHAR"}));
  // A message for a window outside the dialog must be left alone even when its key is Tab; FALSE
  // tells the caller to dispatch it as usual.
  MSG outside{Top(RECT{0, 0, 10, 10}), WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
  EXPECT_FALSE(IsDialogMessageW(dialog, &outside));
}

}  // namespace
}  // namespace vx::test
