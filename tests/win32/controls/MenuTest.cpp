// Menus: items and their states, loading from a module, and pop-up menus
// answered by the chooser; image lists.
#include "ControlFixture.h"
#include "ResourceFiles.h"
#include "TempDir.h"

namespace vx::test {
namespace {

class MenuTest : public ControlTest {};

TEST_F(MenuTest, ItemsStatesAndSubMenus) {
  HMENU bar = CreateMenu();
  HMENU edit = CreatePopupMenu();
  ASSERT_TRUE(AppendMenuW(edit, MF_STRING, 713, L"&Copy"));
  ASSERT_TRUE(AppendMenuW(edit, MF_SEPARATOR, 0, nullptr));
  ASSERT_TRUE(AppendMenuW(edit, MF_STRING | MF_GRAYED, 714, L"&Paste"));
  ASSERT_TRUE(AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), L"&Edit"));
  ASSERT_TRUE(InsertMenuW(edit, 0, MF_BYPOSITION | MF_STRING, 712, L"Cu&t"));
  EXPECT_EQ(GetMenuItemCount(bar), 1);
  EXPECT_EQ(GetMenuItemCount(edit), 4);
  EXPECT_EQ(GetSubMenu(bar, 0), edit);
  EXPECT_EQ(GetMenuItemID(bar, 0), static_cast<UINT>(-1));
  EXPECT_EQ(GetMenuItemID(edit, 0), 712u);
  EXPECT_EQ(GetMenuItemID(edit, 2), 0u);
  wchar_t text[8] = {};
  EXPECT_EQ(GetMenuStringW(bar, 713, text, 8, MF_BYCOMMAND), 5);  // found in the sub-menu
  EXPECT_EQ(std::wstring(text), L"&Copy");
  EXPECT_EQ(GetMenuStringW(edit, 0, text, 3, MF_BYPOSITION), 2);
  EXPECT_EQ(std::wstring(text), L"Cu");

  struct Case {
    const char* name;
    std::function<DWORD()> call;
    DWORD result;
    UINT state;  // of item 714 afterwards
  };
  const Case cases[] = {
      {"check", [&] { return CheckMenuItem(bar, 714, MF_BYCOMMAND | MF_CHECKED); }, MF_UNCHECKED,
       MF_GRAYED | MF_CHECKED},
      {"check again", [&] { return CheckMenuItem(bar, 714, MF_CHECKED); }, MF_CHECKED, MF_GRAYED | MF_CHECKED},
      {"enable", [&] { return static_cast<DWORD>(EnableMenuItem(edit, 714, MF_ENABLED)); }, MF_GRAYED, MF_CHECKED},
      {"gray by position", [&] { return static_cast<DWORD>(EnableMenuItem(edit, 3, MF_BYPOSITION | MF_GRAYED)); },
       MF_ENABLED, MF_GRAYED | MF_CHECKED},
      {"no such item", [&] { return CheckMenuItem(edit, 999, MF_CHECKED); }, static_cast<DWORD>(-1),
       MF_GRAYED | MF_CHECKED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.call(), c.result);
    EXPECT_EQ(GetMenuState(edit, 714, MF_BYCOMMAND), c.state);
  }
  EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION), static_cast<UINT>(MF_POPUP | (4 << 8)));
  EXPECT_EQ(vx::win32::DescribeMenu(bar),
            L"&Edit >\n  Cu&t [id 712]\n  &Copy [id 713]\n  -\n  &Paste [id 714, grayed, checked]\n");

  EXPECT_EQ(vx::win32::MenuCount(), 2);
  ASSERT_TRUE(DeleteMenu(bar, 0, MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(edit));
  EXPECT_TRUE(DestroyMenu(bar));
  EXPECT_EQ(vx::win32::MenuCount(), 0);
  EXPECT_FALSE(DestroyMenu(bar));
  EXPECT_EQ(GetMenuItemCount(bar), -1);
}

TEST_F(MenuTest, LoadingFromAModuleAndFailingCleanly) {
  TempDir dir;
  WriteResourceModule(dir.path() / "menus.dll", R"(
716 MENU
BEGIN
  POPUP "Context"
  BEGIN
    MENUITEM "Rename", 713
    MENUITEM SEPARATOR
    MENUITEM "Delete", 715, GRAYED
  END
END
)");
  HMODULE module = LoadLibraryW(dir.wide("menus.dll").c_str());
  ASSERT_NE(module, nullptr);
  HMENU menu = LoadMenuW(module, MAKEINTRESOURCEW(716));
  ASSERT_NE(menu, nullptr);
  HMENU context = GetSubMenu(menu, 0);
  EXPECT_EQ(GetMenuItemCount(context), 3);
  EXPECT_EQ(GetMenuState(context, 715, MF_BYCOMMAND) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
  EXPECT_EQ(GetMenuState(context, 1, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
  DestroyMenu(menu);
  EXPECT_EQ(LoadMenuW(module, MAKEINTRESOURCEW(717)), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  FreeLibrary(module);
}

TEST_F(MenuTest, APopupMenuIsAnsweredByTheChooser) {
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, 713, L"Rename");
  AppendMenuW(menu, MF_STRING | MF_GRAYED, 714, L"Delete");
  std::vector<POINT> asked;
  UINT answer = 713;
  vx::win32::SetPopupMenuChooser([&](HMENU m, POINT p) {
    EXPECT_EQ(m, menu);
    asked.push_back(p);
    return answer;
  });
  std::vector<UINT> messages;
  std::vector<WPARAM> commands;
  AnswerWith([&](UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_INITMENUPOPUP || m == WM_UNINITMENUPOPUP || m == WM_ENTERMENULOOP || m == WM_EXITMENULOOP)
      messages.push_back(m);
    if (m == WM_COMMAND) commands.push_back(w);
    return std::nullopt;
  });
  struct Case {
    const char* name;
    UINT answer;
    UINT flags;
    BOOL result;
    std::vector<WPARAM> commands;
  };
  const Case cases[] = {
      {"returned", 713, TPM_RETURNCMD | TPM_RIGHTBUTTON, 713, {}},
      {"posted", 713, TPM_RIGHTBUTTON, TRUE, {MAKEWPARAM(713, 0)}},
      {"a grayed item cannot be picked", 714, TPM_RETURNCMD, 0, {}},
      {"dismissed", 0, 0, FALSE, {}},
      {"not in the menu", 999, 0, FALSE, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answer = c.answer;
    messages.clear();
    commands.clear();
    EXPECT_EQ(TrackPopupMenu(menu, c.flags, 300, 200, 0, parent_, nullptr), c.result);
    // The command comes after the menu has closed.
    EXPECT_TRUE(commands.empty());
    vx::win32::PumpMessages();
    EXPECT_EQ(commands, c.commands);
    EXPECT_EQ(messages, (std::vector<UINT>{WM_ENTERMENULOOP, WM_INITMENUPOPUP, WM_UNINITMENUPOPUP, WM_EXITMENULOOP}));
  }
  EXPECT_EQ(asked.back().x, 300);
  vx::win32::SetPopupMenuChooser(nullptr);
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, parent_, nullptr), 0);
  DestroyMenu(menu);
}

TEST_F(MenuTest, ImageListsCutMaskAndDraw) {
  HIMAGELIST list = ImageList_Create(4, 4, ILC_COLOR32 | ILC_MASK, 2, 2);
  ASSERT_NE(list, nullptr);
  // A strip of two images: the first red with a white corner, the second blue.
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP strip = CreateCompatibleBitmap(screen, 9, 4);
  HGDIOBJ old = SelectObject(dc, strip);
  RECT left{0, 0, 4, 4}, right{4, 0, 9, 4};
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0)), blue = CreateSolidBrush(RGB(0, 0, 255));
  FillRect(dc, &left, red);
  FillRect(dc, &right, blue);
  SetPixelV(dc, 0, 0, RGB(255, 255, 255));
  SelectObject(dc, old);
  EXPECT_EQ(ImageList_AddMasked(list, strip, RGB(255, 255, 255)), 0);  // the 9th column is left over
  EXPECT_EQ(ImageList_GetImageCount(list), 2);
  EXPECT_TRUE(vx::win32::ImageListPixelMasked(list, 0, 0, 0));
  EXPECT_FALSE(vx::win32::ImageListPixelMasked(list, 0, 1, 0));
  EXPECT_EQ(vx::win32::ImageListPixel(list, 1, 2, 2), RGB(0, 0, 255));

  // Drawn transparently, the masked pixel keeps what was there.
  HBITMAP canvas = CreateCompatibleBitmap(screen, 8, 8);
  SelectObject(dc, canvas);
  RECT all{0, 0, 8, 8};
  HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
  FillRect(dc, &all, green);
  ASSERT_TRUE(ImageList_Draw(list, 0, dc, 2, 2, ILD_TRANSPARENT));
  EXPECT_EQ(GetPixel(dc, 2, 2), RGB(0, 255, 0));
  EXPECT_EQ(GetPixel(dc, 3, 2), RGB(255, 0, 0));
  ImageList_SetBkColor(list, RGB(0, 0, 0));
  ASSERT_TRUE(ImageList_Draw(list, 0, dc, 2, 2, ILD_NORMAL));
  EXPECT_EQ(GetPixel(dc, 2, 2), RGB(0, 0, 0));
  SelectObject(dc, old);

  int cx = 0, cy = 0;
  EXPECT_TRUE(ImageList_GetIconSize(list, &cx, &cy));
  EXPECT_EQ(cx, 4);
  EXPECT_EQ(ImageList_ReplaceIcon(list, -1, LoadIconW(nullptr, IDI_INFORMATION)), 2);
  EXPECT_TRUE(ImageList_Remove(list, 0));
  EXPECT_EQ(ImageList_GetImageCount(list), 2);
  EXPECT_FALSE(ImageList_Draw(list, 5, dc, 0, 0, ILD_NORMAL));
  EXPECT_EQ(vx::win32::ImageListCount(), 1);
  EXPECT_TRUE(ImageList_Destroy(list));
  EXPECT_FALSE(ImageList_Destroy(list));
  EXPECT_EQ(vx::win32::ImageListCount(), 0);
  for (HGDIOBJ object : {static_cast<HGDIOBJ>(strip), static_cast<HGDIOBJ>(canvas), static_cast<HGDIOBJ>(red),
                         static_cast<HGDIOBJ>(blue), static_cast<HGDIOBJ>(green)})
    DeleteObject(object);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

}  // namespace
}  // namespace vx::test
