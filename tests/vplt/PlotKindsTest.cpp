// Plotting a drawing made by ezdxf with every common entity kind on a layer
// of its own (tests/data/plot/make_plot_fixtures.py): each kind leaves ink
// inside the box ezdxf.bbox gives for it and nowhere else; linetypes,
// lineweights, layers that must not plot, text found in the PDF, and the
// extents the database measures.
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <sstream>

#include "PngFile.h"
#include "VpltFixture.h"
#include "sdk/DbBlockTableRecord.h"
#include "sdk/DbHostAppServices.h"
#include "sdk/ResBuf.h"

namespace {

using vx::test::modelRecord;

struct Box {
  double x0, y0, x1, y1;
};

// The boxes ezdxf.bbox gave for each layer of kinds.dxf, "*" the drawing.
std::map<std::string, Box> ezdxfBoxes() {
  std::map<std::string, Box> boxes;
  std::ifstream in(VX_TEST_DATA_DIR "/plot/kinds.boxes");
  std::string name;
  Box b{};
  while (in >> name >> b.x0 >> b.y0 >> b.x1 >> b.y1) boxes[name] = b;
  return boxes;
}

// The sheet: ISO A3 landscape at 96 dpi, 5 mm margins, the window
// (0,-35)-(300,245) at 1:1 from the printable area's corner: drawing (x, y)
// lands at page (5 + x, 40 + y) millimetres.
constexpr double kDpi = 96, kPxPerMm = kDpi / 25.4, kPaperHeight = 297;
constexpr double kWindowX0 = 0, kWindowY0 = -35;

double pixelX(double x) { return (5 + x - kWindowX0) * kPxPerMm; }
double pixelY(double y) { return (kPaperHeight - (5 + y - kWindowY0)) * kPxPerMm; }

// Which pixels of a PNG are not white.
struct InkMask {
  int width = 0, height = 0;
  std::vector<bool> ink;
  bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && ink[size_t(y) * width + x]; }
  // Ink pixels whose centres lie in the drawing box b grown by margin millimetres.
  int countIn(const Box& b, double margin) const {
    int n = 0;
    int x0 = int(std::floor(pixelX(b.x0 - margin))), x1 = int(std::ceil(pixelX(b.x1 + margin)));
    int y0 = int(std::floor(pixelY(b.y1 + margin))), y1 = int(std::ceil(pixelY(b.y0 - margin)));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) n += at(x, y);
    return n;
  }
};

InkMask readInk(const std::filesystem::path& path) {
  InkMask mask;
  const vx::test::PngFile png = vx::test::ReadPngFile(path);
  mask.width = png.width, mask.height = png.height;
  mask.ink.resize(png.pixels.size());
  for (size_t i = 0; i < png.pixels.size(); ++i) mask.ink[i] = (png.pixels[i] & 0xFFFFFF) != 0xFFFFFF;
  return mask;
}

class PlotKindsTest : public vx::test::VpltTest {
 protected:
  void SetUp() override {
    VpltTest::SetUp();
    db = oddbHostApplicationServices()->readFile(VX_TEST_DATA_DIR "/plot/kinds.dxf");
    ASSERT_FALSE(db.isNull());
  }

  PlotLayoutEx record(const OdString& device) const {
    PlotLayoutEx r = modelRecord(db.get(), device);
    r.plotpaperDesc = L"ISO_A3_(420.00_x_297.00_MM)";
    r.plotpaperWidth = 420, r.plotpaperHeight = 297;
    r.plotWindowAreaxmin = kWindowX0, r.plotWindowAreaymin = kWindowY0;
    r.plotWindowAreaxmax = 300, r.plotWindowAreaymax = 245;
    r.plotstdScaleType = 16;  // 1:1
    r.plostdScale = 1;
    r.plotCentered = false;
    r.plotOrginX = r.plotOrginY = 0;
    r.plotprintLineweights = true;
    return r;
  }

  OdDbDatabasePtr db;
};

TEST_F(PlotKindsTest, EachKindLeavesInkInsideItsEzdxfBoxAndNowhereElse) {
  ASSERT_EQ(vx::test::plotRecord(record(L"$:Mivo Raster PNG.1.0"), temp.wide("kinds.png").c_str()), eOk);
  InkMask ink = readInk(temp.path() / "kinds.png");
  ASSERT_EQ(ink.width, 1587);  // 420 mm at 96 dpi
  std::map<std::string, Box> boxes = ezdxfBoxes();
  ASSERT_GT(boxes.size(), 20u);
  // Lines are a pen wide and anti-aliased: half a millimetre beside the box.
  // Text is measured by ezdxf with its own font and by the plot in the plot
  // face: a text height's part more.
  const std::map<std::string, double> wider = {{"TEXT", 1.5}, {"MTEXT", 2.0}, {"INSERT", 1.0}, {"DIMENSION", 1.5},
                                               {"LINEWEIGHT", 0.5}};  // its round caps
  constexpr double kMargin = 0.5;
  for (const auto& [name, box] : boxes) {
    if (name == "*") continue;
    SCOPED_TRACE(name);
    EXPECT_GT(ink.countIn(box, kMargin + (wider.count(name) ? wider.at(name) : 0)), 0) << "nothing drawn";
  }
  // Every ink pixel belongs to some kind's box.
  int stray = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < ink.height; ++y)
    for (int x = 0; x < ink.width; ++x) {
      if (!ink.at(x, y)) continue;
      bool inside = false;
      for (const auto& [name, b] : boxes) {
        if (name == "*") continue;
        double m = (kMargin + (wider.count(name) ? wider.at(name) : 0)) * kPxPerMm;
        if (x + 0.5 >= pixelX(b.x0) - m && x + 0.5 <= pixelX(b.x1) + m && y + 0.5 >= pixelY(b.y1) - m &&
            y + 0.5 <= pixelY(b.y0) + m) {
          inside = true;
          break;
        }
      }
      if (!inside && stray++ == 0) firstX = x, firstY = y;
    }
  EXPECT_EQ(stray, 0) << "ink outside every box, the first at drawing ("
                      << firstX / kPxPerMm - 5 + kWindowX0 << ", " << (kPaperHeight - firstY / kPxPerMm) - 5 + kWindowY0
                      << ")";
}

TEST_F(PlotKindsTest, LinetypesLineweightsAndHiddenLayersAsPlotted) {
  ASSERT_EQ(vx::test::plotRecord(record(L"$:Mivo Raster PNG.1.0"), temp.wide("kinds.png").c_str()), eOk);
  InkMask ink = readInk(temp.path() / "kinds.png");
  std::map<std::string, Box> boxes = ezdxfBoxes();

  // The dashed line (DASHED, 1.27 dashes and 0.254 gaps, at scale 4) breaks
  // into five pieces along its 30 units.
  {
    const Box& b = boxes.at("DASHED");
    int row = int(pixelY(b.y0)), runs = 0;
    bool inRun = false;
    for (int x = int(pixelX(b.x0)) - 2; x <= int(pixelX(b.x1)) + 2; ++x) {
      bool on = ink.at(x, row);
      runs += on && !inRun;
      inRun = on;
    }
    EXPECT_EQ(runs, 5) << "a dashed line drawn without its gaps";
  }
  // A 1 mm lineweight is about 1 mm wide at 1:1.
  {
    const Box& b = boxes.at("LINEWEIGHT");
    int column = int(pixelX((b.x0 + b.x1) / 2)), rows = 0;
    for (int y = int(pixelY(b.y0)) - 10; y <= int(pixelY(b.y0)) + 10; ++y) rows += ink.at(column, y);
    EXPECT_NEAR(rows / kPxPerMm, 1.0, 0.3);
  }
  // Lines on the off, frozen and not-plotted layers run at y -20, -25, -30.
  for (double y : {-20.0, -25.0, -30.0}) {
    SCOPED_TRACE(y);
    EXPECT_EQ(ink.countIn(Box{0, y, 300, y}, 1), 0);
  }
}

TEST_F(PlotKindsTest, MultilineTextAndAttributesReachThePdfAsText) {
  ASSERT_EQ(vx::test::plotRecord(record(L"$:PDF 1.0"), temp.wide("kinds.pdf").c_str()), eOk);
  std::string text = vx::test::runCommand("pdftotext -raw '" + (temp.path() / "kinds.pdf").string() + "' - 2>/dev/null");
  for (const char* word : {"Paragraph", "second", "big", "Pump", "Centred"}) {
    SCOPED_TRACE(word);
    EXPECT_THAT(text, ::testing::HasSubstr(word));
  }
}

TEST_F(PlotKindsTest, ExtentsAreMeasuredWhenTheHeaderHasNone) {
  Box expected = ezdxfBoxes().at("*");
  OdResBufPtr min = db->getSysVar(L"EXTMIN"), max = db->getSysVar(L"EXTMAX");
  ASSERT_FALSE(min.isNull());
  ASSERT_FALSE(max.isNull());
  // Within a hundredth of the drawing's size: text widths are estimates on
  // both sides.
  double tolerance = 0.01 * (expected.x1 - expected.x0);
  EXPECT_NEAR(min->getPoint3d().x, expected.x0, tolerance);
  EXPECT_NEAR(min->getPoint3d().y, expected.y0, tolerance);
  EXPECT_NEAR(max->getPoint3d().x, expected.x1, tolerance);
  EXPECT_NEAR(max->getPoint3d().y, expected.y1, tolerance);
}

}  // namespace
