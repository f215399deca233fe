/*
 * Queues expected answers, puts questions to the scripted user directly and checks the answers,
 * the record and the failure texts. Expectations of different kinds share one queue: a question is
 * compared with the one at the front, which is used up by a match and stays after a mismatch.
 * Failures go to a hook, which the fixture points at a vector. reset() empties the queue and the
 * record but keeps the hook, and finish() reports what is still queued.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "user/message_box_flags.h"
#include "user/scripted_user.h"

namespace vx::user {
namespace {

// A scripted user whose failures are collected rather than reported.
class ScriptedUserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    user.setFailureHook([this](const std::string& message) { failures.push_back(message); });
  }

  static MessageBoxQuestion Box(const wchar_t* caption, const wchar_t* text, unsigned flags) {
    MessageBoxQuestion q;
    q.caption = caption;
    q.text = text;
    q.flags = flags;
    return q;
  }

  ScriptedUser user;
  std::vector<std::string> failures;
};

TEST_F(ScriptedUserTest, AnswersInOrderAndRecordsEveryQuestion) {
  // Each text is only a part of what is asked: L"SDI" is found in L"Not in SDI mode" and L"Scale"
  // in the task dialog's title. The questions below must come in this same order.
  user.expectPrompt(L"驱动", L"PNG")
      .expectMessageBox(L"SDI", IDOK)
      .expectTaskDialog(L"Scale", 1, true)
      .expectFileDialog(L"浏览打印文件", L"/tmp/a.pdf")
      .expectPromptCancel(L"文件")
      .expectDialog(L"Plot", IDOK);

  EXPECT_EQ(user.answerPrompt({L"\n选择驱动 <PDF>:", L"PDF PNG _PDF PNG"}), std::optional<std::wstring>(L"PNG"));
  EXPECT_EQ(user.answerMessageBox(Box(L"Mode", L"Not in SDI mode", MB_OK | MB_ICONERROR)), IDOK);
  TaskDialogQuestion task;
  task.title = L"Plot - Plot Scale Confirmation";
  task.commandLinks = {{1, L"Continue", L""}};
  task.commonButtons = TDCBF_CANCEL_BUTTON;
  task.verificationText = L"always";
  // The expectation's third argument ticks the verification box, which works here because the
  // question has a verification text.
  TaskDialogAnswer taskAnswer = user.answerTaskDialog(task);
  EXPECT_EQ(taskAnswer.button, 1);
  EXPECT_TRUE(taskAnswer.verificationChecked);
  FileDialogQuestion file;
  file.save = true;
  file.caption = L"浏览打印文件";
  file.initialName = L"a-模型.plt";
  file.filters = {{L"打印文件 ", L"*.plt"}};
  FileDialogAnswer fileAnswer = user.answerFileDialog(file);
  EXPECT_FALSE(fileAnswer.cancelled);
  EXPECT_EQ(fileAnswer.paths, std::vector<std::wstring>{L"/tmp/a.pdf"});
  // A cancelled prompt gives no value at all, which keeps it apart from an empty string typed as
  // an answer.
  EXPECT_EQ(user.answerPrompt({L"\n输入文件路径: ", L""}), std::nullopt);
  EXPECT_EQ(user.runDialog({L"Plot - Model", 0}), IDOK);

  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(user.pendingCount(), 0u);
  const auto& asked = user.asked();
  ASSERT_EQ(asked.size(), 6u);
  EXPECT_EQ(asked[0].kind, QuestionKind::Prompt);
  EXPECT_EQ(asked[0].keywords, L"PDF PNG _PDF PNG");
  EXPECT_EQ(asked[1].caption, L"Mode");
  EXPECT_EQ(asked[1].flags, MB_OK | MB_ICONERROR);
  EXPECT_EQ(asked[1].buttons, std::vector<int>{IDOK});
  // Command link 1 comes first, then the common button, although the question was given only
  // TDCBF_CANCEL_BUTTON as a flag.
  EXPECT_EQ(asked[2].buttons, (std::vector<int>{1, IDCANCEL}));
  EXPECT_TRUE(asked[3].save);
  EXPECT_EQ(asked[3].initialName, L"a-模型.plt");
  ASSERT_EQ(asked[3].filters.size(), 1u);
  EXPECT_EQ(asked[3].filters[0].pattern, L"*.plt");
}

TEST_F(ScriptedUserTest, MismatchesAreReportedAndAnsweredAsEsc) {
  struct Case {
    const char* name;
    void (*script)(ScriptedUser&);
    int answer;  // the message box answer given
    const char* failure;
    // Expectations left afterwards: 1 when the kind or the text did not match, 0 when the question
    // matched but the scripted button was not offered, since the match used it up.
    size_t pending;
  } cases[] = {
      {"nothing scripted", [](ScriptedUser&) {}, IDCANCEL, "no answer scripted", 0},
      {"another kind expected", [](ScriptedUser& u) { u.expectPrompt(L"", L"x"); }, IDCANCEL,
       "the script expects a prompt", 1},
      {"text missing", [](ScriptedUser& u) { u.expectMessageBox(L"Publish", IDOK); }, IDCANCEL,
       "does not contain \"Publish\"", 1},
      {"button not offered", [](ScriptedUser& u) { u.expectMessageBox(L"", IDYES); }, IDCANCEL, "has no button 6",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    user.reset();
    failures.clear();
    c.script(user);
    // MB_OKCANCEL offers only IDOK and IDCANCEL, so a scripted IDYES, which is 6, is refused and
    // the box gets its cancel answer.
    EXPECT_EQ(user.answerMessageBox(Box(L"Convert", L"Switch styles?", MB_OKCANCEL)), c.answer);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find(c.failure), std::string::npos) << failures[0];
    EXPECT_EQ(user.pendingCount(), c.pending);
  }
}

TEST_F(ScriptedUserTest, MismatchedPromptIsCancelledAndTheExpectationWaits) {
  user.expectPrompt(L"页面设置", L"A3");
  // The layout prompt does not contain L"页面设置", so it is cancelled and the expectation stays at
  // the front for the next prompt, which does contain it.
  EXPECT_EQ(user.answerPrompt({L"\n输入布局名:", L""}), std::nullopt);
  EXPECT_EQ(user.answerPrompt({L"\n输入页面设置名 <>:", L""}), std::optional<std::wstring>(L"A3"));
  EXPECT_EQ(failures.size(), 1u);
}

TEST_F(ScriptedUserTest, FinishReportsExpectationsNeverAsked) {
  user.expectPrompt(L"驱动", L"PDF").expectFileDialogCancel(L"加载");
  user.finish();
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NE(failures[0].find("prompt containing \"驱动\" was never asked"), std::string::npos) << failures[0];
  EXPECT_NE(failures[1].find("file dialog"), std::string::npos) << failures[1];
  // finish() empties the queue after reporting, so a second call would have nothing left to
  // report.
  EXPECT_EQ(user.pendingCount(), 0u);
}

TEST_F(ScriptedUserTest, TaskDialogCancelNeedsACancellableDialog) {
  TaskDialogQuestion task;
  task.title = L"Password Not Specified";
  task.commandLinks = {{21200, L"Specify", L""}, {21201, L"Exit", L""}};
  user.expectTaskDialog(L"Password", IDCANCEL);
  // The question offers just 21200 and 21201, so IDCANCEL is refused with a failure and the last
  // button is given instead.
  EXPECT_EQ(user.answerTaskDialog(task).button, 21201);  // not cancellable: the cancel answer is its last button
  EXPECT_EQ(failures.size(), 1u);

  failures.clear();
  // A cancellable dialog accepts IDCANCEL even though no button carries it.
  task.cancellable = true;
  user.expectTaskDialog(L"Password", IDCANCEL, true);
  TaskDialogAnswer answer = user.answerTaskDialog(task);
  EXPECT_EQ(answer.button, IDCANCEL);
  EXPECT_FALSE(answer.verificationChecked);  // there is no check box to tick
  EXPECT_TRUE(failures.empty());
}

// Uses its own user instead of the fixture, because here a failure has to reach the test framework
// for the macros to catch it.
TEST(ScriptedUserGoogleTest, AnUnexpectedQuestionFailsTheTest) {
  ScriptedUser user;
  user.setFailureHook([](const std::string& message) { ADD_FAILURE() << message; });
  MessageBoxQuestion box;
  box.text = L"注册表打开失败!";
  EXPECT_NONFATAL_FAILURE(user.answerMessageBox(box), "unexpected message box");
  user.expectPrompt(L"x", L"y");
  EXPECT_NONFATAL_FAILURE(user.finish(), "was never asked");
}

}  // namespace
}  // namespace vx::user

namespace vx::user {
namespace {

TEST_F(ScriptedUserTest, BalloonsAndMenusAreAnsweredByScript) {
  const BalloonQuestion balloon{L"Job Complete", L"No errors", L"Click for details"};
  // The first flag tells whether the item is enabled: 51001 is grey and 51003 can be picked.
  const MenuQuestion menu{{{51001, L"Cancel Sheet...", false, false}, {51003, L"View Details...", true, false}}};
  struct Case {
    const char* name;
    void (*script)(ScriptedUser&);
    bool clicked;
    unsigned picked;
    const char* failure;  // null: none
  } cases[] = {
      {"link clicked, item picked",
       [](ScriptedUser& u) { u.expectBalloon(L"Job Complete", true).expectMenu(L"View Details", 51003); }, true,
       51003, nullptr},
      {"balloon left, menu dismissed",
       [](ScriptedUser& u) { u.expectBalloon(L"No errors", false).expectMenu(L"", 0); }, false, 0, nullptr},
      {"a grey item cannot be picked",
       [](ScriptedUser& u) { u.expectBalloon(L"", false).expectMenu(L"Cancel Sheet", 51001); }, false, 0,
       "offers no enabled item 51001"},
      {"an item the menu lacks",
       [](ScriptedUser& u) { u.expectBalloon(L"", false).expectMenu(L"", 4); }, false, 0,
       "offers no enabled item 4"},
  };
  // Each case asks the balloon first and the menu second, the order in which its script queues
  // them. A refused pick gives 0, the same value as a dismissed menu, so only the failure text
  // tells the two apart.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    user.reset();
    failures.clear();
    c.script(user);
    EXPECT_EQ(user.answerBalloon(balloon), c.clicked);
    EXPECT_EQ(user.answerMenu(menu), c.picked);
    ASSERT_EQ(failures.size(), c.failure ? 1u : 0u);
    if (c.failure) EXPECT_NE(failures[0].find(c.failure), std::string::npos) << failures[0];
    ASSERT_EQ(user.asked().size(), 2u);
    EXPECT_EQ(user.asked()[0].kind, QuestionKind::Balloon);
    // Both items are recorded, the grey one included.
    EXPECT_EQ(user.asked()[1].menuItems.size(), 2u);
  }
  // A balloon where the script expects a menu is reported and left unclicked.
  user.reset();
  failures.clear();
  // With a menu at the front of the queue, the balloon finds the wrong kind, although the script's
  // empty text would match anything.
  user.expectMenu(L"", 0);
  EXPECT_FALSE(user.answerBalloon(balloon));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("unexpected balloon"), std::string::npos) << failures[0];
}

}  // namespace
}  // namespace vx::user
