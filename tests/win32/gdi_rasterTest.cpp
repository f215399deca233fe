// What drawing leaves in the pixels: fills, lines, text, blits, raster
// operations, clipping, mapping, bitmaps from modules and window snapshots.
#include <fstream>

#include "PngFile.h"
#include "ResourceFiles.h"
#include "TempDir.h"
#include "window_fixture.h"

namespace vx::test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A memory DC on a fresh colour bitmap, white unless told otherwise.
class Canvas {
 public:
  // A new memory DC holds a 1 x 1 monochrome bitmap, so the colour bitmap has to be selected
  // before the first fill. The bitmap selected before is kept for the destructor.
  Canvas(int width, int height, COLORREF fill = kWhite) : width_(width), height_(height) {
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateBitmap(width, height, 1, 32, nullptr);
    old_ = SelectObject(dc, bitmap);
    Fill(RECT{0, 0, width, height}, fill);
  }
  // The bitmap is taken out of the DC before it is deleted, because GDI doesn't delete a bitmap
  // that is still selected. Tests treat their own pens, brushes and fonts the same way and select
  // a stock object first.
  ~Canvas() {
    SelectObject(dc, old_);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  // Draws through the DC, so the clip region and the mapping in force apply. The clipping test
  // depends on that.
  void Fill(RECT r, COLORREF color) {
    HBRUSH b = CreateSolidBrush(color);
    FillRect(dc, &r, b);
    DeleteObject(b);
  }
  COLORREF At(int x, int y) const { return GetPixel(dc, x, y); }
  // The right and bottom edges are excluded, as in FillRect. The coordinates are logical ones,
  // because GetPixel goes through the mapping too.
  int Count(RECT r, COLORREF color) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += At(x, y) == color;
    return n;
  }
  // The rectangle should stay inside the bitmap: a pixel outside reads as CLR_INVALID and would
  // count as a different colour.
  int CountNot(RECT r, COLORREF color) const { return (r.right - r.left) * (r.bottom - r.top) - Count(r, color); }
  HDC dc{};
  HBITMAP bitmap{};

 private:
  int width_, height_;
  HGDIOBJ old_{};
};

// Reads the file anew for each pixel, so it checks what was written and not what the DC holds.
COLORREF PngPixel(const std::string& path, int x, int y) {
  const vx::test::PngFile png = vx::test::ReadPngFile(path);
  EXPECT_TRUE(png.ok()) << path;
  return png.At(x, y);
}

TEST(GdiRasterTest, FilledRectangleAndLineReachThePng) {
  Canvas c(40, 30);
  c.Fill(RECT{5, 5, 15, 10}, kRed);
  HPEN pen = CreatePen(PS_SOLID, 1, kBlue);
  HGDIOBJ old = SelectObject(c.dc, pen);
  MoveToEx(c.dc, 0, 20, nullptr);
  LineTo(c.dc, 30, 20);
  SelectObject(c.dc, old);
  DeleteObject(pen);
  // 10 columns by 5 rows are 50 pixels; the blue line lies below them in row 20.
  EXPECT_EQ(c.Count(RECT{0, 0, 40, 30}, kRed), 50);
  EXPECT_EQ(c.At(15, 7), kWhite);  // right edge excluded
  EXPECT_EQ(c.At(0, 20), kBlue);
  EXPECT_EQ(c.At(29, 20), kBlue);
  EXPECT_EQ(c.At(30, 20), kWhite);  // last point excluded
  TempDir dir;
  std::wstring path = dir.wide("out.png");
  ASSERT_TRUE(vx::win32::WriteDcPng(c.dc, path));
  std::string file = (dir.path() / "out.png").string();
  EXPECT_EQ(PngPixel(file, 6, 6), kRed);
  EXPECT_EQ(PngPixel(file, 10, 20), kBlue);
  EXPECT_EQ(PngPixel(file, 30, 2), kWhite);
  // A folder that doesn't exist makes the writer return false.
  EXPECT_FALSE(vx::win32::WriteDcPng(c.dc, L"/no/such/folder/x.png"));
}

TEST(GdiRasterTest, RectangleFramesWithThePenAndFillsWithTheBrush) {
  struct Case {
    const char* name;
    int pen;
    int filled;  // brush pixels
    int framed;  // pen pixels
  };
  // The rectangle covers 10 x 10 pixels. The black pen takes the outline, 10 x 4 less the 4
  // corners counted twice, so 36, and leaves 8 x 8 to the brush. With the null pen the figure is
  // one pixel smaller each way, and the brush fills 9 x 9.
  const Case cases[] = {{"black pen", BLACK_PEN, 8 * 8, 10 * 4 - 4}, {"null pen", NULL_PEN, 9 * 9, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Canvas c(20, 20);
    HBRUSH red = CreateSolidBrush(kRed);
    SelectObject(c.dc, red);
    SelectObject(c.dc, GetStockObject(k.pen));
    Rectangle(c.dc, 0, 0, 10, 10);
    EXPECT_EQ(c.Count(RECT{0, 0, 20, 20}, kRed), k.filled);
    EXPECT_EQ(c.Count(RECT{0, 0, 20, 20}, kBlack), k.framed);
    SelectObject(c.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(red);
  }
}

TEST(GdiRasterTest, ChineseTextLeavesPixelsInsideItsRectangleOnly) {
  Canvas c(120, 40);
  // A negative height is the character height without internal leading, here 20 pixels, and a
  // Chinese character is as wide as it is high.
  HFONT font = CreateFontW(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, L"宋体");
  SelectObject(c.dc, font);
  SetBkMode(c.dc, TRANSPARENT);
  RECT r{10, 10, 110, 30};
  DrawTextW(c.dc, L"打印设置", -1, &r, DT_SINGLELINE | DT_LEFT | DT_TOP);
  // Four cells of 20 x 20 from (10, 10).
  EXPECT_GT(c.CountNot(RECT{10, 10, 90, 30}, kWhite), 4 * 30);
  // Counts fully black pixels, while the line above takes any ink, including grey edges. Both are
  // loose lower limits, so they don't depend on the exact glyph shapes.
  EXPECT_GT(c.Count(RECT{10, 10, 90, 30}, kBlack), 4 * 5);
  EXPECT_EQ(c.CountNot(RECT{0, 0, 120, 10}, kWhite), 0);
  EXPECT_EQ(c.CountNot(RECT{90, 0, 120, 40}, kWhite), 0);
  // Each glyph has ink of its own.
  for (int i = 0; i < 4; ++i) EXPECT_GT(c.CountNot(RECT{10 + 20 * i, 10, 30 + 20 * i, 30}, kWhite), 10) << i;
  SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}

TEST(GdiRasterTest, TextTurnedDownwardsIsAlignedAlongItsOwnBaseline) {
  // Running downwards (escapement -900), the glyphs stand right of the
  // baseline and a centred run is centred on the reference point vertically.
  Canvas c(60, 120);
  // Escapement and orientation are in tenths of a degree, counted counterclockwise, so -900 turns
  // the text to run downwards.
  HFONT font = CreateFontW(12, 0, -900, -900, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FF_SWISS, L"Arial");
  SelectObject(c.dc, font);
  SetBkMode(c.dc, TRANSPARENT);
  SetTextAlign(c.dc, TA_BASELINE | TA_CENTER);
  TextOutW(c.dc, 20, 60, L"297 mm", 6);
  // The baseline is the column x = 20; two pixels of slack are allowed to its left.
  EXPECT_EQ(c.CountNot(RECT{0, 0, 18, 120}, kWhite), 0);
  EXPECT_GT(c.CountNot(RECT{20, 0, 34, 120}, kWhite), 20);
  // Ink on both sides of y = 60 shows that the run is centred there. If it began or ended at the
  // reference point, one half would be empty.
  const int above = c.CountNot(RECT{0, 0, 60, 60}, kWhite);
  const int below = c.CountNot(RECT{0, 60, 60, 120}, kWhite);
  EXPECT_GT(above, 10);
  EXPECT_GT(below, 10);
  // The top and bottom 20 rows stay white, so the run is at most 80 pixels long.
  EXPECT_EQ(c.CountNot(RECT{0, 0, 60, 20}, kWhite), 0);
  EXPECT_EQ(c.CountNot(RECT{0, 100, 60, 120}, kWhite), 0);
  SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}

TEST(GdiRasterTest, OpaqueTextFillsItsCellsAndTheClipCutsIt) {
  Canvas c(60, 20);
  LOGFONTW lf{};
  lf.lfHeight = -10;
  HFONT font = CreateFontIndirectW(&lf);
  SelectObject(c.dc, font);
  SetBkColor(c.dc, kBlue);
  // Blanks leave no ink, so the cells show just the background.
  TextOutW(c.dc, 0, 0, L"  ", 2);  // OPAQUE: the two 5 x 10 cells turn blue
  // Two cells of 5 x 10 make 100 pixels; the next two checks show that nothing beyond them was
  // filled.
  EXPECT_EQ(c.Count(RECT{0, 0, 10, 10}, kBlue), 100);
  EXPECT_EQ(c.CountNot(RECT{10, 0, 30, 20}, kWhite), 0);
  EXPECT_EQ(c.CountNot(RECT{0, 10, 30, 20}, kWhite), 0);
  // Four blanks from x = 30 would reach x = 50, but the rectangle ends at 35, so column 34 is blue
  // and column 36 keeps the white.
  RECT clip{30, 0, 35, 10};
  ExtTextOutW(c.dc, 30, 0, ETO_OPAQUE | ETO_CLIPPED, &clip, L"    ", 4, nullptr);
  EXPECT_EQ(c.At(34, 5), kBlue);
  EXPECT_EQ(c.At(36, 5), kWhite);
  SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}

TEST(GdiRasterTest, TransparentBltKeepsTheDestinationUnderTheTransparentColour) {
  Canvas source(4, 4, kWhite);
  source.Fill(RECT{0, 0, 2, 4}, kRed);  // left half red, right half white
  Canvas dest(8, 8, kBlue);
  // Each source pixel covers 2 x 2 destination pixels. The red half becomes 4 x 8 = 32 pixels, and
  // the white half is skipped, which leaves 32 blue ones.
  ASSERT_TRUE(TransparentBlt(dest.dc, 0, 0, 8, 8, source.dc, 0, 0, 4, 4, kWhite));
  EXPECT_EQ(dest.Count(RECT{0, 0, 4, 8}, kRed), 32);
  EXPECT_EQ(dest.Count(RECT{4, 0, 8, 8}, kBlue), 32);
  auto records = vx::win32::DcRecordsOf(dest.dc, "TransparentBlt");
  ASSERT_EQ(records.size(), 1u);
  // The transparent colour is the last argument of the recorded call.
  EXPECT_EQ(records[0].args.back(), static_cast<long long>(kWhite));
}

TEST(GdiRasterTest, BlitsCombinePixelsByTheirRasterOperation) {
  struct Case {
    const char* name;
    DWORD rop;
    COLORREF expected;
  };
  // Each channel is combined on its own. For SRCAND, F0 & 3C is 30, 0F & 3C is 0C and 55 & FF is
  // 55; for SRCINVERT, F0 ^ 3C is CC, 0F ^ 3C is 33 and 55 ^ FF is AA.
  const COLORREF src = RGB(0xF0, 0x0F, 0x55), dst = RGB(0x3C, 0x3C, 0xFF);
  const Case cases[] = {
      {"SRCCOPY", SRCCOPY, src},
      {"SRCAND", SRCAND, RGB(0x30, 0x0C, 0x55)},
      {"SRCPAINT", SRCPAINT, RGB(0xFC, 0x3F, 0xFF)},
      {"SRCINVERT", SRCINVERT, RGB(0xCC, 0x33, 0xAA)},
      {"NOTSRCCOPY", NOTSRCCOPY, RGB(0x0F, 0xF0, 0xAA)},
      {"DSTINVERT", DSTINVERT, RGB(0xC3, 0xC3, 0x00)},
      {"BLACKNESS", BLACKNESS, kBlack},
      {"WHITENESS", WHITENESS, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas s(2, 2, src);
    // A new destination for each row, because the blit overwrites it.
    Canvas d(2, 2, dst);
    ASSERT_TRUE(BitBlt(d.dc, 0, 0, 2, 2, s.dc, 0, 0, c.rop));
    EXPECT_EQ(d.At(1, 1), c.expected);
  }
}

TEST(GdiRasterTest, MonochromeBlitsFollowTheTextAndBackgroundColours) {
  HDC monoDc = CreateCompatibleDC(nullptr);
  HBITMAP mono = CreateBitmap(2, 1, 1, 1, nullptr);
  HGDIOBJ old = SelectObject(monoDc, mono);
  SetPixel(monoDc, 1, 0, kWhite);
  EXPECT_EQ(GetPixel(monoDc, 0, 0), kBlack);
  EXPECT_EQ(SetPixel(monoDc, 0, 0, RGB(30, 30, 30)), kBlack);  // the nearest it keeps
  Canvas colour(2, 1);
  // When a monochrome source is copied to colour, its 0 bits take the destination's text colour
  // and its 1 bits the background colour. Pixel 0 is black and turns red, pixel 1 is white and
  // turns blue.
  SetTextColor(colour.dc, kRed);
  SetBkColor(colour.dc, kBlue);
  BitBlt(colour.dc, 0, 0, 2, 1, monoDc, 0, 0, SRCCOPY);
  EXPECT_EQ(colour.At(0, 0), kRed);
  EXPECT_EQ(colour.At(1, 0), kBlue);
  // Colour to monochrome: the source's background colour becomes white.
  colour.Fill(RECT{0, 0, 1, 1}, RGB(1, 2, 3));
  SetBkColor(colour.dc, RGB(1, 2, 3));
  BitBlt(monoDc, 0, 0, 2, 1, colour.dc, 0, 0, SRCCOPY);
  // Pixel 0 equals the background colour that was just set and becomes white; pixel 1 is still
  // blue from the first blit and becomes black.
  EXPECT_EQ(GetPixel(monoDc, 0, 0), kWhite);
  EXPECT_EQ(GetPixel(monoDc, 1, 0), kBlack);
  SelectObject(monoDc, old);
  DeleteObject(mono);
  DeleteDC(monoDc);
}

TEST(GdiRasterTest, InvertingOperationsUndoThemselves) {
  Canvas c(30, 30);
  // Half red, half white, so each inversion is checked over two different colours.
  c.Fill(RECT{0, 0, 15, 30}, kRed);
  RECT r{5, 5, 25, 25};
  DrawFocusRect(c.dc, &r);
  // Inverting red (255, 0, 0) gives (0, 255, 255).
  EXPECT_EQ(c.At(5, 5), RGB(0, 255, 255));
  EXPECT_EQ(c.At(6, 5), kRed);  // dotted
  EXPECT_EQ(c.At(10, 10), kRed);
  // Drawing the same rectangle again inverts the same dots and restores the picture.
  DrawFocusRect(c.dc, &r);
  EXPECT_EQ(c.At(5, 5), kRed);
  // With a white pen, XOR flips all bits of a pixel: red turns cyan and white turns black, until
  // the second line puts both back.
  SetROP2(c.dc, R2_XORPEN);
  HPEN pen = CreatePen(PS_SOLID, 1, kWhite);
  SelectObject(c.dc, pen);
  MoveToEx(c.dc, 0, 12, nullptr);
  LineTo(c.dc, 30, 12);
  EXPECT_EQ(c.At(3, 12), RGB(0, 255, 255));
  EXPECT_EQ(c.At(20, 12), kBlack);
  MoveToEx(c.dc, 0, 12, nullptr);
  LineTo(c.dc, 30, 12);
  EXPECT_EQ(c.At(3, 12), kRed);
  EXPECT_EQ(c.At(20, 12), kWhite);
  SelectObject(c.dc, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
}

TEST(GdiRasterTest, ClipAndMappingDecideWhichPixelsAFillReaches) {
  Canvas c(40, 40);
  int saved = SaveDC(c.dc);
  IntersectClipRect(c.dc, 0, 0, 10, 10);
  c.Fill(RECT{0, 0, 40, 40}, kRed);
  // The fill asks for 1600 pixels, but the clip lets 10 x 10 through.
  EXPECT_EQ(c.Count(RECT{0, 0, 40, 40}, kRed), 100);
  // Drops the clip rectangle, which would otherwise cut off the second fill at (20, 20).
  RestoreDC(c.dc, saved);
  // Set before the extents, since GDI ignores extents in MM_TEXT. One logical unit is then 2
  // pixels, so the 5 x 5 fill covers 20 to 30 on both axes, 100 pixels.
  SetMapMode(c.dc, MM_ANISOTROPIC);
  SetWindowExtEx(c.dc, 1, 1, nullptr);
  SetViewportExtEx(c.dc, 2, 2, nullptr);
  SetViewportOrgEx(c.dc, 20, 20, nullptr);
  c.Fill(RECT{0, 0, 5, 5}, kBlue);
  // GetPixel maps its coordinates too, so the mode and the origin are reset before pixels are
  // counted. Changing the mode alone would leave the origin at (20, 20).
  SetMapMode(c.dc, MM_TEXT);
  SetViewportOrgEx(c.dc, 0, 0, nullptr);
  EXPECT_EQ(c.Count(RECT{0, 0, 40, 40}, kBlue), 100);
  EXPECT_EQ(c.At(20, 20), kBlue);
  EXPECT_EQ(c.At(30, 30), kWhite);
}

TEST(GdiRasterTest, HatchBrushesDrawTheirLinesAndTheBackgroundWhenOpaque) {
  struct Case {
    int mode;
    COLORREF between;
  };
  for (const Case& k : {Case{OPAQUE, kBlue}, Case{TRANSPARENT, kWhite}}) {
    SCOPED_TRACE(k.mode);
    Canvas c(16, 16);
    SetBkMode(c.dc, k.mode);
    SetBkColor(c.dc, kBlue);
    HBRUSH hatch = CreateHatchBrush(HS_HORIZONTAL, kRed);
    RECT r{0, 0, 16, 16};
    FillRect(c.dc, &r, hatch);
    // The hatch repeats every 8 pixels, so 16 rows contain two lines of 16 pixels.
    EXPECT_EQ(c.Count(RECT{0, 0, 16, 16}, kRed), 2 * 16);
    // A point between the lines: it takes the background colour in OPAQUE mode and keeps the
    // canvas colour in TRANSPARENT mode.
    EXPECT_EQ(c.At(3, 3), k.between);
    DeleteObject(hatch);
  }
}

// A 2 x 2 24-bit bitmap file: bottom row blue, green; top row red, white.
std::string TinyBmp() {
  std::string b = "BM";
  // Writes the low byte first, as the file format requires, whatever the byte order of the
  // machine.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto u16 = [&](uint16_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
  };
  // The file size: file header, info header and two rows of 8 bytes. The third field, 14 + 40, is
  // where the pixels start.
  u32(14 + 40 + 16);
  u32(0);
  u32(14 + 40);
  u32(40);
  u32(2);
  u32(2);
  u16(1);
  u16(24);
  u32(0);
  u32(16);
  u32(2835);
  u32(2835);
  u32(0);
  u32(0);
  // Rows are stored from the bottom up, and each row of 6 bytes is padded to 8.
  const unsigned char rows[16] = {0xFF, 0, 0, 0, 0xFF, 0, 0, 0,  // blue, green (BGR)
                                  0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
  b.append(reinterpret_cast<const char*>(rows), 16);
  return b;
}

// An icon file with one 2 x 2 32-bit image: top row blue and green, bottom
// row red and a transparent pixel.
std::string TinyIcon() {
  auto u16 = [](std::string& b, unsigned v) { b.push_back(char(v & 0xFF)), b.push_back(char(v >> 8)); };
  auto u32 = [&](std::string& b, unsigned v) { u16(b, v & 0xFFFF), u16(b, v >> 16); };
  std::string image;
  // The height is 4 for a 2 x 2 image, because an icon's header counts the colour rows and the
  // mask rows together.
  u32(image, 40), u32(image, 2), u32(image, 4), u16(image, 1), u16(image, 32);
  for (int i = 0; i < 6; ++i) u32(image, 0);
  const unsigned char pixels[16] = {0, 0, 0xFF, 0xFF, 0, 0, 0, 0,  // bottom row (BGRA): red, clear
                                    0xFF, 0, 0, 0xFF, 0, 0xFF, 0, 0xFF};  // top row: blue, green
  image.append(reinterpret_cast<const char*>(pixels), 16);
  // Two one-bit rows, each padded to 4 bytes. All bits are 0, so the clear pixel is clear through
  // its alpha value alone.
  image.append(8, '\0');  // the mask rows
  std::string file;
  u16(file, 0), u16(file, 1), u16(file, 1);
  file += std::string{char(2), char(2), 0, 0};
  // The image starts at 22, behind the 6-byte header and the single 16-byte entry.
  u16(file, 1), u16(file, 32), u32(file, static_cast<unsigned>(image.size())), u32(file, 22);
  return file + image;
}

TEST(GdiRasterTest, ModuleIconsPaintTheirImage) {
  TempDir dir;
  {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the resource module is built from it.
    std::ofstream(dir.path() / "tiny.ico", std::ios::binary) << TinyIcon();
  }
  WriteResourceModule(dir.path() / "icons.dll", "7 ICON \"tiny.ico\"\n");
  HMODULE module = LoadLibraryW(dir.wide("icons.dll").c_str());
  ASSERT_NE(module, nullptr);
  HICON icon = LoadIconW(module, MAKEINTRESOURCEW(7));
  ASSERT_NE(icon, nullptr);
  Canvas c(8, 8);
  // The 2 x 2 icon is stretched to 4 x 4 at (2, 3), so each icon pixel covers 2 x 2 pixels: blue
  // starts at (2, 3), green at (4, 3), red at (2, 5).
  ASSERT_TRUE(DrawIconEx(c.dc, 2, 3, icon, 4, 4, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(c.At(2, 3), kBlue);
  EXPECT_EQ(c.At(5, 4), RGB(0, 255, 0));
  EXPECT_EQ(c.At(3, 6), kRed);
  // This quarter belongs to the transparent pixel, so the white canvas shows.
  EXPECT_EQ(c.At(5, 6), kWhite);
  EXPECT_EQ(c.At(1, 3), kWhite);
  DestroyIcon(icon);
  FreeLibrary(module);
}

TEST(GdiRasterTest, BitmapsLoadFromModulesAndFilesAndFailCleanlyWithout) {
  TempDir dir;
  {
    std::ofstream(dir.path() / "tiny.bmp", std::ios::binary) << TinyBmp();
  }
  WriteResourceModule(dir.path() / "res.dll", "10 BITMAP \"tiny.bmp\"\nSTRINGTABLE\nBEGIN\n  1 \"x\"\nEND\n");
  HMODULE module = LoadLibraryW(dir.wide("res.dll").c_str());
  ASSERT_NE(module, nullptr);
  HBITMAP bitmap = LoadBitmapW(module, MAKEINTRESOURCEW(10));
  ASSERT_NE(bitmap, nullptr);
  // Row 0 is the top one, although the file stores it last.
  EXPECT_EQ(vx::win32::BitmapPixel(bitmap, 0, 0), kRed);
  EXPECT_EQ(vx::win32::BitmapPixel(bitmap, 1, 0), kWhite);
  EXPECT_EQ(vx::win32::BitmapPixel(bitmap, 0, 1), kBlue);
  EXPECT_EQ(vx::win32::BitmapPixel(bitmap, 1, 1), RGB(0, 255, 0));
  EXPECT_EQ(LoadBitmapW(module, MAKEINTRESOURCEW(11)), nullptr);
  // Number 10 exists, but as a bitmap; the type counts as well as the number.
  EXPECT_EQ(LoadIconW(module, MAKEINTRESOURCEW(10)), nullptr);
  HANDLE fromFile = LoadImageW(nullptr, dir.wide("tiny.bmp").c_str(), IMAGE_BITMAP, 4, 4, LR_LOADFROMFILE);
  ASSERT_NE(fromFile, nullptr);
  BITMAP bm{};
  GetObjectW(fromFile, sizeof(bm), &bm);
  EXPECT_EQ(bm.bmWidth, 4);
  // Loading at 4 x 4 doubles each pixel, so (3, 3) comes from the green one at the bottom right.
  EXPECT_EQ(vx::win32::BitmapPixel(static_cast<HBITMAP>(fromFile), 3, 3), RGB(0, 255, 0));
  DeleteObject(fromFile);
  DeleteObject(bitmap);
  FreeLibrary(module);
}

// A 2 x 1 one-bit .bmp file whose header counts `colorsUsed` colours and
// whose table holds `entries` of them (the first white, the others red);
// the pixels are indexes 0 and 1.
std::string OneBitBmp(uint32_t colorsUsed, unsigned entries) {
  auto u16 = [](std::string& b, unsigned v) { b.push_back(char(v & 0xFF)), b.push_back(char(v >> 8)); };
  auto u32 = [&](std::string& b, unsigned v) { u16(b, v & 0xFFFF), u16(b, v >> 16); };
  std::string b = "BM";
  // The file size, a reserved field and the pixel offset. They follow the entries really written,
  // while colorsUsed goes into the header unchanged, so the two can disagree.
  u32(b, 14 + 40 + 4 * entries + 4), u32(b, 0), u32(b, 14 + 40 + 4 * entries);
  u32(b, 40), u32(b, 2), u32(b, 1), u16(b, 1), u16(b, 1), u32(b, 0), u32(b, 4), u32(b, 2835), u32(b, 2835);
  u32(b, colorsUsed), u32(b, 0);
  // Table entries are stored as blue, green, red and a zero byte, so 0xFF0000 written low byte
  // first is red.
  for (unsigned i = 0; i < entries; ++i) u32(b, i == 0 ? 0xFFFFFF : 0xFF0000);
  u32(b, 0x40);  // the row: bit 7 index 0, bit 6 index 1
  return b;
}

TEST(GdiRasterTest, ColourTablesAreCheckedAgainstTheDepthAndTheData) {
  TempDir dir;
  struct Case {
    const char* name;
    uint32_t colorsUsed;
    unsigned entries;
    bool loads;
    COLORREF second;  // the pixel of index 1
  };
  // One bit can index two colours, so a count of 3 or 0xFFFFFFFF is refused. A shorter table is
  // accepted, and an index past its end reads as black.
  const Case cases[] = {
      {"full table", 2, 2, true, kRed},
      {"one colour: index 1 is past the table", 1, 1, true, RGB(0, 0, 0)},
      {"more colours than one bit indexes", 0xFFFFFFFF, 2, false, 0},
      {"three colours for one bit", 3, 3, false, 0},
      {"table longer than the file", 2, 1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bmp = OneBitBmp(c.colorsUsed, c.entries);
    // Applies to the last row alone: the file ends after 58 bytes, where the second table entry
    // would begin.
    if (c.entries < c.colorsUsed && c.colorsUsed == 2) bmp.resize(14 + 40 + 4);  // the table is cut short
    {
      std::ofstream(dir.path() / "one.bmp", std::ios::binary) << bmp;
    }
    HANDLE bitmap = LoadImageW(nullptr, dir.wide("one.bmp").c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    EXPECT_EQ(bitmap != nullptr, c.loads);
    // A refused file has no pixels to compare.
    if (!bitmap) continue;
    EXPECT_EQ(vx::win32::BitmapPixel(static_cast<HBITMAP>(bitmap), 0, 0), kWhite);
    EXPECT_EQ(vx::win32::BitmapPixel(static_cast<HBITMAP>(bitmap), 1, 0), c.second);
    DeleteObject(bitmap);
  }
}

class WindowPaintingTest : public WindowTest {};

TEST_F(WindowPaintingTest, SnapshotsPaintEveryWindowAtItsPlace) {
  HWND top = Top(RECT{100, 100, 200, 160}, WS_POPUP | WS_VISIBLE | WS_BORDER);
  HWND child = Child(top, 1, RECT{10, 10, 30, 30});
  // Paints the child's whole 20 x 20 client area red on WM_PAINT; false for other messages leaves
  // them to the usual handling.
  Handle(child, [](HWND h, UINT m, WPARAM, LPARAM, LRESULT* r) {
    if (m != WM_PAINT) return false;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    HBRUSH red = CreateSolidBrush(kRed);
    RECT all{0, 0, 20, 20};
    FillRect(dc, &all, red);
    DeleteObject(red);
    EndPaint(h, &ps);
    *r = 0;
    return true;
  });
  // Delivers the pending first paints, so the update region checked below is the one made by the
  // next line.
  vx::win32::PumpMessages();
  InvalidateRect(child, nullptr, TRUE);  // stays: snapshots leave update regions alone
  TempDir dir;
  ASSERT_TRUE(vx::win32::WriteWindowPng(top, dir.wide("snap.png")));
  std::string file = (dir.path() / "snap.png").string();
  EXPECT_EQ(PngPixel(file, 0, 0), kBlack);                  // WS_BORDER
  EXPECT_EQ(PngPixel(file, 5, 5), kWhite);                  // class brush COLOR_WINDOW
  EXPECT_EQ(PngPixel(file, 1 + 10 + 5, 1 + 10 + 5), kRed);  // the child, inside the border
  // In the snapshot the child covers columns 11 to 30, so column 31 already shows the parent's
  // white.
  EXPECT_EQ(PngPixel(file, 1 + 30, 1 + 10), kWhite);
  RECT box;
  // The child's update region is still there after the snapshot.
  EXPECT_TRUE(GetUpdateRect(child, &box, FALSE));
  // The painting into the snapshot is recorded on its DC.
  Canvas target(100, 60);
  // Without the frame the child starts at (10, 10) and not at (11, 11), so (15, 15) lies inside
  // it.
  PrintWindow(top, target.dc, PW_CLIENTONLY);
  EXPECT_EQ(target.At(15, 15), kRed);
  // The recorded rectangle is in the child's own coordinates, which is why it starts at 0, 0.
  // Other fills may be recorded too, and one match is enough.
  bool childFill = false;
  for (auto& r : vx::win32::DcRecordsOf(target.dc, "FillRect"))
    childFill = childFill || r.args == std::vector<long long>{0, 0, 20, 20};
  EXPECT_TRUE(childFill);
}

TEST_F(WindowPaintingTest, WindowDcsDrawIntoTheBackBufferClippedToTheClientArea) {
  HWND top = Top(RECT{0, 0, 100, 100});
  HWND child = Child(top, 1, RECT{10, 10, 30, 30});
  HDC dc = GetDC(child);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(WindowFromDC(dc), child);
  HBRUSH blue = CreateSolidBrush(kBlue);
  // Larger than the child on all sides, so the clipping alone decides what is painted.
  RECT big{-50, -50, 200, 200};
  FillRect(dc, &big, blue);
  EXPECT_EQ(GetPixel(dc, 0, 0), kBlue);
  EXPECT_EQ(GetPixel(dc, 19, 19), kBlue);
  // The client area is 20 x 20, so (20, 20) is the first point outside, and reading it gives
  // CLR_INVALID.
  EXPECT_EQ(GetPixel(dc, 20, 20), CLR_INVALID);
  RECT clip;
  GetClipBox(dc, &clip);
  EXPECT_EQ(clip.right, 20);
  EXPECT_EQ(ReleaseDC(child, dc), 1);
  HDC parentDc = GetDC(top);
  // The parent's DC sees what the child drew, at the child's position (10, 10), while (9, 9) shows
  // that nothing spilled over the corner.
  EXPECT_EQ(GetPixel(parentDc, 10, 10), kBlue);
  EXPECT_NE(GetPixel(parentDc, 9, 9), kBlue);
  ReleaseDC(top, parentDc);
  DeleteObject(blue);
  // Both DCs have been released by now; a missing ReleaseDC would show up here.
  EXPECT_EQ(vx::win32::DcCount(), 0);
}

}  // namespace
}  // namespace vx::test
