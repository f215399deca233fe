// mivo [drawing.dxf] [--script FILE]: the console host of the plot UI module.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Options.h"
#include "Session.h"

namespace {

std::string ExecutablePath(const char* argv0) {
  std::error_code failure;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", failure);
  return failure ? std::string(argv0) : self.string();
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const std::optional<MivoOptions> options = ParseMivoOptions(argc, argv, error);
  if (!options) {
    std::cerr << error << "\n";
    return 2;
  }
  if (options->script.empty()) return RunMivoSession(*options, ExecutablePath(argv[0]), std::cin, std::cout);
  std::ifstream script(options->script);
  if (!script) {
    std::cerr << "mivo: cannot read the script " << options->script << "\n";
    return 2;
  }
  return RunMivoSession(*options, ExecutablePath(argv[0]), script, std::cout);
}
