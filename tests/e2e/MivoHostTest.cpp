// mivo as a host a person can live with: Esc at prompts and in dialogs,
// exit statuses and the failed lines of a script, refused file names and
// variable values, the question before changes are thrown away, listings,
// confirmations and a settings file the usual tools can read.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "EzdxfCheck.h"
#include "MivoRun.h"
#include "TempDir.h"

namespace {

using vx::test::Count;

using vx::test::MivoRun;
using vx::test::RunMivo;
using vx::test::RunMivoWith;
using vx::test::ShellQuoted;

const std::filesystem::path kSample = std::filesystem::path(VX_SAMPLES_DIR) / "drawings" / "site-plan.dxf";

// Binary mode keeps line ends and NUL bytes as they are in the file. A file that cannot be opened
// gives an empty string.
std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test works on its own copy of the sample, which it may save over.
class MivoHostTest : public ::testing::Test {
 protected:
  // copy_file throws if the sample is missing or the target exists, so a test never starts without
  // its drawing.
  void SetUp() override { std::filesystem::copy_file(kSample, drawing); }
  MivoRun Run(const std::string& script) { return RunMivo(temp.path(), drawing, script); }

  // Declared before drawing, whose initializer calls temp.path(); members are built in the order
  // they are declared.
  vx::test::TempDir temp;
  const std::filesystem::path drawing = temp.path() / "plan.dxf";
};

TEST_F(MivoHostTest, EscCancelsAtEveryPromptAndInDialogs) {
  struct Case {
    const char* name;
    std::string script;
    std::string shown;  // in the transcript
  };
  const std::string pageSetup = "LAYOUT\nLayout1\nPAGESETUPDIALOG\n";
  // The key's byte ends its line by itself: in the third case QUIT follows on the same line and is
  // still read as the next command. The escape \x1b may stand before Q only because Q is no hex
  // digit; a letter from A to F would be taken into it. Esc at the window-corner prompt ends just
  // the pick, so the dialog needs its own cancel.
  const Case cases[] = {
      {"the word at the Command prompt", "<esc>\nQUIT\n", "Command: <esc>\n*Cancel*\n\nCommand: QUIT\n"},
      {"the key's byte at the Command prompt", "\x1b\nQUIT\n", "Command: <esc>\n*Cancel*\n\nCommand: QUIT\n"},
      {"the key's byte before a command", "\x1bQUIT\n", "Command: <esc>\n*Cancel*\n\nCommand: QUIT\n"},
      {"a command's prompt", "SAVEAS\n<esc>\nQUIT\n", "Save drawing as: <esc>\n*Cancel*\n\nCommand: QUIT\n"},
      {"a dialog, as its Cancel", pageSetup + "<esc>\nQUIT\nno\n",
       "[Page Setup - Layout1] action: <esc>\n*Cancel*\n\nCommand: QUIT\n"},
      {"the window-corner prompt of a dialog", pageSetup + "pick 617 Window\n<esc>\ncancel\nQUIT\nno\n",
       "Specify first corner: <esc>\n*Cancel*\n\n*Invalid*\n[Page Setup - Layout1] action: cancel\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MivoRun run = Run(c.script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(c.shown), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Unknown command"), std::string::npos);
    EXPECT_EQ(run.output.find("! unknown action"), std::string::npos);
  }
}

TEST_F(MivoHostTest, TheEscKeyAtATerminalCancelsAtOnce) {
  // Opened only to learn whether the machine can make a pseudo-terminal. O_NOCTTY keeps it from
  // becoming the test process's controlling terminal.
  const int probe = posix_openpt(O_RDWR | O_NOCTTY);
  if (probe < 0) GTEST_SKIP() << "this machine has no pseudo-terminals";
  close(probe);
  // Nothing but the key is typed after each prompt: the line must arrive
  // without Enter.
  const MivoRun run = vx::test::RunMivoAtTerminal(temp.path(), drawing,
                                                  {{"Command: ", "SAVEAS\n"},
                                                   {"Save drawing as: ", "\x1b"},
                                                   {"Command: ", "\x1b"},
                                                   {"Command: ", "QUIT\n"}});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Count(run.output, "*Cancel*"), 2u) << run.output;
  EXPECT_NE(run.output.find("Command: QUIT"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Unknown command"), std::string::npos) << run.output;
}

TEST_F(MivoHostTest, TheExitStatusTellsWhatWentWrong) {
  const std::filesystem::path binary = temp.path() / "binary.dxf";
  std::string bytes;
  // A fixed pattern, the same on each run: it starts 0, 239, 222, since 7919 % 256 is 239 and
  // 15838 % 256 is 222. The largest product, 3999 * 7919, is about 31.7 million and fits an int.
  for (int i = 0; i < 4000; ++i) bytes += static_cast<char>((i * 7919 + i / 13) % 256);
  std::ofstream(binary, std::ios::binary) << bytes;
  const std::filesystem::path quit = temp.path() / "quit.txt";
  std::ofstream(quit) << "QUIT\n";
  const std::filesystem::path failing = temp.path() / "failing.txt";
  std::ofstream(failing) << "FOO\nSETVAR\nNOSUCH\nQUIT\n";
  const std::string plan = ShellQuoted(drawing.string());
  struct Case {
    const char* name;
    std::string arguments;
    // 0 is success, 1 failed script lines, 2 a bad command line, 3 an unreadable script and 4 a
    // drawing that cannot be opened.
    int status;
    std::string shown;
    // Whether a Command prompt appears at all. It is false where mivo ends before running the
    // script.
    bool commandsRun;
  };
  const Case cases[] = {
      {"a clean script", plan + " --script " + ShellQuoted(quit.string()), 0, "Command: QUIT", true},
      {"failed lines", plan + " --script " + ShellQuoted(failing.string()), 1,
       failing.string() + ":1: Unknown command \"FOO\"", true},
      {"failed lines, each named", plan + " --script " + ShellQuoted(failing.string()), 1,
       failing.string() + ":3: Unknown variable \"NOSUCH\"", true},
      {"failed lines piped in", plan + " < " + ShellQuoted(failing.string()), 1,
       "<stdin>:1: Unknown command \"FOO\"", true},
      {"a bad command line", "--bogus", 2, "usage: mivo", false},
      {"a script that is a folder", plan + " --script " + ShellQuoted(temp.path().string()), 3,
       "cannot read the script", false},
      {"a script that is not there", plan + " --script nothing.txt", 3, "cannot read the script", false},
      {"a drawing that is not there", "missing.dxf --script " + ShellQuoted(quit.string()), 4,
       "Cannot open \"missing.dxf\"", false},
      {"a binary file named .dxf", ShellQuoted(binary.string()) + " --script " + ShellQuoted(quit.string()), 4,
       "is not a group code", false},
      {"--help", "--help", 0, "usage: mivo", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MivoRun run = RunMivoWith(temp.path(), c.arguments);
    EXPECT_EQ(run.exitCode, c.status) << run.output;
    EXPECT_NE(run.output.find(c.shown), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Command:") != std::string::npos, c.commandsRun) << run.output;
    // Nothing of a drawing's bytes reaches the terminal as it is.
    for (char byte : run.output)
      EXPECT_TRUE(byte == '\n' || static_cast<unsigned char>(byte) >= 0x20) << static_cast<int>(byte);
  }
}

TEST_F(MivoHostTest, HelpListsEveryCommand) {
  const MivoRun help = RunMivoWith(temp.path(), "--help");
  const MivoRun run = Run("HELP\n?\nQUIT\n");
  // HELP and ? print the same listing, once each.
  EXPECT_EQ(Count(run.output, "Plotting commands:"), 2u) << run.output;
  // The spaces are part of the check. Descriptions start two columns after the longest name here,
  // PAGESETUPDIALOG with 15 letters, so EXPORT is followed by 11 spaces.
  for (const char* line : {"  EXPORT           write the current layout", "  PLOT             the Plot dialog",
                           "  LAYOUT           make a layout current; ? lists the layouts",
                           "  PAGESETUPDIALOG  the Page Setup dialog", "  QUIT             end mivo"}) {
    SCOPED_TRACE(line);
    EXPECT_NE(help.output.find(line), std::string::npos) << help.output;
    EXPECT_NE(run.output.find(line), std::string::npos) << run.output;
  }
}

TEST_F(MivoHostTest, ListingsAndConfirmationsSayWhatWasDone) {
  // Names are relative to the folder mivo runs in and are expected back as they were typed. The
  // written files are listed in order: snapshot, PDF, saved drawing.
  const MivoRun run = Run(
      "LAYOUT\n?\nLAYOUT\nLayout1\nPAGESETUPDIALOG\nshow\nsnapshot dialog.png\ncancel\n"
      "EXPORT\nPDF\n\nsheet.pdf\nSAVEAS\nsaved.dxf\nOPEN\nplan.dxf\nQUIT\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  for (const char* shown :
       {"Active layout: Model\nLayouts:\n  Model\n  Layout1\n", "Layout1 is current.\n", "Plotted \"Layout1\" to sheet.pdf.\n",
        "Saved saved.dxf.\n", "Opened plan.dxf.\n",
        "Files written:\n  dialog.png\n  sheet.pdf\n  saved.dxf\n"}) {
    SCOPED_TRACE(shown);
    EXPECT_NE(run.output.find(shown), std::string::npos) << run.output;
  }
  // The shade plot list's separator is seen as a line, not as its marker.
  EXPECT_NE(run.output.find("Legacy hidden | ──────── | Hidden"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("XXZ"), std::string::npos);
}

TEST_F(MivoHostTest, HelpInTheDialogLeavesItAsItWas) {
  const auto saved = temp.path() / "chosen.dxf";
  // Help is clicked last, so that it has the focus when OK is asked for.
  const MivoRun run = Run("LAYOUT\nLayout1\nPAGESETUPDIALOG\npick 618 DWG To PDF.pc3\nclick 9\nok\nSAVEAS\n" +
                          saved.string() + "\nQUIT\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The plotter in the saved file shows that OK applied the pick made before Help was clicked.
  EXPECT_EQ(vx::test::EzdxfFindings(temp.path(), saved.string(),
                                    R"json({"layouts": {"Layout1": {"plot_configuration_file": "DWG To PDF.pc3"}}})json"),
            "");
}

TEST_F(MivoHostTest, ExportRefusesNamesThatAreNoFileAndKeepsTheModeOfWhatItReplaces) {
  std::filesystem::create_directory(temp.path() / "folder");
  const auto readOnly = temp.path() / "read-only.pdf";
  const auto replaced = temp.path() / "private.pdf";
  std::ofstream(readOnly) << "old";
  std::ofstream(replaced) << "old";
  // The modes are set after writing, since 0444 refuses an ordinary user's attempt to open the
  // file for the text.
  chmod(readOnly.c_str(), 0444);
  chmod(replaced.c_str(), 0600);
  std::string script;
  for (const char* name : {"   ", "folder/", "folder", "read-only.pdf", "private.pdf"})
    script += std::string("EXPORT\nPDF\n\n") + name + "\n";
  const MivoRun run = Run(script + "QUIT\n");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  for (const char* shown : {"Cannot write \"   \": the file name is blank.", "Cannot write \"folder/\": it names a folder",
                            "Cannot write \"folder\": it is a folder.",
                            "Cannot replace \"read-only.pdf\": the file is read-only.", "script.txt:4: ",
                            "script.txt:8: ", "script.txt:12: ", "script.txt:16: "}) {
    SCOPED_TRACE(shown);
    EXPECT_NE(run.output.find(shown), std::string::npos) << run.output;
  }
  EXPECT_EQ(run.output.find("script.txt:20: "), std::string::npos) << run.output;
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "   "));
  EXPECT_TRUE(std::filesystem::is_empty(temp.path() / "folder"));
  EXPECT_EQ(FileBytes(readOnly), "old");
  EXPECT_EQ(FileBytes(replaced).substr(0, 5), "%PDF-");
  struct stat mode {};
  ASSERT_EQ(stat(replaced.c_str(), &mode), 0);
  // The mask drops the file-type bits. A file made anew under the common umask 022 would have
  // 0644, so 0600 shows the old mode was kept.
  EXPECT_EQ(mode.st_mode & 0777, 0600u);
}

TEST_F(MivoHostTest, SetvarRefusesValuesOutOfRangeAndKeepsTheOldOne) {
  struct Case {
    const char* variable;
    const char* value;
    const char* requirement;
    const char* old;
  };
  const Case cases[] = {
      {"PSTYLEMODE", "5", "Requires an integer between 0 and 1.", "1"},
      {"PSTYLEMODE", "-1", "Requires an integer between 0 and 1.", "1"},
      {"MEASUREMENT", "7", "Requires an integer between 0 and 1.", "1"},
      {"INSUNITS", "999", "Requires an integer between 0 and 24.", "4"},
      {"LTSCALE", "0", "Requires a value greater than 0.", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.variable) + " " + c.value);
    const std::string variable = c.variable;
    const MivoRun run = Run("SETVAR\n" + variable + "\n" + c.value + "\nSETVAR\n" + variable + "\n\nQUIT\n");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(std::string(c.value) + "\n\n" + c.requirement + "\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("script.txt:3: " + std::string(c.requirement)), std::string::npos) << run.output;
    // Both prompts show the value it had.
    EXPECT_EQ(Count(run.output, "Enter new value for " + variable + " <" + c.old + ">: "), 2u) << run.output;
  }
  // The name is accepted in lower case and shown in capitals, and the value is the file's name
  // without its folder.
  const MivoRun readOnly = Run("SETVAR\ndwgname\nQUIT\n");
  EXPECT_NE(readOnly.output.find("DWGNAME = \"plan.dxf\" (read only)"), std::string::npos) << readOnly.output;
}

TEST_F(MivoHostTest, UnsavedChangesAreOfferedBeforeOpenAndQuitThrowThemAway) {
  const auto other = temp.path() / "other.dxf";
  std::filesystem::copy_file(kSample, other);
  // Cancel keeps the drawing open; Yes at QUIT saves it, with the layout
  // made current.
  MivoRun run = Run("LAYOUT\nLayout1\nSETVAR\nINSUNITS\n6\nOPEN\ncancel\nQUIT\nyes\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Count(run.output, "Save changes to plan.dxf?\n(yes/no/cancel): "), 2u) << run.output;
  EXPECT_EQ(run.output.find("Drawing to open: "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Saved " + drawing.string() + ".\n"), std::string::npos) << run.output;
  // $TILEMODE is 0 when a paper layout is current and 1 for the model.
  EXPECT_EQ(vx::test::DxfHeaderValue(drawing, "$TILEMODE"), "0");

  // No at OPEN gives the changes up; the drawing opened has none to ask about.
  run = Run("LAYOUT\nModel\nSETVAR\nINSUNITS\n5\nOPEN\nno\nother.dxf\nQUIT\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Count(run.output, "Save changes to "), 1u) << run.output;
  EXPECT_NE(run.output.find("Opened other.dxf.\n"), std::string::npos) << run.output;
  EXPECT_EQ(vx::test::DxfHeaderValue(drawing, "$TILEMODE"), "0");
}

TEST_F(MivoHostTest, ADrawingLeftAsItWasIsNotOfferedForSaving) {
  struct Case {
    const char* name;
    std::string script;
  };
  // The last case keeps 4 with an empty answer, then sets 6 and 4 again. What counts is whether a
  // value ends up different, not whether it was touched; a layout switch alone does not count,
  // though the first case ends on another layout than it began.
  const Case cases[] = {
      {"layouts switched", "LAYOUT\nLayout1\nLAYOUT\nModel\nLAYOUT\nLayout1\n"},
      // The dialog sets DIMZIN to measure its texts and sets it back.
      {"the page setup dialog cancelled", "LAYOUT\nLayout1\nPAGESETUPDIALOG\ncancel\n"},
      {"a variable set to its value and set back", "SETVAR\nINSUNITS\n\nSETVAR\nINSUNITS\n6\nSETVAR\nINSUNITS\n4\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MivoRun run = Run(c.script + "QUIT\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, "Save changes to "), 0u) << run.output;
  }
}

TEST_F(MivoHostTest, TheSettingsFileIsTextTheUsualToolsRead) {
  ASSERT_EQ(Run("QUIT\n").exitCode, 0);
  const auto registry = temp.path() / "config" / "mivo" / "registry.reg";
  const std::string first = FileBytes(registry);
  // REGEDIT4 and CR LF make 10 bytes. This form is single-byte text, unlike the UTF-16 of newer
  // registry exports, hence no NUL byte.
  EXPECT_EQ(first.substr(0, 10), "REGEDIT4\r\n");
  EXPECT_EQ(first.find('\0'), std::string::npos);
  // Four backslashes in the source are two in the shell's single quotes, and grep reads those as
  // one literal backslash.
  EXPECT_EQ(vx::test::CommandOutput("grep -c 'Mivo\\\\Profiles]' " + ShellQuoted(registry.string())), "1\n");
  // It loads back as it was written.
  ASSERT_EQ(Run("QUIT\n").exitCode, 0);
  // The second run started from this file, so a value lost or reordered on loading would change
  // the bytes.
  EXPECT_EQ(FileBytes(registry), first);
}

}  // namespace
