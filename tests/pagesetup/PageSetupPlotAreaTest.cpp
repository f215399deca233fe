// What to plot: the plot area list by space, extents and views, the fallback
// of an area the drawing cannot plot, the on-screen window pick with its
// failures and cancel paths, Layout's effect on fit and centring, and the
// named views.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "PageSetupFixture.h"
#include "base/Utf.h"
#include "frame/PlotUiResource.h"
#include "host/documents.h"
#include "host/jig.h"
#include "host/system.h"
#include "host/vxut.h"
#include "sdk/DbBlockTableRecord.h"
#include "sdk/DbEntity.h"
#include "sdk/DbPlotSettings.h"
#include "sdk/DbSymbolTable.h"
#include "sdk/ResBuf.h"
#include "user/message_box_flags.h"

namespace {

using namespace pagesetup;
using vx::test::PageSetupProbe;
using vx::test::PageSetupTest;
using vx::user::DialogRobot;
using vx::user::DialogScript;

// What the host's interactive-pick setting holds before a pick.
constexpr int kHostPickSetting = 3;

// Gives an empty string when nothing is selected or the index lies outside the items, so a missing
// selection fails a comparison instead of reading past the list.
std::wstring SelectedText(const DialogRobot& robot, int id) {
  const int index = robot.selection(id);
  const std::vector<std::wstring> items = robot.items(id);
  return index >= 0 && index < static_cast<int>(items.size()) ? items[index] : std::wstring();
}

// Forwards every question to the scripted user and looks at the program
// first whenever a prompt is asked.
class WatchingUser : public vx::user::User {
 public:
  // Makes itself the current user on construction. It keeps a reference to the scripted user,
  // which must outlive it.
  WatchingUser(vx::user::ScriptedUser& scripted, std::function<void()> look)
      : m_scripted(scripted), m_look(std::move(look)) {
    vx::user::SetCurrent(this);
  }
  // Puts back the scripted user, not whatever was current before, so a watcher is meant to be
  // created while the scripted user is the current one.
  ~WatchingUser() override { vx::user::SetCurrent(&m_scripted); }
  // A copy would not be installed as the current user, yet its destructor would still remove the
  // watcher that is.
  WatchingUser(const WatchingUser&) = delete;
  WatchingUser& operator=(const WatchingUser&) = delete;

  // The look comes before the answer, so it sees the program as it stands while the prompt is
  // open.
  std::optional<std::wstring> answerPrompt(const vx::user::PromptQuestion& question) override {
    m_look();
    return m_scripted.answerPrompt(question);
  }
  int answerMessageBox(const vx::user::MessageBoxQuestion& question) override {
    return m_scripted.answerMessageBox(question);
  }
  vx::user::TaskDialogAnswer answerTaskDialog(const vx::user::TaskDialogQuestion& question) override {
    return m_scripted.answerTaskDialog(question);
  }
  vx::user::FileDialogAnswer answerFileDialog(const vx::user::FileDialogQuestion& question) override {
    return m_scripted.answerFileDialog(question);
  }
  int runDialog(const vx::user::DialogQuestion& question) override { return m_scripted.runDialog(question); }

 private:
  vx::user::ScriptedUser& m_scripted;
  std::function<void()> m_look;
};

// A dialog that opens the Page Setup dialog as its child when its button
// 1075 is clicked.
class ParentDialog : public CVxUiDialog {
 public:
  // Uses the same template as the dialog it opens. Scripts for parent and child therefore name the
  // same template and can be told apart only by the order in which they are queued.
  explicit ParentDialog(std::function<void(CWnd*)> openChild)
      : CVxUiDialog(kPageSetupTemplate, nullptr, GetPlotUiResourceModule()), m_openChild(std::move(openChild)) {}

 protected:
  // Hands itself over as the parent window, which is how the opened dialog can look at the class
  // of the dialog above it.
  afx_msg void OnOpenChild() { m_openChild(this); }
  std::function<void(CWnd*)> m_openChild;
  DECLARE_MESSAGE_MAP()
};

// The two derived dialogs declare no message map of their own and get this button handler by
// inheritance.
BEGIN_MESSAGE_MAP(ParentDialog, CVxUiDialog)
  ON_BN_CLICKED(kPreviewButton, &ParentDialog::OnOpenChild)
END_MESSAGE_MAP()

// Stands for the page setup manager, which the dialog knows by its class
// name only.
class CVxPlotPageSetupMgrDlg : public ParentDialog {
  // Gives the class a run-time name equal to its spelling here. Renaming the class would make the
  // dialog treat it like any other parent.
  DECLARE_DYNAMIC(CVxPlotPageSetupMgrDlg)

 public:
  using ParentDialog::ParentDialog;
};
// Names CVxUiDialog as the base because ParentDialog declares no run-time class information that
// the macro could refer to.
IMPLEMENT_DYNAMIC(CVxPlotPageSetupMgrDlg, CVxUiDialog)

class COtherParentDlg : public ParentDialog {
  // Differs from the manager in its run-time class name alone, so a different outcome can be put
  // down to that name.
  DECLARE_DYNAMIC(COtherParentDlg)

 public:
  using ParentDialog::ParentDialog;
};
IMPLEMENT_DYNAMIC(COtherParentDlg, CVxUiDialog)

class PageSetupPlotAreaTest : public PageSetupTest {
 protected:
  // The pick setting starts at a value that differs from the 1 expected during a pick and from the
  // 0 set in TearDown, so the tests can tell a restored setting from one that was merely reset.
  void SetUp() override {
    PageSetupTest::SetUp();
    ASSERT_NE(OpenDrawing(), nullptr);
    vx::host::ResetJigs();
    CQnSystem::instance()->setInteractivePick(kHostPickSetting);
  }
  // Clears the jigs and the pick setting, which are state of the host and not of the fixture, so
  // that the next test does not inherit them.
  void TearDown() override {
    vx::host::ResetJigs();
    CQnSystem::instance()->setInteractivePick(0);
    PageSetupTest::TearDown();
  }

  // Changes the stored settings of a layout (or page setup) of the drawing.
  void Edit(const OdDbObjectId& id, const std::function<void(OdDbPlotSettings&)>& change) {
    // The local smart pointer lets go of the object when Edit returns, so the change is finished
    // before a dialog opens the same object. An id of another type gives null, and the assertion
    // then leaves Edit only, not the calling test.
    OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(id.openObject(OdDb::kForWrite).get());
    ASSERT_FALSE(settings.isNull());
    change(*settings);
  }
  void SetPoint(const wchar_t* name, double x, double y) {
    // Result type 10 marks a point value.
    db->setSysVar(name, OdResBuf::newRb(10, OdGePoint3d(x, y, 0)).get());
  }
  // The drawing's extents. A drawing without them has EXTMIN right of
  // EXTMAX and nothing drawn that the database could measure them from: the
  // entities of every space are erased until extents are set again.
  void SetExtents(bool present) {
    if (present) {
      SetPoint(L"EXTMIN", 0, 0);
      SetPoint(L"EXTMAX", 100, 50);
      // Erased objects open only with the second argument set to true, and erase(false) brings
      // them back. The ids are then cleared, so a second call has nothing left to restore.
      for (const OdDbObjectId& id : erased) id.openObject(OdDb::kForWrite, true)->erase(false);
      erased.clear();
      return;
    }
    SetPoint(L"EXTMIN", 1e20, 1e20);
    SetPoint(L"EXTMAX", -1e20, -1e20);
    OdDbSymbolTablePtr blocks = OdDbSymbolTable::cast(db->getBlockTableId().openObject().get());
    for (OdDbSymbolTableIteratorPtr it = blocks->newIterator(); !it->done(); it->step()) {
      OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(it->getRecord().get());
      // Takes model space and the paper spaces only; entities inside ordinary block definitions
      // are left alone.
      if (block.isNull() || !block->isLayout()) continue;
      for (OdDbObjectIteratorPtr e = block->newIterator(); !e->done(); e->step()) {
        e->entity(OdDb::kForWrite)->erase();
        // Records what this helper erased, so that the drawing gets back exactly these entities
        // when extents are set again.
        erased.push_back(e->objectId());
      }
    }
  }
  std::vector<OdDbObjectId> erased;
  // Result type 50 marks an angle, given in radians.
  void SetViewTwist(double radians) { db->setSysVar(L"VIEWTWIST", OdResBuf::newRb(50, radians).get()); }

  // Makes the layout current with the plot area and an empty window stored.
  void StartOn(const wchar_t* layout, int area) {
    SetCurrentLayout(layout);
    Edit(LayoutId(layout), [&](OdDbPlotSettings& s) {
      // The area is passed as its stored number. As the lists below show, 0 is Display, 1 Extents,
      // 2 Limits, 3 View, 4 Window and 5 Layout.
      s.setPlotType(static_cast<OdDbPlotSettings::PlotType>(area));
      // With an all-zero window, choosing Window later has nothing to reuse and must ask for
      // corners. A test that needs a window stores it after this call.
      s.setPlotWindowArea(0, 0, 0, 0);
    });
  }

  // Sets the dialog on the object (the current layout when null), queues
  // the script and, after it, what the user answers while the dialog is
  // open, then runs the dialog.
  INT_PTR Run(PageSetupProbe& dialog, DialogScript script, const std::function<void()>& answers = {},
              const OdDbObjectId* id = nullptr) {
    return RunDialog(dialog, std::move(script), id, nullptr, answers);
  }

  // The two answers are queued in the order of the prompts, and a pick that succeeds at once uses
  // up both.
  void AnswerCorners(const wchar_t* first, const wchar_t* second) {
    user.expectPrompt(L"Specify first corner: ", first);
    user.expectPrompt(L"Specify opposite corner: ", second);
  }
};

// Opens the dialog once per case and reads the area list, its selection, the view list and the
// record's area in the first step, then cancels, so that no case stores anything for the next.
TEST_F(PageSetupPlotAreaTest, ListsTheAreasThatTheSpaceAndTheDrawingOffer) {
  struct Case {
    const char* name;
    const wchar_t* layout;
    bool extents;
    uint32_t setupMode;
    int storedArea;
    std::vector<std::wstring> items;
    std::wstring selected;
    int area;  // the record's area once the dialog is open
  };
  // Extents is left out when the drawing has none, except in sheet-set mode, which lists Layout
  // and Extents regardless. A stored area 2 on Layout1 has no entry there, so the last entry,
  // Display, is selected and the record changes to 0 along with it.
  const Case cases[] = {
      {"model space without extents", L"Model", false, 0, 2, {L"Window", L"View", L"Limits", L"Display"}, L"Limits",
       2},
      {"model space with extents", L"Model", true, 0, 1, {L"Window", L"Extents", L"View", L"Limits", L"Display"},
       L"Extents", 1},
      {"a layout: no paper-space views", L"Layout1", true, 0, 5, {L"Layout", L"Window", L"Extents", L"Display"},
       L"Layout", 5},
      {"a layout without extents", L"Layout1", false, 0, 0, {L"Layout", L"Window", L"Display"}, L"Display", 0},
      {"an area the layout does not list falls to the last entry", L"Layout1", true, 0, 2,
       {L"Layout", L"Window", L"Extents", L"Display"}, L"Display", 0},
      {"sheet-set mode", L"Layout1", false, 1, 5, {L"Layout", L"Extents"}, L"Layout", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOn(c.layout, c.storedArea);
    // Extents and setup mode are both set before the dialog runs, because the first script step
    // already reads the finished list.
    SetExtents(c.extents);
    PageSetupProbe dialog;
    dialog.m_nSetupMode = c.setupMode;
    std::vector<std::wstring> items;
    std::wstring selected;
    std::vector<std::wstring> views;
    int area = -1;
    Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                    .inspect([&](DialogRobot& r) {
                      items = r.items(kPlotArea);
                      selected = SelectedText(r, kPlotArea);
                      views = r.items(kView);
                      area = dialog.record().plotArea;
                    })
                    .cancel());
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(selected, c.selected);
    EXPECT_EQ(area, c.area);
    // Named views are expected in model space outside sheet-set mode. Front comes before Detail,
    // and this order decides which view is taken when none is named.
    if (c.setupMode == 1 || std::wstring(c.layout) != L"Model") EXPECT_TRUE(views.empty());
    else EXPECT_EQ(views, (std::vector<std::wstring>{L"Front", L"Detail"}));
  }
}

TEST_F(PageSetupPlotAreaTest, AStoredAreaTheDrawingCannotPlotFallsBackWhenTheDialogOpens) {
  struct Case {
    const char* name;
    bool newDrawing;  // an empty drawing: no views, no extents
    const wchar_t* layout;
    int storedArea;
    const wchar_t* storedView;
    bool extents;
    const wchar_t* message;  // empty: none
    int area;
    std::wstring view;
    std::wstring selected;
  };
  // The fallback is not one fixed area: Extents on Detail A4 ends at Layout, 5, while the other
  // cases with a message end at Display, 0. When a view is given up its name is emptied too. The
  // case that restores the extents stands right before the new drawing, so no erased ids of the
  // old drawing are left when the database changes.
  const Case cases[] = {
      {"view in a layout without views", false, L"Layout1", 3, L"Front", true,
       L"No views found. Could not set plot area to view.", 0, L"", L"Display"},
      {"extents in model space without extents", false, L"Model", 1, L"", false,
       L"No extents in drawing.  Could not set plot area to Extents.", 0, L"", L"Display"},
      {"extents in a layout without extents", false, L"Detail A4", 1, L"", false,
       L"No extents in drawing.  Could not set plot area to Extents.", 5, L"", L"Layout"},
      {"a view name of another case is the drawing's view", false, L"Model", 3, L"detail", false, L"", 3,
       L"Detail", L"View"},
      {"without a view name the first view is taken", false, L"Model", 3, L"", false, L"", 3, L"Front", L"View"},
      {"extents where the drawing has them", false, L"Model", 1, L"", true, L"", 1, L"", L"Extents"},
      // Last: the empty drawing stays current.
      {"view in an empty drawing's model space", true, L"Model", 3, L"", false,
       L"No views found. Could not set plot area to view.", 0, L"", L"Display"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.newDrawing) {
      VxDocument* document = vxDocManagerPtr()->newDocument();
      ASSERT_NE(document, nullptr);
      // From here on the fixture's helpers work on the new drawing, since they go through db.
      db = document->database();
    }
    SetCurrentLayout(c.layout);
    Edit(LayoutId(c.layout), [&](OdDbPlotSettings& s) {
      s.setPlotType(static_cast<OdDbPlotSettings::PlotType>(c.storedArea));
      s.setPlotViewName(c.storedView);
    });
    SetExtents(c.extents);
    // The list of questions grows over all cases, so positions are counted from its size at the
    // start of this one.
    const std::size_t askedBefore = user.asked().size();
    const std::wstring message = c.message;
    // Queued before the dialog script, because the message is shown before the dialog itself. A
    // case without a message queues nothing.
    if (!message.empty()) user.expectMessageBox(message, IDOK);
    PageSetupProbe dialog;
    std::wstring selected;
    Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                    .inspect([&](DialogRobot& r) { selected = SelectedText(r, kPlotArea); })
                    .cancel());
    // The record belongs to the probe and can still be read after the dialog has closed. Cancel
    // does not undo the fallback in it.
    EXPECT_EQ(dialog.record().plotArea, c.area);
    EXPECT_EQ(std::wstring(dialog.record().plotViewName.c_str()), c.view);
    EXPECT_EQ(selected, c.selected);
    const auto& asked = user.asked();
    // Guards the indexed access that follows.
    ASSERT_GT(asked.size(), askedBefore);
    if (!message.empty()) {
      EXPECT_EQ(asked[askedBefore].text, message);
      // MB_OK is zero, so equality with the icon flag alone also means a message box with just an
      // OK button.
      EXPECT_EQ(asked[askedBefore].flags, static_cast<unsigned>(MB_ICONEXCLAMATION));
      EXPECT_EQ(asked.size(), askedBefore + 2);  // the message once, then the dialog
    } else {
      EXPECT_EQ(asked.size(), askedBefore + 1);
    }
  }
}

TEST_F(PageSetupPlotAreaTest, ADegenerateStoredWindowIsWidenedRatherThanPicked) {
  StartOn(L"Model", 4);
  // Replaces the zero window from StartOn by one with a position but no width or height, so that
  // both corners are (10, 20).
  Edit(LayoutId(L"Model"), [](OdDbPlotSettings& s) { s.setPlotWindowArea(10, 20, 10, 20); });
  PageSetupProbe dialog;
  std::wstring selected;
  Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                  .inspect([&](DialogRobot& r) { selected = SelectedText(r, kPlotArea); })
                  .cancel());
  EXPECT_EQ(selected, L"Window");
  EXPECT_EQ(dialog.record().plotArea, 4);
  // Exact equality works because the expected value is the same double addition. At this size a
  // double still separates 10 from 10 + 1e-10, so the window is truly wider than zero.
  EXPECT_EQ(dialog.record().plotWindowAreaxmax, 10 + 1e-10);
  EXPECT_EQ(dialog.record().plotWindowAreaymax, 20 + 1e-10);
  EXPECT_EQ(Transcript().find(L"Specify window"), std::wstring::npos);
}

// Checks the pick from three sides: what the program looks like at each prompt, what the record
// holds right after the pick, and what OK writes to the layout.
TEST_F(PageSetupPlotAreaTest, ChoosingWindowWithoutAWindowPicksOneWithTheDialogAside) {
  StartOn(L"Layout1", 0);
  // Display coordinates are the world turned by -90 degrees: (x, y) -> (y, -x).
  SetViewTwist(std::numbers::pi / 2);
  PageSetupProbe dialog;
  struct Seen {
    bool dialogVisible;
    int pickSetting;
  };
  std::vector<Seen> seen;
  // Declared after the dialog it looks at, so it is destroyed first and the scripted user is
  // current again before the dialog goes.
  WatchingUser watcher(user, [&] {
    // IsWindowVisible returns a BOOL in which any non-zero value means true, hence the comparison
    // with FALSE.
    seen.push_back({::IsWindowVisible(dialog.GetSafeHwnd()) != FALSE, CQnSystem::instance()->interactivePick()});
  });
  PlotLayoutEx picked;
  std::wstring selected;
  bool visibleAfter = false;
  const INT_PTR result = Run(dialog,
                             DialogScript::ForTemplate(kPageSetupTemplate)
                                 .pick(kPlotArea, L"Window")
                                 .inspect([&](DialogRobot& r) {
                                   picked = dialog.record();
                                   selected = SelectedText(r, kPlotArea);
                                   visibleAfter = ::IsWindowVisible(r.dialog()) != FALSE;
                                 })
                                 .click(kOk),
                             [&] { AnswerCorners(L"10,20", L"60,5"); });
  EXPECT_EQ(result, IDOK);
  // There is one look per corner prompt. The count is asserted first because the loop would pass
  // without checking anything if no prompt had come.
  ASSERT_EQ(seen.size(), 2u);
  for (const Seen& s : seen) {
    EXPECT_FALSE(s.dialogVisible);
    EXPECT_EQ(s.pickSetting, 1);
  }
  EXPECT_TRUE(visibleAfter);
  // During the prompts the setting was 1; afterwards the host's own 3 must be back.
  EXPECT_EQ(CQnSystem::instance()->interactivePick(), kHostPickSetting);
  EXPECT_NE(Transcript().find(L"\nSpecify window for printing"), std::wstring::npos);

  EXPECT_EQ(selected, L"Window");
  EXPECT_EQ(picked.plotArea, 4);
  // The window is the display bounding box of (20, -10) and (5, -60).
  EXPECT_NEAR(picked.plotWindowAreaxmin, 5, 1e-9);
  // Compared with a tolerance because a rotation by pi / 2 is not exact in floating point. The
  // values are sorted: of -10 and -60 the smaller becomes ymin.
  EXPECT_NEAR(picked.plotWindowAreaymin, -60, 1e-9);
  EXPECT_NEAR(picked.plotWindowAreaxmax, 20, 1e-9);
  EXPECT_NEAR(picked.plotWindowAreaymax, -10, 1e-9);
  // The corners stay as picked, in world coordinates.
  EXPECT_DOUBLE_EQ(picked.plotWindowAreaLBX, 10);
  EXPECT_DOUBLE_EQ(picked.plotWindowAreaLBY, 20);
  // These fields are not sorted. The second corner (60, 5) lands here although its y is below the
  // 20 of the first one.
  EXPECT_DOUBLE_EQ(picked.plotWindowAreaRTX, 60);
  EXPECT_DOUBLE_EQ(picked.plotWindowAreaRTY, 5);

  const PlotLayoutEx stored = StoredRecord(LayoutId(L"Layout1"));
  EXPECT_EQ(stored.plotArea, 4);
  EXPECT_NEAR(stored.plotWindowAreaxmin, 5, 1e-9);
  EXPECT_NEAR(stored.plotWindowAreaymax, -10, 1e-9);
}

// Makes every pick fail twice: once by choosing Window in the list, which shows how list and
// record recover, and once by calling PickPlotWindow directly, which shows its return code.
TEST_F(PageSetupPlotAreaTest, AFailedPickKeepsTheRecordAndTheList) {
  struct Case {
    const char* name;
    // Kept as a function because the same answers are queued twice, for the pick from the list and
    // for the direct call.
    std::function<void(vx::user::ScriptedUser&)> answers;
    int result;
    std::wstring printed;
  };
  // A window fails if either side is zero: x runs from 10 to 10 in the first case, y from 20 to 20
  // in the second. Esc gives another code and message, whichever corner it comes at.
  const Case cases[] = {
      {"too narrow", [](auto& u) {
         u.expectPrompt(L"first corner", L"10,20");
         u.expectPrompt(L"opposite corner", L"10,40");
       },
       kPickTooSmall, L"\nWindow is too small *Invalid*\n"},
      {"too low", [](auto& u) {
         u.expectPrompt(L"first corner", L"10,20");
         u.expectPrompt(L"opposite corner", L"30,20");
       },
       kPickTooSmall, L"\nWindow is too small *Invalid*\n"},
      {"Esc at the first corner", [](auto& u) { u.expectPromptCancel(L"first corner"); }, kPickCancelled,
       L"\n*Invalid*"},
      {"Esc at the opposite corner", [](auto& u) {
         u.expectPrompt(L"first corner", L"10,20");
         u.expectPromptCancel(L"opposite corner");
       },
       kPickCancelled, L"\n*Invalid*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOn(L"Layout1", 0);
    // Emptied per case, since the first two cases print the same text and an old line would
    // otherwise satisfy the search.
    vx::host::ClearTranscript();
    PageSetupProbe dialog;
    PlotLayoutEx afterList;
    std::wstring selected;
    bool visible = false;
    int result = 0;
    PlotLayoutEx afterCall;
    std::wstring printed;
    DialogScript script = DialogScript::ForTemplate(kPageSetupTemplate);
    const INT_PTR end = Run(dialog,
                            script.pick(kPlotArea, L"Window")
                                .inspect([&](DialogRobot& r) {
                                  // Record, selection and transcript are copied before the second
                                  // pick, so they describe the pick from the list alone.
                                  afterList = dialog.record();
                                  selected = SelectedText(r, kPlotArea);
                                  visible = ::IsWindowVisible(r.dialog()) != FALSE;
                                  printed = Transcript();
                                  // Has to come before the call below, which prompts at once and
                                  // needs its answers waiting.
                                  c.answers(user);
                                  result = dialog.PickPlotWindow();
                                  afterCall = dialog.record();
                                })
                                .click(kOk),
                            [&] { c.answers(user); });
    // The dialog survives both failures and still accepts OK.
    EXPECT_EQ(end, IDOK);
    EXPECT_EQ(selected, L"Display");
    EXPECT_TRUE(visible);
    EXPECT_EQ(result, c.result);
    EXPECT_NE(printed.find(c.printed), std::wstring::npos) << vx::WideToUtf8(printed);
    EXPECT_EQ(CQnSystem::instance()->interactivePick(), kHostPickSetting);
    // After either failure the record must still have Display as its area and an empty window,
    // with no half-picked corner left in it.
    for (const PlotLayoutEx* record : {&afterList, &afterCall}) {
      EXPECT_EQ(record->plotArea, 0);
      EXPECT_EQ(record->plotWindowAreaxmax, 0);
      EXPECT_EQ(record->plotWindowAreaymax, 0);
    }
    // OK was pressed, so this also shows that a failed pick does not reach the layout by way of a
    // normal save.
    EXPECT_EQ(StoredRecord(LayoutId(L"Layout1")).plotArea, 0);
  }
}

TEST_F(PageSetupPlotAreaTest, ANonPointAnswerIsRefusedAndTheFirstCornerAskedAgain) {
  StartOn(L"Layout1", 0);
  PageSetupProbe dialog;
  PlotLayoutEx picked;
  Run(dialog,
      DialogScript::ForTemplate(kPageSetupTemplate)
          .pick(kPlotArea, L"Window")
          .inspect([&](DialogRobot&) { picked = dialog.record(); })
          .cancel(),
      [&] {
        // "left" is refused and the first corner asked again. "1,2" is accepted, but the refusal
        // of "up" sends the pick back to the first corner and drops that point, so the window
        // comes from (3, 4) and (7, 9).
        user.expectPrompt(L"Specify first corner: ", L"left");
        user.expectPrompt(L"Specify first corner: ", L"1,2");
        user.expectPrompt(L"Specify opposite corner: ", L"up");
        AnswerCorners(L"3,4", L"7,9");
      });
  const std::wstring transcript = Transcript();
  const std::wstring refusal = L"Invalid window specification.\n";
  const std::size_t first = transcript.find(refusal);
  ASSERT_NE(first, std::wstring::npos);
  // Searching from one past the first hit proves a second refusal, one for each wrong answer.
  EXPECT_NE(transcript.find(refusal, first + 1), std::wstring::npos);
  EXPECT_EQ(picked.plotArea, 4);
  EXPECT_DOUBLE_EQ(picked.plotWindowAreaxmin, 3);
  EXPECT_DOUBLE_EQ(picked.plotWindowAreaymin, 4);
  EXPECT_DOUBLE_EQ(picked.plotWindowAreaxmax, 7);
  EXPECT_DOUBLE_EQ(picked.plotWindowAreaymax, 9);
}

// Runs the same Esc with no parent, under the manager and under another dialog. The dialog itself
// must end with IDCANCEL in all three cases; only the manager may be closed along with it.
TEST_F(PageSetupPlotAreaTest, EscThatTheHostEndedCancelsTheDialogAndAPageSetupManagerAboveIt) {
  struct Case {
    const char* name;
    int parent;  // 0 none, 1 the manager, 2 another dialog
    bool parentEnds;
  };
  const Case cases[] = {
      {"no parent", 0, false},
      {"the page setup manager", 1, true},
      {"another dialog", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOn(L"Layout1", 0);
    const PlotLayoutEx before = StoredRecord(LayoutId(L"Layout1"));
    // This is what sets the case apart from an ordinary Esc at the first corner, which leaves the
    // dialog open and prints *Invalid*. It is set again for every case, before the dialog opens.
    vx::host::SetManualInput(0);
    vx::host::ClearTranscript();
    DialogScript child = DialogScript::ForTemplate(kPageSetupTemplate);
    // The script has no closing step, since the cancelled prompt itself must end the dialog.
    child.pick(kPlotArea, L"Window");
    INT_PTR childResult = 0;
    if (c.parent == 0) {
      PageSetupProbe dialog;
      childResult = Run(dialog, child, [&] { user.expectPromptCancel(L"first corner"); });
    } else {
      // Runs inside the parent's button handler and returns only when the child has closed. The
      // parent therefore sees the effect of the Esc once this call is over.
      auto openChild = [&](CWnd* parent) {
        PageSetupProbe dialog(kPageSetupTemplate, parent);
        const OdDbObjectId current = db->currentLayoutId();
        EXPECT_TRUE(dialog.SetPlotSettings(&current, nullptr));
        childResult = dialog.DoModal();
      };
      CVxPlotPageSetupMgrDlg manager(openChild);
      COtherParentDlg other(openChild);
      // Both parents are constructed but only the chosen one is shown. The cast gives the two
      // branches the common type CDialog.
      CDialog& parent = c.parent == 1 ? static_cast<CDialog&>(manager) : other;
      DialogScript parentScript = DialogScript::ForTemplate(kPageSetupTemplate).click(kPreviewButton);
      bool parentOpen = false;
      // Added only where the parent should stay open. DoModal returns IDCANCEL either way, by this
      // cancel or by the child's, so parentOpen is what tells the two apart.
      if (!c.parentEnds) parentScript.inspect([&](DialogRobot& r) { parentOpen = !r.closed(); }).cancel();
      // Parent and child share a template, so the parent's script has to be queued first, then the
      // child's, then the prompt that the child asks.
      user.expectDialog(parentScript);
      user.expectDialog(child);
      user.expectPromptCancel(L"first corner");
      EXPECT_EQ(parent.DoModal(), IDCANCEL);
      user.finish();
      EXPECT_EQ(parentOpen, !c.parentEnds);
    }
    EXPECT_EQ(childResult, IDCANCEL);
    EXPECT_EQ(Transcript().find(L"*Invalid*"), std::wstring::npos);
    EXPECT_EQ(CQnSystem::instance()->interactivePick(), kHostPickSetting);
    // Window was chosen before the Esc, and the layout must not show it.
    EXPECT_EQ(StoredRecord(LayoutId(L"Layout1")).plotArea, before.plotArea);
  }
}

TEST_F(PageSetupPlotAreaTest, WindowWithAWindowSetChangesWithoutAPick) {
  StartOn(L"Layout1", 0);
  // Comes after StartOn, which would otherwise reset the window to zero. No corner answers are
  // queued, as no prompt is expected.
  Edit(LayoutId(L"Layout1"), [](OdDbPlotSettings& s) { s.setPlotWindowArea(1, 2, 30, 40); });
  PageSetupProbe dialog;
  PlotLayoutEx after;
  Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                  .pick(kPlotArea, L"Window")
                  .inspect([&](DialogRobot&) { after = dialog.record(); })
                  .click(kOk));
  EXPECT_EQ(after.plotArea, 4);
  EXPECT_EQ(after.plotWindowAreaxmin, 1);
  EXPECT_EQ(after.plotWindowAreaymax, 40);
  EXPECT_EQ(Transcript().find(L"Specify window"), std::wstring::npos);
  EXPECT_EQ(StoredRecord(LayoutId(L"Layout1")).plotArea, 4);
}

// A window that is already set does not keep the button from asking, unlike the choice of Window
// in the list. The new corners reach the dialog's record at once but the layout only with OK,
// which is never pressed here.
TEST_F(PageSetupPlotAreaTest, TheWindowButtonPicksAgainAndCancelStoresNothing) {
  // Plan A3 plots the window (0, 0)-(100, 50).
  SetCurrentLayout(L"Plan A3");
  const PlotLayoutEx before = StoredRecord(db->currentLayoutId());
  // The test needs a layout that already plots a window; with another area it would say nothing
  // about picking again.
  ASSERT_EQ(before.plotArea, 4);
  PageSetupProbe dialog;
  PlotLayoutEx after;
  const INT_PTR result = Run(dialog,
                             DialogScript::ForTemplate(kPageSetupTemplate)
                                 .click(kWindowButton)
                                 .inspect([&](DialogRobot&) { after = dialog.record(); })
                                 .click(kCancel),
                             [&] { AnswerCorners(L"5,6", L"25,16"); });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_DOUBLE_EQ(after.plotWindowAreaxmin, 5);
  EXPECT_DOUBLE_EQ(after.plotWindowAreaxmax, 25);
  const PlotLayoutEx stored = StoredRecord(db->currentLayoutId());
  EXPECT_EQ(stored.plotWindowAreaxmin, before.plotWindowAreaxmin);
  EXPECT_EQ(stored.plotWindowAreaxmax, before.plotWindowAreaxmax);
  EXPECT_EQ(stored.plotWindowAreaymax, before.plotWindowAreaymax);
}

// Stores a scale, a centring flag and an origin, then chooses Layout. A fit and centring have to
// be switched off, while a scale that is not a fit stays.
TEST_F(PageSetupPlotAreaTest, LayoutTurnsOffFittingAndCentring) {
  struct Case {
    const char* name;
    bool useStandard;
    int scaleType;
    bool centred;
    bool fitAfter;
    double numerator, denominator;
    bool centredAfter;
  };
  // The stored custom scale is 2:5 in every case. Leaving a fit must give 1:1 and not bring back
  // 2:5, whereas the centred case, which uses the custom scale, keeps 2:5.
  const Case cases[] = {
      {"fitting", true, 0, false, false, 1.0, 1.0, false},
      {"centred", false, 16, true, false, 2.0, 5.0, false},
      {"a standard scale that is not a fit", true, 16, false, true, 1.0, 1.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOn(L"Layout1", 0);
    Edit(LayoutId(L"Layout1"), [&](OdDbPlotSettings& s) {
      s.setUseStandardScale(c.useStandard);
      s.setStdScaleType(static_cast<OdDbPlotSettings::StdScaleType>(c.scaleType));
      s.setCustomPrintScale(2.0, 5.0);
      s.setPlotCentered(c.centred);
      // An origin other than zero makes its reset visible when centring is switched off.
      s.setPlotOrigin(12.0, 8.0);
    });
    PageSetupProbe dialog;
    PlotLayoutEx after;
    Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                    .pick(kPlotArea, L"Layout")
                    .inspect([&](DialogRobot&) { after = dialog.record(); })
                    .cancel());
    EXPECT_EQ(after.plotArea, 5);
    EXPECT_EQ(after.plotUseStandard, c.fitAfter);
    // Skips the standard scale that is not a fit: for that case only the flag is checked, so its
    // 1.0 and 1.0 in the table are not used.
    if (!c.useStandard || c.scaleType == 0) {
      EXPECT_EQ(after.plotnumerator, c.numerator);
      EXPECT_EQ(after.plotdenominator, c.denominator);
    }
    EXPECT_EQ(after.plotCentered, c.centredAfter);
    // The origin goes from (12, 8) to (0, 0) when Layout ends the centring; for a plot that was
    // not centred it is not checked.
    if (c.centred) {
      EXPECT_EQ(after.plotOrginX, 0.0);
      EXPECT_EQ(after.plotOrginY, 0.0);
    }
  }
}

// Choosing View takes the first view of the drawing, Front, and puts its name into the record
// before the view list is touched. Picking Detail then replaces the name, and OK stores the area
// and that last name.
TEST_F(PageSetupPlotAreaTest, ViewTakesANamedViewAndTheViewListChangesIt) {
  StartOn(L"Model", 0);
  PageSetupProbe dialog;
  std::wstring shownView;
  std::wstring nameOnView;
  std::wstring nameAfterPick;
  const INT_PTR result = Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                                         .pick(kPlotArea, L"View")
                                         .inspect([&](DialogRobot& r) {
                                           // The list and the record are read in the same step, to
                                           // show that the view on screen is also the one the
                                           // record names.
                                           shownView = SelectedText(r, kView);
                                           nameOnView = dialog.record().plotViewName.c_str();
                                           EXPECT_EQ(dialog.record().plotArea, 3);
                                         })
                                         .pick(kView, L"Detail")
                                         .inspect([&](DialogRobot&) {
                                           nameAfterPick = dialog.record().plotViewName.c_str();
                                         })
                                         .click(kOk));
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(shownView, L"Front");
  EXPECT_EQ(nameOnView, L"Front");
  EXPECT_EQ(nameAfterPick, L"Detail");
  const PlotLayoutEx stored = StoredRecord(LayoutId(L"Model"));
  EXPECT_EQ(stored.plotArea, 3);
  EXPECT_EQ(std::wstring(stored.plotViewName.c_str()), L"Detail");
}

}  // namespace
