#pragma once
// Runs the console host as a user would, on a script, in a configuration
// folder of its own.
#include <filesystem>
#include <string>

namespace vx::test {

struct MivoRun {
  int exitCode = -1;
  std::string output;  // everything printed, stdout and stderr
};

// Runs bin/mivo on `drawing` with the script text; the script is written to
// `folder`, which also holds the configuration.
MivoRun RunMivo(const std::filesystem::path& folder, const std::filesystem::path& drawing, const std::string& script);

// Runs a command line and gives its output, "" when it cannot run.
std::string CommandOutput(const std::string& command);

}  // namespace vx::test
