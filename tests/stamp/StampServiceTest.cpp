// "MivoPlotStampService": the stamp text of a sheet, its lines, its font
// height and offsets in device units, the plot log, and the stamp the plot
// engine draws with the module's service.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PdfWords.h"
#include "StampModuleFixture.h"
#include "StampTestSupport.h"
#include "base/Utf.h"
#include "frame/HostServices.h"
#include "sdk/DbDatabase.h"
#include "stamp/PlotStampService.h"
#include "stamp/StampContent.h"
#include "stamp/StampFontFace.h"
#include "vplt/PlotJob.h"

namespace {

namespace fs = std::filesystem;
using vx::test::FileBytes;
using vx::test::WidePath;

// The stand-in's faces are 2048 units to the em with capitals 1475 high.
constexpr double kEmPerCapital = 2048.0 / 1475.0;

class StampServiceTest : public vx::test::StampModuleTest {
 protected:
  void SetUp() override {
    StampModuleTest::SetUp();
    OpenSitePlan();
  }
  // The service built on the settings in `mark` (made the host's file).
  OdSmartPtr<VxPlotStampServiceImpl> ServiceOn(const VxPlotStampMark& mark) {
    // The settings file is written and named to the host before the service is made.
    // kOdRxObjAttach hands the reference that comes with new to the smart pointer without adding
    // another.
    UseSettings(mark);
    return OdSmartPtr<VxPlotStampServiceImpl>(new VxPlotStampServiceImpl, kOdRxObjAttach);
  }
  std::wstring DrawingPath() const { return vx::Utf8ToWide(drawingPath.string()); }
};

TEST_F(StampServiceTest, TheTextHoldsTheChosenItemsInTheirOrder) {
  const std::wstring path = DrawingPath();
  const struct {
    const char* name;
    const wchar_t* layout;
    void (*choose)(VxPlotStampMark&);
    std::wstring expected;
  } cases[] = {
      {"drawing, layout and date", L"Layout1",
       [](VxPlotStampMark& m) { m.drawingNameOn = m.layoutNameOn = m.dateTimeOn = 1; },
       path + L", Layout1, 2026-12-29 09:30:05"},
      {"model space is named by the text 20020", L"Model", [](VxPlotStampMark& m) { m.layoutNameOn = 1; }, L"模型"},
      {"login and device", L"Layout1", [](VxPlotStampMark& m) { m.loginNameOn = m.deviceNameOn = 1; },
       L"mivo-user, $:PDF 1.0"},
      {"user values only when not empty", L"Layout1",
       [](VxPlotStampMark& m) {
         m.layoutNameOn = 1;
         m.userField1Value = L"";
         m.userField2Value = L"北京站";
       },
       L"Layout1, 北京站"},
      {"nothing chosen", L"Layout1", [](VxPlotStampMark&) {}, L""},
  };
  // The expected date and login are the fixture's fixed ones, and the path is that of the drawing
  // copied for this test. An empty item leaves no separator behind: with the first user value
  // empty the text is Layout1, 北京站, with a single comma.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VxPlotStampMark mark;
    c.choose(mark);
    const PlotLayoutEx record = LayoutRecord(c.layout);
    EXPECT_EQ(std::wstring(BuildStampText(mark, record).GetString()), c.expected);
  }
}

TEST_F(StampServiceTest, PaperAndScaleComeInThePapersOwnUnits) {
  VxPlotStampMark mark;
  mark.paperSizeOn = 1;
  PlotLayoutEx record = LayoutRecord(L"Layout1");
  record.plotpaperDesc = L"My own paper";  // unknown to the paper service: the record's name stands
  EXPECT_EQ(std::wstring(BuildStampText(mark, record).GetString()), L"My own paper");

  // Numbers print as the drawing's DIMZIN asks: the site plan drops
  // trailing and leading zeros.
  const struct {
    const char* name;
    double n, d;
    int recordUnits, paperUnits;
    const wchar_t* expected;
  } scales[] = {
      {"same units", 1, 2, 1, 1, L"1:2"},
      {"paper in inches, record in millimetres", 1, 2, 1, 0, L"1:50.8"},
      {"paper in millimetres, record in inches", 1, 2, 0, 1, L"1:.0787"},
      {"pixel paper keeps the numbers", 2, 4, 1, 2, L"2:4"},
      {"a zero numerator gives no scale", 0, 2, 1, 0, L""},
      {"a zero denominator gives no scale", 1, 0, 1, 1, L""},
  };
  for (const auto& s : scales) {
    SCOPED_TRACE(s.name);
    record.plotnumerator = s.n;
    record.plotdenominator = s.d;
    record.plotPaperUnits = s.recordUnits;
    // With the record in millimetres and the paper in inches, the 2 is multiplied by 25.4 to give
    // 50.8; the other way round it is divided, giving 0.0787, printed without its leading zero. A
    // zero on either side yields an empty text rather than a meaningless ratio.
    EXPECT_EQ(std::wstring(FormatStampScale(record, s.paperUnits).GetString()), s.expected);
  }
}

TEST_F(StampServiceTest, TwoLinesPutTheFirstThreeItemsOnTheSecondLine) {
  const struct {
    const wchar_t* text;
    bool single;
    const wchar_t *first, *second;
  } cases[] = {
      {L"a, b, c, d, e", false, L"d, e", L"a, b, c,"},
      {L"a, b, c", false, L"a, b, c", L""},
      {L"a", false, L"a", L""},
      {L"a, b, c, d", true, L"a, b, c, d", L""},
      {L"", false, L"", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.text));
    // A split needs more than three items. Five give "a, b, c," as the second line, its closing
    // comma kept, and "d, e" as the first; exactly three stay together.
    const StampLines lines = SplitStampLines(c.text, c.single);
    EXPECT_EQ(std::wstring(lines.first.GetString()), c.first);
    EXPECT_EQ(std::wstring(lines.second.GetString()), c.second);
  }
}

TEST_F(StampServiceTest, HeightAndOffsetsAreDeviceUnits) {
  const struct {
    const char* name;
    int recordUnits, paperUnits;
    double scale;
    int height, x, y;
  } cases[] = {
      // 0.5 - 2 x 5.08 mm x em/capital, cut toward zero; 2 x 2.54 mm + 0.5.
      {"millimetres at 2 units a millimetre", Inches, 1, 2.0, static_cast<int>(0.5 - 2 * 5.08 * kEmPerCapital), 5, 5},
      {"pixels on a pixel paper take no scale", Pixels, 2, 2.0, static_cast<int>(0.5 - 10 * kEmPerCapital), 10, 10},
      {"pixels on a millimetre paper use the millimetres", Pixels, 1, 2.0,
       static_cast<int>(0.5 - 2 * 5.08 * kEmPerCapital), 5, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VxPlotStampMark mark;
    mark.units = c.recordUnits;
    mark.corner = TopRight;
    auto service = ServiceOn(mark);
    PlotLayoutEx record = LayoutRecord(L"Layout1");
    record.plotPaperUnits = c.paperUnits;
    PlotStampInfo info;
    ASSERT_TRUE(service->buildStamp(c.scale, &record, &record, &info));
    // A negative lfHeight asks for a character height rather than a cell height, hence the sign.
    // At 2 units a millimetre, 2 x 5.08 x 1.3885 is about 14.11; 0.5 less that is -13.61, cut to
    // -13. The pixel case gives 0.5 - 13.88, also -13, so it is the offsets, 5 against 10, that
    // tell the two apart.
    EXPECT_EQ(info.font.lfHeight, c.height);
    EXPECT_EQ(info.offsetX, c.x);
    EXPECT_EQ(info.offsetY, c.y);
    EXPECT_EQ(info.corner, TopRight);
    EXPECT_GT(info.cellHeight, 0);
    // The default face is no TrueType face of the host's: the icon-title font stands in.
    EXPECT_EQ(vx::stamp::FaceName(info.font), L"WenQuanYi Micro Hei");
  }
}

TEST_F(StampServiceTest, UnusableScalesGiveNoFontRatherThanAWildNumber) {
  auto service = ServiceOn(VxPlotStampMark());
  PlotLayoutEx record = LayoutRecord(L"Layout1");
  PlotStampInfo info;
  // NaN fails every ordered comparison, so a test for a scale at or below zero would not catch it
  // by itself. It has to be refused like the zero scale below.
  EXPECT_FALSE(service->buildStamp(std::numeric_limits<double>::quiet_NaN(), &record, &record, &info));
  EXPECT_EQ(info.offsetX, 0);
  EXPECT_FALSE(service->buildStamp(0.0, &record, &record, &info));
  ASSERT_TRUE(service->buildStamp(1e300, &record, &record, &info));
  // The product is far beyond 32 bits, so it is held at the largest value; converting such a
  // double straight to an integer is undefined in C++. The height grows in the negative direction
  // and must keep its sign.
  EXPECT_EQ(info.offsetX, std::numeric_limits<int32_t>::max());
  EXPECT_LT(info.font.lfHeight, 0);
  // Without a record of the plot the stamp says nothing, but is still placed.
  ASSERT_TRUE(service->buildStamp(2.0, nullptr, &record, &info));
  EXPECT_TRUE(info.text.isEmpty());
}

TEST_F(StampServiceTest, TheLogGetsOneLineAPlotWhenLoggingIsOn) {
  VxPlotStampMark mark;
  mark.logPath = WidePath(file("plot.log"));
  mark.createLog = 0;
  auto quiet = ServiceOn(mark);
  PlotLayoutEx record = LayoutRecord(L"Layout1");
  PlotStampInfo info;
  quiet->buildStamp(2.0, &record, &record, &info);
  quiet->appendLog(L"never");
  EXPECT_FALSE(fs::exists(file("plot.log")));

  mark.createLog = 1;
  // A new service is made after each change of the record, since the settings reach it through the
  // file that ServiceOn writes.
  auto logging = ServiceOn(mark);
  logging->buildStamp(2.0, &record, &record, &info);
  logging->appendLog(L"first, 北京站");
  logging->appendLog(L"second");
  // The raw bytes are compared, so encoding and line ends count: the text is UTF-8, each entry
  // ends with a carriage return and a line feed, and the second call adds to the file instead of
  // replacing it.
  EXPECT_EQ(FileBytes(file("plot.log")), "first, 北京站\r\nsecond\r\n");

  // A log that cannot be opened is skipped.
  fs::create_directory(file("folder.log"));
  mark.logPath = WidePath(file("folder.log"));
  auto blocked = ServiceOn(mark);
  blocked->buildStamp(2.0, &record, &record, &info);
  blocked->appendLog(L"lost");
  EXPECT_TRUE(fs::is_directory(file("folder.log")));
}

TEST_F(StampServiceTest, APlottedSheetCarriesTheStampAtItsCornerAndIsLogged) {
  VxPlotStampMark mark;
  mark.drawingNameOn = mark.layoutNameOn = 1;
  mark.userFields[L"项目"] = L"北京站";
  mark.userField1Name = L"项目";
  mark.userField1Value = L"北京站";
  mark.singleLine = 1;
  mark.corner = TopRight;
  mark.logPath = WidePath(file("plot.log"));
  UseSettings(mark);
  // The service is registered under kName before the plot starts, so the stamp and the log line
  // come from the plot itself rather than from direct calls to the service.
  FindPlotHost()->addService(VxPlotStampService::kName, CreatePlotStampService().get());

  PlotLayoutEx record = LayoutRecord(L"Layout1");
  record.plotStampOn = true;
  record.plotRotation = 0;  // the drawing upright on the sheet, its corners the page's
  const VxPlPlotJobResult result = vxplPlotLayout(record, db, 1, true, WidePath(file("sheet.pdf")).GetString());
  ASSERT_EQ(result.status, eOk) << vx::WideToUtf8(result.message.c_str());
  const auto words = vx::test::PdfWords(file("sheet.pdf"));
  // The words are split at blanks, so the separator stays attached: the layout name is looked up
  // with its comma, while the last item has none.
  const vx::test::PdfWord* layout = vx::test::FindPdfWord(words, "Layout1,");
  const vx::test::PdfWord* value = vx::test::FindPdfWord(words, "北京站");
  ASSERT_TRUE(layout && value) << "the stamp's words are not in the PDF";
  // Top right of the printable area, 2.54 mm in from its right and top edges.
  const double ptPerMm = 72.0 / 25.4;
  EXPECT_NEAR(value->xMax, (record.plotpaperWidth - record.plotPaperMarginsxmax - 2.54) * ptPerMm, 1.5 * ptPerMm);
  // yMin is measured down from the top of the page, which is why the expected value is built from
  // the top margin. The tolerance is 1.5 mm, about 4.25 points.
  EXPECT_NEAR(value->yMin, (record.plotPaperMarginsymax + 2.54) * ptPerMm, 1.5 * ptPerMm);
  EXPECT_EQ(layout->yMin, value->yMin);  // one line
  EXPECT_EQ(FileBytes(file("plot.log")), vx::WideToUtf8(DrawingPath()) + ", Layout1, 北京站\r\n");
}

}  // namespace
