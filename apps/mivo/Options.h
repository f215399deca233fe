#pragma once
// mivo's command line: mivo [drawing.dxf] [--script FILE] | --help
#include <optional>
#include <string>

struct MivoOptions {
  std::string drawing;  // empty: a new drawing
  std::string script;   // empty: commands come from the terminal
  bool help = false;    // --help: the usage is printed, nothing runs
};

// No value, after a usage message on `error`, for anything else.
std::optional<MivoOptions> ParseMivoOptions(int argc, char** argv, std::string& error);
// The usage line.
const char* MivoUsage();
