// The host and engine operations the page setup dialog uses: named views and
// layouts by space, paper lists, layout limits from the paper, a record
// written to a layout as ezdxf reads it, and the host system's plot style
// tables, pick state and message caption.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EzdxfCheck.h"
#include "HostServices.h"
#include "OdStringPrint.h"
#include "PlatformFixture.h"
#include "PlotRecordSamples.h"
#include "base/Utf.h"
#include "frame/PlotLayout.h"
#include "host/documents.h"
#include "host/folders.h"
#include "host/message_box.h"
#include "host/plot_mivo_service.h"
#include "host/plot_paper_service.h"
#include "host/system.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbDictionary.h"
#include "sdk/DbVisualStyle.h"
#include "sdk/DbLayout.h"
#include "sdk/DbSymbolTable.h"
#include "sdk/DbViewTableRecord.h"
#include "vplt/PC3File.h"
#include "win32/message_box.h"
#include "vplt/PlotDrivers.h"
#include "vplt/PlotUtility.h"

namespace {

using vx::test::HostService;

// Copies into a standard vector, so that a whole list can be compared in one check.
std::vector<OdString> Names(const OdArray<OdString>& names) { return std::vector<OdString>(names.begin(), names.end()); }

class PlotDialogServicesTest : public vx::test::PlatformFixture {
 protected:
  static VxPlotMivoService* Mivo() { return HostService<VxPlotMivoService>(); }
  static VxPlotPaperService* Paper() { return HostService<VxPlotPaperService>(); }

  // Adds a named view to the drawing. The name and the space are set before add(), so the table
  // receives a complete record. The smart pointers close the table and the record when the
  // function returns, which lets the service open them afterwards.
  static void AddView(OdDbDatabase* db, const wchar_t* name, bool paperspace) {
    OdDbViewTablePtr views = db->getViewTableId().safeOpenObject(OdDb::kForWrite);
    OdDbViewTableRecordPtr view = OdDbViewTableRecord::createObject();
    view->setName(name);
    view->setIsPaperspaceView(paperspace);
    views->add(view);
  }

  OdDbDatabase* OpenFixture() {
    // A non-fatal check, since ASSERT cannot be used in a function that returns a value. The tests
    // that call this check the returned database themselves.
    EXPECT_EQ(vxDocManagerPtr()->openDocument(OdString(VX_TEST_DATA_DIR "/layouts.dxf")), eOk);
    return curDatabase();
  }
};

TEST_F(PlotDialogServicesTest, NamedViewsOfEachSpace) {
  OdDbDatabase* db = vxDocManagerPtr()->newDocument()->database();
  EXPECT_FALSE(Mivo()->hasNamedViews(nullptr, true));
  // The name is passed in and out. When there is no view to choose, it must come back as it was.
  OdString none = L"keep";
  EXPECT_FALSE(Mivo()->getDefaultViewName(db, true, none));
  EXPECT_EQ(none, L"keep");

  AddView(db, L"Front", false);
  AddView(db, L"Sheet Title", true);
  AddView(db, L"Detail", false);
  // A null database stands for the one of the current document, so this gives the same answer as
  // passing db would.
  EXPECT_TRUE(Mivo()->hasNamedViews(nullptr, true));
  EXPECT_TRUE(Mivo()->hasNamedViews(db, false));

  OdArray<OdString> names;
  // A successful call replaces the list, so this entry has to disappear. The views then come in
  // the order they were added, Front before Detail, not sorted by name.
  names.append(L"stale");
  ASSERT_EQ(Mivo()->getNamedViews(db, true, names), eOk);
  EXPECT_EQ(Names(names), (std::vector<OdString>{L"Front", L"Detail"}));
  ASSERT_EQ(Mivo()->getNamedViews(nullptr, false, names), eOk);
  EXPECT_EQ(Names(names), (std::vector<OdString>{L"Sheet Title"}));

  // A given name is kept if a view of that space has it, compared without case; otherwise the
  // first view of the space is chosen. In paper space "front" therefore gives "Sheet Title",
  // because Front belongs to model space.
  struct Case {
    bool model;
    const wchar_t* given;
    const wchar_t* chosen;
  } cases[] = {
      {true, L"detail", L"Detail"},       // the view's own spelling
      {true, L"Front", L"Front"},
      {true, L"Sheet Title", L"Front"},   // a view of the other space
      {true, L"", L"Front"},
      {false, L"front", L"Sheet Title"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.given) + (c.model ? " model" : " paper"));
    OdString name = c.given;
    EXPECT_TRUE(Mivo()->getDefaultViewName(nullptr, c.model, name));
    EXPECT_EQ(name, OdString(c.chosen));
  }

  // Without a drawing.
  vx::host::ResetDocuments();
  names.clear();
  names.append(L"kept");
  EXPECT_FALSE(Mivo()->hasNamedViews(nullptr, true));
  EXPECT_EQ(Mivo()->getNamedViews(nullptr, true, names), eNullObjectPointer);
  EXPECT_EQ(Names(names), (std::vector<OdString>{L"kept"}));
  OdString kept = L"x";
  EXPECT_FALSE(Mivo()->getDefaultViewName(nullptr, true, kept));
  OdArray<OdDbObjectId> ids;
  EXPECT_EQ(Mivo()->getSpaceLayoutIds(nullptr, true, ids), eNullObjectPointer);
}

TEST_F(PlotDialogServicesTest, LayoutsOfEachSpaceInTabOrder) {
  OdDbDatabase* db = OpenFixture();
  ASSERT_NE(db, nullptr);
  // Views the fixture brings are model-space views.
  EXPECT_TRUE(Mivo()->hasNamedViews(db, true));
  EXPECT_FALSE(Mivo()->hasNamedViews(db, false));

  OdArray<OdDbObjectId> model, paper;
  model.append(OdDbObjectId());  // appended to, not replaced
  ASSERT_EQ(Mivo()->getSpaceLayoutIds(db, true, model), eOk);
  // The empty id put in above plus the one model layout; the layout itself is at index 1.
  ASSERT_EQ(model.size(), 2u);
  OdDbLayoutPtr modelLayout = model[1].safeOpenObject();
  EXPECT_EQ(modelLayout->getBlockTableRecordId(), db->getModelSpaceId());

  ASSERT_EQ(Mivo()->getSpaceLayoutIds(nullptr, false, paper), eOk);
  ASSERT_GE(paper.size(), 2u);
  // Starts below the first possible tab, so the first layout passes. The strict comparison then
  // proves a rising order without two equal tab numbers.
  int lastTab = -1;
  for (const OdDbObjectId& id : paper) {
    OdDbLayoutPtr layout = id.safeOpenObject();
    SCOPED_TRACE(vx::WideToUtf8(layout->getLayoutName().c_str()));
    EXPECT_NE(layout->getBlockTableRecordId(), db->getModelSpaceId());
    EXPECT_GT(layout->getTabOrder(), lastTab);
    lastTab = layout->getTabOrder();
  }
}

// Every field of the record the layout keeps, written to a layout and saved,
// as ezdxf reads it.
TEST_F(PlotDialogServicesTest, RecordWrittenToALayoutIsSavedWhole) {
  OdDbDatabase* db = OpenFixture();
  ASSERT_NE(db, nullptr);
  OdDbObjectId planId;
  ASSERT_EQ(Mivo()->getLayoutId(db, L"Plan A3", planId), eOk);
  // Another rotation, resolution and DPI than the sample, and some of its
  // switches off, so that cleared bits show as well.
  PlotLayout r = vx::test::DistinctPlotLayout();
  r.plotRotation = 3;
  r.plotshadePlotResLevel = 5;
  r.plotShadeDpi = 450;
  r.plotStyles = false;
  r.plotprintLineweights = false;
  r.plotdrawViewportsFirst = false;
  {
    // The style has to be an object of this drawing, because the record stores its id and the
    // saved file refers to its handle. The block closes the dictionary before the layout is
    // written.
    OdDbDictionaryPtr styles = db->getVisualStyleDictionaryId().safeOpenObject(OdDb::kForWrite);
    r.plotVisualStyleId = styles->setAt(L"Plot shaded", OdDbVisualStyle::createObject());
  }
  int before = 0;
  {
    OdDbLayoutPtr plan = planId.safeOpenObject(OdDb::kForWrite);
    // Read before the write, as the expected flags below need the bits the record does not cover.
    before = plan->plotLayoutFlags();
    // The layout must be open for write here. The block closes it again before the document is
    // saved.
    ASSERT_EQ(Mivo()->writePlotLayout(r, plan.get()), eOk);
  }
  // The record's bits replace theirs; the others (update paper, zoom to
  // paper, ...) stay as they were.
  const int recordBits = OdDbPlotSettings::kPlotViewportBorders | OdDbPlotSettings::kShowPlotStyles |
                         OdDbPlotSettings::kPlotCentered | OdDbPlotSettings::kPlotHidden |
                         OdDbPlotSettings::kUseStandardScale | OdDbPlotSettings::kPlotPlotStyles |
                         OdDbPlotSettings::kScaleLineweights | OdDbPlotSettings::kPrintLineweights |
                         OdDbPlotSettings::kDrawViewportsFirst | OdDbPlotSettings::kModelType |
                         OdDbPlotSettings::kPlotTransparency;
  // Seven of the eleven flags in the mask are set again. The bits of the three switches turned off
  // above, and of the model type, are masked out and not added back, so they must be clear even if
  // the layout had them. If no other bits were set before, the result is 0x805F, or 32863.
  const int flags = (before & ~recordBits) | 0x1 | 0x2 | 0x4 | 0x8 | 0x10 | 0x40 | 0x8000;

  const std::string path = (temp().path() / "written.dxf").string();
  ASSERT_EQ(vxDocManagerPtr()->saveDocumentAs(vxDocManagerPtr()->curDocument(), OdString(vx::Utf8ToWide(path).c_str())),
            eOk);
  // The raw string needs its json delimiter: the paper size ends in a parenthesis followed by a
  // quote, which would close a plain raw string. The text breaks off inside the quotes of the
  // handle, and the next piece closes them, because the handle and the flags are known only at run
  // time.
  const std::string json = R"json({"layouts": {"Plan A3": {
      "page_setup_name": "A3 横向", "plot_configuration_file": "DWG To PDF.pc3",
      "paper_size": "ISO_A3_(420.00_x_297.00_MM)", "plot_view_name": "前视", "current_style_sheet": "monochrome.ctb",
      "left_margin": 1, "bottom_margin": 2, "right_margin": 3, "top_margin": 4,
      "paper_width": 420, "paper_height": 297, "plot_origin_x_offset": 11, "plot_origin_y_offset": 12,
      "plot_window_x1": -5, "plot_window_y1": -6, "plot_window_x2": 500, "plot_window_y2": 300,
      "scale_numerator": 2, "scale_denominator": 3, "standard_scale_type": 27, "unit_factor": 0.01,
      "plot_paper_units": 0, "plot_rotation": 3, "plot_type": 4, "shade_plot_mode": 2,
      "shade_plot_resolution_level": 5, "shade_plot_custom_dpi": 450, "shade_plot_handle": ")json" +
                           vx::WideToUtf8(r.plotVisualStyleId.getHandle().ascii().c_str()) +
                           "\", \"plot_layout_flags\": " + std::to_string(flags) + "}}}";
  // The findings come back as text, so an empty string means that ezdxf read the expected values,
  // and a failure prints the differences.
  EXPECT_EQ(vx::test::EzdxfFindings(temp().path(), path, json), "");
}

TEST_F(PlotDialogServicesTest, LayoutLimitsFollowThePaper) {
  OdDbDatabase* db = vxDocManagerPtr()->newDocument()->database();
  OdDbObjectId layoutId;
  ASSERT_EQ(Mivo()->getLayoutId(db, L"Layout1", layoutId), eOk);
  // The lower corner is the left and bottom margin negated, and the upper one is the paper size
  // less the same margins: 420 - 5 = 415 and 297 - 10 = 287. A quarter turn swaps the sides but
  // not the margins: 297 - 5 = 292 and 420 - 10 = 410. In inches the results are divided by 25.4.
  // The right and top margins, 7 and 8, do not enter.
  struct Case {
    OdDbPlotSettings::PlotRotation rotation;
    OdDbPlotSettings::PlotPaperUnits units;
    OdGePoint2d min, max;
  } cases[] = {
      {OdDbPlotSettings::k0degrees, OdDbPlotSettings::kMillimeters, {-5, -10}, {415, 287}},
      {OdDbPlotSettings::k90degrees, OdDbPlotSettings::kMillimeters, {-5, -10}, {292, 410}},
      {OdDbPlotSettings::k180degrees, OdDbPlotSettings::kMillimeters, {-5, -10}, {415, 287}},
      {OdDbPlotSettings::k270degrees, OdDbPlotSettings::kInches, {-5 / 25.4, -10 / 25.4}, {292 / 25.4, 410 / 25.4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.rotation) * 10 + static_cast<int>(c.units));
    // Opened anew in each pass and closed at its end, so the layout is no longer open for write
    // when it is opened for reading at the end of the test.
    OdDbLayoutPtr layout = layoutId.safeOpenObject(OdDb::kForWrite);
    layout->setPlotPaperSize(420, 297);
    layout->setPlotPaperMargins(5, 10, 7, 8);
    layout->setPlotRotation(c.rotation);
    layout->setPlotPaperUnits(c.units);
    ASSERT_TRUE(PlotUtility::updatePLMinAndMax(layout.get()));
    OdGePoint2d min, max;
    layout->getLimits(min, max);
    EXPECT_NEAR(min.x, c.min.x, 1e-9);
    EXPECT_NEAR(min.y, c.min.y, 1e-9);
    EXPECT_NEAR(max.x, c.max.x, 1e-9);
    EXPECT_NEAR(max.y, c.max.y, 1e-9);
  }

  // Model space and a named page setup have no limits to set.
  OdDbObjectId modelId;
  ASSERT_EQ(Mivo()->getLayoutId(db, L"Model", modelId), eOk);
  OdDbLayoutPtr model = modelId.safeOpenObject(OdDb::kForWrite);
  OdGePoint2d before0, before1, after0, after1;
  model->getLimits(before0, before1);
  // These margins would move the limits if they were applied. The call still returns true, so true
  // does not mean that limits were set.
  model->setPlotPaperMargins(20, 20, 20, 20);
  EXPECT_TRUE(PlotUtility::updatePLMinAndMax(model.get()));
  model->getLimits(after0, after1);
  EXPECT_EQ(after0.x, before0.x);
  EXPECT_EQ(after1.y, before1.y);
  OdDbPlotSettingsPtr setup = OdDbPlotSettings::createObject();
  EXPECT_TRUE(PlotUtility::updatePLMinAndMax(setup.get()));
  EXPECT_FALSE(PlotUtility::updatePLMinAndMax(nullptr));

  OdDbLayoutPtr readOnly = layoutId.safeOpenObject();
  // The limits cannot be stored in a layout opened for reading, and the call reports this by its
  // result.
  EXPECT_FALSE(PlotUtility::updatePLMinAndMax(readOnly.get()));
}

// Provides two configurations set up from the same built-in driver and a third that is never
// initialised, for the calls that must be refused. Tests change config and other independently.
class PaperListsTest : public PlotDialogServicesTest {
 protected:
  void SetUp() override {
    PlotDialogServicesTest::SetUp();
    const VxPlDriverInfo* driver = vxplFindDriver(L"PDF 1.0");
    ASSERT_NE(driver, nullptr);
    ASSERT_TRUE(config.initBuiltIn(*driver));
    ASSERT_TRUE(other.initBuiltIn(*driver));
  }
  void TearDown() override {
    // The device mode blocks are released by hand, before the platform is torn down. GoogleTest
    // runs TearDown even when SetUp stopped at a failed check, so this also has to work for
    // configurations that were not initialised.
    PC3File::freeDevmode(config.m_pDevmode);
    PC3File::freeDevmode(other.m_pDevmode);
    PC3File::freeDevmode(unloaded.m_pDevmode);
    PlotDialogServicesTest::TearDown();
  }
  static Papersize Custom(const wchar_t* name, int width, int height) {
    Papersize p = vxplMakePaper(name, width, height, kPaperMillimeters, 0, 0);
    // The kind is set afterwards to mark the paper as a custom one, which is how the tests
    // recognise it in a list.
    p.kind = kPaperCustom;
    return p;
  }
  // Lists are compared by canonical name because selectPaper hands out copies, whose addresses say
  // nothing. The second overload does the same for lists held by value.
  static std::vector<OdString> CanonicalNames(const OdArray<Papersize*>& papers) {
    std::vector<OdString> names;
    for (const Papersize* p : papers) names.push_back(p->canonicalName);
    return names;
  }
  static std::vector<OdString> CanonicalNames(const std::vector<Papersize>& papers) {
    std::vector<OdString> names;
    for (const Papersize& p : papers) names.push_back(p.canonicalName);
    return names;
  }
  PC3File config, other, unloaded;
};

TEST_F(PaperListsTest, ConfigurationPapersStayUntilTheNextListOfThatConfiguration) {
  ASSERT_GE(config.createCustomPaper(Custom(L"Banner", 300, 1200)), 0);
  OdArray<Papersize*> papers, others;
  // The list must be replaced, not extended: a null entry left in it would be dereferenced by
  // CanonicalNames.
  papers.append(nullptr);
  ASSERT_TRUE(Paper()->selectPaper(config, OdString(), papers, false));
  EXPECT_EQ(CanonicalNames(papers), CanonicalNames(config.get_AllPapers()));
  EXPECT_EQ(papers[papers.size() - 1]->kind, kPaperCustom);

  // Copies: the configuration's list may change under them.
  const Papersize* first = papers[0];
  const OdString firstName = first->canonicalName;
  // A list for another configuration must not release the papers handed out for config. The
  // pointers in papers belong to the service, not to the test.
  ASSERT_TRUE(Paper()->selectPaper(other, OdString(), others, false));
  // Removes Banner from the configuration itself. The copies handed out earlier must still hold
  // it, as the last check on papers shows.
  config.deleteCustomPapersizeOfId(config.get_CustomPapersizeList().front().size.paperIndex);
  EXPECT_EQ(first->canonicalName, firstName);
  EXPECT_EQ(papers[papers.size() - 1]->canonicalName, Custom(L"Banner", 300, 1200).canonicalName);

  OdArray<Papersize*> untouched;
  untouched.append(nullptr);
  // A configuration that was not initialised is refused, and the caller's list keeps its one
  // entry.
  EXPECT_FALSE(Paper()->selectPaper(unloaded, OdString(), untouched, false));
  EXPECT_EQ(untouched.size(), 1u);
}

TEST_F(PaperListsTest, RefreshReadsTheCompanionAgain) {
  const std::string pmp = (temp().path() / "plotter.pmp").string();
  // The second configuration serves only to produce the companion file: it gets two custom papers
  // and exports them.
  other.createCustomPaper(Custom(L"Poster", 500, 700));
  other.createCustomPaper(Custom(L"Strip", 100, 900));
  ASSERT_TRUE(other.exPortPMP(OdString(vx::Utf8ToWide(pmp).c_str())));
  config.set_pmpfile(L"plotter.pmp");  // beside the configuration file

  // Gives the folder in which the bare companion name is looked up. No plotter.pc3 is written in
  // this test, so the path alone has to be enough.
  const OdString configPath(vx::Utf8ToWide((temp().path() / "plotter.pc3").string()).c_str());
  OdArray<Papersize*> papers;
  ASSERT_TRUE(Paper()->selectPaper(config, configPath, papers, false));
  // Without a refresh the companion is not read, so the list holds just the driver's papers. The
  // refresh below adds the two custom ones after them, in the order they were created.
  const size_t driverCount = config.get_PaperList().size();
  EXPECT_EQ(papers.size(), driverCount);
  ASSERT_TRUE(Paper()->selectPaper(config, configPath, papers, true));
  ASSERT_EQ(papers.size(), driverCount + 2);
  EXPECT_EQ(papers[driverCount]->canonicalName, Custom(L"Poster", 500, 700).canonicalName);
  EXPECT_EQ(papers[driverCount + 1]->canonicalName, Custom(L"Strip", 100, 900).canonicalName);
}

TEST_F(PaperListsTest, StockListForNoPlotter) {
  OdArray<Papersize*> papers;
  ASSERT_TRUE(Paper()->selectDefaultPaper(papers));
  // Index 21 is read below, so at least 22 papers must be there.
  ASSERT_GE(papers.size(), 22u);
  EXPECT_EQ(CanonicalNames(papers), CanonicalNames(vxplStandardLengthPapers(0)));
  EXPECT_EQ(papers[21]->canonicalName, L"ARCH_B_(12.00_x_18.00_Inches)");
  EXPECT_EQ(papers[21]->size.left, 0);
}

TEST_F(PaperListsTest, CurrentPaperListedOrAsTheCustomEntry) {
  OdArray<Papersize*> papers;
  ASSERT_TRUE(Paper()->selectPaper(config, OdString(), papers, false));
  ASSERT_GE(papers.size(), 3u);
  ASSERT_TRUE(Paper()->setCurrentPaper(config, papers[2]));
  OdString local, canonical;
  ASSERT_TRUE(config.getCur_PapersizeLocalAndGlobalName(local, canonical));
  EXPECT_EQ(canonical, papers[2]->canonicalName);
  EXPECT_EQ(config.get_paper_size(), static_cast<int32_t>(papers[2]->size.paperIndex));

  // A paper of another list: the configuration's user-defined size.
  Papersize foreign = Custom(L"Odd", 333, 444);
  // The number now clashes with a paper of the device. Matching by number alone would pick
  // papers[0], so the name checked below shows that the paper itself was recognised as foreign.
  foreign.size.paperIndex = papers[0]->size.paperIndex;  // a number the device uses for another paper
  ASSERT_TRUE(Paper()->setCurrentPaper(config, &foreign));
  ASSERT_TRUE(config.getCur_PapersizeLocalAndGlobalName(local, canonical));
  EXPECT_EQ(canonical, foreign.canonicalName);
  const Papersize current = config.getCur_PapersizeOfIndex();
  // Sizes are held in tenths of a millimetre: 333 mm is 3330 and 444 mm is 4440.
  EXPECT_EQ(current.size.width, 3330);
  EXPECT_EQ(current.size.height, 4440);
  EXPECT_EQ(config.get_paper_size(), static_cast<int32_t>(kVxPlUserPaperNumber));

  EXPECT_FALSE(Paper()->setCurrentPaper(config, nullptr));
  EXPECT_FALSE(Paper()->setCurrentPaper(unloaded, papers[0]));
}

TEST_F(PlotDialogServicesTest, PlotStyleTablesOfTheStyleFolder) {
  CQnPlotStyleTables* tables = CQnSystem::instance()->plotStyleTables();
  const std::filesystem::path folder(vx::WideToUtf8(vx::host::PlotStyleFolder()));
  std::filesystem::create_directories(folder);
  // The extensions are taken in any case. The text file and the file named just ctb, which has no
  // extension, must not be listed, nor must the folder sub.ctb made below.
  for (const char* name : {"b.ctb", "A.stb", "c.PCP", "notes.txt", "D.CTB", "ctb"})
    std::ofstream(folder / name) << "x";
  std::filesystem::create_directories(folder / "sub.ctb");
  tables->refresh();
  vx::host::AddInvalidPlotStyleTable(L"broken.ctb");
  std::vector<std::string> listed;
  for (int i = 0; i < tables->count(); ++i) {
    const OdString path = tables->tablePath(i);
    listed.push_back(path.isEmpty() ? "<invalid>" : std::filesystem::path(vx::WideToUtf8(path.c_str())).filename().string());
    if (!path.isEmpty()) {
      EXPECT_TRUE(std::filesystem::exists(vx::WideToUtf8(path.c_str())));
    }
  }
  // The order ignores case. The invalid table stands where broken.ctb sorts, between b.ctb and
  // c.PCP, but has an empty path.
  EXPECT_EQ(listed, (std::vector<std::string>{"A.stb", "b.ctb", "<invalid>", "c.PCP", "D.CTB"}));
  // An index out of range gives an empty path too, the same as an invalid table, so a loop has to
  // go by count() and not stop at the first empty path.
  EXPECT_EQ(tables->tablePath(-1), L"");
  EXPECT_EQ(tables->tablePath(tables->count()), L"");

  // A table added later shows after the next refresh; the invalid one stays.
  std::ofstream(folder / "aa.ctb") << "x";
  tables->refresh();
  EXPECT_EQ(tables->count(), 6);
  // aa.ctb sorts after A.stb and before b.ctb, which moves the invalid entry from index 2 to 3.
  EXPECT_EQ(tables->tablePath(3), L"");

  // The reset empties the list and forgets the invalid table, so the next refresh finds just the
  // five files on disk. The pointer to the tables stays usable across it.
  vx::host::ResetSystem();
  EXPECT_EQ(tables->count(), 0);
  tables->refresh();
  EXPECT_EQ(tables->count(), 5);
}

TEST_F(PlotDialogServicesTest, InteractivePickAndMessageCaption) {
  CQnSystem* system = CQnSystem::instance();
  EXPECT_EQ(system->interactivePick(), 0);
  system->setInteractivePick(3);
  EXPECT_EQ(system->interactivePick(), 3);
  vx::host::ResetSystem();
  EXPECT_EQ(system->interactivePick(), 0);

  // The answer has to be queued before the box is shown, because the scripted user replies during
  // the call.
  user().expectMessageBox(L"Paper", IDOK);
  // A null caption is replaced by the product's message caption. The last check makes sure that
  // this is not empty, or two empty strings would pass as equal.
  VxUiMessageBox(L"Paper size changed", nullptr, MB_OK);
  ASSERT_EQ(user().asked().size(), 1u);
  EXPECT_EQ(OdString(user().asked().back().caption.c_str()), system->productInfo()->messageCaption());
  EXPECT_FALSE(system->productInfo()->messageCaption().isEmpty());
}

TEST_F(PlotDialogServicesTest, WindowSystemMessageBoxReachesTheCurrentUser) {
  user().expectMessageBox(L"Overwrite", IDNO);
  // The plain Windows call is answered by the same scripted user as the host's own message box,
  // with its caption and flags passed on unchanged.
  EXPECT_EQ(MessageBoxW(nullptr, L"Overwrite the page setup?", L"Page Setup", MB_YESNO), IDNO);
  ASSERT_EQ(user().asked().size(), 1u);
  EXPECT_EQ(user().asked().back().caption, L"Page Setup");
  EXPECT_EQ(user().asked().back().flags, static_cast<unsigned>(MB_YESNO));
}

}  // namespace
