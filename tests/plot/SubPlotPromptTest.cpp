// The prompts of the chains in order, with the keyword lists and input flags
// each hands to the host, and Esc at every one of them.
#include <gtest/gtest.h>

#include "SubPlotFixture.h"
#include "base/Utf.h"
#include "host/result_codes.h"
#include "host/sysvars.h"
#include "host/vxut.h"

namespace vx::test {
namespace {

using namespace subplot;

struct Expected {
  std::wstring head;
  const wchar_t* keywords;  // the list handed to vxedInitGet, "" for none
  unsigned flags;
};

// The detailed chain on "Plan A3" (paper space, a PDF device on a file port).
std::vector<Expected> DetailedPaperSpaceChain() {
  return {{Head(kDetailedPrompt), kDetailedKeywords.text, 0},
          {Head(kLayoutPrompt), L"", 0},
          {Head(kDevicePrompt), L"", 0},
          {Head(kPaperPrompt), L"", 0},
          {Head(kUnitsPrompt), kUnitsKeywords.text, VXRSG_OTHER},
          {Head(kOrientationPrompt), kOrientationKeywords.text, VXRSG_OTHER},
          {Head(kUpsideDownPrompt), kYesNoKeywords.text, VXRSG_OTHER},
          {Head(kPaperAreaPrompt), kPaperAreaKeywords.text, VXRSG_OTHER},
          {Head(kFirstCorner), L"", 0},
          {Head(kSecondCorner), L"", 0},
          {Head(kScalePrompt), kFitKeywords.text, VXRSG_OTHER},
          {Head(kOffsetPrompt), kCenterKeywords.text, VXRSG_OTHER},
          {Head(kPlotWithStylesPrompt), kYesNoKeywords.text, VXRSG_OTHER},
          {Head(kStyleTablePrompt), L"", 0},
          {Head(kLineweightsPrompt), kYesNoKeywords.text, VXRSG_OTHER},
          {Head(kScaleLineweightsPrompt), kYesNoKeywords.text, 0},
          {Head(kPaperSpaceFirstPrompt), kYesNoKeywords.text, 0},
          {Head(kHidePaperSpacePrompt), kYesNoKeywords.text, 0},
          {Head(kFileNamePrompt), L"", 0},
          {Head(kSavePrompt), kYesNoKeywords.text, VXRSG_OTHER},
          {Head(kProceedPrompt), kYesNoKeywords.text, VXRSG_OTHER}};
}

std::vector<Expected> ShortChain() {
  return {{Head(kDetailedPrompt), kDetailedKeywords.text, 0},
          {Head(kLayoutPrompt), L"", 0},
          {Head(kPageSetupPrompt), L"", 0},
          {Head(kDevicePrompt), L"", 0},
          {Head(kFileNamePrompt), L"", 0},
          {Head(kSavePrompt), kYesNoKeywords.text, VXRSG_OTHER},
          {Head(kProceedPrompt), kYesNoKeywords.text, VXRSG_OTHER}};
}

class SubPlotPromptTest : public SubPlotTest {
 protected:
  // Answers the chain with Enter (Yes at the first prompt of the detailed one)
  // up to prompt `escAt`, which gets Esc; every prompt when escAt is past them.
  int RunChain(const std::vector<Expected>& chain, bool detailed, size_t escAt) {
    std::vector<Step> steps;
    for (size_t i = 0; i < chain.size() && i <= escAt; ++i) {
      if (i == escAt)
        steps.push_back(Esc(chain[i].head));
      else
        steps.push_back(Ask(chain[i].head, i == 0 && detailed ? L"Yes" : L""));
    }
    return Run(steps);
  }

  void StartOver() {
    user.reset();
    host->handOffs.clear();
    vx::host::ClearTranscript();
  }
};

TEST_F(SubPlotPromptTest, EveryPromptHandsItsKeywordsAndFlagsToTheHost) {
  for (bool detailed : {true, false}) {
    SCOPED_TRACE(detailed ? "detailed" : "short");
    StartOver();
    const std::vector<Expected> chain = detailed ? DetailedPaperSpaceChain() : ShortChain();
    EXPECT_EQ(RunChain(chain, detailed, chain.size()), VXRT_NONE) << "Enter at the proceed prompt plots";
    ASSERT_EQ(user.asked().size(), chain.size());
    for (size_t i = 0; i < chain.size(); ++i) {
      SCOPED_TRACE(vx::WideToUtf8(chain[i].head));
      EXPECT_EQ(user.asked()[i].keywords, chain[i].keywords);
      EXPECT_EQ(user.asked()[i].flags, chain[i].flags);
    }
    EXPECT_EQ(host->handOffs.size(), 1u);
  }
}

TEST_F(SubPlotPromptTest, EscAtAnyPromptPlotsNothing) {
  for (bool detailed : {true, false}) {
    const std::vector<Expected> chain = detailed ? DetailedPaperSpaceChain() : ShortChain();
    for (size_t escAt = 0; escAt < chain.size(); ++escAt) {
      SCOPED_TRACE((detailed ? "detailed, Esc at " : "short, Esc at ") + vx::WideToUtf8(chain[escAt].head));
      StartOver();
      EXPECT_EQ(RunChain(chain, detailed, escAt), VXRT_CANCEL);
      EXPECT_TRUE(host->handOffs.empty());
      EXPECT_NE(Transcript().find(L"Nothing was plotted."), std::wstring::npos);
      int viewport = 0;
      vx::host::GetVarInt(L"CVPORT", viewport);
      EXPECT_EQ(viewport, 2) << "the viewport is active again";
    }
  }
}

}  // namespace
}  // namespace vx::test
