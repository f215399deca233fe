// The Page Setup dialog and the Page Setup Manager in the console host:
// chosen at the terminal, written to the drawing, saved, and read back by
// ezdxf.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EzdxfCheck.h"
#include "MivoRun.h"
#include "TempDir.h"

namespace {

using vx::test::RunMivo;

// Shared by the tests below and left unchanged by them: they save through SAVEAS into the
// temporary folder.
const std::filesystem::path kSample = std::filesystem::path(VX_SAMPLES_DIR) / "drawings" / "site-plan.dxf";

// gtest builds a new fixture object for every test, so a drawing saved by one test is never seen
// by another.
class MivoPageSetupTest : public ::testing::Test {
 protected:
  // Opens the dialog on Layout1, performs the actions, closes it with
  // `close` and saves the drawing as `saved`.
  vx::test::MivoRun Run(const std::string& actions, const std::string& close,
                        const std::filesystem::path& saved) {
    // `actions` is spliced straight in front of `close`, so a non-empty `actions` must end with a
    // newline; `close` must not, because the newline before SAVEAS finishes its line. SAVEAS runs
    // after the dialog has closed, so the file shows what the dialog left in the drawing.
    const std::string script = "LAYOUT\nLayout1\nPAGESETUPDIALOG\n" + actions + close + "\nSAVEAS\n" +
                               saved.string() + "\nQUIT\n";
    return RunMivo(temp.path(), kSample, script);
  }

  vx::test::TempDir temp;
};

TEST_F(MivoPageSetupTest, SettingsChosenInTheDialogAreSavedWithTheLayout) {
  const auto saved = temp.path() / "chosen.dxf";
  // The two coordinate lines are not dialog actions: picking Window sends the host to the drawing
  // for two corners, and the lines answer those prompts. They must follow the pick directly, and
  // the later lines act on the dialog again.
  const vx::test::MivoRun run = Run(
      "pick 618 DWG To PDF.pc3\n"
      "pick 621 ISO A3 (420.00 x 297.00 毫米)\n"
      "pick 617 Window\n"
      "10,20\n"
      "210,170\n"
      "check 635\n"
      "pick 615 1:2\n"
      "check 638\n"
      "check 632\n",
      "ok", saved);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Shows that the corners were asked for at the prompt, and not merely that the dialog accepted
  // the lines.
  EXPECT_NE(run.output.find("Specify first corner: "), std::string::npos) << run.output;
  // 200 x 150 units at 1:2 is 100 x 75 mm, centred in the printable 410 x 287 mm.
  const std::string expected = R"json({"layouts": {"Layout1": {
      "plot_configuration_file": "DWG To PDF.pc3", "paper_size": "ISO_A3_(420.00_x_297.00_MM)",
      "paper_width": 420.0, "paper_height": 297.0, "plot_paper_units": 1, "plot_rotation": 0,
      "plot_type": 4, "plot_window_x1": 10.0, "plot_window_y1": 20.0,
      "plot_window_x2": 210.0, "plot_window_y2": 170.0,
      "scale_numerator": 1.0, "scale_denominator": 2.0,
      "plot_origin_x_offset": 155.0, "plot_origin_y_offset": 106.0,
      "plot_layout_flags": 132}}})json";
  // The offsets follow from the centring: (410 - 100) / 2 = 155 and (287 - 75) / 2 = 106. An empty
  // string means that ezdxf found every expected value.
  EXPECT_EQ(vx::test::EzdxfFindings(temp.path(), saved.string(), expected), "");
}

// The device picked here differs from the sample's "Adobe PDF", so a dialog that wrote its
// settings in spite of the cancel would show up in the saved file.
TEST_F(MivoPageSetupTest, CancelLeavesTheLayoutAsItWas) {
  const auto saved = temp.path() / "cancelled.dxf";
  const vx::test::MivoRun run = Run("pick 618 DWG To PDF.pc3\ncheck 638\n", "cancel", saved);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string expected = R"json({"layouts": {"Layout1": {
      "plot_configuration_file": "Adobe PDF", "paper_size": "A3", "plot_rotation": 1, "plot_type": 5}}})json";
  EXPECT_EQ(vx::test::EzdxfFindings(temp.path(), saved.string(), expected), "");
}

TEST_F(MivoPageSetupTest, PageSetupCreatesANamedPageSetupAndMakesItCurrent) {
  const auto saved = temp.path() / "managed.dxf";
  const std::string manager = (temp.path() / "manager.png").string();
  // Three dialogs are nested here. The first `ok` accepts the new setup's name and its base, which
  // opens the Page Setup dialog for it; the second `ok` closes that one and returns to the
  // manager. The new setup can be selected in list 700 only from then on, and `click 707` then
  // acts on that selection.
  const std::string script =
      "LAYOUT\nLayout1\nPAGESETUP\n"
      "click 708\n"
      "set 610 A3 PDF\n"
      "select 608 <Default output device>\n"
      "ok\n"
      "pick 618 DWG To PDF.pc3\n"
      "pick 621 ISO A3 (420.00 x 297.00 毫米)\n"
      "ok\n"
      "select 700 A3 PDF\n"
      "click 707\nshow\n"
      "snapshot " + manager + "\n"
      "click 712\n"
      "SAVEAS\n" + saved.string() + "\nQUIT\n";
  const vx::test::MivoRun run = RunMivo(temp.path(), kSample, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("702 static = \"A3 PDF\""), std::string::npos) << run.output;
  // `file_size` throws when the file is missing, so an absent snapshot fails the test as surely as
  // an empty one.
  EXPECT_TRUE(std::filesystem::file_size(manager) > 0);
  const std::string expected = R"json({
      "page_setups": {"A3 PDF": {"plot_configuration_file": "DWG To PDF.pc3",
                                 "paper_size": "ISO_A3_(420.00_x_297.00_MM)", "paper_width": 420.0,
                                 "paper_height": 297.0}},
      "layouts": {"Layout1": {"page_setup_name": "A3 PDF", "plot_configuration_file": "DWG To PDF.pc3",
                              "paper_size": "ISO_A3_(420.00_x_297.00_MM)"}}})json";
  // The named setup and the layout are checked apart: the layout must carry the setup's name and
  // also its device and paper as values of its own.
  EXPECT_EQ(vx::test::EzdxfFindings(temp.path(), saved.string(), expected), "");
}

}  // namespace

namespace {

// ezdxf writes no header extents; the database measures them from the
// entities, so the dialog offers "Extents" for model space and keeps it.
TEST(MivoPageSetupExtents, ADrawingWithoutHeaderExtentsOffersAndKeepsExtents) {
  // A plain TEST has no fixture, so the folder is a local and lasts until the end of the test. The
  // script names no layout, and the result is therefore looked up under "Model".
  vx::test::TempDir temp;
  const auto saved = temp.path() / "extents.dxf";
  const std::filesystem::path drawing = std::filesystem::path(VX_TEST_DATA_DIR) / "plot" / "kinds.dxf";
  const vx::test::MivoRun run = vx::test::RunMivo(
      temp.path(), drawing, "PAGESETUPDIALOG\npick 617 Extents\nok\nSAVEAS\n" + saved.string() + "\nQUIT\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The star marks the current item. The line shows the list as it stood before the pick, with
  // Display chosen and Extents on offer.
  EXPECT_NE(run.output.find("\"What to plot:\" = \"Display\" {Window | Extents | Limits | *Display}"), std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("No extents in drawing"), std::string::npos) << run.output;
  // Extents is stored as plot type 1, where the Window pick further up is stored as 4.
  EXPECT_EQ(vx::test::EzdxfFindings(temp.path(), saved.string(), R"json({"layouts": {"Model": {"plot_type": 1}}})json"),
            "");
}

}  // namespace
