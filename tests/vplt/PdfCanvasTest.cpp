// The engine's own PDF pages draw what the cairo canvas draws: rendered, the
// sheets of the fixture drawings match the same sheets drawn on an image;
// text takes the place it takes on cairo's PDF surface and reads back;
// numbers are written as PDF readers take them; a file that fails is
// reported, never passed off as written.
#include <gtest/gtest.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CairoCanvas.h"
#include "PdfFile.h"
#include "PdfWords.h"
#include "PlotDocument.h"
#include "SheetRaster.h"
#include "VpltFixture.h"
#include "base/Utf.h"
#include "sdk/DbHostAppServices.h"

namespace {

using vx::vplt::Canvas;
using vx::vplt::PagePoint;

constexpr double kDpi = 150;
// Rendered pages are compared pixel by pixel. Both round their numbers to
// a thousandth of a point and show the same outlines, as Type 3 glyphs on
// one and an embedded font on the other, whose widths cairo rounds to a
// thousandth of an em: along a line of text glyphs may drift apart by a
// fraction of a pixel. Anything drawn in the wrong place, colour or width,
// or left out, differs by far more.
constexpr int kTolerance = 64;       // levels of 255
constexpr double kEdgeShare = 0.03;  // of the inked pixels

// One page of the sheet's paper through the engine's PDF document.
void writePdf(const std::filesystem::path& file, const vx::vplt::SheetLayout& sheet,
              const std::function<void(Canvas&)>& draw) {
  vx::vplt::DocumentOptions options;
  options.fileName = OdString(file.c_str());
  OdString error;
  auto doc = vx::vplt::createFileDocument(vxplDriverInfo(VxPlDriverKind::kPdf), options, error);
  ASSERT_TRUE(doc) << vx::WideToUtf8(error.c_str());
  Canvas* canvas = doc->beginPage(sheet);
  ASSERT_NE(canvas, nullptr);
  draw(*canvas);
  ASSERT_TRUE(doc->endPage()) << vx::WideToUtf8(doc->error().c_str());
  ASSERT_TRUE(doc->finish()) << vx::WideToUtf8(doc->error().c_str());
}

// The same page through the cairo canvas on cairo's own PDF surface, as
// the engine wrote PDF files before it wrote them itself.
void writeCairoPdf(const std::filesystem::path& file, const vx::vplt::SheetLayout& sheet,
                   const std::function<void(Canvas&)>& draw) {
  const double f = vx::vplt::pointsPerPageLength(sheet, 96);
  cairo_surface_t* surface = cairo_pdf_surface_create(file.c_str(), sheet.paperWidth * f, sheet.paperHeight * f);
  cairo_t* cr = cairo_create(surface);
  {
    vx::vplt::CairoCanvas canvas(cr, f, sheet.paperHeight);
    canvas.clearPage();
    draw(canvas);
    canvas.flush();
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

void renderPdf(const std::filesystem::path& pdf, vx::test::Image& out) {
  int status = 0;
  std::filesystem::path png = pdf;
  png.replace_extension();
  vx::test::runCommand("pdftocairo -png -singlefile -r " + std::to_string(int(kDpi)) + " '" + pdf.string() + "' '" +
                           png.string() + "' 2>&1",
                       &status);
  ASSERT_EQ(status, 0);
  vx::test::readPng(png.string() + ".png", out);
  ASSERT_NE(out.surface, nullptr);
}

// The page written by the engine and by cairo, both rendered by poppler.
void drawBoth(const vx::vplt::SheetLayout& sheet, const std::function<void(Canvas&)>& draw,
              const std::filesystem::path& folder, vx::test::Image& mine, vx::test::Image& cairos) {
  writePdf(folder / "engine.pdf", sheet, draw);
  writeCairoPdf(folder / "cairo.pdf", sheet, draw);
  renderPdf(folder / "engine.pdf", mine);
  renderPdf(folder / "cairo.pdf", cairos);
}

class PdfCanvasTest : public vx::test::VpltTest {};

TEST_F(PdfCanvasTest, PagesRenderAsCairosPagesOfTheSameSheets) {
  struct Case {
    const char* drawing;  // null: the engine tests' drawing, with its Chinese text
    const wchar_t* layout;
  };
  const Case cases[] = {{"layouts.dxf", L"Model"},   {"layouts.dxf", L"Plan A3"},     {"layouts.dxf", L"Detail A4"},
                        {"layouts.dxf", L"Layout1"}, {"site-plan.dxf", L"Layout1"}, {nullptr, L"Model"},
                        {nullptr, L"Layout1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.drawing ? c.drawing : "engine drawing") + " " + vx::WideToUtf8(c.layout));
    OdDbDatabasePtr db = c.drawing ? oddbHostApplicationServices()->readFile(
                                         OdString(vx::test::fixtureDrawing(c.drawing).c_str()))
                                   : vx::test::makeDrawing();
    vx::test::FixtureSheet sheet;
    vx::test::layOutSheet(db.get(), c.layout, kDpi, sheet);
    vx::test::Image mine, cairos;
    drawBoth(sheet.sheet, [&](Canvas& canvas) { vx::vplt::drawSheet(sheet.layout, sheet.record, sheet.sheet, canvas); },
             temp.path(), mine, cairos);
    if (HasFatalFailure()) return;
    EXPECT_EQ(mine.width(), cairos.width());
    EXPECT_EQ(mine.height(), cairos.height());
    const vx::test::ImageDifference d = vx::test::compareImages(mine, cairos, kTolerance);
    EXPECT_GT(d.inked, 1000) << "the sheet has drawing on it";
    EXPECT_LE(double(d.differing), kEdgeShare * double(d.inked)) << d.differing << " of " << d.inked;
  }
}

// A page of every kind of drawing a canvas takes: clips that narrow and
// widen again, pens, a ring with a hole, text turned, stretched, slanted and
// in a named bold face.
void drawEveryKind(Canvas& c) {
  c.setClip({10, 10, 200, 140});
  c.setPen({1, 0, 0}, 0.5);
  c.polyline({{0, 0}, {210, 148}}, false);  // cut by the clip
  c.polyline({{20, 20}, {60, 20}, {60, 50}}, true);
  c.setPen({0, 0, 1}, 1);
  c.fill({{{80, 20}, {120, 20}, {120, 60}, {80, 60}}, {{90, 30}, {110, 30}, {110, 50}, {90, 50}}});
  c.styledText({20, 90}, 12, 0.3, L"Plot 中文", vx::vplt::TextStyle{vx::vplt::kPlotFontFace, 1.5, 0.2});
  c.setClip({0, 0, 210, 148});
  c.setPen({0, 0.5, 0}, 0.3);
  c.polyline({{5, 5}, {205, 5}}, false);  // outside the first clip
  c.faceText({20, 120}, vx::vplt::TextFace{L"DejaVu Sans", true, false}, 14, 0, L"Bold face");
  c.text({120, 100}, 8, -0.5, L"Turned");
}

vx::vplt::SheetLayout paperSheet(double width, double height) {
  vx::vplt::SheetLayout sheet;
  sheet.paperWidth = width, sheet.paperHeight = height;
  return sheet;
}

TEST_F(PdfCanvasTest, ClipsFillsAndTextRenderAsOnCairosPages) {
  vx::test::Image mine, cairos;
  drawBoth(paperSheet(210, 148), drawEveryKind, temp.path(), mine, cairos);
  if (HasFatalFailure()) return;
  const vx::test::ImageDifference d = vx::test::compareImages(mine, cairos, kTolerance);
  EXPECT_GT(d.inked, 20000);
  EXPECT_LE(double(d.differing), kEdgeShare * double(d.inked)) << d.differing << " of " << d.inked;
}

TEST_F(PdfCanvasTest, TextTakesThePlaceItTakesOnCairosSurfaceAndReadsBack) {
  const vx::vplt::SheetLayout sheet = paperSheet(210, 148);
  // More glyphs than one font of the page holds, in lines that fit.
  std::vector<std::wstring> many(6);
  for (int i = 0; i < 300; ++i) many[i / 50] += wchar_t(0x4E00 + i);
  // Level lines, which pdftotext takes word by word alike for both.
  auto draw = [&](Canvas& c) {
    c.setPen({0, 0, 0}, 0.1);
    c.text({10, 130}, 8, 0, L"Plot 中文 text");
    c.styledText({10, 110}, 6, 0, L"Wide words", vx::vplt::TextStyle{vx::vplt::kPlotFontFace, 1.8, 0});
    c.faceText({10, 90}, vx::vplt::TextFace{L"DejaVu Sans", true, false}, 10, 0, L"Bold face");
    for (size_t i = 0; i < many.size(); ++i) c.text({10, 60 - 6.0 * i}, 2, 0, OdString(many[i].c_str()));
  };
  writePdf(temp.path() / "engine.pdf", sheet, draw);
  writeCairoPdf(temp.path() / "cairo.pdf", sheet, draw);
  if (HasFatalFailure()) return;
  const auto mine = vx::test::PdfWords(temp.path() / "engine.pdf");
  const auto theirs = vx::test::PdfWords(temp.path() / "cairo.pdf");
  // Each word where cairo puts it. Its height comes from the face's ascent
  // and descent, which cairo takes from other tables of some faces.
  for (const auto& theirWord : theirs) {
    if (theirWord.text.size() > 40) continue;  // a line of many glyphs, read below
    SCOPED_TRACE(theirWord.text);
    const vx::test::PdfWord* myWord = vx::test::FindPdfWord(mine, theirWord.text);
    ASSERT_NE(myWord, nullptr);
    EXPECT_NEAR(myWord->xMin, theirWord.xMin, 0.5);
    EXPECT_NEAR(myWord->xMax, theirWord.xMax, 0.5);
    const double height = theirWord.yMax - theirWord.yMin;
    EXPECT_NEAR(myWord->yMin, theirWord.yMin, 0.2 * height);
    EXPECT_NEAR(myWord->yMax, theirWord.yMax, 0.2 * height);
  }
  // Past a font's 256 glyphs the text goes on in the next font, where
  // pdftotext starts a new word: every character reads back all the same.
  std::string all;
  for (const auto& w : mine) all += w.text;
  for (const auto& line : many)
    for (wchar_t c : line) EXPECT_NE(all.find(vx::WideToUtf8(std::wstring(1, c).c_str())), std::string::npos);
}

TEST(PdfNumberTest, NumbersAreWrittenInPdfSyntax) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {0, 3, "0"},           {-0.0, 3, "0"},          {-0.0004, 3, "0"},         {1, 3, "1"},
      {12.5, 3, "12.5"},     {-3.25, 3, "-3.25"},     {0.0005, 3, "0.001"},      {0.9996, 3, "1"},
      {0.05, 3, "0.05"},     {595.2756, 3, "595.276"}, {0.501961, 6, "0.501961"}, {2.5, 0, "3"},
      {1e30, 3, "8388607"},  {-1e30, 3, "-8388607"},  {NAN, 3, "0"},             {INFINITY, 2, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string out = "x";
    vx::vplt::appendPdfNumber(out, c.value, c.decimals);
    EXPECT_EQ(out, std::string("x") + c.text);
  }
}

TEST(PdfFileTest, AFailedWriteOrAnObjectLeftOutFailsTheFile) {
  std::string written;
  size_t room = 100;
  vx::vplt::PdfFile failing([&](const char* data, size_t size) {
    if (written.size() + size > room) return false;
    written.append(data, size);
    return true;
  });
  int page = failing.reserve();
  failing.stream(page, "", std::string(10000, 'x'));  // compresses to less than the room
  int catalog = failing.reserve();
  failing.object(catalog, "<< /Type /Catalog >>");
  EXPECT_FALSE(failing.finish(catalog, catalog));
  EXPECT_FALSE(failing.ok());

  room = 1 << 20;
  written.clear();
  vx::vplt::PdfFile gap([&](const char* data, size_t size) {
    written.append(data, size);
    return true;
  });
  int first = gap.reserve();
  gap.reserve();  // never written
  gap.object(first, "<< >>");
  EXPECT_FALSE(gap.finish(first, first));
}

}  // namespace
