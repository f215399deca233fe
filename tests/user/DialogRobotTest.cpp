// The robot acts on live dialogs as a person would: the notifications each
// action sends, in Windows' order, what it reads back, and the actions it
// refuses without changing anything.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "base/Utf.h"
#include "user/dialog_robot.h"

namespace vx::test {
namespace {

using vx::user::DialogRobot;
using vx::user::RobotResult;
using Notes = std::vector<std::string>;

// Turns a notification into readable text such as "1101 CBN_SELCHANGE". The number alone is
// ambiguous, because codes overlap between control kinds: 1 is CBN_SELCHANGE from a combo box and
// LBN_SELCHANGE from a list box. The message and the control's id therefore choose the table, and
// a new control in the test dialogs needs its id in the matching branch below to get names.
std::string CodeName(int id, UINT message, UINT code) {
  static const std::pair<UINT, const char*> kCommands[] = {
      {EN_SETFOCUS, "EN_SETFOCUS"},   {EN_KILLFOCUS, "EN_KILLFOCUS"}, {EN_CHANGE, "EN_CHANGE"},
      {EN_UPDATE, "EN_UPDATE"},       {EN_MAXTEXT, "EN_MAXTEXT"}};
  static const std::pair<UINT, const char*> kCombo[] = {
      {CBN_SELCHANGE, "CBN_SELCHANGE"}, {CBN_SETFOCUS, "CBN_SETFOCUS"},   {CBN_KILLFOCUS, "CBN_KILLFOCUS"},
      {CBN_EDITCHANGE, "CBN_EDITCHANGE"}, {CBN_EDITUPDATE, "CBN_EDITUPDATE"}, {CBN_DROPDOWN, "CBN_DROPDOWN"},
      {CBN_CLOSEUP, "CBN_CLOSEUP"},     {CBN_SELENDOK, "CBN_SELENDOK"},   {CBN_SELENDCANCEL, "CBN_SELENDCANCEL"}};
  static const std::pair<UINT, const char*> kList[] = {
      {LBN_SELCHANGE, "LBN_SELCHANGE"}, {LBN_DBLCLK, "LBN_DBLCLK"}, {LBN_SETFOCUS, "LBN_SETFOCUS"},
      {LBN_KILLFOCUS, "LBN_KILLFOCUS"}};
  static const std::pair<UINT, const char*> kNotify[] = {
      {LVN_ITEMCHANGING, "LVN_ITEMCHANGING"}, {LVN_ITEMCHANGED, "LVN_ITEMCHANGED"},
      {LVN_BEGINLABELEDIT, "LVN_BEGINLABELEDIT"}, {LVN_ENDLABELEDIT, "LVN_ENDLABELEDIT"},
      {LVN_KEYDOWN, "LVN_KEYDOWN"}, {NM_CLICK, "NM_CLICK"}, {NM_SETFOCUS, "NM_SETFOCUS"},
      {NM_KILLFOCUS, "NM_KILLFOCUS"}, {TCN_SELCHANGING, "TCN_SELCHANGING"}, {TCN_SELCHANGE, "TCN_SELCHANGE"},
      {NM_RELEASEDCAPTURE, "NM_RELEASEDCAPTURE"}, {NM_CUSTOMDRAW, "NM_CUSTOMDRAW"}};
  auto find = [code](const auto& table) -> const char* {
    for (const auto& [value, name] : table)
      if (value == code) return name;
    // Null means the table has no such code, and the caller falls back to the number.
    return nullptr;
  };
  const char* name = nullptr;
  if (message == WM_NOTIFY) {
    // One table serves all the common controls here, as their WM_NOTIFY codes do not overlap.
    name = find(kNotify);
  } else if (id == IDC_ROBOT_DEVICE || id == IDC_ROBOT_SCALE) {
    name = find(kCombo);
  } else if (id == IDC_LISTS_SHEETS) {
    name = find(kList);
  } else if (id == IDC_ROBOT_NAME || id == IDC_ROBOT_FILE || id == IDC_DETAILS_COPIES || id == IDC_LISTS_HIDDEN) {
    name = find(kCommands);
  } else if (code == BN_CLICKED) {
    name = "BN_CLICKED";
  }
  // The cast shows an unnamed WM_NOTIFY code in its usual negative form: NM_DBLCLK would read -3
  // rather than 4294967293.
  return std::to_string(id) + " " + (name ? name : std::to_string(static_cast<int>(code)));
}

// Keeps every WM_COMMAND and WM_NOTIFY the dialog gets from its controls,
// then lets the dialog's own message map answer it.
template <class Base>
class Recording : public Base {
 public:
  // Public so that a test can empty it once the dialog is open and read it after an action.
  Notes notes;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // A control's notification carries its window handle in lParam; menu and accelerator commands
    // have zero there and are left out. The low word of wParam is the control's id and the high
    // word the code.
    if (lParam) notes.push_back(CodeName(LOWORD(wParam), WM_COMMAND, HIWORD(wParam)));
    return Base::OnCommand(wParam, lParam);
  }
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    // Every WM_NOTIFY structure begins with an NMHDR, so this view is valid whichever control sent
    // it.
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Painting notifications are not the person's doing.
    if (header->code != static_cast<UINT>(NM_CUSTOMDRAW))
      notes.push_back(CodeName(static_cast<int>(header->idFrom), WM_NOTIFY, header->code));
    // The base's answer and result go back unchanged, so recording does not affect a handler that
    // refuses something, such as a label edit.
    return Base::OnNotify(wParam, lParam, result);
  }
};

// An action on a fresh dialog and the notifications it must send.
struct NotificationCase {
  // Shown through SCOPED_TRACE when the case fails.
  const char* name;
  bool lists;  // the lists dialog rather than the plot-like one
  // Only the result this returns is checked; a case may take preparatory steps first.
  std::function<RobotResult(DialogRobot&)> act;
  // Compared as a whole, so order, repeats and extra notifications all matter.
  Notes expected;
};

// Opens the dialogs modeless, so the test body keeps control and can call the robot directly
// instead of waiting inside DoModal.
class DialogRobotTest : public DialogTest {
 protected:
  void ExpectNotifications(std::span<const NotificationCase> cases);
  // A modeless dialog, shown and active as DoModal would show it.
  template <class D>
  void Open(D& dialog, UINT templateId) {
    ASSERT_TRUE(dialog.Create(templateId));
    vx::win32::ShowDialog(dialog.GetSafeHwnd());
    // Handles the messages queued by creating and showing the dialog, so that none of them arrives
    // in the middle of a robot action.
    vx::win32::PumpMessages();
  }
};

// The lists start with the control that loses the focus: 1100, the name edit, in the plot-like
// dialog, and 1300, the sheet list, in the other. Where the action works on that very control, as
// in typing a name or selecting a sheet, no such entry comes first. Closing with the close box
// differs from Cancel: the click on 2 is reported before the focus loss, not after it.
TEST_F(DialogRobotTest, EachActionSendsTheNotificationsWindowsSends) {
  // Picking "dwg to pdf.pc3" finds "DWG To PDF.pc3", so case does not matter. Picking the selected
  // item again still opens and closes the list but sends no CBN_SELCHANGE. Typing "ab" sends one
  // EN_UPDATE and EN_CHANGE pair for each character, and leaving the edit moves the focus to 1101.
  // An accepted label edit sends a second pair of item-change notifications after
  // LVN_ENDLABELEDIT, for the new text.
  const NotificationCase cases[] = {
      {"pick a combo item", false, [](DialogRobot& r) { return r.pick(IDC_ROBOT_DEVICE, L"dwg to pdf.pc3"); },
       {"1100 EN_KILLFOCUS", "1101 CBN_SETFOCUS", "1101 CBN_DROPDOWN", "1101 CBN_SELENDOK", "1101 CBN_CLOSEUP",
        "1101 CBN_SELCHANGE"}},
      {"pick the item already selected", false, [](DialogRobot& r) { return r.pick(IDC_ROBOT_DEVICE, 0); },
       {"1100 EN_KILLFOCUS", "1101 CBN_SETFOCUS", "1101 CBN_DROPDOWN", "1101 CBN_SELENDOK", "1101 CBN_CLOSEUP"}},
      {"type into an edit and leave it", false, [](DialogRobot& r) { return r.type(IDC_ROBOT_NAME, L"ab"); },
       {"1100 EN_UPDATE", "1100 EN_CHANGE", "1100 EN_UPDATE", "1100 EN_CHANGE", "1100 EN_KILLFOCUS",
        "1101 CBN_SETFOCUS"}},
      {"check a box", false, [](DialogRobot& r) { return r.check(IDC_ROBOT_TOFILE); },
       {"1100 EN_KILLFOCUS", "1102 BN_CLICKED"}},
      {"check a box already checked", false,
       [](DialogRobot& r) {
         // This check sends the one BN_CLICKED in the expected list; the second finds the box
         // checked and must succeed without clicking, since a click would clear it again.
         r.check(IDC_ROBOT_TOFILE);
         return r.check(IDC_ROBOT_TOFILE);
       },
       {"1100 EN_KILLFOCUS", "1102 BN_CLICKED"}},
      {"click a push button", true, [](DialogRobot& r) { return r.click(IDCANCEL); },
       {"1300 LBN_KILLFOCUS", "2 BN_CLICKED"}},
      {"select a list item", true, [](DialogRobot& r) { return r.select(IDC_LISTS_SHEETS, L"Layout1"); },
       {"1300 LBN_SELCHANGE"}},
      {"select a list-view item", true, [](DialogRobot& r) { return r.select(IDC_LISTS_LAYOUTS, 1); },
       {"1300 LBN_KILLFOCUS", "1301 NM_SETFOCUS", "1301 LVN_ITEMCHANGING", "1301 LVN_ITEMCHANGED", "1301 NM_CLICK"}},
      {"check a list-view item", true, [](DialogRobot& r) { return r.checkItem(IDC_LISTS_LAYOUTS, 2); },
       {"1300 LBN_KILLFOCUS", "1301 NM_SETFOCUS", "1301 LVN_ITEMCHANGING", "1301 LVN_ITEMCHANGED", "1301 NM_CLICK"}},
      {"edit a list-view label", true,
       [](DialogRobot& r) { return r.editLabel(IDC_LISTS_LAYOUTS, 0, L"Sheet"); },
       {"1300 LBN_KILLFOCUS", "1301 NM_SETFOCUS", "1301 LVN_ITEMCHANGING", "1301 LVN_ITEMCHANGED", "1301 NM_CLICK",
        "1301 LVN_KEYDOWN", "1301 LVN_BEGINLABELEDIT", "1301 NM_KILLFOCUS", "1301 LVN_ENDLABELEDIT",
        "1301 LVN_ITEMCHANGING", "1301 LVN_ITEMCHANGED", "1301 NM_SETFOCUS"}},
      {"switch a tab", true, [](DialogRobot& r) { return r.tab(IDC_LISTS_PAGES, 1); },
       {"1300 LBN_KILLFOCUS", "1302 TCN_SELCHANGING", "1302 TCN_SELCHANGE", "1302 NM_CLICK"}},
      {"close with the close box", true, [](DialogRobot& r) { return r.close(); },
       {"2 BN_CLICKED", "1300 LBN_KILLFOCUS"}},
      {"cancel with the Cancel button", false, [](DialogRobot& r) { return r.cancel(); },
       {"1100 EN_KILLFOCUS", "2 BN_CLICKED"}},
  };
  ExpectNotifications(cases);
}

// What the window system beneath must do as Windows does for these: a
// group box (above the radio buttons in z-order, as in most templates)
// answers HTTRANSPARENT so the click reaches the button beneath, and Tab
// from the edit inside a combo goes on from the combo.
TEST_F(DialogRobotTest, ControlsUnderAGroupBoxAndAfterAComboEditTakeInputAsOnWindows) {
  // The three characters of "1:5" give three pairs of CBN_EDITUPDATE and CBN_EDITCHANGE. The
  // closing CBN_KILLFOCUS shows that Tab left the whole combo and not just its inner edit.
  const NotificationCase cases[] = {
      {"choose a radio button inside a group box", false,
       [](DialogRobot& r) { return r.check(IDC_ROBOT_LANDSCAPE); }, {"1100 EN_KILLFOCUS", "1105 BN_CLICKED"}},
      {"type into a drop-down combo and leave it", false, [](DialogRobot& r) { return r.type(IDC_ROBOT_SCALE, L"1:5"); },
       {"1100 EN_KILLFOCUS", "1106 CBN_SETFOCUS", "1106 CBN_EDITUPDATE", "1106 CBN_EDITCHANGE", "1106 CBN_EDITUPDATE",
        "1106 CBN_EDITCHANGE", "1106 CBN_EDITUPDATE", "1106 CBN_EDITCHANGE", "1106 CBN_KILLFOCUS"}},
  };
  ExpectNotifications(cases);
}

// Runs each case on a dialog of its own, so the focus, selection and checks left by one action
// cannot alter the notifications of the next.
void DialogRobotTest::ExpectNotifications(std::span<const NotificationCase> cases) {
  for (const NotificationCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CDialog> dialog;
    // CDialog has no such member, so its address is taken while the concrete type is known. It
    // stays valid after the move below, which hands over ownership and leaves the object where it
    // is.
    Notes* notes = nullptr;
    if (c.lists) {
      auto lists = std::make_unique<Recording<CRobotListsDialog>>();
      notes = &lists->notes;
      Open(*lists, IDD_ROBOT_LISTS);
      dialog = std::move(lists);
    } else {
      auto plot = std::make_unique<Recording<CRobotTestDialog>>();
      notes = &plot->notes;
      Open(*plot, IDD_ROBOT_TEST);
      dialog = std::move(plot);
    }
    // Drops what opening the dialog sent, such as the first focus notification, so only the
    // action's own remain.
    notes->clear();
    DialogRobot robot(dialog->GetSafeHwnd());
    const RobotResult result = c.act(robot);
    // The result converts to true on success; otherwise its message says why the robot refused.
    EXPECT_TRUE(result) << vx::WideToUtf8(result.message);
    EXPECT_EQ(*notes, c.expected);
    // The window goes while its C++ object still exists; the object is deleted at the end of this
    // pass.
    dialog->DestroyWindow();
  }
}

// Works through one dialog in order, and later steps rely on earlier ones: the file edit can be
// typed into only once the plot-to-file box is checked.
TEST_F(DialogRobotTest, TheDialogsOwnHandlersAnswerAndTheRobotReadsWhatIsShown) {
  CRobotTestDialog dialog;
  Open(dialog, IDD_ROBOT_TEST);
  DialogRobot robot(dialog.GetSafeHwnd());
  // The starting state, without which the enabled check further down would prove nothing.
  EXPECT_FALSE(robot.enabled(IDC_ROBOT_FILE));

  ASSERT_TRUE(robot.pick(IDC_ROBOT_DEVICE, L"PublishToWeb PNG.pc3"));
  // The status text is written by the dialog, not the robot, so it shows that the dialog's handler
  // ran.
  EXPECT_EQ(robot.text(IDC_ROBOT_STATUS), L"Device: PublishToWeb PNG.pc3");
  // Indexes start at 0, so 2 is the third of the items listed below.
  EXPECT_EQ(robot.selection(IDC_ROBOT_DEVICE), 2);
  ASSERT_TRUE(robot.type(IDC_ROBOT_NAME, L"A1 图纸"));
  EXPECT_EQ(robot.text(IDC_ROBOT_STATUS), L"Name: A1 图纸");
  ASSERT_TRUE(robot.check(IDC_ROBOT_TOFILE));
  EXPECT_EQ(robot.checked(IDC_ROBOT_TOFILE), BST_CHECKED);
  EXPECT_TRUE(robot.enabled(IDC_ROBOT_FILE));
  ASSERT_TRUE(robot.type(IDC_ROBOT_FILE, L"/tmp/a.pdf"));
  ASSERT_TRUE(robot.type(IDC_ROBOT_SCALE, L"1:1"));
  EXPECT_EQ(robot.selection(IDC_ROBOT_SCALE), 0);  // the combo's edit selects what it matches
  // Passing false unchecks the box. The file edit is disabled again but keeps its text, which is
  // why m_file still holds the path after OK while m_toFile is 0.
  ASSERT_TRUE(robot.check(IDC_ROBOT_TOFILE, false));
  EXPECT_FALSE(robot.enabled(IDC_ROBOT_FILE));

  const vx::user::ControlState device = robot.state(IDC_ROBOT_DEVICE);
  EXPECT_EQ(device.kind, vx::user::ControlKind::Combo);
  // The combo box is described by the caption "Device:", whereas the check box further down has
  // its own text as label.
  EXPECT_EQ(device.label, L"Device:");
  EXPECT_EQ(device.items, (std::vector<std::wstring>{L"None", L"DWG To PDF.pc3", L"PublishToWeb PNG.pc3"}));
  EXPECT_EQ(robot.state(IDC_ROBOT_TOFILE).label, L"Plot to file");

  // OK runs the dialog's data exchange.
  ASSERT_TRUE(robot.ok());
  // Checked before the members, which hold the final values only when OK has gone through.
  EXPECT_TRUE(robot.closed());
  EXPECT_EQ(dialog.m_name, CString(L"A1 图纸"));
  EXPECT_EQ(dialog.m_device, CString(L"PublishToWeb PNG.pc3"));
  EXPECT_EQ(dialog.m_file, CString(L"/tmp/a.pdf"));
  EXPECT_EQ(dialog.m_toFile, 0);
  // For a modeless dialog, OK ends and hides it but does not destroy the window.
  dialog.DestroyWindow();
}

// Each refusal must give a false result, the exact message, and controls whose text and selection
// are as before.
TEST_F(DialogRobotTest, RefusedActionsSayWhyAndChangeNothing) {
  struct Case {
    const char* name;
    std::function<RobotResult(DialogRobot&)> act;
    // Compared in full, so rewording a robot message means changing it here too.
    const wchar_t* message;
  };
  // The cases cover a missing control, the wrong kind of control, a missing item or tab, a hidden
  // control and a missing wizard button. Index 3 is the first one out of range in a list of three,
  // whose valid indexes are 0 to 2.
  const Case cases[] = {
      {"no such control", [](DialogRobot& r) { return r.click(4242); }, L"there is no control 4242"},
      {"not a combo", [](DialogRobot& r) { return r.pick(IDC_LISTS_SHEETS, 0); },
       L"control 1300 is a list box: pick needs a combo box"},
      {"no such item", [](DialogRobot& r) { return r.select(IDC_LISTS_SHEETS, L"Layout9"); },
       L"control 1300 has no item \"Layout9\""},
      {"index out of range", [](DialogRobot& r) { return r.select(IDC_LISTS_LAYOUTS, 3); },
       L"control 1301 has no item 3 (it has 3)"},
      {"hidden", [](DialogRobot& r) { return r.type(IDC_LISTS_HIDDEN, L"x"); }, L"control 1303 is hidden"},
      {"no such tab", [](DialogRobot& r) { return r.tab(IDC_LISTS_PAGES, L"Plot"); },
       L"control 1302 has no tab \"Plot\""},
      {"not a wizard", [](DialogRobot& r) { return r.next(); }, L"this dialog has no Next button (not a wizard)"},
      {"typing into a list", [](DialogRobot& r) { return r.type(IDC_LISTS_LAYOUTS, L"x"); },
       L"control 1301 is a list view: type needs an edit box or a combo box"},
  };
  CRobotListsDialog dialog;
  Open(dialog, IDD_ROBOT_LISTS);
  DialogRobot robot(dialog.GetSafeHwnd());
  // One snapshot serves all the cases because they share the dialog and none may change it. If one
  // did, the later cases would fail as well, so the first trace reported is the one to look at.
  const auto before = robot.controls();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RobotResult result = c.act(robot);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.message, c.message);
    const auto after = robot.controls();
    // Fatal, because the loop below uses the same index in both lists.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
      EXPECT_EQ(after[i].text, before[i].text);
      EXPECT_EQ(after[i].selected, before[i].selected);
    }
  }
  dialog.DestroyWindow();
}

// Covers what the robot refuses itself and what the dialog refuses after the robot has acted. Only
// the first gives a failed result; the second shows just in the item's text.
TEST_F(DialogRobotTest, DisabledControlsAndRefusedLabelsStayAsTheyWere) {
  CRobotTestDialog plot;
  Open(plot, IDD_ROBOT_TEST);
  DialogRobot robot(plot.GetSafeHwnd());
  // The plot-to-file box is unchecked in a new dialog, so this edit is disabled.
  const RobotResult typed = robot.type(IDC_ROBOT_FILE, L"x");
  EXPECT_EQ(typed.message, L"control 1103 is disabled");
  EXPECT_EQ(robot.text(IDC_ROBOT_FILE), L"");
  // A radio button is cleared by choosing another in its group, so a request to uncheck one is
  // refused with that advice.
  EXPECT_EQ(robot.check(IDC_ROBOT_PORTRAIT, false).message,
            L"control 1104 is a radio button: choose another one of its group");
  // A drop-down list has no edit part to type into, unlike the scale combo.
  EXPECT_EQ(robot.type(IDC_ROBOT_DEVICE, L"x").message, L"control 1101 is a drop-down list: use pick");
  plot.DestroyWindow();

  // The lists dialog refuses an empty label: the item keeps its text.
  CRobotListsDialog lists;
  Open(lists, IDD_ROBOT_LISTS);
  DialogRobot listRobot(lists.GetSafeHwnd());
  // The call succeeds because the edit was carried out to its end; whether the new text was kept
  // has to be read from the items.
  ASSERT_TRUE(listRobot.editLabel(IDC_LISTS_LAYOUTS, 1, L""));
  EXPECT_EQ(listRobot.items(IDC_LISTS_LAYOUTS)[1], L"Layout1");
  // Leaving with Esc also counts as success, although the typed text is dropped.
  ASSERT_TRUE(listRobot.editLabel(IDC_LISTS_LAYOUTS, 1, L"Plan", false));  // Esc
  EXPECT_EQ(listRobot.items(IDC_LISTS_LAYOUTS)[1], L"Layout1");
  // The same item and text with the edit confirmed, which shows that Esc alone kept "Plan" out
  // before.
  ASSERT_TRUE(listRobot.editLabel(IDC_LISTS_LAYOUTS, 1, L"Plan"));
  EXPECT_EQ(listRobot.items(IDC_LISTS_LAYOUTS)[1], L"Plan");
  ASSERT_TRUE(listRobot.checkItem(IDC_LISTS_LAYOUTS, 0));
  // One flag for each of the three items, so this also shows that checking the first left the
  // others alone.
  EXPECT_EQ(listRobot.state(IDC_LISTS_LAYOUTS).itemChecks, (std::vector<bool>{true, false, false}));
  lists.DestroyWindow();
}

}  // namespace
}  // namespace vx::test
