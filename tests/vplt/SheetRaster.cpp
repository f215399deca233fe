/*
 * Lays out a drawing's sheet at a given resolution, sizes images to match it and measures how far
 * two images differ. layOutSheet comes first, because blankImage takes its pixel size from the
 * paper and scale stored there. Each image owns its cairo surface, and the functions that fill one
 * expect it to hold none yet.
 */
#include "SheetRaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "PlotDocument.h"
#include "VpltFixture.h"
#include "base/Utf.h"
#include "vplt/PlotUtility.h"

namespace vx::test {

// The ASSERT macros return from this function only, hence the void result and the out parameter; a
// caller must check for a fatal failure before using out.
void layOutSheet(OdDbDatabase* db, const OdString& layoutName, double dpi, FixtureSheet& out) {
  out.record = recordOf(db, layoutName);
  if (layoutName == L"Model") out.record.plotArea = 1;  // extents: everything in model space
  ASSERT_TRUE(vx::vplt::resolveRecordLayout(out.record, &out.record, db, out.layout));
  OdGePoint2d ll, ur;
  ASSERT_TRUE(vx::vplt::recordPlotWindow(out.record, &out.record, db, ll, ur));
  OdString error;
  ASSERT_TRUE(vx::vplt::computeSheetLayout(out.record, ll, ur, dpi, out.sheet, error))
      << vx::WideToUtf8(error.c_str());
  out.pixelsPerPageLength = vx::vplt::pixelsPerPageLength(out.sheet, dpi);
}

std::string fixtureDrawing(const std::string& name) {
  return (name == "site-plan.dxf" ? std::string(VX_SAMPLES_DIR) + "/drawings/" : std::string(VX_TEST_DATA_DIR) + "/") +
         name;
}

void blankImage(const FixtureSheet& sheet, Image& out) {
  // Rounding keeps a product such as 1586.9999 from losing a pixel column to truncation.
  double f = sheet.pixelsPerPageLength;
  out.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(std::round(sheet.sheet.paperWidth * f)),
                                           int(std::round(sheet.sheet.paperHeight * f)));
}

void readPng(const std::filesystem::path& png, Image& out) {
  cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
  // On failure cairo returns an error surface rather than null, so the status is what tells.
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return;
  }
  // The same pixel format as the images drawn here.
  out.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(image),
                                           cairo_image_surface_get_height(image));
  cairo_t* cr = cairo_create(out.surface);
  // Painting converts whatever format the PNG loaded as, such as one without alpha, to the 32-bit
  // layout that pixel() reads.
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(image);
  // Cairo requires a flush before the pixel memory is read directly.
  cairo_surface_flush(out.surface);
}

// Only the overlap is compared, so a difference in size goes unreported here.
ImageDifference compareImages(const Image& a, const Image& b, int tolerance) {
  ImageDifference d;
  const int w = std::min(a.width(), b.width()), h = std::min(a.height(), b.height());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = *a.pixel(x, y), q = *b.pixel(x, y);
      if (p != 0xFFFFFFFFu || q != 0xFFFFFFFFu) ++d.inked;
      int most = 0;
      // Alpha is compared too. With 0xFFFFFFFF against 0xFFF0FFFF the largest difference is 15: at
      // tolerance 16 the pixel is inked but not differing.
      for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
      d.worst = std::max(d.worst, most);
      if (most > tolerance) ++d.differing;
    }
  }
  return d;
}

}  // namespace vx::test
