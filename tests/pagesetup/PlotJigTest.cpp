/*
 * Checks how two picked points become a plot window that stays upright on a turned view, and how
 * that window is drawn. Scripted prompt answers feed the jig, whose sampler stores each point as
 * the first or second corner according to the corner index. The second corner yields the four
 * points of the entity's picked window, which the viewport draw turns into an outline. Drawing
 * tests replay the entity into a recorder and compare polygons and traits. The view twist lives in
 * the document's database, so a test sets it before computing corners.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "PlatformFixture.h"
#include "base/WideFormat.h"
#include "host/coordinates.h"
#include "host/documents.h"
#include "pagesetup/PlotJig.h"
#include "sdk/DbDatabase.h"

namespace {

using vx::sdk::GiCall;

const double kTwist = std::numbers::pi / 6;  // 30 degrees

// Each test works in a new document, so a twist set by one test stays out of the next one's
// database.
class PlotJigTest : public vx::test::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    db = vxDocManagerPtr()->newDocument()->database();
  }
  // The smart pointer from newRb is a temporary that lives to the end of the full statement, so
  // the raw pointer is valid throughout the setSysVar call.
  void SetTwist(double radians) { db->setSysVar(L"VIEWTWIST", OdResBuf::newRb(50, radians).get()); }
  // A world point whose display coordinates are (x, y) under kTwist.
  static OdGePoint3d FromDisplay(double x, double y) {
    // Turns the point by plus 30 degrees about the origin: display (4, 0) becomes world (3.464,
    // 2), and display (0, 5) becomes (-2.5, 4.330).
    return {x * std::cos(kTwist) - y * std::sin(kTwist), x * std::sin(kTwist) + y * std::cos(kTwist), 0};
  }
  // Sines and cosines leave rounding errors, hence the tolerance. z is compared too, which holds
  // the results to the plane z = 0.
  static void ExpectNear(const OdGePoint3d& a, const OdGePoint3d& b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.z, b.z, 1e-9);
  }
  static std::vector<GiCall> Draw(const CVxPlotWindowEnt& ent, const OdDbObjectId& viewport) {
    vx::sdk::RecordingViewportDraw draw(viewport);
    ent.subViewportDraw(&draw);
    return draw.recorder().calls();
  }
  // Keeps the drawing order. The fill and outline checks depend on it, taking the first polygon as
  // the fill and the last as the outline.
  static std::vector<GiCall> Polygons(const std::vector<GiCall>& calls) {
    std::vector<GiCall> out;
    for (const GiCall& c : calls)
      if (c.kind == GiCall::kPolygon) out.push_back(c);
    return out;
  }

  OdDbDatabase* db = nullptr;
};

TEST_F(PlotJigTest, CornersAreAxisParallelOnTheDisplay) {
  OdGePoint3d out[4];
  // The inputs lie at z = 5 but the corners come out at z = 0. The order is first pick, second's x
  // with first's y, second pick, first's x with second's y.
  GetPlotWindowCorners({1, 2, 5}, {4, 6, 5}, out);
  const OdGePoint3d plain[4] = {{1, 2, 0}, {4, 2, 0}, {4, 6, 0}, {1, 6, 0}};
  for (int i = 0; i < 4; ++i) ExpectNear(out[i], plain[i]);

  SetTwist(kTwist);
  // A 4 by 2 rectangle on the display; in world coordinates its second corner is about (2.464,
  // 3.732), so mixing world x and y would give the wrong corners.
  const OdGePoint3d c1 = FromDisplay(0, 0), c2 = FromDisplay(4, 2);
  GetPlotWindowCorners(c1, c2, out);
  const OdGePoint3d turned[4] = {c1, FromDisplay(4, 0), c2, FromDisplay(0, 2)};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ExpectNear(out[i], turned[i]);
  }
  // The long side runs at the twist angle.
  EXPECT_NEAR(std::atan2(out[1].y - out[0].y, out[1].x - out[0].x), kTwist, 1e-9);
}

TEST_F(PlotJigTest, SamplerRoutesCornersAndReportsRepeats) {
  CVxPlotJig jig;
  EXPECT_EQ(jig.drawMode(), 3);
  EXPECT_EQ(jig.cornerIndex(), 0);
  EXPECT_EQ(jig.entity(), jig.windowEntity());

  user().expectPrompt(L"", L"10,20");
  EXPECT_EQ(jig.drag(), VxEdJig::kNormal);
  EXPECT_EQ(jig.userInputControls(), 0x892);
  ExpectNear(jig.firstCorner(), {10, 20, 0});
  ExpectNear(jig.secondCorner(), {0, 0, 0});
  ExpectNear(jig.windowEntity()->m_pickedWindow[1], {0, 0, 0});  // no window from one corner

  // The same jig is prompted again with the same point. The second corner still moves from (0, 0)
  // to (10, 20), so kNoChange speaks of the repeated sample, not of the stored corner.
  jig.setCornerIndex(1);
  user().expectPrompt(L"", L"10,20");
  EXPECT_EQ(jig.drag(), VxEdJig::kNormal);  // taken, though nothing moved
  EXPECT_EQ(jig.drags().back().sampleStatuses, std::vector<int>{VxEdJig::kNoChange});
  EXPECT_EQ(jig.drags().back().updates, 0);
  ExpectNear(jig.secondCorner(), {10, 20, 0});

  user().expectPrompt(L"", L"50,40");
  EXPECT_EQ(jig.drag(), VxEdJig::kNormal);
  ExpectNear(jig.firstCorner(), {10, 20, 0});
  ExpectNear(jig.secondCorner(), {50, 40, 0});
  const OdGePoint3d picked[4] = {{10, 20, 0}, {50, 20, 0}, {50, 40, 0}, {10, 40, 0}};
  for (int i = 0; i < 4; ++i) ExpectNear(jig.windowEntity()->m_pickedWindow[i], picked[i]);
  // The outline was drawn in the one viewport of model space.
  ASSERT_EQ(jig.drags().back().drawings.size(), 1u);
  std::vector<GiCall> polygons = Polygons(jig.drags().back().drawings[0].calls);
  ASSERT_EQ(polygons.size(), 1u);
  ExpectNear(polygons[0].points[2], {50, 40, 0});
}

TEST_F(PlotJigTest, CancelOrKeywordCollapsesThePickedWindow) {
  // The cast gives both list elements one type; a bare nullptr beside a string literal would leave
  // the loop's list type undeducible.
  for (const wchar_t* answer : {static_cast<const wchar_t*>(nullptr), L"Extents"}) {
    SCOPED_TRACE(answer ? "keyword" : "Esc");
    CVxPlotJig jig;
    jig.setCornerIndex(1);
    user().expectPrompt(L"", L"5,5");
    ASSERT_EQ(jig.drag(), VxEdJig::kNormal);
    // The window must be non-zero first, here from (0, 0) to (5, 5), or the zeros expected below
    // would prove nothing.
    ASSERT_FALSE(jig.windowEntity()->m_pickedWindow[2].isEqualTo(OdGePoint3d(0, 0, 0)));
    if (answer) user().expectPrompt(L"", answer);
    else user().expectPromptCancel(L"");
    EXPECT_EQ(jig.drag(), answer ? VxEdJig::kOther : VxEdJig::kCancel);
    for (const OdGePoint3d& p : jig.windowEntity()->m_pickedWindow) ExpectNear(p, {0, 0, 0});
    // Only the window collapses; the corner from the earlier pick stays.
    ExpectNear(jig.secondCorner(), {5, 5, 0});
    EXPECT_TRUE(jig.drags().back().drawings.empty());
  }
}

TEST_F(PlotJigTest, SameDisplayXDrawsNoPickedWindow) {
  SetTwist(kTwist);
  CVxPlotJig jig;
  user().expectPrompt(L"", L"0,0");
  ASSERT_EQ(jig.drag(), VxEdJig::kNormal);
  jig.setCornerIndex(1);
  const OdGePoint3d second = FromDisplay(0, 5);  // the world x differs, the display x does not
  // Seventeen significant digits carry a double through text unchanged, so the typed point keeps
  // its display x of 0.
  user().expectPrompt(L"", vx::FormatWide(L"%.17g,%.17g", second.x, second.y));
  ASSERT_EQ(jig.drag(), VxEdJig::kNormal);
  ASSERT_EQ(jig.drags().back().drawings.size(), 1u);
  // The viewport was still drawn, but with zero display width corners 0 and 1 coincide, which
  // suppresses the outline.
  EXPECT_TRUE(Polygons(jig.drags().back().drawings[0].calls).empty());
}

TEST_F(PlotJigTest, DrawsOnlyInTheActiveViewport) {
  const OdGePoint3d window[4] = {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}};
  // Corners 0 and 1 apart but 0 and 2 together: no fill; the reverse: no outline.
  const OdGePoint3d flat[4] = {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  const OdGePoint3d dot[4] = {{0, 0, 0}, {0, 0, 0}, {10, 5, 0}, {0, 5, 0}};
  // Case names count corners from one, the arrays from zero. A null window leaves the entity's own
  // initial points in place, and those draw nothing.
  struct Case {
    const char* name;
    const OdGePoint3d* current;  // null: none shown
    const OdGePoint3d* picked;
    bool fill, outline;
  } cases[] = {
      {"nothing", nullptr, nullptr, false, false},
      {"current only", window, nullptr, true, false},
      {"picked only", nullptr, window, false, true},
      {"both", window, window, true, true},
      {"current with equal corners 1 and 3", flat, nullptr, false, false},
      {"picked with equal corners 1 and 2", nullptr, dot, false, false},
  };
  const OdDbObjectId active = db->activeViewportId();
  // With a null active id, the null id passed below would no longer stand for a different
  // viewport.
  ASSERT_FALSE(active.isNull());
  const OdDbObjectId linetype = db->getLinetypeContinuousId();
  ASSERT_FALSE(linetype.isNull());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CVxPlotJig jig;
    CVxPlotWindowEnt& ent = *jig.windowEntity();
    for (int i = 0; i < 4; ++i) {
      if (c.current) ent.m_currentWindow[i] = c.current[i];
      if (c.picked) ent.m_pickedWindow[i] = c.picked[i];
    }
    // Returning false from the world draw is what makes the graphics system ask for a draw per
    // viewport.
    EXPECT_FALSE(ent.subWorldDraw(nullptr));
    EXPECT_TRUE(Draw(ent, OdDbObjectId()).empty());  // another viewport

    const std::vector<GiCall> calls = Draw(ent, active);
    const std::vector<GiCall> polygons = Polygons(calls);
    ASSERT_EQ(polygons.size(), size_t(c.fill) + size_t(c.outline));
    if (c.fill) {
      const vx::sdk::GiTraitsState& t = polygons[0].traits;
      EXPECT_EQ(t.fillType, kOdGiFillAlways);
      EXPECT_TRUE(t.transparency.isByAlpha());
      // 153 of 255 is 60 percent opaque, so the drawing shows through the fill.
      EXPECT_EQ(t.transparency.alpha(), 153);
      EXPECT_TRUE(t.color.isByColor());
      EXPECT_EQ(t.color.rgb(), 0x808080u);
      ASSERT_EQ(polygons[0].points.size(), 4u);
      ExpectNear(polygons[0].points[2], c.current[2]);
      // The transparency is given back before anything else is drawn.
      auto after = std::find_if(calls.begin(), calls.end(), [](const GiCall& k) { return k.kind == GiCall::kPolygon; });
      ASSERT_NE(after + 1, calls.end());
      EXPECT_EQ((after + 1)->kind, GiCall::kSetTransparency);
      EXPECT_EQ((after + 1)->traits.transparency, OdCmTransparency());
    }
    if (c.outline) {
      // The last polygon is the outline whether or not a fill came before it. In the "both" case
      // its default transparency shows that the fill's setting did not carry over.
      const vx::sdk::GiTraitsState& t = polygons.back().traits;
      EXPECT_EQ(t.fillType, kOdGiFillNever);
      EXPECT_EQ(t.color.colorIndex(), 7);
      EXPECT_TRUE(t.color.isByACI());
      EXPECT_EQ(t.linetypeId, linetype);
      EXPECT_EQ(t.transparency, OdCmTransparency());
      ASSERT_EQ(polygons.back().points.size(), 4u);
      ExpectNear(polygons.back().points[3], c.picked[3]);
    }
  }
}

}  // namespace
