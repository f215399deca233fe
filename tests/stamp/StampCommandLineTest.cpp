// -PLOTSTAMP: every option at the prompt, written back to the settings file
// whatever ends the loop; On and OFF change the Plot dialog's stamp choice.
#include <gtest/gtest.h>

#include "StampModuleFixture.h"
#include "StampTestSupport.h"
#include "base/Utf.h"
#include "frame/HostServices.h"
#include "frame/PlotDialogOptions.h"
#include "host/folders.h"
#include "host/plot_mivo_service.h"
#include "host/result_codes.h"
#include "host/vxut.h"
#include "stamp/StampCommandLine.h"
#include "stamp/StampFontFace.h"
#include "stamp/StampSettingsPath.h"
#include "stamp/StampTexts.h"

namespace {

namespace fs = std::filesystem;
namespace text = stamptext::cmd;
using vx::test::FileBytes;
using vx::test::WidePath;

std::wstring Prompt(const StampText& t) { return t.text; }

// Runs the command against queued answers and then reads the settings file back. The answers must
// be queued in the order the command asks for them, and before Run().
class StampCommandLineTest : public vx::test::StampModuleTest {
 protected:
  // Field 1 has a name but no value of its own; the value stands only in the field list. The
  // prompt for user field 1 nevertheless offers 北京站, so it must come from there.
  VxPlotStampMark Known() const {
    VxPlotStampMark mark;
    mark.drawingNameOn = 1;
    mark.userFields[L"项目"] = L"北京站";
    mark.userField1Name = L"项目";
    return mark;
  }
  // Each prompt's answer in turn.
  void Answer(std::initializer_list<std::pair<std::wstring, std::wstring>> answers) {
    for (const auto& [prompt, answer] : answers) user.expectPrompt(prompt, answer);
  }
  int Run() {
    const int result = RunSubPlotStampCmd();
    user.finish();
    return result;
  }
};

// One session passes through each branch of the options, including answers that are refused and
// asked again. What counts is the file afterwards, since the command works on a record of its own.
TEST_F(StampCommandLineTest, EveryOptionIsEditedAndTheFileReadsBackWithThem) {
  UseSettings(Known());
  // A known starting value, so that the check after the run can tell whether the command left the
  // variable changed.
  GetPlotSystemService()->setVarInt(L"TEXTEVAL", 0);
  const std::wstring option = Prompt(text::kOptions);
  // The answers follow each other as in a real session, so a prompt that is added, dropped or
  // moved makes the test fail. Units come last on purpose: the offset 3,4 and the height 0.5 are
  // entered while inches still apply.
  Answer({{option, L"Fields"},
          {L"Stamp drawing name? [Yes/No] <Yes>", L"No"},
          {Prompt(text::kLayoutName), L"Yes"},
          {Prompt(text::kDateTime), L""},  // Enter keeps it
          {Prompt(text::kLoginName), L"y"},
          {Prompt(text::kDeviceName), L"Yes"},
          {Prompt(text::kPaperSize), L"Yes"},
          {Prompt(text::kPlotScale), L"No"},
          {option, L"User"},
          {L"Enter user field 1 <北京站>: ", L"  上海站  "},
          {L"Enter user field 2 <>: ", L""},
          {option, L"Edit"},
          {Prompt(text::kEditOptions), L"Add"},
          {Prompt(text::kOverride), L""},
          {Prompt(text::kFieldName), L"阶段"},
          {Prompt(text::kFieldValue), L"施工图"},
          {Prompt(text::kEditOptions), L"Add"},
          {Prompt(text::kOverride), L"No"},
          {Prompt(text::kFieldName), L"阶段"},  // there already: asked again
          {Prompt(text::kFieldName), L"备注"},
          {Prompt(text::kFieldValue), L"临时"},
          {Prompt(text::kEditOptions), L"Remove"},
          {Prompt(text::kFieldName), L"nothing"},
          {Prompt(text::kFieldName), L"备注"},
          {Prompt(text::kEditOptions), L"Modify"},
          {Prompt(text::kAddMissing), L"No"},
          {Prompt(text::kFieldName), L"absent"},
          {Prompt(text::kFieldName), L"项目"},
          {Prompt(text::kFieldValue), L"南京站"},
          {Prompt(text::kEditOptions), L""},
          {option, L"Log"},
          {Prompt(text::kWriteLog), L"No"},
          {Prompt(text::kLogPath), WidePath(file("no/such/folder/x.log")).GetString()},
          {Prompt(text::kLogPath), WidePath(file("stamp.log")).GetString()},
          {option, L"loc"},
          {L"Enter location [TL/TR/BL/BR] <Bottom left>: ", L"TR"},
          {L"Enter stamp orientation [Horizontal/Vertical] <Horizontal>: ", L"v"},
          {Prompt(text::kUpsideDown), L"Yes"},
          {L"Specify plot stamp offset <0.1000,0.1000>: ", L"3,4"},
          {L"<printable Area>: ", L"Border"},
          {option, L"Text"},
          {Prompt(text::kFontName), L"nosuch"},
          {Prompt(text::kFontName), L"dejavu sans"},
          {Prompt(text::kTextHeight), L"0.5"},
          {Prompt(text::kSingleLine), L"Yes"},
          {option, L"UNits"},
          {L"<Inches>: ", L"Millimeters"},
          {option, L""}});
  // Enter at the options prompt ends the loop, and the result for that is VXRT_NONE.
  EXPECT_EQ(Run(), VXRT_NONE);
  const std::wstring transcript = Transcript();
  EXPECT_NE(transcript.find(L"The user field has already existed!"), std::wstring::npos);
  EXPECT_NE(transcript.find(L"The user field doesn't exist!"), std::wstring::npos);
  EXPECT_NE(transcript.find(L"Error: Invalid path or filename specified."), std::wstring::npos);
  EXPECT_NE(transcript.find(L"Error: Font not found."), std::wstring::npos);
  // Starts at -1, so a failed query can't pass for the expected 0.
  int textEval = -1;
  GetPlotSystemService()->getVarInt(L"TEXTEVAL", textEval);
  EXPECT_EQ(textEval, 0);  // restored after the values were asked

  EXPECT_EQ(SettingsEnv(), WidePath(file("stamp.pss")).GetString());
  const VxPlotStampMark read = ReadSettings(file("stamp.pss"));
  EXPECT_EQ(read.drawingNameOn, 0);
  EXPECT_EQ(read.layoutNameOn, 1);
  EXPECT_EQ(read.dateTimeOn, 0);
  EXPECT_EQ(read.loginNameOn, 1);
  EXPECT_EQ(read.deviceNameOn, 1);
  EXPECT_EQ(read.paperSizeOn, 1);
  EXPECT_EQ(read.plotScaleOn, 0);
  // The spaces around the answer are trimmed. This value is kept apart from the field list, where
  // 项目 was changed to 南京站.
  EXPECT_EQ(read.userField1Value, CString(L"上海站"));
  // 阶段 was added, 备注 was added and removed again, and 项目 was modified. The whole map is compared,
  // so the names that were refused must have left no entry.
  EXPECT_EQ(read.userFields, (std::map<CString, CString>{{L"阶段", L"施工图"}, {L"项目", L"南京站"}}));
  EXPECT_EQ(read.createLog, 0);
  // The first path, in a folder that does not exist, was refused, so only the second answer
  // reaches the file.
  EXPECT_EQ(read.logPath, WidePath(file("stamp.log")));
  EXPECT_EQ(read.corner, TopRight);
  EXPECT_EQ(read.orientation, Vertical);
  EXPECT_EQ(read.upsideDown, 1);
  EXPECT_DOUBLE_EQ(read.offsetXIn, 3);
  EXPECT_DOUBLE_EQ(read.offsetYIn, 4);
  // The offsets were entered in inches and are stored in millimetres too: 76.2 and 101.6. The
  // pixel offset is a separate value and keeps its default of 10.
  EXPECT_DOUBLE_EQ(read.offsetXMm, 3 * 25.4);
  EXPECT_DOUBLE_EQ(read.offsetYMm, 4 * 25.4);
  EXPECT_DOUBLE_EQ(read.offsetXPx, 10);
  EXPECT_EQ(read.offsetFromPrintableArea, 0);
  EXPECT_EQ(vx::stamp::FaceName(read.font), L"dejavu sans");
  EXPECT_DOUBLE_EQ(read.heightIn, 0.5);
  EXPECT_DOUBLE_EQ(read.heightMm, 12.7);
  EXPECT_EQ(read.singleLine, 1);
  EXPECT_EQ(read.units, Millimetres);  // and nothing converted
  EXPECT_DOUBLE_EQ(read.offsetXMm, 3 * 25.4);
}

// On and OFF are stored with the Plot dialog's options, not in the settings file. That file must
// keep its bytes even though the command writes it back.
TEST_F(StampCommandLineTest, OnAndOffChangeOnlyThePlotDialogsChoice) {
  UseSettings(Known());
  const std::string before = FileBytes(file("stamp.pss"));
  const struct {
    const wchar_t* word;
    bool stamp;
  } cases[] = {{L"On", true}, {L"OFF", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.word));
    Answer({{Prompt(text::kOptions), c.word}, {Prompt(text::kOptions), L""}});
    EXPECT_EQ(Run(), VXRT_NONE);
    // Each variable starts at the opposite of what is expected, so a value that the load left
    // alone would fail the check.
    bool background = true, stamp = !c.stamp, save = false;
    ASSERT_TRUE(LoadPlotDialogOptions(&background, &stamp, &save));
    EXPECT_EQ(stamp, c.stamp);
    EXPECT_FALSE(background);
    EXPECT_TRUE(save);
    EXPECT_EQ(FileBytes(file("stamp.pss")), before);
  }
}

// Changes made before the interruption are kept: the units set in the first step reach the file
// although the command returns VXRT_CANCEL.
TEST_F(StampCommandLineTest, EscAndAStrayWordEndTheLoopAfterWriting) {
  const struct {
    const char* name;
    bool cancel;
    const wchar_t* word;
  } cases[] = {{"Esc in an option", true, nullptr}, {"a word that is no option", false, L"Bogus"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew for each case. Otherwise the second run would start with pixels, and the prompt
    // would no longer offer inches.
    UseSettings(Known());
    Answer({{Prompt(text::kOptions), L"UNits"}, {L"<Inches>: ", L"Pixels"}});
    if (c.cancel) {
      user.expectPrompt(Prompt(text::kOptions), L"Fields");
      // Esc comes inside the Fields option, at its first question, not at the main prompt.
      user.expectPromptCancel(Prompt(text::kDrawingName));
    } else {
      user.expectPrompt(Prompt(text::kOptions), c.word);
    }
    EXPECT_EQ(Run(), VXRT_CANCEL);
    EXPECT_EQ(ReadSettings(file("stamp.pss")).units, Pixels);  // written all the same
  }
}

TEST_F(StampCommandLineTest, TheDefaultFileIsReadBeforeItIsWritten) {
  // "PSSFilename" names a file that is gone; the default file holds settings.
  CString fallback;
  // Asks the code itself for the default path, so the test puts its file where the command will
  // look.
  ASSERT_TRUE(DefaultStampSettingsPath(fallback, true));
  VxPlotStampMark kept = Known();
  kept.settingsPath = fallback;
  ASSERT_TRUE(kept.WritePssFile());
  ASSERT_EQ(vxedSetEnv(L"PSSFilename", WidePath(file("gone.pss"))), VXRT_NORM);
  Answer({{Prompt(text::kOptions), L""}});
  EXPECT_EQ(Run(), VXRT_NONE);
  // The variable now names the default file, so the next run finds it directly.
  EXPECT_EQ(SettingsEnv(), fallback.GetString());
  const VxPlotStampMark read = ReadSettings(fs::path(vx::WideToUtf8(fallback.GetString())));
  // A new record has this flag at 0 and an empty field list. Finding 1 and one field shows that
  // the file was read first and not overwritten with defaults.
  EXPECT_EQ(read.drawingNameOn, 1);
  EXPECT_EQ(read.userFields.size(), 1u);
}

// Runs the command through the service by its number instead of calling the function directly. The
// one queued answer, Enter, shows that the options prompt was reached.
TEST_F(StampCommandLineTest, CommandTwoPromptsWhenPromptingGoesToTheCommandLine) {
  UseSettings(Known());
  vx::host::SetPromptingModes(true, false);
  Answer({{Prompt(text::kOptions), L""}});
  EXPECT_EQ(service->Execute(2), 0);
  user.finish();
  // The modes are set outside the fixture's own objects, so they are switched off again for the
  // tests that follow.
  vx::host::SetPromptingModes(false, false);
}

}  // namespace
