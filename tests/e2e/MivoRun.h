#pragma once
// Runs the console host as a user would, on a script or at a terminal, in a
// configuration folder of its own.
#include <filesystem>
#include <vector>
#include <string>

namespace vx::test {

struct MivoRun {
  int exitCode = -1;
  std::string output;  // everything printed, stdout and stderr
};

// Runs bin/mivo on `drawing` with the script text; the script is written to
// `folder`, which also holds the configuration.
MivoRun RunMivo(const std::filesystem::path& folder, const std::filesystem::path& drawing, const std::string& script);
// Runs bin/mivo with these arguments (already quoted for the shell) in
// `folder`, with the configuration there.
MivoRun RunMivoWith(const std::filesystem::path& folder, const std::string& arguments);

// A conversation with mivo at a terminal (a pseudo-terminal): each step
// waits until the output so far ends with `awaited` (or the run ends) and
// then types `typed`, byte for byte as the keys send them.
struct TerminalStep {
  std::string awaited;
  std::string typed;
};
MivoRun RunMivoAtTerminal(const std::filesystem::path& folder, const std::filesystem::path& drawing,
                          const std::vector<TerminalStep>& steps);

// The value of a DXF header variable ("$PSTYLEMODE") in a drawing file,
// trimmed; "" when it is not there.
std::string DxfHeaderValue(const std::filesystem::path& drawing, const std::string& name);

// How many times `part` stands in `text`, not overlapping.
size_t Count(const std::string& text, const std::string& part);

// Runs a command line and gives its output, "" when it cannot run.
std::string CommandOutput(const std::string& command);
// The shell's quoting of a word.
std::string ShellQuoted(const std::string& text);

}  // namespace vx::test
