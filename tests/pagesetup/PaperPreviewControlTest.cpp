// CPaperPreviewControl: what the preview draws where for each rotation, paper
// unit and origin (through the recording DC), the papers it cannot scale,
// its tooltip text, and a snapshot.
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "PngFile.h"
#include "UiFixture.h"
#include "pagesetup/PaperPreviewControl.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbHostAppServices.h"
#include "vplt/PlotUtility.h"

namespace vx::test {
namespace {

using Records = std::vector<vx::win32::DcRecord>;

struct Segment {
  long long x0, y0, x1, y1;
  bool operator==(const Segment&) const = default;
};

void PrintTo(const Segment& s, std::ostream* out) {
  *out << "(" << s.x0 << ", " << s.y0 << ")-(" << s.x1 << ", " << s.y1 << ")";
}

// What the preview drew: the DC's records and the pixels. The pens, brushes
// and fonts are freed at the end of each paint, so their colours are read
// from the pixels they left.
struct Painted {
  Records records;
  HBITMAP bitmap = nullptr;
  Painted() = default;
  Painted(const Painted&) = delete;
  Painted& operator=(const Painted&) = delete;
  ~Painted() {
    if (bitmap) ::DeleteObject(bitmap);
  }
  COLORREF Pixel(long long x, long long y) const {
    return vx::win32::BitmapPixel(bitmap, static_cast<int>(x), static_cast<int>(y));
  }
  // The lines drawn (MoveToEx then LineTo) whose middle shows the colour.
  std::vector<Segment> Lines(COLORREF colour) const {
    std::vector<Segment> lines;
    long long x = 0, y = 0;
    for (const auto& r : records) {
      if (r.call == "MoveToEx" && r.args.size() >= 2) {
        x = r.args[0], y = r.args[1];
      } else if (r.call == "LineTo" && r.args.size() >= 2) {
        const Segment s{x, y, r.args[0], r.args[1]};
        if (Pixel((s.x0 + s.x1) / 2, (s.y0 + s.y1) / 2) == colour) lines.push_back(s);
        x = r.args[0], y = r.args[1];
      }
    }
    return lines;
  }
  size_t LineCount() const { return UiTest::Only(records, "LineTo").size(); }
};

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = CPaperPreviewControl::kMarkColor;

// A record of model space plotting the window (0,0)-(100,50) at 1:1 on
// ISO A4 portrait with 6.5 mm margins.
PlotLayout A4Record() {
  PlotLayout record;
  record.plotmodelType = true;
  record.plotArea = 4;
  record.plotWindowAreaxmax = 100;
  record.plotWindowAreaymax = 50;
  return record;
}

class PaperPreviewTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    db = oddbHostApplicationServices()->createDatabase(true, OdDb::kMetric);
    PlotUtility::setCurrentDatabase(db.get());
    frame = MakeFrame(400, 400);
    ASSERT_TRUE(preview.Create(L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 240, 340), CWnd::FromHandle(frame), 622));
  }
  void TearDown() override {
    preview.DestroyWindow();
    PlotUtility::setCurrentDatabase(nullptr);
    db.release();
    UiTest::TearDown();
  }
  void Paint(const PlotLayout& shown, Painted& painted) {
    record = shown;
    preview.SetPlotLayout(&record);
    preview.Refresh();
    Repaint(painted);
  }
  void Repaint(Painted& painted) {
    CRect client;
    preview.GetClientRect(&client);
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    if (painted.bitmap) ::DeleteObject(painted.bitmap);
    painted.bitmap = ::CreateCompatibleBitmap(screen, client.right, client.bottom);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(memory, painted.bitmap);
    ::PrintWindow(preview, memory, PW_CLIENTONLY);
    painted.records = vx::win32::DcRecords(memory);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
  }
  static std::vector<CRect> Rectangles(const Records& records) {
    std::vector<CRect> rects;
    for (const auto& r : Only(records, "Rectangle"))
      rects.emplace_back(static_cast<int>(r.args[0]), static_cast<int>(r.args[1]), static_cast<int>(r.args[2]),
                         static_cast<int>(r.args[3]));
    return rects;
  }

  OdDbDatabasePtr db;
  HWND frame = nullptr;
  PlotLayout record;
  CPaperPreviewControl preview;
};

TEST_F(PaperPreviewTest, A4PortraitDrawsPaperPrintableAreaAndPlotToScale) {
  Painted painted;
  Paint(A4Record(), painted);
  const auto rects = Rectangles(painted.records);
  ASSERT_EQ(rects.size(), 3u);
  // s = min(200/210, 300/297): 200 pixels wide at x = 5, centred vertically.
  EXPECT_EQ(rects[0], CRect(5, 13, 205, 296));
  EXPECT_EQ(rects[1], CRect(11, 19, 199, 290));
  // 100 x 50 mm against the printable area's bottom-left corner.
  EXPECT_EQ(rects[2], CRect(11, 243, 106, 290));

  // The paper's outline is solid, the printable area's dotted, the plot
  // hatched in the line colour on the background; nothing is marked red.
  int paperWhite = 0, printableWhite = 0, hatchWhite = 0, red = 0;
  for (int x = 20; x < 100; ++x) {
    paperWhite += painted.Pixel(x, 13) == kWhite;
    printableWhite += painted.Pixel(x, 19) == kWhite;
    for (int y = 250; y < 285; ++y) hatchWhite += painted.Pixel(x, y) == kWhite;
  }
  for (int x = 0; x < 230; ++x)
    for (int y = 0; y < 330; ++y) red += painted.Pixel(x, y) == kRed;
  EXPECT_EQ(paperWhite, 80);
  EXPECT_GT(printableWhite, 20);
  EXPECT_LT(printableWhite, 60);
  EXPECT_GT(hatchWhite, 80 * 35 / 20);
  EXPECT_LT(hatchWhite, 80 * 35 / 2);
  EXPECT_EQ(painted.Pixel(150, 100), kBlack);  // printable, not plotted
  EXPECT_EQ(red, 0);

  // The dimension lines under and right of the paper, in the line colour.
  const auto dims = painted.Lines(kWhite);
  EXPECT_EQ(painted.LineCount(), 14u);
  EXPECT_THAT(dims, ::testing::Contains(Segment{5, 303, 205, 303}));
  EXPECT_THAT(dims, ::testing::Contains(Segment{5, 298, 5, 308}));
  EXPECT_THAT(dims, ::testing::Contains(Segment{212, 13, 212, 296}));
  EXPECT_THAT(dims, ::testing::Contains(Segment{207, 296, 217, 296}));

  const auto texts = Only(painted.records, "TextOutW");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, L"210 mm");
  EXPECT_EQ(texts[0].args[0], 105);
  EXPECT_EQ(texts[0].args[1], 306);
  EXPECT_EQ(texts[1].text, L"297 mm");
  EXPECT_EQ(texts[1].args[0], 215);
  EXPECT_EQ(texts[1].args[1], 154);
  for (const auto& t : texts) {
    EXPECT_EQ(t.textColor, kWhite);
    EXPECT_EQ(t.bkMode, TRANSPARENT);
  }
}

// Each rotation places the plot against its own corner of the printable
// area (11, 19)-(199, 290) and moves it by the origin; a side the plot runs
// past gets a red mark 3 pixels inside the paper (5, 13)-(205, 296).
TEST_F(PaperPreviewTest, RotationsAndOriginsPlaceThePlotAndMarkTheSidesItPasses) {
  struct Case {
    const char* name;
    int rotation;
    double ox, oy;
    CRect hatched;  // empty: none
    std::vector<Segment> marks;
  };
  const Segment left{8, 16, 8, 293}, right{202, 16, 202, 293}, top{8, 16, 202, 16}, bottom{8, 293, 202, 293};
  const std::vector<Case> cases = {
      {"0, at the origin", 0, 0, 0, CRect(11, 243, 106, 290), {}},
      {"0, x origin past the width", 0, 150, 0, CRect(153, 243, 199, 290), {right}},
      {"0, x origin just inside", 0, 97, 0, CRect(103, 243, 198, 290), {}},
      {"0, negative y origin", 0, 0, -10, CRect(11, 252, 106, 290), {bottom}},
      {"90, negative y origin", 1, 0, -10, CRect(11, 19, 58, 105), {top}},
      {"90, at the origin", 1, 0, 0, CRect(11, 19, 58, 114), {}},
      {"180, at the origin", 2, 0, 0, CRect(104, 19, 199, 66), {}},
      {"180, negative x origin", 2, -10, 0, CRect(113, 19, 199, 66), {right}},
      {"270, at the origin", 3, 0, 0, CRect(152, 195, 199, 290), {}},
      {"270, wholly outside to the left", 3, 300, 0, CRect(), {left}},
      {"0, wholly outside above and right", 0, 250, 300, CRect(), {right, top}},
      {"an unknown rotation", 4, 0, 0, CRect(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlotLayout shown = A4Record();
    shown.plotRotation = c.rotation;
    shown.plotOrginX = c.ox;
    shown.plotOrginY = c.oy;
    Painted painted;
    Paint(shown, painted);
    const auto rects = Rectangles(painted.records);
    if (c.hatched.IsRectEmpty()) {
      EXPECT_EQ(rects.size(), 2u);
    } else {
      ASSERT_EQ(rects.size(), 3u);
      EXPECT_EQ(rects[2], c.hatched);
    }
    const auto marks = painted.Lines(kRed);
    EXPECT_EQ(marks, c.marks);
    // Two pixels wide.
    for (const Segment& m : marks) {
      const bool vertical = m.x0 == m.x1;
      const long long x = (m.x0 + m.x1) / 2, y = (m.y0 + m.y1) / 2;
      EXPECT_TRUE(painted.Pixel(vertical ? x - 1 : x, vertical ? y : y - 1) == kRed ||
                  painted.Pixel(vertical ? x + 1 : x, vertical ? y : y + 1) == kRed);
    }
  }
}

TEST_F(PaperPreviewTest, LandscapePaperAndInchRecords) {
  PlotLayout landscape = A4Record();
  landscape.plotpaperWidth = 297;
  landscape.plotpaperHeight = 210;
  Painted painted;
  Paint(landscape, painted);
  const Records& records = painted.records;
  // s = 200/297: as wide as before, 141 pixels high, centred.
  std::vector<CRect> rects = Rectangles(records);
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(rects[0], CRect(5, 84, 205, 225));
  EXPECT_EQ(rects[1], CRect(9, 88, 201, 221));
  EXPECT_EQ(rects[2], CRect(9, 188, 76, 221));
  EXPECT_EQ(Only(records, "TextOutW")[0].text, L"297 mm");

  // US Letter in inches: the scale's paper unit is an inch, so 4 x 2 drawing
  // units plot 101.6 x 50.8 mm.
  PlotLayout letter = A4Record();
  letter.plotPaperUnits = 0;
  letter.plotpaperWidth = 215.9;
  letter.plotpaperHeight = 279.4;
  letter.plotWindowAreaxmax = 4;
  letter.plotWindowAreaymax = 2;
  Paint(letter, painted);
  rects = Rectangles(records);
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(rects[0].left, 5);
  EXPECT_EQ(rects[0].Width(), 200);
  EXPECT_EQ(rects[2].Width(), 94);
  EXPECT_EQ(rects[2].Height(), 47);
  EXPECT_EQ(rects[2].left, rects[1].left);
  EXPECT_EQ(rects[2].bottom, rects[1].bottom);
  const auto texts = Only(records, "TextOutW");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, L"8.5 \"");
  EXPECT_EQ(texts[1].text, L"11.0 \"");
}

TEST_F(PaperPreviewTest, LabelsFollowTheUnitTakenAtTheLastRefresh) {
  EXPECT_EQ(CPaperPreviewControl::FormatLength(209.5, 1), L"210 mm");
  EXPECT_EQ(CPaperPreviewControl::FormatLength(209.4, 2), L"209");
  EXPECT_EQ(CPaperPreviewControl::FormatLength(215.9, 0), L"8.5 \"");

  Painted painted;
  Paint(A4Record(), painted);
  record.plotPaperUnits = 2;  // not refreshed: the labels keep millimetres
  Repaint(painted);
  EXPECT_EQ(Only(painted.records, "TextOutW")[0].text, L"210 mm");
  preview.Refresh();
  Repaint(painted);
  EXPECT_EQ(Only(painted.records, "TextOutW")[0].text, L"210");
}

// A paper without a positive size, or a scale with a zero denominator, has
// no plot area to draw; none of it may reach an integer conversion as an
// infinity or NaN (UBSan reports that).
TEST_F(PaperPreviewTest, PapersAndScalesThatCannotBeDrawnToScaleDrawNoPlotArea) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    double width, height, numerator, denominator, ox;
    size_t rectangles;  // paper and printable area, or nothing at all
  };
  const std::vector<Case> cases = {
      {"zero width", 0, 297, 1, 1, 0, 0},
      {"zero height", 210, 0, 1, 1, 0, 0},
      {"negative width", -210, 297, 1, 1, 0, 0},
      {"both zero", 0, 0, 1, 1, 0, 0},
      {"NaN width", nan, 297, 1, 1, 0, 0},
      {"infinite height", 210, inf, 1, 1, 0, 0},
      {"zero denominator", 210, 297, 1, 0, 0, 2},
      {"zero over zero", 210, 297, 0, 0, 0, 2},
      {"huge scale", 210, 297, 1e308, 1e-10, 0, 2},
      {"infinite origin", 210, 297, 1, 1, inf, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlotLayout shown = A4Record();
    shown.plotpaperWidth = c.width;
    shown.plotpaperHeight = c.height;
    shown.plotnumerator = c.numerator;
    shown.plotdenominator = c.denominator;
    shown.plotOrginX = c.ox;
    Painted painted;
    Paint(shown, painted);
    EXPECT_EQ(Rectangles(painted.records).size(), c.rectangles);
    EXPECT_TRUE(painted.Lines(kRed).empty());
    EXPECT_EQ(Only(painted.records, "TextOutW").size(), c.rectangles == 0 ? 0u : 2u);
    const auto geometry = CPaperPreviewControl::Compute(shown, 230, 330);
    EXPECT_FALSE(geometry.hasPlot);
    (void)preview.GetToolTipText();
  }
  // The same paper with a usable scale draws its plot again.
  Painted painted;
  Paint(A4Record(), painted);
  EXPECT_EQ(Rectangles(painted.records).size(), 3u);
}

TEST_F(PaperPreviewTest, WithoutARecordNothingOfItsOwnIsDrawn) {
  const Records records = PaintRecords(preview);
  EXPECT_TRUE(Only(records, "Rectangle").empty());
  EXPECT_TRUE(Only(records, "LineTo").empty());
  EXPECT_TRUE(Only(records, "TextOutW").empty());
  EXPECT_EQ(preview.GetToolTipText(), L"");
  preview.Refresh();  // harmless without a record
}

TEST_F(PaperPreviewTest, TooltipGivesPaperAndValidAreaInTheRecordsUnit) {
  const std::wstring explanation = L"精确显示相对于图纸尺寸和可打印区域的有效打印区域。工具提示显示图纸尺寸和可打印区域。";
  struct Case {
    int unit;
    double width, height;
    std::wstring expected;
  };
  const std::vector<Case> cases = {
      {1, 210, 297, L"Paper size: 210.00 X 297.00 mm\nValid area: 197.00 X 284.00 mm\n" + explanation},
      {0, 215.9, 279.4, L"Paper size: 8.50 X 11.00 in\nValid area: 7.99 X 10.49 in\n" + explanation},
      {2, 640.4, 480.6, L"纸张大小: 640 X 481 像素\n有效区域: 627 X 468 像素\n" + explanation},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    record = A4Record();
    record.plotPaperUnits = c.unit;
    record.plotpaperWidth = c.width;
    record.plotpaperHeight = c.height;
    preview.SetPlotLayout(&record);
    EXPECT_EQ(std::wstring(preview.GetToolTipText()), c.expected);
  }
}

TEST_F(PaperPreviewTest, Snapshot) {
  PlotLayout shown = A4Record();
  shown.plotOrginX = 150;
  shown.plotOrginY = 100;
  Painted painted;
  Paint(shown, painted);
  const auto path = SnapshotPath("paper_preview");
  ASSERT_TRUE(vx::win32::WriteWindowPng(frame, path.wstring()));
  std::printf("snapshot: %s\n", path.string().c_str());

  // The picture holds the paper where the preview drew it: its outline and
  // inside at their places within the frame, the frame's face around it.
  const PngFile png = ReadPngFile(path);
  ASSERT_TRUE(png.ok());
  const auto rects = Rectangles(painted.records);
  ASSERT_EQ(rects.size(), 3u);
  const CRect paper = rects[0];
  CRect frameRect;
  ::GetWindowRect(frame, &frameRect);
  CPoint origin(0, 0);
  ::ClientToScreen(preview, &origin);
  origin -= frameRect.TopLeft();
  const COLORREF face = ::GetSysColor(COLOR_3DFACE);
  const CPoint spots[] = {{paper.left, paper.CenterPoint().y},      // the outline, left
                          {paper.CenterPoint().x, paper.top},       // the outline, top
                          {paper.left + 3, paper.top + 3},          // the paper inside the outline
                          {rects[2].CenterPoint().x, rects[2].CenterPoint().y}};  // the plot area
  for (const CPoint& spot : spots) {
    SCOPED_TRACE(testing::Message() << spot.x << ", " << spot.y);
    EXPECT_EQ(png.At(origin.x + spot.x, origin.y + spot.y), painted.Pixel(spot.x, spot.y));
  }
  EXPECT_NE(png.At(origin.x + paper.left, origin.y + paper.CenterPoint().y), face);
  EXPECT_NE(png.At(origin.x + paper.left, origin.y + paper.CenterPoint().y),
            png.At(origin.x + paper.left + 3, origin.y + paper.top + 3))
      << "the outline stands out from the paper";
  EXPECT_EQ(png.At(png.width - 5, png.height - 5), face);
}

}  // namespace
}  // namespace vx::test
