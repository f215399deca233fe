// Combo boxes: the notifications of picks, keys and messages in Windows'
// order, the edit of a drop-down combo, the selection field and owner
// drawing.
#include "ControlFixture.h"

namespace vx::test {
namespace {

using Strings = std::vector<std::string>;

// Builds combo boxes filled with known items, drives them as a user or by message, and checks the
// notifications, the selection and the text that result. The large table runs each action on a
// fresh combo and compares the order of CBN_ codes; the later tests look at text, edit, heights,
// scrolling and owner drawing. Index -1 has two uses here: as a selection it means none, and in
// the item height messages it names the selection field. A drop-down combo has an edit child,
// which EditOf finds, while a drop-down list has none.
class ComboBoxTest : public ControlTest {
 protected:
  // The rectangle's height covers the field with its list open, so the default gives 150 - 10 =
  // 140 for the dropped combo. Items from index 4 on are named after their index, such as "Item
  // 27".
  HWND Combo(DWORD style, int count = 4, int id = 400, RECT rect = {10, 10, 170, 150}) {
    HWND combo = Create(WC_COMBOBOXW, style | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL, rect, id);
    const wchar_t* names[] = {L"Apple", L"Banana", L"Cherry", L"Date"};
    for (int i = 0; i < count; ++i) {
      std::wstring text = i < 4 ? names[i] : L"Item " + std::to_wstring(i);
      SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    return combo;
  }
  static std::wstring Text(HWND window) {
    wchar_t buffer[64] = {};
    GetWindowTextW(window, buffer, 64);
    return buffer;
  }
  // cbSize must be filled in before the call. For a drop-down list the item window is the combo
  // itself, which the tests use to tell the two kinds apart.
  static HWND EditOf(HWND combo) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    GetComboBoxInfo(combo, &info);
    return info.hwndItem;
  }
};

TEST_F(ComboBoxTest, WhatPicksKeysAndMessagesSend) {
  using vx::win32::KeyPress;
  struct Case {
    const char* name;
    DWORD style;
    std::function<void(HWND)> act;
    Strings expected;
    // The index selected afterwards, or -1 for none, which is also the value of CB_ERR.
    int selection;
  };
  const Case cases[] = {
      {"a pick with the mouse",
       CBS_DROPDOWNLIST,
       [](HWND c) { ASSERT_TRUE(vx::win32::PickComboItem(c, 2)); },
       {"CBN_SETFOCUS", "CBN_DROPDOWN", "CBN_SELENDOK", "CBN_CLOSEUP", "CBN_SELCHANGE"},
       2},
      {"picking the selected item again",
       CBS_DROPDOWNLIST,
       [](HWND c) {
         // Selecting by message is silent, so it leaves no trace in the expected codes. The pick
         // then finds "Banana" whatever the case and, as the selection does not change, no
         // CBN_SELCHANGE follows.
         SendMessageW(c, CB_SETCURSEL, 1, 0);
         ASSERT_TRUE(vx::win32::PickComboItem(c, L"banana"));
       },
       {"CBN_SETFOCUS", "CBN_DROPDOWN", "CBN_SELENDOK", "CBN_CLOSEUP"},
       1},
      {"a pick in a drop-down combo",
       CBS_DROPDOWN,
       [](HWND c) { ASSERT_TRUE(vx::win32::PickComboItem(c, 3)); },
       {"CBN_SETFOCUS", "CBN_DROPDOWN", "CBN_SELENDOK", "CBN_CLOSEUP", "CBN_SELCHANGE"},
       3},
      {"CB_SETCURSEL", CBS_DROPDOWNLIST, [](HWND c) { SendMessageW(c, CB_SETCURSEL, 2, 0); }, {}, 2},
      {"CB_SELECTSTRING",
       CBS_DROPDOWNLIST,
       [](HWND c) { SendMessageW(c, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"ch")); },
       {},
       2},
      {"CB_SHOWDROPDOWN",
       CBS_DROPDOWNLIST,
       [](HWND c) {
         // Opening and closing by message is neither a pick nor a cancel, so no CBN_SELENDOK or
         // CBN_SELENDCANCEL appears.
         SendMessageW(c, CB_SHOWDROPDOWN, TRUE, 0);
         EXPECT_TRUE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0));
         SendMessageW(c, CB_SHOWDROPDOWN, FALSE, 0);
       },
       {"CBN_DROPDOWN", "CBN_CLOSEUP"},
       -1},
      {"Down with the list closed",
       CBS_DROPDOWNLIST,
       [](HWND c) {
         SetFocus(c);
         // With the list closed each press picks at once: the first goes from no selection to item
         // 0, the second to item 1, and each sends its own pair.
         KeyPress(VK_DOWN);
         KeyPress(VK_DOWN);
       },
       {"CBN_SETFOCUS", "CBN_SELENDOK", "CBN_SELCHANGE", "CBN_SELENDOK", "CBN_SELCHANGE"},
       1},
      {"F4, Down, Enter",
       CBS_DROPDOWNLIST,
       [](HWND c) {
         SetFocus(c);
         KeyPress(VK_F4);
         // In the open list Down moves the selection right away, so CBN_SELCHANGE comes before the
         // CBN_SELENDOK that Enter causes, the reverse of a mouse pick.
         KeyPress(VK_DOWN);
         KeyPress(VK_RETURN);
       },
       {"CBN_SETFOCUS", "CBN_DROPDOWN", "CBN_SELCHANGE", "CBN_SELENDOK", "CBN_CLOSEUP"},
       0},
      {"a typed letter",
       CBS_DROPDOWNLIST,
       [](HWND c) {
         SetFocus(c);
         vx::win32::TypeText(L"c");
       },
       {"CBN_SETFOCUS", "CBN_SELENDOK", "CBN_SELCHANGE"},
       2},
      {"a click outside the open list",
       CBS_DROPDOWNLIST,
       [](HWND c) {
         ASSERT_TRUE(vx::win32::ClickButton(c));
         // This point lies far from the combo and its list, so the click cancels and the selection
         // stays empty.
         vx::win32::Click(vx::win32::MouseButton::Left, POINT{700, 500});
       },
       {"CBN_SETFOCUS", "CBN_DROPDOWN", "CBN_SELENDCANCEL", "CBN_CLOSEUP"},
       -1},
      {"Esc",
       CBS_DROPDOWNLIST,
       [](HWND c) {
         ASSERT_TRUE(vx::win32::ClickButton(c));
         KeyPress(VK_ESCAPE);
       },
       {"CBN_SETFOCUS", "CBN_DROPDOWN", "CBN_SELENDCANCEL", "CBN_CLOSEUP"},
       -1},
      {"leaving",
       CBS_DROPDOWNLIST,
       [](HWND c) {
         SetFocus(c);
         SetFocus(GetParent(c));
       },
       {"CBN_SETFOCUS", "CBN_KILLFOCUS"},
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND combo = Combo(c.style);
    ClearNotes();
    c.act(combo);
    vx::win32::PumpMessages();
    EXPECT_EQ(Codes(combo), c.expected);
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), c.selection);
    EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    // Moves the focus off the combo before it is destroyed, so the next case again begins with
    // CBN_SETFOCUS when its combo is entered.
    SetFocus(parent_);
    DestroyWindow(combo);
  }
}

TEST_F(ComboBoxTest, TheTextFollowsTheSelection) {
  HWND list = Combo(CBS_DROPDOWNLIST);
  HWND drop = Combo(CBS_DROPDOWN, 4, 401, {200, 10, 360, 150});
  for (HWND combo : {list, drop}) {
    SendMessageW(combo, CB_SETCURSEL, 1, 0);
    EXPECT_EQ(Text(combo), L"Banana");
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    EXPECT_EQ(Text(combo), L"");
  }
  // A drop-down list takes only texts of its items.
  EXPECT_EQ(SendMessageW(list, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"cherry")), TRUE);
  // The text was matched without regard to case and selected item 2, "Cherry".
  EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 2);
  // A text that no item has is refused, and the former selection stays.
  EXPECT_EQ(SendMessageW(list, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Fig")), CB_ERR);
  EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 2);
  SetWindowTextW(drop, L"Fig");
  EXPECT_EQ(Text(drop), L"Fig");
  // The edit takes any text; as "Fig" is no item, the selection is dropped.
  EXPECT_EQ(SendMessageW(drop, CB_GETCURSEL, 0, 0), CB_ERR);
  wchar_t item[16] = {};
  // The result is the length without the terminator: 4 for "Date".
  EXPECT_EQ(SendMessageW(drop, CB_GETLBTEXT, 3, reinterpret_cast<LPARAM>(item)), 4);
  EXPECT_EQ(std::wstring(item), L"Date");
  SendMessageW(drop, CB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessageW(drop, CB_GETCOUNT, 0, 0), 0);
  // Removing the items empties the edit too, even though its text was set freely.
  EXPECT_EQ(Text(drop), L"");
}

TEST_F(ComboBoxTest, TheEditOfADropDownCombo) {
  HWND combo = Combo(CBS_DROPDOWN | CBS_AUTOHSCROLL);
  HWND edit = EditOf(combo);
  ASSERT_NE(edit, combo);
  wchar_t cls[16] = {};
  GetClassNameW(edit, cls, 16);
  EXPECT_EQ(std::wstring(cls), WC_EDITW);
  EXPECT_EQ(GetDlgCtrlID(edit), IDC_COMBOEDIT);
  EXPECT_EQ(GetParent(edit), combo);

  ClearNotes();
  // Each of the two characters sends its own CBN_EDITUPDATE and CBN_EDITCHANGE, after one
  // CBN_SETFOCUS for entering the edit.
  ASSERT_TRUE(vx::win32::TypeIntoCombo(combo, L"ch"));
  EXPECT_EQ(Codes(combo),
            (Strings{"CBN_SETFOCUS", "CBN_EDITUPDATE", "CBN_EDITCHANGE", "CBN_EDITUPDATE", "CBN_EDITCHANGE"}));
  // Typing selects the item the text begins with, without CBN_SELCHANGE.
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
  ASSERT_TRUE(vx::win32::TypeIntoCombo(combo, L"x"));
  // No item begins with the text now, so the selection found by the earlier typing is lost.
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), CB_ERR);
  ClearNotes();
  // Changes by message must stay silent, unlike the same changes made by typing.
  SetWindowTextW(combo, L"by message");
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  EXPECT_TRUE(Codes(combo).empty());
  // The edit's selection through the combo.
  EXPECT_TRUE(SendMessageW(combo, CB_SETEDITSEL, 0, MAKELPARAM(1, 3)));
  DWORD start = 0, end = 0;
  SendMessageW(combo, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // The low word is the start and the high word the end, which is not included: in "Apple" 1 to 3
  // covers "pp".
  EXPECT_EQ(start, 1u);
  EXPECT_EQ(end, 3u);
  SendMessageW(combo, CB_LIMITTEXT, 2, 0);
  // The combo passes the limit on to its edit.
  EXPECT_EQ(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), 2);
  HWND dropList = Combo(CBS_DROPDOWNLIST, 1, 402, {200, 10, 360, 150});
  EXPECT_EQ(EditOf(dropList), dropList);
  EXPECT_EQ(SendMessageW(dropList, CB_GETEDITSEL, 0, 0), CB_ERR);
  // Leaving the edit is leaving the combo.
  ClearNotes();
  // The edit still has the focus from the typing above, so this call adds no CBN_SETFOCUS to the
  // expected codes.
  SetFocus(edit);
  SetFocus(parent_);
  EXPECT_EQ(Codes(combo), Strings{"CBN_KILLFOCUS"});
}

TEST_F(ComboBoxTest, TheSelectionFieldHeightAndTheDroppedHeight) {
  HWND combo = Combo(CBS_DROPDOWNLIST);
  RECT r{};
  GetWindowRect(combo, &r);
  int field = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  EXPECT_LT(r.bottom - r.top, 140);  // the closed height, not the one created with
  EXPECT_EQ(SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field + 10), 0);
  EXPECT_EQ(SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), field + 10);
  RECT taller{};
  GetWindowRect(combo, &taller);
  // The closed window grows by just as much as its field.
  EXPECT_EQ((taller.bottom - taller.top) - (r.bottom - r.top), 10);
  RECT dropped{};
  SendMessageW(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
  // The dropped height is still the one asked for at creation, although the field has been made
  // taller.
  EXPECT_EQ(dropped.bottom - dropped.top, 140);
  // A new font sets the field's height and the closed height with it.
  HFONT big = CreateFontW(30, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Test");
  SendMessageW(combo, WM_SETFONT, reinterpret_cast<WPARAM>(big), TRUE);
  RECT bigger{};
  GetWindowRect(combo, &bigger);
  int fieldNow = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  EXPECT_GT(fieldNow, field);
  // The frame around the field is the same for both fonts, so window height minus field height
  // does not change.
  EXPECT_EQ((bigger.bottom - bigger.top) - fieldNow, (r.bottom - r.top) - field);
  // Takes the font away before it is deleted, so the combo is not left with a dead handle. It also
  // brings the field back to its first height, as the last check of this test relies on.
  SendMessageW(combo, WM_SETFONT, 0, FALSE);
  DeleteObject(big);
  // The list's rows are set apart from the field.
  SendMessageW(combo, CB_SETITEMHEIGHT, 0, 30);
  EXPECT_EQ(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0), 30);
  EXPECT_EQ(SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), field);
}

TEST_F(ComboBoxTest, APersonScrollsTheOpenListToReachAnItem) {
  // The whole combo is 100 high, too little for 30 items, so item 27 is out of sight until the
  // list is scrolled.
  HWND combo = Combo(CBS_DROPDOWNLIST, 30, 400, {10, 10, 170, 110});
  ASSERT_TRUE(vx::win32::PickComboItem(combo, 27));
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 27);
  EXPECT_EQ(Text(combo), L"Item 27");
  // The last index is 29.
  EXPECT_FALSE(vx::win32::PickComboItem(combo, 30));
  EnableWindow(combo, FALSE);
  EXPECT_FALSE(vx::win32::PickComboItem(combo, 1));
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 27);
}

TEST_F(ComboBoxTest, OwnerDrawnItemsAreMeasuredAndDrawnByTheParent) {
  std::vector<MEASUREITEMSTRUCT> measured;
  std::vector<DRAWITEMSTRUCT> drawn;
  // Must be in place before the combo exists, because the field is measured while it is being
  // created.
  AnswerWith([&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    if (m == WM_MEASUREITEM) {
      auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(l);
      // The answer goes back through the sender's structure: 18 for the selection field, whose id
      // is -1, and 24 for each row. The copy is taken afterwards so that it holds the height.
      mis->itemHeight = mis->itemID == static_cast<UINT>(-1) ? 18 : 24;
      measured.push_back(*mis);
      return TRUE;
    }
    if (m == WM_DRAWITEM) {
      drawn.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(l));
      return TRUE;
    }
    return std::nullopt;
  });
  HWND combo = Combo(CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS, 2);
  // One request for the field and one for each of the two items as it is added, in that order.
  ASSERT_EQ(measured.size(), 3u);
  EXPECT_EQ(measured[0].itemID, static_cast<UINT>(-1));
  EXPECT_EQ(measured[0].CtlType, static_cast<UINT>(ODT_COMBOBOX));
  EXPECT_EQ(measured[1].itemID, 0u);
  EXPECT_EQ(measured[2].itemID, 1u);
  EXPECT_EQ(SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), 18);
  EXPECT_EQ(SendMessageW(combo, CB_GETITEMHEIGHT, 1, 0), 24);
  wchar_t text[16] = {};
  SendMessageW(combo, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text));
  // CBS_HASSTRINGS makes the combo keep the texts although the parent draws the items.
  EXPECT_EQ(std::wstring(text), L"Banana");

  SendMessageW(combo, CB_SETCURSEL, 1, 0);
  UpdateWindow(combo);
  ASSERT_FALSE(drawn.empty());
  // Refers into the vector, so it must not be used after the clear further down.
  const DRAWITEMSTRUCT& field = drawn.back();
  EXPECT_EQ(field.itemID, 1u);
  EXPECT_EQ(field.itemState & ODS_COMBOBOXEDIT, static_cast<UINT>(ODS_COMBOBOXEDIT));
  EXPECT_EQ(field.hwndItem, combo);

  // The open list draws its rows for the combo, not as a list box.
  drawn.clear();
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  GetComboBoxInfo(combo, &info);
  // The open list is a window of its own, so updating the combo would not paint it.
  UpdateWindow(info.hwndList);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].CtlType, static_cast<UINT>(ODT_COMBOBOX));
  EXPECT_EQ(drawn[0].hwndItem, combo);
  // Row 1 is selected but lacks ODS_COMBOBOXEDIT, by which a parent tells the rows from the field.
  EXPECT_EQ(drawn[1].itemState & (ODS_SELECTED | ODS_COMBOBOXEDIT), static_cast<UINT>(ODS_SELECTED));
  SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
}

}  // namespace
}  // namespace vx::test
