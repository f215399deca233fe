#include "Options.h"

std::optional<MivoOptions> ParseMivoOptions(int argc, char** argv, std::string& error) {
  MivoOptions options;
  const std::string usage = "usage: mivo [drawing.dxf] [--script FILE]";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--script") {
      if (i + 1 >= argc || !options.script.empty()) {
        error = usage;
        return std::nullopt;
      }
      options.script = argv[++i];
    } else if (arg == "--help" || arg == "-h" || (!arg.empty() && arg[0] == '-') || !options.drawing.empty()) {
      error = usage;
      return std::nullopt;
    } else {
      options.drawing = arg;
    }
  }
  return options;
}
