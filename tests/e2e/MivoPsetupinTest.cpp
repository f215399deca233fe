// Page-setup import in the console host: PSETUPIN through the file dialog
// and the selection dialog, -PSETUPIN on the command line; the drawing is
// saved and ezdxf reads the imported page setups back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EzdxfCheck.h"
#include "ImportCheck.h"
#include "MivoRun.h"
#include "TempDir.h"

namespace {

using vx::test::RunMivo;

const std::filesystem::path kFixtures = std::filesystem::path(VX_TEST_DATA_DIR) / "pagesetup";

class MivoPsetupinTest : public ::testing::Test {
 protected:
  // SAVE writes over the drawing that was opened, so the tests work on copies and the fixtures
  // stay as they are. `copy_file` throws if a fixture is missing, which fails the test before the
  // host is started.
  void SetUp() override {
    for (const char* name : {"source.dxf", "target.dxf"})
      std::filesystem::copy_file(kFixtures / name, temp.path() / name);
  }
  // The source is typed into the script and is therefore a string; the target is opened by the
  // host and stays a path.
  std::string Source() const { return (temp.path() / "source.dxf").string(); }
  std::filesystem::path Target() const { return temp.path() / "target.dxf"; }

  vx::test::TempDir temp;
};

TEST_F(MivoPsetupinTest, TheDialogImportsTheChosenPageSetupsAndReplacesOnYes) {
  const std::string snapshot = (temp.path() / "setupin.png").string();
  // `select` starts a new selection and `select+` adds to it, so three of the four setups are
  // chosen. The target already has a "plan a1", which matches "Plan A1" regardless of case; `yes`
  // answers the question this raises.
  const vx::test::MivoRun run = RunMivo(temp.path(), Target(),
                                        "PSETUPIN\n" + Source() +
                                            "\n"
                                            "select 717 A3 Window\n"
                                            "select+ 717 Model View\n"
                                            "select+ 717 Plan A1\n"
                                            "snapshot " + snapshot + "\n"
                                            "ok\n"
                                            "yes\n"
                                            "SAVE\nQUIT\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("717 listview \"页面设置(P):\" {*A3 Window | Model View | Plan A1 | Detail 1-10}"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("已有一个布局页面设置的名称定义为 Plan A1。 是否要重定义?"), std::string::npos);
  EXPECT_GT(std::filesystem::file_size(snapshot), 0u);
  // The first list names the setups that must have arrived from the source, the second those that
  // must not be in the target.
  EXPECT_EQ(vx::test::ImportFindings(temp.path(), Source(), Target(), {"A3 Window", "Model View", "Plan A1"},
                                     {"Detail 1-10"}),
            "");
}

TEST_F(MivoPsetupinTest, TheCommandLineListsImportsByPatternAndKeepsOnNo) {
  // With FILEDIA at 0 the file name is asked for at the prompt. `?` lists the names before the
  // patterns are given: "a3 window" matches in spite of its case, "Plan*" finds Plan A1 and "Det*"
  // finds Detail 1-10. The `n` declines to redefine the existing plan a1 and must not stop the
  // other imports.
  const vx::test::MivoRun run = RunMivo(temp.path(), Target(),
                                        "SETVAR\nFILEDIA\n0\n"
                                        "-PSETUPIN\n" + Source() +
                                            "\n"
                                            "?\n"
                                            "a3 window, Plan*, Det*\n"
                                            "n\n"
                                            "SAVE\nQUIT\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("A3 Window\nModel View\nPlan A1\nDetail 1-10\n"), std::string::npos) << run.output;
  // Plan A1 is in neither list, because the target holds a setup of that name which did not come
  // from the source. The next check covers it.
  EXPECT_EQ(vx::test::ImportFindings(temp.path(), Source(), Target(), {"A3 Window", "Detail 1-10"}, {"Model View"}),
            "");
  // The drawing's own page setup of that name stays as it was.
  EXPECT_EQ(vx::test::EzdxfFindings(temp.path(), Target().string(), R"json({"page_setups": {"plan a1": {
      "page_setup_name": "plan a1", "plot_configuration_file": "Office Plotter", "paper_width": 594.0}}})json"),
            "");
}

}  // namespace
