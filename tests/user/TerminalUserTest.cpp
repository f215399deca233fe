/*
 * Runs a TerminalUser on scripted input held in string streams and checks both the answers it
 * returns and the text it writes. In the tests built on a table, each row gets a new Terminal, so
 * unread input and recorded failures do not pass from one row to the next. Rows with empty input
 * show what each kind of question answers when the script runs out.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "base/Utf.h"
#include "user/message_box_flags.h"
#include "user/terminal_user.h"

namespace vx::user {
namespace {

// Members are built in the order declared, so both streams exist before user is given them; moving
// user up would hand it streams not yet built.
struct Terminal {
  explicit Terminal(const std::string& lines) : in(lines), user(in, out) {}
  std::istringstream in;
  std::ostringstream out;
  TerminalUser user;
};

TEST(TerminalUserTest, PromptAnswersAreLinesAndEscIsAWord) {
  struct Case {
    const char* input;
    std::optional<std::wstring> answer;
  } cases[] = {
      {"PNG\n", std::wstring(L"PNG")},
      {"\n", std::wstring()},
      {"a b c\r\n", std::wstring(L"a b c")},
      {"模型\n", std::wstring(L"模型")},
      {"<esc>\n", std::nullopt},
      {"  <ESC> \n", std::nullopt},
      {"", std::nullopt},  // end of input
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    Terminal t(c.input);
    // The optional keeps an empty line apart from a cancelled prompt: "\n" gives an empty string,
    // "<esc>" and the end of input give nullopt.
    EXPECT_EQ(t.user.answerPrompt({L"\n输入文件名: ", L""}), c.answer);
    EXPECT_EQ(vx::Utf8ToWide(t.out.str()), L"\n输入文件名: ");
  }
}

TEST(TerminalUserTest, MessageBoxTakesOnlyItsOwnButtons) {
  struct Case {
    const char* input;
    unsigned flags;
    int answer;
  } cases[] = {
      {"yes\n", MB_YESNO, IDYES},
      {"ok\nNo\n", MB_YESNO, IDNO},  // "ok" is refused, asked again
      {"<esc>\nyes\n", MB_YESNO, IDYES},  // Esc does not close a Yes/No box
      {"<esc>\n", MB_OKCANCEL, IDCANCEL},
      {"<esc>\n", MB_OK, IDOK},
      {"", MB_YESNO, IDNO},  // end of input abandons the box
      {"retry\n", MB_RETRYCANCEL, IDRETRY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    Terminal t(c.input);
    MessageBoxQuestion q;
    q.caption = L"问题";
    q.text = L"是否替换？";
    q.flags = c.flags;
    EXPECT_EQ(t.user.answerMessageBox(q), c.answer);
    // A search, not a full comparison, leaves room for further text, as when the "ok" row makes
    // the box ask twice.
    EXPECT_NE(t.out.str().find(vx::WideToUtf8(L"[问题] 是否替换？")), std::string::npos);
  }
}

TEST(TerminalUserTest, TaskDialogTakesLinkNumbersButtonsAndTheCheckBox) {
  TaskDialogQuestion q;
  q.title = L"Publish";
  q.mainInstruction = L"Save the sheet list?";
  q.commandLinks = {{21200, L"Specify", L"Return to the dialog"}};
  // With No as the common button, the word "no" answers IDNO, and so does the end of input.
  q.commonButtons = TDCBF_NO_BUTTON;
  q.verificationText = L"Always";
  struct Case {
    const char* input;
    int button;
    bool checked;
  } cases[] = {
      {"21200\n", 21200, false},
      {"21200 checked\n", 21200, true},
      {"no\n", IDNO, false},
      {"7\n21200\n", 21200, false},  // 7 is IDNO's number, not a command link: refused
      {"", IDNO, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    Terminal t(c.input);
    // One q serves all rows. "no" comes right after "21200 checked" and expects false, so a tick
    // must not stay behind in the question.
    TaskDialogAnswer a = t.user.answerTaskDialog(q);
    EXPECT_EQ(a.button, c.button);
    EXPECT_EQ(a.verificationChecked, c.checked);
  }
}

TEST(TerminalUserTest, FileDialogTakesAPathOrTheInitialName) {
  FileDialogQuestion q;
  q.caption = L"浏览打印文件";
  q.initialName = L"a-模型.plt";
  // The folder completes names that have none: an empty line gives the folder with initialName,
  // "b.plt" lands in the folder, and "/tmp/x.pdf" stands as typed.
  q.initialFolder = L"/home/me/Documents";
  struct Case {
    const char* input;
    bool cancelled;
    std::wstring path;
  } cases[] = {
      {"/tmp/x.pdf\n", false, L"/tmp/x.pdf"},
      {"\n", false, L"/home/me/Documents/a-模型.plt"},
      {"b.plt\n", false, L"/home/me/Documents/b.plt"},
      {"<esc>\n", true, L""},
      {"", true, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    Terminal t(c.input);
    FileDialogAnswer a = t.user.answerFileDialog(q);
    EXPECT_EQ(a.cancelled, c.cancelled);
    // For a cancelled dialog the paths are not looked at, so the empty path in those rows is only
    // a filler.
    if (!c.cancelled) {
      EXPECT_EQ(a.paths, std::vector<std::wstring>{c.path});
    }
  }
}

TEST(TerminalUserTest, EchoShowsTheAnswersOfAScript) {
  std::istringstream in("PDF\n");
  std::ostringstream out;
  // The third argument turns the echo on: the answer read from the stream is written after the
  // prompt, with its line end.
  TerminalUser user(in, out, true);
  user.answerPrompt({L"Driver: ", L""});
  EXPECT_EQ(out.str(), "Driver: PDF\n");
}

TEST(TerminalUserTest, ARewrittenLineReplacesItselfAndGivesWayToOtherOutput) {
  Terminal t("");
  t.user.print(L"Command: ");
  t.user.rewriteLine(L"10%");
  t.user.rewriteLine(L"60%");
  // Other output ends the line where it stands; the next state starts anew.
  t.user.print(L"\nNote\n");
  t.user.rewriteLine(L"90%");
  t.user.clearRewrittenLine();
  t.user.print(L"Done\n");
  t.user.clearRewrittenLine();  // nothing of it is left to clear
  // "Command: " leaves its line open, so the first state begins with a newline. Each state is \r,
  // the text and \x1b[K, which erases what a longer earlier state would leave. "Note\n" ends at a
  // line start, so 90% needs no newline before it. The first clear adds \r\x1b[K, the second
  // nothing.
  EXPECT_EQ(t.out.str(), "Command: \n\r10%\x1b[K\r60%\x1b[K\nNote\n\r90%\x1b[K\r\x1b[KDone\n");
}

}  // namespace
}  // namespace vx::user

namespace vx::user {
namespace {

TEST(TerminalUserTest, AMenuOffersItsItemsAndABalloonIsOnlyShown) {
  // The two flags are enabled, then checked: 51001 has neither and is shown as unavailable, 51005
  // has both and gets [x].
  const MenuQuestion menu{{{51001, L"Cancel &Sheet...", false, false},
                           {51003, L"View Details...", true, false},
                           {51005, L"Enable Balloon Notification", true, true}}};
  struct Case {
    const char* input;
    unsigned picked;
    size_t refusals;
  } cases[] = {
      {"51003\n", 51003, 0},
      {"enable balloon notification\n", 51005, 0},
      {"51001\n51003\n", 51003, 1},  // a grey item is refused, asked again
      {"nothing\n\n", 0, 1},
      {"<esc>\n", 0, 0},
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    Terminal t(c.input);
    EXPECT_EQ(t.user.answerMenu(menu), c.picked);
    // Each refused line counts as one failure. In "nothing\n\n" the first line is refused and the
    // empty one closes the menu with 0, without a second failure.
    EXPECT_EQ(t.user.failures().size(), c.refusals);
    const std::wstring shown = vx::Utf8ToWide(t.out.str());
    EXPECT_NE(shown.find(L"51001  Cancel &Sheet... (unavailable)"), std::wstring::npos) << t.out.str();
    EXPECT_NE(shown.find(L"51005  [x] Enable Balloon Notification"), std::wstring::npos) << t.out.str();
  }
  Terminal t("51003\n");
  EXPECT_FALSE(t.user.answerBalloon({L"Job Complete", L"No errors", L"Click for details"}));
  EXPECT_EQ(vx::Utf8ToWide(t.out.str()), L"[balloon] Job Complete: No errors\n          Click for details\n");
  // The line is still there to be read, so answerBalloon took no input.
  EXPECT_EQ(t.user.readLine()->text, L"51003");  // the balloon read nothing
}

}  // namespace
}  // namespace vx::user
