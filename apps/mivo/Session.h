#pragma once
// One run of the console host: the host started, the plot UI module loaded
// and started, a drawing open, then command after command from the input
// until QUIT or the end of the input, and everything taken down again.
#include <iosfwd>
#include <string>

#include "Options.h"

// The process's exit status (ExitStatus.h). `terminal`: the input is a
// terminal, where the Esc key is typed; `outputTerminal`: the output is one,
// where a progress line is rewritten in place.
int RunMivoSession(const MivoOptions& options, const std::string& executable, std::istream& in, std::ostream& out,
                   bool terminal, bool outputTerminal);
