// The host's colour combo: the palette, a leading item of the caller's,
// recently used true colours, and what an item draws.
#include "HostUiFixture.h"
#include "host/ui/color_combo.h"

namespace vx::test {
namespace {

OdCmColor Palette(int index) {
  OdCmColor color;
  color.setColorIndex(static_cast<std::int16_t>(index));
  return color;
}

OdCmColor True(BYTE r, BYTE g, BYTE b) {
  OdCmColor color;
  color.setRGB(r, g, b);
  return color;
}

// Each test starts with a freshly created combo that holds the palette alone. A test that wants a
// leading item inserts it itself, which moves every palette item down by one.
class ColorComboTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    frame = MakeFrame();
    owner.SubclassWindow(frame);
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(10, 10, 160, 300), &owner, 1301));
  }
  void TearDown() override {
    // The combo is a child of the owner's window, so it goes first, while its parent is still
    // attached.
    combo.DestroyWindow();
    owner.UnsubclassWindow();
    UiTest::TearDown();
  }
  CString ItemText(int item) const {
    CString text;
    combo.GetLBText(item, text);
    return text;
  }

  HWND frame = nullptr;
  CWnd owner;
  CVxUiTrueColorComboBoxForPagesetup combo;
};

TEST_F(ColorComboTest, ThePaletteColoursComeFirst) {
  EXPECT_TRUE(combo.GetStyle() & CBS_OWNERDRAWFIXED);
  // Palette indexes start at 1 and items at 0, so without a leading item colour n sits at n - 1:
  // colour 7 is item 6, and colour 255 is item 254.
  ASSERT_EQ(combo.GetCount(), 255);
  EXPECT_EQ(ItemText(0), L"红");
  EXPECT_EQ(ItemText(6), L"白");
  EXPECT_EQ(ItemText(254), L"颜色 255");
  EXPECT_EQ(combo.FindItemByColor(Palette(7)), 6);
  // A true colour that has not been added is not matched to a near palette colour.
  EXPECT_EQ(combo.FindItemByColor(True(1, 2, 3)), -1);
  EXPECT_EQ(CVxUiTrueColorComboBoxForPagesetup::ScreenColor(Palette(5)), RGB(0, 0, 255));
  EXPECT_EQ(CVxUiTrueColorComboBoxForPagesetup::ScreenColor(True(1, 2, 3)), RGB(1, 2, 3));
}

TEST_F(ColorComboTest, ALeadingItemOfTheCallersCarriesNoColour) {
  combo.InsertString(0, L"使用对象颜色");
  // The inserted item pushes colour 1 from item 0 to item 1, so item and palette index now agree.
  EXPECT_EQ(combo.FindItemByColor(Palette(1)), 1);
  combo.SetCurSel(0);
  OdCmColor color = Palette(3);
  EXPECT_FALSE(combo.GetCurrentItemColor(color));
  combo.SetCurSel(3);
  ASSERT_TRUE(combo.GetCurrentItemColor(color));
  EXPECT_EQ(color, Palette(3));
  combo.SetCurSel(-1);
  EXPECT_FALSE(combo.GetCurrentItemColor(color));
}

TEST_F(ColorComboTest, RecentTrueColoursFollowThePaletteNewestFirst) {
  combo.InsertString(0, L"使用对象颜色");
  const int first = combo.AddColorToMRU(True(10, 20, 30));
  // One leading item and 255 palette colours fill items 0 to 255, so the first recent colour lands
  // on 256.
  EXPECT_EQ(first, 256);
  EXPECT_EQ(combo.GetCurSel(), 256);
  EXPECT_EQ(ItemText(256), L"10,20,30");
  // Adding the same colour again finds the existing item, and the count stays at 257.
  EXPECT_EQ(combo.AddColorToMRU(True(10, 20, 30)), 256);
  EXPECT_EQ(combo.GetCount(), 257);
  // A palette colour is selected where it is.
  EXPECT_EQ(combo.AddColorToMRU(Palette(2)), 2);
  EXPECT_EQ(combo.GetCount(), 257);

  // Each new colour goes in at 256 and pushes the others down. Once the list is full the oldest
  // drops out, which removes 10,20,30, and the last one added, 8,8,8, is on top.
  for (BYTE n = 1; n <= CVxUiTrueColorComboBoxForPagesetup::kMaxRecent; ++n) combo.AddColorToMRU(True(n, n, n));
  EXPECT_EQ(combo.GetCount(), 256 + CVxUiTrueColorComboBoxForPagesetup::kMaxRecent);
  EXPECT_EQ(combo.FindItemByColor(True(10, 20, 30)), -1);
  EXPECT_EQ(ItemText(256), L"8,8,8");
  OdCmColor color;
  // Adding a colour also selects it, so the current item is the newest one.
  ASSERT_TRUE(combo.GetCurrentItemColor(color));
  EXPECT_EQ(color, True(8, 8, 8));
}

TEST_F(ColorComboTest, AnItemDrawsItsSwatchAndName) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateBitmap(150, 16, 1, 32, nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_COMBOBOX;
  item.CtlID = 1301;
  // There is no leading item in this test, so item 4 is palette colour 5, blue.
  item.itemID = 4;
  item.itemAction = ODA_DRAWENTIRE;
  item.hwndItem = combo;
  item.hDC = dc;
  item.rcItem = RECT{0, 0, 150, 16};
  item.itemData = combo.GetItemData(4);
  owner.SendMessage(WM_DRAWITEM, 1301, reinterpret_cast<LPARAM>(&item));
  const auto fills = vx::win32::DcRecordsOf(dc, "ExtTextOutW");
  // Two solid fills are expected, and the second is the swatch in the item's own colour.
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[1].bkColor, RGB(0, 0, 255));
  // The swatch keeps 2 pixels clear of the 16-pixel row, from 2 to 14, and is 24 wide.
  EXPECT_EQ(std::vector<long long>(fills[1].args.begin() + 3, fills[1].args.end()),
            (std::vector<long long>{2, 2, 26, 14}));
  const auto texts = vx::win32::DcRecordsOf(dc, "DrawTextW");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"蓝");
  // The name starts at 30, 4 pixels past the swatch's right edge at 26.
  EXPECT_EQ(texts[0].args[0], 30);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

}  // namespace
}  // namespace vx::test
