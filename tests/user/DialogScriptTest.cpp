// The modal script: every DoModal reaches the scripted user, which acts on
// the dialog as its expectation says; unexpected dialogs, leftovers, refused
// steps and dialogs that are never closed fail the test.
#include <gtest/gtest-spi.h>

#include "DialogFixture.h"
#include "user/message_box_flags.h"

namespace vx::test {
namespace {

using vx::user::DialogRobot;
using vx::user::DialogScript;

// Adds nothing to the fixture; the derived name only groups these tests under their own suite.
class DialogScriptTest : public DialogTest {};

TEST_F(DialogScriptTest, ExpectationsNameTheDialogByTemplateClassOrCaption) {
  struct Case {
    const char* name;
    DialogScript script;
  };
  // The caption on screen is L"打印 - Robot Test". The last two cases give only L"Robot Test" and
  // L"打印", so a caption expectation matches when the caption contains it.
  const Case cases[] = {
      {"template", DialogScript::ForTemplate(IDD_ROBOT_TEST)},
      {"class", DialogScript::ForClass("CRobotTestDialog")},
      {"caption", DialogScript::ForCaption(L"Robot Test")},
      {"template and caption", DialogScript::ForTemplate(IDD_ROBOT_TEST).withCaption(L"打印")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases are const and each step changes the script it is called on, so the loop works on a
    // copy.
    DialogScript script = c.script;
    // Steps run in the order they are chained: the inspect step sees the dialog as the check
    // before it left it, and ok comes last because it closes the dialog.
    user.expectDialog(script.pick(IDC_ROBOT_DEVICE, L"DWG To PDF.pc3")
                          .type(IDC_ROBOT_NAME, L"Sheet")
                          .check(IDC_ROBOT_TOFILE)
                          .inspect([](DialogRobot& r) { EXPECT_TRUE(r.enabled(IDC_ROBOT_FILE)); })
                          .ok());
    CRobotTestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_device, CString(L"DWG To PDF.pc3"));
    EXPECT_EQ(dialog.m_name, CString(L"Sheet"));
    EXPECT_EQ(dialog.m_toFile, 1);
    EXPECT_EQ(user.pendingCount(), 0u);
  }
  // Nothing resets the user between the cases, so the record grows by one entry per dialog and
  // holds four at the end.
  ASSERT_EQ(user.asked().size(), 4u);
  EXPECT_EQ(user.asked()[0].templateId, IDD_ROBOT_TEST);
  EXPECT_EQ(user.asked()[0].className, "CRobotTestDialog");
  EXPECT_EQ(user.asked()[0].caption, L"打印 - Robot Test");
}

TEST_F(DialogScriptTest, ClosingActionsGiveTheirEndCodes) {
  struct Case {
    const char* name;
    // Appends the closing step in place; the reference lets the change reach the caller's script.
    std::function<void(DialogScript&)> close;
    INT_PTR result;
    CString name_after;  // OK exchanges the data, the others do not
  };
  const Case cases[] = {
      {"ok", [](DialogScript& s) { s.ok(); }, IDOK, L"x"},
      {"cancel", [](DialogScript& s) { s.cancel(); }, IDCANCEL, L""},
      {"close box", [](DialogScript& s) { s.close(); }, IDCANCEL, L""},
      {"ended by the program", [](DialogScript& s) { s.endWith(7); }, 7, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DialogScript script = DialogScript::ForTemplate(IDD_ROBOT_TEST);
    // Typing before the close makes m_name tell whether data was exchanged: L"x" after OK, still
    // empty after the other three.
    script.type(IDC_ROBOT_NAME, L"x");
    c.close(script);
    user.expectDialog(std::move(script));
    CRobotTestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), c.result);
    EXPECT_EQ(dialog.m_name, c.name_after);
  }
}

TEST_F(DialogScriptTest, AnUnexpectedDialogFailsAndIsCancelled) {
  struct Case {
    const char* name;
    std::function<void(vx::user::ScriptedUser&)> script;
    const char* failure;
  };
  const Case cases[] = {
      {"nothing scripted", [](vx::user::ScriptedUser&) {},
       "unexpected dialog \"打印 - Robot Test (template 100, class CRobotTestDialog)\": no answer scripted"},
      {"another template", [](vx::user::ScriptedUser& u) { u.expectDialog(DialogScript::ForTemplate(101).ok()); },
       "the script expects a dialog of template 101"},
      {"another class", [](vx::user::ScriptedUser& u) { u.expectDialog(DialogScript::ForClass("CPlotDlg").ok()); },
       "the script expects a dialog of class CPlotDlg"},
      {"another caption", [](vx::user::ScriptedUser& u) { u.expectDialog(DialogScript::ForCaption(L"Page").ok()); },
       "does not contain \"Page\""},
      {"a message box first", [](vx::user::ScriptedUser& u) { u.expectMessageBox(L"Save?", IDYES); },
       "the script expects a message box containing \"Save?\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case with an empty queue, since an expectation that did not match can outlive
    // its dialog.
    user.reset();
    c.script(user);
    CRobotTestDialog dialog;
    // 0 differs from IDCANCEL, so the check after DoModal passes only on a code the dialog
    // returned.
    INT_PTR result = 0;
    // The macro wants exactly one non-fatal failure containing the text, so a mismatch has to be
    // reported once. It also keeps that failure from counting against this test.
    EXPECT_NONFATAL_FAILURE(result = dialog.DoModal(), c.failure);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FALSE(::IsWindow(dialog.GetSafeHwnd()));
    // Drops what the mismatch left queued, which would otherwise be a leftover when the test ends.
    user.reset();
  }
}

TEST_F(DialogScriptTest, AnExpectedDialogThatNeverOpensIsALeftover) {
  user.expectDialog(DialogScript::ForTemplate(IDD_ROBOT_DETAILS).ok());
  // finish() is called by hand so that its report falls inside the macro. The report names the
  // template by number.
  EXPECT_NONFATAL_FAILURE(user.finish(), "expected a dialog of template 101 was never asked");
}

TEST_F(DialogScriptTest, ARefusedStepFailsSkipsTheRestAndCancels) {
  // The device combo has no L"Plotter 9", so step 1 is refused. The type and ok steps are then
  // skipped and the dialog is cancelled, which leaves m_name empty.
  user.expectDialog(DialogScript::ForTemplate(IDD_ROBOT_TEST)
                        .pick(IDC_ROBOT_DEVICE, L"Plotter 9")
                        .type(IDC_ROBOT_NAME, L"never typed")
                        .ok());
  CRobotTestDialog dialog;
  INT_PTR result = 0;
  EXPECT_NONFATAL_FAILURE(result = dialog.DoModal(),
                          "dialog \"打印 - Robot Test\", step 1 (pick 1101 \"Plotter 9\"): control 1101 has no item "
                          "\"Plotter 9\"");
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(dialog.m_name, CString());
}

TEST_F(DialogScriptTest, ADialogClosedBeforeItsLastStepFails) {
  // Steps count from 1: ok is step 1 and closes the dialog, so the type step, number 2, has no
  // dialog left to act on.
  user.expectDialog(DialogScript::ForTemplate(IDD_ROBOT_TEST).ok().type(IDC_ROBOT_NAME, L"late"));
  CRobotTestDialog dialog;
  INT_PTR result = 0;
  EXPECT_NONFATAL_FAILURE(result = dialog.DoModal(), "closed before step 2 (type 1100 \"late\")");
  // The report does not change the outcome: the dialog was closed by OK before the failure, and
  // DoModal still says so.
  EXPECT_EQ(result, IDOK);
}

TEST_F(DialogScriptTest, TheWatchdogEndsADialogThatIsNeverClosed) {
  ULONGLONG start = 0;
  user.expectDialog(DialogScript::ForTemplate(IDD_ROBOT_TEST)
                        .type(IDC_ROBOT_NAME, L"left open")
                        .inspect([&start](DialogRobot&) { start = GetTickCount64(); })
                        .withWatchdog(500));
  CRobotTestDialog dialog;
  INT_PTR result = 0;
  EXPECT_NONFATAL_FAILURE(result = dialog.DoModal(),
                          "was never closed: the watchdog ended it with IDCANCEL after 500 ms on the test clock");
  EXPECT_EQ(result, IDCANCEL);
  // An exact 500 can be asked for because GetTickCount64 follows the test clock here; on a real
  // clock the difference would vary from run to run.
  EXPECT_EQ(GetTickCount64() - start, 500u);
  EXPECT_EQ(dialog.m_name, CString());  // ended, not OK'd
}

TEST_F(DialogScriptTest, TheWatchdogWaitsForATimerThatClosesTheDialog) {
  static constexpr UINT_PTR kTimer = 7;
  // The step reports Done while the dialog is still open; only the timer closes it, 300 ms later.
  // The callback must convert to a plain function pointer, so it captures nothing and takes the
  // dialog from its first argument.
  user.expectDialog(DialogScript::ForTemplate(IDD_ROBOT_TEST).act(L"start a closing timer", [](DialogRobot& r) {
    ::SetTimer(r.dialog(), kTimer, 300, [](HWND dialog, UINT, UINT_PTR, DWORD) { ::EndDialog(dialog, IDRETRY); });
    return vx::user::RobotResult::Done();
  }));
  CRobotTestDialog dialog;
  // No watchdog time is set, so the default has to outlast the 300 ms for IDRETRY to arrive
  // instead of IDCANCEL.
  EXPECT_EQ(dialog.DoModal(), IDRETRY);
}

TEST_F(DialogScriptTest, ANestedDialogRunsItsExpectationWhileTheOuterIsOpen) {
  // The details dialog refuses 0 copies with the class library's message
  // box, which takes the expectation after the inner dialog's.
  user.expectDialog(DialogScript::ForTemplate(IDD_ROBOT_TEST)
                        .click(IDC_ROBOT_MORE)
                        .inspect([](DialogRobot& r) { EXPECT_EQ(r.text(IDC_ROBOT_COPIES), L"Copies: 5"); })
                        .ok())
      .expectDialog(DialogScript::ForClass("CRobotDetailsDialog")
                        .inspect([](DialogRobot& r) { EXPECT_EQ(r.text(IDC_DETAILS_COPIES), L"1"); })
                        .type(IDC_DETAILS_COPIES, L"0")
                        .ok()
                        .inspect([](DialogRobot& r) { EXPECT_FALSE(r.closed()); })
                        .type(IDC_DETAILS_COPIES, L"5")
                        .ok())
      .expectMessageBox(L"Please enter an integer between 1 and 99.", IDOK);
  CRobotTestDialog dialog;
  // Clicking More opens the inner dialog in the middle of the outer script. There 0 is refused,
  // the box is answered, the dialog stays open and 5 is accepted; only then does the outer script
  // go on and read L"Copies: 5".
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_copies, 5);
  ASSERT_EQ(user.asked().size(), 3u);
  EXPECT_EQ(user.asked()[1].className, "CRobotDetailsDialog");
  EXPECT_EQ(user.asked()[2].kind, vx::user::QuestionKind::MessageBox);
}

TEST_F(DialogScriptTest, CancelInAWizardKeepsOnlyWhatLeavingAPageExchanged) {
  user.expectDialog(
      DialogScript::ForClass("CRobotWizard").type(IDC_WIZARD_NAME, L"Set B").next().check(IDC_WIZARD_COLOR).cancel());
  CRobotWizard wizard;
  EXPECT_EQ(wizard.DoModal(), IDCANCEL);
  EXPECT_EQ(wizard.m_namePage.m_name, CString(L"Set B"));  // Next left the page
  // The box was ticked on the page still showing at Cancel, so its value never reached the member.
  EXPECT_EQ(wizard.m_optionsPage.m_color, 0);
}

TEST_F(DialogScriptTest, AWizardGoesNextBackAndFinish) {
  user.expectDialog(DialogScript::ForClass("CRobotWizard")
                        .inspect([](DialogRobot& r) { EXPECT_FALSE(r.enabled(ID_WIZBACK)); })
                        .type(IDC_WIZARD_NAME, L"Set A")
                        .next()
                        .check(IDC_WIZARD_COLOR)
                        .back()
                        .inspect([](DialogRobot& r) { EXPECT_EQ(r.text(IDC_WIZARD_NAME), L"Set A"); })
                        .next()
                        .finish());
  CRobotWizard wizard;
  EXPECT_EQ(wizard.DoModal(), ID_WIZFINISH);
  EXPECT_EQ(wizard.m_namePage.m_name, CString(L"Set A"));
  // The tick made before going back survives the trip to the first page and is exchanged by
  // Finish.
  EXPECT_EQ(wizard.m_optionsPage.m_color, 1);
}

TEST_F(DialogScriptTest, ADialogQuestionAnsweredWithAResultEndsItAsIs) {
  // This form has no steps: a caption containing L"Robot" is enough, and the dialog ends with the
  // given code without a control being touched.
  user.expectDialog(L"Robot", IDNO);
  CRobotTestDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDNO);
}

}  // namespace
}  // namespace vx::test
