// The cairo canvas strokes the polylines of one pen together. Sheets of the
// fixture drawings drawn that way and drawn one stroke a polyline, as
// before, differ only in the anti-aliasing where strokes overlap.
#include <gtest/gtest.h>

#include <cairo.h>

#include <string>

#include "CairoCanvas.h"
#include "SheetDrawer.h"
#include "SheetRaster.h"
#include "VpltFixture.h"
#include "base/Utf.h"
#include "sdk/DbHostAppServices.h"

namespace {

using vx::vplt::Canvas;
using vx::vplt::CairoCanvas;

// Hands every call on, and strokes each polyline on its own.
class StrokeEach : public Canvas {
 public:
  explicit StrokeEach(CairoCanvas& inner) : m_inner(inner) {}
  void setClip(const vx::vplt::PageRect& rect) override { m_inner.setClip(rect); }
  void setPen(const vx::vplt::Rgb& colour, double width) override { m_inner.setPen(colour, width); }
  void polyline(const std::vector<vx::vplt::PagePoint>& points, bool closed) override {
    m_inner.polyline(points, closed);
    m_inner.flush();
  }
  void text(const vx::vplt::PagePoint& position, double height, double angle, const OdString& text) override {
    m_inner.text(position, height, angle, text);
  }
  void styledText(const vx::vplt::PagePoint& position, double height, double angle, const OdString& text,
                  const vx::vplt::TextStyle& style) override {
    m_inner.styledText(position, height, angle, text, style);
  }
  void fill(const std::vector<std::vector<vx::vplt::PagePoint>>& rings) override { m_inner.fill(rings); }
  void faceText(const vx::vplt::PagePoint& position, const vx::vplt::TextFace& face, double em, double angle,
                const OdString& text) override {
    m_inner.faceText(position, face, em, angle, text);
  }
  double faceTextWidth(const vx::vplt::TextFace& face, double em, const OdString& text) override {
    return m_inner.faceTextWidth(face, em, text);
  }

 private:
  CairoCanvas& m_inner;
};

// A sheet drawn at dpi, as the image documents draw it.
void render(OdDbDatabase* db, const OdString& layoutName, double dpi, bool strokeEach, vx::test::Image& out) {
  vx::test::FixtureSheet sheet;
  vx::test::layOutSheet(db, layoutName, dpi, sheet);
  if (::testing::Test::HasFatalFailure()) return;
  vx::test::blankImage(sheet, out);
  cairo_t* cr = cairo_create(out.surface);
  {
    CairoCanvas canvas(cr, sheet.pixelsPerPageLength, sheet.sheet.paperHeight, 1.0);
    canvas.clearPage();
    StrokeEach each(canvas);
    vx::vplt::drawSheet(sheet.layout, sheet.record, sheet.sheet, strokeEach ? static_cast<Canvas&>(each) : canvas);
    canvas.flush();
  }
  cairo_destroy(cr);
  cairo_surface_flush(out.surface);
}

class CairoCanvasTest : public vx::test::VpltTest {};

TEST_F(CairoCanvasTest, GatheredStrokesDrawTheSameSheetsAsStrokesOneByOne) {
  // Where anti-aliased edges of one pen overlap (lines that cross, meet, or
  // lie on one another, as a frame on a border does), a shared path covers
  // the pixel once and separate strokes blend twice: those pixels may differ
  // by up to half the ink. Every other pixel is the same to within rounding,
  // and the pixels that differ are a small part of the ink.
  constexpr int kRounding = 2;            // levels of 255
  constexpr int kOverlapLimit = 128;      // levels of 255
  constexpr double kOverlapShare = 0.05;  // of the inked pixels
  constexpr double kDpi = 300;
  struct Case {
    const char* drawing;
    const wchar_t* layout;
  };
  const Case cases[] = {{"layouts.dxf", L"Model"},       {"layouts.dxf", L"Plan A3"},
                        {"layouts.dxf", L"Detail A4"},   {"layouts.dxf", L"Layout1"},
                        {"site-plan.dxf", L"Model"},     {"site-plan.dxf", L"Layout1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.drawing) + " " + vx::WideToUtf8(c.layout));
    OdDbDatabasePtr db = oddbHostApplicationServices()->readFile(OdString(vx::test::fixtureDrawing(c.drawing).c_str()));
    vx::test::Image gathered, each;
    render(db.get(), c.layout, kDpi, false, gathered);
    render(db.get(), c.layout, kDpi, true, each);
    if (HasFatalFailure()) return;
    ASSERT_EQ(gathered.width(), each.width());
    ASSERT_EQ(gathered.height(), each.height());
    const vx::test::ImageDifference d = vx::test::compareImages(gathered, each, kRounding);
    EXPECT_GT(d.inked, 1000) << "the sheet has drawing on it";
    EXPECT_LE(d.worst, kOverlapLimit);
    EXPECT_LE(double(d.differing), kOverlapShare * double(d.inked)) << d.differing << " of " << d.inked << " inked pixels";
  }
}

}  // namespace
