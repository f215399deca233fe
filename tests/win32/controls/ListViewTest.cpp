// List views: item state changes and their notifications, the user's
// clicks, check boxes, label editing, sorting, finding, columns, layout,
// scrolling, deletion and custom draw.
#include "ControlFixture.h"

namespace vx::test {
namespace {

using Strings = std::vector<std::string>;

struct Change {
  UINT code;
  int item;
  UINT oldState, newState, changed;
};

class ListViewTest : public ControlTest {
 protected:
  HWND View(DWORD style = LVS_REPORT, int count = 5, DWORD ex = 0, RECT rect = {10, 10, 310, 210}) {
    HWND view = Create(WC_LISTVIEWW, style | WS_VISIBLE | WS_BORDER, rect, 700);
    ListView_SetExtendedListViewStyle(view, ex);
    for (int c = 0; c < 2; ++c) {
      LVCOLUMNW column{};
      column.mask = LVCF_TEXT | LVCF_WIDTH;
      column.pszText = const_cast<LPWSTR>(c == 0 ? L"Name" : L"Size");
      column.cx = 120;
      ListView_InsertColumn(view, c, &column);
    }
    const wchar_t* names[] = {L"Delta", L"alpha", L"Charlie", L"bravo", L"Echo"};
    for (int i = 0; i < count; ++i) {
      std::wstring name = i < 5 ? names[i] : L"Item " + std::to_wstring(i);
      LVITEMW item{};
      item.mask = LVIF_TEXT | LVIF_PARAM;
      item.iItem = i;
      item.pszText = name.data();
      item.lParam = 100 + i;
      ListView_InsertItem(view, &item);
      std::wstring size = std::to_wstring(i * 10);
      ListView_SetItemText(view, i, 1, size.data());
    }
    return view;
  }
  // Records item changes; `refuse` makes the parent refuse LVN_ITEMCHANGING.
  void RecordChanges(bool* refuse = nullptr) {
    AnswerWith([this, refuse](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
      if (m != WM_NOTIFY) return std::nullopt;
      auto* nm = reinterpret_cast<NMLISTVIEW*>(l);
      if (nm->hdr.code != LVN_ITEMCHANGING && nm->hdr.code != LVN_ITEMCHANGED) return std::nullopt;
      changes_.push_back(Change{nm->hdr.code, nm->iItem, nm->uOldState, nm->uNewState, nm->uChanged});
      if (nm->hdr.code == LVN_ITEMCHANGING && refuse != nullptr && *refuse) return TRUE;
      return FALSE;
    });
  }
  static std::wstring Text(HWND view, int item, int sub = 0) {
    wchar_t buffer[64] = {};
    ListView_GetItemText(view, item, sub, buffer, 64);
    return buffer;
  }
  std::vector<Change> changes_;
};

TEST_F(ListViewTest, StateChangesAreAnnouncedWithOldAndNewState) {
  HWND view = View(LVS_REPORT | LVS_SINGLESEL);
  bool refuse = false;
  RecordChanges(&refuse);
  ListView_SetItemState(view, 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ASSERT_EQ(changes_.size(), 2u);
  EXPECT_EQ(changes_[0].code, LVN_ITEMCHANGING);
  EXPECT_EQ(changes_[1].code, LVN_ITEMCHANGED);
  EXPECT_EQ(changes_[1].item, 1);
  EXPECT_EQ(changes_[1].oldState, 0u);
  EXPECT_EQ(changes_[1].newState, static_cast<UINT>(LVIS_SELECTED | LVIS_FOCUSED));
  EXPECT_EQ(changes_[1].changed, static_cast<UINT>(LVIF_STATE));

  // One selection at the most: the old one goes first.
  changes_.clear();
  ListView_SetItemState(view, 3, LVIS_SELECTED, LVIS_SELECTED);
  ASSERT_EQ(changes_.size(), 4u);
  EXPECT_EQ(changes_[1].item, 1);
  EXPECT_EQ(changes_[1].newState, static_cast<UINT>(LVIS_FOCUSED));
  EXPECT_EQ(changes_[3].item, 3);
  EXPECT_EQ(ListView_GetSelectedCount(view), 1u);
  EXPECT_EQ(ListView_GetNextItem(view, -1, LVNI_SELECTED), 3);
  EXPECT_EQ(ListView_GetNextItem(view, -1, LVNI_FOCUSED), 1);

  // The parent may refuse a change.
  changes_.clear();
  refuse = true;
  ListView_SetItemState(view, 3, 0, LVIS_SELECTED);
  EXPECT_EQ(changes_.size(), 1u);
  EXPECT_EQ(ListView_GetItemState(view, 3, LVIS_SELECTED), static_cast<UINT>(LVIS_SELECTED));
  refuse = false;
  // Setting what is already there sends nothing; a text change says LVIF_TEXT.
  changes_.clear();
  ListView_SetItemState(view, 3, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_TRUE(changes_.empty());
  ListView_SetItemText(view, 3, 0, const_cast<LPWSTR>(L"renamed"));
  ASSERT_EQ(changes_.size(), 2u);
  EXPECT_EQ(changes_[1].changed, static_cast<UINT>(LVIF_TEXT));
  // Item -1 is every item.
  ListView_SetItemState(view, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  EXPECT_EQ(ListView_GetSelectedCount(view), 0u);
}

TEST_F(ListViewTest, WhatTheUsersClicksSend) {
  HWND view = View(LVS_REPORT | LVS_SHOWSELALWAYS, 5, LVS_EX_FULLROWSELECT);
  ClearNotes();
  std::vector<NMITEMACTIVATE> clicks;
  AnswerWith([&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    auto* nm = reinterpret_cast<NMHDR*>(l);
    if (m == WM_NOTIFY && (nm->code == NM_CLICK || nm->code == NM_DBLCLK || nm->code == NM_RCLICK))
      clicks.push_back(*reinterpret_cast<NMITEMACTIVATE*>(l));
    return std::nullopt;
  });
  ASSERT_TRUE(vx::win32::SelectListViewItem(view, 2));
  EXPECT_EQ(Codes(view), (Strings{"NM_SETFOCUS", "LVN_ITEMCHANGING", "LVN_ITEMCHANGED", "NM_CLICK"}));
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].iItem, 2);
  EXPECT_EQ(ListView_GetItemState(view, 2, LVIS_SELECTED | LVIS_FOCUSED),
            static_cast<UINT>(LVIS_SELECTED | LVIS_FOCUSED));

  ClearNotes();
  ASSERT_TRUE(vx::win32::SelectListViewItem(view, 4, true));
  EXPECT_EQ(ListView_GetSelectedCount(view), 2u);
  ClearNotes();
  ASSERT_TRUE(vx::win32::DoubleClickListViewItem(view, 0));
  Strings codes = Codes(view);
  EXPECT_EQ(codes.back(), "LVN_ITEMACTIVATE");
  EXPECT_EQ(std::count(codes.begin(), codes.end(), "NM_DBLCLK"), 1);
  EXPECT_EQ(ListView_GetSelectedCount(view), 1u);
  ClearNotes();
  ASSERT_TRUE(vx::win32::RightClickListViewItem(view, 3));
  EXPECT_EQ(Codes(view).back(), "NM_RCLICK");
  EXPECT_EQ(ListView_GetNextItem(view, -1, LVNI_SELECTED), 3);

  // A click on empty space deselects and says item -1.
  clicks.clear();
  POINT empty{50, 180};
  ClientToScreen(view, &empty);
  vx::win32::AdvanceClock(1000);
  vx::win32::Click(vx::win32::MouseButton::Left, empty);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].iItem, -1);
  EXPECT_EQ(ListView_GetSelectedCount(view), 0u);

  // Disabled, it takes no clicks.
  EnableWindow(view, FALSE);
  ClearNotes();
  EXPECT_FALSE(vx::win32::SelectListViewItem(view, 1));
  EXPECT_TRUE(Codes(view).empty());
}

TEST_F(ListViewTest, CheckBoxes) {
  HWND view = View(LVS_REPORT, 3, LVS_EX_CHECKBOXES);
  EXPECT_EQ(ListView_GetItemState(view, 0, LVIS_STATEIMAGEMASK), static_cast<UINT>(INDEXTOSTATEIMAGEMASK(1)));
  EXPECT_FALSE(ListView_GetCheckState(view, 0));
  RecordChanges();
  ASSERT_TRUE(vx::win32::CheckListViewItem(view, 1, true));
  EXPECT_TRUE(ListView_GetCheckState(view, 1));
  ASSERT_EQ(changes_.size(), 2u);
  EXPECT_EQ(changes_[1].oldState & LVIS_STATEIMAGEMASK, static_cast<UINT>(INDEXTOSTATEIMAGEMASK(1)));
  EXPECT_EQ(changes_[1].newState & LVIS_STATEIMAGEMASK, static_cast<UINT>(INDEXTOSTATEIMAGEMASK(2)));
  // A click on the check box does not select the item.
  EXPECT_EQ(ListView_GetSelectedCount(view), 0u);
  changes_.clear();
  ASSERT_TRUE(vx::win32::CheckListViewItem(view, 1, true));  // already checked: nothing to do
  EXPECT_TRUE(changes_.empty());
  ListView_SetCheckState(view, 2, TRUE);
  EXPECT_TRUE(ListView_GetCheckState(view, 2));
  LVHITTESTINFO hit{};
  RECT icon{};
  ListView_GetItemRect(view, 2, &icon, LVIR_ICON);
  hit.pt = POINT{icon.left - 8, (icon.top + icon.bottom) / 2};
  EXPECT_EQ(ListView_HitTest(view, &hit), 2);
  EXPECT_EQ(hit.flags, static_cast<UINT>(LVHT_ONITEMSTATEICON));
  // Space toggles the check box of the focused item.
  ListView_SetItemState(view, 0, LVIS_FOCUSED, LVIS_FOCUSED);
  SetFocus(view);
  vx::win32::KeyPress(VK_SPACE);
  EXPECT_TRUE(ListView_GetCheckState(view, 0));
}

TEST_F(ListViewTest, EditingALabelAcceptedRefusedAndCancelled) {
  struct Case {
    const char* name;
    LRESULT begin;  // the answer to LVN_BEGINLABELEDIT
    LRESULT end;    // the answer to LVN_ENDLABELEDIT
    bool accept;    // Enter or Esc
    const wchar_t* result;
    bool editStarts;
    bool textGiven;  // pszText in LVN_ENDLABELEDIT
  };
  const Case cases[] = {
      {"accepted", FALSE, TRUE, true, L"Foxtrot", true, true},
      {"the parent keeps the old text", FALSE, FALSE, true, L"alpha", true, true},
      {"cancelled", FALSE, TRUE, false, L"alpha", true, false},
      {"refused to begin", TRUE, TRUE, true, L"alpha", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND view = View(LVS_REPORT | LVS_EDITLABELS);
    std::optional<std::wstring> ended;
    bool endSeen = false;
    AnswerWith([&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
      auto* nm = reinterpret_cast<NMLVDISPINFOW*>(l);
      if (m != WM_NOTIFY) return std::nullopt;
      if (nm->hdr.code == LVN_BEGINLABELEDITW) {
        EXPECT_EQ(nm->item.iItem, 1);
        EXPECT_EQ(std::wstring(nm->item.pszText), L"alpha");
        return c.begin;
      }
      if (nm->hdr.code == LVN_ENDLABELEDITW) {
        endSeen = true;
        if (nm->item.pszText != nullptr) ended = std::wstring(nm->item.pszText);
        return c.end;
      }
      return std::nullopt;
    });
    bool done = vx::win32::EditListViewLabel(view, 1, L"Foxtrot", c.accept);
    EXPECT_EQ(done, c.editStarts);
    EXPECT_EQ(Text(view, 1), c.result);
    EXPECT_EQ(endSeen, c.editStarts);
    EXPECT_EQ(ended.has_value(), c.textGiven);
    if (ended) {
      EXPECT_EQ(*ended, L"Foxtrot");
    }
    EXPECT_EQ(ListView_GetEditControl(view), nullptr);
    AnswerWith(nullptr);
    DestroyWindow(view);
  }
}

TEST_F(ListViewTest, LeavingTheLabelEditTakesTheText) {
  HWND view = View(LVS_REPORT | LVS_EDITLABELS);
  HWND other = Create(WC_BUTTONW, WS_VISIBLE, {400, 10, 480, 40}, 701, L"Other");
  AnswerWith([&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    if (m == WM_NOTIFY && reinterpret_cast<NMHDR*>(l)->code == LVN_ENDLABELEDITW) return TRUE;
    return std::nullopt;
  });
  HWND edit = ListView_EditLabel(view, 0);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(GetFocus(), edit);
  SetWindowTextW(edit, L"Golf");
  SetFocus(other);
  EXPECT_EQ(Text(view, 0), L"Golf");
  EXPECT_FALSE(IsWindow(edit));
}

int CALLBACK ByParamDescending(LPARAM a, LPARAM b, LPARAM) { return a > b ? -1 : a < b ? 1 : 0; }

int CALLBACK ByTextOf(LPARAM a, LPARAM b, LPARAM view) {
  wchar_t x[32] = {}, y[32] = {};
  ListView_GetItemText(reinterpret_cast<HWND>(view), static_cast<int>(a), 0, x, 32);
  ListView_GetItemText(reinterpret_cast<HWND>(view), static_cast<int>(b), 0, y, 32);
  return _wcsicmp(x, y);
}

TEST_F(ListViewTest, SortingWithACallback) {
  HWND view = View();
  ListView_SetItemState(view, 1, LVIS_SELECTED, LVIS_SELECTED);  // "alpha", lParam 101
  ASSERT_TRUE(ListView_SortItems(view, ByParamDescending, 0));
  EXPECT_EQ(Text(view, 0), L"Echo");
  EXPECT_EQ(Text(view, 4), L"Delta");
  // The selection stays with its item.
  EXPECT_EQ(ListView_GetNextItem(view, -1, LVNI_SELECTED), 3);
  EXPECT_EQ(Text(view, 3), L"alpha");
  EXPECT_EQ(Text(view, 3, 1), L"10");
  ASSERT_TRUE(ListView_SortItemsEx(view, ByTextOf, reinterpret_cast<LPARAM>(view)));
  Strings order;
  for (int i = 0; i < 5; ++i) {
    std::wstring text = Text(view, i);
    order.push_back(std::string(text.begin(), text.end()));
  }
  EXPECT_EQ(order, (Strings{"alpha", "bravo", "Charlie", "Delta", "Echo"}));
}

TEST_F(ListViewTest, FindingItems) {
  HWND view = View();
  struct Case {
    UINT flags;
    const wchar_t* text;
    LPARAM param;
    int start;
    int expected;
  };
  const Case cases[] = {
      {LVFI_STRING, L"CHARLIE", 0, -1, 2}, {LVFI_STRING, L"char", 0, -1, -1},
      {LVFI_PARTIAL, L"char", 0, -1, 2},   {LVFI_PARAM, nullptr, 103, -1, 3},
      {LVFI_STRING, L"delta", 0, 0, -1},   {LVFI_STRING | LVFI_WRAP, L"delta", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.flags << " from " << c.start);
    LVFINDINFOW find{};
    find.flags = c.flags;
    find.psz = c.text;
    find.lParam = c.param;
    EXPECT_EQ(ListView_FindItem(view, c.start, &find), c.expected);
  }
}

TEST_F(ListViewTest, ColumnsAndAClickOnTheHeader) {
  HWND view = View();
  HWND header = ListView_GetHeader(view);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(Header_GetItemCount(header), 2);
  std::vector<int> clicked;
  AnswerWith([&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    auto* nm = reinterpret_cast<NMLISTVIEW*>(l);
    if (m == WM_NOTIFY && nm->hdr.code == LVN_COLUMNCLICK) clicked.push_back(nm->iSubItem);
    return std::nullopt;
  });
  ClearNotes();
  ASSERT_TRUE(vx::win32::ClickListViewColumn(view, 1));
  EXPECT_EQ(Codes(), (Strings{"HDN_ITEMCLICK", "LVN_COLUMNCLICK"}));
  auto itemClick = std::find_if(notes_.begin(), notes_.end(), [](const Note& n) { return n.code == HDN_ITEMCLICK; });
  ASSERT_NE(itemClick, notes_.end());
  EXPECT_EQ(itemClick->from, header);
  EXPECT_EQ(clicked, std::vector<int>{1});
  EXPECT_EQ(ListView_GetColumnWidth(view, 1), 120);
  ListView_SetColumnWidth(view, 1, 80);
  EXPECT_EQ(ListView_GetColumnWidth(view, 1), 80);
  RECT second{};
  Header_GetItemRect(header, 1, &second);
  EXPECT_EQ(second.right - second.left, 80);
  wchar_t text[16] = {};
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.pszText = text;
  column.cchTextMax = 16;
  ASSERT_TRUE(ListView_GetColumn(view, 0, &column));
  EXPECT_EQ(std::wstring(text), L"Name");
  EXPECT_TRUE(ListView_DeleteColumn(view, 1));
  EXPECT_EQ(Header_GetItemCount(header), 1);
}

TEST_F(ListViewTest, DraggingAHeaderDividerResizesTheColumn) {
  HWND view = View();
  HWND header = ListView_GetHeader(view);
  RECT first{};
  Header_GetItemRect(header, 0, &first);
  POINT divider{first.right, (first.top + first.bottom) / 2};
  ClientToScreen(header, &divider);
  ClearNotes();
  vx::win32::MouseDown(vx::win32::MouseButton::Left, divider);
  vx::win32::MouseMove(POINT{divider.x + 30, divider.y});
  vx::win32::MouseUp(vx::win32::MouseButton::Left, POINT{divider.x + 30, divider.y});
  EXPECT_EQ(Codes(), (Strings{"HDN_BEGINTRACK", "HDN_ITEMCHANGING", "HDN_ITEMCHANGED", "HDN_ENDTRACK"}));
  EXPECT_EQ(ListView_GetColumnWidth(view, 0), 150);
  RECT sub{};
  ListView_GetSubItemRect(view, 0, 1, LVIR_BOUNDS, &sub);
  EXPECT_EQ(sub.left, 150);
  // TRUE from the parent refuses the drag.
  AnswerWith([](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    if (m == WM_NOTIFY && reinterpret_cast<NMHDR*>(l)->code == HDN_BEGINTRACK) return TRUE;
    return std::nullopt;
  });
  Header_GetItemRect(header, 0, &first);
  divider = POINT{first.right, (first.top + first.bottom) / 2};
  ClientToScreen(header, &divider);
  vx::win32::AdvanceClock(1000);
  vx::win32::MouseDown(vx::win32::MouseButton::Left, divider);
  vx::win32::MouseMove(POINT{divider.x + 30, divider.y});
  vx::win32::MouseUp(vx::win32::MouseButton::Left, POINT{divider.x + 30, divider.y});
  EXPECT_EQ(ListView_GetColumnWidth(view, 0), 150);
}

TEST_F(ListViewTest, RectanglesHitTestsAndScrolling) {
  HWND view = View(LVS_REPORT, 30);
  RECT header{};
  GetWindowRect(ListView_GetHeader(view), &header);
  int headerHeight = header.bottom - header.top;
  RECT first{}, second{};
  ListView_GetItemRect(view, 0, &first, LVIR_BOUNDS);
  ListView_GetItemRect(view, 1, &second, LVIR_BOUNDS);
  int row = first.bottom - first.top;
  EXPECT_EQ(first.top, headerHeight);
  EXPECT_EQ(second.top, first.bottom);
  EXPECT_EQ(first.right - first.left, 240);
  RECT sub{};
  ListView_GetSubItemRect(view, 1, 1, LVIR_BOUNDS, &sub);
  EXPECT_EQ(sub.left, 120);
  EXPECT_EQ(sub.right, 240);
  LVHITTESTINFO hit{};
  hit.pt = POINT{150, second.top + 2};
  EXPECT_EQ(ListView_HitTest(view, &hit), -1);  // beside the label, without full-row select
  EXPECT_EQ(ListView_SubItemHitTest(view, &hit), 1);
  EXPECT_EQ(hit.iSubItem, 1);
  hit.pt = POINT{20, second.top + 2};
  EXPECT_EQ(ListView_HitTest(view, &hit), 1);
  EXPECT_EQ(hit.flags, static_cast<UINT>(LVHT_ONITEMLABEL));

  RECT client{};
  GetClientRect(view, &client);
  int perPage = ListView_GetCountPerPage(view);
  EXPECT_EQ(perPage, (client.bottom - headerHeight) / row);
  EXPECT_TRUE(GetWindowLongPtrW(view, GWL_STYLE) & WS_VSCROLL);
  ClearNotes();
  ListView_Scroll(view, 0, row * 3);
  EXPECT_EQ(ListView_GetTopIndex(view), 3);
  EXPECT_EQ(Codes(view), (Strings{"LVN_BEGINSCROLL", "LVN_ENDSCROLL"}));
  ListView_EnsureVisible(view, 29, FALSE);
  EXPECT_EQ(ListView_GetTopIndex(view), 30 - perPage);
  ListView_GetItemRect(view, 29, &first, LVIR_BOUNDS);
  EXPECT_LE(first.bottom, client.bottom);
  // A person scrolls back up with the scroll bar to reach the first item.
  ASSERT_TRUE(vx::win32::SelectListViewItem(view, 0));
  EXPECT_EQ(ListView_GetTopIndex(view), 0);
  EXPECT_EQ(ListView_GetNextItem(view, -1, LVNI_SELECTED), 0);
  // Keys move the selection and keep it in view.
  vx::win32::KeyPress(VK_END);
  EXPECT_EQ(ListView_GetNextItem(view, -1, LVNI_SELECTED), 29);
  EXPECT_EQ(ListView_GetTopIndex(view), 30 - perPage);
}

TEST_F(ListViewTest, DeletingItems) {
  HWND view = View();
  std::vector<LPARAM> deleted;
  LRESULT deleteAllAnswer = FALSE;
  AnswerWith([&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    auto* nm = reinterpret_cast<NMLISTVIEW*>(l);
    if (m != WM_NOTIFY) return std::nullopt;
    if (nm->hdr.code == LVN_DELETEITEM) deleted.push_back(nm->lParam);
    if (nm->hdr.code == LVN_DELETEALLITEMS) return deleteAllAnswer;
    return std::nullopt;
  });
  EXPECT_TRUE(ListView_DeleteItem(view, 1));
  EXPECT_EQ(deleted, std::vector<LPARAM>{101});
  EXPECT_EQ(ListView_GetItemCount(view), 4);
  EXPECT_EQ(Text(view, 1), L"Charlie");
  deleted.clear();
  EXPECT_TRUE(ListView_DeleteAllItems(view));
  EXPECT_EQ(deleted, (std::vector<LPARAM>{100, 102, 103, 104}));
  HWND quiet = View(LVS_REPORT, 3, 0, {320, 10, 620, 210});
  deleted.clear();
  deleteAllAnswer = TRUE;
  ListView_DeleteAllItems(quiet);
  EXPECT_TRUE(deleted.empty());
  EXPECT_EQ(ListView_GetItemCount(quiet), 0);
}

TEST_F(ListViewTest, CustomDrawAsksForEachVisibleItemAndSubItem) {
  HWND view = View(LVS_REPORT, 3);
  std::vector<std::pair<DWORD, int>> stages;  // stage, item * 10 + sub-item
  AnswerWith([&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    auto* cd = reinterpret_cast<NMLVCUSTOMDRAW*>(l);
    if (m != WM_NOTIFY || cd->nmcd.hdr.code != NM_CUSTOMDRAW) return std::nullopt;
    stages.push_back({cd->nmcd.dwDrawStage, static_cast<int>(cd->nmcd.dwItemSpec) * 10 + cd->iSubItem});
    switch (cd->nmcd.dwDrawStage) {
      case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
      case CDDS_ITEMPREPAINT: return cd->nmcd.dwItemSpec == 1 ? CDRF_NOTIFYSUBITEMDRAW : CDRF_DODEFAULT;
      case CDDS_ITEMPREPAINT | CDDS_SUBITEM: cd->clrText = RGB(200, 0, 0); return CDRF_DODEFAULT;
    }
    return CDRF_DODEFAULT;
  });
  InvalidateRect(view, nullptr, TRUE);
  UpdateWindow(view);
  std::vector<std::pair<DWORD, int>> expected = {
      {CDDS_PREPAINT, 0},
      {CDDS_ITEMPREPAINT, 0},
      {CDDS_ITEMPREPAINT, 10},
      {CDDS_ITEMPREPAINT | CDDS_SUBITEM, 10},
      {CDDS_ITEMPREPAINT | CDDS_SUBITEM, 11},
      {CDDS_ITEMPREPAINT, 20},
  };
  EXPECT_EQ(stages, expected);
}

TEST_F(ListViewTest, ImageListsGoWithTheListViewUnlessShared) {
  struct Case {
    DWORD style;
    int left;
  };
  for (const Case& c : {Case{0, 0}, Case{LVS_SHAREIMAGELISTS, 1}}) {
    SCOPED_TRACE(c.style);
    HWND view = View(LVS_REPORT | c.style, 1);
    HIMAGELIST small = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
    EXPECT_EQ(ListView_SetImageList(view, small, LVSIL_SMALL), nullptr);
    EXPECT_EQ(ListView_GetImageList(view, LVSIL_SMALL), small);
    DestroyWindow(view);
    EXPECT_EQ(vx::win32::ImageListCount(), c.left);
    if (c.left) ImageList_Destroy(small);
  }
}

}  // namespace
}  // namespace vx::test
