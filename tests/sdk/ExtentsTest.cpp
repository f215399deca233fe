// Extents of curves from their extreme points, and measurements kept while a
// plot fits and draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "SdkTestSupport.h"
#include "sdk/DbArc.h"
#include "sdk/DbBlockTableRecord.h"
#include "sdk/DbCircle.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbExtents.h"
#include "shape/Curves.h"

namespace {

using vx::sdk::kTwoPi;

// Checks the bounds of curves against dense sampling, and the measured extents of a block against
// values worked out by hand while the drawing changes. Both kinds of test gather points in this
// box. It starts inverted, with infinite corners, so the first point added sets both corners, and
// a box that received no point cannot pass for a real one.
struct Box {
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  void add(const OdGePoint2d& p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
};

double deg(double d) { return d * kTwoPi / 360; }

TEST(CurveExtremes, BoundTheCurveAsAFineFlatteningDoes) {
  struct Case {
    const char* name;
    OdGePoint2d center;
    OdGeVector2d u, v;
    // Parameters of center + u cos t + v sin t, in radians. The second is a length and not an end
    // angle: -10 with a sweep of 300 degrees ends at 290 and passes 0, 90, 180 and 270.
    double start, sweep;
  };
  const double c30 = std::cos(deg(30)), s30 = std::sin(deg(30));
  // In the clockwise case u points to negative x, which reverses the turn. Under the shear u and v
  // are not perpendicular (their dot product is 3.5), so the extremes do not fall on the ends of
  // the axes.
  const Case cases[] = {
      {"full circle", {1, 2}, {3, 0}, {0, 3}, 0, kTwoPi},
      {"arc across 0 degrees", {0, 0}, {2, 0}, {0, 2}, deg(350), deg(20)},
      {"arc across 90 degrees", {5, -1}, {2, 0}, {0, 2}, deg(80), deg(20)},
      {"arc across 180 degrees", {0, 0}, {2, 0}, {0, 2}, deg(170), deg(20)},
      {"arc across 270 degrees", {0, 0}, {2, 0}, {0, 2}, deg(260), deg(20)},
      {"arc across all four", {0, 0}, {2, 0}, {0, 2}, deg(-10), deg(300)},
      {"tiny arc", {0, 0}, {100, 0}, {0, 100}, deg(45), 1e-6},
      {"arc seen from below (clockwise in plan)", {0, 0}, {-2, 0}, {0, 2}, deg(30), deg(100)},
      {"rotated ellipse", {-4, 3}, {3 * c30, 3 * s30}, {-1 * s30, 1 * c30}, 0, kTwoPi},
      {"rotated elliptical arc", {-4, 3}, {3 * c30, 3 * s30}, {-1 * s30, 1 * c30}, 0.3, 2.0},
      {"elliptical arc under a shear", {0, 0}, {2, 0.5}, {1.5, 1}, deg(200), deg(120)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<OdGePoint2d> extremes;
    vx::sdk::appendEllipseExtremes(extremes, c.center, c.u, c.v, c.start, c.sweep);
    Box exact, fine;
    for (const auto& p : extremes) exact.add(p);
    // For the full circle of radius 3 the step is about 3.1e-5, and 3 (1 - cos(1.57e-5)) is about
    // 3.7e-10.
    constexpr int kSamples = 200000;
    // Runs up to and including kSamples, so that the end point of an arc is sampled too.
    for (int i = 0; i <= kSamples; ++i) {
      double t = c.start + c.sweep * i / kSamples;
      fine.add(c.center + c.u * std::cos(t) + c.v * std::sin(t));
    }
    // The samples fall short of an extreme by at most r (1 - cos(step / 2)),
    // under 1e-9 here; the extremes must not overshoot either.
    constexpr double kTolerance = 1e-8;
    EXPECT_NEAR(exact.x0, fine.x0, kTolerance);
    EXPECT_NEAR(exact.y0, fine.y0, kTolerance);
    EXPECT_NEAR(exact.x1, fine.x1, kTolerance);
    EXPECT_NEAR(exact.y1, fine.y1, kTolerance);
  }
}

class ExtentsScopeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = oddbHostApplicationServices()->createDatabase(true, OdDb::kMetric);
    OdDbBlockTableRecordPtr model = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    OdDbArcPtr arc = OdDbArc::createObject();
    arc->setCenter(OdGePoint3d(10, 20, 0));
    arc->setRadius(2);
    arc->setStartAngle(deg(80));
    arc->setEndAngle(deg(100));
    arcId = model->appendOdDbEntity(arc);
  }
  // Returns the inverted box when the block has no extents, so expectBox then fails.
  Box measure() {
    OdGePoint2d ll, ur;
    Box box;
    if (vx::sdk::blockExtents(db->getModelSpaceId(), ll, ur)) box.add(ll), box.add(ur);
    return box;
  }
  static void expectBox(const Box& box, double x0, double y0, double x1, double y1) {
    EXPECT_NEAR(box.x0, x0, 1e-12);
    EXPECT_NEAR(box.y0, y0, 1e-12);
    EXPECT_NEAR(box.x1, x1, 1e-12);
    EXPECT_NEAR(box.y1, y1, 1e-12);
  }
  OdDbDatabasePtr db;
  OdDbObjectId arcId;
};

TEST_F(ExtentsScopeTest, AMeasurementLastsOnlyWhileTheDrawingIsUnchanged) {
  // x is half the distance between the arc's ends, about 0.347, while y is the absolute height of
  // the ends, about 21.970. The top of the arc is at 20 + 2 = 22.
  const double x = 2 * std::cos(deg(80)), y = 20 + 2 * std::sin(deg(80));
  // Stays alive through all the blocks below, so a measurement kept from one block could wrongly
  // answer in the next.
  vx::sdk::ExtentsScope scope;
  {
    SCOPED_TRACE("an arc across 90 degrees reaches its top, not only its ends");
    expectBox(measure(), 10 - x, y, 10 + x, 22);
    // Measured again with nothing changed: the answer must be the same whether it was kept or
    // worked out anew.
    expectBox(measure(), 10 - x, y, 10 + x, 22);
  }
  {
    SCOPED_TRACE("an entity changed");
    OdDbArcPtr arc = arcId.safeOpenObject(OdDb::kForWrite);
    arc->setRadius(4);
    // Closes the arc, so that the change is complete before the block is measured.
    arc = nullptr;
    // Doubling the radius doubles the half width to 2 * x and lifts the top to 20 + 4 = 24.
    expectBox(measure(), 10 - 2 * x, 20 + 4 * std::sin(deg(80)), 10 + 2 * x, 24);
  }
  {
    SCOPED_TRACE("an entity added");
    OdDbBlockTableRecordPtr model = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    OdDbCirclePtr circle = OdDbCircle::createObject();
    circle->setCenter(OdGePoint3d(-5, 0, 0));
    circle->setRadius(1);
    model->appendOdDbEntity(circle);
    model = nullptr;
    circle = nullptr;
    // The circle spans -6 to -4 and -1 to 1, so it sets the lower left corner, while the right and
    // upper bounds still come from the arc.
    expectBox(measure(), -6, -1, 10 + 2 * x, 24);
  }
  {
    SCOPED_TRACE("the same drawing read afresh in another database");
    OdDbDatabasePtr other = oddbHostApplicationServices()->createDatabase(true, OdDb::kMetric);
    OdGePoint2d ll, ur;
    // This model space is empty, so a true here would mean that the measurement of the other
    // database had been handed out.
    EXPECT_FALSE(vx::sdk::blockExtents(other->getModelSpaceId(), ll, ur));
  }
}

}  // namespace
