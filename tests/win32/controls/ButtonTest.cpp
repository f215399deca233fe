// Buttons: what a click, a key and a message send, check states, the radio
// group, dialog codes and owner drawing.
#include "ControlFixture.h"

namespace vx::test {
namespace {

using Strings = std::vector<std::string>;

// Creates buttons under the fixture's parent window, acts on them by mouse, key or message, and
// checks both what the parent was told and the state the button reports. The usual path is to
// create with Button(), call ClearNotes so that earlier notifications do not count, act, and then
// compare Codes. Tests that loop over cases destroy the button at the end of each round, because
// the next one takes the same id and place. AnswerWith lets a test reply in the parent's stead, as
// owner drawing needs.
class ButtonTest : public ControlTest {
 protected:
  // The rectangle holds edges, not a size: the default {10, 10, 110, 40} is 100 wide and 30 high.
  // Tests with several buttons pass their own ids and rectangles so that the buttons do not
  // overlap.
  HWND Button(DWORD style, int id = 100, RECT rect = {10, 10, 110, 40}) {
    return Create(WC_BUTTONW, style | WS_VISIBLE | WS_TABSTOP, rect, id, L"Press");
  }
};

// One row of the table: act receives the new button, and expected lists the notifications in
// order. An empty list demands silence.
struct ActionCase {
  const char* name;
  DWORD style;
  bool disabled;
  std::function<void(HWND)> act;
  Strings expected;
};

TEST_F(ButtonTest, WhatEachActionSends) {
  auto click = [](HWND b) { vx::win32::Click(vx::win32::MouseButton::Left, vx::win32::ClientCenter(b)); };
  // Keys go to the window with the focus, so the button has to take it first.
  auto space = [](HWND b) {
    SetFocus(b);
    vx::win32::KeyPress(VK_SPACE);
  };
  // The release lands 300 to the right of the centre while the button reaches only 50 that way, so
  // the press ends outside and counts as no click.
  auto dragOff = [](HWND b) {
    POINT inside = vx::win32::ClientCenter(b);
    vx::win32::MouseDown(vx::win32::MouseButton::Left, inside);
    vx::win32::MouseUp(vx::win32::MouseButton::Left, POINT{inside.x + 300, inside.y});
  };
  const ActionCase cases[] = {
      {"mouse click", BS_PUSHBUTTON, false, click, {"BN_CLICKED"}},
      {"space key", BS_PUSHBUTTON, false, space, {"BN_CLICKED"}},
      {"BM_CLICK", BS_PUSHBUTTON, false, [](HWND b) { SendMessageW(b, BM_CLICK, 0, 0); }, {"BN_CLICKED"}},
      {"released outside", BS_PUSHBUTTON, false, dragOff, {}},
      {"BM_SETCHECK", BS_AUTOCHECKBOX, false, [](HWND b) { SendMessageW(b, BM_SETCHECK, BST_CHECKED, 0); }, {}},
      {"BM_SETSTATE", BS_PUSHBUTTON, false, [](HWND b) { SendMessageW(b, BM_SETSTATE, TRUE, 0); }, {}},
      {"disabled, mouse click", BS_PUSHBUTTON, true, click, {}},
      {"disabled, BM_CLICK", BS_PUSHBUTTON, true, [](HWND b) { SendMessageW(b, BM_CLICK, 0, 0); }, {}},
      {"BS_NOTIFY focus", BS_PUSHBUTTON | BS_NOTIFY, false, [](HWND b) { SetFocus(b); }, {"BN_SETFOCUS"}},
      {"BS_NOTIFY double click",
       BS_PUSHBUTTON | BS_NOTIFY,
       false,
       [](HWND b) { vx::win32::DoubleClick(vx::win32::MouseButton::Left, vx::win32::ClientCenter(b)); },
       {"BN_SETFOCUS", "BN_CLICKED", "BN_DOUBLECLICKED", "BN_CLICKED"}},
      {"double click without BS_NOTIFY",
       BS_PUSHBUTTON,
       false,
       [](HWND b) { vx::win32::DoubleClick(vx::win32::MouseButton::Left, vx::win32::ClientCenter(b)); },
       {"BN_CLICKED", "BN_CLICKED"}},
  };
  for (const ActionCase& c : cases) {
    SCOPED_TRACE(c.name);
    HWND b = Button(c.style);
    if (c.disabled) EnableWindow(b, FALSE);
    // Comes after disabling, so only what the action itself causes is compared.
    ClearNotes();
    c.act(b);
    vx::win32::PumpMessages();
    EXPECT_EQ(Codes(b), c.expected);
    DestroyWindow(b);
  }
}

TEST_F(ButtonTest, TheRobotCannotClickWhatAPersonCannotReach) {
  HWND b = Button(BS_PUSHBUTTON);
  EnableWindow(b, FALSE);
  EXPECT_FALSE(vx::win32::ClickButton(b));
  EnableWindow(b, TRUE);
  ShowWindow(b, SW_HIDE);
  EXPECT_FALSE(vx::win32::ClickButton(b));
  ShowWindow(b, SW_SHOW);
  EXPECT_TRUE(vx::win32::ClickButton(b));
  // Nothing was cleared since the start, so the single entry also proves that the two refused
  // clicks sent nothing.
  EXPECT_EQ(Codes(b), Strings{"BN_CLICKED"});
}

TEST_F(ButtonTest, AClickMovesTheCheckStateOfAutomaticBoxesOnly) {
  struct Case {
    const char* name;
    DWORD style;
    // The length also sets the number of clicks: three entries for the automatic 3-state box take
    // it once round its cycle, back to unchecked.
    std::vector<UINT> states;  // after each click
  };
  const Case cases[] = {
      {"auto check box", BS_AUTOCHECKBOX, {BST_CHECKED, BST_UNCHECKED}},
      {"auto 3-state", BS_AUTO3STATE, {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}},
      {"check box", BS_CHECKBOX, {BST_UNCHECKED, BST_UNCHECKED}},
      {"3-state", BS_3STATE, {BST_UNCHECKED}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND b = Button(c.style);
    ClearNotes();
    for (UINT state : c.states) {
      ASSERT_TRUE(vx::win32::ClickButton(b));
      EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), static_cast<LRESULT>(state));
    }
    // This constructor makes one "BN_CLICKED" per click. Boxes that are not automatic notify as
    // well; it is left to the parent to move their state.
    EXPECT_EQ(Codes(b), Strings(c.states.size(), "BN_CLICKED"));
    DestroyWindow(b);
  }
}

TEST_F(ButtonTest, SetCheckKeepsWhatTheStyleAllows) {
  HWND two = Button(BS_AUTOCHECKBOX, 1);
  HWND three = Button(BS_AUTO3STATE, 2, {10, 50, 110, 80});
  HWND push = Button(BS_PUSHBUTTON, 3, {10, 90, 110, 120});
  // A two-state box has no indeterminate state and takes any nonzero value as checked, while a
  // push button has no check state and ignores the message.
  SendMessageW(two, BM_SETCHECK, BST_INDETERMINATE, 0);
  SendMessageW(three, BM_SETCHECK, BST_INDETERMINATE, 0);
  SendMessageW(push, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(SendMessageW(two, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(three, BM_GETCHECK, 0, 0), BST_INDETERMINATE);
  EXPECT_EQ(SendMessageW(push, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  SendMessageW(push, BM_SETSTATE, TRUE, 0);
  // The pushed look is separate from the check state. The mask keeps other state bits, such as
  // focus, out of the comparison.
  EXPECT_EQ(SendMessageW(push, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
}

// A group runs from one WS_GROUP button up to the next, so a, b and c belong together and other
// starts a group of its own.
TEST_F(ButtonTest, AnAutomaticRadioButtonUnchecksTheRestOfItsGroupOnly) {
  HWND a = Button(BS_AUTORADIOBUTTON | WS_GROUP, 1, {10, 10, 110, 30});
  HWND b = Button(BS_AUTORADIOBUTTON, 2, {10, 40, 110, 60});
  HWND c = Button(BS_AUTORADIOBUTTON, 3, {10, 70, 110, 90});
  HWND other = Button(BS_AUTORADIOBUTTON | WS_GROUP, 4, {10, 100, 110, 120});
  SendMessageW(a, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageW(other, BM_SETCHECK, BST_CHECKED, 0);
  ClearNotes();
  ASSERT_TRUE(vx::win32::ClickButton(c));
  EXPECT_EQ(SendMessageW(a, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageW(c, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(other, BM_GETCHECK, 0, 0), BST_CHECKED);
  // Only the clicked button notifies; a loses its check silently.
  EXPECT_EQ(Codes(), Strings{"BN_CLICKED"});
  EXPECT_EQ(notes_[0].id, 3);
  // Tab enters a group at its checked button.
  EXPECT_FALSE(GetWindowLongPtrW(a, GWL_STYLE) & WS_TABSTOP);
  // Button() gave all four WS_TABSTOP, so the click has moved the style from a to c.
  EXPECT_TRUE(GetWindowLongPtrW(c, GWL_STYLE) & WS_TABSTOP);
}

TEST_F(ButtonTest, CheckRadioButtonAndTheDialogHelpers) {
  // Stacks the buttons 25 high with gaps of 5: id 11 gets top 40 and bottom 65.
  for (int id = 10; id <= 12; ++id) Button(BS_RADIOBUTTON, id, {10, 10 + 30 * (id - 10), 110, 35 + 30 * (id - 10)});
  EXPECT_TRUE(CheckRadioButton(parent_, 10, 12, 11));
  EXPECT_EQ(IsDlgButtonChecked(parent_, 10), BST_UNCHECKED);
  EXPECT_EQ(IsDlgButtonChecked(parent_, 11), BST_CHECKED);
  EXPECT_TRUE(CheckDlgButton(parent_, 12, BST_CHECKED));
  EXPECT_EQ(IsDlgButtonChecked(parent_, 12), BST_CHECKED);
  // No child has the id 99, so the call fails.
  EXPECT_FALSE(CheckDlgButton(parent_, 99, BST_CHECKED));
  // Setting checks through the dialog helpers sends no BN_CLICKED, so a dialog can fill itself in
  // without triggering its own handlers.
  EXPECT_TRUE(Codes().empty());
}

TEST_F(ButtonTest, DialogCodesFollowTheType) {
  // The automatic and the plain radio button share a code. A group box answers as a static, and an
  // owner-drawn button claims neither default nor non-default.
  struct Case {
    DWORD style;
    LRESULT code;
  };
  const Case cases[] = {
      {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
      {BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
      {BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
      {BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
      {BS_AUTOCHECKBOX, DLGC_BUTTON},
      {BS_GROUPBOX, DLGC_STATIC},
      {BS_OWNERDRAW, DLGC_BUTTON},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    HWND b = Button(c.style);
    EXPECT_EQ(SendMessageW(b, WM_GETDLGCODE, 0, 0), c.code);
    DestroyWindow(b);
  }
  // The dialog manager makes a button the default one with BM_SETSTYLE.
  HWND b = Button(BS_PUSHBUTTON);
  SendMessageW(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  EXPECT_EQ(SendMessageW(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
  // BM_SETSTYLE changes the button type only; window styles such as WS_TABSTOP stay, although the
  // message did not pass them.
  EXPECT_EQ(GetWindowLongPtrW(b, GWL_STYLE) & WS_TABSTOP, WS_TABSTOP);
}

TEST_F(ButtonTest, AnOwnerDrawnButtonIsDrawnByItsParentWithItsState) {
  std::vector<DRAWITEMSTRUCT> drawn;
  AnswerWith([&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    if (m != WM_DRAWITEM) return std::nullopt;
    // Copied, because the structure belongs to the sender and is good only while the message is
    // being handled.
    drawn.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(l));
    return TRUE;
  });
  HWND b = Button(BS_OWNERDRAW, 7);
  UpdateWindow(b);
  // The state change has to invalidate the button by itself, or the UpdateWindow after it would
  // draw nothing and only one entry would be recorded.
  SendMessageW(b, BM_SETSTATE, TRUE, 0);
  UpdateWindow(b);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].CtlType, static_cast<UINT>(ODT_BUTTON));
  EXPECT_EQ(drawn[0].CtlID, 7u);
  EXPECT_EQ(drawn[0].hwndItem, b);
  EXPECT_EQ(drawn[0].itemState & ODS_SELECTED, 0u);
  EXPECT_EQ(drawn[1].itemState & ODS_SELECTED, static_cast<UINT>(ODS_SELECTED));
  // The item rectangle is in the button's own client coordinates: 110 - 10 = 100 wide and 40 - 10
  // = 30 high.
  EXPECT_EQ(drawn[1].rcItem.right, 100);
  EXPECT_EQ(drawn[1].rcItem.bottom, 30);
}

TEST_F(ButtonTest, SetImageKeepsTheImageAndGivesBackThePreviousOne) {
  HWND b = Button(BS_PUSHBUTTON | BS_BITMAP);
  HBITMAP first = CreateBitmap(8, 8, 1, 32, nullptr);
  HBITMAP second = CreateBitmap(8, 8, 1, 32, nullptr);
  // The message returns the image it replaces, and there was none yet.
  EXPECT_EQ(SendMessageW(b, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(first)), 0);
  EXPECT_EQ(SendMessageW(b, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(second)),
            reinterpret_cast<LRESULT>(first));
  EXPECT_EQ(SendMessageW(b, BM_GETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(second));
  // The button does not own its images, so the test deletes both, and only once the window that
  // uses one of them is gone.
  DestroyWindow(b);
  DeleteObject(first);
  DeleteObject(second);
}

}  // namespace
}  // namespace vx::test
