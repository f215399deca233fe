// PREVIEW in the console host: the preview window driven at the terminal
// (zoom, pan, a snapshot of the sheet), and Plot from it writing the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "MivoRun.h"
#include "PngFile.h"
#include "TempDir.h"

namespace {

using vx::test::CommandOutput;
using vx::test::RunMivo;

const std::filesystem::path kSample = std::filesystem::path(VX_SAMPLES_DIR) / "drawings" / "site-plan.dxf";

// The mask drops the top byte, so the three colour bytes alone decide.
bool White(uint32_t p) { return (p & 0xFFFFFF) == 0xFFFFFF; }
// All three colour bytes must lie below 100, so strong colours and the lighter greys of smoothed
// edges do not count as ink.
bool Dark(uint32_t p) { return ((p >> 16) & 0xFF) < 100 && ((p >> 8) & 0xFF) < 100 && (p & 0xFF) < 100; }

// Dark pixels on the paper of a preview snapshot: inside the box of its
// white pixels (the paper; the bar's buttons are grey and the shadow lies
// outside it).
long InkOnPaper(const vx::test::PngFile& file) {
  // The box starts inside out, so the first white pixel sets all four sides. If there is no white
  // pixel it stays that way, the counting loops do not run and the result is 0.
  int left = file.width, top = file.height, right = -1, bottom = -1;
  for (int y = 0; y < file.height; ++y)
    for (int x = 0; x < file.width; ++x)
      if (White(file.pixels[static_cast<size_t>(y) * file.width + x])) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  long dark = 0;
  // Counts strictly inside the box, leaving out its outermost rows and columns. Each `Dark` result
  // adds 0 or 1.
  for (int y = top + 1; y < bottom; ++y)
    for (int x = left + 1; x < right; ++x) dark += Dark(file.pixels[static_cast<size_t>(y) * file.width + x]);
  return dark;
}

// Images of different size give -1, which fails a "greater than" check just as identical images do
// with their 0.
long DifferentPixels(const vx::test::PngFile& a, const vx::test::PngFile& b) {
  if (a.width != b.width || a.height != b.height) return -1;
  long different = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) different += a.pixels[i] != b.pixels[i];
  return different;
}

class MivoPreviewTest : public ::testing::Test {
 protected:
  vx::test::TempDir temp;
};

TEST_F(MivoPreviewTest, PreviewShowsTheSheetAndPlotFromItWritesTheFile) {
  const auto fit = temp.path() / "fit.png";
  const auto zoomed = temp.path() / "zoomed.png";
  // The last `no` is needed because the page setup changed the drawing and nothing saved it: QUIT
  // asks whether to save. `click 937` is the preview's Plot button, and it ends the preview, so
  // QUIT is read at the command prompt.
  const vx::test::MivoRun run = RunMivo(temp.path(), kSample,
                                        "LAYOUT\nLayout1\nPAGESETUPDIALOG\npick 618 DWG To PDF.pc3\nok\n"
                                        "PREVIEW\n"
                                        "snapshot " + fit.string() + "\n"
                                        "wheel 59648 3\n"
                                        "click 59434\n"
                                        "drag 59648 300 200 200 150\n"
                                        "snapshot " + zoomed.string() + "\n"
                                        "click 937\n"
                                        "QUIT\nno\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Dialog \"Mivo - Plot Preview\""), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("snapshot written: " + fit.string()), std::string::npos) << run.output;
  // The sheet's drawing is on the paper; zoom and pan change the view.
  const vx::test::PngFile fitShot = vx::test::ReadPngFile(fit);
  const vx::test::PngFile zoomedShot = vx::test::ReadPngFile(zoomed);
  // Stops here if a snapshot could not be read, since the pixel counts below would mean nothing.
  ASSERT_TRUE(fitShot.ok() && zoomedShot.ok());
  EXPECT_GT(InkOnPaper(fitShot), 500);
  // The zoomed view must still show ink, or a view moved off the drawing would pass the difference
  // check below.
  EXPECT_GT(InkOnPaper(zoomedShot), 500);
  EXPECT_GT(DifferentPixels(fitShot, zoomedShot), 10000);

  // The script gives no file name. The host builds it from the drawing's and the layout's names
  // and writes to the current folder, which RunMivo has set to the test's folder.
  const auto pdf = temp.path() / "site-plan-Layout1.pdf";
  EXPECT_NE(run.output.find("Plotted \"Layout1\" to " + pdf.string()), std::string::npos) << run.output;
  const std::string info = CommandOutput("pdfinfo '" + pdf.string() + "'");
  EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
  const std::string text = CommandOutput("pdftotext '" + pdf.string() + "' -");
  EXPECT_NE(text.find("SITE PLAN"), std::string::npos) << text;
}

TEST_F(MivoPreviewTest, ClosedPreviewPlotsNothing) {
  // Sets up the same device as the test above, so that a plot would be possible and closing the
  // preview with `click 59438` is what prevents it.
  const vx::test::MivoRun run = RunMivo(temp.path(), kSample,
                                        "LAYOUT\nLayout1\nPAGESETUPDIALOG\npick 618 DWG To PDF.pc3\nok\n"
                                        "PREVIEW\nclick 59438\nQUIT\nno\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("Plotted"), std::string::npos) << run.output;
  // This is the name a plot from the preview gets by default, as the test above shows.
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "site-plan-Layout1.pdf"));
}

}  // namespace
