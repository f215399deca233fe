#include "MivoRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>

namespace vx::test {

namespace {

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The output and exit code of a shell command.
MivoRun Run(const std::string& command) {
  MivoRun run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> chunk{};
  while (size_t n = fread(chunk.data(), 1, chunk.size(), pipe)) run.output.append(chunk.data(), n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace

MivoRun RunMivo(const std::filesystem::path& folder, const std::filesystem::path& drawing, const std::string& script) {
  const std::filesystem::path scriptFile = folder / "script.txt";
  std::ofstream(scriptFile) << script;
  const std::filesystem::path mivo = std::filesystem::path(VX_RUNTIME_DIR) / "mivo";
  // The font library's lasting configuration is no leak of the program's.
  const std::string suppressions = std::string(VX_LSAN_SUPPRESSIONS);
  return Run("cd " + Quoted(folder.string()) + " && XDG_CONFIG_HOME=" + Quoted((folder / "config").string()) +
             " LSAN_OPTIONS=suppressions=" + Quoted(suppressions) + " " + Quoted(mivo.string()) + " " +
             Quoted(drawing.string()) + " --script " + Quoted(scriptFile.string()));
}

std::string CommandOutput(const std::string& command) { return Run(command).output; }

}  // namespace vx::test
