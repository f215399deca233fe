// Edit, write, and read back with ezdxf (through tests/data/check_dxf.py)
// and with this reader.
#include <gtest/gtest.h>

#include "EzdxfCheck.h"
#include "SdkTestSupport.h"
#include "sdk/Db.h"

namespace {

using namespace sdktest;

// Writes drawings, then compares what comes back with what was set, once through ezdxf and once
// through this reader. A test edits the fixture or a new database, saves it into its own TempDir,
// passes the path and a JSON text of expected contents to this helper, and then usually reopens
// the same path with readFile. An empty answer means that ezdxf found nothing different, so the
// tests compare it with "". The two JSON constants and the two editing helpers form pairs: a value
// changed in one has to change in the other.
std::string ezdxfFindings(const TempDir& dir, const std::string& drawing, const std::string& json) {
  return vx::test::EzdxfFindings(dir.path(), drawing, json);
}

// A key with its object and no outer braces, so that a test can splice it into "layouts". The
// values answer the calls in editPlan: setPlotPaperMargins(5, 6, 7, 8) is left, bottom, right,
// top, and k180degrees is plot_rotation 2.
const char* kPlanJson = R"json("Plan A3": {
    "plot_configuration_file": "Office Plotter.pc3", "paper_size": "ISO_A2_(594.00_x_420.00_MM)",
    "current_style_sheet": "grayscale.ctb", "left_margin": 5, "bottom_margin": 6, "right_margin": 7,
    "top_margin": 8, "paper_width": 594, "paper_height": 420, "plot_origin_x_offset": 10,
    "plot_origin_y_offset": 11, "plot_window_x1": 1, "plot_window_y1": 2, "plot_window_x2": 300,
    "plot_window_y2": 200, "scale_numerator": 1, "scale_denominator": 4, "plot_layout_flags": 682,
    "plot_paper_units": 1, "plot_rotation": 2, "plot_type": 1, "standard_scale_type": 0,
    "shade_plot_mode": 3, "shade_plot_resolution_level": 3, "name": "Plan A3", "taborder": 3})json";

// Also a fragment, for "page_setups", and shared by two tests. The plot type and layout flags have
// no direct setter call in addCheckPlot, so they pin what a newly created settings object holds
// once those setters have run.
const char* kCheckPlotJson = R"json("Check plot": {
    "page_setup_name": "Check plot", "plot_configuration_file": "DWG To PDF.pc3",
    "paper_size": "ANSI_B_(17.00_x_11.00_Inches)", "plot_paper_units": 0, "standard_scale_type": 17,
    "unit_factor": 0.5, "plot_rotation": 1, "current_style_sheet": "acad.ctb", "plot_type": 5,
    "plot_layout_flags": 688})json";

// Needs a drawing with a layout named "Plan A3", as the fixture has. The write pointer is released
// on return, so the layout is closed again before the caller saves.
void editPlan(OdDbDatabase* db) {
  OdDbLayoutPtr plan = db->findLayoutNamed(L"Plan A3").safeOpenObject(OdDb::kForWrite);
  plan->setPlotCfgName(L"Office Plotter.pc3");
  plan->setCanonicalMediaName(L"ISO_A2_(594.00_x_420.00_MM)");
  plan->setCurrentStyleSheet(L"grayscale.ctb");
  plan->setPlotPaperMargins(5, 6, 7, 8);
  plan->setPlotPaperSize(594, 420);
  plan->setPlotOrigin(10, 11);
  plan->setPlotWindowArea(1, 2, 300, 200);
  // A custom scale is stored as its two numbers, 1 and 4, and the JSON expects standard_scale_type
  // 0 beside them.
  plan->setCustomPrintScale(1, 4);
  // The window set above stays stored although the plot type is now extents; the JSON expects both
  // the corners 1, 2, 300, 200 and plot_type 1.
  plan->setPlotType(OdDbPlotSettings::kExtents);
  plan->setPlotRotation(OdDbPlotSettings::k180degrees);
  plan->setPlotCentered(false);
  plan->setShowPlotStyles(true);
  plan->setPlotHidden(true);
  plan->setShadePlot(OdDbPlotSettings::kRendered);
  plan->setShadePlotResLevel(OdDbPlotSettings::kPresentation);
  // The chain starts with the application name under code 1001, and its values follow. xdata keeps
  // pointing at this head while the calls below move along the chain.
  OdResBufPtr xdata = OdResBuf::newRb(1001, L"VX_TEST");
  // setNext hands back the node just linked, so the next call appends behind it. The order 1000,
  // 1070, 1040 is the one that the JSON lists.
  xdata->setNext(OdResBuf::newRb(1000, L"hello ä"))->setNext(OdResBuf::newRb(1070, 5))->setNext(
      OdResBuf::newRb(1040, 1.5));
  plan->setXData(xdata);
}

void addCheckPlot(OdDbDatabase* db) {
  OdDbPlotSettingsPtr setup = OdDbPlotSettings::createObject();
  setup->setPlotSettingsName(L"Check plot");
  setup->setPlotCfgName(L"DWG To PDF.pc3");
  setup->setCanonicalMediaName(L"ANSI_B_(17.00_x_11.00_Inches)");
  setup->setPlotPaperUnits(OdDbPlotSettings::kInches);
  // A standard scale carries its factor with it: k1_2 is expected as standard_scale_type 17 with
  // unit_factor 0.5.
  setup->setStdScaleType(OdDbPlotSettings::k1_2);
  setup->setPlotRotation(OdDbPlotSettings::k90degrees);
  setup->setCurrentStyleSheet(L"acad.ctb");
  // Comes after setPlotSettingsName, because the settings are later looked up in the dictionary
  // under that name.
  setup->addToPlotSettingsDict(db);
}

TEST(DxfRoundTrip, EditedPlotSettingsReadBackInEzdxfAndHere) {
  TempDir dir;
  OdDbDatabasePtr db = readFixture();
  editPlan(db);
  addCheckPlot(db);
  std::string path = dir.file("edited.dwg");
  db->writeFile(wide(path));

  // Both fragments are spliced in, the page setup ahead of "A3 PDF mono", which the edits do not
  // touch. ACAD_PSEXT is not set by editPlan either: attaching data for VX_TEST has to leave the
  // data of other applications on the layout alone.
  std::string json = std::string("{\"layouts\": {") + kPlanJson + "},\n\"page_setups\": {" + kCheckPlotJson +
                     R"json(, "A3 PDF mono": {"plot_configuration_file": "DWG To PDF.pc3", "scale_denominator": 50}},
    "xdata": {"Plan A3": {"VX_TEST": [[1000, "hello ä"], [1070, 5], [1040, 1.5]],
                          "ACAD_PSEXT": [[1000, "None"], [1000, "None"], [1000, "Not applicable"],
      [1000, "The layout will not be plotted unless a new plotter configuration name is selected."], [1070, 0]]}},
    "entities": {"Plan A3": {"VIEWPORT": 2, "LINE": 1},
                 "Model": {"LINE": 4, "ARC": 3, "CIRCLE": 2, "LWPOLYLINE": 2, "TEXT": 3, "POINT": 1,
                           "POLYLINE": 1, "INSERT": 1, "MTEXT": 1}},
    "header": {"$FILLETRAD": 2.75, "$INSUNITS": 4},
    "active_layout": "Plan A3"})json";
  EXPECT_EQ(ezdxfFindings(dir, path, json), "");

  OdDbDatabasePtr back = oddbHostApplicationServices()->readFile(wide(path));
  OdDbLayoutPtr plan = back->findLayoutNamed(L"Plan A3").safeOpenObject();
  EXPECT_EQ(plan->getPlotCfgName(), L"Office Plotter.pc3");
  EXPECT_EQ(plan->plotRotation(), OdDbPlotSettings::k180degrees);
  EXPECT_EQ(plan->plotType(), OdDbPlotSettings::kExtents);
  EXPECT_TRUE(plan->showPlotStyles());
  EXPECT_FALSE(plan->plotCentered());
  double l, b, r, t;
  plan->getPlotPaperMargins(l, b, r, t);
  EXPECT_EQ((std::vector<double>{l, b, r, t}), (std::vector<double>{5, 6, 7, 8}));
  // The chain returned begins with the 1001 application name, so next() is the first value.
  EXPECT_EQ(plan->xData(L"VX_TEST")->next()->getString(), L"hello ä");
  EXPECT_EQ(plan->xData(L"ACAD_PSEXT")->next()->getString(), L"None");
  // editPlan registers no application itself, so this record has to come from setting the extended
  // data or from the save.
  EXPECT_TRUE(OdDbRegAppTablePtr(back->getRegAppTableId().safeOpenObject())->has(L"VX_TEST"));
  // With false the dictionary is not created when absent, so the lookup cannot hide a dictionary
  // lost in the save.
  OdDbDictionaryPtr setups = back->getPlotSettingsDictionaryId(false).safeOpenObject();
  // "Check plot", "A3 PDF mono" and one more setup: adding an entry must not push out those
  // already there.
  EXPECT_EQ(setups->numEntries(), 3u);
  OdDbPlotSettingsPtr check = setups->getAt(L"Check plot", OdDb::kForRead);
  // An assertion rather than an expectation, as the lines below dereference the pointer.
  ASSERT_FALSE(check.isNull());
  double scale;
  check->getStdScale(scale);
  EXPECT_EQ(scale, 0.5);
  EXPECT_EQ(check->stdScaleType(), OdDbPlotSettings::k1_2);
  EXPECT_EQ(check->ownerId(), setups->objectId());
  // Reading must not hand out new handles, or the seed would climb with each save and reopen.
  EXPECT_EQ(back->handseed(), db->handseed());
  // The seed is the next handle to give out. It has to lie above the handle of the setup added
  // here, or a later object could receive the same one.
  EXPECT_GT(static_cast<std::uint64_t>(back->handseed()), static_cast<std::uint64_t>(check->handle()));
}

TEST(DxfRoundTrip, AnotherActiveLayoutIsWrittenAsTheActiveOne) {
  TempDir dir;
  OdDbDatabasePtr db = readFixture();
  // Making a layout current also exchanges the paper space block: the lines below expect "Detail
  // A4" to own the block that getPaperSpaceId returns, and tilemode to be off.
  db->setCurrentLayout(L"Detail A4");
  EXPECT_FALSE(db->tilemode());
  EXPECT_EQ(db->getSysVar(L"CTAB")->getString(), L"Detail A4");
  OdDbLayoutPtr detail = db->findLayoutNamed(L"Detail A4").safeOpenObject();
  EXPECT_EQ(detail->getBlockTableRecordId(), db->getPaperSpaceId());
  EXPECT_EQ(db->currentSpaceId(), db->getPaperSpaceId());
  std::string path = dir.file("switched.dxf");
  db->writeFile(wide(path));

  // Counts are given for the layouts on both sides of the switch, so entities that stayed with the
  // wrong block would show up.
  const char* json = R"json({"active_layout": "Detail A4", "header": {"$TILEMODE": 0},
    "entities": {"Detail A4": {"VIEWPORT": 2, "CIRCLE": 1}, "Plan A3": {"VIEWPORT": 2, "LINE": 1},
                 "Layout1": {"VIEWPORT": 1}}})json";
  EXPECT_EQ(ezdxfFindings(dir, path, json), "");

  OdDbDatabasePtr back = oddbHostApplicationServices()->readFile(wide(path));
  EXPECT_EQ(back->getSysVar(L"CTAB")->getString(), L"Detail A4");
  OdDbBlockTableRecordPtr paper = back->getPaperSpaceId().safeOpenObject();
  // Two viewports and the circle of "Detail A4", which shows that the active paper space came back
  // with the content of the new layout.
  EXPECT_EQ(paper->numEntities(), 3u);
  OdDbBlockTableRecordPtr plan = OdDbLayoutPtr(back->findLayoutNamed(L"Plan A3").safeOpenObject())
                                     ->getBlockTableRecordId()
                                     .safeOpenObject();
  // The layout that was switched away from has to give up the name *Paper_Space, since that now
  // belongs to the block of "Detail A4", while it keeps its own three entities.
  EXPECT_NE(plan->getName(), L"*Paper_Space");
  EXPECT_EQ(plan->numEntities(), 3u);

  // The system variable route has to switch as setCurrentLayout does: choosing Model turns
  // tilemode on. An unknown layout name is refused with an OdError.
  back->setSysVar(L"CTAB", OdResBuf::newRb(1, L"Model"));
  EXPECT_TRUE(back->tilemode());
  EXPECT_THROW(back->setCurrentLayout(L"No such layout"), OdError);
}

TEST(DxfRoundTrip, ANewDrawingReadsInEzdxf) {
  TempDir dir;
  // kMetric is what the expected header values $INSUNITS 4 and $MEASUREMENT 1 stand on.
  OdDbDatabasePtr db = oddbHostApplicationServices()->createDatabase(true, OdDb::kMetric);
  {
    // The inner block closes the record and the circle before the drawing is written.
    OdDbBlockTableRecordPtr model = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    OdDbCirclePtr circle = OdDbCircle::createObject();
    circle->setRadius(5);
    model->appendOdDbEntity(circle);
  }
  addCheckPlot(db);
  std::string path = dir.file("new.dxf");
  db->writeFile(wide(path));
  std::string json = std::string(R"json({"entities": {"Model": {"CIRCLE": 1}, "Layout1": {}},
    "header": {"$INSUNITS": 4, "$MEASUREMENT": 1}, "active_layout": "Layout1", "page_setups": {)json") +
                     kCheckPlotJson + "}}";
  EXPECT_EQ(ezdxfFindings(dir, path, json), "");
}

TEST(DxfRoundTrip, HeaderVariablesSetHereAreWritten) {
  TempDir dir;
  OdDbDatabasePtr db = readFixture();
  db->setSysVar(L"LIMMAX", OdResBuf::newRb(10, OdGePoint3d(841, 594, 0)));
  // The name is accepted with the dollar sign too, as DXF spells it; the other two calls leave it
  // out.
  db->setSysVar(L"$LUPREC", OdResBuf::newRb(70, 6));
  db->setSysVar(L"USERI1", OdResBuf::newRb(70, 42));  // not in the file yet
  std::string path = dir.file("header.dxf");
  db->writeFile(wide(path));
  // $FILLETRAD is not set here. It is the fixture's own value and shows that changing some
  // variables leaves the others alone.
  const char* json = R"json({"header": {"$LIMMAX": [841, 594], "$LUPREC": 6, "$USERI1": 42, "$FILLETRAD": 2.75}})json";
  EXPECT_EQ(ezdxfFindings(dir, path, json), "");
  OdDbDatabasePtr back = oddbHostApplicationServices()->readFile(wide(path));
  EXPECT_TRUE(back->getSysVar(L"LIMMAX")->getPoint3d().isEqualTo(OdGePoint3d(841, 594, 0)));
  EXPECT_EQ(back->getSysVar(L"USERI1")->getInt16(), 42);
  // Group 20 has to be followed directly by the next variable's 9, with no group 30 between.
  // getPoint3d above cannot tell, since z is 0 either way.
  EXPECT_NE(readText(path).find("$LIMMAX\n 10\n841.0\n 20\n594.0\n  9\n"), std::string::npos);  // stays 2D
}

TEST(DxfRoundTrip, ExtensionDictionariesAreWrittenAndReadBack) {
  TempDir dir;
  OdDbDatabasePtr db = readFixture();
  {
    OdDbLayoutPtr plan = db->findLayoutNamed(L"Plan A3").safeOpenObject(OdDb::kForWrite);
    // The first call creates the dictionary and returns true; the second finds it there and
    // returns false.
    EXPECT_TRUE(plan->createExtensionDictionary());
    EXPECT_FALSE(plan->createExtensionDictionary());
    OdDbDictionaryPtr extension = plan->extensionDictionary().safeOpenObject(OdDb::kForWrite);
    EXPECT_EQ(extension->ownerId(), plan->objectId());
    OdDbPlotSettingsPtr setup = OdDbPlotSettings::createObject();
    setup->setPlotSettingsName(L"Kept aside");
    // The key differs from the settings' own name on purpose of the check below: VX_SETUP finds
    // the object, and "Kept aside" must come back from the object itself.
    extension->setAt(L"VX_SETUP", setup);
  }
  std::string path = dir.file("xdict.dxf");
  db->writeFile(wide(path));
  // ezdxf is asked for little more than to load the file and find the layout; the dictionary's
  // content is checked with this reader.
  EXPECT_EQ(ezdxfFindings(dir, path, R"json({"layouts": {"Plan A3": {"name": "Plan A3"}}})json"), "");

  OdDbDatabasePtr back = oddbHostApplicationServices()->readFile(wide(path));
  OdDbLayoutPtr plan = back->findLayoutNamed(L"Plan A3").safeOpenObject();
  ASSERT_FALSE(plan->extensionDictionary().isNull());
  OdDbDictionaryPtr extension = plan->extensionDictionary().safeOpenObject();
  EXPECT_EQ(extension->ownerId(), plan->objectId());
  OdDbPlotSettingsPtr setup = extension->getAt(L"VX_SETUP", OdDb::kForRead);
  ASSERT_FALSE(setup.isNull());
  EXPECT_EQ(setup->getPlotSettingsName(), L"Kept aside");
  EXPECT_EQ(plan->xData(L"ACAD_PSEXT")->next()->getString(), L"None");
}

TEST(DxfRoundTrip, VisualStylesOfViewportsAreWrittenAndReadBack) {
  TempDir dir;
  OdDbDatabasePtr db = readFixture();
  // Kept outside the block, because the id is still needed after the dictionary and the style are
  // closed.
  OdDbObjectId style;
  {
    // With true the dictionary is created if the drawing has none.
    OdDbDictionaryPtr styles = db->getVisualStyleDictionaryId(true).safeOpenObject(OdDb::kForWrite);
    OdDbVisualStylePtr realistic = OdDbVisualStyle::createObject();
    realistic->setType(OdDbVisualStyle::kRealistic);
    style = styles->setAt(L"Realistic", realistic);
  }
  // Model has to be current before activeViewportId is asked, so that it names a tiled viewport, a
  // table record, and not a viewport entity on a sheet.
  db->setCurrentLayout(OdString(L"Model"));
  const OdDbObjectId tiledId = db->activeViewportId();
  OdDbViewportTableRecordPtr(tiledId.safeOpenObject(OdDb::kForWrite))->setVisualStyle(style);
  OdDbLayoutPtr plan = db->findLayoutNamed(L"Plan A3").safeOpenObject();
  // The first viewport of a layout stands for the sheet itself, so the last of the two on "Plan
  // A3" is a floating one.
  const OdDbObjectId floatingId = plan->getViewportArray().last();
  OdDbViewportPtr(floatingId.safeOpenObject(OdDb::kForWrite))->setVisualStyle(style);
  std::string path = dir.file("styles.dxf");
  db->writeFile(wide(path));
  EXPECT_EQ(ezdxfFindings(dir, path, R"json({"layouts": {"Plan A3": {"name": "Plan A3"}}})json"), "");

  OdDbDatabasePtr back = oddbHostApplicationServices()->readFile(wide(path));
  back->setCurrentLayout(OdString(L"Model"));
  OdDbViewportTableRecordPtr tiled = back->activeViewportId().safeOpenObject();
  OdDbVisualStylePtr tiledStyle = tiled->visualStyle().safeOpenObject();
  EXPECT_EQ(tiledStyle->type(), OdDbVisualStyle::kRealistic);
  OdDbLayoutPtr planBack = back->findLayoutNamed(L"Plan A3").safeOpenObject();
  OdDbViewportPtr floating = planBack->getViewportArray().last().safeOpenObject();
  // Compares ids, not just types: both kinds of viewport must point at one and the same style
  // object after reading.
  EXPECT_EQ(floating->visualStyle(), tiled->visualStyle());
}

}  // namespace
