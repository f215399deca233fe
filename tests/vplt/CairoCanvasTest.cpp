// The cairo canvas strokes the polylines of one pen together. Sheets of the
// fixture drawings drawn that way and drawn one stroke a polyline, as
// before, differ only in the anti-aliasing where strokes overlap.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CairoCanvas.h"
#include "PlotDocument.h"
#include "SheetDrawer.h"
#include "VpltFixture.h"
#include "base/Utf.h"
#include "sdk/DbHostAppServices.h"
#include "vplt/PlotUtility.h"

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

struct Image {
  cairo_surface_t* surface = nullptr;
  ~Image() { if (surface) cairo_surface_destroy(surface); }
  const std::uint32_t* pixel(int x, int y) const {
    auto* data = cairo_image_surface_get_data(surface);
    return reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * cairo_image_surface_get_stride(surface)) + x;
  }
  int width() const { return cairo_image_surface_get_width(surface); }
  int height() const { return cairo_image_surface_get_height(surface); }
};

// A sheet drawn at dpi, as the image documents draw it.
void render(OdDbDatabase* db, const OdString& layoutName, double dpi, bool strokeEach, Image& out) {
  PlotLayoutEx record = vx::test::recordOf(db, layoutName);
  if (layoutName == L"Model") record.plotArea = 1;  // extents: everything in model space
  vx::vplt::ResolvedLayout layout;
  ASSERT_TRUE(vx::vplt::resolveRecordLayout(record, &record, db, layout));
  OdGePoint2d ll, ur;
  ASSERT_TRUE(vx::vplt::recordPlotWindow(record, &record, db, ll, ur));
  vx::vplt::SheetLayout sheet;
  OdString error;
  ASSERT_TRUE(vx::vplt::computeSheetLayout(record, ll, ur, dpi, sheet, error)) << vx::WideToUtf8(error.c_str());
  double f = vx::vplt::pixelsPerPageLength(sheet, dpi);
  out.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(std::round(sheet.paperWidth * f)),
                                           int(std::round(sheet.paperHeight * f)));
  cairo_t* cr = cairo_create(out.surface);
  {
    CairoCanvas canvas(cr, f, sheet.paperHeight, 1.0);
    canvas.clearPage();
    StrokeEach each(canvas);
    vx::vplt::drawSheet(layout, record, sheet, strokeEach ? static_cast<Canvas&>(each) : canvas);
    canvas.flush();
  }
  cairo_destroy(cr);
  cairo_surface_flush(out.surface);
}

int channelDifference(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift = 0; shift < 32; shift += 8)
    most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return most;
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
  const std::string data = VX_TEST_DATA_DIR, samples = VX_SAMPLES_DIR;
  const Case cases[] = {{"layouts.dxf", L"Model"},       {"layouts.dxf", L"Plan A3"},
                        {"layouts.dxf", L"Detail A4"},   {"layouts.dxf", L"Layout1"},
                        {"site-plan.dxf", L"Model"},     {"site-plan.dxf", L"Layout1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.drawing) + " " + vx::WideToUtf8(c.layout));
    std::string path = (std::string(c.drawing) == "site-plan.dxf" ? samples + "/drawings/" : data + "/") + c.drawing;
    OdDbDatabasePtr db = oddbHostApplicationServices()->readFile(OdString(path.c_str()));
    Image gathered, each;
    render(db.get(), c.layout, kDpi, false, gathered);
    render(db.get(), c.layout, kDpi, true, each);
    if (HasFatalFailure()) return;
    ASSERT_EQ(gathered.width(), each.width());
    ASSERT_EQ(gathered.height(), each.height());
    long inked = 0, differing = 0;
    int worst = 0;
    for (int y = 0; y < each.height(); ++y) {
      for (int x = 0; x < each.width(); ++x) {
        std::uint32_t a = *gathered.pixel(x, y), b = *each.pixel(x, y);
        if (a != 0xFFFFFFFFu || b != 0xFFFFFFFFu) ++inked;
        int d = channelDifference(a, b);
        worst = std::max(worst, d);
        if (d > kRounding) ++differing;
      }
    }
    EXPECT_GT(inked, 1000) << "the sheet has drawing on it";
    EXPECT_LE(worst, kOverlapLimit);
    EXPECT_LE(double(differing), kOverlapShare * double(inked)) << differing << " of " << inked << " inked pixels";
  }
}

}  // namespace
