/*
 * Runs jigs against scripted user answers and checks what the host records of each drag, then
 * checks how vxedTrans turns points in a twisted view. An answer is queued first; drag() then
 * calls the jig's sampler, and a normal sample leads to update() and to the entity being drawn in
 * the viewports of the current layout. An unchanged, cancelled or unusable sample stops before
 * update(). The outcome is read from drags(), which gains one record per drag. The view tests need
 * a current drawing before a twist can be set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "base/Utf.h"
#include "host/coordinates.h"
#include "host/documents.h"
#include "host/jig.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbEntity.h"
#include "sdk/DbLayout.h"

namespace {

// Draws a triangle at the last sampled point in each viewport it is asked for.
class MarkerEntity : public OdDbEntity {
 public:
  // False says that the entity still has to be drawn per viewport, which is what brings
  // subViewportDraw into play.
  bool subWorldDraw(OdGiWorldDraw*) const override { return false; }
  void subViewportDraw(OdGiViewportDraw* draw) const override {
    // The first vertex is the sampled point itself, which the tests look for; the other two lie at
    // z 0. For 1.5,-2,7 the triangle is (1.5,-2,7), (2.5,-2,0), (1.5,-1,0).
    const OdGePoint3d p[3] = {at, {at.x + 1, at.y, 0}, {at.x, at.y + 1, 0}};
    // The colour has to be set before the polygon, because a drawing call takes the traits in
    // force at that moment. It is also recorded as a call of its own, so the polygon is the second
    // one.
    draw->subEntityTraits().setColor(1);
    draw->geometry().polygon(3, p);
  }
  OdGePoint3d at;
};

// Samples with a base point; reports kNoChange for a point equal to the last.
class TestJig : public VxEdJig {
 public:
  DragStatus sampler() override {
    OdGePoint3d p;
    DragStatus status = acquirePoint(p, base);
    // The status is stored before the early return, so cancelled and unusable samples are listed
    // too. It is the one acquirePoint gave, not a kNoChange decided below.
    statuses.push_back(status);
    if (status != kNormal) return status;
    sampled.push_back(p);
    // The new point is already in the list, so the previous one is at size - 2. The size check
    // comes first because with one sample that index would wrap around.
    if (sampled.size() > 1 && p.isEqualTo(sampled[sampled.size() - 2])) return kNoChange;
    return kNormal;
  }
  bool update() override {
    // Needs at least one sample, since back() on an empty vector is undefined. This holds because
    // update() follows a normal sample.
    marker.at = sampled.back();
    return true;
  }
  // The method is const but has to hand out a mutable entity, hence the cast. The jig keeps
  // ownership, so the pointer is good only while the jig lives.
  OdDbEntity* entity() const override { return const_cast<MarkerEntity*>(&marker); }

  OdGePoint3d base;
  std::vector<OdGePoint3d> sampled;
  std::vector<int> statuses;
  MarkerEntity marker;
};

class JigTest : public vx::test::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    // Puts the jig switches of the host back to their defaults, so that a value set by one test,
    // such as manual input 0, does not reach the next.
    vx::host::ResetJigs();
  }
};

TEST_F(JigTest, AnswerIsOneSample) {
  struct Case {
    const wchar_t* answer;  // null: Esc
    int status;
    OdGePoint3d point;
  } cases[] = {
      {L"3,4", VxEdJig::kNormal, {3, 4, 0}},
      {L" 1.5,-2,7 ", VxEdJig::kNormal, {1.5, -2, 7}},
      {L"@1,2", VxEdJig::kNormal, {11, 22, 0}},  // from the sampler's base point
      {nullptr, VxEdJig::kCancel, {}},
      {L"Window", VxEdJig::kOther, {}},
      {L"1", VxEdJig::kOther, {}},
      {L"", VxEdJig::kOther, {}},
  };
  OdDbDatabase* db = vxDocManagerPtr()->newDocument()->database();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer ? c.answer : L"Esc");
    TestJig jig;
    // The base point matters only to the relative answer: @1,2 gives 10 + 1, 20 + 2 = 11,22. The
    // absolute answers ignore it.
    jig.base = OdGePoint3d(10, 20, 0);
    jig.setDispPrompt(L"\nSpecify corner: ");
    if (c.answer) user().expectPrompt(L"Specify corner", c.answer);
    else user().expectPromptCancel(L"Specify corner");
    EXPECT_EQ(jig.drag(), c.status);
    ASSERT_EQ(jig.drags().size(), 1u);
    const vx::host::JigDragRecord& record = jig.drags()[0];
    EXPECT_EQ(record.samples, 1);
    EXPECT_EQ(record.result, c.status);
    EXPECT_EQ(user().asked().back().text, L"\nSpecify corner: ");
    // Without a point the drag ends after its one sample: nothing is stored, updated or drawn. The
    // loop must go on here, as sampled[0] and drawings[0] do not exist.
    if (c.status != VxEdJig::kNormal) {
      EXPECT_TRUE(jig.sampled.empty());
      EXPECT_EQ(record.updates, 0);
      EXPECT_TRUE(record.drawings.empty());
      continue;
    }
    ASSERT_EQ(jig.sampled.size(), 1u);
    EXPECT_TRUE(jig.sampled[0].isEqualTo(c.point));
    EXPECT_EQ(record.updates, 1);
    EXPECT_EQ(record.entityCalls, 1);
    // Model space has its one tiled viewport.
    ASSERT_EQ(record.drawings.size(), 1u);
    EXPECT_EQ(record.drawings[0].viewportId, db->activeViewportId());
    EXPECT_EQ(record.drawings[0].entity, &jig.marker);
    ASSERT_EQ(record.drawings[0].calls.size(), 2u);
    const vx::sdk::GiCall& polygon = record.drawings[0].calls[1];
    EXPECT_EQ(polygon.kind, vx::sdk::GiCall::kPolygon);
    EXPECT_EQ(polygon.traits.color.colorIndex(), 1);
    ASSERT_EQ(polygon.points.size(), 3u);
    EXPECT_TRUE(polygon.points[0].isEqualTo(c.point));
  }
}

TEST_F(JigTest, UnchangedSampleEndsTheDragWithoutDrawing) {
  vxDocManagerPtr()->newDocument();
  TestJig jig;
  // Each drag takes one answer in this order. The second repeats the first point, the third
  // differs from it.
  user().expectPrompt(L"", L"5,5").expectPrompt(L"", L"5,5").expectPrompt(L"", L"6,5");
  EXPECT_EQ(jig.drag(), VxEdJig::kNormal);
  EXPECT_EQ(jig.drag(), VxEdJig::kNormal);  // the same point twice is still a pick
  EXPECT_EQ(jig.drag(), VxEdJig::kNormal);
  ASSERT_EQ(jig.drags().size(), 3u);
  const vx::host::JigDragRecord& same = jig.drags()[1];
  // The recorded sample status and the result of the drag differ on purpose: the sampler said
  // kNoChange, while drag() still returned kNormal.
  EXPECT_EQ(same.sampleStatuses, std::vector<int>{VxEdJig::kNoChange});
  EXPECT_EQ(same.updates, 0);
  EXPECT_EQ(same.entityCalls, 0);
  EXPECT_TRUE(same.drawings.empty());
  EXPECT_EQ(jig.drags()[2].updates, 1);
  EXPECT_EQ(jig.drags()[2].drawings.size(), 1u);
  EXPECT_TRUE(jig.marker.at.isEqualTo(OdGePoint3d(6, 5, 0)));
}

TEST_F(JigTest, PaperLayoutDrawsInEachOfItsViewports) {
  const std::wstring path = vx::Utf8ToWide(std::string(VX_TEST_DATA_DIR) + "/layouts.dxf");
  ASSERT_EQ(vxDocManagerPtr()->openDocument(path.c_str()), eOk);
  OdDbDatabase* db = curDatabase();
  db->setCurrentLayout(L"Plan A3");
  OdSmartPtr<OdDbLayout> layout = OdDbLayout::cast(db->currentLayoutId().openObject().get());
  ASSERT_FALSE(layout.isNull());
  OdDbObjectIdArray viewports = layout->getViewportArray();
  ASSERT_GE(viewports.size(), 2);  // the sheet's own and one onto model space
  TestJig jig;
  user().expectPrompt(L"", L"1,1");
  EXPECT_EQ(jig.drag(), VxEdJig::kNormal);
  const auto& drawings = jig.drags()[0].drawings;
  ASSERT_EQ(drawings.size(), static_cast<size_t>(viewports.size()));
  // The drawings follow the order of the layout's viewport array, not just its contents.
  for (size_t i = 0; i < drawings.size(); ++i) EXPECT_EQ(drawings[i].viewportId, viewports[static_cast<int>(i)]);
}

TEST_F(JigTest, WithoutDrawingNothingIsDrawn) {
  TestJig jig;
  user().expectPrompt(L"", L"1,1");
  EXPECT_EQ(jig.drag(), VxEdJig::kNormal);
  // update() runs even with no drawing open; only the viewport drawings are missing, since there
  // is no viewport to draw in.
  EXPECT_EQ(jig.drags()[0].updates, 1);
  EXPECT_TRUE(jig.drags()[0].drawings.empty());
}

TEST_F(JigTest, SettingsAndHostSwitches) {
  TestJig jig;
  OdGePoint3d p;
  EXPECT_EQ(jig.acquirePoint(p), VxEdJig::kCancel);  // no sample is being taken
  jig.setUserInputControls(0x892);
  jig.setCursorType(VxEdJig::kRubberBandRectangle);
  EXPECT_EQ(jig.userInputControls(), 0x892);
  // Checks the number behind the enumerator as well, so renumbering the cursor types shows up
  // here.
  EXPECT_EQ(jig.cursorType(), 7);
  EXPECT_EQ(jig.drawMode(), 0);
  EXPECT_EQ(vxedSetJigDrawMode(jig.impl(), 3), VXRT_NORM);
  EXPECT_EQ(jig.drawMode(), 3);
  EXPECT_EQ(vxedSetJigDrawMode(nullptr, 3), VXRT_ERROR);

  EXPECT_EQ(vxedManuallyInput(), 1);
  vx::host::SetManualInput(0);
  EXPECT_EQ(vxedManuallyInput(), 0);
  vx::host::ResetJigs();
  EXPECT_EQ(vxedManuallyInput(), 1);
}

// vxedTrans with a twisted view.
class TwistTest : public vx::test::PlatformFixture {
 protected:
  // Wraps a coordinate system code as the short result buffer vxedTrans expects. The codes used
  // below are 0 world, 1 user, 2 display and 3 paper.
  static resbuf System(short code) {
    resbuf rb;
    rb.restype = VXRT_SHORT;
    rb.resval.rint = code;
    return rb;
  }
  static OdGePoint3d Trans(const OdGePoint3d& p, short from, short to, int displacement = 0) {
    resbuf f = System(from), t = System(to);
    const double in[3] = {p.x, p.y, p.z};
    double out[3] = {};
    // The check is non-fatal because ASSERT cannot be used in a function that returns a value.
    // After a refused call the result is whatever out holds, which starts as zeros.
    EXPECT_EQ(vxedTrans(in, &f, &t, displacement, out), VXRT_NORM);
    return {out[0], out[1], out[2]};
  }
  static void SetTwist(double degrees) {
    // The variable is kept in radians, so 30 degrees is stored as about 0.5236. A document must be
    // current, because the database is used without a check.
    curDatabase()->setSysVar(L"VIEWTWIST", OdResBuf::newRb(50, degrees * std::numbers::pi / 180).get());
  }
  static void ExpectNear(const OdGePoint3d& a, const OdGePoint3d& b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.z, b.z, 1e-9);
  }
};

TEST_F(TwistTest, DisplayIsWorldTurnedBackByTheTwist) {
  const OdGePoint3d world(2, 1, 5);
  // No drawing, and a drawing without a twist: display is world.
  ExpectNear(Trans(world, 0, 2), world);
  vxDocManagerPtr()->newDocument();
  ExpectNear(Trans(world, 0, 2), world);

  SetTwist(30);
  const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
  const OdGePoint3d display = Trans(world, 0, 2);
  // With cos 30 = 0.8660 and sin 30 = 0.5, the point (2,1,5) becomes about (2.232, -0.134, 5). The
  // turn is about the z axis, so z stays.
  ExpectNear(display, OdGePoint3d(2 * c + 1 * s, -2 * s + 1 * c, 5));
  ExpectNear(Trans(display, 2, 0), world);
  ExpectNear(Trans(display, 2, 1), world);  // user is world
  ExpectNear(Trans(world, 1, 0), world);
  ExpectNear(Trans(world, 2, 2), world);
  ExpectNear(Trans(world, 0, 2, 1), display);  // a vector turns alike: no origin shift
}

TEST_F(TwistTest, AxisParallelDisplayRectangleIsATurnedWorldRectangle) {
  vxDocManagerPtr()->newDocument();
  SetTwist(30);
  const OdGePoint3d display[4] = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}};
  OdGePoint3d world[4];
  // Display to world turns by +30 degrees: (4,0) goes to about (3.464, 2) and (0,2) to about (-1,
  // 1.732). Their dot product is -3.464 + 3.464 = 0, the right angle checked below.
  for (int i = 0; i < 4; ++i) world[i] = Trans(display[i], 2, 0);
  // Sides keep their lengths, the long one runs at 30 degrees, corners are right angles.
  const OdGeVector3d along = world[1] - world[0], across = world[3] - world[0];
  EXPECT_NEAR(along.length(), 4, 1e-9);
  EXPECT_NEAR(across.length(), 2, 1e-9);
  EXPECT_NEAR(std::atan2(along.y, along.x), std::numbers::pi / 6, 1e-9);
  EXPECT_NEAR(along.x * across.x + along.y * across.y, 0, 1e-9);
  ExpectNear(world[2], world[1] + across);
}

TEST_F(TwistTest, BadSystemsAreRefused) {
  resbuf world = System(0), paper = System(3), wrongType = System(0);
  // The code stays a valid 0 and only the type tag is wrong, so the refusal must come from
  // checking the type.
  wrongType.restype = VXRT_REAL;
  const double in[3] = {1, 2, 3};
  double out[3];
  EXPECT_EQ(vxedTrans(in, &world, &paper, 0, out), VXRT_ERROR);
  EXPECT_EQ(vxedTrans(in, &wrongType, &world, 0, out), VXRT_ERROR);
  EXPECT_EQ(vxedTrans(nullptr, &world, &world, 0, out), VXRT_ERROR);
  EXPECT_EQ(vxedTrans(in, &world, nullptr, 0, out), VXRT_ERROR);

  // The point helper turns like vxedTrans and hands a refused point back.
  vxDocManagerPtr()->newDocument();
  SetTwist(30);
  ExpectNear(vx::host::TransPoint({1, 2, 3}, 0, 2), Trans({1, 2, 3}, 0, 2));
  // TransPoint returns a point and no status, so a caller cannot tell a refused conversion from
  // one that changes nothing.
  ExpectNear(vx::host::TransPoint({1, 2, 3}, 0, 3), {1, 2, 3});
}

}  // namespace
