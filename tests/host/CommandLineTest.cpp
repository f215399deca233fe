#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PlatformFixture.h"
#include "host/command_line.h"
#include "host/sysvars.h"
#include "host/vxut.h"

namespace {

class CommandLineTest : public vx::test::PlatformFixture {};

TEST_F(CommandLineTest, GetStringKeepsOrCutsAtBlanks) {
  struct Case {
    int allowSpaces;
    int flags;
    std::vector<std::wstring> answers;
    int result;
    std::wstring text;
  } cases[] = {
      {1, 0, {L"/tmp/my plot.pdf"}, VXRT_NORM, L"/tmp/my plot.pdf"},
      {0, 0, {L"Layout 1"}, VXRT_NORM, L"Layout"},
      {0, 0, {L" leading"}, VXRT_NORM, L""},
      {1, 0, {L""}, VXRT_NORM, L""},                     // Enter is an empty answer
      {1, VXRSG_NONULL, {L"", L"x"}, VXRT_NORM, L"x"},  // unless refused
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers.front());
    for (const auto& a : c.answers) user().expectPrompt(L"name", a);
    vxedInitGet(c.flags, nullptr);
    wchar_t text[260];
    EXPECT_EQ(vxedGetString(c.allowSpaces, L"\nEnter name: ", text), c.result);
    EXPECT_EQ(std::wstring(text), c.text);
  }
  user().expectPromptCancel(L"name");
  wchar_t text[8];
  EXPECT_EQ(vxedGetString(1, L"name", text), VXRT_CANCEL);
}

TEST_F(CommandLineTest, NumbersAreCheckedAndAskedAgain) {
  user().expectPrompt(L"dpi", L"3.5").expectPrompt(L"dpi", L"abc").expectPrompt(L"dpi", L"-300");
  int dpi = 0;
  EXPECT_EQ(vxedGetInt(L"dpi <100>: ", &dpi), VXRT_NORM);
  EXPECT_EQ(dpi, -300);
  EXPECT_EQ(vx::host::TranscriptText(), L"Requires an integer value.\nRequires an integer value.\n");

  vx::host::ClearTranscript();
  vxedInitGet(VXRSG_NOZERO | VXRSG_NONEG, nullptr);
  user().expectPrompt(L"scale", L"0").expectPrompt(L"scale", L"-2").expectPrompt(L"scale", L"2.5e1");
  double scale = 0;
  EXPECT_EQ(vxedGetReal(L"scale: ", &scale), VXRT_NORM);
  EXPECT_DOUBLE_EQ(scale, 25.0);
  EXPECT_EQ(vx::host::TranscriptText(), L"Value must be positive and nonzero.\nValue must be positive and nonzero.\n");

  user().expectPrompt(L"dpi", L"");
  EXPECT_EQ(vxedGetInt(L"dpi", &dpi), VXRT_NONE);
  EXPECT_EQ(dpi, -300);
}

TEST_F(CommandLineTest, PointsCornersAndDistances) {
  double point[3] = {9, 9, 9};
  user().expectPrompt(L"corner", L"10,20").expectPrompt(L"corner", L"1,2,3");
  EXPECT_EQ(vxedGetPoint(nullptr, L"lower-left corner: ", point), VXRT_NORM);
  EXPECT_EQ(point[0], 10);
  EXPECT_EQ(point[1], 20);
  EXPECT_EQ(point[2], 0);
  EXPECT_EQ(vxedGetPoint(nullptr, L"lower-left corner: ", point), VXRT_NORM);
  EXPECT_EQ(point[2], 3);

  const double base[3] = {10, 20, 0};
  user().expectPrompt(L"other", L"x,y").expectPrompt(L"other", L"@5,-5");
  EXPECT_EQ(vxedGetCorner(base, L"other corner: ", point), VXRT_NORM);
  EXPECT_EQ(point[0], 15);
  EXPECT_EQ(point[1], 15);
  EXPECT_EQ(vx::host::TranscriptText(), L"Invalid point.\n");

  double distance = 0;
  user().expectPrompt(L"height", L"2.5").expectPrompt(L"height", L"13,24");
  EXPECT_EQ(vxedGetDist(base, L"height: ", &distance), VXRT_NORM);
  EXPECT_DOUBLE_EQ(distance, 2.5);
  EXPECT_EQ(vxedGetDist(base, L"height: ", &distance), VXRT_NORM);
  EXPECT_DOUBLE_EQ(distance, 5.0);
  // Without a base point a point is no distance.
  user().expectPrompt(L"height", L"3,4").expectPromptCancel(L"height");
  EXPECT_EQ(vxedGetDist(nullptr, L"height: ", &distance), VXRT_CANCEL);
}

TEST_F(CommandLineTest, OutputGoesToTheTranscriptAndScreensAreCounted) {
  EXPECT_EQ(vxedPrompt(L"正在重生成布局。\n"), VXRT_NORM);
  EXPECT_EQ(vxedPrompt(L"100% sure %s"), VXRT_NORM);  // the text is never a format
  EXPECT_EQ(vx::host::TranscriptText(), L"正在重生成布局。\n100% sure %s");
  vxedTextScr();
  vxedTerminalLsp(0);
  vxedTerminalLsp(0);
  EXPECT_EQ(vx::host::TextScreenCount(), 1);
  EXPECT_EQ(vx::host::TerminalScriptCount(), 2);
}

TEST_F(CommandLineTest, DistancesFollowTheDrawingUnits) {
  ASSERT_EQ(vxedSetVarEx(L"LUNITS", 4), VXRT_NORM);
  user().expectPrompt(L"offset", L"1'-2 1/2\"");
  double value = 0;
  EXPECT_EQ(vxedGetDist(nullptr, L"offset: ", &value), VXRT_NORM);
  EXPECT_DOUBLE_EQ(value, 14.5);
}

}  // namespace
