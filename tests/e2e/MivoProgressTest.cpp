// The progress window in the console host: while a plot, an export or a
// preview runs, the window the module shows is mirrored as a progress line,
// its texts and bars read from the window itself.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MivoRun.h"
#include "TempDir.h"

namespace {

using vx::test::CommandOutput;
using vx::test::RunMivo;

const std::filesystem::path kSample = std::filesystem::path(VX_SAMPLES_DIR) / "drawings" / "site-plan.dxf";

// The lines follow one another in the output, each after the one before.
::testing::AssertionResult InOrder(const std::string& output, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (const std::string& line : lines) {
    const size_t found = output.find(line, at);
    if (found == std::string::npos) return ::testing::AssertionFailure() << "no \"" << line << "\" after " << at;
    at = found + line.size();
  }
  return ::testing::AssertionSuccess();
}

class MivoProgressTest : public ::testing::Test {
 protected:
  vx::test::TempDir temp;
};

TEST_F(MivoProgressTest, APlotFromTheCommandLineShowsItsProgressLine) {
  const auto pdf = temp.path() / "sheet.pdf";
  const vx::test::MivoRun run = RunMivo(
      temp.path(), kSample,
      "SETVAR\nFILEDIA\n0\n-PLOT\nYes\nLayout1\nDWG To PDF.pc3\nISO A4 (210.00 x 297.00 毫米)\nMillimeters\n"
      "Landscape\nNo\nLayout\n1:1\n\nNo\n\nNo\nNo\nNo\nNo\n" + pdf.string() + "\nNo\nYes\nQUIT\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string job = "[Plot Job Progress] Sheet 1 of 1 | ";
  const std::string sheet = " | Now Processing Sheet: Layout1 (site-plan.dxf)\n";
  // The sheet is drawn, then sent; each change of status or tens of percent
  // gives one line, and the plot's own report follows.
  EXPECT_TRUE(InOrder(run.output, {job + "10% | Status: <Regenerating sheet>" + sheet,
                                   job + "60% | Status: <Regenerating sheet>" + sheet,
                                   job + "60% | Status: <Sending sheet to plotter>" + sheet,
                                   job + "90% | Status: <Sending sheet to plotter>" + sheet,
                                   job + "100% | Status: <Sending sheet to plotter>" + sheet,
                                   "Plotted \"Layout1\" to " + pdf.string() + "."}))
      << run.output;
  size_t lines = 0;
  for (size_t at = run.output.find("[Plot Job Progress]"); at != std::string::npos;
       at = run.output.find("[Plot Job Progress]", at + 1))
    ++lines;
  EXPECT_EQ(lines, 5u) << run.output;
  const std::string text = CommandOutput("pdftotext '" + pdf.string() + "' -");
  EXPECT_NE(text.find("SITE PLAN 1:2"), std::string::npos) << text;
}

TEST_F(MivoProgressTest, ExportAndPreviewShowTheirsNamedForTheSheet) {
  const auto png = temp.path() / "model.png";
  const vx::test::MivoRun run =
      RunMivo(temp.path(), kSample,
              "EXPORT\nPNG\n\n" + png.string() + "\nLAYOUT\nLayout1\nPAGESETUPDIALOG\npick 618 DWG To PDF.pc3\nok\n"
              "PREVIEW\nclick 59438\nQUIT\nno\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(InOrder(run.output,
                      {"[Plot Job Progress] Sheet 1 of 1 | 100% | Status: <Sending sheet to plotter> | "
                       "Now Processing Sheet: Model (site-plan.dxf)\n",
                       "Plotted \"Model\" to " + png.string() + ".",
                       // The preview moves the bar itself, to 40 and 80; its
                       // status is the service's (a plot's, by default).
                       "[Preview Job Progress] Sheet 1 of 1 | 40% | Status: <Sending sheet to plotter> | "
                       "Now Processing Sheet: Layout1 (site-plan.dxf)\n",
                       "[Preview Job Progress] Sheet 1 of 1 | 80% | Status: <Sending sheet to plotter> | "
                       "Now Processing Sheet: Layout1 (site-plan.dxf)\n",
                       "Dialog \"Mivo - Plot Preview\""}))
      << run.output;
}

TEST_F(MivoProgressTest, AtATerminalTheLineIsRewrittenInPlaceAndTakenAway) {
  const int probe = posix_openpt(O_RDWR | O_NOCTTY);
  if (probe < 0) GTEST_SKIP() << "this machine has no pseudo-terminals";
  close(probe);
  const auto png = temp.path() / "model.png";
  const vx::test::MivoRun run = vx::test::RunMivoAtTerminal(temp.path(), kSample,
                                                            {{"Command: ", "EXPORT\n"},
                                                             {"<PDF>:", "PNG\n"},
                                                             {"<是>: ", "\n"},
                                                             {"输入文件路径: ", png.string() + "\n"},
                                                             {"Command: ", "QUIT\n"}});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string line = "\r[Plot Job Progress] Sheet 1 of 1 | ";
  // Each state overwrites the one before on the same line (its rest erased,
  // the line cut to the terminal's 80 columns), and the line is cleared
  // before the plot's report.
  EXPECT_TRUE(InOrder(run.output, {line + "10%", "\x1b[K", line + "60%", "\x1b[K",
                                   line + "100%", "\x1b[K", "\r\x1b[K", "Plotted \"Model\""}))
      << run.output;
  // Nothing of the line ends a line of its own.
  EXPECT_EQ(run.output.find("(site-plan.dxf)\r\n"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("(site-plan.dxf)\n"), std::string::npos) << run.output;
}

}  // namespace
