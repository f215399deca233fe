// -PLOT in the console host on the sample drawing (made with ezdxf): the files
// it plots, checked with poppler and read as images, and a refusal.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "MivoRun.h"
#include "PngInk.h"
#include "TempDir.h"

namespace {

using vx::test::CommandOutput;
using vx::test::ReadInk;
using vx::test::RunMivo;

const std::filesystem::path kSample = std::filesystem::path(VX_SAMPLES_DIR) / "drawings" / "site-plan.dxf";

class MivoSubPlotTest : public ::testing::Test {
 protected:
  // The plot file names are typed at the prompt rather than in a dialog.
  vx::test::MivoRun Plot(const std::string& answers) {
    return RunMivo(temp.path(), kSample, "SETVAR\nFILEDIA\n0\n-PLOT\n" + answers + "QUIT\n");
  }
  vx::test::TempDir temp;
};

TEST_F(MivoSubPlotTest, ALayoutOnLandscapeA4ToPdf) {
  const auto pdf = temp.path() / "sheet.pdf";
  const vx::test::MivoRun run = Plot(
      "Yes\nLayout1\nDWG To PDF.pc3\nISO A4 (210.00 x 297.00 毫米)\nMillimeters\nLandscape\nNo\nLayout\n1:1\n\n"
      "No\n\nNo\nNo\nNo\nNo\n" +
      pdf.string() + "\nNo\nYes\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_TRUE(std::filesystem::exists(pdf)) << run.output;
  EXPECT_EQ(run.output.find("Nothing was plotted."), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Plotted \"Layout1\" to " + pdf.string() + "."), std::string::npos) << run.output;

  // A portrait A4 page, the layout turned on it: its words run up the page.
  const std::string info = CommandOutput("pdfinfo '" + pdf.string() + "'");
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+1\\n"))) << info;
  EXPECT_TRUE(std::regex_search(info, std::regex("Page size:\\s+595\\.\\d+ x 841\\.\\d+ pts \\(A4\\)"))) << info;
  const std::string words = CommandOutput("pdftotext -bbox '" + pdf.string() + "' -");
  std::smatch sheet;
  ASSERT_TRUE(std::regex_search(
      words, sheet, std::regex("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">SHEET<")))
      << words;
  EXPECT_GT(std::stod(sheet[4]) - std::stod(sheet[2]), std::stod(sheet[3]) - std::stod(sheet[1]))
      << "the word is taller than wide";
  const std::string text = CommandOutput("pdftotext '" + pdf.string() + "' -");
  for (const char* word : {"SITE PLAN 1:2", "SHEET A-1", "HOUSE", "GARAGE"})
    EXPECT_NE(text.find(word), std::string::npos) << word << " in\n" << text;
}

TEST_F(MivoSubPlotTest, AWindowOfModelSpaceFittedToAPng) {
  const auto png = temp.path() / "garage.png";
  // The window holds the garage (260,80 to 350,150) and a little around it,
  // clear of the trees, the north arrow, the notes and the arc by the house.
  const vx::test::MivoRun run = Plot(
      "Yes\nModel\nPublishToWeb PNG.pc3\nVGA (640.00 x 480.00 像素)\nLandscape\nNo\nWindow\n252,70\n358,160\nFit\n"
      "Center\nNo\n\nNo\nAs\n" +
      png.string() + "\nNo\nYes\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Plotted \"Model\" to " + png.string() + "."), std::string::npos) << run.output;
  const vx::test::PngInk ink = ReadInk(png);
  ASSERT_EQ(ink.width, 640) << run.output;
  ASSERT_EQ(ink.height, 480);
  // 106 x 90 units fill the 480 pixels of height (0.1875 units a pixel) and
  // are centred across: the garage's outline is the box of all the ink.
  EXPECT_NEAR(ink.left, 80, 3);
  EXPECT_NEAR(ink.right, 560, 3);
  EXPECT_NEAR(ink.top, 53, 3);
  EXPECT_NEAR(ink.bottom, 427, 3);
  EXPECT_GT(ink.dark, 1000);
}

TEST_F(MivoSubPlotTest, ARefusalPlotsNothingAndSaysSo) {
  const auto pdf = temp.path() / "never.pdf";
  const vx::test::MivoRun run = Plot("No\nLayout1\n\nDWG To PDF.pc3\n" + pdf.string() + "\nNo\nNo\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_NE(run.output.find("Nothing was plotted."), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Plotted \""), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Files written:"), std::string::npos);
}

}  // namespace
