// The Page Setup Manager and its New Page Setup dialog on the fixture
// drawing: the list, Set Current, New from each start, Modify with the
// question about the layouts that follow, rename with its refused names,
// Delete, the context menu, a refused write, and the name rule that rename
// and New share.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "EzdxfCheck.h"
#include "PageSetupFixture.h"
#include "base/Utf.h"
#include "frame/HostServices.h"
#include "frame/PreviousPlotSettings.h"
#include "host/jig.h"
#include "host/frame.h"
#include "host/plot_mivo_service.h"
#include "host/plot_system_service.h"
#include "host/result_codes.h"
#include "host/startup.h"
#include "host/system.h"
#include "pagesetup/NewPageSetupDlg.h"
#include "pagesetup/PageSetupEntry.h"
#include "pagesetup/PageSetupMgrDlg.h"
#include "sdk/DbLayout.h"
#include "sdk/DbPlotSettings.h"
#include "user/message_box_flags.h"
#include "win32/controls/listview.h"
#include "win32/controls/menu.h"
#include "win32/input.h"
#include "win32/timers.h"

namespace {

using namespace pagesetupmgr;
using vx::test::PageSetupTest;
using vx::user::DialogRobot;
using vx::user::DialogScript;
using vx::user::RobotResult;

// A std::wstring lets the EXPECT macros compare the text itself with a wide literal and print it
// when they differ.
std::wstring W(const OdString& text) { return text.c_str(); }

DialogScript Manager() { return DialogScript::ForTemplate(kTemplate); }
DialogScript NewDialog() { return DialogScript::ForTemplate(newpagesetup::kTemplate); }
DialogScript PageSetup() { return DialogScript::ForTemplate(pagesetup::kPageSetupTemplate); }

// Gives an empty string when no row is selected, so a lost selection shows up as a failed
// comparison and not as an index out of range. The New Page Setup tests pass their own list's id.
std::wstring SelectedText(DialogRobot& r, int list = kList) {
  const int row = r.selection(list);
  return row < 0 ? L"" : r.items(list)[row];
}

// A key pressed while the list has the focus.
RobotResult PressOnList(DialogRobot& r, int key) {
  ::SetFocus(r.control(kList));
  // Done is reported whatever the key led to, so a test has to look at the rows, the questions
  // asked or the drawing to see its effect.
  vx::win32::KeyPress(key);
  return RobotResult::Done();
}

// A missing row comes back as a refusal with a reason, so the script step fails by itself instead
// of leaving a later check to puzzle over.
RobotResult DoubleClick(DialogRobot& r, int row) {
  return vx::win32::DoubleClickListViewItem(r.control(kList), row) ? RobotResult::Done()
                                                                    : RobotResult::Refused(L"no such row");
}

// Each test starts with Plan A3 current, and the tests address rows by number: 0 to 2 are the
// layouts Layout1, Plan A3 and Detail A4, 3 is A3 PDF mono and 4 is A4 plotter color. A change to
// the fixture drawing that moves these rows breaks the tests that double click, right click or
// edit a label.
class PageSetupMgrTest : public PageSetupTest {
 protected:
  void SetUp() override {
    PageSetupTest::SetUp();
    // SetCurrentLayout goes through db, so setup must stop here when the drawing did not open.
    ASSERT_NE(OpenDrawing(), nullptr);
    SetCurrentLayout(L"Plan A3");
  }
  void TearDown() override {
    // The chooser installed by the context menu test holds references to that test's locals, which
    // are gone by now; it must not outlive the test.
    vx::win32::SetPopupMenuChooser(nullptr);
    PageSetupTest::TearDown();
  }

  // Runs the manager as the UI service's command 1 runs it.
  INT_PTR RunManager(DialogScript script, const std::function<void()>& nested = {}) {
    user.expectDialog(std::move(script));
    if (nested) nested();
    // Nothing is set on the dialog before it runs, so it works on the current drawing and layout.
    // The sheet set test fills members first and therefore cannot use this helper.
    CVxPlotPageSetupMgrDlg dialog;
    const INT_PTR result = dialog.DoModal();
    user.finish();
    return result;
  }

  // Reads the names from the drawing and not from the list control, so a test can tell a change
  // that was written from one that is only displayed.
  std::vector<std::wstring> PageSetupNames() const {
    OdArray<OdDbObjectId> ids;
    OdArray<OdString> names;
    GetPlotMivoService()->getPlotSettingsIds(db, 2, ids);
    GetPlotMivoService()->getPlotSettingsNames(ids, names);
    std::vector<std::wstring> out;
    for (const OdString& name : names) out.push_back(W(name));
    return out;
  }
  // The name of the page setup the layout follows, empty when it follows none. The layout has to
  // exist, since the opened object is used at once.
  OdString FollowedBy(const wchar_t* layout) const {
    OdDbLayoutPtr settings = OdDbLayout::cast(LayoutId(layout).openObject().get());
    return settings->getPlotSettingsName();
  }
  // Writes only the name into the layout: the layout's device, paper and rotation stay as they
  // were, and the name need not belong to an existing page setup.
  void Follow(const wchar_t* layout, const wchar_t* pageSetup) {
    OdDbLayoutPtr settings = OdDbLayout::cast(LayoutId(layout).openObject(OdDb::kForWrite).get());
    settings->setPlotSettingsName(pageSetup);
  }
};

TEST_F(PageSetupMgrTest, ListsTheLayoutsOfTheSpaceThenItsPageSetupsWithTheCurrentLayoutSelected) {
  Follow(L"Detail A4", L"A4 plotter color");
  std::vector<std::wstring> rows;
  std::wstring selected, layoutLabel, pageSetupLabel, device, size;
  // Both flags start at the opposite of what is expected, so a look that never ran fails the test.
  bool setCurrent = true, modify = false;
  // Shared by the paper space and model space runs; each run overwrites what the one before it
  // collected.
  auto look = [&](DialogRobot& r) {
    rows = r.items(kList);
    selected = SelectedText(r);
    layoutLabel = r.text(kCurrentLayout);
    pageSetupLabel = r.text(kCurrentPageSetup);
    setCurrent = r.enabled(kSetCurrent);
    modify = r.enabled(kModify);
  };
  // The first look sees the list as it opened, before any click. Selecting A3 PDF mono afterwards
  // must refresh the device and size texts, which describe the selected entry and not the current
  // layout.
  EXPECT_EQ(RunManager(Manager().inspect(look).select(kList, L"A3 PDF mono").inspect([&](DialogRobot& r) {
    device = r.text(kDeviceName);
    size = r.text(kPlotSize);
  }).ok()), IDOK);
  // Asterisks mark layout rows, and a followed page setup is appended in parentheses inside them,
  // as for Detail A4. Page setups stand bare.
  EXPECT_EQ(rows, (std::vector<std::wstring>{L"*Layout1*", L"*Plan A3*", L"*Detail A4 (A4 plotter color)*",
                                             L"A3 PDF mono", L"A4 plotter color"}));
  EXPECT_EQ(selected, L"*Plan A3*");
  EXPECT_EQ(layoutLabel, L"Plan A3");
  EXPECT_EQ(pageSetupLabel, L"<None>");
  EXPECT_FALSE(setCurrent) << "the current layout cannot be made current";
  EXPECT_TRUE(modify);
  EXPECT_EQ(device, L"DWG To PDF.pc3");
  EXPECT_NE(size.find(L"420"), std::wstring::npos) << size;

  SCOPED_TRACE("model space");
  SetCurrentLayout(L"Model");
  RunManager(Manager().inspect(look).ok());
  // Neither the paper space layouts nor their two page setups belong here, which leaves the model
  // layout alone, shown under its localized name although the drawing calls it "Model".
  EXPECT_EQ(rows, std::vector<std::wstring>{L"*模型*"});
  EXPECT_EQ(layoutLabel, L"模型");
  EXPECT_FALSE(setCurrent);
}

// Uses a double click on row 3 in place of the Set Current button. Following a page setup means
// two things for the layout, and both are checked: it records the name, and it takes over the
// settings.
TEST_F(PageSetupMgrTest, SetCurrentGivesTheCurrentLayoutThePageSetupAndShowsIt) {
  std::wstring label, selected;
  RunManager(Manager()
                 .act(L"double click A3 PDF mono", [](DialogRobot& r) { return DoubleClick(r, 3); })
                 .inspect([&](DialogRobot& r) {
                   label = r.text(kCurrentPageSetup);
                   selected = SelectedText(r);
                 })
                 .ok());
  EXPECT_EQ(label, L"A3 PDF mono");
  EXPECT_EQ(selected, L"A3 PDF mono");
  EXPECT_EQ(W(FollowedBy(L"Plan A3")), L"A3 PDF mono");
  // The name alone would not show that the settings were copied, so device, rotation and style
  // table are read from the layout's own record.
  const PlotLayoutEx layout = StoredRecord(LayoutId(L"Plan A3"));
  EXPECT_EQ(W(layout.plotCfgName), L"DWG To PDF.pc3");
  EXPECT_EQ(layout.plotRotation, 3);
  EXPECT_EQ(W(layout.plotCurrentSheet), L"monochrome.ctb");
}

TEST_F(PageSetupMgrTest, NewStartsFromEachEntryAndOpensThePageSetupDialogOnIt) {
  // Stands in for an earlier plot. It is a copy of A3 PDF mono with the rotation changed from 3 to
  // 2, so a new page setup with rotation 2 can only have come from the last plot and not from the
  // page setup itself.
  PlotLayoutEx last = StoredRecord(PageSetupId(L"A3 PDF mono"));
  last.plotmodelType = false;
  last.plotRotation = 2;
  ASSERT_TRUE(SavePreviousPlotSettings(last));
  // An empty device or a negative number means the field is not compared. For "<Default output
  // device>" only the device "None" is checked; for "<None>" the device is skipped while plot area
  // 5 and rotation 0 are checked.
  struct Case {
    const wchar_t* start;
    const wchar_t* name;
    const wchar_t* device;
    int plotArea;
    int rotation;
  };
  // The cases keep pointers into the plotCfgName of this record, so it has to live until the loop
  // ends.
  const PlotLayoutEx plan = StoredRecord(LayoutId(L"Plan A3"));
  const PlotLayoutEx a4 = StoredRecord(PageSetupId(L"A4 plotter color"));
  const Case cases[] = {
      {L"<None>", L"From none", L"", 5, 0},
      {L"<Default output device>", L"From default", L"None", -1, -1},
      {L"<Last plot>", L"From last", L"DWG To PDF.pc3", 4, 2},
      {L"*Plan A3*", L"From layout", plan.plotCfgName.c_str(), plan.plotArea, plan.plotRotation},
      {L"A4 plotter color", L"From setup", L"Office Plotter", a4.plotArea, a4.plotRotation},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(c.start));
    std::wstring editedName, lastRow;
    // OK in the New dialog leads straight into the Page Setup dialog, so the two are scripted in
    // that order. The manager's own inspect runs after both have closed and sees which row was
    // left selected.
    RunManager(Manager().click(kNew).inspect([&](DialogRobot& r) { lastRow = SelectedText(r); }).ok(), [&] {
      user.expectDialog(NewDialog().select(newpagesetup::kList, c.start).type(newpagesetup::kName, c.name).ok());
      user.expectDialog(PageSetup().inspect([&](DialogRobot& r) { editedName = r.text(pagesetup::kPageSetupName); })
                            .cancel());
    });
    EXPECT_EQ(editedName, c.name) << "the Page Setup dialog edits the new page setup";
    EXPECT_EQ(lastRow, c.name);
    const OdDbObjectId id = PageSetupId(c.name);
    ASSERT_FALSE(id.isNull()) << "Cancel in the Page Setup dialog keeps the new page setup";
    const PlotLayoutEx made = StoredRecord(id);
    EXPECT_EQ(W(made.plotsettingName), c.name);
    // Page setups made from a paper space layout must be paper space ones too, whichever entry
    // they started from.
    EXPECT_FALSE(made.plotmodelType);
    if (*c.device) {
      EXPECT_EQ(W(made.plotCfgName), c.device);
    }
    if (c.plotArea >= 0) {
      EXPECT_EQ(made.plotArea, c.plotArea);
    }
    if (c.rotation >= 0) {
      EXPECT_EQ(made.plotRotation, c.rotation);
    }
  }
  EXPECT_EQ(W(StoredRecord(PageSetupId(L"A4 plotter color")).plotsettingName), L"A4 plotter color")
      << "the source keeps its name";
}

TEST_F(PageSetupMgrTest, NewOnAFollowedNameAsksFirstAndNoLeavesTheLayoutsFollowingNone) {
  // No page setup called Shared exists yet; the layout merely names it. Creating one under that
  // name would silently catch this layout, which is why the question comes up.
  Follow(L"Layout1", L"Shared");
  RunManager(Manager().click(kNew).ok(), [&] {
    user.expectDialog(NewDialog().select(newpagesetup::kList, L"<None>").type(newpagesetup::kName, L"Shared").ok());
    // The question comes between the New dialog and the Page Setup dialog. No does not stop the
    // creation: the page setup is made, and Layout1 has its followed name cleared.
    user.expectMessageBox(L"是否要用这些编辑更新", IDNO);
    user.expectDialog(PageSetup().ok());
  });
  EXPECT_TRUE(FollowedBy(L"Layout1").isEmpty());
  EXPECT_FALSE(PageSetupId(L"Shared").isNull());
}

TEST_F(PageSetupMgrTest, ModifyWritesThePageSetupAndYesCarriesItToTheLayoutsThatFollowIt) {
  Follow(L"Layout1", L"A3 PDF mono");
  RunManager(Manager().select(kList, L"A3 PDF mono").click(kModify).ok(), [&] {
    // The question about the followers comes after OK in the Page Setup dialog, so it is scripted
    // behind it.
    user.expectDialog(PageSetup().check(pagesetup::kPortrait).ok());
    user.expectMessageBox(L"是否要用这些编辑更新", IDYES);
  });
  const PlotLayoutEx setup = StoredRecord(PageSetupId(L"A3 PDF mono"));
  const PlotLayoutEx layout = StoredRecord(LayoutId(L"Layout1"));
  // Compared with the page setup's stored value and not with a number, so the test does not depend
  // on which rotation Portrait turns into.
  EXPECT_EQ(layout.plotRotation, setup.plotRotation);
  EXPECT_EQ(W(layout.plotCfgName), L"DWG To PDF.pc3");
  EXPECT_EQ(W(FollowedBy(L"Layout1")), L"A3 PDF mono");

  SCOPED_TRACE("Cancel writes nothing and asks nothing");
  // Taken after the Portrait edit was written, so the Landscape choice below is a real change and
  // a Cancel that wrote it would show in the rotation. No message box is scripted for this run.
  const PlotLayoutEx before = StoredRecord(PageSetupId(L"A3 PDF mono"));
  RunManager(Manager().select(kList, L"A3 PDF mono").click(kModify).ok(),
             [&] { user.expectDialog(PageSetup().check(pagesetup::kLandscape).cancel()); });
  EXPECT_EQ(StoredRecord(PageSetupId(L"A3 PDF mono")).plotRotation, before.plotRotation);
}

TEST_F(PageSetupMgrTest, RenameRefusesWhatTheNameRuleRefusesAndRenamesTheFollowers) {
  Follow(L"Layout1", L"A3 PDF mono");
  struct Case {
    const wchar_t* typed;
    const wchar_t* message;  // empty: renamed
    const wchar_t* caption;
  };
  // All cases work on one drawing, and the one that succeeds must stay last: it takes away the
  // name A3 PDF mono, which the refused cases expect to find on row 3 afterwards. Spaces alone
  // count as unsupported characters and not as a text that is too short. The entry's own name in
  // another case is refused as well, but under the plain caption.
  const Case cases[] = {
      {L"", L"The name must be at least one character long.", L"Page Setup - Text Length"},
      {L"   ", L"The name contains unsupported characters.", L"Page Setup - Unsupported Characters"},
      {L"a:b", L"The name contains unsupported characters.", L"Page Setup - Unsupported Characters"},
      {L"a`b", L"The name contains unsupported characters.", L"Page Setup - Unsupported Characters"},
      {L"a3 pdf MONO", L"名称 a3 pdf MONO 已经在使用。", L""},
      {L"A4 PLOTTER color", L"名称 A4 PLOTTER color 已经在使用。", L"Page setup - Name Already Exists"},
      {L"  Sheet %s 1 ", L"", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(L"typed \"") + c.typed + L"\"");
    std::vector<std::wstring> rows;
    RunManager(Manager()
                   .editLabel(kList, 3, c.typed)
                   .inspect([&](DialogRobot& r) { rows = r.items(kList); })
                   .ok(),
               [&] {
                 // A question is scripted just for the refused names; the accepted one must go
                 // through without asking.
                 if (*c.message) user.expectMessageBox(c.message, IDOK);
               });
    if (*c.message) {
      // Stops the test before back() is called on an empty list.
      ASSERT_FALSE(user.asked().empty());
      // An empty caption in the table stands for the default one, "Mivo".
      EXPECT_EQ(user.asked().back().caption, *c.caption ? c.caption : L"Mivo");
      EXPECT_FALSE(PageSetupId(L"A3 PDF mono").isNull());
      EXPECT_EQ(rows[3], L"A3 PDF mono");
    } else {
      EXPECT_TRUE(PageSetupId(L"A3 PDF mono").isNull());
      // The blanks around the typed "  Sheet %s 1 " are trimmed, and the %s survives as plain
      // text, so the name is never used as a format string on its way to the drawing or the list.
      EXPECT_FALSE(PageSetupId(L"Sheet %s 1").isNull());
      EXPECT_EQ(rows[3], L"Sheet %s 1");
      EXPECT_EQ(W(FollowedBy(L"Layout1")), L"Sheet %s 1");
      // The follower is carried along in the drawing and its row is redrawn, since its text
      // contains the page setup's name.
      EXPECT_EQ(rows[0], L"*Layout1 (Sheet %s 1)*");
    }
    // One user serves the whole loop, so it is reset before the next case checks its last
    // question.
    user.reset();
  }
}

TEST_F(PageSetupMgrTest, RenameEndedWithEscWritesNothing) {
  // The final false ends the label edit with Esc instead of accepting the typed text.
  RunManager(Manager().editLabel(kList, 3, L"Never", false).ok());
  EXPECT_TRUE(user.asked().size() == 1u) << "only the manager itself";
  EXPECT_FALSE(PageSetupId(L"A3 PDF mono").isNull());
  EXPECT_TRUE(PageSetupId(L"Never").isNull());
}

TEST_F(PageSetupMgrTest, LayoutsAreNeitherRenamedNorDeleted) {
  std::vector<std::wstring> rows;
  RunManager(Manager()
                 .select(kList, L"*Layout1*")
                 .act(L"F2 on the layout row", [](DialogRobot& r) { return PressOnList(r, VK_F2); })
                 .act(L"Delete on the layout row", [](DialogRobot& r) { return PressOnList(r, VK_DELETE); })
                 .inspect([&](DialogRobot& r) { rows = r.items(kList); })
                 .ok());
  // Three layouts and two page setups, as at the start. No message box is scripted, so Delete on a
  // layout row must not even ask.
  EXPECT_EQ(rows.size(), 5u);
  EXPECT_FALSE(LayoutId(L"Layout1").isNull());
}

TEST_F(PageSetupMgrTest, DeleteAsksFirstAndTheNextRowTakesTheSelection) {
  std::wstring selected;
  std::vector<std::wstring> rows;
  RunManager(Manager()
                 .select(kList, L"A3 PDF mono")
                 .act(L"Delete key",
                      [](DialogRobot& r) { return PressOnList(r, VK_DELETE); })
                 .inspect([&](DialogRobot& r) { rows = r.items(kList); })
                 .act(L"Delete key again",
                      [](DialogRobot& r) { return PressOnList(r, VK_DELETE); })
                 .inspect([&](DialogRobot& r) {
                   rows = r.items(kList);
                   selected = SelectedText(r);
                 })
                 .ok(),
             [&] {
               // The answers are used in order. That the second question names A3 PDF mono again
               // shows that No kept both the row and its selection.
               user.expectMessageBox(L"是否删除页面设置 A3 PDF mono", IDNO);
               user.expectMessageBox(L"是否删除页面设置 A3 PDF mono", IDYES);
             });
  EXPECT_EQ(PageSetupNames(), std::vector<std::wstring>{L"A4 plotter color"});
  EXPECT_EQ(rows.back(), L"A4 plotter color");
  // A4 plotter color moves up from row 4 to row 3 and is selected there, so a further Delete would
  // act on it.
  EXPECT_EQ(selected, L"A4 plotter color") << "the row that took the deleted one's place";
}

TEST_F(PageSetupMgrTest, ARefusedWriteIsReportedAndTheListKeepsWhatTheDrawingHolds) {
  // Each case adds its own steps to the manager's script through act; nested scripts whatever the
  // operation asks before it reaches the drawing, which is nothing for a rename and the
  // confirmation for a delete.
  struct Case {
    const wchar_t* operation;
    std::function<void(DialogScript&)> act;
    std::function<void()> nested;
  };
  const Case cases[] = {
      {L"renamePlotSettings", [](DialogScript& s) { s.editLabel(kList, 3, L"Renamed"); }, [] {}},
      {L"erasePlotSettings",
       [](DialogScript& s) {
         s.select(kList, L"A3 PDF mono").act(L"Delete key", [](DialogRobot& r) { return PressOnList(r, VK_DELETE); });
       },
       [this] { user.expectMessageBox(L"是否删除页面设置", IDYES); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(c.operation));
    // From here the named host call fails with a write error, until it is set back to eOk after
    // the run. Without that reset the next case would run with two failing calls.
    vx::host::FailPlotHostCall(c.operation, eFileWriteError);
    std::vector<std::wstring> rows;
    DialogScript script = Manager();
    c.act(script);
    script.inspect([&](DialogRobot& r) { rows = r.items(kList); }).ok();
    // The confirmation has to be scripted before the refusal message, because the write is
    // attempted only once the user has said Yes.
    RunManager(script, [&] {
      c.nested();
      user.expectMessageBox(L"图形没有接受这一更改", IDOK);
    });
    vx::host::FailPlotHostCall(c.operation, eOk);
    // Both cases leave the drawing as it was, so the second one starts with the same rows and can
    // rely on row 3 again.
    EXPECT_EQ(PageSetupNames(), (std::vector<std::wstring>{L"A3 PDF mono", L"A4 plotter color"}));
    EXPECT_EQ(rows[3], L"A3 PDF mono");
  }
}

TEST_F(PageSetupMgrTest, TheContextMenuGraysWhatTheSelectedEntryDoesNotAllow) {
  struct Case {
    int row;
    std::vector<bool> enabled;  // Set Current, Rename, Delete
  };
  // Row 1 is the current layout and allows nothing, row 0 is another layout and can only be made
  // current, row 4 is a page setup and allows all three.
  const Case cases[] = {{1, {false, false, false}}, {0, {true, false, false}}, {4, {true, true, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    std::vector<bool> enabled;
    // Takes the place of the user's choice in the popup menu. It records the state of the items
    // and returns 0, which picks none of them, so no command runs and the drawing stays unchanged
    // for the next case.
    vx::win32::SetPopupMenuChooser([&](HMENU menu, POINT) -> UINT {
      for (UINT id : {kMenuSetCurrent, kMenuRename, kMenuDelete})
        enabled.push_back(!(GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED));
      return 0;
    });
    RunManager(Manager()
                   .act(L"right click",
                        [&](DialogRobot& r) {
                          return vx::win32::RightClickListViewItem(r.control(kList), c.row)
                                     ? RobotResult::Done()
                                     : RobotResult::Refused(L"no row");
                        })
                   .ok());
    EXPECT_EQ(enabled, c.enabled);
  }
}

TEST_F(PageSetupMgrTest, CloseRegeneratesOnlyWhenTheShownPlotStylesOptionChanged) {
  // Regenerations are counted relative to this value, since the total may already include requests
  // from opening the drawing.
  const int before = vx::host::RegenAllRequests();
  RunManager(Manager().ok());
  EXPECT_EQ(vx::host::RegenAllRequests(), before);
  // The option is changed in the nested Page Setup dialog, but the check is on the whole manager
  // run, which must ask for exactly one regeneration.
  RunManager(Manager().select(kList, L"A3 PDF mono").click(kModify).ok(),
             [&] { user.expectDialog(PageSetup().check(pagesetup::kShowPlotStyles).ok()); });
  EXPECT_EQ(vx::host::RegenAllRequests(), before + 1);
}

TEST_F(PageSetupMgrTest, TheLayoutOptionFollowsTheCheckBox) {
  RunManager(Manager().check(kShowOnNewLayout).ok());
  EXPECT_EQ(CQnSystem::instance()->layoutOptions()->getShowPageSetupManager(), 1);
  bool ticked = false;
  // The look comes before the box is cleared, so it shows the state a newly opened manager takes
  // from the stored option, here ticked by the previous run.
  RunManager(Manager().inspect([&](DialogRobot& r) { ticked = r.checked(kShowOnNewLayout) == BST_CHECKED; })
                 .check(kShowOnNewLayout, false)
                 .ok());
  EXPECT_TRUE(ticked);
  EXPECT_EQ(CQnSystem::instance()->layoutOptions()->getShowPageSetupManager(), 0);
}

TEST_F(PageSetupMgrTest, TheExportedEntryOpensTheManagerOrThePlotDialogInItsSettingsForm) {
  // No dialog is scripted yet: without a layout, the form with 0 must return -1 and open nothing.
  EXPECT_EQ(pageSetupDialog(OdDbObjectId(), nullptr, 0), -1);
  user.expectDialog(Manager().ok());
  // The last argument chooses the dialog: 1 opens the manager, which needs no layout id, and 0
  // opens the plot dialog for the given layout. The result is 1 after OK and 0 when the dialog is
  // closed or cancelled.
  EXPECT_EQ(pageSetupDialog(OdDbObjectId(), nullptr, 1), 1);
  user.expectDialog(Manager().close());
  EXPECT_EQ(pageSetupDialog(LayoutId(L"Layout1"), nullptr, 1), 0);
  user.expectDialog(DialogScript::ForTemplate(pagesetup::kPlotTemplate).cancel());
  EXPECT_EQ(pageSetupDialog(LayoutId(L"Layout1"), nullptr, 0), 0);
  // These calls do not go through RunManager, so the user is settled here, once for all of them.
  user.finish();
}

TEST_F(PageSetupMgrTest, AWindowPickEndedForTheUserEndsBothDialogsAndWritesNothing) {
  const PlotLayoutEx before = StoredRecord(PageSetupId(L"A4 plotter color"));
  vx::host::SetManualInput(0);
  // Neither script contains a step that closes its dialog. Both end because the corner prompt is
  // cancelled, and IDCANCEL from the manager shows that the cancel travelled up through the Page
  // Setup dialog.
  const INT_PTR result = RunManager(Manager().select(kList, L"A4 plotter color").click(kModify), [&] {
    user.expectDialog(PageSetup().pick(pagesetup::kPlotArea, L"Window"));
    user.expectPromptCancel(L"first corner");
  });
  EXPECT_EQ(result, IDCANCEL);
  const PlotLayoutEx after = StoredRecord(PageSetupId(L"A4 plotter color"));
  // Window had already been picked in the dialog, so the plot area is the field that would have
  // changed had anything been written.
  EXPECT_EQ(after.plotArea, before.plotArea);
  EXPECT_EQ(W(after.plotCfgName), W(before.plotCfgName));
}

TEST_F(PageSetupMgrTest, SheetSetModeListsOnlyPageSetupsThatPlotExtentsOrLayout) {
  {
    // The fixture's own page setups do not qualify in this mode, so one that plots the layout is
    // added. The braces release the object before the dialog reads the drawing.
    OdDbPlotSettingsPtr setup = OdDbPlotSettings::createObject();
    setup->setPlotSettingsName(L"Sheet layout");
    setup->setPlotType(OdDbPlotSettings::kLayout);
    setup->addToPlotSettingsDict(db);
  }
  std::vector<std::wstring> rows;
  std::wstring layoutLabel, pageSetupLabel;
  bool setCurrent = true, modify = false;
  user.expectDialog(Manager()
                        .inspect([&](DialogRobot& r) {
                          rows = r.items(kList);
                          layoutLabel = r.text(kCurrentLayout);
                          pageSetupLabel = r.text(kCurrentPageSetup);
                          setCurrent = r.enabled(kSetCurrent);
                          modify = r.enabled(kModify);
                        })
                        .ok());
  // The mode, the database and the sheet set name have to be set before DoModal, so the dialog is
  // built here and its script queued by hand.
  CVxPlotPageSetupMgrDlg dialog;
  dialog.m_nSetupMode = 1;
  dialog.m_pDatabase = db;
  dialog.m_strSheetSetName = L"Site sheets";
  dialog.DoModal();
  user.finish();
  EXPECT_EQ(rows, std::vector<std::wstring>{L"Sheet layout"});
  // There is no current layout in this mode: the sheet set's name takes the label's place, the
  // page setup label says so, and Set Current stays disabled.
  EXPECT_EQ(layoutLabel, L"Site sheets");
  EXPECT_EQ(pageSetupLabel, L"Not applicable");
  EXPECT_FALSE(setCurrent);
  EXPECT_TRUE(modify);
}

TEST_F(PageSetupMgrTest, TheSavedDrawingHoldsThePageSetupsMadeAndTheLayoutFollowsTheCurrentOne) {
  RunManager(Manager()
                 .click(kNew)
                 .select(kList, L"Plot sheet")
                 .click(kSetCurrent)
                 .editLabel(kList, 4, L"A4 colour")
                 .act(L"Delete A3 PDF mono",
                      [](DialogRobot& r) {
                        RobotResult selected = r.select(kList, L"A3 PDF mono");
                        // A failed selection is returned as it is; pressing Delete then would act
                        // on whatever row happened to be selected.
                        return selected ? PressOnList(r, VK_DELETE) : selected;
                      })
                 .ok(),
             [&] {
               user.expectDialog(
                   NewDialog().select(newpagesetup::kList, L"A3 PDF mono").type(newpagesetup::kName, L"Plot sheet").ok());
               user.expectDialog(PageSetup().check(pagesetup::kPortrait).ok());
               user.expectMessageBox(L"是否删除页面设置 A3 PDF mono", IDYES);
             });
  const std::filesystem::path saved = temp.path() / "managed.dxf";
  db->writeFile(OdString(vx::Utf8ToWide(saved.string())));
  // Only the fields listed here are compared. Plot sheet must carry what it copied from A3 PDF
  // mono, and Plan A3 must hold the same values itself, because Set Current copies them into the
  // layout.
  const std::string expected = R"json({
      "page_setups": {
        "Plot sheet": {"page_setup_name": "Plot sheet", "plot_configuration_file": "DWG To PDF.pc3",
                       "paper_width": 420.0, "paper_height": 297.0, "plot_type": 4,
                       "current_style_sheet": "monochrome.ctb"},
        "A4 colour": {"page_setup_name": "A4 colour", "plot_configuration_file": "Office Plotter"}},
      "layouts": {"Plan A3": {"page_setup_name": "Plot sheet", "plot_configuration_file": "DWG To PDF.pc3",
                              "paper_width": 420.0, "current_style_sheet": "monochrome.ctb"}}})json";
  // The saved DXF is checked by ezdxf and not by reading it back through the host; an empty result
  // means that everything expected was found.
  EXPECT_EQ(vx::test::EzdxfFindings(temp.path(), saved.string(), expected), "");
  // Asks for the deleted page setup on purpose. The finding proves that it is gone from the file,
  // and also that the check above does report what is missing.
  const std::string gone = R"json({"page_setups": {"A3 PDF mono": {}}})json";
  EXPECT_NE(vx::test::EzdxfFindings(temp.path(), saved.string(), gone).find("no page setup A3 PDF mono"),
            std::string::npos);
  EXPECT_EQ(PageSetupNames(), (std::vector<std::wstring>{L"A4 colour", L"Plot sheet"}));
}

TEST_F(PageSetupMgrTest, ImportRunsWithTheFileDialogListsWhatCameAndKeepsTheSelectionAndFiledia) {
  const std::filesystem::path source = temp.path() / "import-source.dxf";
  std::filesystem::copy_file(std::filesystem::path(VX_TEST_DATA_DIR) / "pagesetup" / "source.dxf", source);
  // Starts at a value FILEDIA does not have here, so a read that fails cannot pass for the
  // expected 0.
  int filediaDuringImport = -1;
  // With FILEDIA at 0, commands normally ask for file names on the command line. The import has to
  // show its file dialog all the same and must leave the 0 behind.
  ASSERT_EQ(GetPlotSystemService()->setVarInt(L"FILEDIA", 0, true), VXRT_NORM);
  vx::win32::AdvanceClock(1000);
  std::wstring selected;
  std::vector<std::wstring> rows;
  RunManager(Manager()
                 .select(kList, L"A4 plotter color")
                 .click(kImport)
                 .inspect([&](DialogRobot& r) {
                   selected = SelectedText(r);
                   rows = r.items(kList);
                 })
                 .ok(),
             [&] {
               user.expectFileDialog(L"从文件选择页面设置", vx::Utf8ToWide(source.string()));
               // After the file is chosen, a second dialog lists the page setups it holds, and
               // Plan A1 is taken from there.
               user.expectDialog(DialogScript::ForTemplate(593).select(717, L"Plan A1").ok());
             });
  // Read after the manager has closed, so this is the value the import left behind.
  GetPlotSystemService()->getVarInt(L"FILEDIA", filediaDuringImport, true);
  EXPECT_EQ(filediaDuringImport, 0) << "FILEDIA gets its value back";
  EXPECT_EQ(selected, L"A4 plotter color");
  // Searched for and not expected at a fixed row, since the test is not about where imported names
  // are sorted in.
  EXPECT_NE(std::find(rows.begin(), rows.end(), L"Plan A1"), rows.end());
}

// The New Page Setup dialog on its own.
class NewPageSetupTest : public PageSetupMgrTest {
 protected:
  // Puts a page setup straight into the drawing with nothing but a name, which is all that the
  // proposed name and the order of the list depend on.
  void AddNamed(const wchar_t* name) {
    OdDbPlotSettingsPtr setup = OdDbPlotSettings::createObject();
    setup->setPlotSettingsName(name);
    setup->addToPlotSettingsDict(db);
  }
  // Takes the dialog by reference, so a test can preset its members before the run and read the
  // chosen name and start afterwards.
  INT_PTR RunNew(CVxPlotNewPageDlg& dialog, DialogScript script, const std::function<void()>& nested = {}) {
    user.expectDialog(std::move(script));
    if (nested) nested();
    const INT_PTR result = dialog.DoModal();
    user.finish();
    return result;
  }
};

TEST_F(NewPageSetupTest, ProposesAFreeNameAndListsPageSetupsByTheirLeadingNumber) {
  // 1 and 3 are taken, so the proposal must fill the gap with 2 instead of counting on to 4.
  AddNamed(L"设置1");
  AddNamed(L"设置3");
  // Added with 10 before 9, and sorted as text 10 would come first too; only sorting by the number
  // puts 9 ahead.
  AddNamed(L"10");
  AddNamed(L"9");
  CVxPlotNewPageDlg dialog;
  dialog.m_strPreselect = L"*Plan A3*";
  std::wstring name, selected;
  std::vector<std::wstring> rows;
  RunNew(dialog, NewDialog()
                     .inspect([&](DialogRobot& r) {
                       name = r.text(newpagesetup::kName);
                       rows = r.items(newpagesetup::kList);
                       selected = SelectedText(r, newpagesetup::kList);
                     })
                     .cancel());
  EXPECT_EQ(name, L"设置2");
  // Protects the fixed indexes and the look at the last two rows below from a list that came out
  // too short.
  ASSERT_GE(rows.size(), 9u);
  EXPECT_EQ(rows[0], L"<None>");
  EXPECT_EQ(rows[1], L"<Default output device>");
  // no previous plot: no "<Last plot>"
  EXPECT_EQ(rows[2], L"*Layout1*");
  EXPECT_EQ(selected, L"*Plan A3*");
  // 0-valued names first (in dictionary order), then 9 before 10.
  EXPECT_EQ(std::vector<std::wstring>(rows.end() - 2, rows.end()), (std::vector<std::wstring>{L"9", L"10"}));
}

TEST_F(NewPageSetupTest, RefusesTheNamesRenameRefusesAndAsksBeforeReplacing) {
  struct Case {
    const wchar_t* typed;
    const wchar_t* message;
  };
  // Stricter than rename in one point: a blank at either end is refused here, while rename trims
  // it away.
  const Case cases[] = {
      {L"", L"名称 必须至少有一个字符长."}, {L" lead", L"名称包含不支持的字符"}, {L"trail ", L"名称包含不支持的字符"},
      {L"a:b", L"名称包含不支持的字符"},    {L"a`b", L"名称包含不支持的字符"},  {L"a\"b", L"名称包含不支持的字符"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(L"typed \"") + c.typed + L"\"");
    CVxPlotNewPageDlg dialog;
    bool open = false;
    // OK meets the refusal and must leave the dialog open, so the script can still look at it and
    // then leave with Cancel, which gives IDCANCEL as the result.
    EXPECT_EQ(RunNew(dialog,
                     NewDialog()
                         .type(newpagesetup::kName, c.typed)
                         .ok()
                         .inspect([&](DialogRobot& r) { open = !r.closed(); })
                         .cancel(),
                     [&] { user.expectMessageBox(c.message, IDOK); }),
              IDCANCEL);
    EXPECT_TRUE(open);
  }
  SCOPED_TRACE("an existing name in another case");
  CVxPlotNewPageDlg dialog;
  std::wstring kept;
  RunNew(dialog,
         NewDialog()
             .type(newpagesetup::kName, L"a3 pdf MONO")
             .ok()
             .inspect([&](DialogRobot& r) { kept = r.text(newpagesetup::kName); })
             .ok(),
         [&] {
           // The name differs from A3 PDF mono only in case and still counts as existing. No
           // returns to the open dialog with the typed text untouched, so the second OK asks the
           // same question again, and Yes closes the dialog.
           user.expectMessageBox(L"a3 pdf MONO already exists. Replace it?", IDNO);
           user.expectMessageBox(L"a3 pdf MONO already exists. Replace it?", IDYES);
         });
  EXPECT_EQ(kept, L"a3 pdf MONO");
  // The dialog hands back the name as typed, not in the spelling of the page setup it replaces.
  EXPECT_EQ(W(OdString(static_cast<LPCWSTR>(dialog.m_strName))), L"a3 pdf MONO");
  // The script selected nothing in the list, so the start stays at the default, "<None>".
  EXPECT_EQ(dialog.m_nStartKind, newpagesetup::kFromNone);
}

}  // namespace
