/*
 * Checks which buttons a message box or task dialog offers, which of them answers Esc or a cancel,
 * and how button ids turn into words and back. The functions work on style flags or a question
 * struct alone, so no window is opened and no script is needed.
 */
#include <gtest/gtest.h>

#include "user/message_box_flags.h"
#include "user/questions.h"

namespace vx::user {
namespace {

TEST(MessageBoxButtonsTest, ButtonsAndEscapeFollowTheStyle) {
  struct Case {
    unsigned flags;
    std::vector<int> buttons;
    // 0 means that Esc has no answer, as with MB_YESNO, which has no cancel button.
    int escape;
    // IDCANCEL where it is offered, otherwise the last button: IDNO for MB_YESNO, IDIGNORE for
    // MB_ABORTRETRYIGNORE.
    int cancel;
  } cases[] = {
      {MB_OK | MB_ICONERROR, {IDOK}, IDOK, IDOK},
      {MB_OKCANCEL, {IDOK, IDCANCEL}, IDCANCEL, IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION, {IDYES, IDNO}, 0, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON2, {IDYES, IDNO, IDCANCEL}, IDCANCEL, IDCANCEL},
      {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}, 0, IDIGNORE},
      {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDCANCEL, IDCANCEL},
      {MB_CANCELTRYCONTINUE, {IDCANCEL, IDTRYAGAIN, IDCONTINUE}, IDCANCEL, IDCANCEL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    EXPECT_EQ(MessageBoxButtons(c.flags), c.buttons);
    EXPECT_EQ(MessageBoxEscapeAnswer(c.flags), c.escape);
    EXPECT_EQ(MessageBoxCancelAnswer(c.flags), c.cancel);
  }
}

TEST(TaskDialogButtonsTest, CommandLinksComeBeforeCommonButtons) {
  TaskDialogQuestion question;
  question.commandLinks = {{21200, L"Specify", L""}, {21201, L"Exit", L""}};
  question.commonButtons = TDCBF_YES_BUTTON | TDCBF_CANCEL_BUTTON;
  EXPECT_EQ(TaskDialogButtons(question), (std::vector<int>{21200, 21201, IDYES, IDCANCEL}));
  EXPECT_EQ(TaskDialogCancelAnswer(question).button, IDCANCEL);  // not cancellable: its last button

  // With neither command links nor common buttons, the dialog still offers IDOK.
  TaskDialogQuestion bare;
  EXPECT_EQ(TaskDialogButtons(bare), std::vector<int>{IDOK});
}

TEST(ButtonWordsTest, WordsAndIdsRoundTrip) {
  for (int id : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO, IDCLOSE, IDHELP, IDTRYAGAIN, IDCONTINUE}) {
    SCOPED_TRACE(id);
    ASSERT_NE(ButtonWord(id), nullptr);
    EXPECT_EQ(ButtonFromWord(ButtonWord(id)), id);
  }
  EXPECT_EQ(ButtonFromWord(L"YES"), IDYES);
  EXPECT_EQ(ButtonFromWord(L"maybe"), 0);
  EXPECT_EQ(ButtonWord(99), nullptr);
}

}  // namespace
}  // namespace vx::user
