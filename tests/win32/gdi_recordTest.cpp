// What DCs record, their state, objects, text metrics and DrawTextW layout.
#include <cwchar>
#include <functional>

#include "window_fixture.h"

namespace vx::test {
namespace {

using vx::win32::DcRecord;

// Each test gets a memory DC with a 200 by 100 bitmap selected into it, so there is a real surface
// to draw on and to clip against. The bitmap is made compatible with the screen DC, not with the
// new memory DC, because the latter would give one bit per pixel.
class GdiRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateCompatibleBitmap(screen(), 200, 100);
    old = SelectObject(dc, bitmap);
  }
  void TearDown() override {
    // The original bitmap goes back in first, so that the test bitmap is no longer selected when
    // it is deleted.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    if (screen_ != nullptr) DeleteDC(screen_);
  }
  HDC screen() {
    // Created on the first call and kept, so repeated calls within a test share one handle, which
    // TearDown deletes.
    if (screen_ == nullptr) screen_ = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
    return screen_;
  }
  HDC dc{};
  HBITMAP bitmap{};
  HGDIOBJ old{};
  HDC screen_{};
};

TEST_F(GdiRecordTest, RecordsCarryArgumentsAndTheStateAtTheCall) {
  HPEN pen = CreatePen(PS_DOT, 1, RGB(1, 2, 3));
  HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
  // The previous pen is kept because it has to be selected again before the new one can be
  // deleted.
  HGDIOBJ oldPen = SelectObject(dc, pen);
  EXPECT_EQ(oldPen, GetStockObject(BLACK_PEN));
  SetTextColor(dc, RGB(200, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  MoveToEx(dc, 1, 2, nullptr);
  LineTo(dc, 30, 2);
  RECT r{5, 6, 50, 40};
  FillRect(dc, &r, brush);
  DrawTextW(dc, L"Plot", -1, &r, DT_SINGLELINE | DT_VCENTER);
  std::vector<DcRecord> records = vx::win32::DcRecords(dc);
  // LineTo at index 1 means that only one of the four calls before it left a record. Selecting the
  // pen and setting the colour and background mode show up as state carried by the later records.
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[1].call, "LineTo");
  EXPECT_EQ(records[1].args, (std::vector<long long>{30, 2}));
  EXPECT_EQ(records[1].pen, pen);
  EXPECT_EQ(records[2].call, "FillRect");
  EXPECT_EQ(records[2].args, (std::vector<long long>{5, 6, 50, 40}));
  EXPECT_EQ(records[2].object, brush);
  EXPECT_EQ(records[3].call, "DrawTextW");
  EXPECT_EQ(records[3].text, L"Plot");
  EXPECT_EQ(records[3].textColor, RGB(200, 0, 0));
  EXPECT_EQ(records[3].bkMode, TRANSPARENT);
  // The format flags are the last argument. Only that position is checked, so the test does not
  // fix what comes before it.
  EXPECT_EQ(records[3].args.back(), static_cast<long long>(DT_SINGLELINE | DT_VCENTER));
  // Measuring and DT_CALCRECT record nothing.
  SIZE size;
  GetTextExtentPoint32W(dc, L"x", 1, &size);
  DrawTextW(dc, L"x", 1, &r, DT_CALCRECT);
  EXPECT_EQ(vx::win32::DcRecords(dc).size(), 4u);
  EXPECT_EQ(vx::win32::DcRecordsOf(dc, "FillRect").size(), 1u);
  vx::win32::ClearDcRecords(dc);
  EXPECT_TRUE(vx::win32::DcRecords(dc).empty());
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  DeleteObject(brush);
}

TEST_F(GdiRecordTest, SaveAndRestoreBringBackObjectsColoursAndMapping) {
  HFONT font = CreateFontW(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
  int level = SaveDC(dc);
  EXPECT_EQ(level, 1);
  SelectObject(dc, font);
  SetTextColor(dc, RGB(1, 1, 1));
  SetMapMode(dc, MM_LOMETRIC);
  EXPECT_EQ(SaveDC(dc), 2);
  SetBkColor(dc, RGB(3, 3, 3));
  // A level of -1 undoes the latest save only. The background colour set after it returns to
  // white, while the font chosen between the two saves stays selected.
  EXPECT_TRUE(RestoreDC(dc, -1));
  EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
  // A positive level names an absolute depth, so this returns to the state before the first save:
  // system font, black text and MM_TEXT.
  EXPECT_TRUE(RestoreDC(dc, level));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
  EXPECT_EQ(GetMapMode(dc), MM_TEXT);
  // The restore above used up level 1, so nothing is left to restore.
  EXPECT_FALSE(RestoreDC(dc, 1));
  DeleteObject(font);
}

TEST_F(GdiRecordTest, ObjectsDescribeThemselves) {
  LOGFONTW gui{};
  // On success GetObjectW returns the number of bytes it stored, hence the comparison with the
  // structure size.
  ASSERT_EQ(GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(gui), &gui), static_cast<int>(sizeof(LOGFONTW)));
  EXPECT_STREQ(gui.lfFaceName, L"MS Shell Dlg");
  EXPECT_EQ(gui.lfHeight, -12);
  LOGFONTW icon{};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(icon), &icon, 0));
  EXPECT_STREQ(icon.lfFaceName, L"WenQuanYi Micro Hei");
  EXPECT_EQ(icon.lfHeight, gui.lfHeight);
  HPEN pen = CreatePen(PS_DASH, 3, RGB(4, 5, 6));
  LOGPEN lp{};
  EXPECT_EQ(GetObjectW(pen, sizeof(lp), &lp), static_cast<int>(sizeof(LOGPEN)));
  EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DASH));
  EXPECT_EQ(lp.lopnWidth.x, 3);
  EXPECT_EQ(lp.lopnColor, RGB(4, 5, 6));
  BITMAP bm{};
  GetObjectW(bitmap, sizeof(bm), &bm);
  EXPECT_EQ(bm.bmWidth, 200);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  // Two bytes cannot hold a LOGPEN, so the call reports zero.
  EXPECT_EQ(GetObjectW(pen, 2, &lp), 0);
  EXPECT_EQ(GetObjectType(pen), static_cast<DWORD>(OBJ_PEN));
  EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_MEMDC));
  // The count is compared with itself before the deletion, since the fixture holds objects of its
  // own.
  int before = vx::win32::GdiObjectCount();
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_EQ(vx::win32::GdiObjectCount(), before - 1);
  EXPECT_FALSE(DeleteObject(pen));
  // Deleting a stock object reports success but leaves it usable, as the next check shows.
  EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH)));
  EXPECT_NE(GetObjectType(GetStockObject(WHITE_BRUSH)), 0u);
  // Both names stand for the same colour index, so the same brush handle must come back.
  EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), GetSysColorBrush(COLOR_3DFACE));
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(212, 208, 200));
}

// CreateCompatibleBitmap follows the bitmap selected in the DC. A new memory DC starts with a
// monochrome one, giving 1 bit, while the fixture's DC already holds a 32-bit bitmap.
TEST_F(GdiRecordTest, ACompatibleBitmapOfAFreshMemoryDcIsMonochrome) {
  HDC fresh = CreateCompatibleDC(nullptr);
  HBITMAP mono = CreateCompatibleBitmap(fresh, 8, 8);
  HBITMAP colour = CreateCompatibleBitmap(dc, 8, 8);
  BITMAP bm{};
  GetObjectW(mono, sizeof(bm), &bm);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  GetObjectW(colour, sizeof(bm), &bm);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  // A bitmap lives in one DC at a time.
  EXPECT_EQ(SelectObject(fresh, bitmap), nullptr);
  DeleteObject(mono);
  DeleteObject(colour);
  DeleteDC(fresh);
}

// The height h is the absolute value of lfHeight, or 13 when that is zero. A Latin character is h
// / 2 wide, rounded up, and a Chinese one h. A given lfWidth replaces the Latin width, and Chinese
// characters take twice that. So height 13 gives 7 pixels a letter, and "A4 纸" at 16 gives 3 * 8 +
// 16 = 40.
TEST_F(GdiRecordTest, FontMetricsFollowTheFixedRule) {
  struct Case {
    const char* name;
    LONG height, width;
    const wchar_t* text;
    SIZE extent;
  };
  const Case cases[] = {
      {"latin, even height", -12, 0, L"Plot", {24, 12}},
      {"latin, odd height", 13, 0, L"ab", {14, 13}},
      {"chinese", -12, 0, L"打印", {24, 12}},
      {"mixed", -16, 0, L"A4 纸", {8 * 3 + 16, 16}},
      {"given width", -12, 5, L"ab中", {5 + 5 + 10, 12}},
      {"default height", 0, 0, L"x", {7, 13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LOGFONTW lf{};
    lf.lfHeight = c.height;
    lf.lfWidth = c.width;
    HFONT f = CreateFontIndirectW(&lf);
    HGDIOBJ prev = SelectObject(dc, f);
    SIZE s{};
    EXPECT_TRUE(GetTextExtentPoint32W(dc, c.text, static_cast<int>(wcslen(c.text)), &s));
    EXPECT_EQ(s.cx, c.extent.cx);
    EXPECT_EQ(s.cy, c.extent.cy);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    EXPECT_EQ(tm.tmHeight, c.extent.cy);
    // Only the sum is fixed here; how the height splits into ascent and descent is left open.
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    SelectObject(dc, prev);
    DeleteObject(f);
  }
}

TEST_F(GdiRecordTest, DrawTextLaysOutLinesAndMeasures) {
  LOGFONTW lf{};
  lf.lfHeight = -10;  // 5 pixels a Latin character, 10 a Chinese one
  HFONT f = CreateFontIndirectW(&lf);
  SelectObject(dc, f);
  struct Case {
    const char* name;
    const wchar_t* text;
    UINT format;
    LONG width;
    // Only right and bottom are compared; left and top are there to complete the rectangle.
    RECT expected;
    int height;
  };
  // At 40 pixels "aaa bbb" takes 35 and fits, but adding " ccc" would need 55, so there are two
  // lines and the right edge stays at 40. A ten-letter word needs 50 and pushes a 20-pixel box out
  // to that. At 25 pixels two Chinese characters fit on a line, so six make three lines. A single
  // ampersand takes no width and a doubled one counts once.
  const Case cases[] = {
      {"single line", L"abcd", DT_SINGLELINE, 100, {0, 0, 20, 10}, 10},
      {"two lines", L"ab\r\ncdef", 0, 100, {0, 0, 20, 20}, 20},
      {"word break keeps the width", L"aaa bbb ccc", DT_WORDBREAK, 40, {0, 0, 40, 20}, 20},
      {"a long word widens", L"aaaaaaaaaa b", DT_WORDBREAK, 20, {0, 0, 50, 20}, 20},
      {"chinese breaks anywhere", L"打印打印打印", DT_WORDBREAK, 25, {0, 0, 25, 30}, 30},
      {"prefix is not measured", L"&File", DT_SINGLELINE, 100, {0, 0, 20, 10}, 10},
      {"double ampersand", L"a&&b", DT_SINGLELINE, 100, {0, 0, 15, 10}, 10},
      {"no prefix", L"&File", DT_SINGLELINE | DT_NOPREFIX, 100, {0, 0, 25, 10}, 10},
      {"ellipsis cuts to the width", L"abcdefghij", DT_SINGLELINE | DT_END_ELLIPSIS, 30, {0, 0, 30, 10}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The box starts with no height, so the bottom edge afterwards comes entirely from the
    // measuring.
    RECT r{0, 0, c.width, 0};
    EXPECT_EQ(DrawTextW(dc, c.text, -1, &r, c.format | DT_CALCRECT), c.height);
    EXPECT_EQ(r.right, c.expected.right);
    EXPECT_EQ(r.bottom, c.expected.bottom);
  }
  // Alignment places the line; the result is the height, or the offset of
  // the bottom with DT_VCENTER.
  vx::win32::ClearDcRecords(dc);
  RECT box{0, 0, 100, 40};
  // The 10-pixel line is centred in 40, so its top is at (40 - 10) / 2 = 15 and its bottom at 25,
  // which is the result.
  EXPECT_EQ(DrawTextW(dc, L"ab", -1, &box, DT_SINGLELINE | DT_VCENTER | DT_RIGHT), 25);
  // Another font has to be selected before this one can be deleted.
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(f);
}

TEST_F(GdiRecordTest, MappingModesConvertBothWays) {
  struct Case {
    const char* name;
    int mode;
    std::function<void(HDC)> setup;
    POINT logical;
    POINT device;
  };
  // At 96 pixels an inch, 254 tenths of a millimetre are one inch, so 96 pixels, and y changes
  // sign because it points up. The same inch is 1440 twips. The anisotropic case gives 50 * 200 /
  // 100 + 10 = 110 and 50 * 50 / 100 + 10 = 35. The isotropic one shrinks the 200 by -50 viewport
  // to 50 by -50, so both axes scale alike and y stays flipped.
  const Case cases[] = {
      {"text", MM_TEXT, [](HDC) {}, {10, 20}, {10, 20}},
      {"lometric: 0.1 mm, y up", MM_LOMETRIC, [](HDC) {}, {254, 254}, {96, -96}},
      {"twips", MM_TWIPS, [](HDC) {}, {1440, -720}, {96, 48}},
      {"anisotropic", MM_ANISOTROPIC,
       [](HDC d) {
         SetWindowExtEx(d, 100, 100, nullptr);
         SetViewportExtEx(d, 200, 50, nullptr);
         SetViewportOrgEx(d, 10, 10, nullptr);
       },
       {50, 50}, {110, 35}},
      {"isotropic keeps the aspect", MM_ISOTROPIC,
       [](HDC d) {
         SetWindowExtEx(d, 100, 100, nullptr);
         SetViewportExtEx(d, 200, -50, nullptr);
       },
       {100, 100}, {50, -50}},
      {"window origin", MM_TEXT, [](HDC d) { SetWindowOrgEx(d, 5, 5, nullptr); }, {5, 5}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Saving around each case keeps its extents and origins from leaking into the next one.
    int saved = SaveDC(dc);
    // The mode must be set before the setup runs, because extents are only accepted in the two
    // free modes.
    SetMapMode(dc, c.mode);
    c.setup(dc);
    POINT p = c.logical;
    LPtoDP(dc, &p, 1);
    EXPECT_EQ(p.x, c.device.x);
    EXPECT_EQ(p.y, c.device.y);
    DPtoLP(dc, &p, 1);
    EXPECT_EQ(p.x, c.logical.x);
    EXPECT_EQ(p.y, c.logical.y);
    RestoreDC(dc, saved);
  }
  // Outside the free modes the extents stay as they are.
  SetMapMode(dc, MM_TEXT);
  SetWindowExtEx(dc, 7, 7, nullptr);
  SIZE ext;
  GetWindowExtEx(dc, &ext);
  // In MM_TEXT the window extent is 1, and the 7 asked for above is ignored.
  EXPECT_EQ(ext.cx, 1);
}

TEST_F(GdiRecordTest, ClipFunctionsNarrowTheDrawableBox) {
  RECT box;
  // With no clip region set, the box is the whole bitmap.
  EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
  EXPECT_EQ(box.right, 200);
  EXPECT_EQ(IntersectClipRect(dc, 10, 10, 100, 50), SIMPLEREGION);
  // Cutting the top left corner out of the rectangle leaves an L shape, which is no longer a
  // single rectangle. Its bounding box does not change, so the edges checked below are still those
  // of the intersection.
  EXPECT_EQ(ExcludeClipRect(dc, 10, 10, 20, 20), COMPLEXREGION);
  GetClipBox(dc, &box);
  EXPECT_EQ(box.left, 10);
  EXPECT_EQ(box.bottom, 50);
  EXPECT_FALSE(PtVisible(dc, 15, 15));
  EXPECT_TRUE(PtVisible(dc, 25, 15));
  // GetClipRgn fills an existing region, so an empty one is made first. It returns 1 when a clip
  // region is set and 0 when there is none.
  HRGN got = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetClipRgn(dc, got), 1);
  EXPECT_EQ(SelectClipRgn(dc, nullptr), SIMPLEREGION);
  EXPECT_EQ(GetClipRgn(dc, got), 0);
  DeleteObject(got);
}

TEST_F(GdiRecordTest, RegionsCombineExactly) {
  HRGN a = CreateRectRgn(0, 0, 10, 10);
  HRGN b = CreateRectRgn(5, 5, 15, 15);
  HRGN out = CreateRectRgn(0, 0, 0, 0);
  RECT box;
  EXPECT_EQ(CombineRgn(out, a, b, RGN_AND), SIMPLEREGION);
  GetRgnBox(out, &box);
  EXPECT_EQ(box.left, 5);
  EXPECT_EQ(box.right, 10);
  EXPECT_EQ(CombineRgn(out, a, b, RGN_OR), COMPLEXREGION);
  EXPECT_TRUE(PtInRegion(out, 12, 12));
  // The point lies inside the bounding box of the union but in neither square, so a test against
  // the box alone would get it wrong.
  EXPECT_FALSE(PtInRegion(out, 12, 2));
  EXPECT_EQ(CombineRgn(out, a, b, RGN_DIFF), COMPLEXREGION);
  EXPECT_FALSE(PtInRegion(out, 7, 7));
  EXPECT_EQ(CombineRgn(out, a, a, RGN_XOR), NULLREGION);
  HRGN c = CreateRectRgn(0, 0, 10, 5);
  HRGN d = CreateRectRgn(0, 5, 10, 10);
  CombineRgn(out, c, d, RGN_OR);
  // The two halves share the edge at y = 5 and together cover the same square as a. Equality
  // therefore depends on the area, not on how it was put together.
  EXPECT_TRUE(EqualRgn(out, a));
  for (HRGN r : {a, b, out, c, d}) DeleteObject(r);
}

TEST_F(GdiRecordTest, PrinterDcsAnswerTheCapsGiven) {
  EXPECT_EQ(CreateDCW(L"WINSPOOL", L"No Such Printer", nullptr, nullptr), nullptr);
  vx::win32::AddPrinterDevice(L"Plotter A", {{LOGPIXELSY, 600}, {HORZRES, 4800}});
  HDC printer = CreateDCW(L"WINSPOOL", L"Plotter A", nullptr, nullptr);
  ASSERT_NE(printer, nullptr);
  EXPECT_EQ(GetDeviceCaps(printer, LOGPIXELSY), 600);
  // A capability that was not listed for the printer reads as zero.
  EXPECT_EQ(GetDeviceCaps(printer, LOGPIXELSX), 0);
  EXPECT_EQ(GetDeviceCaps(screen(), LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(screen(), HORZRES), 1920);
  DeleteDC(printer);
  // TearDown only frees the fixture's DCs and bitmap, so the added printer has to be removed here.
  vx::win32::RemovePrinterDevices();
}

}  // namespace
}  // namespace vx::test
