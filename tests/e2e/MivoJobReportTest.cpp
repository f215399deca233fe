// The job report in the console host: every plot (the Plot dialog's, -PLOT's,
// EXPORT's) is a job whose balloon the terminal prints; the tray's menu opens
// the details, whose trees the terminal shows and whose picture is taken; the
// menu switches the balloons off; a plot the engine refuses is a failed sheet
// with its reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MivoRun.h"
#include "PngFile.h"
#include "TempDir.h"

namespace {

using vx::test::Count;
using vx::test::RunMivo;

const std::filesystem::path kSample = std::filesystem::path(VX_SAMPLES_DIR) / "drawings" / "site-plan.dxf";
constexpr const char* kDone = "[balloon] Plot and Publish Job Complete: No errors or warnings found";

class MivoJobReportTest : public ::testing::Test {
 protected:
  vx::test::TempDir temp;
};

TEST_F(MivoJobReportTest, EachPlotIsAJobWithItsBalloonAndTheMenuShowsTheDetails) {
  const auto dialogPdf = temp.path() / "dialog.pdf";
  const auto linePdf = temp.path() / "line.pdf";
  const auto png = temp.path() / "export.png";
  const auto quiet = temp.path() / "quiet.pdf";
  const auto snapshot = temp.path() / "details.png";
  const std::string script =
      "LAYOUT\nLayout1\n"
      "PLOT\npick 618 DWG To PDF.pc3\npick 621 ISO A3 (420.00 x 297.00 毫米)\nok\n" + dialogPdf.string() + "\n"
      "SETVAR\nFILEDIA\n0\n"
      "-PLOT\nYes\nLayout1\nDWG To PDF.pc3\nISO A4 (210.00 x 297.00 毫米)\nMillimeters\nLandscape\nNo\nLayout\n1:1\n\n"
      "No\n\nNo\nNo\nNo\nNo\n" + linePdf.string() + "\nNo\nYes\n"
      "EXPORT\nPNG\n\n" + png.string() + "\n"
      "TRAYMENU\nView Plot and Publish Detail...\nsnapshot " + snapshot.string() + "\nok\n"
      "TRAYMENU\n51005\n"
      "EXPORT\nPDF\n\n" + quiet.string() + "\n"
      "QUIT\n";
  const vx::test::MivoRun run = RunMivo(temp.path(), kSample, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const auto& file : {dialogPdf, linePdf, png, quiet}) EXPECT_TRUE(std::filesystem::exists(file)) << file;

  // A balloon after each of the three plots, none once they are switched off.
  EXPECT_EQ(Count(run.output, kDone), 3u) << run.output;
  const size_t exported = run.output.find("Plotted \"Layout1\" to " + png.string());
  ASSERT_NE(exported, std::string::npos) << run.output;
  EXPECT_NE(run.output.find(kDone, exported), std::string::npos);
  EXPECT_EQ(run.output.find("[x] Enable Balloon Notification", run.output.find("TRAYMENU\n51005")),
            std::string::npos);

  // The details: the newest job first, each sheet as it was plotted.
  const size_t details = run.output.find("Dialog \"Plot and Publish Details\"");
  ASSERT_NE(details, std::string::npos) << run.output;
  const std::string tree = run.output.substr(details, run.output.find('\n', run.output.find(" 21303 ", details)) - details);
  const size_t third = tree.find("Job ID:3"), second = tree.find("Job ID:2"), first = tree.find("Job ID:1");
  ASSERT_NE(first, std::string::npos) << tree;
  EXPECT_LT(third, second);
  EXPECT_LT(second, first);
  for (const std::string& line : std::initializer_list<std::string>{
           "Device name:DWG To PDF.pc3 - Plot to File", "Plot file path:" + dialogPdf.string(),
        "Plot file path:" + linePdf.string(), "Plot file path:" + png.string(), "Page setup:Layout1",
        "File:" + kSample.string(), "Paper size:ISO A4 (210.00 x 297.00 毫米)", "Sheets plotted:1",
        "Number of errors:0"})
    EXPECT_NE(tree.find(line), std::string::npos) << line << " in\n" << tree;

  // The picture of the dialog is the dialog's size.
  const vx::test::PngFile picture = vx::test::ReadPngFile(snapshot);
  ASSERT_TRUE(picture.ok()) << snapshot;
  EXPECT_GT(picture.width, 300);
  EXPECT_GT(picture.height, 200);
}

TEST_F(MivoJobReportTest, APlotTheEngineCannotWriteIsAFailedSheetWithItsReason) {
  const auto wmf = temp.path() / "sheet.wmf";
  const std::string script = "EXPORT\nWMF\n\n" + wmf.string() +
                             "\nTRAYMENU\n51003\npick 21301 Errors Only\nclick 21302\nok\nQUIT\n";
  const vx::test::MivoRun run = RunMivo(temp.path(), kSample, script);
  EXPECT_EQ(run.exitCode, 1) << run.output;  // the script's EXPORT failed
  EXPECT_FALSE(std::filesystem::exists(wmf));
  EXPECT_NE(run.output.find("[balloon] Plot and Publish Job Complete: Errors were found"), std::string::npos)
      << run.output;
  const size_t errors = run.output.find(" 21304 tree {");
  ASSERT_NE(errors, std::string::npos) << run.output;
  const std::string tree = run.output.substr(errors, run.output.find('\n', errors) - errors);
  EXPECT_NE(tree.find("Number of errors:1"), std::string::npos) << tree;
  EXPECT_NE(tree.find("Sheets plotted:0"), std::string::npos) << tree;
  EXPECT_NE(tree.find("Error: Cannot write WMF files"), std::string::npos) << tree;
  EXPECT_NE(tree.find("Plot file path:" + wmf.string()), std::string::npos) << tree;
}

}  // namespace
