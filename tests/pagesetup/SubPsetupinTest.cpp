// The command-line page-setup import (-PSETUPIN): names with wild cards and
// commas, the "?" list, names that match nothing, the redefinition question
// with its answers, and a source that is no drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PsetupinFixture.h"
#include "base/Utf.h"
#include "frame/HostServices.h"
#include "host/command_line.h"
#include "host/plot_system_service.h"
#include "host/result_codes.h"
#include "host/vxut.h"

namespace {

using vx::test::PsetupinTest;
using Names = std::vector<std::wstring>;

constexpr const wchar_t* kFilePrompt = L"输入文件名: ";
constexpr const wchar_t* kNamesPrompt = L"指定要输入的用户定义的页面设置或 [?]: ";
// "Plan A1" is the one name of the source that the target has too, so this is the one question to
// expect, in the source's spelling.
constexpr const wchar_t* kRedefine = L"页面设置“Plan A1”已存在。是否重定义？";

class SubPsetupinTest : public PsetupinTest {
 protected:
  void SetUp() override {
    PsetupinTest::SetUp();
    // Makes the command ask for the source at the prompt.
    ASSERT_EQ(GetPlotSystemService()->setVarInt(L"FILEDIA", 0, true), VXRT_NORM);
    // Drops what opening the target may have printed, so that Printed() holds the command's output
    // alone.
    vx::host::ClearTranscript();
  }
  // -PSETUPIN on the source; `answers` scripts the prompts after the file name.
  void Import(const std::function<void()>& answers) {
    // The prompts are scripted in the order of asking before the command runs: the file name, then
    // whatever `answers` adds.
    user.expectPrompt(kFilePrompt, SourcePath());
    answers();
    EXPECT_EQ(service->Execute(16), VXRT_NORM);
    user.finish();
  }
  std::string Printed() const { return vx::WideToUtf8(Transcript()); }
};

TEST_F(SubPsetupinTest, NamesAndWildCardsImportEachMatchOnce) {
  // Blanks around a name are dropped and case does not count. "a3*" and "A3 WINDOW" both match "A3
  // Window", which is still imported once and raises no redefinition question against itself.
  Import([&] { user.expectPrompt(kNamesPrompt, L"  a3*, A3 WINDOW ,Model View  "); });
  EXPECT_EQ(PageSetupNames(), (Names{L"plan a1", L"A3 Window", L"Model View"}));
  EXPECT_EQ(ImportFindings({"A3 Window", "Model View"}, {"Detail 1-10"}), "");
}

TEST_F(SubPsetupinTest, AQuestionMarkListsThePageSetupsAndAsksAgain) {
  const int screens = vx::host::TextScreenCount();
  Import([&] {
    user.expectPrompt(kNamesPrompt, L"?");
    // The prompt returns after the list, and an empty answer ends the command without an import.
    user.expectPrompt(kNamesPrompt, L"");
  });
  EXPECT_NE(Printed().find("图形中用户定义的页面设置: \nA3 Window\nModel View\nPlan A1\nDetail 1-10\n"),
            std::string::npos)
      << Printed();
  // The list opens the text screen once.
  EXPECT_EQ(vx::host::TextScreenCount(), screens + 1);
  EXPECT_EQ(PageSetupNames(), (Names{L"plan a1"}));
}

TEST_F(SubPsetupinTest, NamesThatMatchNothingAreReportedAndAskedAgain) {
  Import([&] {
    // One plain name and one pattern, neither with a match. The prompt then returns, and the
    // second answer is imported as usual.
    user.expectPrompt(kNamesPrompt, L"Missing, Z*");
    user.expectPrompt(kNamesPrompt, L"Detail*");
  });
  const std::string notFound = "指定的页面设置在 " + vx::WideToUtf8(SourcePath()) + " 中未找到。\n";
  EXPECT_NE(Printed().find(notFound), std::string::npos) << Printed();
  EXPECT_EQ(PageSetupNames(), (Names{L"plan a1", L"Detail 1-10"}));
}

// "*" takes all four page setups in the source's order: A3 Window, Model View, Plan A1, Detail
// 1-10. The question comes at the third, so after Esc the first two stay imported and the fourth
// is missing, while No skips the third alone. A replaced "plan a1" loses its place at the front,
// and "Plan A1" stands where the source has it.
TEST_F(SubPsetupinTest, TheRedefinitionAnswerDecidesForThatPageSetupAloneUnlessCancelled) {
  struct Case {
    const char* what;
    std::vector<std::wstring> answers;  // the last one: "<esc>" for Esc
    Names names;
    std::vector<std::string> imported;
    // Set where an answer is refused: "maybe" is neither yes nor no, while "ye" passes as a short
    // form of yes.
    bool askedAgain = false;
  };
  const Case cases[] = {
      {"yes replaces it", {L"y"}, {L"A3 Window", L"Model View", L"Plan A1", L"Detail 1-10"},
       {"A3 Window", "Model View", "Plan A1", "Detail 1-10"}},
      {"_Yes replaces it", {L"_YES"}, {L"A3 Window", L"Model View", L"Plan A1", L"Detail 1-10"}, {"Plan A1"}},
      {"no skips it and the rest go on", {L"No"}, {L"plan a1", L"A3 Window", L"Model View", L"Detail 1-10"},
       {"A3 Window", "Model View", "Detail 1-10"}},
      {"nothing counts as no", {L""}, {L"plan a1", L"A3 Window", L"Model View", L"Detail 1-10"}, {"Detail 1-10"}},
      {"another answer asks again", {L"maybe", L"ye"}, {L"A3 Window", L"Model View", L"Plan A1", L"Detail 1-10"},
       {"Plan A1"}, true},
      {"Esc ends the import", {L"<esc>"}, {L"plan a1", L"A3 Window", L"Model View"}, {"A3 Window", "Model View"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The answers change the target, so each case needs a fresh one.
    OpenTarget();
    vx::host::ClearTranscript();
    const int scripts = vx::host::TerminalScriptCount();
    Import([&] {
      user.expectPrompt(kNamesPrompt, L"*");
      for (const std::wstring& answer : c.answers) {
        if (answer == L"<esc>") user.expectPromptCancel(kRedefine);
        else user.expectPrompt(kRedefine, answer);
      }
    });
    EXPECT_EQ(PageSetupNames(), c.names);
    EXPECT_EQ(ImportFindings(c.imported), "");
    // The old spelling at the front means that the user's page setup was kept, and then its values
    // must be the old ones too.
    if (c.names.front() == L"plan a1") EXPECT_EQ(OwnPageSetupFindings(), "");
    EXPECT_EQ(Printed().find("请回答“是”或“否”。") != std::string::npos, c.askedAgain) << Printed();
    // A refused answer adds one to the count; the other answers leave it as it was.
    EXPECT_EQ(vx::host::TerminalScriptCount(), scripts + (c.askedAgain ? 1 : 0));
  }
}

// No prompt for names is scripted, since the command ends once it has reported the file.
TEST_F(SubPsetupinTest, ASourceThatIsNoDrawingIsReportedWithItsPath) {
  const std::filesystem::path path = temp.path() / "damaged.dxf";
  std::filesystem::copy_file(std::filesystem::path(VX_TEST_DATA_DIR) / "damaged.dxf", path);
  user.expectPrompt(kFilePrompt, vx::Utf8ToWide(path.string()));
  EXPECT_EQ(service->Execute(16), VXRT_NORM);
  user.finish();
  EXPECT_NE(Printed().find("\n" + path.string() + " is not a valid drawing file."), std::string::npos) << Printed();
  EXPECT_EQ(PageSetupNames(), (Names{L"plan a1"}));
  // A source that cannot be read must not mark the target as changed.
  EXPECT_FALSE(db->isModified());
}

}  // namespace
