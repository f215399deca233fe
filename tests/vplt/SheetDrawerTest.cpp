// The sheet drawer at its seam: what it hands a canvas for the properties
// resolved through nested block references, viewports that freeze a layer,
// and drawings whose data makes no sense.
#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "AciColors.h"
#include "SheetDrawer.h"
#include "VpltFixture.h"
#include "base/Utf.h"
#include "sdk/DbBlockTableRecord.h"
#include "sdk/DbHostAppServices.h"

namespace {

using vx::vplt::PagePoint;
using vx::vplt::Rgb;

struct Stroke {
  Rgb colour;
  double width = 0;
  std::vector<PagePoint> points;
  PagePoint centre() const {
    PagePoint c;
    for (const auto& p : points) c.x += p.x / points.size(), c.y += p.y / points.size();
    return c;
  }
};

class RecordingCanvas : public vx::vplt::Canvas {
 public:
  void setClip(const vx::vplt::PageRect&) override {}
  void setPen(const Rgb& colour, double width) override { m_colour = colour, m_width = width; }
  void polyline(const std::vector<PagePoint>& points, bool) override { strokes.push_back({m_colour, m_width, points}); }
  void text(const PagePoint&, double, double, const OdString& text) override {
    texts.push_back(text);
    textColours.push_back(m_colour);
  }
  void fill(const std::vector<std::vector<PagePoint>>&) override { ++fills; }
  std::vector<Stroke> strokes;
  std::vector<OdString> texts;
  std::vector<Rgb> textColours;
  int fills = 0;

 private:
  Rgb m_colour;
  double m_width = 0;
};

class SheetDrawerTest : public vx::test::VpltTest {
 protected:
  OdDbDatabasePtr read(const char* name) {
    return oddbHostApplicationServices()->readFile(OdString(vx::Utf8ToWide(std::string(VX_TEST_DATA_DIR) + "/plot/" + name).c_str()));
  }

  // Draws a record's sheet onto the recording canvas; the drawer's notes.
  vx::vplt::SheetNotes draw(const PlotLayoutEx& record, OdDbDatabase* db) {
    vx::vplt::ResolvedLayout layout;
    EXPECT_TRUE(vx::vplt::resolveLayout(record.layoutId, layout));
    OdString error;
    EXPECT_TRUE(vx::vplt::computeSheetLayout(record, OdGePoint2d(record.plotWindowAreaxmin, record.plotWindowAreaymin),
                                             OdGePoint2d(record.plotWindowAreaxmax, record.plotWindowAreaymax), 96,
                                             sheet, error));
    return vx::vplt::drawSheet(layout, record, sheet, canvas);
  }

  // The strokes whose points' centre lies within 0.2 page lengths of a drawing point.
  std::vector<Stroke> strokesAt(double x, double y) const {
    PagePoint p = sheet.toPage(x, y);
    std::vector<Stroke> found;
    for (const Stroke& s : canvas.strokes)
      if (std::hypot(s.centre().x - p.x, s.centre().y - p.y) < 0.2 * sheet.scale) found.push_back(s);
    return found;
  }

  RecordingCanvas canvas;
  vx::vplt::SheetLayout sheet;
};

Rgb aci(int index) {
  OdCmColor c;
  c.setColorIndex(static_cast<std::int16_t>(index));
  return vx::vplt::plotColor(c);
}

TEST_F(SheetDrawerTest, ByBlockAndByLayerResolveThroughNestedReferences) {
  OdDbDatabasePtr db = read("props.dxf");
  ASSERT_FALSE(db.isNull());
  PlotLayoutEx record = vx::test::modelRecord(db.get(), L"$:PDF 1.0");
  record.plotprintLineweights = true;
  draw(record, db.get());
  const double mm = sheet.mmToPage;
  // INNER at (10,10): yellow, 1 mm; OUTER at (30,10) holds INNER by block:
  // magenta, 0.7 mm. The lines on layer 0 take the references' layer Blue
  // (0.5 mm); those on Red stay red.
  struct Case {
    const char* name;
    double x, y;
    int colour;
    double widthMm;
  };
  const Case cases[] = {
      {"circle by block", 10, 10, 2, 1.0},          {"nested circle by block", 30, 10, 6, 0.7},
      {"layer 0 line by layer", 12, 10, 5, 0.5},    {"nested layer 0 line", 32, 10, 5, 0.5},
      {"line on its own layer", 12, 11, 1, 0.25},   {"nested line on its layer", 32, 11, 1, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Stroke> found = strokesAt(c.x, c.y);
    ASSERT_EQ(found.size(), 1u);
    Rgb want = aci(c.colour);
    EXPECT_EQ(found[0].colour.r, want.r);
    EXPECT_EQ(found[0].colour.g, want.g);
    EXPECT_EQ(found[0].colour.b, want.b);
    EXPECT_NEAR(found[0].width, c.widthMm * mm, 1e-9);
  }
}

TEST_F(SheetDrawerTest, AColourCodeColoursItsWordsOnly) {
  OdDbDatabasePtr db = read("props.dxf");
  ASSERT_FALSE(db.isNull());
  draw(vx::test::modelRecord(db.get(), L"$:PDF 1.0"), db.get());
  std::map<std::wstring, Rgb> colours;
  for (size_t i = 0; i < canvas.texts.size(); ++i) colours[canvas.texts[i].c_str()] = canvas.textColours[i];
  ASSERT_EQ(colours.count(L"Red"), 1u);
  ASSERT_EQ(colours.count(L"words"), 1u);
  EXPECT_EQ(colours[L"Red"].r, 1);
  EXPECT_EQ(colours[L"Red"].g, 0);
  EXPECT_EQ(colours[L"words"].r, 0);  // the entity's own: black on paper
}

TEST_F(SheetDrawerTest, ConstructionLinesRunToTheEdgesOfWhatIsDrawn) {
  OdDbDatabasePtr db = read("props.dxf");
  ASSERT_FALSE(db.isNull());
  draw(vx::test::modelRecord(db.get(), L"$:PDF 1.0"), db.get());
  struct Case {
    const char* name;
    double y, fromX;  // drawing units; the line ends at the clip's right edge
  };
  const Case cases[] = {{"xline", 40, -1}, {"ray", 45, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double y = sheet.toPage(0, c.y).y;
    const Stroke* found = nullptr;
    for (const Stroke& s : canvas.strokes)
      if (s.points.size() == 2 && std::fabs(s.points[0].y - y) < 1e-6 && std::fabs(s.points[1].y - y) < 1e-6) found = &s;
    ASSERT_NE(found, nullptr);
    double x0 = std::min(found->points[0].x, found->points[1].x), x1 = std::max(found->points[0].x, found->points[1].x);
    EXPECT_NEAR(x0, c.fromX < 0 ? sheet.clip.x0 : sheet.toPage(c.fromX, 0).x, 1e-6);
    EXPECT_NEAR(x1, sheet.clip.x1, 1e-6);
  }
}

TEST_F(SheetDrawerTest, AViewportThatFreezesALayerLeavesItOutOfThatViewportOnly) {
  OdDbDatabasePtr db = read("props.dxf");
  ASSERT_FALSE(db.isNull());
  PlotLayoutEx record = vx::test::layoutRecord(db.get(), L"$:PDF 1.0");
  record.layoutId = db->findLayoutNamed(L"Layout1");
  record.plotArea = 4;  // a window round both viewports
  record.plotWindowAreaxmin = 0, record.plotWindowAreaymin = 0;
  record.plotWindowAreaxmax = 240, record.plotWindowAreaymax = 100;
  draw(record, db.get());
  int red = 0, blue = 0, frames = 0;
  for (const Stroke& s : canvas.strokes) {
    if (s.colour.r == 1 && s.colour.g == 0 && s.colour.b == 0) ++red;
    if (s.colour.r == 0 && s.colour.g == 0 && s.colour.b == 1) ++blue;
    if (s.points.size() == 4 && s.colour.r == 0 && s.colour.g == 0 && s.colour.b == 0) ++frames;
  }
  // The views show y 0..20, below the construction lines.
  EXPECT_EQ(red, 2) << "the red lines of both references, through the first viewport only";
  EXPECT_EQ(blue, 4);
  EXPECT_EQ(frames, 2) << "each viewport's frame";
}

TEST_F(SheetDrawerTest, DegenerateDataIsDrawnAsFarAsItGoesAndReferenceLoopsAreSaidOnce) {
  OdDbDatabasePtr db = read("bad.dxf");
  ASSERT_FALSE(db.isNull());
  PlotLayoutEx record = vx::test::modelRecord(db.get(), L"$:PDF 1.0");
  record.plotWindowAreaxmin = -10, record.plotWindowAreaymin = -10;
  record.plotWindowAreaxmax = 120, record.plotWindowAreaymax = 120;
  vx::vplt::SheetNotes notes = draw(record, db.get());
  std::vector<std::string> said;
  for (const OdString& n : notes) said.push_back(vx::WideToUtf8(n.c_str()));
  EXPECT_THAT(said, ::testing::UnorderedElementsAre(
                        ::testing::HasSubstr("\"LOOP_B\" contains a reference to itself"),
                        ::testing::HasSubstr("\"LOOP_A\" contains a reference to itself"),
                        ::testing::HasSubstr("\"SELF\" contains a reference to itself"),
                        ::testing::HasSubstr("\"GONE\" is not in the drawing")));
  // LOOP_A's circle once at the origin: the loop is not followed round.
  EXPECT_EQ(strokesAt(0, 0).size(), 1u);
  // The huge array is bounded; each of its instances draws LOOP_B's line
  // and, inside, LOOP_A's circle.
  size_t strokes = canvas.strokes.size();
  EXPECT_GT(strokes, 10000u);
  EXPECT_LT(strokes, 30000u);
  for (const Stroke& s : canvas.strokes)
    for (const PagePoint& p : s.points) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  // The text with unbalanced braces keeps its words.
  bool open = false;
  for (const OdString& t : canvas.texts) open |= t == L"open";
  EXPECT_TRUE(open);
}

}  // namespace
