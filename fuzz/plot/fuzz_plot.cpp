// Plotting: a text the reader takes is drawn, model space fitted to a sheet,
// without a fault, in bounded time; every coordinate the drawer hands a
// device is a number, and the PDF page drawn of it holds only numbers too.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "PdfCanvas.h"
#include "PdfFile.h"
#include "PdfFonts.h"
#include "SheetDrawer.h"
#include "db/DbAccess.h"
#include "dxf/DxfReader.h"
#include "sdk/DbExtents.h"
#include "sdk/DbHostAppServices.h"

namespace {

class CheckingCanvas : public vx::vplt::Canvas {
 public:
  void setClip(const vx::vplt::PageRect& r) override { check(r.x0), check(r.y0), check(r.x1), check(r.y1); }
  void setPen(const vx::vplt::Rgb&, double width) override { check(width); }
  void polyline(const std::vector<vx::vplt::PagePoint>& points, bool) override {
    for (const auto& p : points) check(p.x), check(p.y);
  }
  void text(const vx::vplt::PagePoint& p, double height, double angle, const OdString&) override {
    check(p.x), check(p.y), check(height), check(angle);
  }
  void fill(const std::vector<std::vector<vx::vplt::PagePoint>>& rings) override {
    for (const auto& ring : rings) polyline(ring, true);
  }

 private:
  static void check(double v) {
    if (!std::isfinite(v)) {
      std::fprintf(stderr, "plot: a coordinate that is no number reached the device\n");
      std::abort();
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using vx::sdk::DbAccess;
  OdDbDatabasePtr db = DbAccess::newDatabase(oddbHostApplicationServices());
  try {
    vx::sdk::readDxf(DbAccess::impl(db), vx::sdk::FileText(std::string_view(reinterpret_cast<const char*>(data), size)));
  } catch (const OdError&) {
    return 0;  // refused: nothing to plot
  }
  vx::vplt::ResolvedLayout layout;
  layout.db = db.get();
  layout.blockId = db->getModelSpaceId();
  layout.modelSpace = true;
  OdGePoint2d ll(0, 0), ur(100, 100);
  vx::sdk::blockExtents(layout.blockId, ll, ur);
  PlotLayout record;
  record.plotpaperWidth = 420, record.plotpaperHeight = 297;
  record.plotPaperMarginsxmin = record.plotPaperMarginsymin = record.plotPaperMarginsxmax =
      record.plotPaperMarginsymax = 5;
  record.plotPaperUnits = 1;
  record.plotArea = 4;  // the extents as a window
  record.plotUseStandard = true;
  record.plotstdScaleType = 0;  // fit
  record.plotCentered = true;
  record.plotprintLineweights = true;
  vx::vplt::SheetLayout sheet;
  OdString error;
  CheckingCanvas canvas;
  if (!vx::vplt::computeSheetLayout(record, ll, ur, 96, sheet, error)) return 0;
  vx::vplt::drawSheet(layout, record, sheet, canvas);
  // One document for every input: its fonts keep the glyphs met so far.
  static vx::vplt::PdfFile pdf([](const char*, size_t) { return true; });
  static vx::vplt::PdfFonts fonts(pdf);
  vx::vplt::PdfCanvas page(fonts, 72 / 25.4);
  vx::vplt::drawSheet(layout, record, sheet, page);
  const std::string& content = page.finish();
  if (content.find("nan") != std::string::npos || content.find("inf") != std::string::npos) {
    std::fprintf(stderr, "plot: the PDF page holds a word that is no number\n");
    std::abort();
  }
  return 0;
}
