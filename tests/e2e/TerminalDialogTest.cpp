// End to end: a program that runs a dialog at the terminal, as the console
// host does, driven by a script of action lines; its transcript, what the
// dialog exchanged, and the snapshots it wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "MivoRun.h"
#include "PngHeader.h"
#include "TempDir.h"

namespace {

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string RunDialogScript(const std::filesystem::path& folder, const std::string& script) {
  const std::filesystem::path file = folder / "dialog.txt";
  std::ofstream(file) << script;
  const std::string program = (std::filesystem::path(VX_RUNTIME_DIR) / "robot_dialogs").string();
  return vx::test::CommandOutput("cd '" + folder.string() + "' && LSAN_OPTIONS=suppressions='" + VX_LSAN_SUPPRESSIONS +
                                 "' '" + program + "' --script '" + file.string() + "'");
}

TEST(TerminalDialogEndToEnd, AScriptFillsTheDialogOpensTheNestedOneAndTakesSnapshots) {
  vx::test::TempDir dir;
  const std::string output = RunDialogScript(dir.path(),
                                             "snapshot before.png\n"
                                             "pick 1101 DWG To PDF.pc3\n"
                                             "set 1100 Sheet 1\n"
                                             "check 1102\n"
                                             "set 1103 out/sheet.pdf\n"
                                             "click 1107\n"
                                             "set 1200 120\n"
                                             "ok\n"  // refused by the dialog's data exchange
                                             "ok\n"  // the message box saying why
                                             "set 1200 3\n"
                                             "ok\n"
                                             "plot\n"
                                             "show\n"
                                             "snapshot after.png\n"
                                             "ok\n");
  // The dialog as printed at first, each line echoed after its prompt.
  EXPECT_NE(output.find("Dialog \"打印 - Robot Test\" (template 100, class CRobotTestDialog)\n"
                        "  1100 edit \"Name:\" = \"\"\n"),
            std::string::npos)
      << output;
  EXPECT_NE(output.find("[打印 - Robot Test] action: snapshot before.png\nsnapshot written: before.png\n"),
            std::string::npos);
  // The nested dialog, and the class library's refusal of 120 copies as a
  // message box at the terminal.
  EXPECT_NE(output.find("Dialog \"Details\" (template 101, class CRobotDetailsDialog)"), std::string::npos);
  EXPECT_NE(output.find("Please enter an integer between 1 and 99."), std::string::npos);
  EXPECT_NE(output.find("[打印 - Robot Test] action: plot\n! unknown action \"plot\""), std::string::npos);
  // "show" prints the state the actions left.
  EXPECT_NE(output.find("  1101 combo \"Device:\" = \"DWG To PDF.pc3\" {None | *DWG To PDF.pc3 | PublishToWeb PNG.pc3}\n"
                        "  1102 check \"Plot to file\" = [x]\n"
                        "  1103 edit \"File name:\" = \"out/sheet.pdf\"\n"),
            std::string::npos);
  EXPECT_NE(output.find("  1108 static = \"Copies: 3\"\n"), std::string::npos);
  EXPECT_NE(output.find("  1109 static = \"Name: Sheet 1\"\n"), std::string::npos);
  EXPECT_NE(output.find("\nresult: IDOK\nname: Sheet 1\ndevice: DWG To PDF.pc3\nto file: 1\nfile: out/sheet.pdf\n"
                        "copies: 3\n"),
            std::string::npos)
      << output;
  EXPECT_EQ(output.find("ERROR: "), std::string::npos);  // nothing from the sanitizers

  // Both snapshots show the whole dialog; the second one its new state.
  const auto size = vx::test::PngSize(dir.path() / "before.png");
  EXPECT_GT(size.first, 300u);
  EXPECT_GT(size.second, 250u);
  EXPECT_EQ(vx::test::PngSize(dir.path() / "after.png"), size);
  EXPECT_NE(FileBytes(dir.path() / "after.png"), FileBytes(dir.path() / "before.png"));
}

TEST(TerminalDialogEndToEnd, TheEndOfTheScriptCancelsTheDialog) {
  vx::test::TempDir dir;
  const std::string output = RunDialogScript(dir.path(), "set 1100 Sheet 1\n");
  EXPECT_NE(output.find("\nresult: IDCANCEL\nname: \n"), std::string::npos) << output;
}

}  // namespace
