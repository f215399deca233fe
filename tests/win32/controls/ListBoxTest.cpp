// List boxes: finding, sorting, selection by message and by the user,
// owner-drawn items, rows and scrolling.
#include "ControlFixture.h"

namespace vx::test {
namespace {

using Strings = std::vector<std::string>;

// Builds filled list boxes under the fixture's parent and reads their items back through messages,
// as a program would.
class ListBoxTest : public ControlTest {
 protected:
  // Items are added once the window exists, so LBS_SORT and owner-draw measuring apply to each of
  // them. LBS_NOTIFY is not implied: a test that expects LBN_ codes has to pass it.
  HWND List(DWORD style, std::initializer_list<const wchar_t*> items = {}, RECT rect = {10, 10, 160, 110},
            int id = 300) {
    HWND list = Create(WC_LISTBOXW, style | WS_VISIBLE | WS_BORDER, rect, id);
    for (const wchar_t* item : items) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    return list;
  }
  // LB_GETTEXT takes no buffer size, so items read this way must stay under 64 characters. A bad
  // index leaves the zeroed buffer and gives an empty string.
  static std::wstring ItemText(HWND list, int index) {
    wchar_t buffer[64] = {};
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
    return buffer;
  }
};

// The same searches hold for list boxes and combo boxes.
TEST_F(ListBoxTest, FindingAPrefixWithoutCaseOrTheWholeText) {
  // The search begins after start and wraps round to include it, so -1 begins at the first item.
  // With exact set the whole text must match, not just its beginning.
  struct Case {
    int start;
    const wchar_t* text;
    bool exact;
    int expected;
  };
  // Indexes refer to the six items added below. From 1, "AP" passes Banana and finds "apple pie"
  // at 3; from 3 it passes École and ΣΑΛΆΤΑ and wraps to Apple at 0. An empty prefix matches the
  // very next item, so 2 gives 3. A start of 99, past the end, searches from the top, and -1 as a
  // result is LB_ERR.
  const Case cases[] = {
      {-1, L"ap", false, 0},   {0, L"ap", false, 1},       {1, L"AP", false, 3},  {3, L"ap", false, 0},
      {-1, L"apple", true, 0}, {0, L"APPLE PIE", true, 3}, {-1, L"ap", true, -1}, {-1, L"", false, 0},
      {2, L"", false, 3},      {-1, L"zz", false, -1},     {99, L"b", false, 2},  {-1, L"banana", true, 2},
      // Case is folded for every script, whatever locale the process set.
      {-1, L"éc", false, 4},   {-1, L"σαλάτα", true, 5},   {-1, L"ΣΑ", false, 5}, {-1, L"école", true, 4},
  };
  // List and combo boxes use different message numbers for the same operations, so each kind
  // brings its own.
  struct Messages {
    const wchar_t* className;
    UINT add, find, findExact;
    DWORD style;
  };
  // Neither style sorts, which keeps the items at the indexes the cases expect.
  const Messages kinds[] = {{WC_LISTBOXW, LB_ADDSTRING, LB_FINDSTRING, LB_FINDSTRINGEXACT, WS_VSCROLL},
                            {WC_COMBOBOXW, CB_ADDSTRING, CB_FINDSTRING, CB_FINDSTRINGEXACT, CBS_DROPDOWNLIST}};
  for (const Messages& kind : kinds) {
    HWND control = Create(kind.className, kind.style | WS_VISIBLE, {10, 10, 160, 110}, 301);
    for (const wchar_t* item : {L"Apple", L"apricot", L"Banana", L"apple pie", L"École", L"ΣΑΛΆΤΑ"})
      SendMessageW(control, kind.add, 0, reinterpret_cast<LPARAM>(item));
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << (kind.add == LB_ADDSTRING ? "list box " : "combo box ") << c.start << " \""
                                      << std::string(c.text, c.text + wcslen(c.text)) << "\""
                                      << (c.exact ? " exact" : ""));
      EXPECT_EQ(SendMessageW(control, c.exact ? kind.findExact : kind.find, static_cast<WPARAM>(c.start),
                             reinterpret_cast<LPARAM>(c.text)),
                c.expected);
    }
    DestroyWindow(control);
  }
}

TEST_F(ListBoxTest, SortedListsOrderWithoutCaseAndInsertStringDoesNotSort) {
  // Added as pear, Apple, banana, apricot, they end up as Apple, apricot, banana, pear.
  HWND list = List(LBS_SORT, {L"pear", L"Apple", L"banana", L"apricot"});
  EXPECT_EQ(ItemText(list, 0), L"Apple");
  EXPECT_EQ(ItemText(list, 1), L"apricot");
  EXPECT_EQ(ItemText(list, 3), L"pear");
  // Returns the index used. The list now holds five items, with the sorted ones moved down by one.
  EXPECT_EQ(SendMessageW(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"zebra")), 0);
  EXPECT_EQ(ItemText(list, 0), L"zebra");
  EXPECT_EQ(SendMessageW(list, LB_GETTEXTLEN, 0, 0), 5);
  EXPECT_EQ(SendMessageW(list, LB_GETTEXT, 9, 0), LB_ERR);
  // The result is the number of items left: five less one.
  EXPECT_EQ(SendMessageW(list, LB_DELETESTRING, 0, 0), 4);
  EXPECT_EQ(SendMessageW(list, LB_SETITEMDATA, 1, 77), TRUE);
  EXPECT_EQ(SendMessageW(list, LB_GETITEMDATA, 1, 0), 77);
}

TEST_F(ListBoxTest, WhatSelectingSends) {
  // expected holds what the list sends during act alone, and selection the index current
  // afterwards. Selecting by message should send nothing, while the user's clicks and keys should
  // report.
  struct Case {
    const char* name;
    DWORD style;
    std::function<void(HWND)> act;
    Strings expected;
    int selection;
  };
  const Case cases[] = {
      {"LB_SETCURSEL", LBS_NOTIFY, [](HWND l) { SendMessageW(l, LB_SETCURSEL, 2, 0); }, {}, 2},
      {"LB_SELECTSTRING",
       LBS_NOTIFY,
       [](HWND l) { SendMessageW(l, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"th")); },
       {},
       2},
      {"a click",
       LBS_NOTIFY,
       [](HWND l) { ASSERT_TRUE(vx::win32::SelectListItem(l, 1)); },
       {"LBN_SETFOCUS", "LBN_SELCHANGE"},
       1},
      {"a click without LBS_NOTIFY",
       0,
       [](HWND l) { ASSERT_TRUE(vx::win32::SelectListItem(l, 1)); },
       {"LBN_SETFOCUS"},
       1},
      {"a click on the selected item",
       LBS_NOTIFY,
       [](HWND l) {
         // Selecting by message first is silent, so the click changes nothing and only the focus
         // change is reported.
         SendMessageW(l, LB_SETCURSEL, 1, 0);
         ASSERT_TRUE(vx::win32::SelectListItem(l, 1));
       },
       {"LBN_SETFOCUS"},
       1},
      {"a double click",
       LBS_NOTIFY,
       [](HWND l) { ASSERT_TRUE(vx::win32::DoubleClickListItem(l, 0)); },
       {"LBN_SETFOCUS", "LBN_SELCHANGE", "LBN_DBLCLK"},
       0},
      {"Down key",
       LBS_NOTIFY,
       [](HWND l) {
         // Gives the Down key a row to start from, so that it lands on 1.
         SendMessageW(l, LB_SETCURSEL, 0, 0);
         SetFocus(l);
         vx::win32::KeyPress(VK_DOWN);
       },
       {"LBN_SETFOCUS", "LBN_SELCHANGE"},
       1},
      {"a typed letter",
       LBS_NOTIFY,
       [](HWND l) {
         // With nothing selected the search starts at the top, so "t" finds "two" at 1 before
         // "three" at 2.
         SetFocus(l);
         vx::win32::TypeText(L"t");
       },
       {"LBN_SETFOCUS", "LBN_SELCHANGE"},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND list = List(c.style, {L"one", L"two", L"three"});
    // Drops whatever creating and filling the list recorded.
    ClearNotes();
    c.act(list);
    vx::win32::PumpMessages();
    // Has to come before DestroyWindow, since naming the codes needs the list's class.
    EXPECT_EQ(Codes(list), c.expected);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), c.selection);
    // Comes after the checks, so the resulting LBN_KILLFOCUS is in no expected list. It also makes
    // the next case start without focus, as its LBN_SETFOCUS requires.
    SetFocus(parent_);
    DestroyWindow(list);
  }
}

TEST_F(ListBoxTest, MultipleAndExtendedSelection) {
  HWND multi = List(LBS_MULTIPLESEL | LBS_NOTIFY, {L"a", L"b", L"c", L"d"});
  // LB_SETCURSEL works on single-selection lists only.
  EXPECT_EQ(SendMessageW(multi, LB_SETCURSEL, 1, 0), LB_ERR);
  // LB_SETSEL takes the state in wParam and the index in lParam, the reverse of what
  // LB_SETITEMDATA does with index and value.
  SendMessageW(multi, LB_SETSEL, TRUE, 1);
  SendMessageW(multi, LB_SETSEL, TRUE, 3);
  EXPECT_EQ(SendMessageW(multi, LB_GETSELCOUNT, 0, 0), 2);
  int selected[4] = {};
  // The 4 is the room in the array; the result is how many indexes were written.
  EXPECT_EQ(SendMessageW(multi, LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(selected)), 2);
  EXPECT_EQ(selected[0], 1);
  EXPECT_EQ(selected[1], 3);
  ASSERT_TRUE(vx::win32::SelectListItem(multi, 1));  // a click toggles
  EXPECT_EQ(SendMessageW(multi, LB_GETSEL, 1, 0), 0);
  // An index of -1 applies to every item.
  SendMessageW(multi, LB_SETSEL, FALSE, -1);
  EXPECT_EQ(SendMessageW(multi, LB_GETSELCOUNT, 0, 0), 0);

  // Placed beside the first list, not over it, so that clicks reach the intended window.
  HWND extended = List(LBS_EXTENDEDSEL | LBS_NOTIFY, {L"a", L"b", L"c", L"d"}, {200, 10, 350, 110}, 302);
  ASSERT_TRUE(vx::win32::SelectListItem(extended, 0));
  // The extra argument keeps item 0 selected while adding 2. A count of 2 also shows that no range
  // was taken, which would have included item 1 and given 3.
  ASSERT_TRUE(vx::win32::SelectListItem(extended, 2, true));
  EXPECT_EQ(SendMessageW(extended, LB_GETSELCOUNT, 0, 0), 2);
  // A plain click drops the earlier selection and leaves item 3 alone.
  ASSERT_TRUE(vx::win32::SelectListItem(extended, 3));
  EXPECT_EQ(SendMessageW(extended, LB_GETSELCOUNT, 0, 0), 1);
  EXPECT_EQ(SendMessageW(extended, LB_GETSELCOUNT, 0, 0), 1);
  // A single-selection list has no selection count, so the message fails instead of returning 0 or
  // 1.
  EXPECT_EQ(SendMessageW(List(0, {L"x"}, {400, 10, 500, 110}, 303), LB_GETSELCOUNT, 0, 0), LB_ERR);
}

TEST_F(ListBoxTest, OwnerDrawnVariableRowsAreMeasuredAndDrawnByTheParent) {
  // Copies are kept because the structures behind lParam are valid only while the message is being
  // handled.
  std::vector<MEASUREITEMSTRUCT> measured;
  std::vector<DRAWITEMSTRUCT> drawn;
  std::vector<DELETEITEMSTRUCT> deleted;
  // Has to be installed before the list is created, since rows are measured as they are added.
  AnswerWith([&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    if (m == WM_MEASUREITEM) {
      auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(l);
      // Rows 0 to 3 become 20, 30, 40 and 50 pixels high, so their tops lie at 0, 20, 50 and 90.
      mis->itemHeight = 20 + 10 * mis->itemID;
      measured.push_back(*mis);
      return TRUE;
    }
    if (m == WM_DRAWITEM) {
      drawn.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(l));
      return TRUE;
    }
    if (m == WM_DELETEITEM) {
      deleted.push_back(*reinterpret_cast<DELETEITEMSTRUCT*>(l));
      return TRUE;
    }
    return std::nullopt;
  });
  // The rectangle is 72 pixels high, and a one-pixel border above and below leaves 70 for rows.
  HWND list = List(LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, {L"a", L"b", L"c", L"d"}, {10, 10, 160, 82});
  ASSERT_EQ(measured.size(), 4u);
  for (UINT i = 0; i < 4; ++i) {
    EXPECT_EQ(measured[i].CtlType, static_cast<UINT>(ODT_LISTBOX));
    EXPECT_EQ(measured[i].CtlID, 300u);
    EXPECT_EQ(measured[i].itemID, i);
  }
  EXPECT_EQ(SendMessageW(list, LB_GETITEMHEIGHT, 2, 0), 40);
  RECT third{};
  SendMessageW(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&third));
  // Rows 0 and 1 take 20 + 30 pixels, and row 2 adds its own 40 to reach 90.
  EXPECT_EQ(third.top, 50);
  EXPECT_EQ(third.bottom, 90);

  SendMessageW(list, LB_SETCURSEL, 1, 0);
  // Paints at once; otherwise the drawing would wait for the message loop and the records would
  // not be there to check.
  UpdateWindow(list);
  // Rows 0 and 1 (20 + 30 pixels) show whole and row 2 in part, of 70.
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[1].itemID, 1u);
  EXPECT_EQ(drawn[1].itemState & ODS_SELECTED, static_cast<UINT>(ODS_SELECTED));
  EXPECT_EQ(drawn[0].itemState & ODS_SELECTED, 0u);
  EXPECT_EQ(drawn[2].rcItem.top, 50);

  // WM_PRINTCLIENT draws the same rows into the DC given.
  drawn.clear();
  HDC screen = GetDC(nullptr);
  // No bitmap is selected, because only the requests to the parent and their hDC are checked, not
  // pixels.
  HDC dc = CreateCompatibleDC(screen);
  SendMessageW(list, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].hDC, dc);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);

  SendMessageW(list, LB_DELETESTRING, 3, 0);
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(deleted[0].itemID, 3u);
  EXPECT_EQ(deleted[0].hwndItem, list);
}

// With LBS_OWNERDRAWFIXED one height serves all rows. The parent is asked before any item exists,
// so the count stays at one after three are added.
TEST_F(ListBoxTest, AFixedOwnerDrawnListIsMeasuredOnceAtCreation) {
  std::vector<MEASUREITEMSTRUCT> measured;
  AnswerWith([&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    // Everything else, drawing included, gets the default handling.
    if (m != WM_MEASUREITEM) return std::nullopt;
    auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(l);
    mis->itemHeight = 21;
    measured.push_back(*mis);
    return TRUE;
  });
  HWND list = List(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, {L"a", L"b", L"c"});
  ASSERT_EQ(measured.size(), 1u);
  EXPECT_EQ(measured[0].itemID, 0u);
  EXPECT_EQ(SendMessageW(list, LB_GETITEMHEIGHT, 2, 0), 21);
  RECT third{};
  SendMessageW(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&third));
  // Two rows of 21 pixels lie above row 2.
  EXPECT_EQ(third.top, 42);
  wchar_t text[4] = {};
  // LBS_HASSTRINGS makes the list keep the text even though the parent draws it; without it this
  // would return the item's data.
  SendMessageW(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text));
  EXPECT_EQ(std::wstring(text), L"b");
}

TEST_F(ListBoxTest, RowsTopIndexAndTheScrollBar) {
  HWND list = List(WS_VSCROLL | LBS_NOTIFY, {}, {10, 10, 160, 110});
  for (int i = 0; i < 20; ++i) {
    std::wstring text = L"item " + std::to_wstring(i);
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  // The row height depends on the font, so the later expectations are derived from it.
  int height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  RECT client{};
  GetClientRect(list, &client);
  // The height shrinks to whole rows.
  EXPECT_EQ(client.bottom % height, 0);
  int rows = client.bottom / height;
  SCROLLINFO si{sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(GetScrollInfo(list, SB_VERT, &si));
  // nMax is the last index, not the count: 20 items give 19.
  EXPECT_EQ(si.nMax, 19);
  EXPECT_EQ(si.nPage, static_cast<UINT>(rows));

  SendMessageW(list, LB_SETTOPINDEX, 5, 0);
  EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 5);
  RECT fifth{};
  SendMessageW(list, LB_GETITEMRECT, 5, reinterpret_cast<LPARAM>(&fifth));
  EXPECT_EQ(fifth.top, 0);
  // One pixel below the first visible row is the second, item 6 with 5 on top. A high word of 0
  // means the point is inside the client area, and 1, as checked next, that it is outside.
  EXPECT_EQ(SendMessageW(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, height + 1)), MAKELRESULT(6, 0));
  EXPECT_EQ(HIWORD(SendMessageW(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, 1000))), 1);
  SendMessageW(list, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 6);
  EXPECT_EQ(GetScrollPos(list, SB_VERT), 6);
  // The top index stops where the last row is at the bottom.
  SendMessageW(list, LB_SETTOPINDEX, 19, 0);
  // If 6 rows fit, the top stops at 14 and items 14 to 19 fill the list.
  EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 20 - rows);

  // A person scrolls back with the scroll bar to reach the first item.
  ClearNotes();
  ASSERT_TRUE(vx::win32::SelectListItem(list, 0));
  EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 0);
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(Codes(list), (Strings{"LBN_SETFOCUS", "LBN_SELCHANGE"}));

  // Emptied, nothing is left to scroll and the bar goes.
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  EXPECT_FALSE(GetWindowLongPtrW(list, GWL_STYLE) & WS_VSCROLL);
}

TEST_F(ListBoxTest, ADisabledListIgnoresClicks) {
  HWND list = List(LBS_NOTIFY, {L"a", L"b"});
  EnableWindow(list, FALSE);
  ClearNotes();
  // The helper should refuse by itself; the raw click that follows checks the list without its
  // help.
  EXPECT_FALSE(vx::win32::SelectListItem(list, 1));
  RECT item{};
  SendMessageW(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
  POINT at{item.left + 5, item.top + 3};
  // LB_GETITEMRECT answers in client coordinates, while the click is given in screen coordinates.
  ClientToScreen(list, &at);
  vx::win32::Click(vx::win32::MouseButton::Left, at);
  // LB_ERR here means that no item is selected.
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), LB_ERR);
  EXPECT_TRUE(Codes(list).empty());
}

}  // namespace
}  // namespace vx::test
