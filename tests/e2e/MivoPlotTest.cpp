// PLOT in the console host: the Plot dialog driven at the terminal, the PDF
// the host plots from what the dialog collected (read with pdfinfo and
// pdftotext), and the layout and page setup the dialog writes (read back by
// ezdxf after SAVEAS).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EzdxfCheck.h"
#include "MivoRun.h"
#include "TempDir.h"

namespace {

using vx::test::CommandOutput;
using vx::test::RunMivo;

const std::filesystem::path kSample = std::filesystem::path(VX_SAMPLES_DIR) / "drawings" / "site-plan.dxf";

// The tests share a script that opens PLOT on Layout1; they differ in how they leave the dialog
// and in what must be found on disk afterwards.
class MivoPlotTest : public ::testing::Test {
 protected:
  // PLOT on Layout1 with the dialog's actions, then the rest of the script.
  vx::test::MivoRun Run(const std::string& actions, const std::string& after) {
    // The parts are joined without separators, so `actions` and `after` must each end with a
    // newline. `actions` has to close the dialog itself, or the commands in `after` would be read
    // as dialog actions.
    return RunMivo(temp.path(), kSample, "LAYOUT\nLayout1\nPLOT\n" + actions + after + "QUIT\n");
  }
  // Quotes a path for the shell commands given to CommandOutput, so that blanks in it do not split
  // it.
  std::string Q(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

  vx::test::TempDir temp;
};

TEST_F(MivoPlotTest, PlotsTheLayoutToTheChosenPdfAndSavesTheSettingsToTheLayout) {
  const auto pdf = temp.path() / "sheet.pdf";
  const auto saved = temp.path() / "plotted.dxf";
  // The path after `ok` answers the file prompt that follows the dialog. `check 632` turns the
  // sample's rotation of 1 into the 0 expected below.
  const vx::test::MivoRun run = Run(
      "pick 618 DWG To PDF.pc3\n"
      "pick 621 ISO A3 (420.00 x 297.00 毫米)\n"
      "check 632\n"
      "ok\n" +
          pdf.string() + "\n",
      "SAVEAS\n" + saved.string() + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Plotted \"Layout1\" to " + pdf.string()), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("有效打印区域:"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Files written:\n  " + pdf.string()), std::string::npos) << run.output;

  const std::string info = CommandOutput("pdfinfo " + Q(pdf));
  EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
  // The page must have the chosen paper's size: 420 / 25.4 x 72 = 1190.55 and 297 / 25.4 x 72 =
  // 841.89 points.
  EXPECT_NE(info.find("Page size:       1190.55 x 841.89 pts (A3)"), std::string::npos) << info;
  // The trailing dash sends the text to standard output, where CommandOutput picks it up; without
  // it pdftotext would write a file beside the PDF.
  const std::string text = CommandOutput("pdftotext " + Q(pdf) + " -");
  for (const char* label : {"SITE PLAN", "HOUSE", "GARAGE", "SHEET A-1"})
    EXPECT_NE(text.find(label), std::string::npos) << label << " in:\n" << text;

  // "Save changes to layout" is on: the layout holds the plotted settings.
  const std::string expected = R"json({"layouts": {"Layout1": {
      "plot_configuration_file": "DWG To PDF.pc3", "paper_size": "ISO_A3_(420.00_x_297.00_MM)",
      "paper_width": 420.0, "paper_height": 297.0, "plot_rotation": 0, "plot_type": 5}}})json";
  EXPECT_EQ(vx::test::EzdxfFindings(temp.path(), saved.string(), expected), "");
}

TEST_F(MivoPlotTest, ApplyToLayoutAndAddPageSetupAreSavedWithTheDrawing) {
  const auto saved = temp.path() / "applied.dxf";
  // `click 770` applies the settings to the layout and `click 786` opens the dialog that takes the
  // new setup's name, which the `ok` closes. The final `cancel` leaves the Plot dialog without
  // plotting, and both earlier steps must outlast it.
  const vx::test::MivoRun run = Run(
      "pick 618 DWG To PDF.pc3\n"
      "pick 621 ISO A4 (297.00 x 210.00 毫米)\n"
      "check 632\n"
      "click 770\n"
      "click 786\n"
      "set 600 A4 landscape\n"
      "ok\n"
      "cancel\n",
      "SAVEAS\n" + saved.string() + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Guards against the `ok` meant for the name dialog being taken as the Plot dialog's own, which
  // would start a plot.
  EXPECT_EQ(run.output.find("Plotted"), std::string::npos) << run.output;
  const std::string expected = R"json({"layouts": {"Layout1": {
      "plot_configuration_file": "DWG To PDF.pc3", "paper_size": "ISO_A4_(297.00_x_210.00_MM)",
      "plot_rotation": 0}},
    "page_setups": {"A4 landscape": {
      "plot_configuration_file": "DWG To PDF.pc3", "paper_size": "ISO_A4_(297.00_x_210.00_MM)",
      "paper_width": 297.0, "paper_height": 210.0, "page_setup_name": "A4 landscape"}}})json";
  EXPECT_EQ(vx::test::EzdxfFindings(temp.path(), saved.string(), expected), "");
}

// The same picks as in the plotting test are made and then dropped, so the expected values are the
// sample's own.
TEST_F(MivoPlotTest, CancelPlotsAndWritesNothing) {
  const auto saved = temp.path() / "cancelled.dxf";
  const vx::test::MivoRun run = Run("pick 618 DWG To PDF.pc3\ncheck 632\ncancel\n", "SAVEAS\n" + saved.string() + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("Plotted"), std::string::npos) << run.output;
  const std::string expected = R"json({"layouts": {"Layout1": {
      "plot_configuration_file": "Adobe PDF", "paper_size": "A3", "plot_rotation": 1, "plot_type": 5}}})json";
  EXPECT_EQ(vx::test::EzdxfFindings(temp.path(), saved.string(), expected), "");
  // No file name was given in this script, so the folder is searched for any PDF instead of one
  // known name. The search does not go down into subfolders.
  for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
    EXPECT_NE(entry.path().extension(), ".pdf") << entry.path();
}

}  // namespace
