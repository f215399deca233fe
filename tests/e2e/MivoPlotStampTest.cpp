// The plot stamp in the console host: -PLOTSTAMP at the prompt and the
// PLOTSTAMP dialog at the terminal edit the settings file, which the binary
// reader then reads back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "MivoRun.h"
#include "PdfWords.h"
#include "TempDir.h"
#include "base/Utf.h"
#include "stamp/PlotStampMark.h"
#include "stamp/StampFontFace.h"

namespace {

using vx::test::RunMivo;

const std::filesystem::path kSample = std::filesystem::path(VX_SAMPLES_DIR) / "drawings" / "site-plan.dxf";

// The stamp's settings live in a file outside the drawing. The tests therefore let the host finish
// first and then read that file from disk, which also proves that the settings were written.
class MivoPlotStampTest : public ::testing::Test {
 protected:
  // The settings file the host makes at start-up and names from then on.
  std::filesystem::path settingsFile() const {
    // RunMivo points XDG_CONFIG_HOME at the `config` folder inside the test's own folder. The host
    // thus starts from fresh settings in each test and leaves the user's alone.
    return temp.path() / "config" / "mivo" / "AppData" / "Support" / "Inches.pss";
  }
  // Uses EXPECT because gtest's ASSERT macros work only in functions returning void. After a
  // failed read the mark is still returned, and the comparisons in the caller report further
  // failures.
  VxPlotStampMark read(const std::filesystem::path& file) const {
    VxPlotStampMark mark;
    mark.settingsPath = CString(vx::Utf8ToWide(file.string()));
    EXPECT_TRUE(mark.ReadPssFile()) << file;
    return mark;
  }
  vx::test::TempDir temp;
};

TEST_F(MivoPlotStampTest, TheCommandLineEditsEveryOption) {
  const auto log = temp.path() / "stamp.log";
  // The seven Fields answers are taken in a fixed order: drawing, layout, date, login, device,
  // paper, scale. Yes Yes Yes No No Yes No thus gives the 1 1 1 0 0 1 0 checked below. The blank
  // lines count as well, since each answers a prompt; dropping one would shift every answer after
  // it.
  const std::string script =
      "-PLOTSTAMP\n"
      "Fields\nYes\nYes\nYes\nNo\nNo\nYes\nNo\n"
      "Edit\nAdd\n\n项目\n北京站\n\n"
      "User\n上海站\n\n"
      "Log\nYes\n" + log.string() + "\n"
      "LOCation\nBR\nVertical\nNo\n5,6\nBorder\n"
      "Text\nWenQuanYi Micro Hei\n0.3\nYes\n"
      "UNits\nMillimeters\n"
      "On\n"
      "\n"
      "QUIT\n";
  const vx::test::MivoRun run = RunMivo(temp.path(), kSample, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Enter an option [On/OFF/Fields/User Fields/Edit User Fields"), std::string::npos)
      << run.output;
  const VxPlotStampMark m = read(settingsFile());
  EXPECT_EQ(m.drawingNameOn, 1);
  EXPECT_EQ(m.layoutNameOn, 1);
  EXPECT_EQ(m.dateTimeOn, 1);
  EXPECT_EQ(m.loginNameOn, 0);
  EXPECT_EQ(m.deviceNameOn, 0);
  EXPECT_EQ(m.paperSizeOn, 1);
  EXPECT_EQ(m.plotScaleOn, 0);
  // `at` throws for a missing key, so a field that was never added fails the test instead of
  // comparing as an empty value.
  EXPECT_EQ(m.userFields.at(L"项目"), CString(L"北京站"));
  EXPECT_EQ(m.userField1Value, CString(L"上海站"));
  EXPECT_EQ(m.createLog, 1);
  EXPECT_EQ(m.logPath, CString(vx::Utf8ToWide(log.string())));
  EXPECT_EQ(m.corner, BottomRight);
  EXPECT_EQ(m.orientation, Vertical);
  EXPECT_EQ(m.upsideDown, 0);
  EXPECT_DOUBLE_EQ(m.offsetXIn, 5);
  // The offset 5,6 is typed before UNits switches to millimetres, so it is taken in inches: 6 x
  // 25.4 = 152.4 mm. The later switch must not reinterpret it.
  EXPECT_DOUBLE_EQ(m.offsetYMm, 6 * 25.4);
  EXPECT_EQ(m.offsetFromPrintableArea, 0);
  EXPECT_EQ(vx::stamp::FaceName(m.font), L"WenQuanYi Micro Hei");
  EXPECT_DOUBLE_EQ(m.heightIn, 0.3);
  EXPECT_EQ(m.singleLine, 1);
  EXPECT_EQ(m.units, Millimetres);
}

TEST_F(MivoPlotStampTest, TheDialogSavesItsSettingsUnderANewName) {
  const auto saved = temp.path() / "site";
  const auto picture = temp.path() / "stamp.png";
  // The first `ok` after the two `set` lines closes the dialog for the new field and the second
  // closes the list of fields. Only then can 阶段 be picked in 753. In the next dialog the unit is
  // picked before 15 is entered, so the 15 counts as millimetres.
  const std::string script =
      "PLOTSTAMP\n"
      "check 749\n"
      "click 756\nclick 741\nset 2379 阶段\nset 2380 施工图\nok\nok\n"
      "pick 753 阶段\n"
      "click 757\npick 725 2\npick 731 1\nset 728 15\nok\n"
      "set 734 " + saved.string() + "\n"
      "snapshot " + picture.string() + "\n"
      "ok\n"
      "QUIT\n";
  const vx::test::MivoRun run = RunMivo(temp.path(), kSample, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(picture)) << run.output;
  // The name was given without an extension; the host adds `.pss` itself.
  const VxPlotStampMark m = read(temp.path() / "site.pss");
  EXPECT_EQ(m.paperSizeOn, 1);
  EXPECT_EQ(m.userFields.at(L"阶段"), CString(L"施工图"));
  EXPECT_EQ(m.userField1Name, CString(L"阶段"));
  EXPECT_EQ(m.userField1Value, CString(L"施工图"));
  EXPECT_EQ(m.corner, TopRight);
  EXPECT_EQ(m.units, Millimetres);
  EXPECT_DOUBLE_EQ(m.offsetXMm, 15);
}

TEST_F(MivoPlotStampTest, APlotFromThePlotDialogCarriesTheStampAndIsLogged) {
  const auto log = temp.path() / "stamp.log";
  const auto pdf = temp.path() / "stamped.pdf";
  // At the prompt the paper size is answered No. It is switched on by `check 749` in the stamp
  // dialog, opened from the Plot dialog with `click 766`, so a paper size in the stamp proves that
  // this later edit reached the plot. The first `ok` closes the stamp dialog, the second the Plot
  // dialog, and the path answers the file prompt.
  const std::string script =
      "-PLOTSTAMP\n"
      "Fields\nYes\nYes\nNo\nNo\nYes\nNo\nNo\n"
      "LOCation\nTL\nHorizontal\nNo\n\n\n"
      "Log\nYes\n" + log.string() + "\n"
      "\n"
      "LAYOUT\nLayout1\n"
      "PLOT\n"
      "pick 618 DWG To PDF.pc3\n"
      "pick 621 ISO A3 (420.00 x 297.00 毫米)\n"
      "check 632\n"
      "check 769\n"
      "click 766\n"
      "check 749\n"
      "ok\n"
      "ok\n" + pdf.string() + "\n"
      "QUIT\n";
  const vx::test::MivoRun run = RunMivo(temp.path(), kSample, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_TRUE(std::filesystem::exists(pdf)) << run.output;
  // Drawing, layout and device on the top line, the paper below, in the top left corner.
  const auto words = vx::test::PdfWords(pdf);
  // Words are split at blanks, so the comma after an item belongs to its word. Of the device and
  // paper names, which contain blanks, the first word is looked up.
  const vx::test::PdfWord* layout = vx::test::FindPdfWord(words, "Layout1,");
  const vx::test::PdfWord* device = vx::test::FindPdfWord(words, "DWG");
  ASSERT_TRUE(layout && device) << run.output;
  const vx::test::PdfWord* paper = vx::test::FindPdfWord(words, "ISO");
  ASSERT_NE(paper, nullptr);
  // A point is 1/72 inch, which makes about 2.83 points per millimetre. The bounds below are thus
  // 7.2 and roughly 42.5 points from the page's left and top edges, with y growing downwards.
  const double ptPerMm = 72.0 / 25.4;
  const std::string drawingWord = kSample.string() + ",";
  const vx::test::PdfWord* drawing = vx::test::FindPdfWord(words, drawingWord);
  ASSERT_NE(drawing, nullptr);
  // 2.54 mm in from the printable area's corner, a few millimetres from the paper's.
  EXPECT_GT(drawing->xMin, 2.54 * ptPerMm);
  EXPECT_LT(drawing->xMin, 15 * ptPerMm);
  EXPECT_GT(drawing->yMin, 2.54 * ptPerMm);
  EXPECT_LT(drawing->yMin, 15 * ptPerMm);
  // Items on one line share the same top, so exact equality is right here.
  EXPECT_EQ(layout->yMin, drawing->yMin);
  EXPECT_EQ(device->yMin, drawing->yMin);
  // After the third item the stamp goes on a line below. (The words' boxes
  // are pdftotext's estimate from the font, and may reach into the next
  // line: the tops are a line apart.)
  EXPECT_GT(paper->yMin - drawing->yMin, 0.8 * (drawing->yMax - drawing->yMin));
  EXPECT_NEAR(paper->xMin, drawing->xMin, 0.5);

  // Read as binary so that the record's closing \r\n is compared byte for byte.
  std::ifstream in(log, std::ios::binary);
  // The extra parentheses around the first iterator keep the line from being parsed as a function
  // declaration.
  const std::string logged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Comparing the whole file also proves that one plot adds exactly one record.
  EXPECT_EQ(logged, kSample.string() + ", Layout1, DWG To PDF.pc3, ISO A3 (420.00 x 297.00 毫米)\r\n");
}

}  // namespace
