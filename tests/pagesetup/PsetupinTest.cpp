// The page-setup import through the file dialog and the selection dialog:
// what the dialog offers and shows, importing several, replacing or keeping
// a page setup of the same name, cancelling, sorting and the double click,
// sources that are no drawing, copies that fail, the command-line file
// prompt and the double-start guard.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PsetupinFixture.h"
#include "StillClock.h"
#include "base/Utf.h"
#include "frame/HostServices.h"
#include "host/plot_system_service.h"
#include "host/result_codes.h"
#include "host/startup.h"
#include "host/vxut.h"
#include "pagesetup/PageSetupImportEntry.h"
#include "pagesetup/PageSetupMgrDlg.h"
#include "pagesetup/PsetupinCmd.h"
#include "pagesetup/SetupinDlg.h"
#include "user/message_box_flags.h"
#include "win32/timers.h"

namespace {

using namespace setupin;
using vx::test::PsetupinTest;
using vx::user::DialogRobot;
using vx::user::DialogScript;

using Names = std::vector<std::wstring>;
// The source spells its page setup "Plan A1". The import takes the two as the same name, so the
// spelling found afterwards tells a kept page setup from a replaced one.
const Names kTargetNames{L"plan a1"};
constexpr const wchar_t* kBrowse = L"从文件选择页面设置";

DialogScript Selection() { return DialogScript::ForTemplate(kTemplate); }

// Reads the cells from the list control row by row, so the result follows the order shown at that
// moment, sorted or not. A text is cut at 99 characters.
std::vector<std::wstring> Column(DialogRobot& r, int column) {
  HWND list = r.control(kList);
  std::vector<std::wstring> texts;
  for (int row = 0; row < ListView_GetItemCount(list); ++row) {
    wchar_t text[100] = {};
    ListView_GetItemText(list, row, column, text, 100);
    texts.push_back(text);
  }
  return texts;
}

class PsetupinDialogTest : public PsetupinTest {
 protected:
  // With FILEDIA 1 the command asks for the source in the file dialog; with 0 it prompts on the
  // command line.
  void SetUp() override {
    PsetupinTest::SetUp();
    ASSERT_EQ(GetPlotSystemService()->setVarInt(L"FILEDIA", 1, true), VXRT_NORM);
  }
  // PSETUPIN with the source chosen in the file dialog and the selection
  // dialog's script; `nested` scripts what the import asks afterwards.
  void Import(DialogScript script, const std::function<void()>& nested = {}) {
    // Everything the command will ask is scripted before it starts, in the order of asking,
    // because Execute returns only after the dialogs have closed. A question scripted by `nested`
    // therefore comes after the selection dialog.
    user.expectFileDialog(kBrowse, SourcePath());
    user.expectDialog(std::move(script));
    if (nested) nested();
    // The result is VXRT_NORM for a cancelled import too, so the tests tell success from the
    // target's page setups.
    EXPECT_EQ(service->Execute(15), VXRT_NORM);
    user.finish();
  }
};

TEST_F(PsetupinDialogTest, OffersTheSourcesPageSetupsWithTheirSpaceAndDetails) {
  std::vector<std::wstring> names, places, single, several;
  std::wstring path, title;
  bool resizable = false;
  auto details = [](DialogRobot& r) {
    std::vector<std::wstring> texts;
    for (int id : {kPlotterName, kPlotterType, kPlotSize, kWhere, kDescription}) texts.push_back(r.text(id));
    return texts;
  };
  // The first details are read before the script selects anything: the dialog opens with a page
  // setup already selected, and the Ctrl+click adds a second one to it.
  Import(Selection()
             .inspect([&](DialogRobot& r) {
               names = Column(r, 0);
               places = Column(r, 1);
               path = r.text(kSourcePath);
               single = details(r);
               resizable = (GetWindowLongPtrW(r.dialog(), GWL_STYLE) & WS_THICKFRAME) != 0;
               HWND header = ListView_GetHeader(r.control(kList));
               // The header copies its text into the caller's buffer, so both the pointer and the
               // size in characters must be set. Item 1 is the second column.
               wchar_t text[20] = {};
               HDITEMW item{};
               item.mask = HDI_TEXT;
               item.pszText = text;
               item.cchTextMax = 20;
               Header_GetItem(header, 1, &item);
               title = text;
             })
             .act(L"Ctrl+click Plan A1", [](DialogRobot& r) { return r.selectAlso(kList, L"Plan A1"); })
             .inspect([&](DialogRobot& r) { several = details(r); })
             .cancel());
  // This is the source's own order, not an alphabetical one: "Detail 1-10" comes last.
  EXPECT_EQ(names, (Names{L"A3 Window", L"Model View", L"Plan A1", L"Detail 1-10"}));
  EXPECT_EQ(places, (Names{L"布局", L"模型", L"布局", L"布局"}));
  EXPECT_EQ(title, L"位置");
  EXPECT_EQ(path, SourcePath());
  EXPECT_TRUE(resizable);
  EXPECT_EQ(single, (Names{L"DWG To PDF.pc3", L"DWG To PDF - PDF ePlot", L"420.00 x 297.00 毫米 (纵向)", L"File",
                           L"PDF for the office"}));
  // A detail that is equal in both page setups stays; the paper size and the description differ
  // and become "<Varies>".
  EXPECT_EQ(several, (Names{L"DWG To PDF.pc3", L"DWG To PDF - PDF ePlot", L"<Varies>", L"File", L"<Varies>"}));
  EXPECT_EQ(PageSetupNames(), kTargetNames) << "Cancel imports nothing";
}

TEST_F(PsetupinDialogTest, ImportsEveryChosenPageSetupEqualToTheSource) {
  Import(Selection()
             .select(kList, L"A3 Window")
             .act(L"Ctrl+click Model View", [](DialogRobot& r) { return r.selectAlso(kList, L"Model View"); })
             .act(L"Ctrl+click Detail 1-10", [](DialogRobot& r) { return r.selectAlso(kList, L"Detail 1-10"); })
             .ok());
  // The new page setups come after the target's own one, in the order of the source.
  EXPECT_EQ(PageSetupNames(), (Names{L"plan a1", L"A3 Window", L"Model View", L"Detail 1-10"}));
  // The visual style and the view they name come along.
  EXPECT_EQ(ImportFindings({"A3 Window", "Model View", "Detail 1-10"}, {}), "");
  // An import of other names must leave the existing page setup as it was.
  EXPECT_EQ(OwnPageSetupFindings(), "");
}

// The source lists "Plan A1" before "Detail 1-10", so the question comes before the second copy.
// After No or Cancel the missing "Detail 1-10" proves that the rest was dropped.
TEST_F(PsetupinDialogTest, ASameNamedPageSetupIsReplacedOnlyOnYesAndNoStopsTheRest) {
  struct Case {
    const char* what;
    int answer;
    Names names;
    std::vector<std::string> imported;
  };
  const Case cases[] = {
      {"yes replaces it, spelled as the source spells it", IDYES, {L"Plan A1", L"Detail 1-10"},
       {"Plan A1", "Detail 1-10"}},
      {"no keeps it and imports nothing more", IDNO, kTargetNames, {}},
      {"cancel keeps it and imports nothing more", IDCANCEL, kTargetNames, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Yes replaces "plan a1", so the next answer needs a fresh target. This also moves the clock
    // on, without which the double-start guard could swallow the next command.
    OpenTarget();
    Import(Selection()
               .select(kList, L"Plan A1")
               .act(L"Ctrl+click Detail 1-10", [](DialogRobot& r) { return r.selectAlso(kList, L"Detail 1-10"); })
               .ok(),
           [&] { user.expectMessageBox(L"已有一个布局页面设置的名称定义为 Plan A1。 是否要重定义?", c.answer); });
    // back() on an empty list is undefined, so the test stops here if nothing was asked.
    ASSERT_FALSE(user.asked().empty());
    EXPECT_EQ(user.asked().back().flags, unsigned(MB_YESNOCANCEL | MB_ICONQUESTION));
    EXPECT_EQ(PageSetupNames(), c.names);
    // An empty `imported` marks the cases where the user's page setup must have survived with its
    // old values.
    if (c.imported.empty()) EXPECT_EQ(OwnPageSetupFindings(), "");
    else EXPECT_EQ(ImportFindings(c.imported), "");
  }
}

// Replacing takes a write of the new page setup and an erasure of the old one. Either may fail
// after the user has said Yes, and in both cases the target must end with "plan a1" alone, neither
// lost nor doubled.
TEST_F(PsetupinDialogTest, AFailedReplacementKeepsTheUsersPageSetupAndAddsNoSecond) {
  for (const wchar_t* failing : {L"writePlotLayout", L"erasePlotSettings"}) {
    SCOPED_TRACE(vx::WideToUtf8(failing));
    OpenTarget();
    vx::host::FailPlotHostCall(failing, eInvalidInput);
    Import(Selection().select(kList, L"Plan A1").ok(), [&] { user.expectMessageBox(L"Plan A1", IDYES); });
    EXPECT_EQ(PageSetupNames(), kTargetNames);
    EXPECT_EQ(OwnPageSetupFindings(), "");
    // The result eOk ends the forced failure, so that the next round tests its own call alone.
    vx::host::FailPlotHostCall(failing, eOk);
  }
}

TEST_F(PsetupinDialogTest, AFailedCopyOfANewNameLeavesNothingAndTheOthersGoOn) {
  // The failure stays set during the whole command, so both copies fail. Neither name exists in
  // the target, hence no question is scripted.
  vx::host::FailPlotHostCall(L"writePlotLayout", eInvalidInput);
  Import(Selection().select(kList, L"A3 Window").act(L"Ctrl+click Model View", [](DialogRobot& r) {
    return r.selectAlso(kList, L"Model View");
  }).ok());
  vx::host::FailPlotHostCall(L"writePlotLayout", eOk);
  EXPECT_EQ(PageSetupNames(), kTargetNames);
}

// The clicks build on each other. Name sorts descending; Location then puts the layouts before the
// model and keeps the descending names among the layouts; Name again sorts ascending. Row 1,
// counted from zero, is then "Detail 1-10", while in the source's order it would be "Model View".
// The double click must thus go by the row shown. It also closes the dialog, so the script has no
// ok().
TEST_F(PsetupinDialogTest, SortsByNameAndSpaceAndADoubleClickImportsTheRowShown) {
  std::vector<std::wstring> byName, bySpace;
  Import(Selection()
             .act(L"click Name", [](DialogRobot& r) { return r.clickColumn(kList, 0); })
             .inspect([&](DialogRobot& r) { byName = Column(r, 0); })
             .act(L"click Location", [](DialogRobot& r) { return r.clickColumn(kList, 1); })
             .inspect([&](DialogRobot& r) { bySpace = Column(r, 0); })
             .act(L"click Name", [](DialogRobot& r) { return r.clickColumn(kList, 0); })
             .act(L"double-click row 1", [](DialogRobot& r) { return r.doubleClick(kList, 1); }));
  EXPECT_EQ(byName, (Names{L"Plan A1", L"Model View", L"Detail 1-10", L"A3 Window"})) << "first click: descending";
  EXPECT_EQ(bySpace, (Names{L"Plan A1", L"Detail 1-10", L"A3 Window", L"Model View"})) << "layouts first";
  // Ascending now: A3 Window, Detail 1-10, Model View, Plan A1.
  EXPECT_EQ(PageSetupNames(), (Names{L"plan a1", L"Detail 1-10"}));
  EXPECT_EQ(ImportFindings({"Detail 1-10"}, {"A3 Window", "Model View"}), "");
}

// In mode 1 "Model View", the source's one page setup for model space, is left out, and the other
// three keep their order.
TEST_F(PsetupinDialogTest, TheManagerInSheetSetModeIsOfferedLayoutPageSetupsOnly) {
  CVxPlotPageSetupMgrDlg manager;
  manager.m_nSetupMode = 1;
  std::vector<std::wstring> offered;
  // FILEDIA is 0 here, yet the file dialog is expected: this entry point opens it whatever the
  // variable says. The check at the end shows that the user's 0 is still there afterwards.
  ASSERT_EQ(GetPlotSystemService()->setVarInt(L"FILEDIA", 0, true), VXRT_NORM);
  user.expectFileDialog(kBrowse, SourcePath());
  user.expectDialog(Selection().inspect([&](DialogRobot& r) { offered = Column(r, 0); }).cancel());
  EXPECT_EQ(RunPageSetupImportWithFileDialog(&manager, db), VXRT_NORM);
  user.finish();
  EXPECT_EQ(offered, (Names{L"A3 Window", L"Plan A1", L"Detail 1-10"}));
  // Starts at a value that FILEDIA does not have here, so that a read that fails cannot pass for
  // 0.
  int fileDialogs = -1;
  GetPlotSystemService()->getVarInt(L"FILEDIA", fileDialogs, true);
  EXPECT_EQ(fileDialogs, 0);
}

// No selection dialog is scripted: after the message the command ends. The target must not even
// count as modified, or the user would be asked to save a drawing that nothing changed.
TEST_F(PsetupinDialogTest, ASourceThatIsNoDrawingIsReportedAndChangesNothing) {
  struct Case {
    const char* what;
    std::string fixture;  // under tests/data; empty: a file that does not exist
  };
  const Case cases[] = {
      {"missing", ""}, {"truncated", "damaged.dxf"}, {"text", "garbage.dxf"}, {"binary", "binary.dwg"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The missing case gets a path to which nothing is copied.
    const std::filesystem::path path = temp.path() / (c.fixture.empty() ? "missing.dxf" : c.fixture);
    if (!c.fixture.empty())
      std::filesystem::copy_file(std::filesystem::path(VX_TEST_DATA_DIR) / c.fixture, path,
                                 std::filesystem::copy_options::overwrite_existing);
    const std::wstring wide = vx::Utf8ToWide(path.string());
    user.expectFileDialog(kBrowse, wide);
    user.expectMessageBox(wide + L" is not a valid drawing file.", IDOK);
    EXPECT_EQ(service->Execute(15), VXRT_NORM);
    user.finish();
    EXPECT_EQ(PageSetupNames(), kTargetNames);
    EXPECT_FALSE(db->isModified());
    // The rounds share one target, so no OpenTarget moves the clock; without this step the next
    // start could fall within the guard's 200 milliseconds.
    vx::win32::AdvanceClock(1000);
  }
}

// The folder holds source.dxf but no source.dwg, so the name is refused.
TEST_F(PsetupinDialogTest, AChosenFileThatIsNoDrawingNameAsksAgain) {
  // "source" is taken with ".dwg" only when that file exists.
  user.expectFileDialog(kBrowse, FixturePath("source"));
  user.expectMessageBox(L"Cannot find the specified drawing file", IDOK);
  // The file dialog comes back after the message, and cancelling it ends the command without an
  // error.
  user.expectFileDialogCancel(kBrowse);
  EXPECT_EQ(service->Execute(15), VXRT_NORM);
  user.finish();
  // The first thing asked is the file dialog, whose filters are checked below: drawings, templates
  // and DXF files, in this order.
  ASSERT_GE(user.asked().size(), 1u);
  const auto& filters = user.asked().front().filters;
  ASSERT_EQ(filters.size(), 3u);
  EXPECT_EQ(filters[0].pattern, L"*.dwg");
  EXPECT_EQ(filters[1].description, L"样板");
  EXPECT_EQ(filters[2].pattern, L"*.dxf");
}

// The starts come at 0, 200 and 401 milliseconds. The second is refused at exactly 200, so the
// limit belongs to the guarded time; the third comes 201 after the refused one and runs.
TEST_F(PsetupinDialogTest, ASecondStartWithinTwoHundredMillisecondsDoesNothing) {
  // With the real clock running, the time spent in the test would add to the 200 milliseconds and
  // could let the second start through.
  const vx::test::StillClock still;  // the guard reads the clock
  user.expectFileDialogCancel(kBrowse);
  service->Execute(15);
  user.finish();
  vx::win32::AdvanceClock(200);
  service->Execute(15);  // nothing asked, and the guard starts again from here
  user.finish();
  vx::win32::AdvanceClock(201);
  user.expectFileDialogCancel(kBrowse);
  service->Execute(15);
  user.finish();
  EXPECT_TRUE(user.failures().empty());
}

// FILEDIA 0: the file name is asked on the command line.
TEST_F(PsetupinTest, TheFileNamePromptFindsTheDrawingOrSaysWhy) {
  // An empty `printed` stands for a name that is accepted, unless `browse` is set, where the file
  // dialog opens and is cancelled.
  struct Case {
    const char* what;
    std::wstring typed;
    std::wstring printed;  // empty: the selection dialog opens
    bool browse = false;
  };
  const Case cases[] = {
      {"a name with its extension in any case", L"SOURCE.DXF", L""},
      {"a name without extension is looked for as .dwg", L"source", L"\"source.dwg\": 未找到文件。"},
      {"blanks only are no name", L"   ", L"\n\"\": 文件名无效。"},
      {"wild cards are no name", L"so*rce.dxf", L"\n\"\": 文件名无效。"},
      {"~ opens the file dialog", L"~", L"", true},
  };
  ASSERT_EQ(GetPlotSystemService()->setVarInt(L"FILEDIA", 0, true), VXRT_NORM);
  // Gives the typed "SOURCE.DXF" a file of just that spelling.
  std::filesystem::copy_file(temp.path() / "source.dxf", temp.path() / "SOURCE.DXF");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Otherwise a message printed in an earlier round could satisfy the search in this one.
    vx::host::ClearTranscript();
    user.expectPrompt(L"输入文件名: ", c.typed);
    if (c.browse) user.expectFileDialogCancel(kBrowse);
    else if (c.printed.empty()) user.expectDialog(L"", IDCANCEL);
    EXPECT_EQ(service->Execute(15), VXRT_NORM);
    user.finish();
    if (!c.printed.empty()) EXPECT_NE(Transcript().find(c.printed), std::wstring::npos) << vx::WideToUtf8(Transcript());
  }
  // Esc at the prompt ends the command as well. The target is the same through all rounds, so the
  // last check covers every case above.
  user.expectPromptCancel(L"输入文件名: ");
  service->Execute(15);
  EXPECT_EQ(PageSetupNames(), kTargetNames);
}

}  // namespace
