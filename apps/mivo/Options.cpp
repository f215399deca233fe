/*
 * Parses the program's arguments in one pass and gives up at the first one that does not fit.
 */
#include "Options.h"

const char* MivoUsage() { return "usage: mivo [drawing.dxf] [--script FILE] | --help"; }

std::optional<MivoOptions> ParseMivoOptions(int argc, char** argv, std::string& error) {
  MivoOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on, so a bad argument after --help is still refused.
      options.help = true;
    } else if (arg == "--script") {
      if (i + 1 >= argc || !options.script.empty()) {
        error = MivoUsage();
        return std::nullopt;
      }
      // The next argument is taken as it stands, even when it begins with a dash.
      options.script = argv[++i];
    } else if ((!arg.empty() && arg[0] == '-') || !options.drawing.empty()) {
      error = MivoUsage();
      return std::nullopt;
    } else {
      options.drawing = arg;
    }
  }
  return options;
}
