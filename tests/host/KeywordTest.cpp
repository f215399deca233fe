/*
 * Checks how a typed answer is matched against the keyword list given to vxedInitGet and which
 * word vxedGetKword returns. A list holds the local keywords, an underscore, then the global
 * keywords in the same order; an answer that matches a local word yields the global word at the
 * same position. The flags and the list are used up by the next vxedGetKword, so vxedInitGet has
 * to come before each call that needs them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "host/command_line.h"
#include "host/vxut.h"

namespace {

// The capitals of a word form its abbreviation: H picks Hpgl and PG picks hPGl2. DWF is also the
// beginning of DWFx, which is why a whole match has to win over a partial one.
constexpr const wchar_t* kExport =
    L"Eps PDF BMP PNG JPG WMF EMF DWF DWFx Hpgl hPGl2 _Eps PDF BMP PNG JPG WMF EMF DWF DWFx Hpgl hPGl2";
// Four local words face four global ones, so the first and the third both give Yes.
constexpr const wchar_t* kLocalised = L"是(Y) 否(N) Yes No _Yes No Yes No";
constexpr const wchar_t* kYesNo = L"Yes No Advance _Yes No Advance";
// LW is the abbreviation of LWeight and L that of Layout. So "L" picks Layout although both words
// begin with it, "lwe" is accepted as a longer leading part of LWeight, and "lwx" fits neither.
constexpr const wchar_t* kWeights = L"LWeight Layout _Lineweight Layout";
// Here the short form is written after a comma instead of being taken from the capitals. "3" could
// otherwise begin both 3dWireframe and 3dHidden.
constexpr const wchar_t* kStyles = L"3dWireframe,3 3dHidden,H Other,O _3dWireframe,3 3dHidden,H Other,O";

struct Case {
  const char* name;
  const wchar_t* keywords;
  int flags;
  std::vector<std::wstring> answers;  // "<esc>" cancels
  int result;
  std::wstring picked;
  int refusals;  // answers asked again
};

class KeywordTest : public vx::test::PlatformFixture {};

TEST_F(KeywordTest, AnswersPickGlobalKeywords) {
  const Case cases[] = {
      {"exact local keyword", kExport, 0, {L"PNG"}, VXRT_NORM, L"PNG", 0},
      {"case does not matter", kExport, 0, {L"png"}, VXRT_NORM, L"PNG", 0},
      {"capital-letter abbreviation", kExport, 0, {L"pg"}, VXRT_NORM, L"hPGl2", 0},
      {"single capital", kExport, 0, {L"h"}, VXRT_NORM, L"Hpgl", 0},
      {"whole keyword beats a longer one", kExport, 0, {L"dwf"}, VXRT_NORM, L"DWF", 0},
      {"longer keyword by its name", kExport, 0, {L"DWFX"}, VXRT_NORM, L"DWFx", 0},
      {"leading part longer than the capitals", kWeights, 0, {L"lwe"}, VXRT_NORM, L"Lineweight", 0},
      {"capitals of a leading part", kWeights, 0, {L"LW"}, VXRT_NORM, L"Lineweight", 0},
      {"local keyword gives the global one", kLocalised, 0, {L"yes"}, VXRT_NORM, L"Yes", 0},
      {"global keyword with underscore", kLocalised, 0, {L"_No"}, VXRT_NORM, L"No", 0},
      {"global abbreviation with underscore", kYesNo, 0, {L"_a"}, VXRT_NORM, L"Advance", 0},
      {"local-only words are not global", kLocalised, 0, {L"_否(N)", L"<esc>"}, VXRT_CANCEL, L"", 1},
      {"blanks around the answer", kYesNo, 0, {L"  y "}, VXRT_NORM, L"Yes", 0},
      {"empty input allowed", kYesNo, 0, {L""}, VXRT_NONE, L"", 0},
      {"empty input refused under flag 1", kYesNo, VXRSG_NONULL, {L"", L"n"}, VXRT_NORM, L"No", 0},
      {"Esc", kYesNo, 0, {L"<esc>"}, VXRT_CANCEL, L"", 0},
      {"wrong answer asks again", kYesNo, 0, {L"maybe", L"Ye"}, VXRT_NORM, L"Yes", 1},
      {"a misspelt word is refused", kWeights, 0, {L"lwx", L"la"}, VXRT_NORM, L"Layout", 1},
      {"a single capital picks its keyword", kWeights, 0, {L"L"}, VXRT_NORM, L"Layout", 0},
      {"arbitrary input taken as typed", kYesNo, VXRSG_OTHER, {L"Layout1"}, VXRT_NORM, L"Layout1", 0},
      {"keywords still win with arbitrary input", kYesNo, VXRSG_OTHER, {L"no"}, VXRT_NORM, L"No", 0},
      {"a short form after the comma", kStyles, 0, {L"3"}, VXRT_NORM, L"3dWireframe", 0},
      {"a short form in any case", kStyles, 0, {L"h"}, VXRT_NORM, L"3dHidden", 0},
      {"the keyword before the comma", kStyles, 0, {L"3DHIDDEN"}, VXRT_NORM, L"3dHidden", 0},
      {"a global short form", kStyles, 0, {L"_o"}, VXRT_NORM, L"Other", 0},
      {"the comma is no part of an answer", kStyles, 0, {L"3dHidden,H", L"<esc>"}, VXRT_CANCEL, L"", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The script and the transcript are cleared for each case, or the refusals of earlier cases
    // would be counted again below.
    user().reset();
    vx::host::ClearTranscript();
    for (const std::wstring& answer : c.answers) {
      if (answer == L"<esc>") user().expectPromptCancel(L"Choose");
      else user().expectPrompt(L"Choose", answer);
    }
    vxedInitGet(c.flags, c.keywords);
    // The filler shows that the buffer is emptied when the result is a cancel or no input.
    wchar_t result[260] = L"junk";
    EXPECT_EQ(vxedGetKword(L"\nChoose: ", result), c.result);
    EXPECT_EQ(std::wstring(result), c.picked);
    // Nothing may be left in the script: an answer that should have been refused but was accepted
    // leaves the next one pending.
    EXPECT_EQ(user().pendingCount(), 0u);
    size_t refusals = 0;
    // Counts the refusal messages in the transcript. The increment steps past the start of the
    // last match, so the same message is not found twice.
    for (size_t at = 0; (at = vx::host::TranscriptText().find(L"Invalid option keyword.", at)) != std::wstring::npos; ++at)
      ++refusals;
    EXPECT_EQ(refusals, static_cast<size_t>(c.refusals));
  }
}

TEST_F(KeywordTest, FlagsAndKeywordsApplyToOneCallOnly) {
  vxedInitGet(VXRSG_NONULL | VXRSG_OTHER, kYesNo);
  user().expectPrompt(L"", L"y").expectPrompt(L"", L"");
  wchar_t result[16];
  EXPECT_EQ(vxedGetKword(L"first", result), VXRT_NORM);
  // No keywords and no flags now: Enter is allowed.
  EXPECT_EQ(vxedGetKword(L"second", result), VXRT_NONE);
  // The user sees what each prompt was given.
  ASSERT_EQ(user().asked().size(), 2u);
  EXPECT_EQ(user().asked()[0].keywords, kYesNo);
  EXPECT_EQ(user().asked()[0].flags, static_cast<unsigned>(VXRSG_NONULL | VXRSG_OTHER));
  EXPECT_EQ(user().asked()[1].keywords, L"");
  EXPECT_EQ(user().asked()[1].flags, 0u);
}

TEST_F(KeywordTest, ResultIsCutToTheBuffer) {
  vxedInitGet(0, kWeights);
  user().expectPrompt(L"", L"lw");
  // Room for four characters and the terminator: Lineweight is cut to "Line", and the call still
  // reports success.
  wchar_t result[5];
  EXPECT_EQ(vxedGetKword(L"?", result), VXRT_NORM);
  EXPECT_EQ(std::wstring(result), L"Line");
}

}  // namespace
