// Tooltips: tips shown after the initial delay on the test clock, hidden
// again, their text and their delays.
#include "ControlFixture.h"

namespace vx::test {
namespace {

using Strings = std::vector<std::string>;

// The members are public because the cases in WhatEndsATip reach them through a TooltipTest&,
// which C++ does not allow a derived test class to do with protected ones.
class TooltipTest : public ControlTest {
 public:
  void SetUp() override {
    ControlTest::SetUp();
    button_ = Create(WC_BUTTONW, WS_VISIBLE, {20, 20, 120, 50}, 10, L"Plot");
    other_ = Create(WC_BUTTONW, WS_VISIBLE, {20, 80, 120, 110}, 11, L"Other");
    tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent_, nullptr, nullptr, nullptr);
    ASSERT_NE(tip_, nullptr);
    // A fixed initial delay lets the tests count in plain milliseconds, whatever the double-click
    // time is.
    SendMessageW(tip_, TTM_SETDELAYTIME, TTDT_INITIAL, 300);
  }
  // TTF_IDISHWND makes uId the handle of the tool's window, so no rectangle is needed.
  // TTF_SUBCLASS lets the tooltip watch that window's mouse messages itself; without it they would
  // have to be relayed.
  void AddTool(HWND control, const wchar_t* text, UINT flags = TTF_IDISHWND | TTF_SUBCLASS) {
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.uFlags = flags;
    info.hwnd = parent_;
    info.uId = reinterpret_cast<UINT_PTR>(control);
    info.lpszText = const_cast<LPWSTR>(text);
    ASSERT_TRUE(SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
  }
  // Moving the clock comes first, so that the pump then finds the timers that have fallen due.
  void Wait(ULONGLONG ms) {
    vx::win32::AdvanceClock(ms);
    vx::win32::PumpMessages();
  }
  // Moves the pointer and delivers the mouse message without advancing the clock, so the delay
  // starts counting here.
  void Rest(HWND over) {
    vx::win32::MouseMove(vx::win32::ClientCenter(over));
    vx::win32::PumpMessages();
  }
  std::wstring Shown() { return vx::win32::ShownTipText(tip_); }

  HWND button_ = nullptr, other_ = nullptr, tip_ = nullptr;
};

TEST_F(TooltipTest, ATipShowsAfterTheInitialDelayAndPopsAfterTheAutopopDelay) {
  AddTool(button_, L"Plot the layout");
  ClearNotes();
  Rest(button_);
  // 299 ms is just short of the 300 ms delay; the 2 ms waited below bring the total to 301.
  Wait(299);
  EXPECT_EQ(Shown(), L"");
  EXPECT_FALSE(IsWindowVisible(tip_));
  Wait(2);
  EXPECT_EQ(Shown(), L"Plot the layout");
  EXPECT_TRUE(IsWindowVisible(tip_));
  EXPECT_EQ(Codes(), Strings{"TTN_SHOW"});
  EXPECT_EQ(notes_[0].from, tip_);
  // With TTF_IDISHWND the id in the notification is the tool's window handle, here cut to an int.
  EXPECT_EQ(notes_[0].id, static_cast<int>(reinterpret_cast<UINT_PTR>(button_)));
  // A tip does not take the focus or activation.
  EXPECT_EQ(GetActiveWindow(), parent_);
  // TTDT_INITIAL alone leaves the autopop delay as it was.
  Wait(GetDoubleClickTime() * 10);
  EXPECT_EQ(Shown(), L"");
  EXPECT_EQ(Codes(), (Strings{"TTN_SHOW", "TTN_POP"}));
}

TEST_F(TooltipTest, WhatEndsATip) {
  AddTool(button_, L"Plot");
  AddTool(other_, L"Other");
  struct Case {
    const char* name;
    // Takes the fixture as an argument, so the lambdas in the table capture nothing.
    std::function<void(TooltipTest&)> act;
    std::wstring after;
  };
  const Case cases[] = {
      {"a button press",
       [](TooltipTest& t) { vx::win32::Click(vx::win32::MouseButton::Left, vx::win32::ClientCenter(t.button_)); }, L""},
      {"leaving for the parent",
       [](TooltipTest& t) {
         vx::win32::MouseMove(POINT{500, 400});
         t.Wait(150);
       },
       L""},
      {"TTM_POP", [](TooltipTest& t) { SendMessageW(t.tip_, TTM_POP, 0, 0); }, L""},
      {"deactivating", [](TooltipTest& t) { SendMessageW(t.tip_, TTM_ACTIVATE, FALSE, 0); }, L""},
      {"another tool, after the reshow delay",
       [](TooltipTest& t) {
         t.Rest(t.other_);
         // Another tool's tip comes after the reshow delay, not the full initial one; the value is
         // read from the control.
         t.Wait(static_cast<ULONGLONG>(SendMessageW(t.tip_, TTM_GETDELAYTIME, TTDT_RESHOW, 0)));
       },
       L"Other"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The "deactivating" case leaves the tooltip inactive, so each round turns it on again.
    SendMessageW(tip_, TTM_ACTIVATE, TRUE, 0);
    // Parking the pointer away from both buttons and letting a second pass ends any tip of the
    // previous case, so each round starts from the same state.
    vx::win32::MouseMove(POINT{600, 450});
    Wait(1000);
    Rest(button_);
    Wait(300);
    ASSERT_EQ(Shown(), L"Plot");
    ClearNotes();
    c.act(*this);
    vx::win32::PumpMessages();
    EXPECT_EQ(Shown(), c.after);
    // Only the first code is checked, because the case with another tool goes on to show a second
    // tip after the pop.
    EXPECT_EQ(Codes().front(), "TTN_POP");
  }
}

TEST_F(TooltipTest, AnInactiveTooltipShowsNothing) {
  AddTool(button_, L"Plot");
  // The tool stays registered, but an inactive tooltip neither shows nor notifies, even long after
  // the 300 ms delay.
  SendMessageW(tip_, TTM_ACTIVATE, FALSE, 0);
  Rest(button_);
  Wait(1000);
  EXPECT_EQ(Shown(), L"");
  EXPECT_TRUE(Codes().empty());
}

TEST_F(TooltipTest, TheParentGivesTextThatIsAskedFor) {
  // LPSTR_TEXTCALLBACKW stores no text; the tooltip asks the parent for it with TTN_GETDISPINFO
  // when it is about to show.
  AddTool(button_, LPSTR_TEXTCALLBACKW);
  AnswerWith([&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    auto* header = reinterpret_cast<NMHDR*>(l);
    // The message is tested first: lParam points to an NMHDR only for WM_NOTIFY, so the header
    // must not be read for others.
    if (m != WM_NOTIFY || header->code != TTN_GETDISPINFOW) return std::nullopt;
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(l);
    wcscpy(info->szText, L"Asked && answered");
    return 0;
  });
  Rest(button_);
  Wait(300);
  EXPECT_EQ(Codes(), (Strings{"TTN_GETDISPINFO", "TTN_SHOW"}));
  // TTS_NOPREFIX keeps the ampersands as they are.
  EXPECT_EQ(Shown(), L"Asked && answered");
}

TEST_F(TooltipTest, RelayedMessagesAndPrefixes) {
  // Made without TTS_NOPREFIX, so ampersands are treated as prefix marks when the text is shown.
  HWND tip = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP, 0, 0, 10, 10, parent_, nullptr, nullptr, nullptr);
  // With no flags the tool is a rectangle in the parent's client area, known by hwnd and the id 7,
  // and the tooltip sees only the mouse messages relayed to it.
  TTTOOLINFOW info{};
  info.cbSize = sizeof(info);
  info.hwnd = parent_;
  info.uId = 7;
  info.rect = RECT{200, 200, 300, 250};
  info.lpszText = const_cast<LPWSTR>(L"Save && &Close");
  ASSERT_TRUE(SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
  EXPECT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
  // The parent passes its mouse messages on, as a dialog's PreTranslateMessage does.
  POINT at{250, 220};
  POINT screen = at;
  ClientToScreen(parent_, &screen);
  vx::win32::MouseMove(screen);
  // lParam carries client coordinates and the pt field screen coordinates of the same spot, as in
  // a message from the queue.
  MSG msg{parent_, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y), 0, screen};
  SendMessageW(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
  // This tooltip keeps its default initial delay, which equals the double-click time.
  Wait(GetDoubleClickTime());
  // "&&" shows as one ampersand and the single one before "Close" is dropped; TTM_GETTEXTW below
  // still returns the text as it was given.
  EXPECT_EQ(vx::win32::ShownTipText(tip), L"Save & Close");
  wchar_t text[32] = {};
  // The same structure names the tool again; only its text pointer changes, from the source string
  // to a buffer for the answer.
  info.lpszText = text;
  SendMessageW(tip, TTM_GETTEXTW, 32, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(std::wstring(text), L"Save && &Close");
  SendMessageW(tip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 0);
  EXPECT_EQ(vx::win32::ShownTipText(tip), L"");
}

TEST_F(TooltipTest, DelaysColoursMarginsAndWidth) {
  HWND tip = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP, 0, 0, 10, 10, parent_, nullptr, nullptr, nullptr);
  UINT standard = GetDoubleClickTime();
  EXPECT_EQ(SendMessageW(tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), static_cast<LRESULT>(standard));
  EXPECT_EQ(SendMessageW(tip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), static_cast<LRESULT>(standard * 10));
  EXPECT_EQ(SendMessageW(tip, TTM_GETDELAYTIME, TTDT_RESHOW, 0), static_cast<LRESULT>(standard / 5));
  // TTDT_AUTOMATIC sets all three from the initial delay: 100 gives autopop 100 x 10 = 1000 and
  // reshow 100 / 5 = 20.
  SendMessageW(tip, TTM_SETDELAYTIME, TTDT_AUTOMATIC, 100);
  EXPECT_EQ(SendMessageW(tip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 1000);
  EXPECT_EQ(SendMessageW(tip, TTM_GETDELAYTIME, TTDT_RESHOW, 0), 20);
  // A negative time brings the defaults back; it is passed in the low word.
  SendMessageW(tip, TTM_SETDELAYTIME, TTDT_AUTOMATIC, MAKELPARAM(-1, 0));
  EXPECT_EQ(SendMessageW(tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), static_cast<LRESULT>(standard));
  EXPECT_EQ(SendMessageW(tip, TTM_GETTIPBKCOLOR, 0, 0), static_cast<LRESULT>(GetSysColor(COLOR_INFOBK)));
  SendMessageW(tip, TTM_SETTIPBKCOLOR, RGB(1, 2, 3), 0);
  EXPECT_EQ(SendMessageW(tip, TTM_GETTIPBKCOLOR, 0, 0), RGB(1, 2, 3));
  RECT margin{4, 5, 6, 7}, back{};
  SendMessageW(tip, TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(&margin));
  SendMessageW(tip, TTM_GETMARGIN, 0, reinterpret_cast<LPARAM>(&back));
  EXPECT_TRUE(EqualRect(&margin, &back));
  // Returns the previous width, where -1 means that no maximum was set.
  EXPECT_EQ(SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, 200), -1);
  EXPECT_EQ(SendMessageW(tip, TTM_GETMAXTIPWIDTH, 0, 0), 200);
}

}  // namespace
}  // namespace vx::test
