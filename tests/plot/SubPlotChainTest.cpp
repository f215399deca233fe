// Scripted -PLOT runs, each checked against what was handed over for
// plotting (or that nothing was) and the command's result.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "EzdxfCheck.h"
#include "OdStringPrint.h"
#include "SubPlotFixture.h"
#include "base/Utf.h"
#include "frame/HostServices.h"
#include "frame/PreviousPlotSettings.h"
#include "host/command_line.h"
#include "host/folders.h"
#include "host/layout_manager.h"
#include "host/plot_mivo_service.h"
#include "host/result_codes.h"
#include "host/spaces.h"
#include "host/system.h"
#include "host/sysvars.h"
#include "host/vxut.h"
#include "plot/SubPlotCmd.h"
#include "sdk/DbDictionary.h"
#include "sdk/DbLayout.h"
#include "sdk/DbVisualStyle.h"
#include "user/message_box_flags.h"

namespace vx::test {
namespace {

using namespace subplot;

// The prompts as a script names them.
const std::wstring kFirst = Head(kDetailedPrompt);
// These strings are built at start-up in the order they are written, and kRuns copies them into
// its steps. They must therefore stay above the table in this file; a prompt defined below it
// would still be empty when the rows are built.
const std::wstring kLayout = Head(kLayoutPrompt);
const std::wstring kPageSetup = Head(kPageSetupPrompt);
const std::wstring kDevice = Head(kDevicePrompt);
const std::wstring kPaper = Head(kPaperPrompt);
const std::wstring kUnits = Head(kUnitsPrompt);
const std::wstring kOrientation = Head(kOrientationPrompt);
const std::wstring kUpsideDown = Head(kUpsideDownPrompt);
const std::wstring kArea = Head(kModelAreaPrompt);
const std::wstring kCorner1 = Head(kFirstCorner);
const std::wstring kCorner2 = Head(kSecondCorner);
const std::wstring kView = Head(kViewPrompt);
const std::wstring kScale = Head(kScalePrompt);
const std::wstring kOffset = Head(kOffsetPrompt);
const std::wstring kStyles = Head(kPlotWithStylesPrompt);
const std::wstring kTable = Head(kStyleTablePrompt);
const std::wstring kLineweights = Head(kLineweightsPrompt);
const std::wstring kScaleLineweights = Head(kScaleLineweightsPrompt);
const std::wstring kPaperSpaceFirst = Head(kPaperSpaceFirstPrompt);
const std::wstring kHide = Head(kHidePaperSpacePrompt);
const std::wstring kShade = Head(kShadePrompt);
const std::wstring kVisualStyle = Head(kVisualStylePrompt);
const std::wstring kOtherVisualStyle = Head(kOtherVisualStylePrompt);
const std::wstring kToFile = Head(kPlotToFilePrompt);
const std::wstring kFileName = Head(kFileNamePrompt);
const std::wstring kSave = Head(kSavePrompt);
const std::wstring kSaveOrQuality = Head(kSaveOrQualityPrompt);
const std::wstring kQuality = Head(kQualityPrompt);
const std::wstring kDpi = Head(kDpiPrompt);
const std::wstring kProceed = Head(kProceedPrompt);
// The transcript carries this when a run ends without handing a plot over. It is also looked for
// where it must be absent: after a plot, and after the host itself refused one.
const std::wstring kNothing = L"Nothing was plotted.";

using Steps = std::vector<Step>;

// Takes the left side by value and appends to that copy, so the step helpers can be chained
// without changing one another. A bare braced list cannot be an operand of +, which is why the
// rows spell out Steps{...}.
Steps operator+(Steps a, const Steps& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Paper, units, orientation and upside down of the detailed chain, Enter.
Steps UpToArea() { return {Ask(kPaper, L""), Ask(kUnits, L""), Ask(kOrientation, L""), Ask(kUpsideDown, L"")}; }
// Plot styles to hiding paper-space objects (paper space), Enter.
Steps StylesToHide() {
  // Fits paper space only. The runs on the Model layout go from lineweights straight to the shade
  // plot question, so they list their steps themselves.
  return {Ask(kStyles, L""),           Ask(kTable, L""),           Ask(kLineweights, L""),
          Ask(kScaleLineweights, L""), Ask(kPaperSpaceFirst, L""), Ask(kHide, L"")};
}
// File name, save, proceed, all Enter.
Steps FinishDefaults() { return {Ask(kFileName, L""), Ask(kSave, L""), Ask(kProceed, L"")}; }
// Stops before the device question, because many rows give their own answer there. Enter at the
// layout question keeps Plan A3, the layout the runs start on.
Steps ShortStart() { return {Ask(kFirst, L""), Ask(kLayout, L""), Ask(kPageSetup, L"")}; }
// Yes at the first question chooses the detailed chain. It has no page setup question: the device
// follows the layout directly, and the paper comes next.
Steps DetailedStart() { return {Ask(kFirst, L"Yes"), Ask(kLayout, L""), Ask(kDevice, L"")}; }

// One row of the table: the scripted answers, the result the command must return, and optional
// code to run before and after. A row may leave out the trailing members, and an empty function is
// skipped.
struct PlotRun {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores, as GoogleTest requires.
  const char* name;
  Steps steps;
  // The VXRT_ code the command returns. In these rows Enter at the last question gives VXRT_NONE,
  // a typed Yes gives VXRT_NORM, and No or Esc gives VXRT_CANCEL.
  int result;
  // Writing class in the parameter declares SubPlotRunTest on the spot. It has to, since that
  // class is defined further down and itself needs PlotRun as its parameter type.
  std::function<void(class SubPlotRunTest&)> setUp = {};
  std::function<void(class SubPlotRunTest&)> check = {};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in PlotRun's namespace.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const PlotRun& run, std::ostream* out) { *out << run.name; }

// The fixture behind the rows. The functions in the table are not members of it, so the using
// declarations bring the fixture's members into the public section where those functions can reach
// them.
class SubPlotRunTest : public SubPlotTest, public ::testing::WithParamInterface<PlotRun> {
 public:
  using SubPlotTest::db;
  using SubPlotTest::host;
  using SubPlotTest::LayoutId;
  using SubPlotTest::Plotted;
  using SubPlotTest::SaveDrawing;
  using SubPlotTest::Stored;
  using SubPlotTest::temp;
  using SubPlotTest::Transcript;
  using SubPlotTest::user;

  // Writes the record back to the layout (in the drawing).
  void Store(const wchar_t* layoutName, const std::function<void(PlotLayoutEx&)>& edit) {
    // Works on a copy of the stored record: edit changes the copy, and the change reaches the
    // drawing through writePlotLayout alone. An ASSERT that fails here leaves just this helper,
    // not the test that called it.
    PlotLayoutEx record = Stored(layoutName);
    edit(record);
    // Opened for writing, as the record is written into this object; the smart pointer lets go of
    // it at the end of the function, before the command runs.
    OdDbLayoutPtr layout = OdDbLayout::cast(LayoutId(layoutName).openObject(OdDb::kForWrite).get());
    ASSERT_FALSE(layout.isNull());
    ASSERT_EQ(GetPlotMivoService()->writePlotLayout(record, layout.get()), eOk);
  }
  // Joins without adding a separator, so the folder must already end in one. Names typed without a
  // path are expected here: sheet becomes sheet.pdf in this folder.
  std::wstring Documents(const std::wstring& name) const { return vx::host::DocumentsFolder() + name; }
  // Passing false asks for the dictionary without creating it, so the check does not itself alter
  // the drawing. A drawing that has no such dictionary counts as not having the style.
  bool HasVisualStyle(const wchar_t* name) const {
    OdDbDictionaryPtr styles = OdDbDictionary::cast(db->getVisualStyleDictionaryId(false).openObject().get());
    return !styles.isNull() && styles->has(OdString(name));
  }
};

// The rows set up with this end with VXRT_CANCEL at the first answer that is refused, where the
// ordinary mode puts the same question again.
void Expert(SubPlotRunTest&) { vx::host::SetPromptingModes(true, false); }
// Half of pi, a quarter turn in radians, held in a result buffer of group code 50 because that
// code carries a real number.
void TwistTheView(SubPlotRunTest& t) { t.db->setSysVar(L"VIEWTWIST", OdResBuf::newRb(50, std::acos(-1.0) / 2).get()); }
// Needs both signs: no hand-off recorded and the closing message in the transcript. Rows use it
// directly as their check or call it first and add their own expectations.
void NothingPlotted(SubPlotRunTest& t) {
  EXPECT_TRUE(t.host->handOffs.empty());
  EXPECT_NE(t.Transcript().find(kNothing), std::wstring::npos);
}
// The window of the record handed over, in display coordinates.
void ExpectWindow(const HandOff* plotted, double xmin, double ymin, double xmax, double ymax) {
  ASSERT_TRUE(plotted);
  const PlotLayoutEx& r = plotted->record;
  EXPECT_NEAR(r.plotWindowAreaxmin, xmin, 1e-9);
  EXPECT_NEAR(r.plotWindowAreaymin, ymin, 1e-9);
  EXPECT_NEAR(r.plotWindowAreaxmax, xmax, 1e-9);
  EXPECT_NEAR(r.plotWindowAreaymax, ymax, 1e-9);
}
// An empty part is found at position 0 and so always counts as contained; the callers pass real
// text.
bool Contains(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }
// The length is compared first because the subtraction is unsigned. With a text of 3 characters
// and an end of 4, 3 - 4 would wrap to a huge position and compare would throw std::out_of_range.
bool EndsWith(const std::wstring& text, const std::wstring& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Each row is a name, the steps in the order the questions come, the result, the set-up and the
// check; {} holds the place of a set-up that is not needed. In an Ask the last string is the
// answer, where empty means Enter, and a bracketed string before it is the default shown in the
// prompt.
const PlotRun kRuns[] = {
    // The short chain.
    {"ShortChainTakesEveryDefault", ShortStart() + Steps{Ask(kDevice, L"<DWG To PDF.pc3>", L"")} + FinishDefaults(),
     VXRT_NONE, {},
     [](SubPlotRunTest& t) {
       // Nearly all checks start this way: the pointer is null when there was no plot to look at,
       // and reading through it would bring down the whole test program instead of failing one
       // row.
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       EXPECT_EQ(plotted->record.layoutName, OdString(L"Plan A3"));
       EXPECT_EQ(plotted->record.plotCfgName, OdString(L"DWG To PDF.pc3"));
       EXPECT_EQ(plotted->copies, 1);
       EXPECT_TRUE(plotted->toFile);
       // Only the end is compared, so the folder is left open. The extension follows the device:
       // .pdf here, and .png where PublishToWeb PNG is chosen.
       EXPECT_TRUE(EndsWith(plotted->fileName, L"/layouts-Plan A3.pdf")) << vx::WideToUtf8(plotted->fileName);
       EXPECT_EQ(plotted->viewport, 1) << "paper space while the layout plots";
       // The two readings are taken at different times. The hand-off holds the viewport as it was
       // during the plot, while CVPORT is read here after the command has returned, so together
       // they show the switch to paper space and back.
       int viewport = 0;
       vx::host::GetVarInt(L"CVPORT", viewport);
       EXPECT_EQ(viewport, 2) << "the viewport is active again afterwards";
       EXPECT_FALSE(Contains(t.Transcript(), kNothing));
       EXPECT_TRUE(Contains(t.Transcript(), L"\n有效打印区域:  ")) << "the plotted area echoed";
       EXPECT_TRUE(Contains(t.Transcript(), L"\n正在打印视口 1。"));
     }},
    {"YesAtProceedGives5100",
     Steps{Ask(kFirst, L"n"), Ask(kLayout, L"plan a3"), Ask(kPageSetup, L""), Ask(kDevice, L""),
           Ask(kFileName, L""), Ask(kSave, L"N"), Ask(kProceed, L"Y")},
     VXRT_NORM, {}, [](SubPlotRunTest& t) { EXPECT_TRUE(t.Plotted()); }},
    {"NoAtProceedPlotsNothing", ShortStart() + Steps{Ask(kDevice, L""), Ask(kFileName, L""), Ask(kSave, L""),
                                                     Ask(kProceed, L"No")},
     VXRT_CANCEL, {}, NothingPlotted},
    {"OtherTextAtProceedIsAskedAgain",
     ShortStart() + Steps{Ask(kDevice, L""), Ask(kFileName, L""), Ask(kSave, L"perhaps"), Ask(kSave, L"no"),
                          Ask(kProceed, L"maybe"), Ask(kProceed, L"yes")},
     VXRT_NORM, {},
     [](SubPlotRunTest& t) {
       // Two answers in this row are refused, perhaps at the save question and maybe at the
       // proceed question, and each brings its own question back. The count of 2 expected below
       // matches them.
       EXPECT_TRUE(t.Plotted());
       EXPECT_EQ(vx::host::TerminalScriptCount(), 2);
       EXPECT_TRUE(Contains(t.Transcript(), L"请回答“是”或“否”。"));
     }},
    {"NamedPageSetupIsRead",
     Steps{Ask(kFirst, L""), Ask(kLayout, L""), Ask(kPageSetup, L"a3 pdf MONO"), Ask(kDevice, L"")} + FinishDefaults(),
     VXRT_NONE, {},
     [](SubPlotRunTest& t) {
       // The name was typed in other capitals, so the lookup ignores case. The values show that
       // the setup was really read: it brings rotation 3 and a scale of 1:50, while the layout's
       // own settings are rotation 1 and 1:2.
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       EXPECT_EQ(plotted->record.plotsettingName, OdString(L"A3 PDF mono")) << "as the drawing spells it";
       EXPECT_EQ(plotted->record.plotRotation, 3);
       EXPECT_EQ(plotted->record.plotdenominator, 50.0);
       EXPECT_EQ(plotted->record.plotCurrentSheet, OdString(L"monochrome.ctb"));
     }},
    {"AnotherDeviceNoLongerFollowsThePageSetup",
     Steps{Ask(kFirst, L""), Ask(kLayout, L""), Ask(kPageSetup, L"A3 PDF mono"), Ask(kDevice, L"PublishToWeb PNG")} +
         FinishDefaults(),
     VXRT_NONE, {},
     [](SubPlotRunTest& t) {
       // The setup was read first and the device changed after it. The settings then no longer
       // match the named setup, so the name is dropped. The device was typed without .pc3, and the
       // record holds it with the extension.
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       EXPECT_TRUE(plotted->record.plotsettingName.isEmpty());
       EXPECT_EQ(plotted->record.plotCfgName, OdString(L"PublishToWeb PNG.pc3"));
       EXPECT_TRUE(EndsWith(plotted->fileName, L"layouts-Plan A3.png"));
     }},
    {"ALayoutsOwnSettingsLeaveTheDrawingAlone",
     Steps{Ask(kFirst, L""), Ask(kLayout, L""), Ask(kPageSetup, L"*Layout1*"), Ask(kDevice, L"<Adobe PDF>", L"DWG To PDF"),
           Ask(kFileName, L""), Ask(kSave, L"No"), Ask(kProceed, L"")},
     VXRT_NONE,
     [](SubPlotRunTest& t) { t.Store(L"Layout1", [](PlotLayoutEx& r) { r.plotsettingName = L"A3 PDF mono"; }); },
     [](SubPlotRunTest& t) {
       // Two things are compared. The record handed over has lost its page setup name, while the
       // layout in the drawing still has the one the set-up stored, because the save question was
       // answered No. The record also names Layout1, although the layout question kept Plan A3.
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       EXPECT_EQ(plotted->record.layoutName, OdString(L"Layout1"));
       EXPECT_TRUE(plotted->record.plotsettingName.isEmpty());
       EXPECT_EQ(t.Stored(L"Layout1").plotsettingName, OdString(L"A3 PDF mono")) << "the drawing is unchanged";
     }},
    {"ModelSettingsAreRefusedInPaperSpace",
     Steps{Ask(kFirst, L""), Ask(kLayout, L""), Ask(kPageSetup, L"*模型*"), Ask(kPageSetup, L"*Model"),
           Esc(kPageSetup)},
     VXRT_CANCEL, {},
     [](SubPlotRunTest& t) {
       // The localized name and the English one without a closing star both lead back to the page
       // setup question, and Esc then ends the run.
       NothingPlotted(t);
       EXPECT_TRUE(Contains(t.Transcript(), L"无法在图纸空间中使用模型选项卡设置。"));
     }},
    {"PaperSpaceSettingsAreRefusedInModelSpace",
     Steps{Ask(kFirst, L""), Ask(kLayout, L"模型"), Ask(kPageSetup, L"A3 PDF mono"), Ask(kPageSetup, L"Nope"),
           Esc(kPageSetup)},
     VXRT_CANCEL, {},
     [](SubPlotRunTest& t) {
       // An existing setup of the wrong space and a name that does not exist are both refused, but
       // with different messages, so the two cases must stay apart.
       EXPECT_TRUE(Contains(t.Transcript(), L"无法在模型空间中使用图纸空间设置。"));
       EXPECT_TRUE(Contains(t.Transcript(), L"<Nope> 未找到。"));
       EXPECT_FALSE(Contains(t.Transcript(), L"正在重生成布局。")) << "model space is not regenerated";
       // The run had gone to the Model layout, so this shows that the layout is put back when the
       // user gives up as well.
       EXPECT_EQ(t.db->currentLayoutId(), t.LayoutId(L"Plan A3"));
     }},
    {"PreviousPlotSettings",
     Steps{Ask(kFirst, L""), Ask(kLayout, L""), Ask(kPageSetup, L"<PREVIOUS PLOT>"),
           Ask(kDevice, L"<PublishToWeb PNG.pc3>", L"")} + FinishDefaults(),
     VXRT_NONE,
     [](SubPlotRunTest& t) {
       // Starts from the layout's own record and changes just the device. The layout in the
       // drawing keeps DWG To PDF, so PublishToWeb PNG as the default at the device question can
       // only come from the saved previous settings.
       PlotLayoutEx previous = t.Stored(L"Plan A3");
       previous.plotCfgName = L"PublishToWeb PNG.pc3";
       ASSERT_TRUE(SavePreviousPlotSettings(previous));
     },
     [](SubPlotRunTest& t) {
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       EXPECT_EQ(plotted->record.plotCfgName, OdString(L"PublishToWeb PNG.pc3"));
     }},
    {"LayoutListAndAnotherLayoutForTheRun",
     Steps{Ask(kFirst, L""), Ask(kLayout, L"?"), Ask(kLayout, L" detail a4 "), Ask(kPageSetup, L""),
           Ask(kDevice, L"<Office Plotter>", L""), Ask(kToFile, L""), Ask(kSave, L""), Ask(kProceed, L"")},
     VXRT_NONE, {},
     [](SubPlotRunTest& t) {
       // The layout was typed with spaces around it and in lower case and is still found. Office
       // Plotter prints to a port, so the plot-to-file question comes, Enter there means no, and
       // no file name is asked.
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       EXPECT_EQ(plotted->currentLayout, L"Detail A4");
       EXPECT_FALSE(plotted->toFile);
       EXPECT_EQ(plotted->record.plotCfgName, OdString(L"Office Plotter.pc3"));
       EXPECT_TRUE(Contains(t.Transcript(), L"布局位于图形: \n模型\nLayout1\nPlan A3\nDetail A4\n"));
       EXPECT_TRUE(Contains(t.Transcript(), L"正在重生成布局。"));
       EXPECT_EQ(t.db->currentLayoutId(), t.LayoutId(L"Plan A3")) << "the start layout is back";
       // Comparing the whole list fixes the order and rules out further calls. The first call gets
       // the typed name with its spaces removed but its case unchanged; the last one puts back the
       // layout the run started on.
       const std::vector<std::wstring> calls = {L"setCurrentLayout(detail a4)", L"updateLayoutTabs()",
                                                L"setCurrentLayout(Plan A3)"};
       EXPECT_EQ(vx::host::LayoutManagerCalls(), calls);
     }},
    {"TheStartLayoutIsBackAfterEsc",
     Steps{Ask(kFirst, L""), Ask(kLayout, L"Layout1"), Esc(kPageSetup)}, VXRT_CANCEL, {},
     [](SubPlotRunTest& t) { EXPECT_EQ(t.db->currentLayoutId(), t.LayoutId(L"Plan A3")); }},
    {"UnknownLayoutIsAskedAgain", Steps{Ask(kFirst, L""), Ask(kLayout, L"Nope"), Esc(kLayout)}, VXRT_CANCEL, {},
     [](SubPlotRunTest& t) { EXPECT_TRUE(Contains(t.Transcript(), L"<Nope> 未找到。")); }},
    {"UnknownLayoutEndsInExpertPrompting", Steps{Ask(kFirst, L"No"), Ask(kLayout, L"Nope")}, VXRT_CANCEL, Expert,
     NothingPlotted},
    {"NoLayoutManager", Steps{Ask(kFirst, L""), Ask(kLayout, L"Layout1")}, VXRT_ERROR,
     [](SubPlotRunTest&) { vx::host::SetLayoutManagerPresent(false); },
     [](SubPlotRunTest& t) {
       // Going to another layout needs the manager, so the command ends with an error right after
       // the layout answer, and the current layout must be the one it started with.
       NothingPlotted(t);
       EXPECT_EQ(t.db->currentLayoutId(), t.LayoutId(L"Plan A3"));
     }},
    {"DeviceListsAndNamesTheWayTheyAreTyped",
     ShortStart() + Steps{Ask(kDevice, L"?"), Ask(kDevice, L"Nope"), Ask(kDevice, L"_?"),
                          Ask(kDevice, L"/far/away\\dwg to pdf.PC3"), Ask(kFileName, L""), Ask(kSave, L""),
                          Ask(kProceed, L"")},
     VXRT_NONE,
     [](SubPlotRunTest&) {
       // A copy of a working configuration under a name that looks like printf directives. Were
       // the name used as a format string, %s and %n would reach for arguments that were not
       // passed.
       const std::filesystem::path plotters = vx::WideToUtf8(vx::host::PlotterConfigFolder());
       std::filesystem::copy_file(plotters / "DWG To PDF.pc3", plotters / "Odd %s%n.pc3");
     },
     [](SubPlotRunTest& t) {
       const std::wstring text = t.Transcript();
       EXPECT_TRUE(Contains(text, L"    “Odd %s%n.pc3”\n")) << "a '%' in a name prints as it is";
       // The second search starts one character past the first hit, so it can only find another
       // listing. That proves that ? and _? each print the list.
       const size_t first = text.find(L"Available plot devices.");
       ASSERT_NE(first, std::wstring::npos);
       EXPECT_NE(text.find(L"Available plot devices.", first + 1), std::wstring::npos) << "listed for _? too";
       EXPECT_TRUE(Contains(text, L"    “DWG To PDF.pc3”\n"));
       EXPECT_TRUE(Contains(text, L"<Nope> 未找到。"));
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       // The answer was a path with mixed slashes and different capitals. Only its file name
       // counts, and the record holds it as the configuration file is spelled.
       EXPECT_EQ(plotted->record.plotCfgName, OdString(L"DWG To PDF.pc3"));
     }},
    {"NoneAsDeviceIsRefused", ShortStart() + Steps{Ask(kDevice, L"无")}, VXRT_CANCEL, {},
     [](SubPlotRunTest& t) {
       // The script has no Esc after the refused answer, so the run must end at once here, unlike
       // for an unknown device name, where the question comes back.
       NothingPlotted(t);
       EXPECT_TRUE(Contains(t.Transcript(), L"无法用“无”设备进行打印。"));
     }},
    {"AMissingDeviceIsAskedAgain",
     Steps{Ask(kFirst, L""), Ask(kLayout, L"Layout1"), Ask(kPageSetup, L""), Ask(kDevice, L"<Adobe PDF>", L""),
           Ask(kDevice, L"DWG To PDF"), Ask(kFileName, L""), Ask(kSave, L""), Ask(kProceed, L"")},
     VXRT_NONE, {},
     [](SubPlotRunTest& t) {
       // Enter took the layout's own device, which is not installed. A default is therefore looked
       // up just like a typed name, and the question is put again when it is missing.
       EXPECT_TRUE(Contains(t.Transcript(), L"<Adobe PDF> 未找到。"));
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       EXPECT_EQ(plotted->record.plotCfgName, OdString(L"DWG To PDF.pc3"));
     }},
    {"AnUnreadableConfigurationIsRefused",
     ShortStart() + Steps{Ask(kDevice, L"Broken"), Box(L"不能识别的版本", IDOK), Esc(kDevice)}, VXRT_CANCEL,
     [](SubPlotRunTest&) {
       // The stream is a temporary, so the file is written and closed at the end of this
       // statement, before the command looks for it. Its content is no valid configuration: a
       // message box comes first, then the name is reported as not found and the question returns.
       std::ofstream(std::filesystem::path(vx::WideToUtf8(vx::host::PlotterConfigFolder())) / "Broken.pc3") << "junk";
     },
     [](SubPlotRunTest& t) { EXPECT_TRUE(Contains(t.Transcript(), L"<Broken> 未找到。")); }},

    // The plot file.
    {"APrinterPortAsksForAFile",
     ShortStart() + Steps{Ask(kDevice, L"Office Plotter"), Ask(kToFile, L"Yes"), Ask(kFileName, L"sheet"),
                          Ask(kSave, L""), Ask(kProceed, L"")},
     VXRT_NONE, {},
     [](SubPlotRunTest& t) {
       // Yes at the plot-to-file question adds the file name question for a device that would
       // otherwise print. The bare name gets the extension and the documents folder.
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       EXPECT_TRUE(plotted->toFile);
       EXPECT_EQ(plotted->fileName, t.Documents(L"sheet.pdf"));
     }},
    {"EscAtThePlotToFileQuestionIsNo",
     ShortStart() + Steps{Ask(kDevice, L"Office Plotter.pc3"), Ask(kToFile, L"nonsense"), Esc(kToFile),
                          Ask(kSave, L""), Ask(kProceed, L"")},
     VXRT_NONE, {},
     [](SubPlotRunTest& t) {
       // Esc does not end the run at this question as it does at the others scripted here: it
       // counts as No, so the save and proceed questions still follow. With no plot to file, the
       // file name stays empty.
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       EXPECT_FALSE(plotted->toFile);
       EXPECT_TRUE(plotted->fileName.empty());
     }},
    {"APltNameKeepsItsExtension",
     ShortStart() + Steps{Ask(kDevice, L""), Ask(kFileName, L"plan.PLT"), Ask(kSave, L""), Ask(kProceed, L"")},
     VXRT_NONE, {},
     [](SubPlotRunTest& t) {
       // A .PLT extension is accepted in capitals and nothing is added to it, whereas a name
       // without an extension gets .pdf from this device.
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       EXPECT_EQ(plotted->fileName, t.Documents(L"plan.PLT"));
     }},
    {"AnExistingFileIsKeptUnlessOverwritten",
     ShortStart() + Steps{Ask(kDevice, L""), Ask(kFileName, L"old"), Ask(L"old.pdf 已经存在", L"")}, VXRT_CANCEL,
     [](SubPlotRunTest& t) { std::ofstream(vx::WideToUtf8(t.Documents(L"old.pdf"))) << "old"; }, NothingPlotted},
    {"AnExistingFileMayBeOverwritten",
     ShortStart() + Steps{Ask(kDevice, L""), Ask(kFileName, L"old"), Ask(L"已经存在", L"y"), Ask(kSave, L""),
                          Ask(kProceed, L"")},
     VXRT_NONE, [](SubPlotRunTest& t) { std::ofstream(vx::WideToUtf8(t.Documents(L"old.pdf"))) << "old"; },
     [](SubPlotRunTest& t) { EXPECT_TRUE(t.Plotted()); }},
    {"AnUnwritableNameIsAskedAgain",
     ShortStart() + Steps{Ask(kDevice, L""), Ask(kFileName, L"/no/such/folder/x.pdf"), Esc(kFileName)},
     VXRT_CANCEL, {}, NothingPlotted},
    {"TheFileDialogWithFiledia",
     ShortStart() + Steps{Ask(kDevice, L""), File(L"创建打印文件", L"/tmp/chosen.pdf"), Ask(kSave, L""),
                          Ask(kProceed, L"")},
     VXRT_NONE, [](SubPlotRunTest&) { vx::host::SetVarInt(L"FILEDIA", 1); },
     [](SubPlotRunTest& t) {
       // With FILEDIA at 1 the dialog takes the place of the file name prompt, so the script holds
       // a File step where the other rows have kFileName.
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       EXPECT_EQ(plotted->fileName, L"/tmp/chosen.pdf");
       // The questions asked are kept in a list, and the dialog is picked out of it by kind. It
       // must start with the same default name as the prompt would offer and have one filter,
       // matching the device's extension. The iterator is checked before use, as a missing dialog
       // would leave it at the end.
       const auto& asked = t.user.asked();
       auto dialog = std::find_if(asked.begin(), asked.end(),
                                  [](const auto& a) { return a.kind == vx::user::QuestionKind::FileDialog; });
       ASSERT_NE(dialog, asked.end());
       EXPECT_TRUE(EndsWith(dialog->initialName, L"/layouts-Plan A3.pdf"));
       ASSERT_EQ(dialog->filters.size(), 1u);
       EXPECT_EQ(dialog->filters[0].pattern, L"*.pdf");
     }},
    {"TildeOpensTheFileDialog",
     ShortStart() + Steps{Ask(kDevice, L""), Ask(kFileName, L"~"), File(L"创建打印文件", L"")},
     VXRT_CANCEL, {}, NothingPlotted},
    {"TextAnswersAtThePlotToFileQuestion",
     Steps{Ask(kFirst, L"NBP"), Ask(kLayout, L""), Ask(kPageSetup, L""), Ask(kDevice, L"Office Plotter"),
           Ask(kToFile, L"perhaps"), Ask(kToFile, L"_ye"), Ask(kFileName, L"text"), Ask(kSave, L""),
           Ask(kProceed, L"")},
     VXRT_NONE, {},
     [](SubPlotRunTest& t) {
       // NBP at the first question still leads through the short chain but asks the plot-to-file
       // question as plain text. There perhaps is refused, while _ye is taken as yes despite the
       // underscore and the missing letter.
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       EXPECT_TRUE(plotted->toFile);
       EXPECT_EQ(plotted->fileName, t.Documents(L"text.pdf"));
       const auto& asked = t.user.asked();
       // Finds the first time the question was put, the one answered perhaps. Its empty keyword
       // list shows that the answer is judged by the command and not by the keyword prompt.
       auto toFile = std::find_if(asked.begin(), asked.end(), [](const auto& a) { return Contains(a.text, kToFile); });
       ASSERT_NE(toFile, asked.end());
       EXPECT_TRUE(toFile->keywords.empty()) << "a plain name prompt";
     }},
    {"NoInTextFormKeepsAFilePortPlottingToFile",
     Steps{Ask(kFirst, L"nbp"), Ask(kLayout, L""), Ask(kPageSetup, L""), Ask(kDevice, L""), Ask(kToFile, L"n"),
           Ask(kSave, L""), Ask(kProceed, L"")},
     VXRT_NONE, {},
     [](SubPlotRunTest& t) {
       // This form asks the question even for a device that writes to a file. No cannot turn that
       // off: the plot still goes to a file, and no file name is asked for.
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       EXPECT_TRUE(plotted->toFile);
     }},

    // Saving the page setup, read back by ezdxf.
    {"SavedSettingsAreInTheDrawing",
     Steps{Ask(kFirst, L""), Ask(kLayout, L""), Ask(kPageSetup, L"A3 PDF mono"), Ask(kDevice, L""),
           Ask(kFileName, L""), Ask(kSave, L"Yes"), Ask(kProceed, L"No")},
     VXRT_CANCEL, {},
     [](SubPlotRunTest& t) {
       // Saving does not depend on plotting: the settings were saved with Yes, and the No that
       // followed stopped just the plot.
       NothingPlotted(t);
       const std::string saved = t.SaveDrawing("saved.dxf");
       // The drawing is written out and read by ezdxf, so the check does not rely on the code that
       // saved it. The JSON lists the expected layout attributes, and an empty result means that
       // all of them match.
       EXPECT_EQ(EzdxfFindings(t.temp.path(), saved, R"json({"layouts": {"Plan A3": {
           "plot_configuration_file": "DWG To PDF.pc3", "plot_rotation": 3, "scale_denominator": 50.0,
           "page_setup_name": "A3 PDF mono", "current_style_sheet": "monochrome.ctb"}}})json"),
                 "");
     }},
    {"SettingsNotSavedStayOutOfTheDrawing",
     Steps{Ask(kFirst, L""), Ask(kLayout, L""), Ask(kPageSetup, L"A3 PDF mono"), Ask(kDevice, L""),
           Ask(kFileName, L""), Ask(kSave, L"No"), Ask(kProceed, L"")},
     VXRT_NONE, {},
     [](SubPlotRunTest& t) {
       // The counterpart of the row before: the run used the same page setup, but with No at the
       // save question the file must still show the layout's own rotation 1, scale 1:2 and empty
       // setup name.
       const std::string saved = t.SaveDrawing("kept.dxf");
       EXPECT_EQ(EzdxfFindings(t.temp.path(), saved, R"json({"layouts": {"Plan A3": {
           "plot_rotation": 1, "scale_denominator": 2.0, "page_setup_name": ""}}})json"),
                 "");
     }},
    {"TheDetailedChainSavesAndForgetsAChangedPageSetup",
     DetailedStart() + Steps{Ask(kPaper, L""), Ask(kUnits, L""), Ask(kOrientation, L"Portrait"),
                             Ask(kUpsideDown, L""), Ask(kArea, L"e"), Ask(kScale, L"1:4"), Ask(kOffset, L""),
                             Ask(kStyles, L""), Ask(kTable, L""), Ask(kLineweights, L""),
                             Ask(kScaleLineweights, L""), Ask(kPaperSpaceFirst, L""), Ask(kHide, L""),
                             Ask(kFileName, L""), Ask(kSave, L"y"), Ask(kProceed, L"n")},
     VXRT_CANCEL,
     [](SubPlotRunTest& t) { t.Store(L"Plan A3", [](PlotLayoutEx& r) { r.plotsettingName = L"A3 PDF mono"; }); },
     [](SubPlotRunTest& t) {
       // The set-up gave the layout a page setup name, and the answers then changed orientation,
       // area and scale. What is saved must carry the new values, plot_type 1 for the extents and
       // 1.0 to 4.0 for 1:4, but no longer the name.
       const std::string saved = t.SaveDrawing("detailed.dxf");
       EXPECT_EQ(EzdxfFindings(t.temp.path(), saved, R"json({"layouts": {"Plan A3": {
           "plot_type": 1, "scale_numerator": 1.0, "scale_denominator": 4.0, "page_setup_name": ""}}})json"),
                 "");
     }},

    // Units, orientation, plot area, scale and offset.
    {"UnitsSwitchedWhileFittingConvertTheScaleOnly",
     Steps{Ask(kFirst, L"Yes"), Ask(kLayout, L"Detail A4"), Ask(kDevice, L""), Ask(kPaper, L""),
           Ask(kUnits, L"i"), Ask(kOrientation, L""), Ask(kUpsideDown, L""), Ask(kArea, L""),
           Ask(L"<布满>", L""), Ask(kOffset, L"<0.12,0.16>", L""), Ask(kStyles, L""), Ask(kTable, L""),
           Ask(kLineweights, L""), Ask(kScaleLineweights, L""), Ask(kPaperSpaceFirst, L""), Ask(kHide, L""),
           Ask(kToFile, L""), Ask(kSave, L""), Ask(kProceed, L"")},
     VXRT_NONE,
     [](SubPlotRunTest& t) {
       t.Store(L"Detail A4", [](PlotLayoutEx& r) {
         // Chosen to come out even in inches: 3.048 / 25.4 = 0.12 and 4.064 / 25.4 = 0.16, the
         // default the offset question shows once inches are chosen.
         r.plotOrginX = 3.048;
         r.plotOrginY = 4.064;
         r.plotnumerator = 1;
         r.plotdenominator = 2;
       });
     },
     [](SubPlotRunTest& t) {
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       EXPECT_EQ(plotted->record.plotPaperUnits, 0);
       EXPECT_DOUBLE_EQ(plotted->record.plotOrginX, 3.048) << "origins stay millimetres";
       EXPECT_DOUBLE_EQ(plotted->record.plotOrginY, 4.064);
       // One millimetre of paper stood for 2 drawing units, so one inch stands for 2 * 25.4 =
       // 50.8. The numerator stays 1 and the factor goes into the denominator. This happens
       // although the scale question offers fitting as its default.
       EXPECT_DOUBLE_EQ(plotted->record.plotnumerator, 1.0);
       EXPECT_DOUBLE_EQ(plotted->record.plotdenominator, 2.0 * 25.4);
     }},
    {"LandscapeUpsideDownOnPortraitPaper",
     DetailedStart() + Steps{Ask(kPaper, L"iso a4 (210.00 x 297.00 毫米)"), Ask(kUnits, L"M"),
                             Ask(kOrientation, L"<横向>", L"sideways"), Ask(kOrientation, L"L"),
                             Ask(kUpsideDown, L"Y"), Ask(kArea, L"d"), Ask(kScale, L""), Ask(kOffset, L"")} +
         StylesToHide() +
         FinishDefaults(),
     VXRT_NONE, {},
     [](SubPlotRunTest& t) {
       // The paper was typed in lower case with the localized unit, and the record holds the
       // device's own name for it together with its size and margins. The paper is higher than
       // wide, so landscape needs a turn, and with upside down that gives rotation 3.
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       EXPECT_EQ(plotted->record.plotpaperDesc, OdString(L"ISO_A4_(210.00_x_297.00_MM)"));
       EXPECT_EQ(plotted->record.plotpaperWidth, 210.0);
       EXPECT_EQ(plotted->record.plotPaperMarginsxmin, 5.0);
       EXPECT_EQ(plotted->record.plotRotation, 3);
       EXPECT_EQ(plotted->record.plotArea, 0);
       // Comes from sideways, which the orientation question refuses before it is put again.
       EXPECT_TRUE(Contains(t.Transcript(), L"Invalid option keyword."));
     }},
    {"PixelPapersHaveNoUnitsToAsk",
     Steps{Ask(kFirst, L"Yes"), Ask(kLayout, L""), Ask(kDevice, L"PublishToWeb PNG"),
           Ask(kPaper, L"SVGA (800.00 x 600.00 像素)"), Ask(kOrientation, L""), Ask(kUpsideDown, L""),
           Ask(kArea, L"Extents"), Ask(kScale, L"f")} +
         Steps{Ask(kOffset, L"")} + StylesToHide() + FinishDefaults(),
     VXRT_NONE, {},
     [](SubPlotRunTest& t) {
       // The steps go from paper straight to orientation. A paper measured in pixels fixes the
       // units itself, recorded as 2, and its width is then 800 pixels.
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       EXPECT_EQ(plotted->record.plotPaperUnits, 2);
       EXPECT_EQ(plotted->record.plotpaperWidth, 800.0);
       EXPECT_TRUE(EndsWith(plotted->fileName, L".png"));
     }},
    {"AnInvalidKeywordEndsInExpertPrompting",
     DetailedStart() + Steps{Ask(kPaper, L""), Ask(kUnits, L""), Ask(kOrientation, L"sideways")}, VXRT_CANCEL,
     Expert, NothingPlotted},
    {"WindowCornersTyped",
     DetailedStart() + UpToArea() + Steps{Ask(kArea, L"W"), Ask(kCorner1, L"<0.000000,0.000000>", L"210,170"),
                             Ask(kCorner2, L"<100.000000,50.000000>", L"@-200,-150"), Ask(kScale, L"F"),
                             Ask(kOffset, L"<中心>", L"")} +
         StylesToHide() +
         FinishDefaults(),
     VXRT_NONE, {},
     [](SubPlotRunTest& t) {
       const HandOff* plotted = t.Plotted();
       // The second corner was typed relative to the first: 210 - 200 = 10 and 170 - 150 = 20. It
       // lies below and to the left, so the corners must also be sorted into minimum and maximum.
       ExpectWindow(plotted, 10, 20, 210, 170);
       ASSERT_TRUE(plotted);
       const PlotLayoutEx& r = plotted->record;
       // A window is stored as area 4. Fitting is not a ratio of its own but a standard scale of
       // type 0, and Enter at the offset question accepts the offered centring.
       EXPECT_EQ(r.plotArea, 4);
       EXPECT_TRUE(r.plotUseStandard);
       EXPECT_EQ(r.plotstdScaleType, 0);
       EXPECT_TRUE(r.plotCentered);
     }},
    {"ATypedCornerOfATwistedViewIsTranslatedAndADefaultKept",
     DetailedStart() + UpToArea() + Steps{Ask(kArea, L""), Ask(kCorner1, L""), Ask(kCorner2, L"100,50")} +
         Steps{Ask(kScale, L""), Ask(kOffset, L"")} + StylesToHide() +
         FinishDefaults(),
     VXRT_NONE, TwistTheView,
     [](SubPlotRunTest& t) {
       // Display coordinates turn the other way: (100, 50) is shown at (50, -100).
       ExpectWindow(t.Plotted(), 0, -100, 50, 0);
     }},
    {"StoredCornersOfATwistedViewAreTakenAsTheyAre",
     DetailedStart() + UpToArea() + Steps{Ask(kArea, L""), Ask(kCorner1, L""), Ask(kCorner2, L"")} +
         Steps{Ask(kScale, L""), Ask(kOffset, L"")} + StylesToHide() +
         FinishDefaults(),
     VXRT_NONE, TwistTheView,
     [](SubPlotRunTest& t) {
       // Enter at both corners keeps the stored window from (0, 0) to (100, 50). It is already in
       // display coordinates, so turning it again would move it; the row above shows that a typed
       // 100,50 does get turned.
       ExpectWindow(t.Plotted(), 0, 0, 100, 50);
     }},
    {"ADegenerateWindowEnds",
     DetailedStart() + UpToArea() + Steps{Ask(kArea, L"window"), Ask(kCorner1, L"5,5"), Ask(kCorner2, L"5,9")},
     VXRT_CANCEL, {}, NothingPlotted},
    {"ScaleAnswersAndRefusals",
     DetailedStart() + UpToArea() + Steps{Ask(kArea, L"l"), Ask(kScale, L"<1 = 2>", L"abc"), Ask(kScale, L"=5"),
                             Ask(kScale, L"1/100"), Ask(kOffset, L"5,6")} +
         StylesToHide() +
         FinishDefaults(),
     VXRT_NONE, {},
     [](SubPlotRunTest& t) {
       // Both abc and =5, which has no left side, are refused and asked again. 1/100 is accepted
       // with a slash as the separator, although the default is shown with an equals sign.
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       const PlotLayoutEx& r = plotted->record;
       EXPECT_EQ(r.plotArea, 5) << "Limits in paper space is the layout";
       EXPECT_EQ(r.plotnumerator, 1.0);
       EXPECT_EQ(r.plotdenominator, 100.0);
       EXPECT_FALSE(r.plotUseStandard);
       // Rotation 1: the offset is typed across the paper.
       EXPECT_EQ(r.plotOrginX, 6.0);
       // The answer 5,6 is swapped because of the quarter turn: 6 goes to X and 5 to Y.
       EXPECT_EQ(r.plotOrginY, 5.0);
       EXPECT_FALSE(r.plotCentered);
       EXPECT_TRUE(Contains(t.Transcript(), L"<abc> 不是有效比例。"));
       EXPECT_TRUE(Contains(t.Transcript(), L"<=5> 不是有效比例。"));
     }},
    {"AnInvalidScaleEndsInExpertPrompting",
     DetailedStart() + UpToArea() + Steps{Ask(kArea, L""), Ask(kCorner1, L""), Ask(kCorner2, L""), Ask(kScale, L"abc")},
     VXRT_CANCEL, Expert, NothingPlotted},
    {"AnInvalidOffsetEndsInExpertPrompting",
     DetailedStart() + UpToArea() + Steps{Ask(kArea, L""), Ask(kCorner1, L""), Ask(kCorner2, L""), Ask(kScale, L""),
                             Ask(kOffset, L"left")},
     VXRT_CANCEL, Expert, NothingPlotted},
    {"AnUnknownPaperEndsInExpertPrompting", DetailedStart() + Steps{Ask(kPaper, L"Letter")}, VXRT_CANCEL, Expert,
     NothingPlotted},
    {"APaperTheDeviceLacksOffersItsFirstAndTheListRunsBackwards",
     DetailedStart() + Steps{Ask(kPaper, L"<ISO A0 (841.00 x 1189.00 毫米)>", L"?"), Esc(kPaper)}, VXRT_CANCEL,
     [](SubPlotRunTest& t) {
       // No paper of the device measures 500 by 300, so the question cannot offer the layout's own
       // paper and falls back to the first one the device has.
       t.Store(L"Plan A3", [](PlotLayoutEx& r) {
         r.plotpaperWidth = 500;
         r.plotpaperHeight = 300;
       });
     },
     [](SubPlotRunTest& t) {
       const std::wstring text = t.Transcript();
       // The positions in the transcript stand for the printing order. A missing last paper needs
       // no check of its own: npos is the largest size_t, so the comparison with first would fail.
       const size_t heading = text.find(L"可用介质大小。");
       const size_t last = text.find(L"    “ARCH E (36.00 x 48.00 英寸)”");
       const size_t first = text.find(L"    “ISO A0 (841.00 x 1189.00 毫米)”");
       ASSERT_NE(heading, std::wstring::npos);
       ASSERT_NE(first, std::wstring::npos);
       EXPECT_LT(heading, last);
       EXPECT_LT(last, first) << "from the last paper to the first";
       EXPECT_FALSE(Contains(text, L"上一个图纸尺寸")) << "an engine driver gets no custom entry";
     }},
    {"ANamedViewIsRequired",
     Steps{Ask(kFirst, L"y"), Ask(kLayout, L"Model"), Ask(kDevice, L"<Adobe PDF>", L"DWG To PDF"), Ask(kPaper, L""),
           Ask(kUnits, L""), Ask(kOrientation, L""), Ask(kUpsideDown, L""), Ask(kArea, L"v"),
           Ask(kView, L"<>", L""), Ask(kView, L"nowhere"), Ask(kView, L"  front "), Ask(kScale, L""),
           Ask(kOffset, L""), Ask(kStyles, L""), Ask(kTable, L""), Ask(kLineweights, L""), Ask(kShade, L"")} +
         FinishDefaults(),
     VXRT_NONE, {},
     [](SubPlotRunTest& t) {
       // There is no stored view to fall back on, so Enter is refused along with the unknown name.
       // The spaces around front are removed, and the record holds the bare name with area 3.
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       EXPECT_EQ(plotted->record.plotArea, 3);
       EXPECT_EQ(plotted->record.plotViewName, OdString(L"front"));
       EXPECT_TRUE(Contains(t.Transcript(), L"未指定视图。必须输入视图名称。"));
       EXPECT_TRUE(Contains(t.Transcript(), L"<nowhere> 未找到。"));
     }},

    // Plot styles, lineweights and the paper-space options.
    {"PlotStyleTablesByNameAndList",
     DetailedStart() + UpToArea() + Steps{Ask(kArea, L"e"), Ask(kScale, L""), Ask(kOffset, L""), Ask(kStyles, L"<是>", L""),
                             Ask(kTable, L"<monochrome.ctb>", L"?"), Ask(kTable, L"nope"), Ask(kTable, L"ACAD"),
                             Ask(kLineweights, L"n"), Ask(kScaleLineweights, L"<否>", L"Y"),
                             Ask(kPaperSpaceFirst, L"<否>", L"Yes"), Ask(kHide, L"No")} +
         FinishDefaults(),
     VXRT_NONE, {},
     [](SubPlotRunTest& t) {
       // The list, an unknown name and a valid one are answered in turn at the same question. The
       // missing extension is added before the table is looked up, as the message about nope.ctb
       // shows.
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       const PlotLayoutEx& r = plotted->record;
       EXPECT_TRUE(r.plotStyles);
       EXPECT_EQ(r.plotCurrentSheet, OdString(L"ACAD.ctb"));
       EXPECT_FALSE(r.plotprintLineweights);
       EXPECT_TRUE(r.plotscaleLineweights);
       // The flag is the reverse of the question: Yes to plotting paper space first is stored as
       // false.
       EXPECT_FALSE(r.plotdrawViewportsFirst) << "paper space first: its viewports last";
       EXPECT_FALSE(r.plotHidden);
       const std::wstring text = t.Transcript();
       EXPECT_TRUE(Contains(text, L"<nope.ctb> 未找到。"));
       // Tables of both kinds are listed whatever the policy is, and named.stb is expected before
       // a%s%n.ctb, so the list does not run in rising order of name.
       const size_t named = text.find(L"    “named.stb”\n");
       const size_t odd = text.find(L"    “a%s%n.ctb”\n");
       ASSERT_NE(named, std::wstring::npos);
       ASSERT_NE(odd, std::wstring::npos) << "a '%' in a name prints as it is";
       EXPECT_LT(named, odd);
     }},
    {"PlotStyleNamesFollowThePolicyAndADotClears",
     DetailedStart() + UpToArea() + Steps{Ask(kArea, L"e"), Ask(kScale, L""), Ask(kOffset, L""), Ask(kStyles, L""),
                             Ask(kTable, L"named")} +
         Steps{Ask(kLineweights, L""), Ask(kScaleLineweights, L""), Ask(kPaperSpaceFirst, L"n"), Ask(kHide, L"")} +
         FinishDefaults(),
     VXRT_NONE, [](SubPlotRunTest&) { vx::host::SetVarInt(L"PSTYLEPOLICY", 0); },
     [](SubPlotRunTest& t) {
       // With PSTYLEPOLICY at 0 a bare name is completed with .stb, while the row above gets .ctb.
       // No to paper space first is stored as true in the viewport flag.
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       EXPECT_EQ(plotted->record.plotCurrentSheet, OdString(L"named.stb"));
       EXPECT_TRUE(plotted->record.plotdrawViewportsFirst);
     }},
    {"ADotTurnsPlotStylesOff",
     DetailedStart() + UpToArea() + Steps{Ask(kArea, L"e"), Ask(kScale, L""), Ask(kOffset, L""), Ask(kStyles, L""),
                             Ask(kTable, L".")} +
         Steps{Ask(kLineweights, L""), Ask(kScaleLineweights, L""), Ask(kPaperSpaceFirst, L""), Ask(kHide, L"")} +
         FinishDefaults(),
     VXRT_NONE, {},
     [](SubPlotRunTest& t) {
       // The plot styles question was answered with Enter, which means yes. A dot as the table
       // name overrides that: it clears the table and turns the styles off as well.
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       EXPECT_FALSE(plotted->record.plotStyles);
       EXPECT_TRUE(plotted->record.plotCurrentSheet.isEmpty());
     }},
    {"WithoutPlotStylesANameIsNotChecked",
     DetailedStart() + UpToArea() + Steps{Ask(kArea, L"e"), Ask(kScale, L""), Ask(kOffset, L""), Ask(kStyles, L"No"),
                             Ask(kTable, L"nowhere"), Ask(kLineweights, L""), Ask(kScaleLineweights, L""),
                             Ask(kPaperSpaceFirst, L""), Ask(kHide, L"")} +
         FinishDefaults(),
     VXRT_NONE, {},
     [](SubPlotRunTest& t) {
       // With styles off the name nowhere is neither looked up nor stored. The run goes on without
       // asking again, and the record keeps the table it had.
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       EXPECT_FALSE(plotted->record.plotStyles);
       EXPECT_EQ(plotted->record.plotCurrentSheet, OdString(L"monochrome.ctb"));
     }},
    {"AnUnknownTableEndsInExpertPrompting",
     DetailedStart() + UpToArea() + Steps{Ask(kArea, L"e"), Ask(kScale, L""), Ask(kOffset, L""), Ask(kStyles, L""),
                             Ask(kTable, L"nope")},
     VXRT_CANCEL, Expert, NothingPlotted},
    {"AnUnreadablePolicyEnds",
     DetailedStart() + UpToArea() + Steps{Ask(kArea, L"e"), Ask(kScale, L""), Ask(kOffset, L""), Ask(kStyles, L""),
                             Ask(kTable, L"acad")},
     VXRT_ERROR, [](SubPlotRunTest&) { vx::host::SetVariableUnreadable(L"PSTYLEPOLICY", true); }, NothingPlotted},

    // Model space: the shade plot, its visual style and quality.
    {"RenderedShadePlotOffersTheQuality",
     Steps{Ask(kFirst, L"y"), Ask(kLayout, L"Model"), Ask(kDevice, L"DWG To PDF"), Ask(kPaper, L""), Ask(kUnits, L""),
           Ask(kOrientation, L""), Ask(kUpsideDown, L""), Ask(kArea, L"e"), Ask(kScale, L""), Ask(kOffset, L""),
           Ask(kStyles, L""), Ask(kTable, L""), Ask(kLineweights, L""), Ask(kShade, L"<按显示>", L"R"),
           Ask(kFileName, L""), Ask(kSaveOrQuality, L"Q"), Ask(kQuality, L"C"), Ask(kDpi, L"99"),
           Ask(kDpi, L"150"), Ask(kSave, L""), Ask(kProceed, L"")},
     VXRT_NONE, {},
     [](SubPlotRunTest& t) {
       // Choosing Q inserts the quality questions, after which the plain save question comes.
       // Custom quality is stored as level 5 and asks for a resolution: 99 is just under the lower
       // limit of 100 and is refused, 150 is taken.
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       EXPECT_EQ(plotted->record.plotshadePlot, 3);
       EXPECT_EQ(plotted->record.plotshadePlotResLevel, 5);
       EXPECT_EQ(plotted->record.plotShadeDpi, 150);
       EXPECT_TRUE(Contains(t.Transcript(), L"需要 100 和 300 之间的整数."));
     }},
    {"AVisualStyleJoinsTheDrawingOnlyWhenPlotted",
     Steps{Ask(kFirst, L"y"), Ask(kLayout, L"Model"), Ask(kDevice, L"DWG To PDF"), Ask(kPaper, L""), Ask(kUnits, L""),
           Ask(kOrientation, L""), Ask(kUpsideDown, L""), Ask(kArea, L"e"), Ask(kScale, L""), Ask(kOffset, L""),
           Ask(kStyles, L""), Ask(kTable, L""), Ask(kLineweights, L""), Ask(kShade, L"V"),
           Ask(kVisualStyle, L"3"), Ask(kFileName, L""), Ask(kSaveOrQuality, L""), Ask(kProceed, L"Yes")},
     VXRT_NORM, {},
     [](SubPlotRunTest& t) {
       // The answer 3 at the visual style question picks 3dWireframe. The proceed question was
       // answered Yes, and by now the style must be in the drawing.
       const HandOff* plotted = t.Plotted();
       ASSERT_TRUE(plotted);
       EXPECT_EQ(plotted->record.plotshadePlot, 4);
       ASSERT_TRUE(t.HasVisualStyle(L"3dWireframe"));
       // Opens the style through the id in the record, which shows that the id handed over leads
       // to a real object in the drawing and not just to a name.
       OdDbVisualStylePtr style = OdDbVisualStyle::cast(plotted->record.plotVisualStyleId.openObject().get());
       ASSERT_FALSE(style.isNull());
       EXPECT_EQ(style->description(), OdString(L"3dWireframe"));
       EXPECT_EQ(style->type(), OdDbVisualStyle::kWireframe);
     }},
    {"ADeclinedPlotAddsNoVisualStyle",
     Steps{Ask(kFirst, L"y"), Ask(kLayout, L"Model"), Ask(kDevice, L"DWG To PDF"), Ask(kPaper, L""), Ask(kUnits, L""),
           Ask(kOrientation, L""), Ask(kUpsideDown, L""), Ask(kArea, L"e"), Ask(kScale, L""), Ask(kOffset, L""),
           Ask(kStyles, L""), Ask(kTable, L""), Ask(kLineweights, L""), Ask(kShade, L"Visual"),
           Ask(kVisualStyle, L"Other"), Ask(kOtherVisualStyle, L"?"), Ask(kOtherVisualStyle, L"bogus"),
           Ask(kOtherVisualStyle, L"三维隐藏"), Ask(kFileName, L""), Ask(kSaveOrQuality, L"N"),
           Ask(kProceed, L"No")},
     VXRT_CANCEL, {},
     [](SubPlotRunTest& t) {
       // The style was chosen by its localized name after a list and a refused name, but the plot
       // was then declined. Choosing alone must leave the drawing's dictionary without it.
       NothingPlotted(t);
       EXPECT_FALSE(t.HasVisualStyle(L"3dHidden"));
       EXPECT_TRUE(Contains(t.Transcript(), L"“bogus” 视觉样式不存在"));
       EXPECT_TRUE(Contains(t.Transcript(), L"    “三维线框”\n"));
     }},

    // The entry.
    {"TheLayerDialogInsteadOfAPlot", Steps{Box(L"Unreconciled new layers exist", IDYES)}, VXRT_NORM,
     [](SubPlotRunTest&) {
       // The warning needs both the variable and the callback below, which reports true whatever
       // layers it is asked about. Yes in the message box then leads to the layer dialog and ends
       // the command before its first question.
       vx::host::SetVarInt(L"LAYERNOTIFY", 1);
       CQnSystem::instance()->userSettings()->setFunction<bool(int, int)>(CQnUserSettings::kReconciledLayer,
                                                                          [](int, int) { return true; });
       // In place of a real dialog the callback prints its title to the command line, where the
       // check can find it in the transcript.
       CQnSystem::instance()->userSettings()->setFunction<void(const wchar_t*)>(
           CQnUserSettings::kLayerDialog, [](const wchar_t* title) { vxutPrintf(L"[dialog %s]", title); });
     },
     [](SubPlotRunTest& t) {
       // The closing message is not looked for here, so NothingPlotted is not used; the absence of
       // a hand-off is what counts.
       EXPECT_TRUE(t.host->handOffs.empty());
       EXPECT_TRUE(Contains(t.Transcript(), L"[dialog Unreconciled New Layers]"));
     }},
    {"NoToTheLayerWarningGoesOn",
     Steps{Box(L"Unreconciled new layers exist", IDNO), Esc(kFirst)}, VXRT_CANCEL,
     [](SubPlotRunTest&) {
       // The warning comes with the value 3 as well. No in the box goes on to the first question,
       // where Esc ends the run.
       vx::host::SetVarInt(L"LAYERNOTIFY", 3);
       CQnSystem::instance()->userSettings()->setFunction<bool(int, int)>(CQnUserSettings::kReconciledLayer,
                                                                          [](int, int) { return true; });
     },
     NothingPlotted},
    {"AnUnknownFirstAnswerInExpertPrompting", Steps{Ask(kFirst, L"Maybe")}, VXRT_CANCEL, Expert,
     [](SubPlotRunTest& t) {
       // The question must have been asked with VXRSG_OTHER and no other flag. That flag lets
       // arbitrary text such as Maybe through to the command, which then refuses it itself.
       NothingPlotted(t);
       ASSERT_FALSE(t.user.asked().empty());
       EXPECT_EQ(t.user.asked().front().flags, static_cast<unsigned>(VXRSG_OTHER));
     }},
    {"AFailedSwitchBackToModelSpace", ShortStart() + Steps{Ask(kDevice, L"")} + FinishDefaults(), VXRT_ERROR,
     [](SubPlotRunTest&) { vx::host::FailSpaceSwitch(false, true); },
     [](SubPlotRunTest& t) { EXPECT_TRUE(t.Plotted()); }},
    {"AFailedSwitchToPaperSpaceAsksNothing", Steps{}, VXRT_ERROR,
     [](SubPlotRunTest&) { vx::host::FailSpaceSwitch(true, false); }, NothingPlotted},
    {"NoHostObjectAtTheEnd", ShortStart() + Steps{Ask(kDevice, L""), Ask(kFileName, L""), Ask(kSave, L"")},
     VXRT_ERROR, [](SubPlotRunTest&) { odrxSysRegistry()->remove(MivoPlotHost::kName); },
     [](SubPlotRunTest& t) { EXPECT_NE(t.Transcript().find(kNothing), std::wstring::npos); }},
    {"TheHostCannotPlot", ShortStart() + Steps{Ask(kDevice, L"")} + FinishDefaults(), VXRT_ERROR,
     [](SubPlotRunTest& t) { t.host->answer = eInvalidInput; },
     [](SubPlotRunTest& t) {
       // The test host records the hand-off even though it answers with an error, so one entry is
       // expected along with VXRT_ERROR.
       EXPECT_EQ(t.host->handOffs.size(), 1u);
       EXPECT_EQ(t.Transcript().find(kNothing), std::wstring::npos) << "the host says why itself";
     }},
};

// The set-up must come before the command, as it changes the drawing, variables and host that the
// command reads. A wrong result is noted without stopping, so the check still runs and shows more
// of what went wrong.
TEST_P(SubPlotRunTest, Run) {
  const PlotRun& run = GetParam();
  if (run.setUp) run.setUp(*this);
  EXPECT_EQ(Run(run.steps), run.result);
  if (run.check) run.check(*this);
}

// Names each case after its row instead of its index, so a row can be picked with a test filter
// and keeps its name when others are added above it.
INSTANTIATE_TEST_SUITE_P(Scripts, SubPlotRunTest, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<PlotRun>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vx::test
