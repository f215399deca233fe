// CVxTableStyleDDYCombox: separators are drawn as lines and cannot be chosen
// with the mouse or the keys; the moving keys skip them and notify the
// parent as a user's choice would.
#include "UiFixture.h"
#include "pagesetup/TableStyleCombo.h"
#include "user/dialog_robot.h"
#include "win32/controls/combobox.h"
#include "win32/input.h"

namespace vx::test {
namespace {

constexpr int kComboId = 647;
const wchar_t* const kSep = CVxTableStyleDDYCombox::kSeparatorText;

// The combo's parent, counting the selection changes it is told of.
class Owner : public CWnd {
 public:
  std::vector<int> changes;  // the selection at each CBN_SELCHANGE

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) == kComboId && HIWORD(wParam) == CBN_SELCHANGE)
      changes.push_back(static_cast<int>(::SendMessageW(reinterpret_cast<HWND>(lParam), CB_GETCURSEL, 0, 0)));
    return CWnd::OnCommand(wParam, lParam);
  }
};

class TableStyleComboTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    frame = MakeFrame();
    owner.SubclassWindow(frame);
    // As a dialog template makes it and the dialog subclasses it.
    HWND window = ::CreateWindowExW(0, L"ComboBox", L"",
                                    WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST |
                                        CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                                    10, 10, 200, 290, frame, reinterpret_cast<HMENU>(kComboId), nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(combo.SubclassWindow(window));
  }
  void TearDown() override {
    combo.DestroyWindow();
    owner.UnsubclassWindow();
    UiTest::TearDown();
  }
  void Fill(const std::vector<const wchar_t*>& items, int selected) {
    combo.ResetContent();
    for (const wchar_t* item : items) combo.AddString(item);
    combo.SetCurSel(selected);
    owner.changes.clear();
  }
  void Key(int key) {
    combo.SetFocus();
    vx::win32::KeyPress(key);
    vx::win32::PumpMessages();
  }
  HWND DropList() const {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    ::GetComboBoxInfo(combo.GetSafeHwnd(), &info);
    return info.hwndList;
  }

  HWND frame = nullptr;
  Owner owner;
  CVxTableStyleDDYCombox combo;
};

TEST_F(TableStyleComboTest, MovingKeysSkipSeparatorsAndNotify) {
  struct Case {
    const char* name;
    std::vector<const wchar_t*> items;
    int selected;
    int key;
    int expected;                // the selection afterwards
    std::vector<int> changes;    // what the parent was told
  };
  const std::vector<Case> cases = {
      {"Down over a separator", {L"A", kSep, L"B", L"C"}, 0, VK_DOWN, 2, {2}},
      {"Right over a separator", {L"A", kSep, L"B", L"C"}, 0, VK_RIGHT, 2, {2}},
      {"Up over a separator", {L"A", kSep, L"B", L"C"}, 2, VK_UP, 0, {0}},
      {"Left over two separators", {L"A", kSep, kSep, L"B"}, 3, VK_LEFT, 0, {0}},
      {"Down from the last real item", {L"A", L"B", kSep, kSep}, 1, VK_DOWN, 1, {}},
      {"Up from the first real item", {kSep, L"A", L"B"}, 1, VK_UP, 1, {}},
      {"Home past a leading separator", {kSep, L"A", L"B"}, 2, VK_HOME, 1, {1}},
      {"Home already there still notifies", {kSep, L"A", L"B"}, 1, VK_HOME, 1, {1}},
      {"End past trailing separators", {L"A", L"B", kSep}, 0, VK_END, 1, {1}},
      {"End already there still notifies", {L"A", L"B", kSep}, 1, VK_END, 1, {1}},
      {"Down without a selection", {L"A", kSep, L"B"}, -1, VK_DOWN, -1, {}},
      {"Home without a selection", {L"A", kSep, L"B"}, -1, VK_HOME, -1, {}},
      {"Page Down is swallowed", {L"A", L"B", L"C"}, 0, VK_NEXT, 0, {}},
      {"Page Up is swallowed", {L"A", L"B", L"C"}, 2, VK_PRIOR, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(c.items, c.selected);
    Key(c.key);
    EXPECT_EQ(combo.GetCurSel(), c.expected);
    EXPECT_EQ(owner.changes, c.changes);
  }
}

TEST_F(TableStyleComboTest, TheMouseCannotPickASeparator) {
  Fill({L"全部", kSep, L"线框", L"隐藏"}, 0);
  vx::user::DialogRobot robot(frame);
  // The click on the separator is swallowed: the list stays open, unchanged.
  EXPECT_FALSE(robot.pick(kComboId, 1));
  EXPECT_TRUE(combo.GetDroppedState());
  EXPECT_EQ(combo.GetCurSel(), 0);
  EXPECT_TRUE(owner.changes.empty());
  ASSERT_NE(combo.GetDropList()->GetSafeHwnd(), nullptr);
  EXPECT_EQ(combo.GetDropList()->GetSafeHwnd(), DropList());

  // Nor does a double click on it: its first press is swallowed as a click,
  // its second does nothing at all.
  CRect row;
  ::SendMessageW(DropList(), LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
  POINT centre = row.CenterPoint();
  ::ClientToScreen(DropList(), &centre);
  vx::win32::DoubleClick(vx::win32::MouseButton::Left, centre);
  vx::win32::PumpMessages();
  EXPECT_TRUE(combo.GetDroppedState());
  EXPECT_EQ(combo.GetCurSel(), 0);
  EXPECT_TRUE(owner.changes.empty());
  // A double-click message on a real item is not taken as a choice either.
  ::SendMessageW(DropList(), LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&row));
  ::SendMessageW(DropList(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(row.CenterPoint().x, row.CenterPoint().y));
  vx::win32::PumpMessages();
  EXPECT_TRUE(combo.GetDroppedState());
  EXPECT_EQ(combo.GetCurSel(), 0);
  EXPECT_TRUE(owner.changes.empty());
  combo.ShowDropDown(FALSE);

  // A real item is picked as usual.
  EXPECT_TRUE(robot.pick(kComboId, 2));
  EXPECT_EQ(combo.GetCurSel(), 2);
  EXPECT_EQ(owner.changes, std::vector<int>{2});
}

TEST_F(TableStyleComboTest, SeparatorIsDrawnAsALineAlsoWhenSelectedByProgram) {
  Fill({L"全部", kSep, L"线框"}, 0);
  // CB_SETCURSEL may select a separator; the selection field draws its line.
  ASSERT_EQ(combo.SetCurSel(1), 1);
  EXPECT_EQ(combo.GetCurSel(), 1);
  EXPECT_TRUE(owner.changes.empty());
  const auto records = PaintRecords(combo);
  for (const auto& text : Only(records, "DrawTextW")) EXPECT_NE(text.text, kSep);
  const auto lines = Only(records, "LineTo");
  ASSERT_FALSE(lines.empty());
  CRect client;
  combo.GetClientRect(&client);
  EXPECT_GT(lines.back().args[1], client.top);
  EXPECT_LT(lines.back().args[1], client.bottom);

  // Drawn through DrawItem directly: a line across the item, no text.
  CClientDC dc(&combo);
  vx::win32::ClearDcRecords(dc);
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_COMBOBOX;
  item.itemID = 1;
  item.hDC = dc;
  item.rcItem = CRect(0, 20, 180, 36);
  combo.DrawItem(&item);
  auto drawn = vx::win32::DcRecords(dc);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].call, "MoveToEx");
  EXPECT_EQ(drawn[0].args[0], 0);
  EXPECT_EQ(drawn[0].args[1], 28);
  EXPECT_EQ(drawn[1].call, "LineTo");
  EXPECT_EQ(drawn[1].args[0], 180);
  EXPECT_EQ(drawn[1].args[1], 28);

  // Nothing at all for no item.
  vx::win32::ClearDcRecords(dc);
  item.itemID = static_cast<UINT>(-1);
  combo.DrawItem(&item);
  EXPECT_TRUE(vx::win32::DcRecords(dc).empty());
}

TEST_F(TableStyleComboTest, ItemFillFollowsTheState) {
  Fill({L"全部", kSep, L"线框"}, 0);
  struct Case {
    UINT state;
    COLORREF fill;
  };
  const std::vector<Case> cases = {
      {ODS_COMBOBOXEDIT, RGB(225, 225, 225)},
      {ODS_COMBOBOXEDIT | ODS_HOTLIGHT, RGB(229, 241, 251)},
      {ODS_COMBOBOXEDIT | ODS_SELECTED | ODS_FOCUS, RGB(204, 228, 247)},
      {ODS_SELECTED, ::GetSysColor(COLOR_HIGHLIGHT)},
      {0, RGB(1, 2, 3)},
  };
  // The brushes are freed at once; their colours are read from the pixels.
  HDC screen = ::GetDC(nullptr);
  HDC dc = ::CreateCompatibleDC(screen);
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 180, 16);
  ::ReleaseDC(nullptr, screen);
  HGDIOBJ old = ::SelectObject(dc, bitmap);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    RECT all{0, 0, 180, 16};
    HBRUSH blank = ::CreateSolidBrush(RGB(9, 9, 9));
    ::FillRect(dc, &all, blank);
    ::DeleteObject(blank);
    ::SetBkColor(dc, RGB(1, 2, 3));
    ::SetTextColor(dc, RGB(4, 5, 6));
    vx::win32::ClearDcRecords(dc);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_COMBOBOX;
    item.itemID = 2;
    item.itemState = c.state;
    item.hDC = dc;
    item.rcItem = CRect(0, 0, 180, 16);
    combo.DrawItem(&item);
    const auto records = vx::win32::DcRecords(dc);
    const auto fills = Only(records, "FillRect");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].args, (std::vector<long long>{1, 0, 180, 16}));
    EXPECT_EQ(vx::win32::BitmapPixel(bitmap, 0, 8), RGB(9, 9, 9));  // the left edge is kept
    EXPECT_EQ(vx::win32::BitmapPixel(bitmap, 178, 8), c.fill);
    const auto texts = Only(records, "DrawTextW");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, L"线框");
    EXPECT_EQ(texts[0].textColor, c.state == ODS_SELECTED ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : RGB(4, 5, 6));
    EXPECT_EQ(::GetBkColor(dc), RGB(1, 2, 3));
    EXPECT_EQ(::GetTextColor(dc), RGB(4, 5, 6));
  }
  ::SelectObject(dc, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(dc);
}

}  // namespace
}  // namespace vx::test
