// The Page Setup dialog's plot style table list (with "New...", "Open..." and
// the editor button), the plot option boxes, the shade plot and quality lists
// and the DPI edit, driven as a user would. The dialog writes the drawing and
// the plot style folder only on OK; Cancel leaves both as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "PageSetupFixture.h"
#include "base/Utf.h"
#include "host/folders.h"
#include "host/startup.h"
#include "host/sysvars.h"
#include "plotstyle/PlotStyleDialogs.h"
#include "sdk/DbDictionary.h"
#include "sdk/DbHostAppServices.h"
#include "sdk/DbMentalRayRenderSettings.h"
#include "sdk/DbPlotSettings.h"
#include "sdk/DbPlotSettingsValidator.h"
#include "sdk/DbVisualStyle.h"
#include "user/message_box_flags.h"
#include "vplt/PlotConfigManager.h"
#include "win32/rpc.h"

namespace {

using namespace pagesetup;
using vx::test::PageSetupProbe;
using vx::test::PageSetupTest;
using vx::user::DialogRobot;
using vx::user::DialogScript;
namespace fs = std::filesystem;

// Turns an OdString into a std::wstring, so that EXPECT_EQ compares the characters and not two
// pointers.
std::wstring W(const OdString& text) { return text.c_str(); }

// Typing into an edit that may refuse the value: a refusal puts the focus
// back into the edit, which the robot would count as a refused typing.
DialogScript::Action TypeAction(int id, std::wstring text) {
  // The id and text are copied into the action because the script runs it later, when the caller's
  // variables may be gone.
  return [id, text](DialogRobot& r) {
    // A disabled edit still counts as a refusal, so a script that types into one stops being a
    // success; what r.type returns for an enabled edit is dropped on purpose.
    if (!r.enabled(id)) return vx::user::RobotResult::Refused(L"the edit is disabled");
    r.type(id, text);
    return vx::user::RobotResult::Done();
  };
}

// The order matters: `initial`, StoredTables and the expected vectors of the tests are all indexed
// by it. Model is 0, Layout1 is 1 and Plan A3 is 2, so a layout added in the middle would shift
// those expectations.
const wchar_t* const kLayouts[] = {L"Model", L"Layout1", L"Plan A3", L"Detail A4"};
constexpr const wchar_t* kAssignQuestion = L"Assign this plot style table to all layouts?";

// Gives a test an open drawing with Plan A3 current, a plot style folder with four known tables
// and a snapshot of the layouts. A test first edits the stored settings, then runs a scripted
// dialog, then compares what the drawing and the folder hold with what the dialog's record said
// while it was open.
class PageSetupStylesTest : public PageSetupTest {
 protected:
  // The base set-up has to run first, since the drawing helpers and the scripted user come from
  // it. A failed ASSERT here keeps the test body from running, so tests can use `db` without
  // checking it.
  void SetUp() override {
    PageSetupTest::SetUp();
    ASSERT_NE(OpenDrawing(), nullptr);
    // Run opens the dialog on the current layout, so tests that do not call SetCurrentLayout
    // themselves work on Plan A3.
    SetCurrentLayout(L"Plan A3");
    // A DPI every device here can print, so that OK takes the page.
    EditStored(L"Plan A3", [](OdDbPlotSettings& s) { s.setShadePlotCustomDPI(100); });
    styleFolder = fs::path(vx::WideToUtf8(vx::host::PlotStyleFolder()));
    fs::create_directories(styleFolder);
    // Two .ctb files, one .stb and one .pcp: enough to tell the two modes apart. With .ctb tables
    // the list has six entries: None, acad.ctb, legacy.pcp, monochrome.ctb, "New..." and
    // "Open...".
    for (const char* name : {"acad.ctb", "monochrome.ctb", "acad.stb", "legacy.pcp"}) WriteFile(styleFolder / name);
    // Taken last, after the DPI edit above, and in the order of kLayouts, which RestoreLayouts
    // relies on when it pairs the two by index.
    for (const wchar_t* layout : kLayouts) initial.push_back(StoredRecord(LayoutId(layout)));
  }
  // The hooks set by tests capture locals of the test body by reference, so they are removed
  // before another test could call them. ResetUuids likewise drops a UUID failure that was armed.
  // The base class goes last, the reverse of SetUp.
  void TearDown() override {
    plotstyle::SetEditorHook({});
    plotstyle::SetWizardHook({});
    vx::win32::ResetUuids();
    PageSetupTest::TearDown();
  }

  // Creates missing parent folders and overwrites a file already there. The content is a dummy;
  // the tests look at names and at whether a file exists.
  static void WriteFile(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "table\n";
  }

  // Changes what the drawing holds for a layout before the dialog reads it.
  void EditStored(const wchar_t* layout, const std::function<void(OdDbPlotSettings&)>& change) {
    // Opened for writing and released when the pointer goes out of scope, so the settings are
    // closed again before a dialog reads them. The ASSERT below leaves just this helper; the
    // calling test carries on with the failure recorded.
    OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(LayoutId(layout).openObject(OdDb::kForWrite).get());
    ASSERT_FALSE(settings.isNull());
    change(*settings);
  }

  // Puts every layout's table and plot-styles flag back as the fixture has
  // them, for the next case of a table.
  void RestoreLayouts() {
    // Needed in tests that loop over cases, because an OK in one case writes the drawing the next
    // case starts from. Just the table and the flag are put back; other settings changed by a
    // case, such as the quality, have to be reset by the test.
    for (size_t i = 0; i < std::size(kLayouts); ++i) {
      EditStored(kLayouts[i], [&](OdDbPlotSettings& s) {
        s.setCurrentStyleSheet(initial[i].plotCurrentSheet);
        s.setPlotPlotStyles(initial[i].plotStyles);
      });
    }
  }

  // Reads from the drawing and not from the dialog, so calling it while the dialog is open shows
  // whether anything has been written too early.
  std::vector<std::wstring> StoredTables() const {
    std::vector<std::wstring> tables;
    for (const wchar_t* layout : kLayouts) tables.push_back(W(StoredRecord(LayoutId(layout)).plotCurrentSheet));
    return tables;
  }

  // Gives a null pointer when the drawing has no dictionary of that name, which the render preset
  // test uses as proof that nothing was created.
  OdDbDictionaryPtr NamedDictionary(const wchar_t* name) const {
    OdDbDictionaryPtr named = OdDbDictionary::cast(db->getNamedObjectsDictionaryId().openObject().get());
    return named.isNull() ? OdDbDictionaryPtr() : OdDbDictionary::cast(named->getAt(name, OdDb::kForRead).get());
  }

  // Passing false asks for the dictionary without creating it. With true, the look itself would
  // add the dictionary and spoil the checks that Cancel leaves none behind.
  OdDbDictionaryPtr VisualStyles() const {
    return OdDbDictionary::cast(db->getVisualStyleDictionaryId(false).openObject().get());
  }

  // Runs the dialog on the current layout; `then` scripts the questions the
  // dialog asks while it is open.
  INT_PTR Run(PageSetupProbe& dialog, DialogScript script, const std::function<void()>& then = {}) {
    return RunDialog(dialog, std::move(script), nullptr, nullptr, then);
  }

  // The questions of one kind the user was asked.
  std::vector<vx::user::ScriptedUser::Asked> Asked(vx::user::QuestionKind kind) const {
    // Counts cover the whole time since the user was last reset, so looping tests call
    // user.reset() at the start of a case to count that case's questions alone.
    std::vector<vx::user::ScriptedUser::Asked> found;
    for (const auto& asked : user.asked())
      if (asked.kind == kind) found.push_back(asked);
    return found;
  }

  // A configuration of a raster device printing up to `dpi`, listed with
  // the others.
  void AddRasterDevice(const wchar_t* name, int dpi) {
    // The new device is a line-by-line copy of the PNG configuration with two values replaced, so
    // it keeps the media and other settings of a working raster device.
    const fs::path folder(vx::WideToUtf8(vx::host::PlotterConfigFolder()));
    std::ifstream in(folder / "PublishToWeb PNG.pc3");
    std::ofstream out(folder / (vx::WideToUtf8(name) + ".pc3"));
    for (std::string line; std::getline(in, line);) {
      // rfind with position 0 can match at the start of the line only, so it is a "starts with"
      // test. For "Raster 600" the line becomes "name = Raster 600", while a line that merely
      // contains "name = " further on is copied as it is.
      if (line.rfind("name = ", 0) == 0) line = "name = " + vx::WideToUtf8(name);
      if (line.rfind("dpi = ", 0) == 0) line = "dpi = " + std::to_string(dpi);
      out << line << "\n";
    }
    // Closed by hand so that the text is on disk before the manager reads the folder again; the
    // destructor would run after the refresh.
    out.close();
    vxplPlotConfigManagerPtr()->refresh();
  }

  fs::path styleFolder;
  // Holds what each layout stored at the end of SetUp; RestoreLayouts is what reads it.
  std::vector<PlotLayoutEx> initial;  // by kLayouts
};

// Runs the dialog once per PSTYLEMODE value and compares the whole list, order included. The
// folder holds the same four files throughout, so differences between the cases come from the
// mode.
TEST_F(PageSetupStylesTest, ListsTheTablesOfThePlotStyleMode) {
  struct Case {
    const char* name;
    short mode;
    std::vector<std::wstring> items;
    bool unreadable = false;
  };
  const Case cases[] = {
      {"colour-dependent: .ctb and .pcp", 1,
       {L"None", L"acad.ctb", L"legacy.pcp", L"monochrome.ctb", L"New...", L"Open..."}},
      // Plan A3's monochrome.ctb is no table of this mode.
      {"named: .stb and .pcp", 0, {L"None", L"acad.stb", L"legacy.pcp", L"monochrome.ctb(丢失)", L"New...", L"Open..."}},
      {"the mode cannot be read: nothing is listed", 1, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(vxedSetVarEx(L"PSTYLEMODE", c.mode), VXRT_NORM);
    // Called in each case, also with false, so that the flag matches the case and is not left over
    // from another one. In the last case the variable holds a valid 1 but cannot be read, and then
    // even None, "New..." and "Open..." are missing.
    vx::host::SetVariableUnreadable(L"PSTYLEMODE", c.unreadable);
    PageSetupProbe dialog;
    std::vector<std::wstring> items;
    Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                    .inspect([&](DialogRobot& r) { items = r.items(kPlotStyleTable); })
                    .click(kCancel));
    EXPECT_EQ(items, c.items);
  }
}

// Checks that the list compares file names with regard to case, and that a file waiting to be
// copied does not double an entry of the same name. The outside file is called legacy.pcp just
// like the one in the folder, which makes the two collide.
TEST_F(PageSetupStylesTest, EveryFileTheFolderHoldsIsListedAndAPendingCopyOnce) {
  WriteFile(styleFolder / "ACAD.ctb");  // a second file, its name differing only in case
  const fs::path outside = temp.path() / "outside" / "legacy.pcp";
  WriteFile(outside);
  PageSetupProbe dialog;
  std::vector<std::wstring> before;
  std::vector<std::wstring> after;
  Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                  .inspect([&](DialogRobot& r) { before = r.items(kPlotStyleTable); })
                  .pick(kPlotStyleTable, L"Open...")
                  .inspect([&](DialogRobot& r) { after = r.items(kPlotStyleTable); })
                  .click(kCancel),
      [&] { user.expectFileDialog(L"", vx::Utf8ToWide(outside.string())); });
  for (const auto* items : {&before, &after}) {
    EXPECT_EQ(std::count(items->begin(), items->end(), L"acad.ctb"), 1);
    EXPECT_EQ(std::count(items->begin(), items->end(), L"ACAD.ctb"), 1);
    EXPECT_EQ(std::count(items->begin(), items->end(), L"legacy.pcp"), 1) << "the copy will replace the folder's file";
    // None, acad.ctb, ACAD.ctb, legacy.pcp, monochrome.ctb, "New..." and "Open..." make seven. The
    // size catches extra entries that the three counts above would miss, and it is the same before
    // and after "Open...".
    EXPECT_EQ(items->size(), 7u);
  }
}

// Covers a stored table that the folder lacks, given as a bare name or as a path. A path is
// matched by its file name: "/elsewhere/acad.ctb" finds the folder's acad.ctb and gets no missing
// entry, while "/elsewhere/old.ctb" does get one.
TEST_F(PageSetupStylesTest, AMissingTableIsListedAfterTheTables) {
  struct Case {
    const char* name;
    const wchar_t* table;
    std::wstring missingEntry;  // empty: none
    std::wstring shown;
  };
  const Case cases[] = {
      {"a name", L"old.ctb", L"old.ctb(丢失)", L""},
      {"a path: the file name is listed and None selected", L"/elsewhere/old.ctb", L"old.ctb(丢失)", L"None"},
      {"a path to a table the folder holds", L"/elsewhere/acad.ctb", L"", L"acad.ctb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditStored(L"Plan A3", [&](OdDbPlotSettings& s) { s.setCurrentStyleSheet(c.table); });
    PageSetupProbe dialog;
    std::vector<std::wstring> items;
    std::wstring shown;
    Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                    .inspect([&](DialogRobot& r) {
                      items = r.items(kPlotStyleTable);
                      shown = r.text(kPlotStyleTable);
                    })
                    .click(kCancel));
    // Built from the fixed tables, then the missing entry if there is one, then the two commands.
    // For "old.ctb" that gives seven entries with the missing one at index 4, and for the acad.ctb
    // path six.
    std::vector<std::wstring> expected = {L"None", L"acad.ctb", L"legacy.pcp", L"monochrome.ctb"};
    if (!c.missingEntry.empty()) expected.push_back(c.missingEntry);
    expected.insert(expected.end(), {L"New...", L"Open..."});
    EXPECT_EQ(items, expected);
    // The dialog remembers the stored text, path included, not the file name shown in the list:
    // for the second case "/elsewhere/old.ctb", although the entry reads old.ctb with its suffix.
    EXPECT_EQ(W(dialog.missingStyleTable()), c.missingEntry.empty() ? L"" : c.table);
    // An empty `shown` means the case makes no statement about the selection, not that the edit
    // should be empty.
    if (!c.shown.empty()) {
      EXPECT_EQ(shown, c.shown);
    }
    // Opening the dialog must not rewrite the table, even when the list selects None or a plain
    // file name. Otherwise a plain OK would lose the stored path.
    EXPECT_EQ(W(dialog.record().plotCurrentSheet), c.table);
  }
}

// The entry's text has a suffix that is not part of the table's name, so the handler must tell the
// entry by its item data and take the name from elsewhere. The test leaves the entry, comes back
// to it and saves, to show that the suffix does not reach the drawing.
TEST_F(PageSetupStylesTest, TheMissingEntryCarriesItsOwnItemDataAndKeepsTheTable) {
  EditStored(L"Plan A3", [](OdDbPlotSettings& s) { s.setCurrentStyleSheet(L"old.ctb"); });
  PageSetupProbe dialog;
  Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                  .inspect([&](DialogRobot&) {
                    CVxUiPlotStyleTablesComboBox& list = dialog.styleTableList();
                    // The indexes below rely on this count: 0 None, 1 to 3 the folder's tables, 4
                    // the missing one, 5 "New..." and 6 "Open...". A failure leaves this step
                    // only; the script goes on.
                    ASSERT_EQ(list.GetCount(), 7);
                    EXPECT_EQ(list.GetItemData(0), kStyleNone);
                    EXPECT_EQ(list.GetItemData(1), 1u);
                    EXPECT_EQ(list.GetItemData(4), kStyleMissing);
                    EXPECT_EQ(list.GetItemData(5), kStyleNew);
                    EXPECT_EQ(list.GetItemData(6), kStyleOpen);
                  })
                  .pick(kPlotStyleTable, L"acad.ctb")
                  .pick(kPlotStyleTable, L"old.ctb(丢失)")
                  .inspect([&](DialogRobot&) {
                    EXPECT_EQ(W(dialog.record().plotCurrentSheet), L"old.ctb");
                    // After the second pick the previous table is the one chosen just before,
                    // acad.ctb, and not the table the dialog opened with.
                    EXPECT_EQ(W(dialog.prevStyleTable()), L"acad.ctb");
                  })
                  .click(kOk));
  EXPECT_EQ(W(StoredRecord(LayoutId(L"Plan A3")).plotCurrentSheet), L"old.ctb");
}

// For the model layout the answer decides between one layout and all of them, and the closing
// button decides whether anything is written. The question appears at the pick, but the tables of
// the other layouts must wait for OK, which `whileOpen` checks.
TEST_F(PageSetupStylesTest, ChoosingATableForTheModelLayoutAsksToAssignItEverywhere) {
  const std::vector<std::wstring> before = StoredTables();
  struct Case {
    const char* name;
    int answer;
    int close;
    std::vector<std::wstring> after;
  };
  const Case cases[] = {
      {"yes, then OK", IDYES, kOk, {L"acad.ctb", L"acad.ctb", L"acad.ctb", L"acad.ctb"}},
      {"no, then OK", IDNO, kOk, {L"acad.ctb", before[1], before[2], before[3]}},
      {"yes, then Cancel", IDYES, kCancel, before},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case ends with acad.ctb stored in four layouts; without this the next case would
    // start from that and `before` would no longer describe the drawing.
    RestoreLayouts();
    SetCurrentLayout(L"Model");
    // Switched off on a layout other than the current one, so that finding it on at the end shows
    // that the assignment also turned plot styles on there.
    EditStored(L"Plan A3", [](OdDbPlotSettings& s) { s.setPlotPlotStyles(false); });
    user.reset();
    PageSetupProbe dialog;
    std::vector<std::wstring> whileOpen;
    Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                    .pick(kPlotStyleTable, L"acad.ctb")
                    .inspect([&](DialogRobot&) {
                      EXPECT_EQ(W(dialog.record().plotCurrentSheet), L"acad.ctb");
                      // Picking a table turns plotting with plot styles on in the record; picking
                      // None turns it off again, as another test checks.
                      EXPECT_TRUE(dialog.record().plotStyles);
                      whileOpen = StoredTables();
                    })
                    .click(c.close),
        [&] { user.expectMessageBox(kAssignQuestion, c.answer); });
    EXPECT_EQ(whileOpen, before) << "the layouts are written on OK only";
    EXPECT_EQ(StoredTables(), c.after);
    const auto boxes = Asked(vx::user::QuestionKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, L"Question");
    EXPECT_EQ(boxes[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION));
    // True for "yes, then OK" alone. After "no" or Cancel, Plan A3 keeps the false that was stored
    // before the dialog opened.
    EXPECT_EQ(StoredRecord(LayoutId(L"Plan A3")).plotStyles, c.answer == IDYES && c.close == kOk);
  }
}

// The list shows the current table (a missing one as its "(丢失)" entry);
// taking that entry again asks as any other table does.
TEST_F(PageSetupStylesTest, TheCurrentTableAndTheMissingEntryAskTheSameQuestion) {
  const struct {
    const char* name;
    const wchar_t* stored;
    const wchar_t* shown;
  } cases[] = {
      {"the missing entry", L"old.ctb", L"old.ctb(丢失)"},
      {"the current table", L"acad.ctb", L"acad.ctb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RestoreLayouts();
    SetCurrentLayout(L"Model");
    EditStored(L"Model", [&](OdDbPlotSettings& s) { s.setCurrentStyleSheet(c.stored); });
    user.reset();
    // A fresh dialog per case: it reads the table stored just above, so the entry under test is
    // the one selected on opening.
    PageSetupProbe dialog;
    Run(dialog,
        DialogScript::ForTemplate(kPageSetupTemplate)
            .inspect([&](DialogRobot& r) { EXPECT_EQ(r.text(kPlotStyleTable), c.shown); })
            .act(L"take the shown entry again",
                 [](DialogRobot& r) {
                   ::SendMessageW(r.dialog(), WM_COMMAND, MAKEWPARAM(kPlotStyleTable, CBN_SELCHANGE),
                                  reinterpret_cast<LPARAM>(::GetDlgItem(r.dialog(), kPlotStyleTable)));
                   return vx::user::RobotResult::Done();
                 })
            .click(kOk),
        [&] { user.expectMessageBox(kAssignQuestion, IDYES); });
    EXPECT_EQ(Asked(vx::user::QuestionKind::MessageBox).size(), 1u);
    // Four copies of the stored name. For the missing entry that is plain old.ctb, so the
    // assignment to the other layouts uses the table's name and not the text of the entry.
    EXPECT_EQ(StoredTables(), std::vector<std::wstring>(std::size(kLayouts), c.stored));
  }
}

// The counterpart of the model layout's question: no message box is expected or asked, and the
// change stays with index 2, Plan A3, while the other three tables are as before.
TEST_F(PageSetupStylesTest, APaperSpaceLayoutTakesATableWithoutAsking) {
  const std::vector<std::wstring> before = StoredTables();
  PageSetupProbe dialog;
  Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                  .pick(kPlotStyleTable, L"acad.ctb")
                  .click(kOk));
  EXPECT_TRUE(Asked(vx::user::QuestionKind::MessageBox).empty());
  EXPECT_EQ(StoredTables(), (std::vector<std::wstring>{before[0], before[1], L"acad.ctb", before[3]}));
}

// None empties the table and clears the flag together, so the box must remember what was there:
// checking it again brings monochrome.ctb back without a new pick, and OK then stores that table.
TEST_F(PageSetupStylesTest, NoneClearsTheTableAndPlotWithPlotStylesBringsItBack) {
  PageSetupProbe dialog;
  Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                  .pick(kPlotStyleTable, L"None")
                  .inspect([&](DialogRobot& r) {
                    EXPECT_TRUE(dialog.record().plotCurrentSheet.isEmpty());
                    EXPECT_FALSE(dialog.record().plotStyles);
                    EXPECT_EQ(r.checked(kPlotWithStyles), BST_UNCHECKED);
                  })
                  .check(kPlotWithStyles)
                  .inspect([&](DialogRobot&) {
                    EXPECT_EQ(W(dialog.record().plotCurrentSheet), L"monochrome.ctb");
                    EXPECT_TRUE(dialog.record().plotStyles);
                  })
                  .click(kOk));
  EXPECT_EQ(W(StoredRecord(LayoutId(L"Plan A3")).plotCurrentSheet), L"monochrome.ctb");
}

TEST_F(PageSetupStylesTest, NewRunsTheWizardAndAssignsOnlyANewTableTheUserConfirms) {
  // `created` covers two things at once: a null means the wizard finished without a table to use,
  // and with `finished` false the name is ignored. An empty `after` means the expected tables are
  // worked out from `before` further down.
  struct Case {
    const char* name;
    const wchar_t* layout;
    bool finished;           // the wizard was not cancelled
    const wchar_t* created;  // the table the wizard's last page asked to use; null: none
    bool asked;
    std::vector<std::wstring> after;  // by kLayouts
  };
  const Case cases[] = {
      {"model layout, new table used", L"Model", true, L"fresh.ctb", true,
       {L"fresh.ctb", L"fresh.ctb", L"fresh.ctb", L"fresh.ctb"}},
      {"model layout, the table not used", L"Model", true, nullptr, false, {}},
      {"model layout, cancelled", L"Model", false, L"fresh.ctb", false, {}},
      {"paper-space layout", L"Layout1", true, L"fresh.ctb", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestoreLayouts();
    SetCurrentLayout(c.layout);
    // Removes the file an earlier case may have made, so that finding fresh.ctb in the list later
    // shows that the list was filled again. Removing a file that is not there is no error.
    fs::remove(styleFolder / "fresh.ctb");
    const std::vector<std::wstring> before = StoredTables();
    std::wstring passedName;
    std::wstring passedFolder;
    // Plays the wizard. It reports the chosen table by overwriting `name` and cancelling by
    // returning false. When `created` is null it returns true with the name untouched, which the
    // dialog must not take for a new table.
    plotstyle::SetWizardHook([&](CString& name, const wchar_t* folder) {
      passedName = static_cast<LPCWSTR>(name);
      passedFolder = folder;
      // Returns before the file is written, so a cancelled wizard leaves neither a file nor a
      // changed name.
      if (!c.finished) return false;
      if (c.created) {
        WriteFile(styleFolder / vx::WideToUtf8(c.created));
        name = c.created;
      }
      return true;
    });
    user.reset();
    PageSetupProbe dialog;
    std::vector<std::wstring> items;
    std::wstring shown;
    Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                    .pick(kPlotStyleTable, L"New...")
                    .inspect([&](DialogRobot& r) {
                      items = r.items(kPlotStyleTable);
                      shown = r.text(kPlotStyleTable);
                    })
                    .click(kOk),
        [&] {
          // The expectation is added just for the case that should ask, and the count of boxes is
          // checked below for the others too.
          if (c.asked) user.expectMessageBox(kAssignQuestion, IDYES);
        });
    // The conversion to std::wstring matters: comparing two `const wchar_t*` would compare
    // addresses. The cases use Model and Layout1 only, hence 0 or 1.
    const size_t layoutIndex = c.layout == std::wstring(L"Model") ? 0 : 1;
    // The wizard is started with the table the layout had, not with the text "New..." that was
    // just picked.
    EXPECT_EQ(passedName, before[layoutIndex]);
    EXPECT_EQ(fs::path(vx::WideToUtf8(passedFolder)), styleFolder);
    EXPECT_EQ(Asked(vx::user::QuestionKind::MessageBox).size(), c.asked ? 1u : 0u);
    std::vector<std::wstring> expected = before;
    if (!c.after.empty()) {
      // Reached with an empty `after`. The paper-space case finished and created a table, so its
      // own index changes; the cancelled case and the one without a table fail this test and
      // expect `before` unchanged.
      expected = c.after;
    } else if (c.finished && c.created) {
      expected[layoutIndex] = c.created;  // the paper-space layout itself takes it
    }
    EXPECT_EQ(StoredTables(), expected);
    if (c.finished && c.created) {
      EXPECT_NE(std::find(items.begin(), items.end(), L"fresh.ctb"), items.end()) << "the list is filled again";
      EXPECT_EQ(shown, L"fresh.ctb");
    }
  }
}

// No hook is set here, so both commands find nothing to run. Each must say so, and a failed
// "New..." must put the selection back on monochrome.ctb, or OK would have the command's entry to
// deal with.
TEST_F(PageSetupStylesTest, WithoutThePlotStyleSubsystemNewAndEditTellTheUser) {
  const std::vector<std::wstring> before = StoredTables();
  PageSetupProbe dialog;
  Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                  .pick(kPlotStyleTable, L"New...")
                  .inspect([&](DialogRobot& r) {
                    EXPECT_EQ(W(dialog.record().plotCurrentSheet), L"monochrome.ctb");
                    EXPECT_EQ(r.text(kPlotStyleTable), L"monochrome.ctb");
                  })
                  .click(kEditStyleTable)
                  .click(kOk),
      [&] {
        // Listed in the order the script triggers them, first the pick of "New...", then the click
        // on the editor button.
        user.expectMessageBox(L"Add Plot Style Table wizard is not available", IDOK);
        user.expectMessageBox(L"plot style table editor is not available", IDOK);
      });
  EXPECT_EQ(StoredTables(), before);
}

TEST_F(PageSetupStylesTest, OpenCopiesTheChosenPcpFileIntoTheStyleFolderOnOkOnly) {
  const fs::path outside = temp.path() / "outside" / "old.pcp";
  WriteFile(outside);
  const fs::path target = styleFolder / "old.pcp";
  // Cancel has to come first: after the OK pass the target exists, and the check that nothing was
  // copied would then fail for the wrong reason. The casts give the list a single element type.
  for (int close : {int(kCancel), int(kOk)}) {
    SCOPED_TRACE(close == kOk ? "OK" : "Cancel");
    user.reset();
    PageSetupProbe dialog;
    // Starts as true, the value that fails the check below, so the test cannot pass if the inspect
    // step did not run.
    bool copiedWhileOpen = true;
    std::wstring shown;
    Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                    .pick(kPlotStyleTable, L"Open...")
                    .inspect([&](DialogRobot& r) {
                      copiedWhileOpen = fs::exists(target);
                      shown = r.text(kPlotStyleTable);
                      EXPECT_EQ(W(dialog.record().plotCurrentSheet), L"old.pcp");
                      EXPECT_TRUE(dialog.record().plotStyles);
                    })
                    .click(close),
        [&] { user.expectFileDialog(L"", vx::Utf8ToWide(outside.string())); });
    // The record names old.pcp as soon as it is chosen, but the file is not yet in the folder; the
    // copy belongs to OK, together with the write of the layout.
    EXPECT_FALSE(copiedWhileOpen);
    EXPECT_EQ(shown, L"old.pcp");
    EXPECT_EQ(fs::exists(target), close == kOk);
    EXPECT_EQ(W(StoredRecord(LayoutId(L"Plan A3")).plotCurrentSheet), close == kOk ? L"old.pcp" : L"monochrome.ctb");
    const auto files = Asked(vx::user::QuestionKind::FileDialog);
    // ASSERT and not EXPECT, since files[0] is read next.
    ASSERT_EQ(files.size(), 1u);
    ASSERT_EQ(files[0].filters.size(), 1u);
    EXPECT_FALSE(files[0].save);
  }
}

// Backing out of the file dialog must also undo the pick in the list: the shown text goes from
// "Open..." back to monochrome.ctb, and the record keeps its table.
TEST_F(PageSetupStylesTest, OpenCancelledLeavesTheTable) {
  PageSetupProbe dialog;
  Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                  .pick(kPlotStyleTable, L"Open...")
                  .inspect([&](DialogRobot& r) {
                    EXPECT_EQ(W(dialog.record().plotCurrentSheet), L"monochrome.ctb");
                    EXPECT_EQ(r.text(kPlotStyleTable), L"monochrome.ctb");
                  })
                  .click(kCancel),
      [&] { user.expectFileDialogCancel(L""); });
}

// Picking a .pcp changes the table name and none of the compared plot settings: rotation, scale,
// the origin's X value and shade plot. The earlier record is a copy, whereas `now` refers to the
// live one, so the comparison is between two moments.
TEST_F(PageSetupStylesTest, APcpEntryIsAPlainTableName) {
  PageSetupProbe dialog;
  PlotLayout before;
  Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                  .inspect([&](DialogRobot&) { before = dialog.record(); })
                  .pick(kPlotStyleTable, L"legacy.pcp")
                  .inspect([&](DialogRobot&) {
                    const PlotLayout& now = dialog.record();
                    EXPECT_EQ(W(now.plotCurrentSheet), L"legacy.pcp");
                    EXPECT_EQ(now.plotRotation, before.plotRotation);
                    EXPECT_EQ(now.plotnumerator, before.plotnumerator);
                    EXPECT_EQ(now.plotdenominator, before.plotdenominator);
                    EXPECT_EQ(now.plotOrginX, before.plotOrginX);
                    EXPECT_EQ(now.plotshadePlot, before.plotshadePlot);
                    // `now` is a const reference to the dialog's own record, so a separate copy is
                    // handed over. The false result says that no settings were taken from the
                    // file.
                    PlotLayout copy = now;
                    EXPECT_FALSE(dialog.ApplyPcpSettings(copy));
                  })
                  .click(kCancel));
}

// The editor needs a file in the style folder. monochrome.ctb has one and is opened; old.pcp,
// chosen later, has none until OK, so the second try must not reach the hook.
TEST_F(PageSetupStylesTest, TheEditButtonOpensTheEditorOnTheFirstExistingFile) {
  const fs::path outside = temp.path() / "outside" / "old.pcp";
  WriteFile(outside);
  std::vector<std::wstring> opened;
  plotstyle::SetEditorHook([&](const wchar_t* path) {
    opened.push_back(path);
    // IDOK stands for an editor closed with its changes accepted, the answer that makes the dialog
    // fill its list again.
    return IDOK;
  });
  PageSetupProbe dialog;
  Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                  .click(kEditStyleTable)
                  .inspect([&](DialogRobot& r) {
                    // The editor accepted: the list is filled again and keeps the table.
                    EXPECT_EQ(r.text(kPlotStyleTable), L"monochrome.ctb");
                  })
                  .pick(kPlotStyleTable, L"Open...")
                  // old.pcp is copied on OK: no file to edit yet.
                  .act(L"the edit button", [](DialogRobot& r) {
                    // Both ways of behaving are allowed here, a disabled button or one whose click
                    // does nothing. The size of `opened` decides, as a second call of the hook
                    // would make it two.
                    if (r.enabled(kEditStyleTable)) return r.click(kEditStyleTable);
                    return vx::user::RobotResult::Done();
                  })
                  .click(kCancel),
      [&] { user.expectFileDialog(L"", vx::Utf8ToWide(outside.string())); });
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(fs::path(vx::WideToUtf8(opened[0])), styleFolder / "monochrome.ctb");
}

// Each case flips one box and checks three things: that the box showed the stored value, that the
// record follows the click and that OK stores it. The stored value is read anew per case, so the
// test does not depend on the fixture's defaults.
TEST_F(PageSetupStylesTest, OptionBoxesSetTheRecord) {
  struct Case {
    const char* name;
    const wchar_t* layout;
    int box;
    // A pointer to member lets one loop body serve all the boxes. It also works on the
    // PlotLayoutEx read from the drawing, since a member of a base class can be reached through
    // the derived one.
    bool PlotLayout::*field;
  };
  const Case cases[] = {
      {"lineweights", L"Plan A3", kPrintLineweights, &PlotLayout::plotprintLineweights},
      {"transparency", L"Plan A3", kTransparency, &PlotLayout::plotTransparency},
      {"plot styles", L"Plan A3", kPlotWithStyles, &PlotLayout::plotStyles},
      {"paperspace last", L"Plan A3", kPaperspaceLast, &PlotLayout::plotdrawViewportsFirst},
      {"hide paperspace objects", L"Plan A3", kHidePaperspace, &PlotLayout::plotHidden},
      {"show plot styles", L"Plan A3", kShowPlotStyles, &PlotLayout::plotshowPlotStyles},
      {"show plot styles, model", L"Model", kShowPlotStyles, &PlotLayout::plotshowPlotStyles},
      {"lineweights, model", L"Model", kPrintLineweights, &PlotLayout::plotprintLineweights},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCurrentLayout(c.layout);
    const bool before = StoredRecord(LayoutId(c.layout)).*c.field;
    PageSetupProbe dialog;
    // Starts as the opposite of the expected value, so a step that did not run shows up as a
    // failure.
    bool shown = !before;
    Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                    .inspect([&](DialogRobot& r) { shown = r.checked(c.box) == BST_CHECKED; })
                    .check(c.box, !before)
                    .inspect([&](DialogRobot&) { EXPECT_EQ(dialog.record().*c.field, !before); })
                    .click(kOk));
    EXPECT_EQ(shown, before);
    EXPECT_EQ(StoredRecord(LayoutId(c.layout)).*c.field, !before);
  }
}

// The two groups are opposites: paper space enables the viewport, hide and lineweight scale boxes
// and disables the shade plot list, and model space does the reverse. The box that shows plot
// styles is enabled in both.
TEST_F(PageSetupStylesTest, ModelSpaceDisablesThePaperSpaceOptions) {
  struct Case {
    const wchar_t* layout;
    bool paperOptions;  // 640, 641, 645 enabled
    bool shadePlot;     // 647 enabled
  };
  for (const Case& c : {Case{L"Model", false, true}, Case{L"Plan A3", true, false}}) {
    SCOPED_TRACE(vx::WideToUtf8(c.layout));
    SetCurrentLayout(c.layout);
    PageSetupProbe dialog;
    Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                    .inspect([&](DialogRobot& r) {
                      EXPECT_EQ(r.enabled(kPaperspaceLast), c.paperOptions);
                      EXPECT_EQ(r.enabled(kHidePaperspace), c.paperOptions);
                      EXPECT_EQ(r.enabled(kScaleLineweights), c.paperOptions);
                      EXPECT_EQ(r.enabled(kShadePlot), c.shadePlot);
                      EXPECT_EQ(r.enabled(kShadePlotLabel), c.shadePlot);
                      EXPECT_TRUE(r.enabled(kShowPlotStyles));
                      // The list is filled the same way in both spaces, also while it is disabled.
                      // The separator is an entry of its own at index 3, so it moves the visual
                      // styles behind it by one.
                      EXPECT_EQ(r.items(kShadePlot),
                                (std::vector<std::wstring>{L"As displayed", L"Legacy wireframe", L"Legacy hidden",
                                                           CVxTableStyleDDYCombox::kSeparatorText, L"Hidden",
                                                           L"Realistic", L"Shaded", L"Shaded with edges"}));
                    })
                    .click(kCancel));
  }
}

// The model layout plotting to a device, for the shade plot and quality
// groups.
class PageSetupStylesShadeTest : public PageSetupStylesTest {
 protected:
  // Adds the device before the layout names it, so that the dialog finds it when it opens. The
  // settings give the tests a known start: "As displayed", normal quality and a custom DPI of 150.
  void SetUp() override {
    PageSetupStylesTest::SetUp();
    SetCurrentLayout(L"Model");
    AddRasterDevice(L"Raster 600", 600);
    EditStored(L"Model", [](OdDbPlotSettings& s) {
      // Must match the file AddRasterDevice writes, that is the device's name with ".pc3" added.
      s.setPlotCfgName(L"Raster 600.pc3");
      s.setShadePlot(OdDbPlotSettings::kAsDisplayed);
      s.setShadePlotResLevel(OdDbPlotSettings::kNormal);
      s.setShadePlotCustomDPI(150);
    });
  }
};

// In model space the hide flag follows the shade plot choice, as its own box is disabled there.
// The script goes to "Legacy hidden", back and there again, to show that the way back restores the
// flag and the quality, and that OK stores both the shade plot and the flag.
TEST_F(PageSetupStylesShadeTest, LegacyHiddenInModelSpaceHidesAndDisablesTheQuality) {
  PageSetupProbe dialog;
  Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                  .inspect([&](DialogRobot& r) {
                    EXPECT_TRUE(r.enabled(kQuality));
                    EXPECT_EQ(r.checked(kHidePaperspace), BST_UNCHECKED);
                  })
                  .pick(kShadePlot, L"Legacy hidden")
                  .inspect([&](DialogRobot& r) {
                    EXPECT_EQ(dialog.record().plotshadePlot, 2);
                    EXPECT_TRUE(dialog.record().plotHidden);
                    EXPECT_EQ(r.checked(kHidePaperspace), BST_CHECKED);
                    EXPECT_FALSE(r.enabled(kQuality));
                    // -1 is the combo box's "no selection": the quality is blanked as well as
                    // disabled, and so is the DPI. Going back to "As displayed" shows General
                    // again, so the quality itself was not lost.
                    EXPECT_EQ(r.selection(kQuality), -1);
                    EXPECT_FALSE(r.enabled(kDpi));
                    EXPECT_EQ(r.text(kDpi), L"");
                  })
                  .pick(kShadePlot, L"As displayed")
                  .inspect([&](DialogRobot& r) {
                    EXPECT_FALSE(dialog.record().plotHidden);
                    EXPECT_EQ(r.checked(kHidePaperspace), BST_UNCHECKED);
                    EXPECT_TRUE(r.enabled(kQuality));
                    EXPECT_EQ(r.text(kQuality), L"General");
                  })
                  .pick(kShadePlot, L"Legacy hidden")
                  .click(kOk));
  const PlotLayoutEx stored = StoredRecord(LayoutId(L"Model"));
  EXPECT_EQ(stored.plotshadePlot, 2);
  EXPECT_TRUE(stored.plotHidden);
}

// While the dialog is open the chosen style exists as a name only. OK creates the object and
// points the layout at it; Cancel must leave no trace. Cancel runs first, because the style made
// by the OK pass would still be there.
TEST_F(PageSetupStylesShadeTest, AVisualStyleEntryCreatesTheVisualStyleOnOkOnly) {
  for (int close : {int(kCancel), int(kOk)}) {
    SCOPED_TRACE(close == kOk ? "OK" : "Cancel");
    const unsigned before = VisualStyles().isNull() ? 0 : VisualStyles()->numEntries();
    PageSetupProbe dialog;
    bool existedWhileOpen = true;
    Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                    .pick(kShadePlot, L"Realistic")
                    .inspect([&](DialogRobot&) {
                      // The value is not the position in the list: Realistic is at index 5,
                      // counting the separator. The style's name, checked next, tells which visual
                      // style is meant.
                      EXPECT_EQ(dialog.record().plotshadePlot, 4);
                      EXPECT_EQ(W(dialog.visualStyleName()), L"Realistic");
                      existedWhileOpen = !VisualStyles().isNull() && VisualStyles()->has(L"Realistic");
                    })
                    .click(close));
    EXPECT_FALSE(existedWhileOpen);
    OdDbDictionaryPtr styles = VisualStyles();
    if (close == kCancel) {
      EXPECT_TRUE(styles.isNull() || !styles->has(L"Realistic"));
      EXPECT_EQ(styles.isNull() ? 0 : styles->numEntries(), before);
      continue;
    }
    ASSERT_FALSE(styles.isNull());
    ASSERT_TRUE(styles->has(L"Realistic"));
    // Exactly one more: the other visual styles offered in the list are not created along with the
    // chosen one.
    EXPECT_EQ(styles->numEntries(), before + 1);
    OdDbVisualStylePtr style = OdDbVisualStyle::cast(styles->getAt(L"Realistic", OdDb::kForRead).get());
    ASSERT_FALSE(style.isNull());
    EXPECT_EQ(W(style->description()), L"Realistic");
    const PlotLayoutEx stored = StoredRecord(LayoutId(L"Model"));
    EXPECT_EQ(stored.plotshadePlot, 4);
    // The record refers to the style by its object id, so the id must be that of the entry just
    // made and not one left null.
    EXPECT_TRUE(stored.plotVisualStyleId == styles->getAt(L"Realistic"));
  }
}

// OK writes several things: the tables of the layouts, the visual style and the layout's record. A
// failure at either of two points must undo those already written and keep the dialog open, and
// Cancel afterwards must not write them after all.
TEST_F(PageSetupStylesShadeTest, AFailedOkTakesBackWhatItWroteAndCancelStillWritesNothing) {
  const struct {
    const char* name;
    std::function<void()> fail;
  } cases[] = {
      {"one layout's table",
       [] { oddbHostApplicationServices()->plotSettingsValidator()->failNextCall(eInvalidInput); }},
      {"the record", [] { vx::host::FailPlotHostCall(L"writePlotLayout", eInvalidInput); }},
  };
  // Read once for both cases. That holds because neither case may change the drawing; if the first
  // one did, its own checks at the end would report it.
  const std::vector<std::wstring> before = StoredTables();
  const PlotLayoutEx model = StoredRecord(LayoutId(L"Model"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    user.reset();
    PageSetupProbe dialog;
    std::vector<std::wstring> afterOk;
    bool styleAfterOk = true;
    const INT_PTR result =
        Run(dialog,
            DialogScript::ForTemplate(kPageSetupTemplate)
                .pick(kPlotStyleTable, L"acad.ctb")
                .pick(kShadePlot, L"Realistic")
                .act(L"make the save fail",
                     [&](DialogRobot&) {
                       c.fail();
                       return vx::user::RobotResult::Done();
                     })
                .click(kOk)
                .inspect([&](DialogRobot& r) {
                  // The failed OK leaves the dialog open, and the drawing is read here, before
                  // Cancel, to show that the undoing is done by OK itself.
                  EXPECT_FALSE(r.closed());
                  afterOk = StoredTables();
                  styleAfterOk = !VisualStyles().isNull() && VisualStyles()->has(L"Realistic");
                  // Both failures are taken away before Cancel. If Cancel did write, the write
                  // would now succeed and the checks after the dialog would find it, instead of
                  // being hidden by a failure still in place.
                  vx::host::FailPlotHostCall(L"writePlotLayout", eOk);
                  oddbHostApplicationServices()->plotSettingsValidator()->reset();
                })
                .click(kCancel),
            [&] {
              // The assignment question comes with the pick of the table, the message about the
              // failed save with OK, hence this order.
              user.expectMessageBox(kAssignQuestion, IDYES);
              user.expectMessageBox(L"could not be saved", IDOK);
            });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(afterOk, before);
    EXPECT_FALSE(styleAfterOk);
    EXPECT_EQ(StoredTables(), before);
    EXPECT_TRUE(VisualStyles().isNull() || !VisualStyles()->has(L"Realistic"));
    const PlotLayoutEx stored = StoredRecord(LayoutId(L"Model"));
    EXPECT_EQ(stored.plotshadePlot, model.plotshadePlot);
    EXPECT_EQ(W(stored.plotCurrentSheet), W(model.plotCurrentSheet));
    EXPECT_EQ(stored.plotStyles, model.plotStyles);
  }
}

TEST_F(PageSetupStylesShadeTest, AnExistingVisualStyleIsReusedAndShown) {
  OdDbObjectId shaded;
  {
    // True creates the dictionary if the drawing has none. The enclosing block closes the
    // dictionary and the style, both open for writing, before the dialog needs them.
    OdDbDictionaryPtr styles =
        OdDbDictionary::cast(db->getVisualStyleDictionaryId(true).openObject(OdDb::kForWrite).get());
    ASSERT_FALSE(styles.isNull());
    OdDbVisualStylePtr style = OdDbVisualStyle::createObject();
    style->setDescription(L"Shaded");
    shaded = styles->setAt(L"Shaded", style.get());
  }
  // Counted after the style was added, so an equal count at the end means that OK used the
  // existing entry rather than making a second one.
  const unsigned before = VisualStyles()->numEntries();
  PageSetupProbe dialog;
  Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                  .pick(kShadePlot, L"Shaded")
                  .inspect([&](DialogRobot&) { EXPECT_TRUE(dialog.record().plotVisualStyleId == shaded); })
                  .click(kOk));
  EXPECT_EQ(VisualStyles()->numEntries(), before);
  EXPECT_TRUE(StoredRecord(LayoutId(L"Model")).plotVisualStyleId == shaded);

  SCOPED_TRACE("a record naming the style shows its entry");
  // A second dialog starts from the drawing alone, so the entry it shows comes from the stored
  // style id and not from the first dialog's state.
  PageSetupProbe again;
  std::wstring shown;
  Run(again, DialogScript::ForTemplate(kPageSetupTemplate)
                 .inspect([&](DialogRobot& r) { shown = r.text(kShadePlot); })
                 .click(kCancel));
  EXPECT_EQ(shown, L"Shaded");
}

// Picks each quality in turn within one dialog. The shown DPI is derived from the device's
// maximum, except for "User define", which shows the record's own 150.
TEST_F(PageSetupStylesShadeTest, QualityDecidesTheShownDpi) {
  struct Case {
    const wchar_t* quality;
    int level;
    int shownOf;  // 0: 0, 4: max / 4, 2: max / 2, 1: max, -1: the record's DPI
  };
  const Case cases[] = {
      {L"Draft", 0, 0},   {L"PREVIEW", 1, 4}, {L"General", 2, 2},
      {L"Presentation", 3, 1}, {L"Maximum", 4, 1}, {L"User define", 5, -1},
  };
  PageSetupProbe dialog;
  DialogScript script = DialogScript::ForTemplate(kPageSetupTemplate);
  for (const Case& c : cases) {
    // The loop only queues these steps; Run plays them after it has ended. That is why the case is
    // captured by value and the maximum is asked for inside the step.
    script.pick(kQuality, c.quality).inspect([&dialog, c](DialogRobot& r) {
      SCOPED_TRACE(vx::WideToUtf8(c.quality));
      const int max = dialog.GetDeviceMaxDpi();
      // Whole-number division. With a maximum of 600, PREVIEW would show 150 and General 300, and
      // Presentation and Maximum both the full 600.
      const int expected = c.shownOf == -1 ? 150 : c.shownOf == 0 ? 0 : max / c.shownOf;
      EXPECT_EQ(dialog.record().plotshadePlotResLevel, c.level);
      EXPECT_EQ(r.text(kDpi), std::to_wstring(expected));
      EXPECT_EQ(dialog.displayedDpi(), static_cast<uint32_t>(expected));
      // The edit opens for "User define" alone, and only if the device goes beyond 100; with a
      // maximum of 100 or less there is no range to choose from.
      EXPECT_EQ(r.enabled(kDpi), c.level == 5 && max > 100);
      EXPECT_EQ(r.enabled(kDpiLabel), c.level == 5 && max > 100);
    });
  }
  // The last quality visited by the loop is "User define", so one more pick makes sure that the
  // stored level 3 comes from the choice made just before OK.
  Run(dialog, std::move(script.pick(kQuality, L"Presentation").click(kOk)));
  EXPECT_EQ(StoredRecord(LayoutId(L"Model")).plotshadePlotResLevel, 3);
}

// The DPI depends on the device, so with none there is no value to show, not even for "User
// define". The quality list itself stays usable.
TEST_F(PageSetupStylesShadeTest, WithoutADeviceTheDpiEditIsEmptyAndDisabled) {
  EditStored(L"Model", [](OdDbPlotSettings& s) {
    s.setPlotCfgName(L"None");
    s.setShadePlotResLevel(OdDbPlotSettings::kCustom);
  });
  PageSetupProbe dialog;
  Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                  .pick(kQuality, L"Draft")
                  .pick(kQuality, L"User define")
                  .inspect([&](DialogRobot& r) {
                    EXPECT_TRUE(r.enabled(kQuality));
                    EXPECT_FALSE(r.enabled(kDpi));
                    EXPECT_EQ(r.text(kDpi), L"");
                  })
                  .click(kCancel));
}

// Types good and bad values in a row into one dialog. A refused value brings a message, leaves the
// record as it was and keeps the typed text; an accepted one is cut to a whole number and shown
// that way.
TEST_F(PageSetupStylesShadeTest, TheDpiEditTakesWholeValuesWithinTheDeviceRange) {
  EditStored(L"Model", [](OdDbPlotSettings& s) { s.setShadePlotResLevel(OdDbPlotSettings::kCustom); });
  PageSetupProbe dialog;
  int max = 0;
  {
    // A first dialog, cancelled, just to learn the device's maximum, which is needed to build the
    // cases and the message before the real dialog runs.
    PageSetupProbe look;
    Run(look, DialogScript::ForTemplate(kPageSetupTemplate)
                  .inspect([&](DialogRobot&) { max = look.GetDeviceMaxDpi(); })
                  .click(kCancel));
  }
  // Leaves room between the lower bound and the maximum, so that 100 and the maximum are different
  // values.
  ASSERT_GT(max, 101);
  ASSERT_LT(max, 65536 - 100) << "65636 must not fit the device";
  struct Case {
    std::wstring typed;
    int stored;  // 0: refused
  };
  // 65636 - 65536 and -65436 + 65536 are both 100, so squeezing either into 16 bits before
  // checking the range would wrongly accept it. 99.9 is refused although it would round to 100,
  // and 100.7 loses its fraction and is taken as 100.
  const Case cases[] = {
      {L"99.9", 0},   {L"100.7", 100}, {std::to_wstring(max + 1), 0}, {L"65636", 0},
      {L"-65436", 0}, {L"1e300", 0},   {L"abc", 0},                   {std::to_wstring(max), max},
  };
  const std::wstring refusal = L"Please enter a DPI value between 100 and " + std::to_wstring(max) + L".";
  DialogScript script = DialogScript::ForTemplate(kPageSetupTemplate);
  // The DPI the set-up stored, hence the value in the record before anything is accepted.
  int16_t last = 150;
  int refusals = 0;
  for (const Case& c : cases) {
    if (!c.stored) ++refusals;
    // A refusal expects the last accepted value. The record therefore stays at 150 after 99.9,
    // becomes 100 with 100.7, remains 100 through the next five refusals and ends at the maximum.
    const int16_t expected = c.stored ? static_cast<int16_t>(c.stored) : last;
    last = expected;
    // `expected` is gone when the step runs, so it is copied into the lambda along with the case.
    script.act(L"type " + c.typed, TypeAction(kDpi, c.typed)).inspect([&dialog, c, expected](DialogRobot& r) {
      SCOPED_TRACE(vx::WideToUtf8(c.typed));
      EXPECT_EQ(dialog.record().plotShadeDpi, expected);
      if (c.stored) {
        EXPECT_EQ(r.text(kDpi), std::to_wstring(c.stored));
      } else {
        EXPECT_EQ(r.text(kDpi), c.typed) << "the refused text stays for correcting";
      }
    });
  }
  Run(dialog, std::move(script.click(kOk)), [&] {
    // One message per refused value, six with the cases above. The lambda runs after the loop has
    // finished counting, so it sees the final number.
    for (int i = 0; i < refusals; ++i) user.expectMessageBox(refusal, IDOK);
  });
  EXPECT_EQ(StoredRecord(LayoutId(L"Model")).plotShadeDpi, max);
}

// A layout that plots with a render preset needs a preset object for its quality. OK looks for one
// by name and adds it if there is none; a failed UUID or the custom quality leads to no preset at
// all.
TEST_F(PageSetupStylesShadeTest, ARenderPresetIsFoundOrCreatedOnOk) {
  EditStored(L"Model", [](OdDbPlotSettings& s) { s.setShadePlot(OdDbPlotSettings::kRenderPreset); });
  // Lists the names of the presets stored in the drawing. A missing dictionary gives an empty
  // list, and objects of another class are passed over.
  auto presets = [&]() {
    std::vector<std::wstring> names;
    OdDbDictionaryPtr dictionary = NamedDictionary(OdDbMentalRayRenderSettings::kDictionaryName);
    if (dictionary.isNull()) return names;
    for (OdDbDictionaryIteratorPtr it = dictionary->newIterator(); !it->done(); it->next()) {
      OdDbMentalRayRenderSettingsPtr preset = OdDbMentalRayRenderSettings::cast(it->getObject().get());
      if (!preset.isNull()) names.push_back(W(preset->name()));
    }
    return names;
  };
  struct Case {
    const char* name;
    const wchar_t* quality;  // null: as stored (General)
    int close;
    std::function<void()> before;
    std::vector<std::wstring> after;
  };
  // The order is part of the test, as the presets stay in the drawing from case to case. The first
  // four must add nothing, the fifth adds MEDIUM, the sixth must find it instead of adding a
  // second one, and the last adds DRAFT beside it.
  const Case cases[] = {
      {"Cancel adds nothing", L"Draft", kCancel, nullptr, {}},
      {"UUID not made", nullptr, kOk, [] { vx::win32::FailNextUuidCreate(); }, {}},
      {"UUID not formatted", nullptr, kOk, [] { vx::win32::FailNextUuidToString(); }, {}},
      {"custom quality names no preset", L"User define", kOk, nullptr, {}},
      {"created for the stored quality", nullptr, kOk, nullptr, {L"MEDIUM"}},
      {"found again", nullptr, kOk, nullptr, {L"MEDIUM"}},
      {"the chosen quality's preset", L"Draft", kOk, nullptr, {L"MEDIUM", L"DRAFT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Comes before c.before(), which may arm a new UUID failure; the other way round it would be
    // cleared before the dialog runs.
    vx::win32::ResetUuids();
    // An OK stores the quality the case picked, for example "User define", so the normal quality
    // is set again for the cases that rely on the stored one.
    EditStored(L"Model", [](OdDbPlotSettings& s) { s.setShadePlotResLevel(OdDbPlotSettings::kNormal); });
    // An empty std::function converts to false, and calling it would throw, so cases without a
    // preparation skip this.
    if (c.before) c.before();
    const std::vector<std::wstring> before = presets();
    PageSetupProbe dialog;
    DialogScript script = DialogScript::ForTemplate(kPageSetupTemplate);
    if (c.quality) script.pick(kQuality, c.quality);
    script.inspect([&](DialogRobot&) { EXPECT_EQ(presets(), before) << "presets are made on OK only"; });
    Run(dialog, std::move(script.click(c.close)));
    EXPECT_EQ(presets(), c.after);
    if (c.after.empty()) {
      // Stricter than an empty list: the dictionary itself must not exist, so a failed or
      // cancelled attempt leaves no empty container in the drawing.
      EXPECT_TRUE(NamedDictionary(OdDbMentalRayRenderSettings::kDictionaryName).isNull());
    }
  }
}

}  // namespace
