/*
 * Runs mivo on the sample drawing with a script of commands, then checks the exit status, the
 * transcript and the files left on disk. A script is one string with a line for each answer, and
 * an empty line accepts what the prompt offers. Output goes to the fixture's own folder, which
 * also holds the settings under config/mivo, so the shared sample is only read. PDFs are examined
 * with the pdfinfo and pdftotext tools, PNGs by their size and dark pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "MivoRun.h"
#include "PngInk.h"
#include "TempDir.h"

namespace {

using vx::test::CommandOutput;
using vx::test::PngInk;
using vx::test::ReadInk;
using vx::test::RunMivo;

const std::filesystem::path kSample = std::filesystem::path(VX_SAMPLES_DIR) / "drawings" / "site-plan.dxf";

class MivoExportTest : public ::testing::Test {
 protected:
  vx::test::TempDir temp;
};

TEST_F(MivoExportTest, ExportsModelAndLayoutAndSwitchesThePlotStyleMode) {
  ASSERT_TRUE(std::filesystem::exists(kSample));
  const auto pdf = temp.path() / "model.pdf";
  const auto png = temp.path() / "layout1.png";
  const auto saved = temp.path() / "named.dxf";
  // Order matters: the PDF is exported while the model is current, the PNG only after LAYOUT has
  // switched to Layout1.
  const std::string script = "EXPORT\nPDF\n\n" + pdf.string() + "\nLAYOUT\nLayout1\nEXPORT\nPNG\n\n" + png.string() +
                             "\nCONVERTPSTYLES\nok\nSAVEAS\n" + saved.string() + "\nQUIT\n";
  const vx::test::MivoRun run = RunMivo(temp.path(), kSample, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  // The PDF page has the paper's size, letter, and the drawing's text on it.
  ASSERT_TRUE(std::filesystem::exists(pdf)) << run.output;
  const std::string info = CommandOutput("pdfinfo '" + pdf.string() + "'");
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+1\\n"))) << info;
  // Letter is 8.5 x 11 inches, at 72 points an inch 612 x 792.
  EXPECT_TRUE(std::regex_search(info, std::regex("Page size:\\s+612 x 792 pts"))) << info;
  const std::string text = CommandOutput("pdftotext '" + pdf.string() + "' -");
  EXPECT_NE(text.find("SITE PLAN"), std::string::npos) << text;

  // The PNG is a portrait letter sheet with the layout drawn on it, but not
  // covered by it.
  const PngInk ink = ReadInk(png);
  ASSERT_GT(ink.width, 0) << run.output;
  // 279.4 / 215.9 is about 1.294; a landscape sheet would give 0.773.
  EXPECT_NEAR(static_cast<double>(ink.height) / ink.width, 279.4 / 215.9, 0.01);
  EXPECT_GT(ink.dark, 100);
  EXPECT_LT(ink.dark, static_cast<long>(ink.width) * ink.height / 4);

  // The drawing, colour-dependent before, is saved with named plot styles.
  EXPECT_EQ(vx::test::DxfHeaderValue(kSample, "$PSTYLEMODE"), "1");
  EXPECT_EQ(vx::test::DxfHeaderValue(saved, "$PSTYLEMODE"), "0");

  // The transcript names what was written.
  const size_t listed = run.output.find("Files written:");
  ASSERT_NE(listed, std::string::npos) << run.output;
  // Searched from the heading on, since the transcript also repeats the script's lines, paths
  // included.
  for (const auto& file : {pdf, png, saved}) EXPECT_NE(run.output.find(file.string(), listed), std::string::npos);
}

TEST_F(MivoExportTest, AScriptWithAByteOrderMarkRunsFromItsFirstLine) {
  const auto saved = temp.path() / "marked.dxf";
  // The three bytes are the UTF-8 mark. Left on the line they would make SAVEAS an unknown
  // command.
  const vx::test::MivoRun run = RunMivo(temp.path(), kSample, "\xEF\xBB\xBFSAVEAS\n" + saved.string() + "\nQUIT\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(saved)) << run.output;
  EXPECT_EQ(run.output.find("Unknown command"), std::string::npos) << run.output;
}

TEST_F(MivoExportTest, NoAtTheConfirmationWritesNothing) {
  const auto pdf = temp.path() / "never.pdf";
  // No ends EXPORT before it asks for a file name, so the next line is read as a command.
  const vx::test::MivoRun run = RunMivo(temp.path(), kSample, "EXPORT\n\nNo\nQUIT\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_EQ(run.output.find("Files written:"), std::string::npos);
}

TEST_F(MivoExportTest, TheFoldersOpenInTheShell) {
  // There is no QUIT: reaching the script's end also exits with 0.
  const vx::test::MivoRun run = RunMivo(temp.path(), kSample, "PLOTTERMANAGER\nSTYLESMANAGER\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("open folder: " + (temp.path() / "config" / "mivo" / "Plotters").string()),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("open folder: " + (temp.path() / "config" / "mivo" / "Plot Styles").string()),
            std::string::npos)
      << run.output;
}

}  // namespace
