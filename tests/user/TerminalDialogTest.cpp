// The dialog at the terminal: how a dialog is printed, what each action line
// does to it and prints, and the loop that runs a modal dialog from lines.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DialogFixture.h"
#include "TempDir.h"
#include "base/Utf.h"
#include "user/dialog_printout.h"
#include "user/dialog_robot.h"
#include "user/terminal_dialog.h"
#include "user/terminal_user.h"
#include "user/window_hooks.h"

namespace vx::test {
namespace {

using vx::user::DialogRobot;

// The dialog as it opens, the starting state for the action lines below. Ids are right-aligned in
// six columns, a star marks the selected item, and the braces list a combo box's items. The text
// must match to the character, since the tests compare it whole or search for it as one block.
constexpr const wchar_t* kPlotDialogPrintout =
    L"Dialog \"打印 - Robot Test\" (template 100, class CRobotTestDialog)\n"
    L"  1100 edit \"Name:\" = \"\"\n"
    L"  1101 combo \"Device:\" = \"None\" {*None | DWG To PDF.pc3 | PublishToWeb PNG.pc3}\n"
    L"  1102 check \"Plot to file\" = [ ]\n"
    L"  1103 edit \"File name:\" = \"\" (disabled)\n"
    L"    -1 group \"Orientation\"\n"
    L"  1104 radio \"Portrait\" = (o)\n"
    L"  1105 radio \"Landscape\" = ( )\n"
    L"  1106 combo \"Scale:\" = \"1:1\" {*1:1 | 1:2 | 1:10}\n"
    L"  1107 button \"More...\"\n"
    L"  1108 static = \"Copies: 1\"\n"
    L"  1109 static = \"\"\n"
    L"     1 button \"OK\"\n"
    L"     2 button \"Cancel\"\n";

class TerminalDialogTest : public DialogTest {
 protected:
  // Opens the dialog without a modal loop, so the test can act on it between calls. The messages
  // are pumped to let those already waiting take effect before anything is read. It returns void
  // because ASSERT_TRUE needs that.
  void Open(CDialog& dialog, UINT templateId) {
    ASSERT_TRUE(dialog.Create(templateId));
    vx::win32::ShowDialog(dialog.GetSafeHwnd());
    vx::win32::PumpMessages();
  }
  // Carries out one line on the open dialog; gives what it printed.
  std::wstring Perform(HWND dialog, const std::wstring& line, bool* accepted = nullptr) {
    std::wstring printed;
    // The line source reports the end of input at once: perform() is handed its line, so nothing
    // has to be read.
    vx::user::TerminalDialog terminal([](const std::wstring&) { return std::optional<std::wstring>(); },
                                      [&printed](const std::wstring& text) { printed += text; });
    const bool done = terminal.perform(vx::user::DialogQuestionFor(dialog), line);
    if (accepted) *accepted = done;
    return printed;
  }
};

TEST_F(TerminalDialogTest, ADialogIsPrintedAsItsCaptionAndOneLinePerControl) {
  CRobotTestDialog dialog;
  Open(dialog, IDD_ROBOT_TEST);
  EXPECT_EQ(vx::user::DescribeDialog(vx::user::DialogQuestionFor(dialog.GetSafeHwnd())), kPlotDialogPrintout);

  CRobotListsDialog lists;
  Open(lists, IDD_ROBOT_LISTS);
  DialogRobot robot(lists.GetSafeHwnd());
  // Items count from 0: index 2 puts the star on Layout2, and index 1 puts the x on Layout1.
  ASSERT_TRUE(robot.select(IDC_LISTS_SHEETS, 2));
  ASSERT_TRUE(robot.checkItem(IDC_LISTS_LAYOUTS, 1));
  EXPECT_EQ(vx::user::DescribeDialog(vx::user::DialogQuestionFor(lists.GetSafeHwnd())),
            L"Dialog \"Lists\" (template 102, class CRobotListsDialog)\n"
            L"  1300 list \"Sheets:\" {Model | Layout1 | *Layout2}\n"
            L"  1301 listview \"Layouts:\" {[ ] Model | [x] Layout1 | [ ] Layout2}\n"
            L"  1302 tab {*General | Advanced}\n"
            L"  1303 edit = \"\" (hidden)\n"
            L"     1 button \"OK\"\n"
            L"     2 button \"Cancel\"\n");
}

TEST_F(TerminalDialogTest, EachActionLineChangesTheDialogOrSaysWhyNot) {
  struct Case {
    const wchar_t* line;
    const wchar_t* printed;  // what the line prints
    int id;                  // the control to look at afterwards
    const wchar_t* text;     // its text then
    int check;               // its check state then (-1: not a button)
  };
  // An item is looked up by text or by index: no device is called 2, so "pick 1101 2" takes the
  // third one, PublishToWeb PNG.pc3. Blanks at the end of a set line are kept as part of the text,
  // and set without a text empties the edit. A refused line leaves its control as it was.
  const Case cases[] = {
      {L"pick 1101 DWG To PDF.pc3", L"", 1101, L"DWG To PDF.pc3", -1},
      {L"PICK 1101 2", L"", 1101, L"PublishToWeb PNG.pc3", -1},
      {L"pick 1101 Plotter 9", L"! control 1101 has no item \"Plotter 9\"\n", 1101, L"None", -1},
      {L"set 1100 Sheet A  ", L"", 1100, L"Sheet A  ", -1},
      {L"set 1100", L"", 1100, L"", -1},
      {L"set 1103 /tmp/a.pdf", L"! control 1103 is disabled\n", 1103, L"", -1},
      {L"check 1102", L"", 1102, L"Plot to file", 1},
      {L"uncheck 1102", L"", 1102, L"Plot to file", 0},
      {L"check 1104", L"", 1104, L"Portrait", 1},
      {L"uncheck 1104", L"! control 1104 is a radio button: choose another one of its group\n", 1104, L"Portrait",
       1},
      {L"click 1101", L"! control 1101 is a combo box: click needs a push button, a check box, a radio button or a "
                      L"static text\n",
       1101, L"None", -1},
      {L"select 1106 1:10", L"", 1106, L"1:10", -1},
      {L"tab 1106 0", L"! control 1106 is a combo box: tab needs a tab control\n", 1106, L"1:1", -1},
      {L"check 4242", L"! there is no control 4242\n", 1102, L"Plot to file", 0},
      {L"pick", L"! usage: pick <id> <item text or index>\n", 1101, L"None", -1},
      {L"pick 1101", L"! usage: pick <id> <item text or index>\n", 1101, L"None", -1},
      {L"pick Device None", L"! \"Device\" is not a control id; usage: pick <id> <item text or index>\n", 1101,
       L"None", -1},
      {L"ok now", L"! usage: ok\n", 1100, L"", -1},
      {L"next", L"! this dialog has no Next button (not a wizard)\n", 1100, L"", -1},
      {L"plot", L"! unknown action \"plot\"; the actions are: pick set check uncheck click select select+ dblclick column tab next back finish "
                L"drag wheel ok cancel close show snapshot\n",
       1100, L"", -1},
      {L"drag 1101 1 2 3", L"! usage: drag <id> <x1> <y1> <x2> <y2> [middle]\n", 1101, L"None", -1},
      {L"wheel 1101 up", L"! usage: wheel <id> <notches>\n", 1101, L"None", -1},
      {L"wheel 4242 1", L"! there is no control 4242\n", 1101, L"None", -1},
      {L"   ", L"", 1100, L"", -1},
      {L"show", kPlotDialogPrintout, 1100, L"", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.line));
    // A new dialog for each line keeps the cases independent: "uncheck 1102" starts from the state
    // in the printout, not from the tick of the case before it.
    CRobotTestDialog dialog;
    Open(dialog, IDD_ROBOT_TEST);
    bool accepted = false;
    EXPECT_EQ(Perform(dialog.GetSafeHwnd(), c.line, &accepted), c.printed);
    // A line counts as refused exactly when its output begins with "! ". Searching backwards from
    // position 0 tests only the beginning, so show and a blank line both count as accepted.
    EXPECT_EQ(accepted, std::wstring(c.printed).rfind(L"! ", 0) != 0);
    DialogRobot robot(dialog.GetSafeHwnd());
    const vx::user::ControlState state = robot.state(c.id);
    // A control with a check state is compared by its label, the others by their text.
    EXPECT_EQ(state.check == -1 ? state.text : state.label, c.text);
    EXPECT_EQ(state.check, c.check);
    dialog.DestroyWindow();
  }
}

TEST_F(TerminalDialogTest, ListActionsAndSnapshots) {
  TempDir dir;
  const std::wstring png = dir.wide("lists.png");
  struct Case {
    std::wstring line;
    std::wstring printed;
  };
  // These lines run on one dialog and their effects add up. The name layout1 finds Layout1 in any
  // case, and the refused lines change nothing. The folder "missing" is never created, so the
  // snapshot into it cannot be written.
  const Case cases[] = {
      {L"select 1300 layout1", L""},
      {L"select 1301 2", L""},
      {L"check 1301 Model", L""},
      {L"check 1301 Plan", L"! control 1301 has no item \"Plan\"\n"},
      {L"tab 1302 Advanced", L""},
      {L"snapshot " + png, L"snapshot written: " + png + L"\n"},
      {L"snapshot", L"! usage: snapshot <file.png>\n"},
      {L"snapshot " + dir.wide("missing/x.png"), L"! cannot write " + dir.wide("missing/x.png") + L"\n"},
  };
  CRobotListsDialog dialog;
  Open(dialog, IDD_ROBOT_LISTS);
  for (const Case& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.line));
    EXPECT_EQ(Perform(dialog.GetSafeHwnd(), c.line), c.printed);
  }
  DialogRobot robot(dialog.GetSafeHwnd());
  EXPECT_EQ(robot.selection(IDC_LISTS_SHEETS), 1);
  // Ticking Model did not move the selection: row 2 is still selected while the tick is on row 0.
  EXPECT_EQ(robot.selection(IDC_LISTS_LAYOUTS), 2);
  EXPECT_EQ(robot.state(IDC_LISTS_LAYOUTS).itemChecks, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(robot.selection(IDC_LISTS_PAGES), 1);
  std::ifstream file(dir.path() / "lists.png", std::ios::binary);
  char signature[8] = {};
  file.read(signature, 8);
  // The first byte of the PNG signature is not a letter; the three after it spell the name.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  dialog.DestroyWindow();
}

// A modal dialog run by the terminal user from lines, as mivo runs it.
class TerminalModalTest : public DialogTest {
 protected:
  INT_PTR Run(CDialog& dialog, const std::string& lines) {
    // A run that read to the end of its lines leaves the stream in its end state, and new text
    // alone does not lift that, so the flags are cleared first.
    in.clear();
    in.str(lines);
    vx::user::TerminalUser terminal(in, out, true);
    // The terminal user is a local, so the scripted user has to be put back before this function
    // returns; otherwise the current user would point to an object that is gone.
    vx::user::SetCurrent(&terminal);
    const INT_PTR result = dialog.DoModal();
    vx::user::SetCurrent(&user);
    return result;
  }
  std::wstring Output() const { return vx::Utf8ToWide(out.str()); }

  // Kept outside Run so that a test can see afterwards how far the lines were read.
  std::istringstream in;
  std::ostringstream out;
};

TEST_F(TerminalModalTest, LinesActUntilTheDialogClosesAndTheEndOfInputCancels) {
  struct Case {
    const char* lines;
    INT_PTR result;
    const wchar_t* name;  // m_name afterwards
  };
  const Case cases[] = {
      {"set 1100 Plan A\nok\n", IDOK, L"Plan A"},
      {"set 1100 Plan A\ncancel\n", IDCANCEL, L""},
      {"set 1100 Plan A\nclose\n", IDCANCEL, L""},
      {"set 1100 Plan A\n", IDCANCEL, L""},  // end of input
      {"bogus\nok\nnever read\n", IDOK, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    // The output stream is shared by the runs; emptying it leaves only the last case's text for
    // the checks after the loop.
    out.str("");
    CRobotTestDialog dialog;
    EXPECT_EQ(Run(dialog, c.lines), c.result);
    EXPECT_EQ(dialog.m_name, CString(c.name));
  }
  // The last run: the printout, the actions offered, each line echoed after
  // its prompt, and a bad line refused.
  const std::wstring output = Output();
  // Position 1: a single character comes before the printout.
  EXPECT_EQ(output.find(kPlotDialogPrintout), 1u) << vx::WideToUtf8(output);
  EXPECT_NE(output.find(L"[打印 - Robot Test] action: bogus\n! unknown action \"bogus\""), std::wstring::npos);
  EXPECT_NE(output.find(L"[打印 - Robot Test] action: ok\n"), std::wstring::npos);
  // Reading stops after the line that closed the dialog: "bogus" and "ok" with their line ends
  // make 9 characters, and "never read" is still waiting.
  EXPECT_EQ(in.tellg(), std::streampos(std::string("bogus\nok\n").size()));
}

TEST_F(TerminalModalTest, ANestedDialogTakesTheLinesWhileItIsOpen) {
  CRobotTestDialog dialog;
  // The click opens the inner dialog, which takes "set 1200 4" and the first ok. The show and the
  // second ok then go to the outer one.
  EXPECT_EQ(Run(dialog, "click 1107\nset 1200 4\nok\nshow\nok\n"), IDOK);
  EXPECT_EQ(dialog.m_copies, 4);
  const std::wstring output = Output();
  const size_t inner = output.find(L"Dialog \"Details\" (template 101, class CRobotDetailsDialog)\n"
                                   L"  1200 edit \"Copies:\" = \"1\"\n");
  ASSERT_NE(inner, std::wstring::npos) << vx::WideToUtf8(output);
  // Searching from the inner printout onwards proves the order: the prompt with the inner caption
  // and the outer's new count both come after it.
  EXPECT_NE(output.find(L"[Details] action: set 1200 4\n", inner), std::wstring::npos);
  EXPECT_NE(output.find(L"  1108 static = \"Copies: 4\"\n", inner), std::wstring::npos);
}

TEST_F(TerminalModalTest, AWizardShowsThePageItIsOnAndTakesItsButtons) {
  CRobotWizard wizard;
  // The same steps as in Run, written out for the wizard, with the scripted user put back right
  // after DoModal.
  in.clear();
  in.str("set 1400 Set C\nnext\nshow\ncheck 1401\nfinish\n");
  vx::user::TerminalUser terminal(in, out, true);
  vx::user::SetCurrent(&terminal);
  const INT_PTR result = wizard.DoModal();
  vx::user::SetCurrent(&user);
  EXPECT_EQ(result, ID_WIZFINISH);
  EXPECT_EQ(wizard.m_namePage.m_name, CString(L"Set C"));
  EXPECT_EQ(wizard.m_optionsPage.m_color, 1);
  // The sheet's buttons, then the page shown: only its controls.
  const std::wstring output = Output();
  // On the first page there is nothing to go back to, so that button is disabled, and Finish is
  // hidden. This printout appears on opening and is followed by the list of actions.
  EXPECT_NE(output.find(L"Dialog \"Sheet Set Wizard\" (class CRobotWizard)\n"
                        L" 12323 button \"< 上一步(B)\" (disabled)\n"
                        L" 12324 button \"下一步(N) >\"\n"
                        L" 12325 button \"完成\" (disabled) (hidden)\n"
                        L"     2 button \"取消\"\n"
                        L"  1400 edit \"Sheet set name:\" = \"\"\n"
                        L"Actions: "),
            std::wstring::npos)
      << vx::WideToUtf8(output);
  // On the last page Next is hidden and Finish takes its place. This printout comes from the show
  // line, so the next prompt follows it directly, and control 1400 of the page that was left is
  // not listed.
  EXPECT_NE(output.find(L" 12324 button \"下一步(N) >\" (disabled) (hidden)\n"
                        L" 12325 button \"完成\"\n"
                        L"     2 button \"取消\"\n"
                        L"  1401 check \"Plot in colour\" = [ ]\n"
                        L"[Sheet Set Wizard] action: check 1401\n"),
            std::wstring::npos);
}

}  // namespace
}  // namespace vx::test
