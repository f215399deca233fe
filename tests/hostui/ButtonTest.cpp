// The widget kit: the bitmap button drawing itself and its repaint mark,
// the owner-drawn menu, and the host's UI colour service.
#include "HostUiFixture.h"
#include "host/ui/bc_menu.h"
#include "host/ui/button_st.h"
#include "host/ui/global_data.h"
#include "host/ui/ui_colors.h"

namespace vx::test {
namespace {

// Gives each test a frame window wrapped in an MFC object. Buttons are created as children of that
// owner, and drawing messages sent to the owner find their way to the button.
class ButtonTest : public HostUiTest {
 protected:
  void SetUp() override {
    HostUiTest::SetUp();
    frame = MakeFrame();
    owner.SubclassWindow(frame);
  }
  void TearDown() override {
    // The frame gets its old window procedure back before the base class cleans up, while the
    // owner object still exists.
    owner.UnsubclassWindow();
    HostUiTest::TearDown();
  }
  // What the button draws for one WM_DRAWITEM.
  std::vector<vx::win32::DcRecord> Draw(CButtonST& button, UINT action, UINT state) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(40, 30, 1, 32, nullptr);
    // A new memory DC has only a 1 x 1 monochrome bitmap, so one of the button's size is selected
    // in to draw on.
    HGDIOBJ old = SelectObject(dc, bitmap);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(button.GetDlgCtrlID());
    item.itemAction = action;
    item.itemState = state;
    item.hwndItem = button;
    item.hDC = dc;
    item.rcItem = RECT{0, 0, 40, 30};
    // The message goes to the parent, as Windows sends it for owner-drawn controls, and not
    // straight to the button.
    owner.SendMessage(WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    // The records are copied out here because the DC they belong to is deleted below.
    auto records = vx::win32::DcRecords(dc);
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return records;
  }
  static std::vector<std::string> Calls(const std::vector<vx::win32::DcRecord>& records) {
    std::vector<std::string> calls;
    for (const auto& record : records) calls.push_back(record.call);
    return calls;
  }

  HWND frame = nullptr;
  CWnd owner;
};

TEST_F(ButtonTest, TheBitmapIsDrawnCentredWithItsTransparentColourLeftOut) {
  CButtonST button;
  ASSERT_TRUE(button.Create(L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 50, 40), &owner, 1300));
  // The button was asked for as BS_PUSHBUTTON; creating it changes the type to owner-drawn,
  // without which no WM_DRAWITEM would arrive.
  EXPECT_EQ(button.GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
  EXPECT_EQ(button.SetBitmaps(kButtonBitmap), CButtonST::BTNST_OK);
  EXPECT_EQ(button.GetBitmapId(), static_cast<UINT>(kButtonBitmap));

  const auto normal = Draw(button, ODA_DRAWENTIRE, 0);
  const auto blits = Only(normal, "TransparentBlt");
  // Stops the test before blits[0] is read from an empty list. Centring gives (40 - 16) / 2 = 12
  // across and (30 - 12) / 2 = 9 down.
  ASSERT_EQ(blits.size(), 1u);
  // x, y, width, height of the destination (40 x 30 face, 16 x 12 bitmap),
  // then the source rectangle and the transparent colour.
  EXPECT_EQ(std::vector<long long>(blits[0].args.begin(), blits[0].args.begin() + 4),
            (std::vector<long long>{12, 9, 16, 12}));
  EXPECT_EQ(blits[0].args.back(), static_cast<long long>(CButtonST::kDefaultTransparent));
  const auto edges = Only(normal, "DrawEdge");
  ASSERT_EQ(edges.size(), 1u);
  EXPECT_EQ(edges[0].args[4], EDGE_RAISED);

  const auto pressed = Draw(button, ODA_SELECT, ODS_SELECTED);
  ASSERT_EQ(Only(pressed, "DrawEdge").size(), 1u);
  EXPECT_EQ(Only(pressed, "DrawEdge")[0].args[4], EDGE_SUNKEN);
  // Pressing moves the bitmap one pixel right, from 12 to 13, to go with the sunken edge.
  EXPECT_EQ(Only(pressed, "TransparentBlt")[0].args[0], 13);

  HWND window = button;
  EXPECT_TRUE(vx::win32::WriteWindowPng(window, SnapshotPath("button_st").wstring()));
  EXPECT_EQ(button.SetBitmaps(9999), CButtonST::BTNST_INVALIDRESOURCE);
}

TEST_F(ButtonTest, AFocusChangeRedrawsTheFaceOnlyWhenMarked) {
  CButtonST button;
  ASSERT_TRUE(button.Create(L"打开", WS_CHILD | WS_VISIBLE, CRect(10, 10, 50, 40), &owner, 1301));
  button.SetFlat(TRUE);
  Draw(button, ODA_DRAWENTIRE, 0);
  EXPECT_FALSE(button.IsMarkedForRepaint());
  // Without the mark a focus change adds the focus rectangle and nothing else; the face from the
  // full draw before it is left alone.
  EXPECT_EQ(Calls(Draw(button, ODA_FOCUS, ODS_FOCUS)), std::vector<std::string>{"DrawFocusRect"});
  // The mark makes the same focus message redraw the caption as well as the rectangle.
  button.MarkForRepaint();
  const auto marked = Draw(button, ODA_FOCUS, ODS_FOCUS);
  EXPECT_EQ(Only(marked, "DrawTextW").size(), 1u);
  EXPECT_EQ(Only(marked, "DrawFocusRect").size(), 1u);
  // Flat and not pressed: no edge.
  EXPECT_TRUE(Only(marked, "DrawEdge").empty());
  EXPECT_EQ(Only(marked, "DrawTextW")[0].args[4], DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

TEST_F(ButtonTest, AMenuDropsBelowTheButtonInsteadOfAClick) {
  UseResources(R"(
600 MENU
BEGIN
  POPUP "x"
  BEGIN
    MENUITEM "添加图纸", 879
    MENUITEM "删除", 880
  END
END
)");
  CButtonST button;
  ASSERT_TRUE(button.Create(L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 50, 40), &owner, 1302));
  POINT asked{};
  // Stands in for the user's choice: it notes where the menu was opened and returns the command
  // 880. It captures a local by reference, so it is taken out again at the end of the test.
  vx::win32::SetPopupMenuChooser([&](HMENU, POINT at) -> UINT {
    asked = at;
    return 880;
  });
  ASSERT_TRUE(button.SetMenu(600, &owner));
  ASSERT_NE(button.GetMenu(), nullptr);
  EXPECT_TRUE(vx::win32::ClickButton(button));
  CRect window;
  button.GetWindowRect(&window);
  EXPECT_EQ(asked.x, window.left);
  // The menu opens at the button's lower left corner, in screen coordinates as GetWindowRect gives
  // them.
  EXPECT_EQ(asked.y, window.bottom);
  // The resources hold menu 600 only, so loading 601 fails.
  EXPECT_FALSE(button.SetMenu(601, &owner));
  vx::win32::SetPopupMenuChooser(nullptr);
}

TEST_F(ButtonTest, OwnerDrawnMenuItemsKeepTheirTexts) {
  BCMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  ASSERT_TRUE(menu.AppendODMenu(L"重命名", MF_STRING, 714));
  ASSERT_NE(menu.GetODText(714), nullptr);
  EXPECT_EQ(*menu.GetODText(714), L"重命名");
  EXPECT_EQ(menu.GetODText(715), nullptr);
  // Only the item ID matters on the way in; MeasureItem fills in the width and height, which start
  // at 0.
  MEASUREITEMSTRUCT measure{ODT_MENU, 0, 714, 0, 0, 0};
  menu.MeasureItem(&measure);
  EXPECT_GT(measure.itemWidth, 20u);
  EXPECT_GT(measure.itemHeight, 0u);
  // No bitmap is selected this time, because the test reads the recorded calls and not the pixels.
  HDC dc = CreateCompatibleDC(nullptr);
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_MENU;
  item.itemID = 714;
  item.itemState = ODS_SELECTED;
  item.hDC = dc;
  item.rcItem = RECT{0, 0, 100, 20};
  menu.DrawItem(&item);
  const auto texts = vx::win32::DcRecordsOf(dc, "DrawTextW");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"重命名");
  // The selected state calls for the system's highlight text colour.
  EXPECT_EQ(texts[0].textColor, GetSysColor(COLOR_HIGHLIGHTTEXT));
  DeleteDC(dc);
}

TEST_F(ButtonTest, TheColourServiceGivesThemeColoursOnlyWithATheme) {
  CQnUiColorService* colours = vxUiColorService();
  ASSERT_NE(colours, nullptr);
  EXPECT_NE(colours->getColor(CQnUiColorService::kThumbColor), CLR_INVALID);
  EXPECT_NE(colours->getColor(CQnUiColorService::kThumbColor), GetGlobalData()->clrBtnFace);
  // Before a theme is set, the theme entries answer CLR_INVALID while the thumb colour already has
  // a value.
  EXPECT_EQ(colours->getColor(CQnUiColorService::kThemeBackground), CLR_INVALID);
  colours->setTheme(true);
  EXPECT_NE(colours->getColor(CQnUiColorService::kThemeBackground), colours->getColor(CQnUiColorService::kThemeText));
  // An ID the service does not know gives CLR_INVALID even with the theme on.
  EXPECT_EQ(colours->getColor(3), CLR_INVALID);
  vx::host::SetUiColorServicePresent(false);
  EXPECT_EQ(vxUiColorService(), nullptr);
}

}  // namespace
}  // namespace vx::test
