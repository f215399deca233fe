// Plotting sheets into files: what lands in the PDF, PNG, BMP, JPEG, EPS and HPGL
// files, multi-page documents, the preview, and the plots that must fail
// without leaving a file behind.
#include <cairo.h>
#include <gmock/gmock.h>

#include <regex>
#include <string>
#include <vector>

#include "PdfWords.h"
#include "VpltFixture.h"
#include "base/Utf.h"
#include "sdk/DbHostAppServices.h"
#include "vplt/PC3File.h"
#include "vplt/PlotConfigManager.h"
#include "vplt/PlotEngine.h"
#include "vplt/PlotInfo.h"
#include "vplt/PlotJob.h"
#include "vplt/PlotProgress.h"
#include "win32/dc.h"
#include "win32/gdi.h"
#include "win32/gdi_objects.h"
#include "win32/paint.h"
#include "win32/raster.h"

namespace {

using ::testing::HasSubstr;
using vx::test::filesIn;
using vx::test::layoutRecord;
using vx::test::modelRecord;
using Word = vx::test::PdfWord;
using vx::test::Ink;
using vx::test::pngInk;
using vx::test::readText;
using vx::test::runCommand;

// PDF and EPS measure in points, 72 to the inch, while the records use millimetres: 297 mm is
// 841.89 points.
constexpr double kPtPerMm = 72.0 / 25.4;

// The plot information of one record, as the host prepares it.
void prepare(VxPlPlotInfo& info, const PlotLayoutEx& record) {
  // The record is passed by address, so callers keep it alive for as long as they use the info.
  info.setLayout(record.layoutId);
  info.setPlotLayout(&record);
}

// Reads four bytes, lowest first: 63 04 00 00 (hex) gives 0x463, which is 1123. The casts to
// uint8_t stop a signed char from spreading its sign bit, and the top byte is widened to unsigned
// before its shift so that it cannot overflow an int. The caller makes sure that at + 3 is inside
// the string.
uint32_t le32(const std::string& bytes, size_t at) {
  return uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8 | uint8_t(bytes[at + 2]) << 16 |
         uint32_t(uint8_t(bytes[at + 3])) << 24;
}

class PlotEngineTest : public vx::test::VpltTest {
 protected:
  OdString out(const std::string& name) const { return temp.wide(name).c_str(); }

  // Plots one record into file through a plot engine; the engine's error
  // text when it fails.
  OdResult plot(const PlotLayoutEx& record, const std::string& file, OdString* error = nullptr) {
    return vx::test::plotRecord(record, out(file), error);
  }

  // Googletest builds a new fixture object for each test, so each one starts with its own drawing
  // and may alter it freely.
  OdDbDatabasePtr db = vx::test::makeDrawing();
};

TEST_F(PlotEngineTest, ModelSpaceToPdfLandsInThePlotArea) {
  PlotLayoutEx record = modelRecord(db.get(), L"$:PDF 1.0");
  ASSERT_EQ(plot(record, "model.pdf"), eOk);
  auto pdf = temp.path() / "model.pdf";
  EXPECT_EQ(vx::test::pdfPageCount(pdf), 1);
  double w = 0, h = 0;
  ASSERT_TRUE(vx::test::pdfPageSize(pdf, 1, w, h));
  EXPECT_NEAR(w, 297 * kPtPerMm, 0.05);
  EXPECT_NEAR(h, 210 * kPtPerMm, 0.05);

  // The window (0,0)-(100,50) fits the 287 x 200 mm printable area at 2.87
  // mm a unit, centred: it covers x 5..292 and y 33.25..176.75 mm. The text
  // at (10,10) starts at (33.7, 61.95) mm from the lower-left corner.
  auto words = vx::test::PdfWords(pdf);
  // Both searches use the named list, which stays alive while the word pointers are in use.
  const Word* latin = vx::test::FindPdfWord(words, "Plot");
  const Word* chinese = vx::test::FindPdfWord(words, "中文");
  ASSERT_NE(latin, nullptr) << "no text found in the PDF";
  ASSERT_NE(chinese, nullptr) << "the Chinese text was not drawn with glyphs";
  EXPECT_NEAR(chinese->xMin, 33.7 * kPtPerMm, 4.0);
  // Word boxes are measured downwards from the top of the page, the plot upwards from the bottom,
  // hence the subtraction: 210 - 61.95 = 148.05 mm, or about 419.7 points.
  double baseline = (210 - 61.95) * kPtPerMm;
  // The glyph box has to straddle the baseline: its lower edge reaches the baseline, give or take
  // a point, and its upper edge lies above it.
  EXPECT_GT(chinese->yMax, baseline - 1);
  EXPECT_LT(chinese->yMin, baseline);
  for (const Word* word : {latin, chinese}) {
    SCOPED_TRACE(word->text);
    EXPECT_GE(word->xMin, 5 * kPtPerMm);
    EXPECT_LE(word->xMax, 292 * kPtPerMm);
    // The flip swaps the limits: the area's top edge, 176.75 mm up, becomes the smallest y. As the
    // drawing is centred, 210 - 176.75 is again 33.25.
    EXPECT_GE(word->yMin, (210 - 176.75) * kPtPerMm);
    EXPECT_LE(word->yMax, (210 - 33.25) * kPtPerMm);
  }
}

TEST_F(PlotEngineTest, LayoutToPdfDrawsPaperSpaceAndModelThroughTheViewport) {
  PlotLayoutEx record = layoutRecord(db.get(), L"$:PDF 1.0");
  ASSERT_EQ(plot(record, "layout.pdf"), eOk);
  auto pdf = temp.path() / "layout.pdf";
  double w = 0, h = 0;
  ASSERT_TRUE(vx::test::pdfPageSize(pdf, 1, w, h));
  // The layout's sheet is 420 x 297 mm, unlike the 297 x 210 mm of the model record, so a page
  // size taken from the wrong record would show.
  EXPECT_NEAR(w, 420 * kPtPerMm, 0.05);
  EXPECT_NEAR(h, 297 * kPtPerMm, 0.05);

  auto words = vx::test::PdfWords(pdf);
  // Paper space at 1:1 from the printable area's corner: (20,20) is 25 mm in.
  const Word* sheet = vx::test::FindPdfWord(words, "Sheet");
  ASSERT_NE(sheet, nullptr);
  EXPECT_NEAR(sheet->xMin, 25 * kPtPerMm, 3.0);
  // Model (10,10) through the viewport (2 mm a unit around (50,25), centred
  // at (150,100)) is paper (70,70): page (75,75) mm.
  const Word* chinese = vx::test::FindPdfWord(words, "中文");
  ASSERT_NE(chinese, nullptr);
  EXPECT_NEAR(chinese->xMin, 75 * kPtPerMm, 4.0);
  const Word* latin = vx::test::FindPdfWord(words, "Plot");
  ASSERT_NE(latin, nullptr);
  // Inside the viewport: paper 50..250 x 40..160, page 55..255 x 45..165 mm.
  EXPECT_GE(latin->xMin, 55 * kPtPerMm);
  EXPECT_LE(latin->xMax, 255 * kPtPerMm);
  // Measured from the top, the viewport's 45..165 mm turns into 132..252 mm on a page 297 mm high.
  EXPECT_GE(latin->yMin, (297 - 165) * kPtPerMm);
  EXPECT_LE(latin->yMax, (297 - 45) * kPtPerMm);
}

TEST_F(PlotEngineTest, PngContentIsClippedToThePlotArea) {
  // Half the drawing's window: what lies beyond it is clipped.
  PlotLayoutEx record = modelRecord(db.get(), L"$:Mivo Raster PNG.1.0");
  // A 50 x 25 window keeps the 2:1 shape of the full one, so it fills the same rectangle on the
  // page at 5.74 mm a unit instead of 2.87. That is why the limits below are those of the full
  // window.
  record.plotWindowAreaxmax = 50, record.plotWindowAreaymax = 25;
  ASSERT_EQ(plot(record, "clip.png"), eOk);
  Ink ink = pngInk(temp.path() / "clip.png");
  // 297 / 25.4 * 96 is 1122.5 and 210 / 25.4 * 96 is 793.7; both are rounded to whole pixels.
  ASSERT_EQ(ink.width, 1123);  // 297 mm at 96 dpi
  ASSERT_EQ(ink.height, 794);
  ASSERT_TRUE(ink.any());
  const double px = 96 / 25.4;
  // One pixel of slack on each side allows for rounding and smoothed edges. The left limit is
  // int(18.9) - 1 = 17 and the right one int(1103.6) + 1 = 1104.
  EXPECT_GE(ink.x0, int(5 * px) - 1);
  EXPECT_LE(ink.x1, int(292 * px) + 1);
  EXPECT_GE(ink.y0, int((210 - 176.75) * px) - 1);
  EXPECT_LE(ink.y1, int((210 - 33.25) * px) + 1);
  // The line from the window's corner runs right to the clip's far corner.
  EXPECT_GE(ink.x1, int(292 * px) - 3);
}

TEST_F(PlotEngineTest, RasterSizeFollowsPaperAndResolution) {
  auto folder = temp.folder("cfg");
  // The resolution comes from the configuration file, so the same driver can be run at 200 dpi as
  // well as at the 96 dpi it uses under its "$:" name.
  vx::test::writeText(folder / "Hi.pc3", "MIVO-PC3 1\nname = Hi\ndriver = Mivo Raster PNG.1.0\ndpi = 200\n");
  OdArray<OdString> folders;
  folders.append(OdString(vx::Utf8ToWide(folder.string()).c_str()));
  // Devices given by file name are looked up through this shared manager, so the folder has to be
  // set before the first plot.
  vxplPlotConfigManagerPtr()->setConfigFolders(folders);
  struct Case {
    const char* name;
    const wchar_t* device;
    double paperWidth, paperHeight;
    // In the cases below 0 goes with inches, 1 with millimetres and 2 with pixels. The paper size
    // stays in millimetres for 0 as well: 215.9 mm is 8.5 inches, and 8.5 * 96 = 816. For 2 the
    // size is the pixel count itself, whatever the resolution.
    int units;
    int width, height;
  };
  const Case cases[] = {
      {"A4 at 96 dpi", L"$:Mivo Raster PNG.1.0", 210, 297, 1, 794, 1123},
      {"A4 at 200 dpi", L"Hi.pc3", 210, 297, 1, 1654, 2339},
      {"letter at 96 dpi, paper in inches", L"$:Mivo Raster PNG.1.0", 215.9, 279.4, 0, 816, 1056},
      {"a pixel paper", L"Hi", 640, 480, 2, 640, 480},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built afresh for each case, so that one case's paper and units do not carry over into the
    // next.
    PlotLayoutEx record = modelRecord(db.get(), c.device);
    record.plotpaperWidth = c.paperWidth, record.plotpaperHeight = c.paperHeight;
    record.plotPaperUnits = c.units;
    // The record's margins belong to its own 297 x 210 mm sheet; without them the whole of each
    // page is printable.
    record.plotPaperMarginsxmin = record.plotPaperMarginsymin = 0;
    record.plotPaperMarginsxmax = record.plotPaperMarginsymax = 0;
    // Every case writes over the same file. The expected sizes all differ, so a picture left by
    // the previous case would fail the checks.
    ASSERT_EQ(plot(record, "size.png"), eOk);
    Ink ink = pngInk(temp.path() / "size.png");
    EXPECT_EQ(ink.width, c.width);
    EXPECT_EQ(ink.height, c.height);
    EXPECT_TRUE(ink.any());
  }
}

TEST_F(PlotEngineTest, BmpJpegEpsAndHpglFiles) {
  PlotLayoutEx record = modelRecord(db.get(), L"$:Mivo Raster BMP.1.0");
  ASSERT_EQ(plot(record, "sheet.bmp"), eOk);
  std::string bmp = readText(temp.path() / "sheet.bmp");
  // A BMP has a 14-byte file header and a 40-byte info header before its pixels. The length is
  // asserted first because the reads below index straight into those headers.
  ASSERT_GT(bmp.size(), 54u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(le32(bmp, 2), bmp.size());
  EXPECT_EQ(le32(bmp, 18), 1123u);  // width
  EXPECT_EQ(le32(bmp, 22), 794u);   // height
  EXPECT_EQ(uint8_t(bmp[28]), 24);  // bits a pixel
  // 96 dots an inch is 96 / 0.0254 = 3779.5 a metre, rounded up.
  EXPECT_EQ(le32(bmp, 38), 3780u);  // 96 dpi in pixels a metre
  // BMP rows are padded to a multiple of four bytes: 1123 * 3 = 3369 becomes 3372, and 794 such
  // rows plus the headers make 2677422 bytes.
  EXPECT_EQ(bmp.size(), 54u + ((1123 * 3 + 3) / 4 * 4) * 794u);
  EXPECT_NE(bmp.find_first_not_of('\xFF', 54), std::string::npos);  // something is drawn

  // JPEG as another reader sees it: size, resolution and colour.
  record.plotCfgName = L"$:Mivo Raster JEPG.1.0";
  ASSERT_EQ(plot(record, "sheet.jpg"), eOk);
  // The file tool judges the content independently of the code that wrote it; -b leaves the path
  // out of its answer, so the name cannot satisfy a check.
  std::string jpeg = runCommand("file -b '" + (temp.path() / "sheet.jpg").string() + "'");
  EXPECT_THAT(jpeg, HasSubstr("JPEG image data"));
  EXPECT_THAT(jpeg, HasSubstr("density 96x96"));
  EXPECT_THAT(jpeg, HasSubstr("1123x794"));
  EXPECT_THAT(jpeg, HasSubstr("components 3"));

  // Only the device changes between the formats, so page, window and scale are the same as for the
  // BMP.
  record.plotCfgName = L"$:eps 1.1";
  ASSERT_EQ(plot(record, "sheet.eps"), eOk);
  std::string eps = readText(temp.path() / "sheet.eps");
  EXPECT_THAT(eps.substr(0, 40), HasSubstr("EPSF"));
  // The drawing's box, in points from the lower-left corner, lies in the plot
  // area (5..292 x 33.25..176.75 mm) and reaches its corners with the line.
  std::smatch box;
  ASSERT_TRUE(std::regex_search(eps, box, std::regex("%%BoundingBox: (\\d+) (\\d+) (\\d+) (\\d+)")));
  // The box runs left, bottom, right, top in whole points, about 14, 94, 828 and 501 here. The
  // tolerance covers that rounding and the width of the line at the corners.
  EXPECT_NEAR(std::stod(box[1]), 5 * kPtPerMm, 1.5);
  EXPECT_NEAR(std::stod(box[2]), 33.25 * kPtPerMm, 1.5);
  EXPECT_NEAR(std::stod(box[3]), 292 * kPtPerMm, 1.5);
  EXPECT_NEAR(std::stod(box[4]), 176.75 * kPtPerMm, 1.5);

  record.plotCfgName = L"$:HPGL 1.0";
  ASSERT_EQ(plot(record, "sheet.plt"), eOk);
  std::string hpgl = readText(temp.path() / "sheet.plt");
  EXPECT_EQ(hpgl.substr(0, 3), "IN;");
  // The line from (0,0) starts at the plot area's corner (5, 33.25) mm, in
  // 0.025 mm units.
  EXPECT_THAT(hpgl, HasSubstr("PU200,1330;PD"));
  // LB writes a label up to its terminator, the byte 3. Both scripts have to arrive in one label
  // with the text unchanged.
  EXPECT_THAT(hpgl, HasSubstr("LB中文 Plot\x03"));
}

TEST_F(PlotEngineTest, ObjectLineweightsOnlyWhenTheRecordAsks) {
  // EPS shows each pen width in points: 0.1 mm is 0.2835, 2 mm is 5.6693 and
  // the default 0.25 mm is 0.7087.
  PlotLayoutEx record = modelRecord(db.get(), L"$:eps 1.1");
  // The record is used as modelRecord makes it, so this run shows the plot without object
  // lineweights.
  ASSERT_EQ(plot(record, "thin.eps"), eOk);
  std::string thin = readText(temp.path() / "thin.eps");
  // 0.1 / 25.4 * 72 = 0.283465, the pen for everything when lineweights are off. The 2 mm object
  // must not show its own width.
  EXPECT_THAT(thin, HasSubstr("0.283465 w"));
  EXPECT_THAT(thin, ::testing::Not(HasSubstr("5.669")));

  record.plotprintLineweights = true;
  ASSERT_EQ(plot(record, "weights.eps"), eOk);
  std::string weights = readText(temp.path() / "weights.eps");
  // Only the leading digits are fixed, as the number of decimals written is not what matters here.
  // The space and w tie the number to the operator that sets the line width.
  EXPECT_TRUE(std::regex_search(weights, std::regex(R"(5\.669\d* w)")));
  EXPECT_TRUE(std::regex_search(weights, std::regex(R"(0\.708\d* w)")));
  // The thin pen has to disappear entirely: with lineweights on, an object without a width of its
  // own takes the 0.25 mm default.
  EXPECT_THAT(weights, ::testing::Not(HasSubstr("0.283465 w")));
}

TEST_F(PlotEngineTest, OneDocumentHoldsEverySheetAsAPage) {
  // The two sheets differ in size, which lets the checks below tell the pages apart and shows that
  // each keeps its own paper.
  PlotLayoutEx first = modelRecord(db.get(), L"$:PDF 1.0");
  PlotLayoutEx second = layoutRecord(db.get(), L"$:PDF 1.0");
  VxPlPlotInfo firstInfo, secondInfo;
  prepare(firstInfo, first);
  prepare(secondInfo, second);

  VxPlPlotEngine* engine = nullptr;
  // The calls nest: beginPlot, beginDocument, then a beginPage and endPage pair for each sheet,
  // endDocument, endPlot and last destroy.
  ASSERT_EQ(VxPlPlotFactory::createPublishEngine(engine), eOk);
  ASSERT_EQ(engine->beginPlot(nullptr), eOk);
  engine->documentMode = 2;
  ASSERT_EQ(engine->beginDocument(firstInfo, L"set.dxf", nullptr, 1, true, out("set.pdf")), eOk);
  VxPlPlotPageInfo page1, page2;
  // The last argument is false while another sheet follows and true for the final one.
  ASSERT_EQ(engine->beginPage(page1, firstInfo, false), eOk);
  ASSERT_EQ(engine->endPage(), eOk);
  ASSERT_EQ(engine->beginPage(page2, secondInfo, true), eOk);
  ASSERT_EQ(engine->endPage(), eOk);
  // The engine fills in the page info handed to beginPage; pages count from one.
  EXPECT_EQ(page2.pageNumber(), 2);
  // Nothing is in place until the document ends.
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "set.pdf"));
  ASSERT_EQ(engine->endDocument(), eOk);
  EXPECT_EQ(engine->endPlot(), eOk);
  // Two pages, yet one file. The list belongs to the engine, so it is read before destroy.
  ASSERT_EQ(engine->writtenFiles().size(), 1u);
  engine->destroy();

  auto pdf = temp.path() / "set.pdf";
  EXPECT_EQ(vx::test::pdfPageCount(pdf), 2);
  double w = 0, h = 0;
  ASSERT_TRUE(vx::test::pdfPageSize(pdf, 1, w, h));
  EXPECT_NEAR(w, 297 * kPtPerMm, 0.05);
  ASSERT_TRUE(vx::test::pdfPageSize(pdf, 2, w, h));
  EXPECT_NEAR(w, 420 * kPtPerMm, 0.05);
  EXPECT_NEAR(h, 297 * kPtPerMm, 0.05);
  // The temporary word list lives until the end of this statement, long enough for the null check.
  // "Sheet" is paper space text of the layout, so the second page really holds the second record.
  EXPECT_NE(vx::test::FindPdfWord(vx::test::PdfWords(pdf, 2), "Sheet"), nullptr);

  // Single-page formats number the files of later pages.
  ASSERT_EQ(VxPlPlotFactory::createPublishEngine(engine), eOk);
  first.plotCfgName = second.plotCfgName = L"$:Mivo Raster PNG.1.0";
  // Both infos are given their records again after the device change, so the new job sees the PNG
  // driver.
  firstInfo.setPlotLayout(&first);
  secondInfo.setPlotLayout(&second);
  ASSERT_EQ(engine->beginPlot(nullptr), eOk);
  ASSERT_EQ(engine->beginDocument(firstInfo, L"set.dxf", nullptr, 1, true, out("set.png")), eOk);
  ASSERT_EQ(engine->beginPage(page1, firstInfo, false), eOk);
  ASSERT_EQ(engine->endPage(), eOk);
  ASSERT_EQ(engine->beginPage(page2, secondInfo, true), eOk);
  ASSERT_EQ(engine->endPage(), eOk);
  ASSERT_EQ(engine->endDocument(), eOk);
  engine->endPlot();
  engine->destroy();
  // The superset match is needed because set.pdf from the first job is still in the folder. The
  // first page keeps the plain name and the second gets "-2" before the extension.
  EXPECT_THAT(filesIn(temp.path()), ::testing::IsSupersetOf({"set-2.png", "set.png"}));
  EXPECT_EQ(pngInk(temp.path() / "set-2.png").width, 1587);  // 420 mm at 96 dpi
}

TEST_F(PlotEngineTest, FailedPlotsSayWhyAndLeaveNoFile) {
  auto folder = temp.folder("out");
  // An ordinary file where a folder is expected, so that no output can be created beneath it.
  vx::test::writeText(temp.path() / "plain", "a file, not a folder");
  auto cfg = temp.folder("cfg");
  // This device names a port; its case plots with toFile false, which is when the port matters.
  vx::test::writeText(cfg / "Port.pc3", "MIVO-PC3 1\nname = P\ndriver = PDF 1.0\nport = LPT1:\n");
  OdArray<OdString> folders;
  folders.append(OdString(vx::Utf8ToWide(cfg.string()).c_str()));
  vxplPlotConfigManagerPtr()->setConfigFolders(folders);
  struct Case {
    const char* name;
    const wchar_t* device;
    std::string file;
    bool toFile;
    // At 96 dpi a side of 20000 mm would need about 75591 pixels, which is what makes the last
    // case too large; 200 mm serves the others.
    double paper;  // width and height, mm
    // A fragment the error text must contain: the path, format, device or port at fault, or the
    // reason, so a general failure message is not enough.
    const char* message;
  };
  const Case cases[] = {
      {"missing folder", L"$:PDF 1.0", "none/x.pdf", true, 200, "none/x.pdf"},
      {"a file as folder", L"$:PDF 1.0", "plain/x.pdf", true, 200, "plain/x.pdf"},
      {"WMF", L"$:Mivo Raster WMF.1.0", "out/x.wmf", true, 200, "WMF"},
      {"EMF", L"$:Mivo Raster EMF.1.0", "out/x.emf", true, 200, "EMF"},
      {"DWF", L"$:dwf 6.0", "out/x.dwf", true, 200, "DWF"},
      {"DWFx", L"$:dwfx 6.0", "out/x.dwfx", true, 200, "DWFx"},
      {"no plot device", L"None", "out/x.pdf", true, 200, "no plot device"},
      {"unlisted device", L"Gone.pc3", "out/x.pdf", true, 200, "Gone.pc3"},
      {"named port", L"Port.pc3", "", false, 200, "LPT1:"},
      {"page too large to draw", L"$:Mivo Raster PNG.1.0", "out/x.png", true, 20000, "too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlotLayoutEx record = modelRecord(db.get(), c.device);
    record.plotpaperWidth = record.plotpaperHeight = c.paper;
    VxPlPlotInfo info;
    prepare(info, record);
    VxPlPlotEngine* engine = nullptr;
    ASSERT_EQ(VxPlPlotFactory::createPlotEngine(engine), eOk);
    ASSERT_EQ(engine->beginPlot(nullptr), eOk);
    OdResult r = engine->beginDocument(info, L"test.dxf", nullptr, 1, c.toFile, out(c.file));
    // Some failures may surface in beginDocument and others not until the document is written, so
    // either call may report them. endDocument is called just for a document that was opened.
    if (r == eOk) r = engine->endDocument();
    EXPECT_NE(r, eOk);
    // The text is read while the engine still exists; destroy follows shortly.
    EXPECT_THAT(vx::WideToUtf8(engine->lastError().c_str()), HasSubstr(c.message));
    engine->endPlot();
    engine->destroy();
    // The check covers "out" because the temporary folder itself holds the test's own files and
    // can't be empty.
    EXPECT_THAT(filesIn(folder), ::testing::IsEmpty());
  }
}

TEST_F(PlotEngineTest, TheProtocolIsKept) {
  PlotLayoutEx record = modelRecord(db.get(), L"$:PDF 1.0");
  VxPlPlotInfo info;
  prepare(info, record);
  VxPlPlotEngine* engine = nullptr;
  ASSERT_EQ(VxPlPlotFactory::createPlotEngine(engine), eOk);
  VxPlPlotPageInfo page;
  // Each refused call is made in a state where it does not belong: here no plot has begun. The
  // refusals must leave the state untouched, since the proper calls that follow are expected to
  // succeed.
  EXPECT_NE(engine->beginDocument(info, L"d", nullptr, 1, true, out("a.pdf")), eOk);
  EXPECT_NE(engine->endPlot(), eOk);
  ASSERT_EQ(engine->beginPlot(nullptr), eOk);
  EXPECT_NE(engine->beginPlot(nullptr), eOk);
  EXPECT_NE(engine->beginPage(page, info, true), eOk);
  EXPECT_NE(engine->endDocument(), eOk);
  ASSERT_EQ(engine->beginDocument(info, L"d", nullptr, 1, true, out("a.pdf")), eOk);
  // A second document is refused while the first is open, and the first stays open.
  EXPECT_NE(engine->beginDocument(info, L"d", nullptr, 1, true, out("b.pdf")), eOk);
  EXPECT_NE(engine->endPage(), eOk);
  // Ending the job with the document open abandons it.
  EXPECT_EQ(engine->endPlot(), eOk);
  engine->destroy();
  // Neither a.pdf from the abandoned document nor b.pdf from the refused one may exist.
  EXPECT_THAT(filesIn(temp.path()), ::testing::IsEmpty());

  // The failure set here applies to all three factory functions and to more than one call.
  VxPlPlotFactory::setCreationFailure(eNotApplicable);
  EXPECT_EQ(VxPlPlotFactory::createPlotEngine(engine), eNotApplicable);
  // The variable still held the destroyed engine's address, so null proves that the failing
  // factory cleared it.
  EXPECT_EQ(engine, nullptr);
  EXPECT_EQ(VxPlPlotFactory::createPreviewEngine(engine, 1), eNotApplicable);
  EXPECT_EQ(VxPlPlotFactory::createPublishEngine(engine), eNotApplicable);
}

// A progress window that keeps what the engine does to it: the sheet bar's
// positions (its range is the test's) and whether the plot is cancelled.
struct RecordingProgress : VxPlPlotProgressDialog {
  // Set before the plot begins; the engine learns of it through isPlotCancelled.
  bool cancelled = false;
  int low = 0, high = 100;
  // Borrowed from the test, which must keep it alive while the engine may move the bar. Null means
  // that nothing is recorded.
  std::vector<std::string>* log = nullptr;
  bool isPlotCancelled() const override { return cancelled; }
  void setPlotCancelStatus(int) override {}
  int getPlotCancelStatus() const override { return 0; }
  void setPlotProgressRange(int, int) override {}
  void getPlotProgressRange(int&, int&) const override {}
  void setPlotProgressPos(int) override {}
  int getPlotProgressPos() const override { return 0; }
  // This stays false, so a cancelled plot in these tests can come only from the plot-wide flag.
  bool isSheetCancelled() const override { return false; }
  void setSheetCancelStatus(int) override {}
  int getSheetCancelStatus() const override { return 0; }
  void setSheetProgressRange(int, int) override {}
  // The engine gets its range from here; the setter above ignores its arguments, so the engine
  // cannot replace the test's range.
  void getSheetProgressRange(int& l, int& h) const override { l = low, h = high; }
  void setSheetProgressPos(int position) override {
    if (log) log->push_back("bar " + std::to_string(position));
  }
  int getSheetProgressPos() const override { return 0; }
  bool setVisible(bool) override { return true; }
  bool isVisible() const override { return true; }
  bool setStatusText(const wchar_t*) override { return true; }
  bool getStatusText(wchar_t*&) const override { return false; }
  void reservedHook() override {}
  bool resetPlotStatus() override { return true; }
  bool markPlotEnded() override { return true; }
  bool resetSheetStatus() override { return true; }
  bool markSheetEnded() override { return true; }
  bool setMessageString(int, const wchar_t*) override { return true; }
  bool getMessageString(int, wchar_t*&) const override { return true; }
  bool isSingleSheet() const override { return true; }
  // Does nothing because the test holds the object on its stack; deleting it here would be an
  // error.
  void destroy() override {}
};

TEST_F(PlotEngineTest, APlotCancelledInTheProgressWindowWritesNothing) {
  RecordingProgress progress;
  progress.cancelled = true;
  PlotLayoutEx record = modelRecord(db.get(), L"$:PDF 1.0");
  VxPlPlotInfo info;
  prepare(info, record);
  VxPlPlotEngine* engine = nullptr;
  ASSERT_EQ(VxPlPlotFactory::createPlotEngine(engine), eOk);
  ASSERT_EQ(engine->beginPlot(&progress), eOk);
  // Opening the document succeeds even though the flag is already set; the cancellation is
  // reported by endDocument, where the page would be written.
  ASSERT_EQ(engine->beginDocument(info, L"d", nullptr, 1, true, out("c.pdf")), eOk);
  EXPECT_NE(engine->endDocument(), eOk);
  EXPECT_THAT(vx::WideToUtf8(engine->lastError().c_str()), HasSubstr("cancelled"));
  engine->endPlot();
  engine->destroy();
  EXPECT_THAT(filesIn(temp.path()), ::testing::IsEmpty());
}

TEST_F(PlotEngineTest, APlotMovesTheSheetBarThroughItsRangeAndTellsEachSheetsStatus) {
  for (VxPlPlotEngine::Kind kind : {VxPlPlotEngine::kPlot, VxPlPlotEngine::kPreview}) {
    SCOPED_TRACE(kind);
    std::vector<std::string> log;
    RecordingProgress progress;
    // A range that neither starts at zero nor spans 100 shows that positions are scaled and
    // shifted: 10 percent is 100 + 0.1 * 200 = 120, 60 percent is 220 and 90 percent is 280.
    progress.low = 100, progress.high = 300;
    progress.log = &log;
    PlotLayoutEx record = modelRecord(db.get(), L"$:PDF 1.0");
    VxPlPlotInfo info;
    prepare(info, record);
    VxPlPlotEngine* engine = nullptr;
    ASSERT_EQ(kind == VxPlPlotEngine::kPlot ? VxPlPlotFactory::createPlotEngine(engine)
                                            : VxPlPlotFactory::createPreviewEngine(engine, 0),
              eOk);
    // The handler refers to log and info, both declared before the engine is created and still
    // alive when it is destroyed.
    engine->setSheetStatusHandler([&](int status, const VxPlPlotInfo& sheet) {
      log.push_back("status " + std::to_string(status));
      // Compares addresses: the handler must receive the caller's own info, not a copy.
      EXPECT_EQ(&sheet, &info);
    });
    ASSERT_EQ(engine->beginPlot(&progress), eOk);
    ASSERT_EQ(engine->beginDocument(info, L"d", nullptr, 1, true, out("s.pdf")), eOk);
    ASSERT_EQ(engine->endDocument(), eOk);
    engine->endPlot();
    engine->destroy();
    // Drawn (regenerated), then written (sent); a preview leaves the bar to
    // its caller.
    const std::vector<std::string> plotted = {"bar 100", "status 0", "bar 120", "bar 220", "status 1", "bar 280",
                                              "bar 300"};
    // Comparing the whole log checks the order too and catches any extra step. For a preview it
    // must be empty, so the status handler stays silent as well.
    EXPECT_EQ(log, kind == VxPlPlotEngine::kPlot ? plotted : std::vector<std::string>{});
  }
}

TEST_F(PlotEngineTest, PreviewRendersThePageAndReturnsTheViewersChoice) {
  PlotLayoutEx record = modelRecord(db.get(), L"$:PDF 1.0");
  // One step of rotation is a quarter turn, which the handler sees as 90 degrees.
  record.plotRotation = 1;
  VxPlPlotInfo info;
  prepare(info, record);
  int calls = 0;
  // The handler is set on the class and not on one engine, so it can be in place before the engine
  // exists. It runs inside endDocument, and its return value becomes the engine's result.
  VxPlPlotEngine::setPreviewHandler([&](VxPlPlotEngine& engine) {
    ++calls;
    EXPECT_EQ(engine.flags, 1u);
    EXPECT_EQ(engine.pageRotation, 90);
    EXPECT_EQ(engine.previewImage().width, 297);  // 297 mm at 25.4 dpi
    EXPECT_EQ(engine.previewImage().height, 210);
    return VxPlPlotEngine::kPreviewPlot;
  });
  VxPlPlotEngine* engine = nullptr;
  ASSERT_EQ(VxPlPlotFactory::createPreviewEngine(engine, 1), eOk);
  // At 25.4 dots an inch a pixel is one millimetre, so pixel sizes can be compared directly with
  // the paper. It has to be set before the page is rendered.
  engine->previewDpi = 25.4;
  // Until a viewer has answered, the result reads as closed.
  EXPECT_EQ(engine->result, VxPlPlotEngine::kPreviewClosed);
  ASSERT_EQ(engine->beginPlot(nullptr), eOk);
  EXPECT_EQ(engine->running, 1);
  // A preview needs neither a file name nor output to a file.
  ASSERT_EQ(engine->beginDocument(info, L"d", nullptr, 1, false, L""), eOk);
  ASSERT_EQ(engine->endDocument(), eOk);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(engine->result, VxPlPlotEngine::kPreviewPlot);
  EXPECT_TRUE(engine->writtenFiles().empty());
  const VxPlPreviewImage& image = engine->previewImage();
  bool inked = false;
  // Pixels take four bytes each. Looking at two colour bytes is enough to find something that is
  // not white.
  for (size_t i = 0; i + 3 < image.pixels.size(); i += 4)
    inked = inked || image.pixels[i] != 0xFF || image.pixels[i + 1] != 0xFF;
  EXPECT_TRUE(inked);

  // The preview context's page is the sheet turned back upright: the plot
  // turned it a quarter counter-clockwise.
  const VxPlPreviewImage& upright = engine->uprightImage();
  ASSERT_EQ(upright.width, image.height);
  ASSERT_EQ(upright.height, image.width);
  // Rows are stride bytes apart, so the offset is worked out in bytes before the row is read as
  // 32-bit pixels. Widening y first keeps the product from overflowing an int.
  auto at = [](const VxPlPreviewImage& page, int x, int y) {
    return reinterpret_cast<const uint32_t*>(page.pixels.data() + static_cast<size_t>(y) * page.stride)[x];
  };
  // Turning back sends the upright pixel (x, y) to (y, height - 1 - x) of the page. With a 297 x
  // 210 page, the upright top-left corner is the page's bottom-left, (0, 209), and the upright
  // top-right corner is the page's (0, 0).
  int differing = 0;
  for (int y = 0; y < upright.height; ++y)
    for (int x = 0; x < upright.width; ++x) differing += at(upright, x, y) != at(image, y, image.height - 1 - x);
  EXPECT_EQ(differing, 0);
  PreviewDC_Interface& dc = engine->previewDC;
  // The numbers are the Win32 GetDeviceCaps indexes: 110 and 111 give the full page, 112 and 113
  // the offset of the printable area, 8 and 10 its size, and 88 the dots an inch across.
  EXPECT_EQ(dc.getDeviceCaps(110), upright.width);
  EXPECT_EQ(dc.getDeviceCaps(111), upright.height);
  // The capability is an integer, so 25.4 is cut to 25.
  EXPECT_EQ(dc.getDeviceCaps(88), 25);
  // Left margin, printable width and right margin must add up to the page, which ties the
  // context's numbers to the engine's printable rectangle.
  EXPECT_EQ(dc.getDeviceCaps(8) + dc.getDeviceCaps(112) + (upright.width - engine->uprightPrintable().right),
            upright.width);
  EXPECT_EQ(dc.getDeviceCaps(1), 0);

  // Drawn through a mapping at half size: the ink lands where the mapping
  // puts the page's ink.
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  // The bitmap is made from the screen context because a new memory context holds a monochrome
  // bitmap, and one made from it would be monochrome too.
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, upright.width, upright.height);
  ::ReleaseDC(nullptr, screen);
  // The previous bitmap is kept so that it can be selected back in; a bitmap still selected into a
  // context cannot be deleted.
  HGDIOBJ old = ::SelectObject(memory, bitmap);
  const RECT all{0, 0, upright.width, upright.height};
  HBRUSH white = ::CreateSolidBrush(RGB(255, 255, 255));
  ::FillRect(memory, &all, white);
  ::DeleteObject(white);
  const int left = dc.getDeviceCaps(112), top = dc.getDeviceCaps(113);
  // The printable size becomes the window extent and half of it the viewport extent, so two
  // logical units make one pixel. The map mode is set first because GDI ignores extents in its
  // fixed modes. The origin lies at half the margins, so page pixel (x, y) ends up at (x / 2, y /
  // 2).
  const SIZE printable{dc.getDeviceCaps(8), dc.getDeviceCaps(10)};
  ::SetMapMode(memory, MM_ANISOTROPIC);
  ::SetWindowExtEx(memory, printable.cx, printable.cy, nullptr);
  ::SetViewportExtEx(memory, printable.cx / 2, printable.cy / 2, nullptr);
  ::SetViewportOrgEx(memory, left / 2, top / 2, nullptr);
  // One structure serves as both input and output. The size can be given so that a request that is
  // too short can be tried.
  auto escape = [&dc](int32_t code, void* data, int size = sizeof(PreviewEscapeRequest)) {
    PreviewEscapeRequest request;
    request.code = code;
    request.data = data;
    return dc.escape(0, size, &request, size, &request);
  };
  dc.beginPreview();
  EXPECT_EQ(escape(vx::vplt::kEscapeSetTarget, memory), 1);
  // The rectangle is in the target's logical units and covers the whole printable area.
  RECT area{0, 0, printable.cx, printable.cy};
  EXPECT_EQ(escape(vx::vplt::kEscapeSetRect, &area), 1);
  PreviewDrawRequest stop;
  // A nonzero answer from the callback stops the drawing, reported as 2, where a finished draw
  // gives 1.
  stop.abort = [](void*) { return 1; };
  EXPECT_EQ(escape(vx::vplt::kEscapeDraw, &stop), 2);
  // Eight bytes cannot hold the request with its code and pointer, so the call is rejected with
  // -1, which differs from the 0 given for the unsupported code below.
  EXPECT_EQ(escape(vx::vplt::kEscapeDraw, &stop, 8), -1);
  EXPECT_EQ(escape(3, nullptr), 0);
  auto dark = [](COLORREF c) { return GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128; };
  // The box starts inside out, with right and bottom at -1, so a picture without ink is recognised
  // by right staying -1. The explicit LONG is needed because std::min and std::max want both
  // arguments of one type.
  auto inkBox = [&](auto pixel, int width, int height) {
    RECT box{width, height, -1, -1};
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (dark(pixel(x, y))) box = RECT{std::min<LONG>(box.left, x), std::min<LONG>(box.top, y),
                                          std::max<LONG>(box.right, x), std::max<LONG>(box.bottom, y)};
    return box;
  };
  EXPECT_EQ(inkBox([&](int x, int y) { return vx::win32::BitmapPixel(bitmap, x, y); }, upright.width, upright.height).right,
            -1);  // stopped before the first band
  PreviewDrawRequest go;
  EXPECT_EQ(escape(vx::vplt::kEscapeDraw, &go), 1);
  const RECT drawn = inkBox([&](int x, int y) { return vx::win32::BitmapPixel(bitmap, x, y); }, upright.width, upright.height);
  const RECT page = inkBox(
      [&](int x, int y) {
        // Page pixels keep red in bits 16 to 23, whereas a COLORREF keeps it in the lowest byte,
        // so the channels are repacked before the shared ink test.
        const uint32_t p = at(upright, x, y);
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
      },
      upright.width, upright.height);
  // Without ink on the page the comparisons below would say nothing.
  ASSERT_GE(page.right, 0);
  EXPECT_NEAR(drawn.left, page.left / 2, 1);
  EXPECT_NEAR(drawn.top, page.top / 2, 1);
  EXPECT_NEAR(drawn.right, page.right / 2, 1);
  EXPECT_NEAR(drawn.bottom, page.bottom / 2, 1);
  ::SelectObject(memory, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  engine->endPlot();
  engine->destroy();
  EXPECT_THAT(filesIn(temp.path()), ::testing::IsEmpty());
}

// The upright page drawn around its pixel `at` through the view's mapping
// at `zoom`, into a size x size bitmap on white; the bitmap's pixels.
struct ZoomedDraw {
  // Row by row from the top, size pixels to a row.
  std::vector<COLORREF> pixels;
  int size = 0;
  // What the draw escape returned: 1 when finished, 2 when the callback stopped it.
  int result = 0;
  bool ink(int x, int y) const {
    const COLORREF c = pixels[static_cast<size_t>(y) * size + x];
    // Judges by the darkest channel, so coloured strokes and partly smoothed edges count as ink as
    // well as black.
    return std::min({GetRValue(c), GetGValue(c), GetBValue(c)}) < 160;
  }
};

ZoomedDraw DrawZoomed(PreviewDC_Interface& dc, POINT at, int zoom, int size, int64_t quality,
                      int (*abort)(void*) = nullptr) {
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, size, size);
  ::ReleaseDC(nullptr, screen);
  HGDIOBJ old = ::SelectObject(memory, bitmap);
  const RECT all{0, 0, size, size};
  HBRUSH white = ::CreateSolidBrush(RGB(255, 255, 255));
  ::FillRect(memory, &all, white);
  ::DeleteObject(white);
  // The point is given in page pixels while the mapping counts from the printable corner, so the
  // corner is subtracted. With zoom 8 and size 160, a point 30 pixels right of the corner gets the
  // origin 80 - 240 = -160 and lands at 240 - 160 = 80, the middle.
  const POINT corner{dc.getDeviceCaps(112), dc.getDeviceCaps(113)};
  const SIZE printable{dc.getDeviceCaps(8), dc.getDeviceCaps(10)};
  ::SetMapMode(memory, MM_ANISOTROPIC);
  ::SetWindowExtEx(memory, printable.cx, printable.cy, nullptr);
  ::SetViewportExtEx(memory, printable.cx * zoom, printable.cy * zoom, nullptr);
  ::SetViewportOrgEx(memory, size / 2 - (at.x - corner.x) * zoom, size / 2 - (at.y - corner.y) * zoom, nullptr);
  auto escape = [&dc](int32_t code, void* data) {
    PreviewEscapeRequest request;
    request.code = code;
    request.data = data;
    return dc.escape(0, sizeof request, &request, sizeof request, &request);
  };
  escape(vx::vplt::kEscapeSetTarget, memory);
  // GetClipBox answers in logical units, so it has to follow the mapping. At zoom 8 a 160-pixel
  // bitmap shows 20 page pixels, and the area asked for is that part cut to the printable
  // rectangle.
  RECT clip{};
  ::GetClipBox(memory, &clip);
  RECT area{std::max<LONG>(0, clip.left), std::max<LONG>(0, clip.top), std::min<LONG>(printable.cx, clip.right),
            std::min<LONG>(printable.cy, clip.bottom)};
  escape(vx::vplt::kEscapeSetRect, &area);
  PreviewDrawRequest request;
  request.abort = abort;
  request.quality = quality;
  ZoomedDraw out;
  out.result = escape(vx::vplt::kEscapeDraw, &request);
  out.size = size;
  // The pixels are copied out here because the bitmap is deleted before the function returns.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) out.pixels.push_back(vx::win32::BitmapPixel(bitmap, x, y));
  ::SelectObject(memory, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  return out;
}

// The inked rows of a column of the drawing: first and last, -1 for none.
std::pair<int, int> InkedRows(const ZoomedDraw& draw, int x) {
  std::pair<int, int> rows{-1, -1};
  // The first inked row is kept once found and the last moves on with each further one; gaps
  // between them are not noticed.
  for (int y = 0; y < draw.size; ++y)
    if (draw.ink(x, y)) rows = {rows.first < 0 ? y : rows.first, y};
  return rows;
}

TEST_F(PlotEngineTest, AZoomedFullPreviewDrawsTheSheetAgainSharpWhereTheScaledPictureLies) {
  constexpr int kZoom = 8, kSize = 160;
  // Every quarter turn is tried, since drawing the sheet again must apply the same turn as the
  // upright page.
  for (int rotation : {0, 1, 2, 3}) {
    SCOPED_TRACE(rotation);
    PlotLayoutEx record = modelRecord(db.get(), L"$:PDF 1.0");
    record.plotRotation = rotation;
    VxPlPlotInfo info;
    prepare(info, record);
    POINT at{};
    // Declared outside the handler, which fills them during endDocument, so that they can be
    // compared after the engine is gone.
    ZoomedDraw sharp, quick, stopped;  // the quick draw scales the kept page
    VxPlPlotEngine::setPreviewHandler([&](VxPlPlotEngine& engine) {
      // The drawing's extents are the line's, (0,0)-(100,50); the circle's
      // lowest point, (50,15), is drawn with a horizontal stroke.
      const VxPlPreviewImage& page = engine.uprightImage();
      RECT box{page.width, page.height, -1, -1};
      for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
          const uint32_t p = reinterpret_cast<const uint32_t*>(page.pixels.data() + size_t(y) * page.stride)[x];
          // The lowest byte is blue; for the dark strokes sought here it is enough, with the same
          // threshold as ZoomedDraw::ink.
          if ((p & 0xFF) < 160)
            box = RECT{std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x),
                       std::max<LONG>(box.bottom, y)};
        }
      // The circle's lowest point is halfway along the 100 units and 15 of 50 up, hence the middle
      // column and three tenths above the bottom. Working from the upright page makes this hold
      // for each rotation.
      at = POINT{(box.left + box.right) / 2, box.bottom - (box.bottom - box.top) * 3 / 10};
      // These draws have to happen inside the handler, while the viewer is running and the sheet
      // can still be drawn again. Quality 1 asks for that, quality 2 for the scaled page.
      sharp = DrawZoomed(engine.previewDC, at, kZoom, kSize, 1);
      quick = DrawZoomed(engine.previewDC, at, kZoom, kSize, 2);
      stopped = DrawZoomed(engine.previewDC, at, kZoom, kSize, 1, [](void*) { return 1; });
      return VxPlPlotEngine::kPreviewClosed;
    });
    VxPlPlotEngine* engine = nullptr;
    ASSERT_EQ(VxPlPlotFactory::createPreviewEngine(engine, 0), eOk);
    ASSERT_EQ(engine->beginPlot(nullptr), eOk);
    ASSERT_EQ(engine->beginDocument(info, L"d", nullptr, 1, false, L""), eOk);
    ASSERT_EQ(engine->endDocument(), eOk);
    // Once the viewer is done the sheet is no longer drawn again: the
    // kept page, scaled, is what a late draw shows.
    const ZoomedDraw scaled = DrawZoomed(engine->previewDC, at, kZoom, kSize, 1);
    engine->endPlot();
    engine->destroy();

    EXPECT_EQ(sharp.result, 1);
    EXPECT_EQ(scaled.result, 1);
    EXPECT_EQ(quick.result, 1);
    EXPECT_EQ(stopped.result, 2);
    // A stopped draw must leave the middle column white, with no scaled picture put there in its
    // place.
    EXPECT_EQ(InkedRows(stopped, kSize / 2).first, -1);
    // The circle's stroke crosses the middle column: a page pixel or two
    // blown up in the scaled picture, a few pixels drawn
    // sharp, lying within the scaled stroke.
    const auto wide = InkedRows(scaled, kSize / 2), thin = InkedRows(sharp, kSize / 2);
    ASSERT_GE(wide.first, 0);
    ASSERT_GE(thin.first, 0);
    // One page pixel covers eight bitmap rows at this zoom, so a scaled stroke cannot be thinner
    // than that, whereas a redrawn one stays within three.
    EXPECT_GE(wide.second - wide.first + 1, kZoom);
    EXPECT_LE(thin.second - thin.first + 1, 3);
    // The sharp stroke must lie inside the scaled one, give or take a row; a redraw with a wrong
    // offset or turn would fall outside.
    EXPECT_GE(thin.first, wide.first - 1);
    EXPECT_LE(thin.second, wide.second + 1);
  }
}

TEST_F(PlotEngineTest, PlotLayoutTakesDriverDeviceNames) {
  // The driver name is in lower case here, unlike in the other tests, and must still find the PDF
  // driver.
  PlotLayoutEx record = modelRecord(db.get(), L"$:pdf 1.0");
  VxPlPlotJobResult r = vxplPlotLayout(record, db.get(), 1, true, out("job.pdf"));
  ASSERT_EQ(r.status, eOk) << vx::WideToUtf8(r.message.c_str());
  EXPECT_EQ(r.fileName, out("job.pdf"));
  EXPECT_EQ(vx::test::pdfPageCount(temp.path() / "job.pdf"), 1);

  // Found by name when the record has no layout id.
  PlotLayoutEx named = layoutRecord(db.get(), L"$:PDF 1.0");
  // With a null id the layout has to be looked up in the drawing by the record's layoutName.
  named.layoutId = OdDbObjectId::kNull;
  r = vxplPlotLayout(named, db.get(), 1, true, out("named.pdf"));
  ASSERT_EQ(r.status, eOk) << vx::WideToUtf8(r.message.c_str());
  EXPECT_NE(vx::test::FindPdfWord(vx::test::PdfWords(temp.path() / "named.pdf"), "Sheet"), nullptr);

  // No layout has this name; the lookup must fail and mention it instead of falling back to
  // another layout.
  named.layoutName = L"Layout9";
  r = vxplPlotLayout(named, db.get(), 1, true, out("none.pdf"));
  EXPECT_NE(r.status, eOk);
  EXPECT_THAT(vx::WideToUtf8(r.message.c_str()), HasSubstr("Layout9"));

  // Without a file name the drawing's own name is needed.
  r = vxplPlotLayout(record, db.get(), 1, false, L"");
  // The fixture's drawing was made in memory, so there is no drawing file from which a name could
  // be derived.
  EXPECT_NE(r.status, eOk);
  EXPECT_THAT(vx::WideToUtf8(r.message.c_str()), HasSubstr("file name"));

  record.plotCfgName = L"$:dwf 6.0";
  r = vxplPlotLayout(record, db.get(), 1, true, out("job.dwf"));
  // A format that cannot be written has its own status, so a caller can tell it from other
  // failures; the message names the format.
  EXPECT_EQ(r.status, eNotApplicable);
  EXPECT_THAT(vx::WideToUtf8(r.message.c_str()), HasSubstr("DWF"));
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "job.dwf"));

  // A failure to create the engine has to come back unchanged as the status of the job.
  VxPlPlotFactory::setCreationFailure(eNotApplicable);
  r = vxplPlotLayout(modelRecord(db.get(), L"$:PDF 1.0"), db.get(), 1, true, out("x.pdf"));
  EXPECT_EQ(r.status, eNotApplicable);
}

TEST_F(PlotEngineTest, APlotBesideTheDrawingTakesItsName) {
  OdString path = out("site plan.dxf");
  db->writeFile(path);
  // The drawing is written and read back so that the database comes from a file whose name the
  // plot can use.
  OdDbDatabasePtr saved = oddbHostApplicationServices()->readFile(path);
  PlotLayoutEx record = modelRecord(saved.get(), L"$:PDF 1.0");
  VxPlPlotJobResult r = vxplPlotLayout(record, saved.get(), 1, false, L"");
  ASSERT_EQ(r.status, eOk) << vx::WideToUtf8(r.message.c_str());
  // The name joins the drawing's name without its extension, a dash, the layout's name and the
  // extension of the device's format, in the drawing's folder. The space is kept.
  EXPECT_EQ(r.fileName, out("site plan-Model.pdf"));
  EXPECT_TRUE(std::filesystem::exists(temp.path() / "site plan-Model.pdf"));
}

}  // namespace
