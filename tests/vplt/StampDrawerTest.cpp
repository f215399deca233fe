// The plot stamp on plotted sheets: the engine asks the stamp service for
// each sheet whose record has the stamp on, draws it at its corner and logs it.
#include <gtest/gtest.h>

#include "PdfWords.h"
#include "VpltFixture.h"
#include "vplt/PlotEngine.h"
#include "vplt/PlotJob.h"
#include "vplt/PlotStampService.h"

namespace {

using vx::test::FindPdfWord;
using vx::test::PdfWords;

constexpr double kPtPerMm = 72.0 / 25.4;

// Builds the stamp it is told to, in the device units it is given.
class FakeStampService : public VxPlotStampService {
 public:
  int showSettingsDialog(bool, bool) override { return -5002; }
  bool loadSettings(VxPlotStampMark*, bool, bool) override { return true; }
  bool buildStamp(double scale, const PlotLayoutEx* plot, const PlotLayout*, PlotStampInfo* out) override {
    ++builds;
    lastScale = scale;
    layoutName = plot ? plot->layoutName : OdString();
    *out = stamp;
    out->font.lfHeight = -static_cast<int32_t>(heightMm * scale + 0.5);
    out->offsetX = static_cast<int32_t>(offsetXMm * scale + 0.5);
    out->offsetY = static_cast<int32_t>(offsetYMm * scale + 0.5);
    return true;
  }
  void appendLog(const OdString& line) override { logged.push_back(line); }

  PlotStampInfo stamp;
  double heightMm = 4, offsetXMm = 10, offsetYMm = 8;
  int builds = 0;
  double lastScale = 0;
  OdString layoutName;
  std::vector<OdString> logged;
};

class StampDrawerTest : public vx::test::VpltTest {
 protected:
  void SetUp() override {
    VpltTest::SetUp();
    service->stamp.text = L"STAMPWORD";
    service->stamp.line1 = L"STAMPWORD";
    vx::vplt::SetStampServiceLookup([this] { return service.get(); });
  }

  // The record's layout plotted into a file of the temporary folder.
  VxPlPlotJobResult plot(const PlotLayoutEx& record, const std::string& file) {
    return vxplPlotLayout(record, db.get(), 1, true, temp.wide(file).c_str());
  }

  OdDbDatabasePtr db = vx::test::makeDrawing();
  OdSmartPtr<FakeStampService> service{new FakeStampService, kOdRxObjAttach};
};

TEST_F(StampDrawerTest, TheStampSitsAtItsCornerOfThePrintableArea) {
  // A4 landscape, 297 x 210 mm with 5 mm margins; offsets 10 and 8 mm.
  const struct {
    const char* name;
    int corner;
    int fromPrintableArea;
    double left, right, top, bottom;  // mm from the page's left / top edge; 0 means not checked
  } cases[] = {
      {"bottom left", 0, 1, 15, 0, 0, 210 - 13},
      {"top left", 1, 1, 15, 0, 13, 0},
      {"top right", 2, 1, 0, 297 - 15, 13, 0},
      {"bottom right", 3, 1, 0, 297 - 15, 0, 210 - 13},
      {"bottom left from the paper's corner", 0, 0, 10, 0, 0, 210 - 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    service->stamp.corner = c.corner;
    service->stamp.offsetFromPrintableArea = c.fromPrintableArea;
    PlotLayoutEx record = vx::test::modelRecord(db.get(), L"$:PDF 1.0");
    record.plotStampOn = true;
    ASSERT_EQ(plot(record, "corner.pdf").status, eOk);
    const auto words = PdfWords(temp.path() / "corner.pdf");
    const vx::test::PdfWord* word = FindPdfWord(words, "STAMPWORD");
    ASSERT_NE(word, nullptr) << "the stamp is not in the PDF";
    // The word's box is the face's: its top above the capitals, its bottom
    // below the baseline, within a millimetre and a half of the block.
    if (c.left) { EXPECT_NEAR(word->xMin, c.left * kPtPerMm, 1.5 * kPtPerMm); }
    if (c.right) { EXPECT_NEAR(word->xMax, c.right * kPtPerMm, 1.5 * kPtPerMm); }
    if (c.top) { EXPECT_NEAR(word->yMin, c.top * kPtPerMm, 1.5 * kPtPerMm); }
    if (c.bottom) { EXPECT_NEAR(word->yMax, c.bottom * kPtPerMm, 1.5 * kPtPerMm); }
    EXPECT_NEAR(word->yMax - word->yMin, 4 * 1.2 * kPtPerMm, 1.5 * kPtPerMm);
  }
  EXPECT_EQ(service->layoutName, OdString(L"Model"));
}

TEST_F(StampDrawerTest, TwoLinesReadInOrderAndAVerticalStampRunsUpTheEdge) {
  service->stamp.line2 = L"FIRST,";
  service->stamp.line1 = L"SECOND";
  PlotLayoutEx record = vx::test::modelRecord(db.get(), L"$:PDF 1.0");
  record.plotStampOn = true;
  ASSERT_EQ(plot(record, "lines.pdf").status, eOk);
  auto words = PdfWords(temp.path() / "lines.pdf");
  const vx::test::PdfWord* first = FindPdfWord(words, "FIRST,");
  const vx::test::PdfWord* second = FindPdfWord(words, "SECOND");
  ASSERT_TRUE(first && second);
  EXPECT_LT(first->yMax, second->yMax);  // the second line of the text is drawn above the first
  EXPECT_NEAR(second->yMax, (210 - 13) * kPtPerMm, 1.5 * kPtPerMm);

  service->stamp.orientation = 0;
  ASSERT_EQ(plot(record, "vertical.pdf").status, eOk);
  words = PdfWords(temp.path() / "vertical.pdf");
  first = FindPdfWord(words, "FIRST,");
  second = FindPdfWord(words, "SECOND");
  ASSERT_TRUE(first && second);
  EXPECT_GT(second->yMax - second->yMin, second->xMax - second->xMin);  // taller than wide
  EXPECT_NEAR(second->yMax, (210 - 13) * kPtPerMm, 1.5 * kPtPerMm);
  // Turned a quarter to the left, the line above is the one nearer the edge.
  EXPECT_NEAR(first->xMin, 15 * kPtPerMm, 1.5 * kPtPerMm);
  EXPECT_LT(first->xMax, second->xMax);
}

TEST_F(StampDrawerTest, TheCornerIsTheDrawingsOnATurnedSheet) {
  // A quarter turn to the left: the drawing's bottom left lies at the
  // page's bottom right and its text runs up the page.
  PlotLayoutEx record = vx::test::modelRecord(db.get(), L"$:PDF 1.0");
  record.plotStampOn = true;
  record.plotRotation = 1;
  ASSERT_EQ(plot(record, "turned.pdf").status, eOk);
  const auto words = PdfWords(temp.path() / "turned.pdf");
  const vx::test::PdfWord* word = FindPdfWord(words, "STAMPWORD");
  ASSERT_NE(word, nullptr);
  EXPECT_GT(word->yMax - word->yMin, word->xMax - word->xMin);
  // Offsets 10 (along the drawing, up the page) and 8 mm (across it, in from the right).
  EXPECT_NEAR(word->xMax, (297 - 5 - 8) * kPtPerMm, 1.5 * kPtPerMm);
  EXPECT_NEAR(word->yMax, (210 - 5 - 10) * kPtPerMm, 1.5 * kPtPerMm);
}

TEST_F(StampDrawerTest, EachPlottedSheetIsLoggedAndAStampOffAsksNothing) {
  PlotLayoutEx record = vx::test::modelRecord(db.get(), L"$:PDF 1.0");
  ASSERT_EQ(plot(record, "off.pdf").status, eOk);
  EXPECT_EQ(service->builds, 0);
  EXPECT_EQ(FindPdfWord(PdfWords(temp.path() / "off.pdf"), "STAMPWORD"), nullptr);

  record.plotStampOn = true;
  ASSERT_EQ(plot(record, "on.pdf").status, eOk);
  ASSERT_EQ(service->logged.size(), 1u);
  EXPECT_EQ(service->logged[0], OdString(L"STAMPWORD"));

  // Without a stamp service the sheet plots without a stamp.
  vx::vplt::SetStampServiceLookup(nullptr);
  EXPECT_EQ(plot(record, "none.pdf").status, eOk);
  EXPECT_EQ(service->builds, 1);
}

TEST_F(StampDrawerTest, ARasterSheetCarriesTheStampInItsPixels) {
  db = vx::test::makeEmptyDrawing();  // nothing but the stamp is drawn
  PlotLayoutEx record = vx::test::modelRecord(db.get(), L"$:Mivo Raster PNG.1.0");
  record.plotStampOn = true;
  service->stamp.corner = 2;
  ASSERT_EQ(plot(record, "stamp.png").status, eOk);
  // Device units are pixels at the device's resolution.
  const double pxPerMm = service->lastScale;
  EXPECT_GT(pxPerMm, 1.0);
  const vx::test::Ink ink = vx::test::pngInk(temp.path() / "stamp.png");
  ASSERT_TRUE(ink.any());
  EXPECT_NEAR(ink.x1, (297 - 15) * pxPerMm, 2 * pxPerMm);
  EXPECT_NEAR(ink.y0, 13 * pxPerMm, 2 * pxPerMm);
}

}  // namespace
