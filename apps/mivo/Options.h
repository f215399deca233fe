#pragma once
// mivo's command line: mivo [drawing.dxf] [--script FILE]
#include <optional>
#include <string>

struct MivoOptions {
  std::string drawing;  // empty: a new drawing
  std::string script;   // empty: commands come from the terminal
};

// No value, after a usage message on `error`, for anything else.
std::optional<MivoOptions> ParseMivoOptions(int argc, char** argv, std::string& error);
