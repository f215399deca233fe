// The resource compiler's DIALOG(EX), MENU, BITMAP and ICON statements and
// the template layouts they write.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "base/Utf.h"
#include "win32/controls/button.h"
#include "win32/controls/edit.h"
#include "win32/controls/static.h"
#include "win32/dialog_template.h"
#include "win32/menu_template.h"
#include "win32/resource_compiler.h"
#include "win32/window.h"

namespace {

using vx::win32::ResourceEntry;
using vx::win32::ResourceError;

// Compiles a script that is expected to be correct. The messages are joined into the failure text,
// and a failed compile gives an empty list, so the caller goes on to a missing entry instead of
// reading an empty optional.
std::vector<ResourceEntry> Compile(const std::string& script, const std::wstring& folder = L".") {
  std::vector<ResourceError> errors;
  auto entries = vx::win32::CompileResourceScript(script, folder, errors);
  std::wstring all;
  for (const auto& e : errors) all += e.ToString() + L"\n";
  EXPECT_TRUE(entries.has_value()) << vx::WideToUtf8(all);
  return entries ? *entries : std::vector<ResourceEntry>{};
}

// The counterpart for faulty scripts: a compile that succeeds is itself a failure here. The errors
// come back in the order in which they were reported.
std::vector<ResourceError> Errors(const std::string& script, const std::wstring& folder = L".") {
  std::vector<ResourceError> errors;
  EXPECT_FALSE(vx::win32::CompileResourceScript(script, folder, errors).has_value());
  return errors;
}

// Compares ordinals only, so entries with a string as type or name are passed over, and so is the
// language. The pointer leads into the given vector, which the caller has to keep alive while
// using it.
const ResourceEntry* Find(const std::vector<ResourceEntry>& entries, WORD type, WORD name) {
  for (const auto& e : entries)
    if (e.type.IsOrdinal() && e.type.ordinal == type && e.name.IsOrdinal() && e.name.ordinal == name) return &e;
  return nullptr;
}

// Finds the dialog (resource type 5) and decodes its bytes. A missing or unreadable one is
// recorded as a failure and still gives a template, because the fatal assertions of googletest
// can't be used in a function that returns a value.
vx::win32::DialogTemplate Dialog(const std::vector<ResourceEntry>& entries, WORD id) {
  vx::win32::DialogTemplate t;
  const ResourceEntry* e = Find(entries, 5, id);
  EXPECT_NE(e, nullptr);
  if (e) {
    EXPECT_TRUE(vx::win32::ReadDialogTemplate(e->data.data(), e->data.size(), t));
  }
  return t;
}

// The styles a control statement starts from, before its own defaults and the script's flags.
constexpr DWORD kChildVisible = WS_CHILD | WS_VISIBLE;

TEST(DialogResourceTest, DialogExHeaderAndOptions) {
  const auto entries = Compile(R"(
#define IDD_SETUP 101
LANGUAGE 4, 2
IDD_SETUP DIALOGEX 10, 20, 200, 120, 77
STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_SYSMENU
EXSTYLE WS_EX_CONTEXTHELP
CAPTION "页面设置"
FONT 9, "宋体", 700, 1, 134
BEGIN
END
)");
  const ResourceEntry* entry = Find(entries, 5, 101);
  ASSERT_NE(entry, nullptr);
  // The primary language 4 and the sublanguage 2 combine to (2 << 10) | 4 = 0x0804.
  EXPECT_EQ(entry->language, 0x0804);
  const auto t = Dialog(entries, 101);
  EXPECT_TRUE(t.extended);
  // The fifth number after DIALOGEX, behind the rectangle, is the help id.
  EXPECT_EQ(t.helpId, 77u);
  // WS_CAPTION is not in the STYLE statement; the CAPTION statement adds it.
  EXPECT_EQ(t.style, DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_SYSMENU | WS_CAPTION);
  EXPECT_EQ(t.exStyle, static_cast<DWORD>(WS_EX_CONTEXTHELP));
  EXPECT_EQ(t.x, 10);
  EXPECT_EQ(t.y, 20);
  EXPECT_EQ(t.cx, 200);
  EXPECT_EQ(t.cy, 120);
  EXPECT_EQ(t.title, L"页面设置");
  EXPECT_EQ(t.pointSize, 9);
  // The numbers after the typeface are weight, italic and character set, in this order.
  EXPECT_EQ(t.weight, 700);
  EXPECT_EQ(t.italic, 1);
  EXPECT_EQ(t.charset, 134);
  EXPECT_EQ(t.typeface, L"宋体");
  EXPECT_TRUE(t.items.empty());
}

TEST(DialogResourceTest, DefaultStyleWithoutStyleStatement) {
  const auto t = Dialog(Compile("1 DIALOGEX 0, 0, 10, 10\nBEGIN\nEND\n"), 1);
  EXPECT_EQ(t.style, static_cast<DWORD>(WS_POPUP | WS_BORDER | WS_SYSMENU));
  // A caption adds WS_CAPTION, a font DS_SETFONT.
  const auto captioned = Dialog(Compile("1 DIALOGEX 0, 0, 10, 10\nCAPTION \"x\"\nFONT 8, \"MS Shell Dlg\"\nBEGIN\nEND\n"), 1);
  EXPECT_EQ(captioned.style, static_cast<DWORD>(WS_POPUP | WS_BORDER | WS_SYSMENU | WS_CAPTION | DS_SETFONT));
  // A FONT statement with just size and face leaves the weight 0 and the character set 1, which is
  // DEFAULT_CHARSET.
  EXPECT_EQ(captioned.weight, 0);
  EXPECT_EQ(captioned.charset, 1);
}

// One control statement and the item it should give. The id has 32 bits, as in the extended
// layout, so the -1 of a static text reads back as 0xFFFFFFFF.
struct ControlCase {
  const char* statement;
  const wchar_t* className;
  DWORD style;
  DWORD exStyle;
  const wchar_t* text;
  DWORD id;
  short x, y, cx, cy;
};

TEST(DialogResourceTest, ControlStatementsTable) {
  // The style is the common start, plus the statement's defaults, plus the given flags, minus the
  // flags after NOT. EDITTEXT brings WS_BORDER and WS_TABSTOP, so NOT WS_BORDER leaves the tab
  // stop alone. A given combo box type replaces the default 1 and is not combined with it:
  // CBS_DROPDOWN gives 2, not 3. CONTROL adds nothing but the common start, and its class may be
  // written BUTTON or "button".
  const ControlCase cases[] = {
      {"LTEXT \"名称:\", -1, 7, 9, 40, 8", L"Static", kChildVisible | SS_LEFT | WS_GROUP, 0, L"名称:", 0xFFFFFFFF, 7, 9, 40, 8},
      {"RTEXT \"r\", 5, 1, 2, 3, 4", L"Static", kChildVisible | SS_RIGHT | WS_GROUP, 0, L"r", 5, 1, 2, 3, 4},
      {"CTEXT \"c\", 6, 1, 2, 3, 4, SS_NOTIFY", L"Static", kChildVisible | SS_CENTER | WS_GROUP | SS_NOTIFY, 0, L"c", 6, 1, 2, 3, 4},
      {"PUSHBUTTON \"Browse...\", 610, 150, 7, 50, 14", L"Button", kChildVisible | BS_PUSHBUTTON | WS_TABSTOP, 0, L"Browse...", 610, 150, 7, 50, 14},
      {"DEFPUSHBUTTON \"OK\", IDOK, 1, 2, 3, 4", L"Button", kChildVisible | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, L"OK", 1, 1, 2, 3, 4},
      {"AUTOCHECKBOX \"a\", 7, 1, 2, 3, 4, WS_DISABLED", L"Button", kChildVisible | BS_AUTOCHECKBOX | WS_TABSTOP | WS_DISABLED, 0, L"a", 7, 1, 2, 3, 4},
      {"AUTORADIOBUTTON \"r\", 8, 1, 2, 3, 4, WS_GROUP", L"Button", kChildVisible | BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 0, L"r", 8, 1, 2, 3, 4},
      {"GROUPBOX \"g\", 9, 1, 2, 3, 4", L"Button", kChildVisible | BS_GROUPBOX, 0, L"g", 9, 1, 2, 3, 4},
      {"EDITTEXT 623, 50, 30, 60, 14, ES_AUTOHSCROLL | NOT WS_BORDER, WS_EX_CLIENTEDGE", L"Edit", kChildVisible | ES_LEFT | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, L"", 623, 50, 30, 60, 14},
      {"COMBOBOX 618, 1, 2, 3, 40, CBS_DROPDOWNLIST | WS_VSCROLL", L"ComboBox", kChildVisible | 0x0003 | WS_TABSTOP | WS_VSCROLL, 0, L"", 618, 1, 2, 3, 40},
      {"COMBOBOX 619, 1, 2, 3, 40, CBS_DROPDOWN", L"ComboBox", kChildVisible | 0x0002 | WS_TABSTOP, 0, L"", 619, 1, 2, 3, 40},
      {"COMBOBOX 620, 1, 2, 3, 40", L"ComboBox", kChildVisible | 0x0001 | WS_TABSTOP, 0, L"", 620, 1, 2, 3, 40},
      {"LISTBOX 11, 1, 2, 3, 4", L"ListBox", kChildVisible | 0x0001 | WS_BORDER, 0, L"", 11, 1, 2, 3, 4},
      {"CONTROL \"\", 700, \"SysListView32\", LVS_REPORT | WS_BORDER | WS_TABSTOP, 7, 40, 186, 60", L"SysListView32", kChildVisible | 0x0001 | WS_BORDER | WS_TABSTOP, 0, L"", 700, 7, 40, 186, 60},
      {"CONTROL \"Check\", 12, BUTTON, BS_AUTOCHECKBOX | WS_TABSTOP, 1, 2, 3, 4, WS_EX_STATICEDGE", L"Button", kChildVisible | BS_AUTOCHECKBOX | WS_TABSTOP, WS_EX_STATICEDGE, L"Check", 12, 1, 2, 3, 4},
      {"CONTROL \"x\", 13, \"button\", NOT WS_VISIBLE | BS_CHECKBOX, 1, 2, 3, 4", L"Button", WS_CHILD | BS_CHECKBOX, 0, L"x", 13, 1, 2, 3, 4},
  };
  for (const ControlCase& c : cases) {
    SCOPED_TRACE(c.statement);
    // Each statement is compiled as the sole item of its own dialog, so a failure belongs to one
    // row.
    const auto t = Dialog(Compile(std::string("1 DIALOGEX 0, 0, 200, 100\nBEGIN\n  ") + c.statement + "\nEND\n"), 1);
    // Fatal, since the next line reads the first item.
    ASSERT_EQ(t.items.size(), 1u);
    const auto& item = t.items[0];
    // Windows classes may be stored as ordinals and others, such as SysListView32, as strings;
    // both are compared by name.
    EXPECT_EQ(vx::win32::DialogItemClassName(item.windowClass), c.className);
    EXPECT_EQ(item.style, c.style);
    EXPECT_EQ(item.exStyle, c.exStyle);
    EXPECT_EQ(item.title.name, c.text);
    EXPECT_EQ(item.id, c.id);
    EXPECT_EQ(item.x, c.x);
    EXPECT_EQ(item.y, c.y);
    EXPECT_EQ(item.cx, c.cx);
    EXPECT_EQ(item.cy, c.cy);
  }
}

TEST(DialogResourceTest, OldDialogLayoutRoundTrips) {
  const auto t = Dialog(Compile(R"(
2 DIALOG 5, 6, 70, 80
STYLE WS_POPUP | DS_SETFONT
FONT 8, "MS Sans Serif"
BEGIN
  PUSHBUTTON "Cancel", IDCANCEL, 1, 2, 30, 12
  ICON 300, 14, 40, 2
END
)"), 2);
  // DIALOG without EX selects the old layout, so this checks that the reader tells the two apart.
  EXPECT_FALSE(t.extended);
  EXPECT_EQ(t.typeface, L"MS Sans Serif");
  ASSERT_EQ(t.items.size(), 2u);
  EXPECT_EQ(t.items[0].id, 2u);
  // The text of an ICON statement is the number of a resource, so the title is an ordinal and not
  // a string. The statement gives only the id and the position after it.
  EXPECT_EQ(t.items[1].title.ordinal, 300);
  EXPECT_EQ(t.items[1].style, kChildVisible | SS_ICON);
}

TEST(DialogResourceTest, MenuItemsPopupsAndOptions) {
  const auto entries = Compile(R"(
744 MENU
BEGIN
  POPUP "Shortcut"
  BEGIN
    MENUITEM "&Rename", 881
    MENUITEM SEPARATOR
    MENUITEM "&Delete", 882, GRAYED
    POPUP "More", HELP
    BEGIN
      MENUITEM "Check", 883, CHECKED INACTIVE
    END
  END
END
)");
  // Menus have resource type 4.
  const ResourceEntry* e = Find(entries, 4, 744);
  ASSERT_NE(e, nullptr);
  std::vector<vx::win32::MenuTemplateItem> items;
  ASSERT_TRUE(vx::win32::ReadMenuTemplate(e->data.data(), e->data.size(), items));
  ASSERT_EQ(items.size(), 1u);
  ASSERT_TRUE(items[0].IsPopup());
  EXPECT_EQ(items[0].text, L"Shortcut");
  const auto& sub = items[0].items;
  // The separator counts as an item, so Delete is at index 2 and the nested popup at index 3.
  ASSERT_EQ(sub.size(), 4u);
  EXPECT_EQ(sub[0].id, 881);
  EXPECT_EQ(sub[0].text, L"&Rename");
  EXPECT_TRUE(sub[1].IsSeparator());
  EXPECT_EQ(sub[2].flags, vx::win32::kMenuGrayed);
  // A popup carries its own flag beside the options written after its text.
  EXPECT_EQ(sub[3].flags, vx::win32::kMenuPopup | vx::win32::kMenuHelp);
  ASSERT_EQ(sub[3].items.size(), 1u);
  // INACTIVE gives the disabled flag, which is separate from the one that GRAYED gives above. The
  // two options stand side by side here without a comma.
  EXPECT_EQ(sub[3].items[0].flags, vx::win32::kMenuChecked | vx::win32::kMenuDisabled);
  EXPECT_EQ(sub[3].items[0].id, 883);
}

// Binary mode keeps a byte 10 from being turned into a line end on Windows. The stream closes on
// return, so the compiler finds the complete file.
void WriteFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A 2 x 1 24-bit .bmp file.
std::vector<unsigned char> SmallBmp() {
  // File header 14, info header 40 and one row of 8: two pixels of 3 bytes are 6, padded to a
  // multiple of 4. The total of 62 fits in one byte, so setting the low byte of the size field is
  // enough.
  std::vector<unsigned char> b(14 + 40 + 8, 0);
  b[0] = 'B';
  b[1] = 'M';
  b[2] = static_cast<unsigned char>(b.size());
  // The pixels start behind both headers, at 14 + 40.
  b[10] = 54;
  // The info header begins here: its own size, then the width at 18, the height at 22, the planes
  // at 26 and the bits per pixel at 28.
  b[14] = 40;
  b[18] = 2;
  b[22] = 1;
  b[26] = 1;
  b[28] = 24;
  b[54] = 0xFF;  // blue pixel
  return b;
}

TEST(DialogResourceTest, BitmapIsTheFileWithoutItsHeader) {
  vx::test::TempDir dir;
  const auto bmp = SmallBmp();
  WriteFile(dir.path() / "logo.bmp", bmp);
  // The script names the file without a path, so it is looked up in the folder passed along.
  const auto entries = Compile("#define IDB_LOGO 210\nIDB_LOGO BITMAP \"logo.bmp\"\n", dir.wide());
  const ResourceEntry* e = Find(entries, 2, 210);
  ASSERT_NE(e, nullptr);
  // Only the 14-byte file header is dropped; the other 48 bytes are stored unchanged.
  EXPECT_EQ(e->data, std::vector<BYTE>(bmp.begin() + 14, bmp.end()));
}

TEST(DialogResourceTest, IconGivesImagesAndGroup) {
  vx::test::TempDir dir;
  // An icon file of one 1 x 1 image whose 4 bytes follow the directory.
  std::vector<unsigned char> ico = {0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 32, 0, 4, 0, 0, 0, 22, 0, 0, 0, 9, 8, 7, 6};
  WriteFile(dir.path() / "app.ico", ico);
  const auto entries = Compile("5 ICON \"app.ico\"\n", dir.wide());
  // One ICON statement writes two kinds of entry: the image (type 3), numbered from 1, and the
  // group (type 14), which takes the script's id 5.
  const ResourceEntry* image = Find(entries, 3, 1);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->data, (std::vector<BYTE>{9, 8, 7, 6}));
  const ResourceEntry* group = Find(entries, 14, 5);
  ASSERT_NE(group, nullptr);
  // A 6-byte header and one entry. An entry has 16 bytes in the file but 14 here, because the
  // 4-byte file offset gives way to the 2-byte number of the image entry, at offset 12.
  ASSERT_EQ(group->data.size(), 6u + 14u);
  EXPECT_EQ(group->data[4], 1);    // one image
  EXPECT_EQ(group->data[6 + 12], 1);  // named ordinal 1
}

struct ErrorCase {
  const char* script;
  const char* message;  // part of the first error
  int line;
};

TEST(DialogResourceTest, ErrorsTable) {
  vx::test::TempDir dir;
  // Serves two rows: it has neither the BM of a bitmap nor the header of an icon.
  WriteFile(dir.path() / "bad.bmp", {'X', 'Y', 0, 0});
  const ErrorCase cases[] = {
      {"1 DIALOGEX 0, 0, 10\nBEGIN\nEND\n", "',' expected in dialog rectangle", 2},
      {"1 DIALOGEX 0, 0, 10, 10\nBEGIN\n  PUSHBUTTON \"a\" 1, 0, 0, 1, 1\nEND\n", "',' expected in PUSHBUTTON", 3},
      {"1 DIALOGEX 0, 0, 10, 10\nBEGIN\n  SLIDER 1, 0, 0, 1, 1\nEND\n", "unknown control statement 'SLIDER'", 3},
      {"1 DIALOGEX 0, 0, 10, 10\nBEGIN\n  CONTROL \"\", 1, TRACKBAR, 0, 0, 0, 1, 1\nEND\n", "unknown control class 'TRACKBAR'", 3},
      {"1 DIALOGEX 0, 0, 10, 10\nBEGIN\n  EDITTEXT 1, 0, 0, 1, 1, ES_BOGUS\nEND\n", "undefined symbol 'ES_BOGUS'", 3},
      {"1 DIALOGEX 0, 0, 10, 10\nSIZE 3\nBEGIN\nEND\n", "unknown dialog option 'SIZE'", 2},
      {"1 DIALOGEX 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 1, 0, 0, 1, 1\n", "DIALOGEX without END", 1},
      {"1 DIALOGEX 0, 0, 40000, 10\nBEGIN\nEND\n", "width 40000 is out of range", 1},
      {"1 DIALOGEX 0, 0, 1, 1\nBEGIN\nEND\n1 DIALOGEX 0, 0, 1, 1\nBEGIN\nEND\n", "duplicate resource 1", 4},
      {"1 MENU\nBEGIN\n  MENUITEM \"a\" 5\nEND\n", "',' expected in MENUITEM", 3},
      {"1 MENU\nBEGIN\n  ITEM \"a\", 5\nEND\n", "MENUITEM or POPUP expected", 3},
      {"1 MENU\nBEGIN\n  MENUITEM \"a\", 5, BOLD\nEND\n", "menu item option expected", 3},
      {"1 MENU\nBEGIN\n  POPUP \"p\"\n  BEGIN\n  END\nEND\n", "POPUP \"p\" has no items", 3},
      {"1 BITMAP \"missing.bmp\"\n", "cannot find BITMAP file 'missing.bmp'", 1},
      {"1 BITMAP \"bad.bmp\"\n", "not a bitmap file", 1},
      {"1 ICON \"bad.bmp\"\n", "not an icon file", 1},
      {"1 BITMAP logo\n", "file name expected", 1},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.script);
    const auto errors = Errors(c.script, dir.wide());
    ASSERT_FALSE(errors.empty());
    // Looks at the first error alone, by a part of its text, so follow-up errors and added wording
    // don't matter.
    EXPECT_NE(vx::WideToUtf8(errors[0].message).find(c.message), std::string::npos) << vx::WideToUtf8(errors[0].message);
    EXPECT_EQ(errors[0].line, c.line);
  }
}

TEST(DialogResourceTest, PredefinedSymbolsMatchTheHeaders) {
  const auto t = Dialog(Compile(R"(
1 DIALOGEX 0, 0, 10, 10
STYLE WS_CHILD | DS_CONTROL | WS_CLIPCHILDREN
BEGIN
  CONTROL "", 3, WC_BUTTON, BS_OWNERDRAW | BS_NOTIFY | WS_TABSTOP, 0, 0, 1, 1
  EDITTEXT 4, 0, 0, 1, 1, ES_MULTILINE | ES_WANTRETURN | ES_READONLY | ES_NUMBER
END
)"), 1);
  // A STYLE statement replaces the default style: WS_POPUP, WS_BORDER and WS_SYSMENU are absent.
  EXPECT_EQ(t.style, static_cast<DWORD>(WS_CHILD | DS_CONTROL | WS_CLIPCHILDREN));
  ASSERT_EQ(t.items.size(), 2u);
  // WC_BUTTON is resolved to the predefined class and stored as its ordinal.
  EXPECT_EQ(t.items[0].windowClass.ordinal, DLGITEM_BUTTON);
  EXPECT_EQ(t.items[0].style, kChildVisible | BS_OWNERDRAW | BS_NOTIFY | WS_TABSTOP);
  // EDITTEXT still contributes its border and tab stop, while the CONTROL above has just the flags
  // it was given.
  EXPECT_EQ(t.items[1].style,
            kChildVisible | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_READONLY | ES_NUMBER);
}

}  // namespace
