#pragma once
// mivo's exit statuses, as the README lists them.
enum MivoExitStatus {
  kExitOk = 0,                 // ran to its end (QUIT or the end of the input)
  kExitCommandFailed = 1,      // a script (or piped input) ran, and some of its lines failed
  kExitUsage = 2,              // a bad command line
  kExitScriptUnreadable = 3,   // the script cannot be read
  kExitDrawingUnreadable = 4,  // the drawing named cannot be opened
  kExitCannotStart = 5,        // the settings folder or the plot module cannot be used
};
