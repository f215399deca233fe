// mivo [drawing.dxf] [--script FILE] | --help: the console host of the plot
// UI module.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "ExitStatus.h"
#include "HostCommands.h"
#include "Options.h"
#include "Session.h"
#include "base/Utf.h"
#include "user/line_input.h"

namespace {

// The link names the running binary however it was started; argv[0], which may be relative or a
// bare name, serves only when the link cannot be read.
std::string ExecutablePath(const char* argv0) {
  std::error_code failure;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", failure);
  return failure ? std::string(argv0) : self.string();
}

// The whole script, read before anything runs; false with the reason.
bool ReadScript(const std::string& path, std::string& text, std::string& error) {
  std::error_code failure;
  // Checked first because opening a folder for reading can succeed on Linux and fail only at the
  // read.
  if (std::filesystem::is_directory(path, failure)) {
    error = "it is a folder";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = std::strerror(errno);
    return false;
  }
  std::ostringstream all;
  // An empty file inserts nothing, which sets the failbit of `all`; that is not tested, so an
  // empty script succeeds with empty text.
  all << in.rdbuf();
  if (in.bad()) {
    error = "it cannot be read";
    return false;
  }
  text = all.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const std::optional<MivoOptions> options = ParseMivoOptions(argc, argv, error);
  if (!options) {
    std::cerr << error << "\n";
    return kExitUsage;
  }
  if (options->help) {
    std::cout << MivoUsage() << "\n\n" << vx::WideToUtf8(CommandListing());
    return kExitOk;
  }
  if (options->script.empty()) {
    const bool terminal = isatty(STDIN_FILENO) != 0;
    // Has to be a named local: a temporary would be gone before the session starts reading.
    vx::user::EscapeKeyEndsLines escapeKey(STDIN_FILENO);
    return RunMivoSession(*options, ExecutablePath(argv[0]), std::cin, std::cout, terminal, isatty(STDOUT_FILENO) != 0);
  }
  std::string script;
  // Read before the session starts, so an unreadable script ends the run with its own status and
  // no host to take down.
  if (!ReadScript(options->script, script, error)) {
    std::cerr << "mivo: cannot read the script " << options->script << ": " << error << "\n";
    return kExitScriptUnreadable;
  }
  std::istringstream in(script);
  // The input is a string here, so it is no terminal even when stdin is one; the output is still
  // tested by itself.
  return RunMivoSession(*options, ExecutablePath(argv[0]), in, std::cout, false, isatty(STDOUT_FILENO) != 0);
}
