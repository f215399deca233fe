// Reading tests/data/layouts.dxf, whose contents make_fixtures.py sets.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "SdkTestSupport.h"
#include "sdk/Db.h"

namespace {

using namespace sdktest;

// One database is read for the whole suite and shared by its tests through s_db, so a test must
// only read from it: a change would reach the tests that run after it.
class LayoutsDrawing : public ::testing::Test {
 protected:
  // detach hands the reference over to the plain pointer, so the database outlives this function.
  // The release in TearDownTestSuite gives that reference back.
  static void SetUpTestSuite() { s_db = readFixture().detach(); }
  static void TearDownTestSuite() {
    s_db->release();
    s_db = nullptr;
  }

  // A missing name is recorded as a failure, but the function goes on, because the ASSERT macros
  // can only be used in functions returning void. Tests that want to stop check the returned
  // pointer themselves.
  static OdDbLayoutPtr layout(const wchar_t* name) {
    OdDbObjectId id = s_db->findLayoutNamed(name);
    EXPECT_FALSE(id.isNull()) << narrow(name);
    return OdDbLayoutPtr(id.openObject());
  }
  // Kinds that do not occur get no key, so comparing whole maps also fails on a kind nobody
  // expected.
  static std::map<std::string, int> countByKind(const OdDbObjectId& blockId) {
    std::map<std::string, int> counts;
    OdDbBlockTableRecordPtr block = blockId.safeOpenObject();
    for (OdDbObjectIteratorPtr it = block->newIterator(); !it->done(); it->step())
      ++counts[narrow(it->entity()->dxfName())];
    return counts;
  }

  static OdDbDatabase* s_db;
};

OdDbDatabase* LayoutsDrawing::s_db = nullptr;

TEST_F(LayoutsDrawing, ListsLayoutsWithTabOrderAndBlocks) {
  struct Expected {
    const wchar_t* name;
    int tabOrder;
    const wchar_t* block;
    size_t viewports;
  };
  // The tab orders skip 2, so they have to be the stored values, not positions in the list. Block
  // names do not follow the tabs either: the plain *Paper_Space belongs to Plan A3, the third row.
  const Expected expected[] = {{L"Model", 0, L"*Model_Space", 0},
                               {L"Layout1", 1, L"*Paper_Space0", 1},
                               {L"Plan A3", 3, L"*Paper_Space", 2},
                               {L"Detail A4", 4, L"*Paper_Space1", 2}};
  OdDbDictionaryPtr layouts = s_db->getLayoutDictionaryId().safeOpenObject();
  EXPECT_EQ(layouts->numEntries(), 4u);
  for (const Expected& e : expected) {
    SCOPED_TRACE(narrow(e.name));
    // Asking in capitals checks that the lookup ignores case.
    EXPECT_TRUE(layouts->has(OdString(e.name).makeUpper()));
    OdDbLayoutPtr l = layout(e.name);
    ASSERT_FALSE(l.isNull());
    EXPECT_EQ(l->getTabOrder(), e.tabOrder);
    OdDbBlockTableRecordPtr block = l->getBlockTableRecordId().safeOpenObject();
    EXPECT_EQ(block->getName(), e.block);
    // The link must hold both ways: the layout names its block, and the block names the layout.
    EXPECT_EQ(block->getLayoutId(), l->objectId());
    EXPECT_EQ(l->getViewportArray().size(), e.viewports);
  }
  EXPECT_EQ(s_db->currentLayoutId(), s_db->findLayoutNamed(L"Model"));
  EXPECT_TRUE(s_db->tilemode());
  EXPECT_EQ(s_db->currentSpaceId(), s_db->getModelSpaceId());
  // Model is the current layout, yet the paper space id still leads to the block of Plan A3.
  EXPECT_EQ(OdDbLayoutPtr(s_db->findLayoutNamed(L"Plan A3").openObject())->getBlockTableRecordId(),
            s_db->getPaperSpaceId());
}

// The values of every plot setting, as make_fixtures.py writes them.
struct PlotSettingsValues {
  const wchar_t* name;
  const wchar_t* cfg;
  const wchar_t* media;
  const wchar_t* styleSheet;
  // Each vector holds its numbers in the order in which the matching getter fills its arguments.
  std::vector<double> margins, paperSize, origin, window, customScale;
  double stdScale;
  OdDbPlotSettings::StdScaleType stdScaleType;
  OdDbPlotSettings::PlotPaperUnits units;
  OdDbPlotSettings::PlotRotation rotation;
  OdDbPlotSettings::PlotType type;
  // The bits expected from plotLayoutFlags, from which the expected answer of each yes-or-no
  // getter is also worked out.
  int flags;
  OdDbPlotSettings::ShadePlotType shadePlot;
  OdDbPlotSettings::ShadePlotResLevel resLevel;
  int dpi;
};

// Compares every field of v with its getter. The ASSERT on null leaves only this function; the
// calling test carries on.
void expectPlotSettings(const OdDbPlotSettings* ps, const PlotSettingsValues& v) {
  ASSERT_NE(ps, nullptr);
  EXPECT_EQ(ps->getPlotSettingsName(), v.name);
  EXPECT_EQ(ps->getPlotCfgName(), v.cfg);
  EXPECT_EQ(ps->getCanonicalMediaName(), v.media);
  EXPECT_EQ(ps->getPlotViewName(), L"");
  EXPECT_EQ(ps->getCurrentStyleSheet(), v.styleSheet);
  double a, b, c, d;
  ps->getPlotPaperMargins(a, b, c, d);
  // The extra parentheses are needed: the preprocessor would otherwise take the commas inside the
  // braces as separating macro arguments.
  EXPECT_EQ((std::vector<double>{a, b, c, d}), v.margins);
  ps->getPlotPaperSize(a, b);
  EXPECT_EQ((std::vector<double>{a, b}), v.paperSize);
  ps->getPlotOrigin(a, b);
  EXPECT_EQ((std::vector<double>{a, b}), v.origin);
  ps->getPlotWindowArea(a, b, c, d);
  EXPECT_EQ((std::vector<double>{a, b, c, d}), v.window);
  ps->getCustomPrintScale(a, b);
  EXPECT_EQ((std::vector<double>{a, b}), v.customScale);
  ps->getStdScale(a);
  EXPECT_DOUBLE_EQ(a, v.stdScale);
  EXPECT_EQ(ps->stdScaleType(), v.stdScaleType);
  EXPECT_EQ(ps->plotPaperUnits(), v.units);
  EXPECT_EQ(ps->plotRotation(), v.rotation);
  EXPECT_EQ(ps->plotType(), v.type);
  EXPECT_EQ(ps->plotLayoutFlags(), v.flags);
  // Each getter is tied to one bit, so bits that are off are tested as well. For Plan A3 the flags
  // are 4 + 32 + 128 + 512 = 676: centred, plot styles, lineweights and viewports first must be
  // true, and the rest, such as useStandardScale for bit 16, false.
  EXPECT_EQ(ps->plotViewportBorders(), (v.flags & 1) != 0);
  EXPECT_EQ(ps->showPlotStyles(), (v.flags & 2) != 0);
  EXPECT_EQ(ps->plotCentered(), (v.flags & 4) != 0);
  EXPECT_EQ(ps->plotHidden(), (v.flags & 8) != 0);
  EXPECT_EQ(ps->useStandardScale(), (v.flags & 16) != 0);
  EXPECT_EQ(ps->plotPlotStyles(), (v.flags & 32) != 0);
  EXPECT_EQ(ps->scaleLineweights(), (v.flags & 64) != 0);
  EXPECT_EQ(ps->printLineweights(), (v.flags & 128) != 0);
  EXPECT_EQ(ps->drawViewportsFirst(), (v.flags & 512) != 0);
  EXPECT_EQ(ps->modelType(), (v.flags & 1024) != 0);
  EXPECT_FALSE(ps->plotTransparency());
  EXPECT_EQ(ps->shadePlot(), v.shadePlot);
  EXPECT_EQ(ps->shadePlotResLevel(), v.resLevel);
  EXPECT_EQ(ps->shadePlotCustomDPI(), v.dpi);
  EXPECT_TRUE(ps->shadePlotId().isNull());
}

TEST_F(LayoutsDrawing, ReadsEveryPlotSettingOfALayout) {
  OdDbLayoutPtr plan = layout(L"Plan A3");
  // The custom scale 1:2 and the standard scale 1.0 differ on purpose of the check: a getter
  // returning the other one's value would be noticed.
  expectPlotSettings(plan, {L"", L"DWG To PDF.pc3", L"ISO_A3_(420.00_x_297.00_MM)", L"monochrome.ctb",
                            {7.5, 20, 7.5, 20}, {420, 297}, {1.5, 2.5}, {0, 0, 100, 50}, {1, 2}, 1.0,
                            OdDbPlotSettings::kScaleToFit, OdDbPlotSettings::kMillimeters,
                            OdDbPlotSettings::k90degrees, OdDbPlotSettings::kWindow, 4 | 32 | 128 | 512,
                            OdDbPlotSettings::kHidden, OdDbPlotSettings::kCustom, 600});
  OdGePoint2d min, max;
  plan->getLimits(min, max);
  // The numbers agree with the settings above: -(7.5 + 1.5) = -9 and -(20 + 2.5) = -22.5 from
  // margin and origin, then -9 + 420 = 411 and -22.5 + 297 = 274.5 from the paper size.
  EXPECT_TRUE(min.isEqualTo(OdGePoint2d(-9, -22.5)));
  EXPECT_TRUE(max.isEqualTo(OdGePoint2d(411, 274.5)));
  EXPECT_TRUE(layout(L"Model")->modelType());
}

TEST_F(LayoutsDrawing, ReadsEveryPlotSettingOfANamedPageSetup) {
  OdDbDictionaryPtr setups = s_db->getPlotSettingsDictionaryId(false).safeOpenObject();
  EXPECT_EQ(setups->numEntries(), 2u);
  OdDbPlotSettingsPtr ps = setups->getAt(L"A3 PDF mono", OdDb::kForRead);
  ASSERT_FALSE(ps.isNull());
  EXPECT_EQ(ps->dxfName(), L"PLOTSETTINGS");
  // Here bit 16 is set, so useStandardScale must be true, and the standard scale 0.02 is 1 / 50,
  // the same ratio as the custom scale.
  expectPlotSettings(ps, {L"A3 PDF mono", L"DWG To PDF.pc3", L"ISO_A3_(420.00_x_297.00_MM)", L"monochrome.ctb",
                          {7.5, 20, 7.5, 20}, {420, 297}, {3, 4}, {-5, -6, 105, 56}, {1, 50}, 0.02,
                          OdDbPlotSettings::k1_50, OdDbPlotSettings::kMillimeters, OdDbPlotSettings::k270degrees,
                          OdDbPlotSettings::kWindow, 4 | 16 | 32 | 128, OdDbPlotSettings::kWireframe,
                          OdDbPlotSettings::kPreview, 150});
  // The setup is stored as "A4 plotter color"; the changed capitals must still find it.
  OdDbPlotSettingsPtr other = setups->getAt(L"a4 PLOTTER color", OdDb::kForRead);
  ASSERT_FALSE(other.isNull());
  EXPECT_EQ(other->plotType(), OdDbPlotSettings::kLimits);
  EXPECT_EQ(other->plotPaperUnits(), OdDbPlotSettings::kInches);
}

TEST_F(LayoutsDrawing, ReadsNamedViews) {
  OdDbViewTablePtr views = s_db->getViewTableId().safeOpenObject();
  std::vector<std::string> names;
  for (OdDbSymbolTableIteratorPtr it = views->newIterator(); !it->done(); it->step())
    names.push_back(narrow(it->getRecord()->getName()));
  // The order is part of the check: Front comes before Detail, so the iterator does not sort by
  // name.
  EXPECT_EQ(names, (std::vector<std::string>{"Front", "Detail"}));
  OdDbViewTableRecordPtr detail = views->getAt(L"detail", OdDb::kForRead);
  ASSERT_FALSE(detail.isNull());
  EXPECT_TRUE(detail->centerPoint().isEqualTo(OdGePoint2d(80, 25)));
  EXPECT_EQ(detail->height(), 20);
  EXPECT_EQ(detail->width(), 30);
  EXPECT_TRUE(detail->target().isEqualTo(OdGePoint3d(1, 2, 3)));
  EXPECT_TRUE(detail->viewDirection().isEqualTo(OdGeVector3d::kZAxis));
  EXPECT_FALSE(detail->isPaperspaceView());
}

TEST_F(LayoutsDrawing, ReadsExtendedDataOfALayout) {
  OdResBufPtr xdata = layout(L"Plan A3")->xData(L"ACAD_PSEXT");
  ASSERT_FALSE(xdata.isNull());
  struct Expected {
    int restype;
    const wchar_t* text;
  };
  // The application name comes first, as a 1001 item, followed by its data. A null text marks the
  // one integer item, which must be 0.
  const Expected expected[] = {
      {1001, L"ACAD_PSEXT"}, {1000, L"None"}, {1000, L"None"}, {1000, L"Not applicable"},
      {1000, L"The layout will not be plotted unless a new plotter configuration name is selected."}, {1070, nullptr}};
  // A plain pointer that holds no reference, so xdata has to stay in scope while the chain is
  // walked.
  OdResBuf* rb = xdata.get();
  for (const Expected& e : expected) {
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->restype(), e.restype);
    if (e.text) EXPECT_EQ(rb->getString(), e.text);
    else EXPECT_EQ(rb->getInt16(), 0);
    rb = rb->next().get();
  }
  // The chain must end right after the last expected item.
  EXPECT_EQ(rb, nullptr);
  EXPECT_TRUE(layout(L"Plan A3")->xData(L"OTHER_APP").isNull());
  EXPECT_TRUE(layout(L"Layout1")->xData().isNull());
}

TEST_F(LayoutsDrawing, ReadsHeaderVariables) {
  struct Expected {
    const wchar_t* name;
    int restype;
    double x, y, z;
  };
  // Names are accepted with and without the leading $. Items of type 10 are compared as points;
  // for the others only x counts, as FILLETRAD shows with 2.75.
  const Expected points[] = {{L"LIMMIN", 10, 0, 0, 0},       {L"$LIMMAX", 10, 420, 297, 0},
                             {L"PLIMMIN", 10, -9, -22.5, 0},    {L"PLIMMAX", 10, 411, 274.5, 0},
                             {L"FILLETRAD", 40, 2.75, 0, 0}};
  for (const Expected& e : points) {
    SCOPED_TRACE(narrow(e.name));
    OdResBufPtr value = s_db->getSysVar(e.name);
    ASSERT_FALSE(value.isNull());
    EXPECT_EQ(value->restype(), e.restype);
    if (e.restype == 10) EXPECT_TRUE(value->getPoint3d().isEqualTo(OdGePoint3d(e.x, e.y, e.z)));
    else EXPECT_EQ(value->getDouble(), e.x);
  }
  const std::pair<const wchar_t*, int> integers[] = {{L"TILEMODE", 1}, {L"INSUNITS", 4}, {L"MEASUREMENT", 1},
                                                     {L"DIMZIN", 8},   {L"LUNITS", 2},   {L"LUPREC", 3},
                                                     {L"PSTYLEMODE", 1}};
  for (const auto& [name, value] : integers) {
    SCOPED_TRACE(narrow(name));
    OdResBufPtr rb = s_db->getSysVar(name);
    ASSERT_FALSE(rb.isNull());
    EXPECT_EQ(rb->getInt32(), value);
  }
  // PSTYLEMODE is stored as type 290, and the loop above has already read it through getInt32.
  EXPECT_EQ(s_db->getSysVar(L"PSTYLEMODE")->restype(), 290);
  EXPECT_EQ(s_db->getSysVar(L"CTAB")->getString(), L"Model");
  EXPECT_EQ(s_db->getSysVar(L"ACADVER")->getString(), L"AC1027");
  EXPECT_TRUE(s_db->getSysVar(L"NOSUCHVAR").isNull());
  // Looking up variables, even one that does not exist, must not mark the drawing as modified.
  EXPECT_FALSE(s_db->isModified());
}

TEST_F(LayoutsDrawing, CountsEntitiesByKind) {
  // The counts add up to 18, the number of entities that numEntities must give for model space.
  // The POLYLINE counts as one: its vertices are not listed as entities of the block.
  std::map<std::string, int> model = {{"LINE", 4},     {"ARC", 3},  {"CIRCLE", 2}, {"LWPOLYLINE", 2}, {"TEXT", 3},
                                      {"POINT", 1},    {"POLYLINE", 1}, {"INSERT", 1}, {"MTEXT", 1}};
  EXPECT_EQ(countByKind(s_db->getModelSpaceId()), model);
  EXPECT_EQ(countByKind(layout(L"Plan A3")->getBlockTableRecordId()),
            (std::map<std::string, int>{{"VIEWPORT", 2}, {"LINE", 1}}));
  EXPECT_EQ(countByKind(layout(L"Detail A4")->getBlockTableRecordId()),
            (std::map<std::string, int>{{"VIEWPORT", 2}, {"CIRCLE", 1}}));
}

TEST_F(LayoutsDrawing, ReadsEntityGeometryAndProperties) {
  OdDbBlockTableRecordPtr model = s_db->getModelSpaceId().safeOpenObject();
  std::vector<OdDbPolylinePtr> polylines;
  std::map<std::string, OdDbTextPtr> texts;
  OdDbCirclePtr trueColor;
  OdDbArcPtr firstArc;
  OdDbLinePtr firstLine;
  // One pass picks out the samples checked below: all polylines in drawing order, texts by their
  // content, the first arc, the first line, and the last circle with a true colour.
  for (OdDbObjectIteratorPtr it = model->newIterator(); !it->done(); it->step()) {
    OdDbEntityPtr e = it->entity();
    if (auto p = OdDbPolyline::cast(e)) polylines.push_back(p);
    if (auto t = OdDbText::cast(e)) texts[narrow(t->textString())] = t;
    if (auto c = OdDbCircle::cast(e); c && c->color().isByColor()) trueColor = c;
    if (auto a = OdDbArc::cast(e); a && firstArc.isNull()) firstArc = a;
    if (auto l = OdDbLine::cast(e); l && firstLine.isNull()) firstLine = l;
  }
  ASSERT_EQ(polylines.size(), 2u);
  const OdDbPolylinePtr& closed = polylines[0];
  EXPECT_TRUE(closed->isClosed());
  ASSERT_EQ(closed->numVerts(), 3u);
  EXPECT_TRUE(closed->getPoint2dAt(2).isEqualTo(OdGePoint2d(30, 20)));
  // A bulge is the tangent of a quarter of the arc's angle, so 0.5 is an arc of about 106 degrees,
  // and -1 is a half circle running clockwise.
  EXPECT_EQ(closed->getBulgeAt(0), 0.5);
  EXPECT_EQ(closed->getBulgeAt(2), -1);
  EXPECT_FALSE(polylines[1]->isClosed());
  EXPECT_EQ(polylines[1]->getConstantWidth(), 0.5);
  // With three vertices the last valid index is 2, and index 3 must throw rather than return some
  // number.
  EXPECT_THROW(closed->getBulgeAt(3), OdError);

  // Checked before the lookups, because operator[] on the map would add a null pointer for a
  // missing text. The name also shows that letters outside ASCII survive the reading.
  ASSERT_EQ(texts.count("Grundriß ä"), 1u);
  EXPECT_TRUE(texts["Grundriß ä"]->position().isEqualTo(OdGePoint3d(5, 70, 0)));
  EXPECT_EQ(texts["Grundriß ä"]->height(), 2.5);
  EXPECT_EQ(texts["Grundriß ä"]->layer(), L"Notes");
  // DXF stores angles in degrees and the getter returns radians, so 90 becomes pi / 2; the small
  // tolerance allows for rounding in that conversion.
  EXPECT_NEAR(texts["Detail A"]->rotation(), M_PI / 2, 1e-12);

  ASSERT_FALSE(trueColor.isNull());
  // Red 255, green 128, blue 0, packed with red in the highest of the three bytes.
  EXPECT_EQ(trueColor->color().rgb(), 0xFF8000u);
  EXPECT_NEAR(firstArc->endAngle(), M_PI / 2, 1e-12);
  EXPECT_EQ(firstArc->radius(), 8);
  EXPECT_EQ(firstLine->layer(), L"Outline");
  EXPECT_FALSE(firstLine->layerId().isNull());
  EXPECT_TRUE(firstLine->endPoint().isEqualTo(OdGePoint3d(100, 0, 0)));
  EXPECT_EQ(firstLine->plotStyleName(), L"ByColor");  // PSTYLEMODE 1
  EXPECT_FALSE(firstLine->isInPaperSpace());

  // Index 1 relies on the layout having two viewports, which the test of the layout list expects.
  OdDbViewportPtr viewport = OdDbLayoutPtr(layout(L"Plan A3"))->getViewportArray()[1].safeOpenObject();
  EXPECT_TRUE(viewport->centerPoint().isEqualTo(OdGePoint3d(210, 148.5, 0)));
  EXPECT_EQ(viewport->width(), 380);
  EXPECT_EQ(viewport->viewHeight(), 60);
  EXPECT_TRUE(viewport->viewCenter().isEqualTo(OdGePoint2d(50, 25)));
  EXPECT_TRUE(viewport->isInPaperSpace());
}

TEST(DxfRead, ReadsWhateverTheExtensionAndLineEnds) {
  TempDir dir;
  std::string text = readText(fixturePath("layouts.dxf"));
  std::string crlf;
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  writeText(dir.file("crlf.dxf"), crlf);
  // All three must give the same drawing: neither the extension nor the line ends may change the
  // values or the 18 entities of model space.
  const std::string paths[] = {fixturePath("layouts.dwg"), fixturePath("layouts.dwt"), dir.file("crlf.dxf")};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    OdDbDatabasePtr db = oddbHostApplicationServices()->readFile(wide(path));
    EXPECT_EQ(db->getFilename(), wide(path));
    OdDbLayoutPtr plan = db->findLayoutNamed(L"Plan A3").safeOpenObject();
    EXPECT_EQ(plan->getCurrentStyleSheet(), L"monochrome.ctb");  // no '\r' left on values
    OdDbTextPtr text;
    OdDbBlockTableRecordPtr model = db->getModelSpaceId().safeOpenObject();
    EXPECT_EQ(model->numEntities(), 18u);
  }
}

}  // namespace

namespace {

// Puts each spelling in place of one header value, reads the drawing again, and requires exactly
// the double that strtod gives, with no tolerance.
TEST(DxfRead, NumbersReadAsTheNearestDouble) {
  const std::string text = readText(fixturePath("layouts.dxf"));
  const std::string from = "$FILLETRAD\n 40\n2.75\n";
  ASSERT_NE(text.find(from), std::string::npos);
  // The list mixes signs, exponents, surrounding spaces and more digits than a double holds:
  // 123456789012345678 lies where doubles are 16 apart and becomes 123456789012345680. The value
  // 0.30000000000000004 must not collapse to 0.3.
  const char* values[] = {"0.1", "-12.375", "1e+20", " 2.5 ", "123456789012345678", "0.30000000000000004",
                          "3.141592653589793", "+4", "7", "-0.000123", "999999999999999.9"};
  TempDir dir;
  for (const char* value : values) {
    SCOPED_TRACE(value);
    // A fresh copy for each value, since the replacement below searches for the original 2.75.
    std::string changed = text;
    changed.replace(changed.find(from), from.size(), std::string("$FILLETRAD\n 40\n") + value + "\n");
    writeText(dir.file("n.dxf"), changed);
    OdDbDatabasePtr db = oddbHostApplicationServices()->readFile(wide(dir.file("n.dxf")));
    EXPECT_EQ(db->getSysVar(L"FILLETRAD")->getDouble(), std::strtod(value, nullptr));
  }
}

}  // namespace
